// ARM objects on their roots: creation numbers, attachment and marks,
// ownership (claims, components, the closure) and the link tests of
// mapping paths.
#include <gtest/gtest.h>

#include "arm/framework/arm_object.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm_fixture.h"
#include "arm_test_class.h"
#include "vesk/design.h"

namespace {

class ArmObjects : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = new VeskDesign("arm_objects", aim_schema_design()); }
    void TearDown() override { delete design_; }

    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design_, nullptr);
    }
    // A select of class S holding the object, through nested selects.
    template <class S>
    S* selectOf(VeskObject* value) {
        S* s = make<S>();
        EXPECT_TRUE(vesk_select_put_nested(s, value));
        return s;
    }
    static KVModule* ownerOf(VeskObject* o) {
        VeskManager* m = o->findManager(ARMComponentManager::staticTypeCode());
        return m ? static_cast<ARMComponentManager*>(m)->owner : nullptr;
    }
    static bool hasRecord(VeskObject* o) { return o->findManager(ARMComponentManager::staticTypeCode()) != nullptr; }

    VeskDesign* design_ = nullptr;
};

TEST_F(ArmObjects, CreationNumbersFollowOneAnother) {
    const int32_t next = arm_next_creation_number();
    TestSlotEnd* a = TestSlotEnd::create(design_);
    TestSlotEnd* b = TestSlotEnd::create(design_);
    EXPECT_EQ(a->creation_number, next);
    EXPECT_EQ(b->creation_number, next + 1);
    EXPECT_EQ(arm_next_creation_number(), next + 2);
    // A second design of the same process runs on.
    VeskDesign other("arm_objects_2", aim_schema_design());
    EXPECT_EQ(TestSlotEnd::create(&other)->creation_number, next + 2);
}

TEST_F(ArmObjects, AnObjectIsTheLastManagerOfItsMarkedRoot) {
    auto* root = make<stp_slot_end>();
    root->name("kept");
    root->setComment("earlier manager");
    TestSlotEnd* a = TestSlotEnd::create_for_root(root, false);
    EXPECT_STREQ(root->name(), "kept");  // no init strings
    VeskManager* last = root->managers();
    while (last->next) last = last->next;
    EXPECT_EQ(last, a);
    EXPECT_EQ(arm_gc_info(root)->arm_root, 1);
    EXPECT_EQ(arm_gc_info(root)->path_node, 0);
    EXPECT_EQ(TestSlotEnd::find_attached(root), a);
    EXPECT_EQ(arm_first_arm_object(root), a);
    EXPECT_TRUE(arm_has_arm_object(root));
    // A manager of another code is never taken for an ARM object.
    EXPECT_EQ(arm_find_arm_object(root, kVeskCommentManagerCode), nullptr);
    EXPECT_EQ(arm_find_arm_object(root, arm_class_code(1)), nullptr);
    EXPECT_EQ(arm_find_arm_object(nullptr, TestSlotEnd::code()), nullptr);

    ASSERT_TRUE(a->put_radius(3));
    for (VeskObject* node : {static_cast<VeskObject*>(a->pd_), static_cast<VeskObject*>(a->item_)}) {
        EXPECT_EQ(arm_gc_info(node)->path_node, 1);
        EXPECT_FALSE(arm_has_arm_object(node));
    }
    // With init, the init strings overwrite what the root had.
    auto* fresh = make<stp_slot_end>();
    fresh->description("old");
    TestSlotEnd::create_for_root(fresh, true);
    EXPECT_STREQ(fresh->description(), "test");
    EXPECT_STREQ(fresh->name(), "");
}

