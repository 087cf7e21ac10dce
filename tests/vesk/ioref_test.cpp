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
