// Object identifiers: the text form, the prefix layout and generator, the
// allocators, the per-design object index as objects are made, moved and
// destroyed, and the marking pass of the native writers.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "schema_fixture.h"
#include "vesk/extent.h"
#include "vesk/formats/oid.h"
#include "vesk/interface.h"

namespace {

// Test sources of the generator: a clock that moves only when told and a
// process id chosen by the test.
int64_t g_clock = 1000;
int g_clockReads = 0;
int g_moveAfterReads = -1;  // the clock moves by one after this many more reads
uint32_t g_pid = 4242;

int64_t testClock() {
    ++g_clockReads;
    if (g_moveAfterReads == 0) ++g_clock;
    if (g_moveAfterReads >= 0) --g_moveAfterReads;
    return g_clock;
}
uint32_t testPid() { return g_pid; }

std::string text(VeskOIDTable* t, uint32_t index) {
    char buffer[kVeskOidTextSize];
    return t->format(index, buffer) ? buffer : "<none>";
}

class OidTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        table = vesk_interface().oidTable();
        vesk_oid_set_sources(testClock, testPid);
        // A process id never used before resets the generator.
        ++g_pid;
        g_clock += 10;
        g_moveAfterReads = -1;
    }
    void TearDown() override { vesk_oid_set_sources(nullptr, nullptr); }

    // Bytes a prefix made now must have (see the layout in oid.h).
    static void expectLayout(const VeskOIDPrefix* p, uint32_t time, uint32_t pid, uint8_t counter, uint8_t kind) {
        const uint8_t expected[kVeskOidBytes] = {1,
                                                 0,
                                                 0,
                                                 0x04,
                                                 0xD2,
                                                 0,
                                                 0,
                                                 uint8_t(time >> 24),
                                                 uint8_t(time >> 16),
                                                 uint8_t(time >> 8),
                                                 uint8_t(time),
                                                 uint8_t(pid >> 24),
                                                 uint8_t(pid >> 16),
                                                 uint8_t(pid >> 8),
                                                 uint8_t(pid),
                                                 counter,
                                                 kind,
                                                 0,
                                                 0,
                                                 0};
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::memcmp(p->prefix, expected, kVeskOidBytes), 0);
    }

    VeskOIDTable* table = nullptr;
};

TEST(OidText, ParseAndFormatRoundTrip) {
    VeskOIDTable t;
    ASSERT_EQ(t.count(), 1u);  // the all-zero prefix at position 0
    EXPECT_EQ(t.record(0)->index, 0u);

    uint32_t index = 0;
    ASSERT_TRUE(t.parse("  0x01000004d2000063d3b2a00000105a000000abcd", &index));
    EXPECT_EQ(t.count(), 2u);
    EXPECT_EQ(index, (1u << 12) | 0xBCDu);
    // The serial's bits are not part of the prefix; the rest of byte 18 is.
    EXPECT_EQ(t.record(1)->prefix[18], 0xA0);
    EXPECT_EQ(t.record(1)->prefix[19], 0x00);
    EXPECT_EQ(t.record(1)->kind, 0);
    EXPECT_EQ(text(&t, index), "0x01000004D2000063D3B2A00000105A000000ABCD");

    // The same prefix again is not added; another serial shares the record.
    uint32_t other = 0;
    ASSERT_TRUE(t.parse("0x01000004D2000063D3B2A00000105A000000A001trailing", &other));
    EXPECT_EQ(t.count(), 2u);
    EXPECT_EQ(other, (1u << 12) | 1u);

    VeskOIDPrefix* record = nullptr;
    ASSERT_TRUE(t.parsePrefix("0x01000004D2000063D3B2A00000105A000000A001", &record));
    EXPECT_EQ(record, t.record(1));
}

TEST(OidText, MalformedTextsAddNothing) {
    VeskOIDTable t;
    const char* bad[] = {
        nullptr,
        "",
        "01000004D2000063D3B2A00000105A000000ABCD00",    // no 0x
        "0X01000004D2000063D3B2A00000105A000000ABCD",    // capital X
        "0x01000004D2000063D3B2A00000105A000000ABC",     // 39 digits
        "0x01000004D2000063D3B2G00000105A000000ABCD",    // a bad pair
        "0x01000004D2000063D3B2A00000105A000000ABC ",    // blank among the 40
    };
    for (const char* s : bad) {
        uint32_t index = 77;
        EXPECT_FALSE(t.parse(s, &index)) << (s ? s : "<null>");
        EXPECT_EQ(index, 77u);
    }
    EXPECT_EQ(t.count(), 1u);

    char buffer[kVeskOidTextSize] = "unchanged";
    EXPECT_FALSE(t.format(5u << 12, buffer));
    EXPECT_STREQ(buffer, "unchanged");
    EXPECT_TRUE(t.format(0, buffer));
    EXPECT_STREQ(buffer, "0x0000000000000000000000000000000000000000");
}

