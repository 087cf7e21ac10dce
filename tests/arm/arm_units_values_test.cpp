// The unit classes, the geometric context and the NC values: a
// hand-written file recognised as the mappings say, what the puts build
// and reuse, the geometric context made when a complete context is
// entered, and the group's exchange files written and recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_shared.h"
#include "arm/framework/plax_measures.h"
#include "arm/nc_values/nc_values.h"
#include "arm/units/units.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

class ArmUnitsValues : public ArmClassTest {
protected:
    ArmUnitsValues() : ArmClassTest("units.stp") {}
    void TearDown() override {
        delete back_;
        ArmClassTest::TearDown();
    }
    static VeskObject* obj(VeskObject* o) { return o; }
    VeskDesign* back_ = nullptr;
};

// ---- A file written by hand ------------------------------------------------------------------

TEST_F(ArmUnitsValues, AHandWrittenFileIsRecognised) {
    back_ = arm_read_fixture("units_values_hand.stp");
    ASSERT_NE(back_, nullptr);
    auto n = [&](int32_t k) { return arm_numbered(back_, k); };

    // The context: the later length unit, the plane angle unit, no solid
    // angle unit (the derived unit is passed over), dimension 2.
    auto* g = arm_attach<Geometric_context>(n(1));
    ASSERT_NE(g, nullptr);
    g->populate(false);
    EXPECT_EQ(obj(g->get_length_unit()), n(5));
    EXPECT_EQ(obj(g->get_plane_angle_unit()), n(3));
    EXPECT_FALSE(g->isset_solid_angle_unit());
    EXPECT_EQ(g->get_dimensions(), 2);
    EXPECT_STREQ(g->length_unit_report().text(), "LENGTH_UNIT: #1, #5, ['inch']");
    EXPECT_STREQ(g->dimensions_report().text(), "DIMENSIONS: #1, [2]");
    EXPECT_EQ(Geometric_context::find(n(50)), nullptr);  // a plain representation is no context

    // The units: a named unit of any kind; the derived unit's last name.
    for (int32_t k : {2, 3, 5}) EXPECT_NE(Named_unit::find(n(k)), nullptr) << k;
    EXPECT_EQ(Named_unit::find(n(6)), nullptr);
    auto* d = arm_attach<Derived_unit>(n(6));
    ASSERT_NE(d, nullptr);
    d->populate(false);
    EXPECT_STREQ(d->get_name(), "feed");
    EXPECT_EQ(Derived_unit::find(n(2)), nullptr);

    // The constants: name and value on the root.
    auto* ic = arm_attach<Int_constant>(n(20));
    ASSERT_NE(ic, nullptr);
    ic->populate(false);
    EXPECT_STREQ(ic->get_its_name(), "tool count");
    EXPECT_EQ(ic->get_its_value(), 12.0);
    EXPECT_EQ(Int_constant::find(n(21)), nullptr);
    auto* rc = arm_attach<Real_constant>(n(21));
    ASSERT_NE(rc, nullptr);
    rc->populate(false);
    EXPECT_EQ(rc->get_its_value(), 0.25);

    // The variables: only "initial value" relationships to a literal of
    // their kind; the later of two.
    auto* iv = arm_attach<Int_variable>(n(30));
    ASSERT_NE(iv, nullptr);
    iv->populate(false);
    EXPECT_STREQ(iv->get_its_name(), "counter");
    EXPECT_EQ(iv->get_initial_value(), 7.0);
    ListOfVeskObject list(0);
    EXPECT_EQ(path(iv->get_initial_value_path(&list)), (Path{n(30), n(34), n(35)}));
    auto* rv = arm_attach<Real_variable>(n(40));
    ASSERT_NE(rv, nullptr);
    rv->populate(false);
    EXPECT_EQ(rv->get_initial_value(), -1.5);
    EXPECT_EQ(Real_variable::find(n(30)), nullptr);

    // The channel: the later descriptive item, whatever its name; none in
    // an empty representation.
    auto* c = arm_attach<Channel>(n(50));
    ASSERT_NE(c, nullptr);
    c->populate(false);
    EXPECT_STREQ(c->get_its_id(), "C2");
    auto* empty = arm_attach<Channel>(n(53));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->find_its_id(false));
}

