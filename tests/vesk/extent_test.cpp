// Object creation in designs: extents and their order, moves between
// extents and designs, arenas, stores and exception-safe creation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "schema_fixture.h"
#include "vesk/arena.h"
#include "vesk/store.h"

namespace {

class ExtentTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        design = new VeskDesign("extents");
        section = design->dflt_section();
    }
    void TearDown() override { delete design; }

    template <class T>
    T* make(VeskDesignSection* in = nullptr) {
        return vesk_make_in_section<T>(in ? in : section, nullptr);
    }
    VeskDomain* domainOf(VeskTypePtr* cell) { return cell->get()->domain(); }

    // Domains of the section's extents, front to back.
    std::string extentOrder(VeskDesignSection* s) {
        std::string r;
        for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
        {
            if (!r.empty()) r += ',';
            r += e->domain ? e->domain->name() : "-";
        }
        return r;
    }

    VeskDesign* design = nullptr;
    VeskDesignSection* section = nullptr;
};

// True when the text lies in one of the store's character blocks (the
// texts of these tests are far smaller than a block).
bool inStore(const VeskStore* store, const char* p) {
    for (char* b = store->charBlocks; b;) {
        const char* end = b == store->charBlocks ? store->charEnd : b + store->charBlockSize;
        if (p >= b && p < end) return true;
        std::memcpy(&b, b, sizeof b);
    }
    return false;
}

}  // namespace

TEST_F(ExtentTest, NewExtentsGoToTheFrontObjectsToTheEnd) {
    t_root* r1 = make<t_root>();
    t_left* l1 = make<t_left>();
    t_root* r2 = make<t_root>();
    t_right* g1 = make<t_right>();
    t_left* l2 = make<t_left>();
    EXPECT_EQ(extentOrder(section), "t_right,t_left,t_root");
    VeskExtent* roots = r1->extent();
    ASSERT_NE(roots, nullptr);
    EXPECT_EQ(roots, r2->extent());
    EXPECT_EQ(roots->count, 2);
    EXPECT_EQ(roots->first, static_cast<VeskObject*>(r1));
    EXPECT_EQ(roots->last, static_cast<VeskObject*>(r2));
    EXPECT_EQ(r1->nextInExtent(), static_cast<VeskObject*>(r2));
    EXPECT_EQ(l1->extent(), l2->extent());
    EXPECT_EQ(roots->domain, domainOf(&t_root::typePtr));
    EXPECT_EQ(domainOf(&t_root::typePtr)->firstExtent(), roots);
    for (VeskObject* o : std::initializer_list<VeskObject*>{r1, l1, r2, g1, l2}) {
        EXPECT_EQ(o->design(), design);
        EXPECT_EQ(o->section(), section);
        EXPECT_TRUE(o->isPersistent());
    }
    EXPECT_EQ(vesk_pending_creations(), 0u);
    EXPECT_EQ(design->size(), 5u);
    EXPECT_TRUE(design->isModified());
}

TEST_F(ExtentTest, TheLastObjectLeavingFreesTheExtent) {
    t_root* r = make<t_root>();
    t_left* l = make<t_left>();
    t_right* g = make<t_right>();
    VeskDesign* other = new VeskDesign("extents_other");
    t_left* elsewhere = vesk_make_in_design<t_left>(other, nullptr);
    ASSERT_EQ(extentOrder(section), "t_right,t_left,t_root");
    VeskDomain* leftDomain = domainOf(&t_left::typePtr);
    ASSERT_EQ(leftDomain->firstExtent(), elsewhere->extent());  // the newest first
    delete l;
    EXPECT_EQ(extentOrder(section), "t_right,t_root");
    EXPECT_EQ(g->extent()->nextInSection, r->extent());
    EXPECT_EQ(r->extent()->prevInSection, g->extent());
    // The domain's list closed around the freed extent too.
    EXPECT_EQ(leftDomain->firstExtent(), elsewhere->extent());
    EXPECT_EQ(elsewhere->extent()->nextInDomain, nullptr);
    delete other;
    EXPECT_EQ(leftDomain->firstExtent(), nullptr);
}

