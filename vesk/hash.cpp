// Open-addressing hash tables with linear probing.
//
// Invariants:
//  1. used_ is the number of live slots.
//  2. used_ + 1 < 0.7 * capacity_ after every insertion, so a probe always
//     meets an empty slot or a tombstone; message 1011 marks a table whose
//     invariant was broken.
//  3. A live key is found on the probe path from hash mod capacity without
//     crossing an empty slot: deletion leaves tombstones, never empty slots,
//     and growth re-probes every live slot into a fresh buffer.
#include "vesk/hash.h"

#include <cstdlib>
#include <cstring>

#include "vesk/messages.h"
#include "vesk/strings.h"

namespace {

uint8_t* newEntries(uint32_t capacity, uint32_t entrySize) {
    return static_cast<uint8_t*>(std::calloc(capacity, entrySize));
}

}  // namespace

VeskHash::VeskHash(uint32_t capacity, uint32_t entrySize, VeskTypePtr* entryType)
    : capacity_(capacity ? capacity : kDefaultCapacity),
      entrySize_(entrySize < sizeof(VeskHashEntry) ? uint32_t(sizeof(VeskHashEntry)) : (entrySize + 7u) & ~7u),
      entryType_(entryType) {
    entries_ = newEntries(capacity_, entrySize_);
}

VeskHash::~VeskHash() { std::free(entries_); }

uint32_t VeskHash::hash(const void* key) const {
    auto h = uint32_t(reinterpret_cast<uintptr_t>(key));
    return h ? h : 1;
}

bool VeskHash::equal(const void* a, const void* b) const { return a == b; }

void VeskHash::grow() {
    uint64_t bigger = uint64_t(capacity_) * 3;
    if (VESK_NEVER(bigger > UINT32_MAX)) return;
    uint8_t* old = entries_;
    uint32_t oldCapacity = capacity_;
    entries_ = newEntries(uint32_t(bigger), entrySize_);
    capacity_ = uint32_t(bigger);
    for (uint32_t i = 0; i < oldCapacity; ++i) {
        auto* e = reinterpret_cast<VeskHashEntry*>(old + uint64_t(i) * entrySize_);
        if (!isLive(e)) continue;
        VeskHashEntry* to = findEntry(e->hash, e->key);
        if (VESK_NEVER(to == nullptr)) continue;
        std::memcpy(to, e, entrySize_);
    }
    std::free(old);
}

VeskHashEntry* VeskHash::findEntry(uint32_t h, const void* key) {
    VeskHashEntry* tombstone = nullptr;
    uint32_t i = h % capacity_;
    for (uint32_t visited = 0; visited < capacity_; ++visited) {
        VeskHashEntry* e = slot(i);
        if (e->hash == 0) return tombstone ? tombstone : e;
        if (e->key == nullptr) {
            if (!tombstone) tombstone = e;
        } else if (e->hash == h && equal(e->key, key)) {
            return e;
        }
        if (++i == capacity_) i = 0;
    }
    if (tombstone) return tombstone;
    vesk_report(vesk_general_messages(), 1011);
    return nullptr;
}

VeskHashEntry* VeskHash::add(const void* key) {
    // A null key would make its slot a tombstone, never a live entry.
    if (VESK_NEVER(key == nullptr)) return nullptr;
    uint32_t h = hash(key);
    VeskHashEntry* e = findEntry(h, key);
    if (double(used_) + 1.0 >= double(capacity_) * 0.7) {
        grow();
        e = findEntry(h, key);
    }
    if (!e) return nullptr;
    if (!isLive(e)) {
        ++used_;
        // A reused tombstone must not hand its old payload to the new key.
        std::memset(e, 0, entrySize_);
    }
    e->hash = h;
    e->key = key;
    return e;
}

VeskHashEntry* VeskHash::insert(const void* key, uint32_t value) {
    VeskHashEntry* e = add(key);
    if (e && VESK_ALWAYS(hasPayload())) *payload(e) = value;
    return e;
}

uint32_t VeskHash::findValue(const void* key) {
    VeskHashEntry* e = find(key);
    if (!isLive(e) || VESK_NEVER(!hasPayload())) return 0xFFFFFFFFu;
    return *payload(e);
}

void VeskHash::remove(const void* key) {
    VeskHashEntry* e = find(key);
    if (!isLive(e)) return;
    e->key = nullptr;
    --used_;
    if (VESK_NEVER(!hasPayload())) return;
    uint32_t gone = *payload(e);
    for (uint32_t i = 0; i < capacity_; ++i) {
        VeskHashEntry* other = slot(i);
        if (isLive(other) && *payload(other) > gone) --*payload(other);
    }
}

VeskDictHash::VeskDictHash(uint32_t capacity, VeskTypePtr* entryType)
    : VeskHash(capacity, sizeof(VeskDictHashEntry), entryType) {}

uint32_t VeskDictHash::hash(const void* key) const {
    if (VESK_NEVER(key == nullptr)) return 1;
    return vesk_strcasehash(static_cast<const char*>(key));
}

bool VeskDictHash::equal(const void* a, const void* b) const {
    auto* x = static_cast<const char*>(a);
    auto* y = static_cast<const char*>(b);
    if (x == y) return true;
    if (!x || !y) return false;
    return caseSensitive ? std::strcmp(x, y) == 0 : vesk_strcasecmp(x, y) == 0;
}
