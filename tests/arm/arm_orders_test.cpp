// The order records, the person's address and the security
// classification: a hand-written file recognised as the mappings say,
// what the puts build and reuse, and the group's exchange file written and
// recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/orders/orders.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

// Exercises the order, ordered part, person address and security classification ARM classes
// against one design per test, with `back_` holding a second design read from a hand-written
// fixture or from the golden round trip. Reading tests attach a class to a numbered root with
// `arm_attach`, populate it and compare each get with the instance `n(k)` the file numbers.
// Writing tests call puts twice and count instances with `countExact` to show what is reused. The
// last test builds every class and hands its roots to the golden comparison.
class ArmOrders : public ArmClassTest {
protected:
    ArmOrders() : ArmClassTest("orders.stp") {}
    // `back_` is deleted before the base teardown, and deleting null does nothing for tests that
    // never read a second design.
    void TearDown() override {
        delete back_;
        ArmClassTest::TearDown();
    }
    // Converting to `VeskObject*` lets `EXPECT_EQ` compare a typed get against `n(k)` as pointers
    // of one type.
    static VeskObject* obj(VeskObject* o) { return o; }
    VeskDesign* back_ = nullptr;
};

// ---- A file written by hand ------------------------------------------------------------------

TEST_F(ArmOrders, AHandWrittenFileIsRecognised) {
    back_ = arm_read_fixture("orders_hand.stp");
    ASSERT_NE(back_, nullptr);
    // `n(k)` gives the instance the file numbers `#k`.
    auto n = [&](int32_t k) { return arm_numbered(back_, k); };

    // Only the related action's name tells the status orders apart; the
    // order on the wrong side and a name in another case are not found.
    auto* po = arm_attach<Project_order>(n(1));
    ASSERT_NE(po, nullptr);
    // Each attached object is populated before its gets are read.
    po->populate(false);
    EXPECT_STREQ(po->get_project_order_id(), "order 4711");
    EXPECT_EQ(obj(po->get_shop_work_status()), n(6));
    EXPECT_EQ(obj(po->get_pedigree_creation_status()), n(8));
    EXPECT_FALSE(po->isset_resource_acquisition_status());
    EXPECT_FALSE(po->isset_technical_data_package_status());
    EXPECT_EQ(obj(po->get_release_authorization()), n(14));
    // A formation held by the action item itself, as any file holds it.
    EXPECT_EQ(obj(po->get_part_status()), n(16));
    EXPECT_EQ(Project_order::find(n(2)), nullptr);

    auto* part = arm_attach<Ordered_part>(n(20));
    ASSERT_NE(part, nullptr);
    part->populate(false);
    // 25 is read as a count measure; the same mapping on `#30` finds a length and leaves the
    // quantity unset.
    EXPECT_EQ(part->get_quantity_required(), 25.0);
    auto* other = arm_attach<Ordered_part>(n(30));
    ASSERT_NE(other, nullptr);
    other->populate(false);
    EXPECT_EQ(other->get_quantity_required(), kArmUnsetReal);  // a length is no count
    EXPECT_FALSE(other->isset_quantity_required());

    auto* person = arm_attach<Person_and_address>(n(40));
    ASSERT_NE(person, nullptr);
    person->populate(false);
    EXPECT_EQ(obj(person->get_its_address()), n(42));
    EXPECT_EQ(Person_and_address::find(n(41)), nullptr);

    auto* sc = arm_attach<Security_classification>(n(50));
    ASSERT_NE(sc, nullptr);
    sc->populate(false);
    EXPECT_STREQ(sc->get_classification_level(), "confidential");
    EXPECT_STREQ(sc->get_description(), "internal use");
    EXPECT_EQ(obj(sc->get_its_approval()), n(53));
    EXPECT_EQ(sc->size_person(), 2u);
    EXPECT_EQ(sc->size_time(), 1u);
    // `arm_element_value` unwraps the aggregate element to the instance it holds.
    EXPECT_EQ(arm_element_value<VeskObject>(sc->get_time_element(0)), n(56));

    auto* sa = arm_attach<Security_classification_assignment>(n(57));
    ASSERT_NE(sa, nullptr);
    sa->populate(false);
    EXPECT_EQ(obj(sa->get_classification()), n(50));
    auto* unassigned = arm_attach<Security_classification_assignment>(n(58));
    ASSERT_NE(unassigned, nullptr);
    // Nothing on `#58` matches the classification path, so find answers false.
    EXPECT_FALSE(unassigned->find_classification(false));
}

// ---- Project order --------------------------------------------------------------------------------