TEST(OidText, ArrayGrowsByTwoAndAHalfAndKeepsPositions) {
    VeskOIDTable t(2);
    uint8_t bytes[kVeskOidBytes] = {1};
    VeskOIDPrefix* first = nullptr;
    for (uint8_t i = 0; i < 8; ++i) {
        bytes[5] = i;
        VeskOIDPrefix* r = t.addPrefix(bytes);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->index, uint32_t(i + 1) << 12);
        if (i == 0) first = r;
    }
    EXPECT_EQ(t.capacity(), 12u);  // 2 -> 5 -> 12
    EXPECT_EQ(t.record(1), first);
    bytes[5] = 0;
    EXPECT_EQ(t.findPrefix(bytes), first);
}

TEST_F(OidTest, PrefixesFollowTheLayoutAndCountUp) {
    VeskOIDPrefix* p0 = vesk_oid_new_prefix(table, 0);
    expectLayout(p0, uint32_t(g_clock), g_pid, 0, 0);
    VeskOIDPrefix* p1 = vesk_oid_new_prefix(table, 2);
    expectLayout(p1, uint32_t(g_clock), g_pid, 1, 2);
    EXPECT_EQ(p1->kind, 2);
    EXPECT_NE(p0->index, p1->index);
}

// 256 prefixes a clock second would stall a save of millions of objects:
// the time value runs ahead of a clock that stands still, by at most
// kVeskOidClockLead seconds, and only then waits for the clock.
TEST_F(OidTest, After256PrefixesTheTimeRunsAheadOfTheClockByABoundedLead) {
    const int64_t start = g_clock;
    std::set<std::string> seen;
    g_clockReads = 0;
    for (int64_t second = 0; second <= kVeskOidClockLead; ++second) {
        for (int i = 0; i < 256; ++i) {
            VeskOIDPrefix* p = vesk_oid_new_prefix(table, 0);
            ASSERT_NE(p, nullptr);
            expectLayout(p, uint32_t(start + second), g_pid, uint8_t(i), 0);
            seen.insert(text(table, p->index));
        }
    }
    EXPECT_EQ(seen.size(), size_t(256 * (kVeskOidClockLead + 1)));
    EXPECT_EQ(g_clockReads, kVeskOidClockLead + 1);  // one reading a reset, no waiting
    // The lead is used up: the next reset waits until the clock moves.
    g_clockReads = 0;
    g_moveAfterReads = 3;
    VeskOIDPrefix* next = vesk_oid_new_prefix(table, 0);
    EXPECT_EQ(g_clockReads, 4);
    expectLayout(next, uint32_t(start + kVeskOidClockLead + 1), g_pid, 0, 0);
}

// A clock set back is not waited for; the time value goes on from where it was.
TEST_F(OidTest, AClockSetBackNeitherWaitsNorRepeatsATimeValue) {
    const int64_t start = g_clock;
    for (int i = 0; i < 256; ++i) ASSERT_NE(vesk_oid_new_prefix(table, 0), nullptr);
    g_clock -= 3600;
    g_clockReads = 0;
    VeskOIDPrefix* next = vesk_oid_new_prefix(table, 0);
    EXPECT_EQ(g_clockReads, 1);
    expectLayout(next, uint32_t(start + 1), g_pid, 0, 0);
    g_clock += 3600;
}

TEST_F(OidTest, AKnownCandidateMovesTheTimeField) {
    // The prefix the generator is about to make, already known (as if read
    // from a file): the generator steps the time field past it.
    uint8_t known[kVeskOidBytes] = {1, 0, 0, 0x04, 0xD2, 0, 0};
    const auto time = uint32_t(g_clock);
    for (int i = 0; i < 4; ++i) {
        known[7 + i] = uint8_t(time >> (24 - 8 * i));
        known[11 + i] = uint8_t(g_pid >> (24 - 8 * i));
    }
    ASSERT_NE(table->addPrefix(known), nullptr);
    expectLayout(vesk_oid_new_prefix(table, 0), time + 1, g_pid, 0, 0);
}