TEST_F(ExtentTest, MovingBetweenDesigns) {
    VeskDesign* other = new VeskDesign("extents_target");
    t_root* a = make<t_root>();
    t_root* b = make<t_root>();
    t_root* c = make<t_root>();
    b->setEntityNumber(12);
    design->setModified(false);
    other->setModified(false);
    vesk_move_to_design(b, other, nullptr);
    EXPECT_EQ(b->design(), other);
    EXPECT_EQ(b->extent()->domain, domainOf(&t_root::typePtr));
    EXPECT_EQ(a->nextInExtent(), static_cast<VeskObject*>(c));
    EXPECT_EQ(a->extent()->count, 2);
    EXPECT_TRUE(design->isModified());
    EXPECT_TRUE(other->isModified());
    EXPECT_EQ(b->entityNumber(), 0);  // a change of design drops the number
    // Out of every extent, and back in at the end of a given extent.
    vesk_move_to_design(b, nullptr, nullptr);
    EXPECT_FALSE(b->isPersistent());
    EXPECT_EQ(b->design(), nullptr);
    vesk_move_to_extent(b, a->extent());
    EXPECT_EQ(c->nextInExtent(), static_cast<VeskObject*>(b));
    EXPECT_EQ(a->extent()->last, static_cast<VeskObject*>(b));
    delete other;
}

TEST_F(ExtentTest, StringsAreCopiedIntoTheirDesign) {
    char text[] = "caller's buffer";
    t_left* in = make<t_left>();
    vesk_store_string(in, &in->label, text);
    EXPECT_NE(in->label, text);
    EXPECT_STREQ(in->label, "caller's buffer");
    EXPECT_TRUE(inStore(design->store(), in->label));
    // Outside every design: the global string store.
    t_left out;
    vesk_store_string(&out, &out.label, text);
    EXPECT_TRUE(inStore(vesk_string_store(), out.label));
    EXPECT_FALSE(inStore(design->store(), out.label));
    // A design's own texts live in its store too.
    EXPECT_TRUE(inStore(design->store(), design->name()));
    // A null section makes an object outside every design.
    VeskObject* loose = t_left::typePtr.get()->newInstanceIn(nullptr, nullptr, 0);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->design(), nullptr);
    EXPECT_EQ(vesk_object_arena(loose->objectStart()), nullptr);
    delete loose;
}

TEST_F(ExtentTest, ObjectsComeFromTheDesignsArena) {
    std::vector<t_root*> made;
    for (int i = 0; i < 1000; ++i) made.push_back(make<t_root>());
    for (t_root* r : made) ASSERT_EQ(vesk_object_arena(r), design->arena());
    // Bump allocation: large blocks, not one allocation per object.
    EXPECT_LE(vesk_arena_block_count(design->arena()), 1000u * (sizeof(t_root) + 16) / (64 * 1024) + 1);
    EXPECT_EQ(vesk_arena_live(design->arena()), 1000u);
    delete made[10];
    EXPECT_EQ(vesk_arena_live(design->arena()), 999u);
    // Addresses are stable: the others are where they were.
    EXPECT_EQ(made[11]->extent()->count, 999);
}

TEST_F(ExtentTest, AnObjectMovedOutOutlivesItsFirstDesign) {
    VeskDesign* first = new VeskDesign("short_lived_home");
    t_left* l = vesk_make_in_design<t_left>(first, nullptr);
    vesk_store_string(l, &l->label, "kept");
    VeskDesign* second = new VeskDesign("long_lived_home");
    vesk_move_to_design(l, second, nullptr);
    vesk_store_string(l, &l->label, "moved");  // the second design's store now
    delete first;
    EXPECT_EQ(l->design(), second);
    EXPECT_STREQ(l->label, "moved");
    l->root_id = 41;
    delete second;  // frees the object and, with it, the detached block
}

TEST_F(ExtentTest, AFailedConstructorLeavesNoAnnouncement) {
    const int32_t before = design->size();
    for (int mode : {1, 2}) {
        t_fragile::mode = mode;
        std::string text = captureMessages([&] { EXPECT_EQ(make<t_fragile>(), nullptr); });
        t_fragile::mode = 0;
        EXPECT_NE(text.find("Could not construct an object of class 't_fragile'."), std::string::npos) << text;
        EXPECT_EQ(vesk_pending_creations(), 0u) << mode;
        EXPECT_EQ(static_cast<int32_t>(design->size()), before) << mode;
        // The next creation is not disturbed by a stale announcement.
        t_root* next = make<t_root>();
        EXPECT_TRUE(next->isPersistent()) << mode;
        delete next;
    }
    // A nested creation that succeeded stays; the failed outer one goes.
    t_fragile::mode = 3;
    t_fragile::lastChild = nullptr;
    captureMessages([&] { EXPECT_EQ(make<t_fragile>(), nullptr); });
    t_fragile::mode = 0;
    EXPECT_EQ(vesk_pending_creations(), 0u);
    ASSERT_NE(t_fragile::lastChild, nullptr);
    EXPECT_EQ(t_fragile::lastChild->design(), design);
    EXPECT_EQ(design->size(), static_cast<uint32_t>(before) + 1);
    VeskCursor c;
    c.traverse(design);
    c.domainExact(domainOf(&t_fragile::typePtr));
    EXPECT_EQ(c.next(), nullptr);
}

