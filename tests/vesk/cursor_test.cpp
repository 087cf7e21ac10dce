// Cursors: walk order, filters, section kinds, and repair when the object
// under the cursor, its extent or its section goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schema_fixture.h"
#include "vesk/marks.h"

namespace {

class CursorTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        design = new VeskDesign("cursors");
    }
    void TearDown() override { delete design; }

    template <class T>
    T* make(int32_t number, VeskDesignSection* in = nullptr) {
        T* o = vesk_make_in_section<T>(in ? in : design->dflt_section(), nullptr);
        o->setEntityNumber(number);
        return o;
    }

    // Entity numbers of what the cursor returns from here on.
    static std::vector<int32_t> walk(VeskCursor& c) {
        std::vector<int32_t> r;
        while (VeskObject* o = c.next()) r.push_back(o->entityNumber());
        return r;
    }

    VeskDomain* domainOf(VeskTypePtr* cell) { return cell->get()->domain(); }

    VeskDesign* design = nullptr;
};

using Numbers = std::vector<int32_t>;

}  // namespace

TEST_F(CursorTest, WalkOrderAndSectionKinds) {
    make<t_root>(1);
    make<t_left>(2);
    make<t_root>(3);
    make<t_root>(4, design->header_section());
    auto* second = new VeskDesignSection(kVeskDataSection, design);
    make<t_right>(5, second);
    make<t_left>(6);
    VeskCursor c;
    c.traverse(design);
    // Sections in order; extents newest first; objects oldest first.
    EXPECT_EQ(walk(c), (Numbers{2, 6, 1, 3, 5}));
    EXPECT_EQ(c.next(), nullptr);  // and it stays at the end
    EXPECT_EQ(c.next(), nullptr);
    EXPECT_EQ(c.size(), 5u);
    c.rewind();
    EXPECT_EQ(c.next()->entityNumber(), 2);
    c.sectionType(0);
    EXPECT_EQ(walk(c), (Numbers{2, 6, 1, 3, 4, 5}));
    c.sectionType(kVeskHeaderSection);
    EXPECT_EQ(walk(c), (Numbers{4}));
    c.traverseSection(second);
    EXPECT_EQ(walk(c), (Numbers{5}));
    c.traverseSection(design->header_section());  // any kind for a section walk
    EXPECT_EQ(walk(c), (Numbers{4}));
}

TEST_F(CursorTest, DomainFilters) {
    make<t_root>(1);
    make<t_left>(2);
    make<t_both>(3);
    make<t_right>(4);
    VeskCursor c;
    c.traverse(design);
    c.domain(domainOf(&t_left::typePtr));
    EXPECT_EQ(walk(c), (Numbers{3, 2}));
    EXPECT_EQ(c.size(), 2u);
    c.domainExact(domainOf(&t_left::typePtr));
    EXPECT_EQ(walk(c), (Numbers{2}));
    c.domain(domainOf(&t_root::typePtr));
    EXPECT_EQ(c.size(), 4u);
    c.domain(nullptr);
    EXPECT_EQ(c.size(), 4u);
}

TEST_F(CursorTest, EmptyAndUnsetWalks) {
    VeskCursor c;
    EXPECT_EQ(c.next(), nullptr);
    EXPECT_EQ(c.size(), 0u);
    c.traverse(design);
    EXPECT_EQ(c.size(), 0u);
    EXPECT_EQ(c.next(), nullptr);
    make<t_root>(1);
    EXPECT_EQ(c.next(), nullptr);  // at the end until rewound
    c.rewind();
    EXPECT_EQ(c.next()->entityNumber(), 1);
}

TEST_F(CursorTest, DeletingTheCurrentObjectMovesBothCursorsOn) {
    make<t_root>(1);
    t_root* two = make<t_root>(2);
    make<t_root>(3);
    VeskCursor a, b;
    a.traverse(design);
    b.traverse(design);
    a.next();
    b.next();
    ASSERT_EQ(a.next(), static_cast<VeskObject*>(two));
    ASSERT_EQ(b.next(), static_cast<VeskObject*>(two));
    delete two;
    EXPECT_EQ(a.next()->entityNumber(), 3);  // the one that followed, not the one after it
    EXPECT_EQ(b.next()->entityNumber(), 3);
    EXPECT_EQ(a.next(), nullptr);
}