TEST_F(ArmObjects, ClaimsTakeOnlyUnownedEntityInstances) {
    TestSlotEnd* a = TestSlotEnd::create(design_);
    TestSlotEnd* b = TestSlotEnd::create(design_);
    ASSERT_TRUE(a->put_radius(1));
    auto* loose = make<stp_cartesian_point>();

    struct Case {
        const char* what;
        VeskObject* object;
        KVModule* owner;  // after a's claim
    } cases[] = {
        {"aggregate", a->rep_->items(), nullptr},
        {"select", a->pd_->definition(), nullptr},
        {"another object's root", b->root(), nullptr},
        {"unowned entity", loose, a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a->claim_object(c.object);
        EXPECT_TRUE(hasRecord(c.object));  // made even when nothing is taken
        EXPECT_EQ(ownerOf(c.object), c.owner);
    }
    EXPECT_EQ(a->owned.count(), 1u);

    // The first claimant keeps what it took.
    auto* shared = make<stp_cartesian_point>();
    b->claim_object(shared);
    a->claim_object(shared);
    EXPECT_EQ(ownerOf(shared), b);
    EXPECT_EQ(b->owned.count(), 1u);
    a->claim_object(nullptr);
    a->take_ownership(nullptr);
}

TEST_F(ArmObjects, ComponentsGoToTheNearestArmRootBefore) {
    TestSlotEnd* a = TestSlotEnd::create(design_);
    TestSlotEnd* r = TestSlotEnd::create(design_);
    auto* nodeA = make<stp_cartesian_point>();
    auto* nodeB = make<stp_cartesian_point>();
    ListOfVeskObject path(0);
    for (VeskObject* o : {a->root(), static_cast<VeskObject*>(nodeA), r->root(), static_cast<VeskObject*>(nodeB)})
        path.addTransient(o);
    a->add_components(&path);
    EXPECT_EQ(ownerOf(nodeA), a);
    EXPECT_EQ(ownerOf(nodeB), r);
    EXPECT_FALSE(hasRecord(r->root()));
    EXPECT_FALSE(hasRecord(a->root()));
    EXPECT_EQ(a->owned.count(), 1u);
    EXPECT_EQ(r->owned.count(), 1u);
    a->add_components(nullptr);
}

// The closure: the object made first wins what several reach; the walk
// passes through what later objects own and stops at ARM roots.
TEST_F(ArmObjects, TheClosureGivesReachedInstancesToTheFirstObject) {
    TestSlotEnd* a = TestSlotEnd::create(design_);
    TestSlotEnd* b = TestSlotEnd::create(design_);
    TestSlotEnd* c = TestSlotEnd::create(design_);
    ASSERT_TRUE(a->put_radius(1));
    ASSERT_TRUE(b->put_radius(2));
    // Reached from both a and b: a's.
    auto* context = make<stp_representation_context>();
    a->rep_->context_of_items(context);
    b->rep_->context_of_items(context);
    // Below b's item (b's by its path), reached by a through a's own items.
    auto* unit = make<stp_context_dependent_unit>();
    b->item_->unit_component(selectOf<stp_unit>(unit));
    a->rep_->items()->add(static_cast<stp_representation_item*>(b->item_), &stp_representation_item::typePtr);
    // Reached by a through c's root: c's root stops the walk.
    auto* shape = make<stp_product_definition_shape>();
    static_cast<stp_slot_end*>(a->root_)->of_shape(shape);
    shape->definition(selectOf<stp_characterized_definition>(c->root()));
    auto* behindC = make<stp_product_definition_shape>();
    static_cast<stp_slot_end*>(c->root_)->of_shape(behindC);

    arm_prepare_save(design_);
    EXPECT_EQ(ownerOf(context), a);
    EXPECT_EQ(ownerOf(unit), a);
    EXPECT_EQ(ownerOf(b->item_), b);
    EXPECT_EQ(ownerOf(shape), a);
    EXPECT_EQ(ownerOf(behindC), c);
    EXPECT_EQ(ownerOf(c->root()), nullptr);
    // Path nodes first, then the closure in depth-first order from the root.
    std::vector<VeskObject*> owned;
    for (uint32_t i = 0; i < a->owned.count(); ++i) owned.push_back(static_cast<VeskObject*>(a->owned.get(i)));
    EXPECT_EQ(owned, (std::vector<VeskObject*>{a->pd_, a->pdr_, a->rep_, a->item_, shape, unit, context}));
    EXPECT_EQ(shape->entityNumber(), 15);
}

TEST_F(ArmObjects, PathsReachTheirTargetAtExactlyTheirDepth) {
    auto* t = make<stp_shape_aspect>();
    auto* other = make<stp_shape_aspect>();
    auto* s = selectOf<stp_characterized_definition>(t);
    auto* empty = make<stp_characterized_definition>();
    ListOfVeskObject inner(0), outer(0);
    inner.addTransient(static_cast<VeskObject*>(other));
    inner.addTransient(static_cast<VeskObject*>(s));
    outer.addTransient(&inner);

    struct Case {
        const char* what;
        VeskObject* from;
        int depth;
        bool reaches;
    } cases[] = {
        {"itself at 0", t, 0, true},       {"itself at 1", t, 1, false},      {"select at 0", s, 0, true},
        {"list at 1", &inner, 1, true},    {"list at 0", &inner, 0, false},   {"list at 2", &inner, 2, false},
        {"nested at 2", &outer, 2, true},  {"nested at 1", &outer, 1, false}, {"empty select", empty, 0, false},
        {"null", nullptr, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(arm_path_reaches(c.from, t, c.depth), c.reaches) << c.what;

    EXPECT_EQ(arm_select_final_object(s), t);
    EXPECT_EQ(arm_select_final_object(t), t);
    EXPECT_EQ(arm_select_final_object(empty), nullptr);
    EXPECT_TRUE(arm_aggregate_contains(&inner, t));
    EXPECT_FALSE(arm_aggregate_contains(&outer, t));
    EXPECT_FALSE(arm_aggregate_contains(t, t));
    EXPECT_FALSE(arm_aggregate_contains(nullptr, t));
}

TEST_F(ArmObjects, UnlinkCutsEveryLinkToTheTarget) {
    auto* a = make<stp_shape_aspect>();
    auto* t = make<stp_shape_aspect>();
    auto* s = selectOf<stp_characterized_definition>(t);
    ListOfVeskObject list(0), inner(0), outer(0);
    for (VeskObject* o : {static_cast<VeskObject*>(a), static_cast<VeskObject*>(t), static_cast<VeskObject*>(s)})
        list.addTransient(o);
    EXPECT_FALSE(arm_unlink(&list, t));
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.get(0), static_cast<VeskObject*>(a));

    EXPECT_TRUE(arm_unlink(t, t));
    EXPECT_TRUE(arm_unlink(s, t));  // the select itself stays as it is
    EXPECT_EQ(arm_select_final_object(s), t);
    EXPECT_FALSE(arm_unlink(nullptr, t));

    // Nested aggregates are cleaned in place and stay.
    inner.addTransient(static_cast<VeskObject*>(t));
    outer.addTransient(&inner);
    EXPECT_FALSE(arm_unlink(&outer, t));
    EXPECT_EQ(outer.count(), 1u);
    EXPECT_EQ(inner.count(), 0u);

    // An AIM aggregate of selects.
    auto* rep = make<stp_representation>();
    auto* item = make<stp_representation_item>();
    rep->items()->add(item, &stp_representation_item::typePtr);
    EXPECT_TRUE(arm_aggregate_contains(rep->items(), item));
    EXPECT_TRUE(arm_path_reaches(rep->items(), item, 1));
    EXPECT_FALSE(arm_unlink(rep->items(), item));
    EXPECT_EQ(rep->items()->count(), 0u);
}

TEST_F(ArmObjects, AimObjectsAreAddedAsWholeObjectsOnce) {
    TestSlotEnd* a = TestSlotEnd::create(design_);
    ASSERT_TRUE(a->put_radius(1));
    SetOfVeskObject set(0);
    a->get_aim_objects(set);
    a->get_aim_objects(set);  // duplicates refused
    EXPECT_EQ(set.count(), 5u);
    // Elements of an AIM aggregate come as objects, not as their class's view.
    arm_add_all(set, a->rep_->items());
    EXPECT_EQ(set.count(), 5u);
    EXPECT_EQ(set.get(4), static_cast<VeskObject*>(a->item_));
    // Every cast of a class that overrides none answers null.
    EXPECT_EQ(a->cast_to_Workplan_IF(), nullptr);
    EXPECT_EQ(a->cast_to_class_Property(), nullptr);
}

}  // namespace
