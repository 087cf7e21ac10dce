// Forward-reference records and the id table of the file readers.
#include "vesk/formats/ioref.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

#include "io_fixture.h"

using testing::HasSubstr;

// Dense, sparse, huge and repeated ids all land in one record each, with
// the memory of the dense run at about one word per id.
TEST(IorefTable, EveryIdHasOneRecordWhateverTheNumbering) {
    VeskIorefTable table;
    std::map<uint32_t, uintptr_t> expected;
    std::mt19937 random(7);
    std::vector<uint32_t> ids;
    for (uint32_t i = 10; i < 200000; ++i) ids.push_back(i);       // dense run
    for (uint32_t i = 0; i < 20000; ++i) ids.push_back(random());  // anywhere
    for (uint32_t i = 0; i < 20000; ++i)
        ids.push_back(300000 + i * 4096);  // sparse below the direct limit
    ids.push_back(0);
    ids.push_back(UINT32_MAX);
    for (uint32_t id : ids) {
        vesk_ioref r = table.findOrAdd(id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r.id(), id);
        EXPECT_FALSE(r.isRead());
        expected[id] = 0;
    }
    // Again: the same records, nothing added.
    for (uint32_t id : ids) ASSERT_TRUE(table.findOrAdd(id));
    EXPECT_EQ(table.count(), expected.size());
    uint32_t visited = 0;
    table.forEach([&](vesk_ioref r) {
        ++visited;
        EXPECT_EQ(expected.count(r.id()), 1u);
    });
    EXPECT_EQ(visited, expected.size());
    EXPECT_FALSE(table.find(12345678));
    EXPECT_TRUE(table.find(199999));
    // The sparse run went to the hash once pages would be mostly empty:
    // far below one page per id.
    EXPECT_LT(table.footprint(), size_t{expected.size()} * 48);
}

class IorefTest : public P21ReaderTest {};

TEST_F(IorefTest, ResolutionFillsSlotsOnceAndReportsWrongDomains) {
    VeskDesign* d = new VeskDesign("ioref_design");
    auto* owner = vesk_make_in_design<t_io_all>(d, nullptr);
    auto* other = vesk_make_in_design<t_io_all>(d, nullptr);
    auto* point = vesk_make_in_design<t_io_point>(d, nullptr);
    auto* wrong = vesk_make_in_design<t_io_other>(d, nullptr);
    VeskAttribute* ref = owner->getAttribute("ref");
    VeskAttribute* pts = owner->getAttribute("pts");
    ASSERT_TRUE(ref && pts);
    auto* list = vesk_make_in_design<ListOft_io_point>(d, nullptr, 1u);
    owner->pts = list;
    VeskAttribute* element = vesk_object_domain(list)->allAttributes()->at(0);

    VeskIorefTable table;
    vesk_ioref r = table.findOrAdd(5);
    EXPECT_TRUE(r.addPending(table.pool(), &owner->ref, ref, owner, 0, 3));
    EXPECT_TRUE(r.addPending(table.pool(), &other->ref, ref, other, 0, 4));
    // The aggregate grows and moves its buffer before #5 arrives.
    EXPECT_TRUE(r.addPending(table.pool(), nullptr, element, list, 6, 5));
    for (int i = 0; i < 40; ++i) list->add(wrong, nullptr);
    EXPECT_EQ(r.firstLine(), 3u);
    EXPECT_TRUE(r.hasPending());
    r.resolve(point);
    EXPECT_EQ(owner->ref, point);
    EXPECT_EQ(other->ref, point);
    EXPECT_EQ(list->get(6), point);
    EXPECT_EQ(r.object(), point);
    EXPECT_FALSE(r.addPending(table.pool(), &owner->ref, ref, owner, 0, 9));
    // Resolving again changes nothing.
    owner->ref = nullptr;
    r.resolve(vesk_make_in_design<t_io_point>(d, nullptr));
    EXPECT_EQ(r.object(), point);
    EXPECT_EQ(owner->ref, nullptr);

    // A wrong domain: 2007 once per slot, slots untouched.
    vesk_ioref w = table.findOrAdd(6);
    w.addPending(table.pool(), &owner->ref, ref, owner, 0, 11);
    w.addPending(table.pool(), &other->ref, ref, other, 0, 12);
    std::string messages = captureMessages([&] { w.resolve(wrong); });
    EXPECT_THAT(
        messages,
        HasSubstr("Reference to #6 on line 11 is t_io_other, not compatible with t_io_point."));
    EXPECT_THAT(
        messages,
        HasSubstr("Reference to #6 on line 12 is t_io_other, not compatible with t_io_point."));
    EXPECT_EQ(other->ref, point);

    // An id that could not be read: slots stay, the record is read.
    vesk_ioref f = table.findOrAdd(7);
    f.addPending(table.pool(), &owner->ref, ref, owner, 0, 1);
    f.resolve(nullptr);
    EXPECT_TRUE(f.isRead());
    EXPECT_EQ(f.object(), nullptr);
    EXPECT_EQ(f.objectOrMarker(), nullptr);
    EXPECT_TRUE(vesk_is_unresolved(table.findOrAdd(8).objectOrMarker()));
    // An owner that can hold no slot.
    messages = captureMessages([&] {
        EXPECT_FALSE(table.findOrAdd(9).addPending(table.pool(), &owner->ref, ref,
                                                   d->findByEntityId(0), 0, 1));
        EXPECT_FALSE(
            table.findOrAdd(9).addPending(table.pool(), &owner->ref, nullptr, owner, 0, 1));
    });
    delete d;
}