// ---- Geometric context ---------------------------------------------------------------------------

// A context with an uncertainty gets its object when entered, once; one
// without (the exporter's) gets none.
TEST_F(ArmUnitsValues, EnteringACompleteContextMakesItsObjectOnce) {
    auto* plain = plax_set_context_units(design_, "", 3, 2, 21, 23, kPlaxMissing);
    set_shared_geometric_context(design_, plain);
    EXPECT_EQ(Geometric_context::find_attached(plain), nullptr);

    auto* complete = plax_set_context_units(design_, "", 3, 5, 21, 23, 0.01);
    set_shared_geometric_context(design_, complete);
    Geometric_context_IF* g = Geometric_context::find_attached(complete);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(obj(g->get_length_unit()), plax_unit_entity(design_, 5));
    EXPECT_EQ(obj(g->get_plane_angle_unit()), plax_unit_entity(design_, 21));
    EXPECT_EQ(obj(g->get_solid_angle_unit()), plax_unit_entity(design_, 23));
    EXPECT_EQ(g->get_dimensions(), 3);
    EXPECT_EQ(arm_gc_info(obj(g->get_length_unit()))->path_node, 1);
    set_shared_geometric_context(design_, complete);
    EXPECT_EQ(Geometric_context::find_attached(complete), g);
    int attached = 0;
    for (VeskManager* m = complete->managers(); m; m = m->next)
        if (dynamic_cast<Geometric_context*>(m)) ++attached;
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(Geometric_context::make(nullptr, true), nullptr);
}

// A put without a unit adds a blank unit through a new select; a second
// put of the same unit adds nothing; unset takes the select out of the set.
TEST_F(ArmUnitsValues, AUnitPutAddsOneSelectAndUnsetTakesItOut) {
    auto* g = Geometric_context::create(design_);
    g->put_length_unit(nullptr, false);
    auto* context = arm_view_as<
        stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context>(
        g->root());
    ASSERT_EQ(context->units()->count(), 1u);
    VeskObject* unit = g->get_length_unit();
    EXPECT_EQ(unit->typeName(), std::string("length_unit"));
    g->put_length_unit(g->get_length_unit(), false);
    EXPECT_EQ(context->units()->count(), 1u);
    g->put_dimensions(3);
    g->unset_length_unit();
    EXPECT_EQ(context->units()->count(), 0u);
    EXPECT_TRUE(arm_generic::alive(unit));
    EXPECT_EQ(g->get_dimensions(), 3);
    g->detach();
    EXPECT_EQ(context->coordinate_space_dimension(), kArmUnsetInteger);
}

// ---- Named and derived units ------------------------------------------------------------------------

TEST_F(ArmUnitsValues, TheUnitTablesDerivedUnitIsNamedByItsLongName) {
    stp_derived_unit* unit = plax_new_derived_unit(design_, 28);
    auto* d = arm_attach<Derived_unit>(unit);
    ASSERT_TRUE(d->find_name(true));
    EXPECT_STREQ(d->get_name(), "millimetre/minute");
    auto* bare = arm_attach<Derived_unit>(make<stp_derived_unit>());
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->find_name(false));
    EXPECT_STREQ(bare->report().text(), "***********************************************\n"
                                        " * Application object: DERIVED_UNIT (#0)\n ");
}

// A second put only replaces the text; a bound name of another unit is
// turned to this one; unset leaves the name attribute naming nothing.
TEST_F(ArmUnitsValues, ADerivedUnitsNameIsMadeOnceAndTurnedToTheUnit) {
    auto* d = arm_attach<Derived_unit>(make<stp_derived_unit>());
    ASSERT_NE(d, nullptr);
    d->put_name("a");
    d->put_name("b");
    EXPECT_EQ(countExact<stp_name_attribute>(design_), 1);
    EXPECT_EQ(countExact<stp_name_attribute_select>(design_), 1);
    EXPECT_STREQ(d->get_name(), "b");
    ListOfVeskObject list(0);
    VeskObject* node = path(d->get_name_path(&list)).at(1);
    d->unset_name();
    EXPECT_STREQ(arm_view_as<stp_name_attribute>(node)->attribute_value(), "b");
    EXPECT_FALSE(d->find_name(false));

    auto* other = make<stp_derived_unit>();
    auto* e = arm_attach<Derived_unit>(other);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->bind_name(as_list({other})));
    EXPECT_TRUE(e->bind_name(as_list({other, node})));
    e->put_name("c");
    EXPECT_TRUE(e->isset_name());
    EXPECT_FALSE(d->find_name(false));
}

