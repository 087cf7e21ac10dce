// Open-addressing hash tables: probing with collisions and tombstones,
// growth, payload renumbering and the case rule of string keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vesk/message_capture.h"
#include "vesk/hash.h"

namespace {

// Every key hashes alike, so all keys share one probe path.
class CollidingHash : public VeskHash {
public:
    // The capacity-10 table used by the collision test, with an entry size of 24 bytes.
    explicit CollidingHash(uint32_t capacity) : VeskHash(capacity, 24) {}
    // Returning a constant puts every key at the start of the same probe path. In a capacity-10
    // table the five inserts of the collision test land in slots 8, 9, 0, 1 and 2.
    uint32_t hash(const void*) const override { return 8; }
};

// A table that cannot grow, to reach the "no insertion point" failure.
class FixedHash : public VeskHash {
public:
    explicit FixedHash(uint32_t capacity) : VeskHash(capacity, 24) {}
    // With grow() doing nothing, a capacity-3 table stays at three slots, so the fourth insert
    // finds no free slot.
    void grow() override {}
};

// Counts tombstones, which are slots whose key has been cleared while their hash stays nonzero.
// Slots that were never used have hash 0 and are not counted.
uint32_t tombstones(VeskHash& t) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < t.capacity(); ++i)
        if (t.slot(i)->hash != 0 && t.slot(i)->key == nullptr) ++n;
    return n;
}

// Builds "key_0" up to "key_<n-1>". The caller keeps the vector alive because the table holds the
// char pointers passed to insert, as the pointer comparison in the add test shows.
std::vector<std::string> names(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back("key_" + std::to_string(i));
    return v;
}

}  // namespace

// A capacity of 0 falls back to 200. An entry size below 16 is raised to 16, and 20 is rounded up
// to 24. A default VeskDictHash has 200 slots, 24-byte entries and case-sensitive keys.
TEST(Hash, ConstructionDefaults) {
    struct Case {
        uint32_t capacity, entrySize, wantCapacity, wantEntrySize;
    } cases[] = {
        {0, 16, 200, 16},
        {7, 8, 7, 16},
        {10, 20, 10, 24},  // rounded up to keep pointers aligned
        {10, 24, 10, 24},
    };
    for (const auto& c : cases) {
        VeskHash t(c.capacity, c.entrySize);
        EXPECT_EQ(t.capacity(), c.wantCapacity);
        EXPECT_EQ(t.entrySize(), c.wantEntrySize);
        EXPECT_EQ(t.used(), 0u);
    }
    VeskDictHash d;
    EXPECT_EQ(d.capacity(), 200u);
    EXPECT_EQ(d.entrySize(), 24u);
    EXPECT_TRUE(d.caseSensitive);
}

// The growth threshold is 0.7 × 200 = 140. After 139 keys the table stays at 200 slots; the 140th
// key triples it to 600. Every payload must survive the rehash.
TEST(Hash, GrowsThreefoldAtSevenTenths) {
    auto keys = names(200);
    VeskDictHash t;
    for (int i = 0; i < 139; ++i) t.insert(keys[i].c_str(), uint32_t(i));
    EXPECT_EQ(t.capacity(), 200u);
    t.insert(keys[139].c_str(), 139);  // 139 + 1 >= 140
    EXPECT_EQ(t.capacity(), 600u);
    EXPECT_EQ(t.used(), 140u);
    for (int i = 140; i < 200; ++i) t.insert(keys[i].c_str(), uint32_t(i));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(t.findValue(keys[i].c_str()), uint32_t(i)) << keys[i];
}

TEST(Hash, CollisionsProbeLinearlyPastTombstones) {
    CollidingHash t(10);
    int k[5];
    VeskHashEntry* slots[5];
    for (int i = 0; i < 5; ++i) slots[i] = t.insert(&k[i], uint32_t(i));
    // Linear probing from slot 5 wraps to slot 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(slots[i], t.slot((8 + i) % 10)) << i;
    // Removing k[1] tombstones slot 9. Every payload above the removed one drops by one.
    t.remove(&k[1]);
    EXPECT_EQ(t.used(), 4u);
    EXPECT_EQ(tombstones(t), 1u);
    // Keys behind the tombstone are still found.
    EXPECT_EQ(t.findValue(&k[4]), 3u);  // renumbered from 4
    // 0xFFFFFFFF is the "not found" value of findValue.
    EXPECT_EQ(t.findValue(&k[1]), 0xFFFFFFFFu);
    // An absent key's slot is the tombstone, never a live slot.
    int absent;
    // find() returns the first tombstone on the probe path for a missing key, which is the slot a
    // following insert would take.
    EXPECT_EQ(t.find(&absent), slots[1]);
    // With two tombstones on the path, the first one is the insertion point.
    t.remove(&k[3]);
    EXPECT_EQ(t.find(&absent), slots[1]);
    // Reinserting reuses the tombstones in path order, and after both are filled no tombstone
    // remains.
    EXPECT_EQ(t.insert(&k[1], 9), slots[1]);
    EXPECT_EQ(t.insert(&k[3], 8), slots[3]);
    EXPECT_EQ(t.used(), 5u);
    EXPECT_EQ(tombstones(t), 0u);
}