TEST_F(CursorTest, RepairsAcrossExtentsAndSections) {
    t_root* last = make<t_root>(2);
    t_left* only = make<t_left>(1);  // its extent comes first
    auto* second = new VeskDesignSection(kVeskDataSection, design);
    make<t_right>(3, second);
    VeskCursor c;
    c.traverse(design);
    ASSERT_EQ(c.next(), static_cast<VeskObject*>(only));
    // The last object of its extent leaves: on to the next extent.
    vesk_move_to_design(only, nullptr, nullptr);
    EXPECT_EQ(c.next(), static_cast<VeskObject*>(last));
    // Freeing the extent under the cursor: the next extent's first object,
    // here in the next section.
    last->extent()->free();
    EXPECT_EQ(c.next()->entityNumber(), 3);
    // The section under the cursor goes: nothing follows.
    second->setDesign(nullptr);
    EXPECT_EQ(c.next(), nullptr);
    delete second;
    delete only;
}

TEST_F(CursorTest, EmptyingTheDesignUnderACursor) {
    make<t_root>(1);
    make<t_root>(2);
    make<t_root>(3, design->header_section());
    VeskCursor c;
    c.traverse(design);
    c.sectionType(0);
    ASSERT_EQ(c.next()->entityNumber(), 1);
    design->emptyYourself();
    EXPECT_EQ(c.next()->entityNumber(), 3);
    EXPECT_EQ(c.next(), nullptr);
}

TEST_F(CursorTest, NextUnmarkedPassesOverMarkedObjects) {
    t_root* one = make<t_root>(1);
    make<t_root>(2);
    t_root* three = make<t_root>(3);
    const uint32_t set = vesk_mark_begin();
    vesk_mark(one, set);
    vesk_mark(three, set);
    VeskCursor c;
    c.traverse(design);
    EXPECT_EQ(c.nextUnmarked(0)->entityNumber(), 2);
    EXPECT_EQ(c.nextUnmarked(0), nullptr);
    vesk_mark_end(set);
}

TEST_F(CursorTest, ObjectsMadeDuringAWalk) {
    make<t_root>(1);
    VeskCursor c;
    c.traverse(design);
    ASSERT_EQ(c.next()->entityNumber(), 1);
    make<t_root>(2);  // appended to the extent the walk stands in
    make<t_left>(3);  // a new extent at the front: already passed
    EXPECT_EQ(walk(c), (Numbers{2}));
}

// Passing over the rest of an extent: across extents and sections, at the
// last extent, before the first next(), and under a domain filter.
TEST_F(CursorTest, SkipExtentGoesToTheNextExtent) {
    make<t_root>(1);
    make<t_left>(2);
    make<t_root>(3);
    make<t_left>(4);
    auto* second = new VeskDesignSection(kVeskDataSection, design);
    make<t_right>(5, second);
    make<t_right>(6, second);
    VeskCursor c;
    c.traverse(design);
    c.skipExtent();  // nothing yet
    ASSERT_EQ(c.next()->entityNumber(), 2);
    c.skipExtent();
    EXPECT_EQ(c.next()->entityNumber(), 1);
    c.skipExtent();  // the section's last extent: on to the next section
    EXPECT_EQ(c.next()->entityNumber(), 5);
    c.skipExtent();
    EXPECT_EQ(c.next(), nullptr);
    EXPECT_EQ(c.next(), nullptr);
    c.rewind();
    c.domainExact(domainOf(&t_root::typePtr));
    ASSERT_EQ(c.next()->entityNumber(), 1);
    c.skipExtent();
    EXPECT_EQ(c.next(), nullptr);
}