TEST_F(OidTest, AllocatorsHandOut4096IndexesPerPrefix) {
    auto* design = new VeskDesign("oid_alloc");
    VeskOIDAllocator* a = design->oidAllocator(0);
    ASSERT_NE(a, nullptr);
    std::set<uint32_t> seen;
    uint32_t first = a->next();
    EXPECT_EQ(first & kVeskOidSerialMask, 0u);
    seen.insert(first);
    for (int i = 1; i < 4096; ++i) seen.insert(a->next());
    uint32_t fresh = a->next();
    EXPECT_EQ(seen.size(), 4096u);
    EXPECT_EQ(fresh & kVeskOidSerialMask, 0u);
    EXPECT_NE(fresh >> 12, first >> 12);
    EXPECT_EQ(*seen.rbegin(), first | 0xFFFu);
    delete design;
}

TEST_F(OidTest, ObjectsAreFoundByIndexInTheirDesign) {
    auto* design = new VeskDesign("oid_find");
    auto* other = new VeskDesign("oid_other");
    auto* data = vesk_make_in_design<t_root>(design, nullptr);
    auto* header = vesk_make_in_section<t_root>(design->header_section(), nullptr);
    auto* outside = new t_root;

    uint32_t dataId = vesk_oid_ensure(table, data);
    uint32_t headerId = vesk_oid_ensure(table, header);
    EXPECT_EQ(vesk_oid_ensure(table, outside), 0u);
    EXPECT_EQ(vesk_oid_ensure(table, data), dataId);  // kept
    ASSERT_NE(dataId, 0u);
    ASSERT_NE(headerId, 0u);
    EXPECT_EQ(table->recordOf(dataId)->prefix[16], 0);
    EXPECT_EQ(table->recordOf(headerId)->prefix[16], 1);  // the header allocator
    EXPECT_EQ(design->findById(dataId), data);
    EXPECT_EQ(design->findById(headerId), header);
    EXPECT_EQ(other->findById(dataId), nullptr);

    // Through the text form and back.
    char buffer[kVeskOidTextSize];
    ASSERT_TRUE(vesk_interface().formatOid(headerId, buffer));
    uint32_t parsed = 0;
    ASSERT_TRUE(vesk_interface().parseOid(buffer, &parsed));
    EXPECT_EQ(parsed, headerId);
    EXPECT_EQ(buffer[34], '0');
    EXPECT_EQ(buffer[35], '1');

    // A new index moves the registration.
    uint32_t moved = vesk_oid_next(table, design);
    data->setOid(moved);
    EXPECT_EQ(design->findById(dataId), nullptr);
    EXPECT_EQ(design->findById(moved), data);

    // Destroyed objects are forgotten, one by one or with their section.
    delete data;
    EXPECT_EQ(design->findById(moved), nullptr);
    auto* again = vesk_make_in_design<t_root>(design, nullptr);
    uint32_t againId = vesk_oid_ensure(table, again);
    design->emptyYourself();
    EXPECT_EQ(design->findById(againId), nullptr);
    EXPECT_EQ(design->findById(headerId), header);  // the header section stays
    delete outside;
    delete other;
    delete design;
}

