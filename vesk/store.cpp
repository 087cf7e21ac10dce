// Bump allocation from linked blocks. Invariant: next <= end within the
// current block; a block's first 8 bytes hold the previous block (null for
// the first), so freeing walks the chain from the most recent block.
#include "vesk/store.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "vesk/messages.h"

VeskStore* vesk_store_new(uint32_t wordsPerBlock, uint32_t bytesPerBlock) {
    auto* s = new (std::nothrow) VeskStore{};
    if (!s) return nullptr;
    s->wordBlockSize = wordsPerBlock < 1 ? 1 : wordsPerBlock;
    s->charBlockSize = bytesPerBlock < 8 ? 8 : bytesPerBlock;
    return s;
}

namespace {

// Takes n units from the current block of one chain, starting a new block
// when they do not fit: the block size, or the block size plus the request
// when the request plus the link does not stay below it. The block's first
// 8 bytes link to the previous block. Null with an error when a block
// cannot be allocated.
template <typename Unit>
Unit* takeUnits(Unit*& blocks, Unit*& next, Unit*& end, int32_t& count, uint32_t blockSize, size_t n, bool zeroed,
                const char* what) {
    constexpr size_t kLinkUnits = 8 / sizeof(Unit);
    if (!next || static_cast<size_t>(end - next) < n) {
        size_t units = blockSize;
        if (n + kLinkUnits >= units) units += n;
        void* raw = zeroed ? std::calloc(units, sizeof(Unit)) : std::malloc(units * sizeof(Unit));
        if (!raw) {
            vesk_error(vesk_general_messages(), "Could not allocate %s storage of %d units", what, static_cast<int>(units));
            return nullptr;
        }
        auto* block = static_cast<Unit*>(raw);
        std::memcpy(block, &blocks, sizeof blocks);
        blocks = block;
        next = block + kLinkUnits;
        end = block + units;
        ++count;
    }
    Unit* r = next;
    next += n;
    return r;
}

}  // namespace

void* vesk_store_alloc_words(VeskStore* store, size_t n) {
    if (VESK_NEVER(store == nullptr)) return nullptr;
    size_t words = n < 8 ? 1 : (n + 7) / 8;
    return takeUnits(store->wordBlocks, store->nextWord, store->wordEnd, store->wordBlockCount, store->wordBlockSize,
                     words, true, "word");
}

char* vesk_store_alloc_chars(VeskStore* store, size_t n) {
    if (VESK_NEVER(store == nullptr)) return nullptr;
    return takeUnits(store->charBlocks, store->nextChar, store->charEnd, store->charBlockCount, store->charBlockSize, n,
                     false, "string");
}

char* vesk_store_text(VeskStore* store, const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* copy = vesk_store_alloc_chars(store, n);
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

void vesk_store_free(VeskStore* store) {
    if (!store) return;
    for (char* b = store->charBlocks; b;) {
        char* prev;
        std::memcpy(&prev, b, sizeof(char*));
        std::free(b);
        b = prev;
    }
    for (uint64_t* b = store->wordBlocks; b;) {
        auto* prev = reinterpret_cast<uint64_t*>(static_cast<uintptr_t>(b[0]));
        std::free(b);
        b = prev;
    }
    delete store;
}

VeskStore* vesk_string_store() {
    static VeskStore* global = vesk_store_new(512, 1024);
    return global;
}