// Records given back on resolution are reused: a read that keeps a few
// references waiting at a time holds a few records, however many it meets,
// and every slot is still filled with its own object.
TEST_F(IorefTest, ResolvedRecordsAreReusedAndSlotsStillFilled) {
    VeskDesign* d = new VeskDesign("ioref_reuse");
    constexpr uint32_t kOwners = 20000;
    std::vector<t_io_all*> owners;
    std::vector<t_io_point*> points;
    for (uint32_t i = 0; i < kOwners; ++i) {
        owners.push_back(vesk_make_in_design<t_io_all>(d, nullptr));
        points.push_back(vesk_make_in_design<t_io_point>(d, nullptr));
    }
    VeskAttribute* ref = owners[0]->getAttribute("ref");
    ASSERT_NE(ref, nullptr);
    VeskIorefTable table;
    // Owner i waits for id i + 1, which arrives right after it.
    for (uint32_t i = 0; i < kOwners; ++i) {
        ASSERT_TRUE(table.findOrAdd(i + 1).addPending(table.pool(), &owners[i]->ref, ref, owners[i], 0, i + 1));
        table.findOrAdd(i + 1).resolve(points[i], &table.pool());
    }
    for (uint32_t i = 0; i < kOwners; ++i) ASSERT_EQ(owners[i]->ref, points[i]) << i;
    EXPECT_LE(table.pool().footprint(), size_t{64} * 1024);  // one chunk

    // Failed ids give their records back too; a waiting one keeps its own.
    vesk_ioref failed = table.findOrAdd(kOwners + 1);
    failed.addPending(table.pool(), &owners[0]->ref, ref, owners[0], 0, 1);
    failed.resolve(nullptr, &table.pool());
    vesk_ioref waiting = table.findOrAdd(kOwners + 2);
    waiting.addPending(table.pool(), &owners[1]->ref, ref, owners[1], 0, 7);
    waiting.addPending(table.pool(), &owners[2]->ref, ref, owners[2], 0, 5);
    EXPECT_EQ(waiting.firstLine(), 5u);
    waiting.resolve(points[9], &table.pool());
    EXPECT_EQ(owners[1]->ref, points[9]);
    EXPECT_EQ(owners[2]->ref, points[9]);
    delete d;
}