// ---- NC values --------------------------------------------------------------------------------------

// The values are reals in the integer classes too; the unset real is no
// value; an empty name is a name.
TEST_F(ArmUnitsValues, ConstantValuesAreRealsAndTheUnsetRealIsNone) {
    auto* c = Int_constant::create(design_);
    c->put_its_value(2.5);
    EXPECT_EQ(c->get_its_value(), 2.5);
    testing::internal::CaptureStdout();
    c->display_its_value();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "    its_value: #0 [2.5]\n");
    c->put_its_value(kArmUnsetReal);
    EXPECT_FALSE(c->isset_its_value());
    EXPECT_TRUE(c->find_its_value(true));
    c->put_its_name("");
    EXPECT_TRUE(c->isset_its_name());
    c->unset_its_name();
    EXPECT_EQ(c->get_its_name(), nullptr);
}

// A second put reuses both nodes; after unset the next put makes new ones;
// the literal of an integer variable is itself an integer constant.
TEST_F(ArmUnitsValues, AnInitialValueKeepsItsNodesUntilUnset) {
    auto* v = Int_variable::create(design_);
    v->put_initial_value(1);
    v->put_initial_value(2);
    EXPECT_EQ(countExact<stp_representation_item_relationship>(design_), 1);
    ListOfVeskObject list(0);
    const Path first = path(v->get_initial_value_path(&list));
    ASSERT_EQ(first.size(), 3u);
    auto* literal = arm_attach<Int_constant>(first[2]);
    ASSERT_NE(literal, nullptr);
    EXPECT_STREQ(literal->get_its_name(), "");
    EXPECT_EQ(literal->get_its_value(), 2.0);
    v->unset_initial_value();
    EXPECT_EQ(arm_view_as<stp_representation_item_relationship>(first[1])->relating_representation_item(), nullptr);
    v->put_initial_value(3);
    EXPECT_EQ(countExact<stp_representation_item_relationship>(design_), 2);
    EXPECT_FALSE(v->bind_initial_value(as_list({first[0], first[1]})));
    EXPECT_FALSE(v->bind_initial_value(as_list({first[0], first[2], first[1]})));
}

// A channel made with its texts names its root; a found one does not; a
// bound item outside the items is not set until a put adds it.
TEST_F(ArmUnitsValues, AChannelsItemIsNamedChannelAndJoinsTheItems) {
    Channel* made = Channel::create(design_);
    EXPECT_STREQ(arm_view_as<stp_representation>(made->root())->name(), "channel");
    auto* rep = make<stp_representation>();
    auto* c = arm_attach<Channel>(rep);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(rep->name(), nullptr);
    auto* item = make<stp_descriptive_representation_item>();
    item->description("spindle 2");
    EXPECT_TRUE(c->bind_its_id(as_list({rep, item})));
    EXPECT_FALSE(c->isset_its_id());
    c->put_its_id("C3");
    EXPECT_TRUE(c->isset_its_id());
    EXPECT_EQ(rep->items()->count(), 1u);
    c->put_its_id("C4");
    EXPECT_EQ(rep->items()->count(), 1u);
    EXPECT_EQ(item->name(), nullptr);  // a bound item keeps its name
}

// ---- The exchange files ----------------------------------------------------------------------------

TEST_F(ArmUnitsValues, TheUnitFilesAreWrittenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Geometric_context, &arm_engine_def_Derived_unit,
                                   &arm_engine_def_Named_unit})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / file_, "units.stp", roots, &back_);
}

TEST_F(ArmUnitsValues, TheNcValueFilesAreWrittenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Int_constant, &arm_engine_def_Real_constant,
                                   &arm_engine_def_Int_variable, &arm_engine_def_Real_variable,
                                   &arm_engine_def_Channel})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / file_, "nc_values.stp", roots, &back_);
}

}  // namespace