// The placer readers enter their objects with: runs under several prefixes
// at once, prefixes that share one kept slot (positions 16 apart), a header
// prefix, and the same indexes in a second design all land where find looks.
TEST_F(OidTest, PlacerEntersRunsUnderManyPrefixes) {
    auto* design = new VeskDesign("oid_placer");
    auto* other = new VeskDesign("oid_placer_other");
    std::vector<uint32_t> data;
    for (int i = 0; i < 18; ++i) data.push_back(vesk_oid_new_prefix(table, 0)->index);
    const uint32_t header = vesk_oid_new_prefix(table, 1)->index;
    struct Placed {
        uint32_t id;
        VeskObject* object;
        VeskDesign* design;
    };
    std::vector<Placed> placed;
    VeskOIDPlacer placer;
    for (VeskDesign* d : {design, other}) {
        placer.reset(table, d);
        for (uint32_t serial : {0u, 1u, 17u, 4095u, 2u}) {
            for (uint32_t prefix : {data[0], data[16], data[1], data[17], header}) {
                auto* o = vesk_make_in_design<t_root>(d, nullptr);
                placer.put(prefix | serial, o);
                o->assignOid(prefix | serial);
                placed.push_back({prefix | serial, o, d});
            }
        }
    }
    for (const Placed& p : placed) EXPECT_EQ(p.design->findById(p.id), p.object) << std::hex << p.id;
    // Index 0 and an index naming no record are ignored, as put ignores them.
    placer.put(0, placed[0].object);
    placer.put((table->count() + 5) << kVeskOidSerialBits | 3, placed[0].object);
    EXPECT_EQ(other->findById(0), nullptr);
    delete other;
    for (const Placed& p : placed) {
        if (p.design != design) continue;
        EXPECT_EQ(design->findById(p.id), p.object);
    }
    delete design;
}

