// Arena blocks, the granule map and heap headers.
//
// Invariants:
// 1. Every arena block starts on a 64 KiB granule, spans whole granules,
//    and each of its granules maps to it in the granule map for as long as
//    the block exists; no other memory is in the map. So an address lies in
//    an arena block exactly when its granule is in the map.
// 2. Every heap allocation of vesk_object_alloc is preceded by a HeapHeader
//    holding kMagic; arena allocations have no header.
// 3. block->live counts the allocations of the block not yet freed.
// 4. A block is linked in its arena's list while the arena is open;
//    closing detaches it (arena null) when live > 0, and the last free of a
//    detached block frees it.
// 5. arena->current is the block bump allocation takes from (null before
//    the first); [next, end) is its free tail. Blocks made for one request
//    larger than a block are linked but never current.
//
// Block sizes: the first block has the arena's block size (small designs
// stay small); every later one is 2 MB, huge-page aligned, and the kernel
// is asked to back it with one huge page: touching fresh memory page by
// page costs more than building the objects in it (a 4 KiB page fault
// costs about as much as filling the page with objects), so a design that
// outgrows its first block goes to huge pages at once.
//
// The map is process-wide and unlocked: the library is single-threaded.
// Frees of consecutive allocations mostly hit the same granule, so the
// last lookup is kept.
#include "vesk/arena.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <unordered_map>

#include "vesk/messages.h"

namespace {

constexpr uint64_t kMagic = 0x5645534b4f424a31ull;  // "VESKOBJ1"
constexpr size_t kAlign = 8;
constexpr unsigned kGranuleShift = 16;
constexpr size_t kGranule = size_t{1} << kGranuleShift;  // 64 KiB
constexpr size_t kLargestBlock = size_t{2} << 20;        // one huge page

struct ArenaBlock {
    VeskArena* arena;  // null once detached
    ArenaBlock* next;
    uint64_t live;
    uint64_t bytes;
};
static_assert(sizeof(ArenaBlock) % kAlign == 0, "block headers keep allocations aligned");

struct HeapHeader {
    uint64_t reserved;
    uint64_t magic;
};
static_assert(sizeof(HeapHeader) == 16, "heap allocations stay 16-byte aligned");

size_t roundUp(size_t n, size_t to) { return (n + to - 1) & ~(to - 1); }
size_t allocationBytes(size_t size) { return roundUp(size ? size : 1, kAlign); }

class GranuleMap {
public:
    // False (nothing added) when the map cannot grow.
    bool add(ArenaBlock* b) noexcept {
        const uintptr_t first = reinterpret_cast<uintptr_t>(b) >> kGranuleShift;
        try {
            for (uintptr_t g = first; g < first + (b->bytes >> kGranuleShift); ++g) map_[g] = b;
        } catch (const std::bad_alloc&) {
            remove(b);
            return false;
        }
        return true;
    }
    void remove(ArenaBlock* b) noexcept {
        const uintptr_t first = reinterpret_cast<uintptr_t>(b) >> kGranuleShift;
        for (uintptr_t g = first; g < first + (b->bytes >> kGranuleShift); ++g) map_.erase(g);
        if (lastBlock_ == b) lastBlock_ = nullptr;
    }
    // The block holding the address; null when none.
    ArenaBlock* find(const void* p) {
        const uintptr_t g = reinterpret_cast<uintptr_t>(p) >> kGranuleShift;
        if (lastBlock_ && g == lastGranule_) return lastBlock_;
        auto it = map_.find(g);
        if (it == map_.end()) return nullptr;
        lastGranule_ = g;
        lastBlock_ = it->second;
        return lastBlock_;
    }

private:
    std::unordered_map<uintptr_t, ArenaBlock*> map_;
    uintptr_t lastGranule_ = 0;
    ArenaBlock* lastBlock_ = nullptr;
};

// Never destroyed: objects may be freed by static destructors at exit.
GranuleMap& granules() {
    static GranuleMap* map = new GranuleMap;
    return *map;
}

// A block of `bytes` (a multiple of the granule) for the arena, linked in
// its list and mapped; null with message 2 when it cannot be had.
ArenaBlock* newBlock(VeskArena* arena, size_t bytes);

void freeBlock(ArenaBlock* b) {
    granules().remove(b);
    std::free(b);
}

}  // namespace

