// Mark sets: ids reused lowest first, stamps that make old marks stale,
// the innermost set as id 0, out-of-order ends and the nesting warning.
#include <gtest/gtest.h>

#include <string>

#include "kernel_fixture.h"
#include "vesk/marks.h"

namespace {

// Tests the mark sets through their C-style calls. Begin hands out a set id, mark and is_marked
// record and query an object's membership in a set, and end releases the id. clear_object drops
// one entry or the object's whole mark manager. The fixture requires the open depth to be 0 before
// and after each test, so every test must end each set it begins, in any order. Id 0 stands for
// the innermost open set, and ids freed by end are handed out again lowest first.
class MarksTest : public testing::Test {
protected:
    void SetUp() override {
        vesk_test_kernel_setup();
        ASSERT_EQ(vesk_mark_open_depth(), 0u);
    }
    void TearDown() override { EXPECT_EQ(vesk_mark_open_depth(), 0u); }
};

}  // namespace

TEST_F(MarksTest, ReopenedSetForgetsEarlierMarks) {
    VeskObject a, b;
    uint32_t s1 = vesk_mark_begin();
    uint32_t s2 = vesk_mark_begin();
    EXPECT_EQ(s1, 1u);
    EXPECT_EQ(s2, 2u);
    // a is marked through its explicit id and b through 0; both land in set 2 because set 2 is the
    // innermost open set.
    vesk_mark(&a, s2);
    vesk_mark(&b, 0);  // innermost: set 2
    EXPECT_TRUE(vesk_is_marked(&a, s2));
    EXPECT_TRUE(vesk_is_marked(&b, s2));
    // Marks are per set: marking under s2 leaves s1 unmarked on the same object.
    EXPECT_FALSE(vesk_is_marked(&a, s1));
    vesk_mark_end(s2);
    // Ending s2 frees id 2, so the next begin returns 2 again. Marks made under the earlier use
    // must read as stale, which is why a and b both test false below.
    uint32_t again = vesk_mark_begin();
    EXPECT_EQ(again, 2u);
    EXPECT_FALSE(vesk_is_marked(&a, again));
    EXPECT_FALSE(vesk_is_marked(&b, 0));
    vesk_mark(&a, 0);
    EXPECT_TRUE(vesk_is_marked(&a, again));
    vesk_mark_end(again);
    vesk_mark_end(s1);
}

TEST_F(MarksTest, EndingOutOfOrderKeepsTheInnermost) {
    VeskObject o;
    uint32_t s1 = vesk_mark_begin();
    uint32_t s2 = vesk_mark_begin();
    // Ending the outer set first leaves the depth at 2, not 1. The depth runs up to the innermost
    // open set, and id 0 still names s2.
    vesk_mark_end(s1);
    EXPECT_EQ(vesk_mark_open_depth(), 2u);  // a hole below set 2
    vesk_mark(&o, 0);
    EXPECT_TRUE(vesk_is_marked(&o, s2));
    vesk_mark_end(s2);
    // Once s2 ends, the hole left by s1 goes with it and the depth falls straight to 0.
    EXPECT_EQ(vesk_mark_open_depth(), 0u);
    vesk_mark_end(s2);  // not in use: nothing
    // No set open: id 0 names nothing.
    vesk_mark(&o, 0);
    // Because no set is open, the mark with id 0 above recorded nothing, and the query with 0
    // answers false.
    EXPECT_FALSE(vesk_is_marked(&o, 0));
}

TEST_F(MarksTest, UnknownSetsAndNullObjectsDoNothing) {
    VeskObject o;
    // Id 999 was never handed out, so mark neither records anything nor gives the object a mark
    // manager.
    vesk_mark(&o, 999);
    EXPECT_EQ(o.findManager(kVeskMarkManagerCode), nullptr);
    EXPECT_FALSE(vesk_is_marked(&o, 999));
    uint32_t s = vesk_mark_begin();
    // A null object is ignored by both mark and is_marked.
    vesk_mark(nullptr, s);
    EXPECT_FALSE(vesk_is_marked(nullptr, s));
    EXPECT_FALSE(vesk_is_marked(&o, s));  // no mark manager yet
    vesk_mark_end(s);
}

TEST_F(MarksTest, EleventhNestedSetWarnsAndStillWorks) {
    uint32_t ids[11];
    // Eleven begins with no end between them give one warning, printed on the eleventh. The check
    // below confirms the tenth gave none.
    std::string text = captureMessages([&] {
        for (uint32_t& id : ids) id = vesk_mark_begin();
    });
    EXPECT_NE(text.find("warning: vesk_mark_begin() nested 11 deep, may be missing mark end."), std::string::npos)
        << text;
    EXPECT_EQ(text.find("nested 10 deep"), std::string::npos);
    VeskObject o;
    // The warning changes nothing: the eleventh set still marks on its own, and the first set
    // stays unmarked.
    vesk_mark(&o, ids[10]);
    EXPECT_TRUE(vesk_is_marked(&o, ids[10]));
    EXPECT_FALSE(vesk_is_marked(&o, ids[0]));
    // The sets end innermost first, so the fixture's TearDown sees depth 0.
    for (int i = 10; i >= 0; --i) vesk_mark_end(ids[i]);
}

TEST_F(MarksTest, ClearOneEntryOrTheWholeManager) {
    VeskObject o;
    uint32_t s1 = vesk_mark_begin();
    uint32_t s2 = vesk_mark_begin();
    vesk_mark(&o, s1);
    vesk_mark(&o, s2);
    // Clearing with s1 removes only that set's entry; the object's s2 mark survives.
    vesk_mark_clear_object(&o, s1);
    EXPECT_FALSE(vesk_is_marked(&o, s1));
    EXPECT_TRUE(vesk_is_marked(&o, s2));
    vesk_mark_end(s2);
    vesk_mark_end(s1);
    vesk_mark_clear_object(&o, 0);  // no set open: the manager goes
    // Clearing with id 0 while no set is open removes the object's whole mark manager, as the
    // comment above says, and the lookup then finds none.
    EXPECT_EQ(o.findManager(kVeskMarkManagerCode), nullptr);
}