TEST_F(OidTest, AssignAllGivesEverySectionItsAllocator) {
    auto* design = new VeskDesign("oid_all");
    auto* a = vesk_make_in_design<t_root>(design, nullptr);
    auto* b = vesk_make_in_design<t_left>(design, nullptr);
    auto* h = vesk_make_in_section<t_root>(design->header_section(), nullptr);
    auto* s = vesk_make_in_section<t_root>(design->section3(), nullptr);
    uint32_t kept = vesk_oid_next(table, design);
    b->setOid(kept);
    vesk_oid_assign_all(table, design);
    EXPECT_EQ(b->oid(), kept);
    std::set<uint32_t> ids;
    for (VeskObject* o : {static_cast<VeskObject*>(a), static_cast<VeskObject*>(b), static_cast<VeskObject*>(h),
                          static_cast<VeskObject*>(s)}) {
        ASSERT_NE(o->oid(), 0u);
        ids.insert(o->oid());
        EXPECT_EQ(design->findById(o->oid()), o);
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(table->recordOf(h->oid())->kind, 1);
    EXPECT_EQ(table->recordOf(s->oid())->kind, 2);
    EXPECT_EQ(table->recordOf(a->oid())->kind, 0);
    delete design;
}

// More objects than one prefix holds, in two extents, the allocator's run
// begun before and some objects named already: the fresh ones take the
// serials in walk order, across the prefix change, each registered once.
TEST_F(OidTest, AssignAllRunsAcrossPrefixes) {
    auto* design = new VeskDesign("oid_runs");
    std::vector<VeskObject*> walk;  // cursor order: extents newest first
    std::vector<VeskObject*> lefts, roots;
    for (int i = 0; i < 3000; ++i) roots.push_back(vesk_make_in_design<t_root>(design, nullptr));
    for (int i = 0; i < 3000; ++i) lefts.push_back(vesk_make_in_design<t_left>(design, nullptr));
    for (VeskObject* o : lefts) walk.push_back(o);
    for (VeskObject* o : roots) walk.push_back(o);
    const uint32_t before = vesk_oid_next(table, design);  // the run starts one in
    std::map<VeskObject*, uint32_t> kept;
    for (size_t i = 5; i < walk.size(); i += 997) {
        walk[i]->setOid(vesk_oid_next(table, design));
        kept[walk[i]] = walk[i]->oid();
    }
    vesk_oid_assign_all(table, design);
    uint32_t last = before + static_cast<uint32_t>(kept.size());  // the run's last serial so far
    std::set<uint32_t> seen;
    uint32_t prefixes = 0;
    for (VeskObject* o : walk) {
        const uint32_t oid = o->oid();
        ASSERT_NE(oid, 0u);
        EXPECT_TRUE(seen.insert(oid).second);
        EXPECT_EQ(design->findById(oid), o);
        if (kept.count(o)) {
            EXPECT_EQ(oid, kept[o]);
            continue;
        }
        // A used-up prefix gives way to a fresh one at serial 0.
        if (oid >> kVeskOidSerialBits != last >> kVeskOidSerialBits) {
            EXPECT_EQ(last & kVeskOidSerialMask, kVeskOidSerialMask);
            EXPECT_EQ(oid & kVeskOidSerialMask, 0u);
            ++prefixes;
        } else {
            EXPECT_EQ(oid, last + 1);
        }
        last = oid;
    }
    EXPECT_EQ(prefixes, 1u);
    delete design;
}

TEST_F(OidTest, MovingBetweenDesignsKeepsOrRenewsTheIndex) {
    auto* from = new VeskDesign("oid_from");
    auto* to = new VeskDesign("oid_to");
    auto* o = vesk_make_in_design<t_root>(from, nullptr);
    uint32_t id = vesk_oid_ensure(table, o);
    vesk_move_to_design(o, to, nullptr);
    EXPECT_EQ(from->findById(id), nullptr);
    EXPECT_EQ(to->findById(id), o);

    // A clash in the target: the mover gets a fresh index of the target.
    std::string log = captureMessages([&] {
        auto* third = vesk_make_in_design<t_root>(from, nullptr);
        third->setOid(id);
        vesk_move_to_design(third, to, nullptr);
        EXPECT_NE(third->oid(), id);
        EXPECT_EQ(to->findById(third->oid()), third);
    });
    EXPECT_NE(log.find("error: Object with OID already exists in design 'oid_to'."), std::string::npos) << log;
    EXPECT_EQ(to->findById(id), o);
    delete from;
    delete to;
}

TEST_F(OidTest, DestroyedDesignsLeaveNoTablesBehind) {
    auto* a = new VeskDesign("oid_gone");
    auto* b = new VeskDesign("oid_stays");
    auto* x = vesk_make_in_design<t_root>(a, nullptr);
    uint32_t id = vesk_oid_ensure(table, x);
    auto* y = vesk_make_in_design<t_root>(b, nullptr);
    y->setOid(id);  // the same index in another design: tables share the prefix
    EXPECT_EQ(b->findById(id), y);
    delete a;
    // The prefix's list no longer reaches a's table (sanitizers would see it).
    EXPECT_EQ(b->findById(id), y);
    EXPECT_EQ(table->recordOf(id)->tables->allocator->design, b);
    EXPECT_EQ(table->recordOf(id)->tables->nextInPrefix, nullptr);
    delete b;
    EXPECT_EQ(table->recordOf(id)->tables, nullptr);
}

TEST_F(OidTest, MarkPassesNumberPrefixesInMarkingOrder) {
    table->beginMarkPass();
    VeskOIDPrefix* p = vesk_oid_new_prefix(table, 0);
    VeskOIDPrefix* q = vesk_oid_new_prefix(table, 0);
    EXPECT_FALSE(table->isMarked(p));
    table->markPrefix(q);
    table->markPrefix(p);
    table->markPrefix(q);
    table->markPrefix(nullptr);
    EXPECT_TRUE(table->isMarked(p));
    EXPECT_FALSE(table->isMarked(nullptr));
    EXPECT_EQ(q->markPosition, 0u);
    EXPECT_EQ(p->markPosition, 1u << 12);
    EXPECT_EQ(table->markCount(), 2);
    table->beginMarkPass();
    EXPECT_FALSE(table->isMarked(p));
    EXPECT_EQ(table->markCount(), 0);
}

TEST_F(OidTest, MarkingADesignReachesObjectsOfOtherDesigns) {
    auto* design = new VeskDesign("oid_mark");
    auto* elsewhere = new VeskDesign("oid_elsewhere");
    auto* list = vesk_make_in_design<ListOft_root>(design, nullptr);
    auto* foreign = vesk_make_in_design<t_root>(elsewhere, nullptr);
    auto* local = vesk_make_in_design<t_root>(design, nullptr);
    list->add(foreign);
    list->add(local);
    vesk_oid_assign_all(table, design);
    ASSERT_EQ(foreign->oid(), 0u);

    table->beginMarkPass();
    table->markDesign(design);
    ASSERT_NE(foreign->oid(), 0u);
    EXPECT_EQ(elsewhere->findById(foreign->oid()), foreign);
    VeskOIDPrefix* foreignPrefix = table->recordOf(foreign->oid());
    VeskOIDPrefix* ownPrefix = table->recordOf(list->oid());
    EXPECT_NE(foreignPrefix, ownPrefix);
    // The referenced prefix is met first; the design's own follows its objects.
    EXPECT_EQ(foreignPrefix->markPosition, 0u);
    EXPECT_EQ(ownPrefix->markPosition, 1u << 12);
    EXPECT_EQ(table->markCount(), 2);
    delete design;
    delete elsewhere;
}

}  // namespace
