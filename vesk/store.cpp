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

void* vesk_store_alloc_words(VeskStore* store, size_t n) {
    if (VESK_NEVER(store == nullptr)) return nullptr;
    size_t words = (n + 7) / 8;
    if (words == 0) words = 1;
    if (!store->nextWord || static_cast<size_t>(store->wordEnd - store->nextWord) < words) {
        // One link word, then the payload.
        size_t blockWords = store->wordBlockSize;
        if (words + 1 >= blockWords) blockWords += words;
        auto* block = static_cast<uint64_t*>(std::calloc(blockWords, sizeof(uint64_t)));
        if (!block) {
            vesk_error(vesk_general_messages(), "Could not allocate word storage of %d units",
                       static_cast<int>(blockWords));
            return nullptr;
        }
        block[0] = reinterpret_cast<uintptr_t>(store->wordBlocks);
        store->wordBlocks = block;
        store->nextWord = block + 1;
        store->wordEnd = block + blockWords;
        ++store->wordBlockCount;
    }
    void* r = store->nextWord;
    store->nextWord += words;
    return r;
}

char* vesk_store_alloc_chars(VeskStore* store, size_t n) {
    if (VESK_NEVER(store == nullptr)) return nullptr;
    if (!store->nextChar || static_cast<size_t>(store->charEnd - store->nextChar) < n) {
        size_t blockBytes = store->charBlockSize;
        if (n + 8 >= blockBytes) blockBytes += n;
        auto* block = static_cast<char*>(std::malloc(blockBytes));
        if (!block) {
            vesk_error(vesk_general_messages(), "Could not allocate string storage of %d units",
                       static_cast<int>(blockBytes));
            return nullptr;
        }
        std::memcpy(block, &store->charBlocks, sizeof(char*));
        store->charBlocks = block;
        store->nextChar = block + 8;
        store->charEnd = block + blockBytes;
        ++store->charBlockCount;
    }
    char* r = store->nextChar;
    store->nextChar += n;
    return r;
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