// Adding a key equal to one already present returns the existing entry. That entry now points at
// the new string, keeps its payload and does not raise the count.
TEST(Hash, AddExistingKeyKeepsSlotAndPayload) {
    VeskDictHash t;
    std::string first = "Point", second = "Point";
    VeskHashEntry* e = t.insert(first.c_str(), 7);
    VeskHashEntry* again = t.add(second.c_str());
    EXPECT_EQ(again, e);
    EXPECT_EQ(e->key, second.c_str());
    EXPECT_EQ(*VeskHash::payload(e), 7u);
    EXPECT_EQ(t.used(), 1u);
}

// Payloads act as insertion positions. Removing key_2 shifts 3, 4 and 5 down to 2, 3 and 4.
// Removing an absent key changes nothing.
TEST(Hash, RemoveRenumbersLaterPositions) {
    auto keys = names(6);
    VeskDictHash t;
    for (int i = 0; i < 6; ++i) t.insert(keys[i].c_str(), uint32_t(i));
    t.remove(keys[2].c_str());
    t.remove("not there");
    uint32_t want[] = {0, 1, 0xFFFFFFFFu, 2, 3, 4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.findValue(keys[i].c_str()), want[i]) << keys[i];
    EXPECT_EQ(t.used(), 5u);
}

// Growing from 10 to 30 slots rehashes only live keys, so the tombstone of key_0 disappears.
// Removing key_0 (payload 100) made the payloads of keys 1 to 5 become 100 to 104.
TEST(Hash, GrowthDropsTombstonesAndKeepsPayloads) {
    auto keys = names(300);
    VeskDictHash t(10);
    for (int i = 0; i < 6; ++i) t.insert(keys[i].c_str(), uint32_t(100 + i));
    t.remove(keys[0].c_str());
    EXPECT_EQ(tombstones(t), 1u);
    t.grow();
    EXPECT_EQ(t.capacity(), 30u);
    EXPECT_EQ(tombstones(t), 0u);
    EXPECT_EQ(t.used(), 5u);
    for (int i = 6; i < 300; ++i) t.insert(keys[i].c_str(), uint32_t(100 + i));
    EXPECT_GT(t.capacity(), 300u);
    EXPECT_EQ(tombstones(t), 0u);
    EXPECT_EQ(t.used(), 299u);
    // Removing key 0 renumbered the payloads above 100 down by one.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(t.findValue(keys[i].c_str()), uint32_t(99 + i));
    for (int i = 6; i < 300; ++i) EXPECT_EQ(t.findValue(keys[i].c_str()), uint32_t(100 + i));
}

// The hash ignores case in both modes, so "Point" and "POINT" share a probe path. Only the key
// comparison follows caseSensitive, which decides whether the second insert adds an entry.
TEST(Hash, CaseRuleOfStringKeys) {
    for (bool sensitive : {true, false}) {
        VeskDictHash t;
        t.caseSensitive = sensitive;
        t.insert("Point", 3);
        EXPECT_EQ(t.hash("Point"), t.hash("POINT"));
        EXPECT_EQ(t.findValue("Point"), 3u);
        EXPECT_EQ(t.findValue("POINT"), sensitive ? 0xFFFFFFFFu : 3u) << sensitive;
        t.insert("POINT", 4);
        EXPECT_EQ(t.used(), sensitive ? 2u : 1u);
    }
}

// A capacity of 0 means the default of 200, so 500 pointer keys force at least one growth.
TEST(Hash, PointerKeys) {
    VeskHash t(0, 24);
    std::vector<int> objects(500);
    for (int i = 0; i < 500; ++i) t.insert(&objects[i], uint32_t(i));
    for (int i = 0; i < 500; ++i) ASSERT_EQ(t.findValue(&objects[i]), uint32_t(i));
    EXPECT_EQ(t.hash(nullptr), 1u);
}

// A full table that cannot grow makes insert report the error and return null. The count and the
// existing entries stay untouched.
TEST(Hash, NoInsertionPointReports1011) {
    FixedHash t(3);
    int k[4];
    for (int i = 0; i < 3; ++i) ASSERT_NE(t.insert(&k[i], uint32_t(i)), nullptr);
    VeskHashEntry* e = nullptr;
    std::string out = captureMessages([&] { e = t.insert(&k[3], 3); });
    EXPECT_EQ(e, nullptr);
    EXPECT_NE(out.find("error: Could not find hash insertion point."), std::string::npos) << out;
    EXPECT_EQ(t.used(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.findValue(&k[i]), uint32_t(i));
}
