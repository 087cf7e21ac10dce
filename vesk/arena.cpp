// Arena blocks and object headers.
//
// Invariants:
// 1. Every pointer handed out by vesk_object_alloc is preceded by an
//    ObjectHeader whose block is the arena block holding it, or null for
//    heap memory; the header's magic guards against foreign pointers.
// 2. block->live counts the allocations of the block not yet freed.
// 3. A block is linked in its arena's list while the arena is open;
//    closing detaches it (arena null) when live > 0, and the last free of a
//    detached block frees it.
//
// Block sizes: the first block has the arena's block size; each later one
// doubles it up to 2 MB. Designs of millions of objects (a file being
// read) then take their memory in huge-page sized, huge-page aligned
// blocks that the kernel is asked to back with huge pages: touching fresh
// memory page by page costs more than building the objects in it.
#include "vesk/arena.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

#include "vesk/messages.h"

namespace {

constexpr uint64_t kMagic = 0x5645534b4f424a31ull;  // "VESKOBJ1"
constexpr size_t kAlign = 16;
constexpr size_t kLargestBlock = size_t{2} << 20;  // one huge page

// A block of `bytes`: huge-page aligned and advised when it is that large.
void* allocateBlock(size_t bytes) {
    if (bytes < kLargestBlock || bytes % kLargestBlock != 0) return std::malloc(bytes);
    void* p = std::aligned_alloc(kLargestBlock, bytes);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return p;
}

struct ArenaBlock {
    VeskArena* arena;  // null once detached
    ArenaBlock* next;
    uint64_t live;
    uint64_t bytes;
};
static_assert(sizeof(ArenaBlock) % kAlign == 0, "block headers keep objects aligned");

struct ObjectHeader {
    ArenaBlock* block;
    uint64_t magic;
};
static_assert(sizeof(ObjectHeader) == kAlign, "object headers keep objects aligned");

size_t roundUp(size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }

}  // namespace

struct VeskArena {
    ArenaBlock* blocks = nullptr;  // most recent first
    char* next = nullptr;
    char* end = nullptr;
    uint32_t blockBytes = 0;
    uint32_t blockCount = 0;
};

VeskArena* vesk_arena_new(uint32_t blockBytes) {
    auto* a = new (std::nothrow) VeskArena;
    if (!a) return nullptr;
    a->blockBytes = blockBytes < 4096 ? 4096 : blockBytes;
    return a;
}

void vesk_arena_close(VeskArena* arena) {
    if (!arena) return;
    for (ArenaBlock* b = arena->blocks; b;) {
        ArenaBlock* next = b->next;
        b->next = nullptr;
        if (b->live == 0)
            std::free(b);
        else
            b->arena = nullptr;
        b = next;
    }
    delete arena;
}

uint32_t vesk_arena_block_count(const VeskArena* arena) { return arena ? arena->blockCount : 0; }

uint64_t vesk_arena_live(const VeskArena* arena) {
    uint64_t n = 0;
    if (arena)
        for (ArenaBlock* b = arena->blocks; b; b = b->next) n += b->live;
    return n;
}

void* vesk_object_alloc(size_t size, VeskArena* arena) {
    const size_t need = sizeof(ObjectHeader) + roundUp(size ? size : 1);
    ObjectHeader* h;
    if (!arena) {
        h = static_cast<ObjectHeader*>(std::malloc(need));
        if (!h) {
            vesk_report(vesk_general_messages(), 2);
            return nullptr;
        }
        h->block = nullptr;
    } else {
        if (static_cast<size_t>(arena->end - arena->next) < need) {
            // A request larger than a block gets a block of its own size; the
            // rest of the current block is not used again.
            size_t bytes = need + sizeof(ArenaBlock) > arena->blockBytes ? sizeof(ArenaBlock) + need
                                                                          : arena->blockBytes;
            auto* b = static_cast<ArenaBlock*>(allocateBlock(bytes));
            if (!b) {
                vesk_report(vesk_general_messages(), 2);
                return nullptr;
            }
            *b = ArenaBlock{arena, arena->blocks, 0, bytes};
            arena->blocks = b;
            arena->next = reinterpret_cast<char*>(b + 1);
            arena->end = reinterpret_cast<char*>(b) + bytes;
            ++arena->blockCount;
            if (arena->blockBytes < kLargestBlock) arena->blockBytes *= 2;
        }
        h = reinterpret_cast<ObjectHeader*>(arena->next);
        arena->next += need;
        h->block = arena->blocks;
        ++h->block->live;
    }
    h->magic = kMagic;
    return h + 1;
}

void vesk_object_free(void* memory) {
    if (!memory) return;
    ObjectHeader* h = static_cast<ObjectHeader*>(memory) - 1;
    if (VESK_NEVER(h->magic != kMagic)) return;  // not ours: leak rather than corrupt
    h->magic = 0;
    ArenaBlock* b = h->block;
    if (!b) {
        std::free(h);
        return;
    }
    if (VESK_NEVER(b->live == 0)) return;
    if (--b->live == 0 && b->arena == nullptr) std::free(b);
}

VeskArena* vesk_object_arena(const void* memory) {
    if (!memory) return nullptr;
    const ObjectHeader* h = static_cast<const ObjectHeader*>(memory) - 1;
    return h->magic == kMagic && h->block ? h->block->arena : nullptr;
}
