// VeskStore: the block store from which a design takes the memory of its
// strings (character blocks) and overflow attributes (zeroed word blocks),
// and the global string store that serves objects outside every design.
//
// Memory is never given back piece by piece: vesk_store_free frees all of
// it. A request larger than a block gets a block of its own size plus the
// block size; the rest of the previous block is not used again.
#pragma once

#include "vesk/base.h"

struct VeskStore {
    uint64_t* wordEnd;
    uint64_t* nextWord;
    uint64_t* wordBlocks;  // most recent; its first word links to the previous
    uint32_t wordBlockSize;  // words per block, at least 1
    int32_t wordBlockCount;
    char* charEnd;
    char* nextChar;
    char* charBlocks;  // most recent; its first 8 bytes link to the previous
    uint32_t charBlockSize;  // bytes per block, at least 8
    int32_t charBlockCount;
};

// A new empty store (512 words and 1024 bytes per block for design stores).
VeskStore* vesk_store_new(uint32_t wordsPerBlock, uint32_t bytesPerBlock);
// ceil(n / 8) zeroed words (n >= 1); null with an error when a block cannot
// be allocated.
void* vesk_store_alloc_words(VeskStore* store, size_t n);
// n bytes; null with an error when a block cannot be allocated.
char* vesk_store_alloc_chars(VeskStore* store, size_t n);
// A copy of the text with its terminator; null for a null text.
char* vesk_store_text(VeskStore* store, const char* text);
// Frees every block and the store record.
void vesk_store_free(VeskStore* store);
// The global string store, made on first use and never freed.
VeskStore* vesk_string_store();
