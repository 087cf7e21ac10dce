// VeskHash: the library's in-memory open-addressing hash table, and
// VeskDictHash, its form for string keys (the name index of dictionaries and
// of the type registry). Neither is persistent.
//
// A table is one zeroed buffer of `capacity` fixed-size entries. Each entry
// starts with a VeskHashEntry (hash at byte 0, key pointer at byte 8); the
// payload, if any, runs from byte 16 to the end of the entry. A slot is
//   empty      when its hash is 0,
//   live       when hash and key are both non-zero,
//   a tombstone when the hash is non-zero and the key null.
// Hash functions never return 0. Probing is linear; deletion leaves a
// tombstone; the table triples when used + 1 reaches 0.7 of the capacity.
// Tables whose payload is a 32-bit value (insert, findValue, remove) need
// entries of at least 20 bytes; VeskDictHash's are 24.
#pragma once

#include "vesk/base.h"

class VeskTypePtr;

struct VeskHashEntry {
    uint32_t hash;
    const void* key;
};
static_assert(sizeof(VeskHashEntry) == 16, "hash entries start with 16 bytes");

// A dictionary index entry: the key's position in the dictionary's key list.
struct VeskDictHashEntry : VeskHashEntry {
    uint32_t index;
};
static_assert(sizeof(VeskDictHashEntry) == 24, "dictionary index entries are 24 bytes");

class VeskHash {
public:
    static constexpr uint32_t kDefaultCapacity = 200;

    // capacity 0 gives 200 slots; the entry size is raised to at least 16
    // bytes and rounded up to a multiple of 8 so that key pointers stay
    // aligned. The entry type is kept for description only.
    explicit VeskHash(uint32_t capacity = 0, uint32_t entrySize = sizeof(VeskHashEntry),
                      VeskTypePtr* entryType = nullptr);
    VeskHash(const VeskHash&) = delete;
    VeskHash& operator=(const VeskHash&) = delete;
    virtual ~VeskHash();

    // Hash of a key, never 0. Base form: the low 32 bits of the pointer.
    virtual uint32_t hash(const void* key) const;
    // Rebuilds the table with three times the capacity, dropping tombstones.
    virtual void grow();
    // Key equality. Base form: the same pointer.
    virtual bool equal(const void* a, const void* b) const;

    // The slot for the key: its live slot, else the first tombstone on its
    // probe path, else the empty slot that ends the path. Null only when a
    // full probe met no tombstone and no empty slot (message 1011).
    VeskHashEntry* findEntry(uint32_t hash, const void* key);
    // findEntry with the key's hash; the caller tests the slot with isLive.
    VeskHashEntry* find(const void* key) { return findEntry(hash(key), key); }
    // Inserts the key and returns its slot for the caller to fill the
    // payload. An equal key already present keeps its slot and payload and
    // takes the new key pointer. Null after message 1011, or for a null key.
    VeskHashEntry* add(const void* key);
    // add, then stores `value` as the 32-bit payload. Null after 1011.
    VeskHashEntry* insert(const void* key, uint32_t value);
    // The 32-bit payload of the key's live slot, or 0xFFFFFFFF when absent.
    uint32_t findValue(const void* key);
    // For tables whose payload is a list position: makes the key's slot a
    // tombstone and renumbers the live slots whose position was greater
    // (each goes down by one). An absent key changes nothing.
    void remove(const void* key);

    static bool isLive(const VeskHashEntry* e) { return e && e->hash != 0 && e->key != nullptr; }
    // The 32-bit payload of a slot (first payload word at byte 16).
    static uint32_t* payload(VeskHashEntry* e) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(e) + sizeof(VeskHashEntry));
    }
    VeskHashEntry* slot(uint32_t i) {
        assert(i < capacity_);
        return reinterpret_cast<VeskHashEntry*>(entries_ + uint64_t(i) * entrySize_);
    }

    uint32_t used() const { return used_; }
    uint32_t capacity() const { return capacity_; }
    uint32_t entrySize() const { return entrySize_; }
    VeskTypePtr* entryType() const { return entryType_; }

protected:
    bool hasPayload() const { return entrySize_ >= sizeof(VeskHashEntry) + sizeof(uint32_t); }

    uint8_t* entries_;
    uint32_t used_ = 0;
    uint32_t capacity_;
    uint32_t entrySize_;
    VeskTypePtr* entryType_;
};

// String-keyed table: keys are zero-terminated strings kept by the caller.
// Keys hash with vesk_strcasehash whatever the case rule, so that keys equal
// ignoring case always share a probe path; only equality follows the rule.
class VeskDictHash : public VeskHash {
public:
    // capacity 0 gives 200; 24-byte entries (VeskDictHashEntry); case-sensitive.
    explicit VeskDictHash(uint32_t capacity = 0, VeskTypePtr* entryType = nullptr);

    uint32_t hash(const void* key) const override;
    bool equal(const void* a, const void* b) const override;

    bool caseSensitive = true;
};