struct VeskArena {
    ArenaBlock* blocks = nullptr;  // most recent first
    ArenaBlock* current = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    uint32_t blockBytes = 0;
    uint32_t blockCount = 0;
};

namespace {

ArenaBlock* newBlock(VeskArena* arena, size_t bytes) {
    const bool huge = bytes % kLargestBlock == 0;
    void* p = huge ? vesk_huge_alloc(bytes) : std::aligned_alloc(kGranule, bytes);
    if (!p) {
        vesk_report(vesk_general_messages(), 2);
        return nullptr;
    }
    auto* b = static_cast<ArenaBlock*>(p);
    *b = ArenaBlock{arena, arena->blocks, 0, bytes};
    if (!granules().add(b)) {
        std::free(p);
        vesk_report(vesk_general_messages(), 2);
        return nullptr;
    }
    arena->blocks = b;
    ++arena->blockCount;
    return b;
}

}  // namespace

void* vesk_huge_alloc(size_t bytes) {
    static_assert(kVeskHugePage == kLargestBlock);
    if (bytes == 0 || bytes % kVeskHugePage != 0) return nullptr;
    void* p = std::aligned_alloc(kVeskHugePage, bytes);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return p;
}

VeskArena* vesk_arena_new(uint32_t blockBytes) {
    auto* a = new (std::nothrow) VeskArena;
    if (!a) return nullptr;
    a->blockBytes = static_cast<uint32_t>(roundUp(blockBytes < kGranule ? kGranule : blockBytes, kGranule));
    return a;
}

void vesk_arena_close(VeskArena* arena) {
    if (!arena) return;
    for (ArenaBlock* b = arena->blocks; b;) {
        ArenaBlock* next = b->next;
        b->next = nullptr;
        if (b->live == 0)
            freeBlock(b);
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
    const size_t need = allocationBytes(size);
    if (!arena) {
        auto* h = static_cast<HeapHeader*>(std::malloc(sizeof(HeapHeader) + need));
        if (!h) {
            vesk_report(vesk_general_messages(), 2);
            return nullptr;
        }
        h->reserved = 0;
        h->magic = kMagic;
        return h + 1;
    }
    if (static_cast<size_t>(arena->end - arena->next) < need) {
        if (sizeof(ArenaBlock) + need > arena->blockBytes) {
            // A block of its own; the current block keeps serving the rest.
            ArenaBlock* b = newBlock(arena, roundUp(sizeof(ArenaBlock) + need, kGranule));
            if (!b) return nullptr;
            b->live = 1;
            return b + 1;
        }
        ArenaBlock* b = newBlock(arena, arena->blockBytes);
        if (!b) return nullptr;
        arena->current = b;
        arena->next = reinterpret_cast<char*>(b + 1);
        arena->end = reinterpret_cast<char*>(b) + b->bytes;
        arena->blockBytes = kLargestBlock;
    }
    char* p = arena->next;
    arena->next += need;
    ++arena->current->live;
    return p;
}

void vesk_object_free(void* memory) {
    if (!memory) return;
    if (ArenaBlock* b = granules().find(memory)) {
        if (VESK_NEVER(b->live == 0)) return;
        if (--b->live == 0 && b->arena == nullptr) freeBlock(b);
        return;
    }
    HeapHeader* h = static_cast<HeapHeader*>(memory) - 1;
    if (VESK_NEVER(h->magic != kMagic)) return;  // not ours: leak rather than corrupt
    h->magic = 0;
    std::free(h);
}

VeskArena* vesk_object_arena(const void* memory) {
    if (!memory) return nullptr;
    ArenaBlock* b = granules().find(memory);
    return b ? b->arena : nullptr;
}

bool vesk_object_resize_in_place(void* memory, size_t oldSize, size_t newSize) {
    if (!memory || newSize == 0) return false;
    ArenaBlock* b = granules().find(memory);
    VeskArena* arena = b ? b->arena : nullptr;
    if (!arena || arena->current != b) return false;
    char* start = static_cast<char*>(memory);
    if (start + allocationBytes(oldSize) != arena->next) return false;
    char* end = start + allocationBytes(newSize);
    if (end > arena->end) return false;
    arena->next = end;
    return true;
}