// A given action takes the fixed name; a later object over the root finds
// it. Two releases add the root to the assignment's items once.
TEST_F(ArmOrders, AStatusPutNamesTheActionAndAReleaseAddsTheRootOnce) {
    auto* root = make<stp_directed_action>();
    auto* po = arm_attach<Project_order>(root);
    ASSERT_NE(po, nullptr);
    auto* given = make<stp_directed_action>();
    given->name("something else");
    po->put_technical_data_package_status(given, false);
    // The put overwrites the given action's own name with the fixed name that marks this status.
    EXPECT_STREQ(given->name(), "digital technical data package work order");
    auto* again = arm_attach<Project_order>(root);
    ASSERT_NE(again, nullptr);
    again->populate(false);
    // A fresh object over the same root recognises the action only by that name, and the other
    // statuses stay unset.
    EXPECT_EQ(obj(again->get_technical_data_package_status()), obj(given));
    EXPECT_FALSE(again->isset_shop_work_status());

    po->put_release_authorization(nullptr, false);
    // Two releases through the same three-node chain add the root to the assignment's items just
    // once: count 1, not 2.
    po->put_release_authorization(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(po->get_release_authorization_path(&list));
    ASSERT_EQ(p.size(), 3u);
    auto* assignment = arm_view_as<stp_applied_approval_assignment>(p[1]);
    EXPECT_EQ(assignment->items()->count(), 1u);
    po->unset_release_authorization();
    EXPECT_EQ(assignment->items()->count(), 0u);
    // Unset takes the root out of the assignment's items but leaves the chain's last node alive.
    EXPECT_TRUE(arm_generic::alive(p[2]));

    po->put_project_order_id("A");
    po->put_project_order_id("B");
    // The second id put reuses the directive made by the first.
    EXPECT_EQ(countExact<stp_action_directive>(design_), 1);
    EXPECT_FALSE(po->bind_shop_work_status(as_list({root, given})));
}

// ---- Ordered part, person, classification -----------------------------------------------------------

// The quantity switches a select of another measure to a count; unset
// leaves the chain without its definition and the next put builds anew.
TEST_F(ArmOrders, AQuantityIsACountMeasure) {
    auto* part = arm_attach<Ordered_part>(make<stp_ordered_part>());
    ASSERT_NE(part, nullptr);
    part->put_quantity_required(3);
    part->put_quantity_required(4);
    // A second put changes the value in place, leaving one property definition and one measure
    // item.
    EXPECT_EQ(countExact<stp_property_definition>(design_), 1);
    EXPECT_EQ(countExact<stp_measure_representation_item>(design_), 1);
    EXPECT_EQ(part->get_quantity_required(), 4.0);
    // Putting `kArmUnsetReal` unsets the quantity.
    part->put_quantity_required(kArmUnsetReal);
    EXPECT_FALSE(part->isset_quantity_required());
    part->put_quantity_required(5);
    ListOfVeskObject list(0);
    const Path p = path(part->get_quantity_required_path(&list));
    ASSERT_EQ(p.size(), 5u);
    part->unset_quantity_required();
    // Unset cuts the chain at its definition, so the next put cannot reuse it and builds a second
    // property definition.
    EXPECT_EQ(arm_view_as<stp_property_definition>(p[1])->definition(), nullptr);
    part->put_quantity_required(6);
    EXPECT_EQ(countExact<stp_property_definition>(design_), 2);
}

TEST_F(ArmOrders, AnAddressHoldsThePersonAndUnsetTakesItOut) {
    auto* root = make<stp_person>();
    auto* p = arm_attach<Person_and_address>(root);
    ASSERT_NE(p, nullptr);
    // A null put makes a new address whose strings are all empty.
    p->put_its_address(nullptr, false);
    auto* first = arm_view_as<stp_personal_address>(p->get_its_address());
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->street(), "");
    EXPECT_STREQ(first->telex_number(), "");
    EXPECT_STREQ(first->description(), "");
    auto* second = make<stp_personal_address>();
    p->put_its_address(second, false);
    // Putting `second` without unsetting first leaves the person in both addresses' people; unset
    // takes it out of only the current one.
    EXPECT_EQ(first->people()->count(), 1u);  // kept without unset first
    EXPECT_EQ(second->people()->count(), 1u);
    p->unset_its_address();
    EXPECT_EQ(second->people()->count(), 0u);
    EXPECT_FALSE(p->bind_its_address(as_list({root, root})));
}

TEST_F(ArmOrders, AClassificationsApprovalAndLevelAreMadeOnce) {
    auto* sc = arm_attach<Security_classification>(make<stp_security_classification>());
    ASSERT_NE(sc, nullptr);
    sc->put_its_approval(nullptr, false);
    sc->put_its_approval(make<stp_approval>(), false);
    // A null put followed by a given approval shares one assignment.
    EXPECT_EQ(countExact<stp_applied_approval_assignment>(design_), 1);
    sc->put_classification_level("a");
    sc->put_classification_level("b");
    EXPECT_EQ(countExact<stp_security_classification_level>(design_), 1);
    // The description is found yet unset.
    EXPECT_TRUE(sc->find_description(true));
    EXPECT_FALSE(sc->isset_description());
    auto* time = make<stp_applied_date_and_time_assignment>();
    sc->new_time_element(time);
    auto* again = arm_attach<Security_classification>(sc->root());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->find_all_time(true), 1);
    again->new_time_element(time);
    // A second object over the same root finds the time element and refuses to add it again, so
    // its items stay at 1.
    EXPECT_EQ(time->items()->count(), 1u);

    auto* sa = arm_attach<Security_classification_assignment>(
        make<stp_applied_security_classification_assignment>());
    ASSERT_NE(sa, nullptr);
    sa->put_classification(nullptr, false);
    auto* made = arm_view_as<stp_security_classification>(sa->get_classification());
    EXPECT_STREQ(made->name(), "");
    EXPECT_STREQ(made->purpose(), "");
    // With null, the put makes a classification with empty name and purpose and no level.
    EXPECT_EQ(made->security_level(), nullptr);
}

// ---- The exchange file ------------------------------------------------------------------------

TEST_F(ArmOrders, TheFileIsWrittenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    // Each class is built once in `design_`, and its root is paired with its definition for
    // recognition after the round trip.
    for (const ArmClassDef* def : {&arm_engine_def_Project_order, &arm_engine_def_Ordered_part,
                                   &arm_engine_def_Person_and_address, &arm_engine_def_Security_classification,
                                   &arm_engine_def_Security_classification_assignment})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    // Writes the design, compares it with the golden `orders.stp` and reads it back into `back_`,
    // where each root must be recognised by its class.
    arm_expect_golden_and_recognised(design_, dir_ / file_, "orders.stp", roots, &back_);
}

}  // namespace
