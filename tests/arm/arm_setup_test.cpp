// Machine parameters, workpiece setup, offset vector, setup instruction and
// workpiece assembly component: the texts and shares their puts make, the
// restricted areas that exclude one another, the two placement forms on
// shared nodes, a hand-written file recognised, and the group's exchange
// file written and read back.
#include <gtest/gtest.h>

#include <string>

#include "arm/framework/arm_save.h"
#include "arm/setup/machine_parameters.h"
#include "arm/setup/offset_vector.h"
#include "arm/setup/setup_instruction.h"
#include "arm/setup/workpiece_assembly_component.h"
#include "arm/setup/workpiece_setup.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"

namespace {

// Fixture whose design is saved under the name setup.stp by the last test. Each helper makes a new
// root entity in the design and attaches the matching class to it, and every test checks the
// result against null before use.
class ArmSetupAssembly : public ArmClassTest {
protected:
    ArmSetupAssembly() : ArmClassTest("setup.stp") {}
    // Casts a typed pointer to VeskObject* so EXPECT_EQ compares two pointers of one type.
    static VeskObject* obj(VeskObject* o) { return o; }
    Machine_parameters* parameters() {
        return arm_attach<Machine_parameters>(make<stp_machining_execution_resource>());
    }
    Workpiece_setup* setup() {
        return arm_attach<Workpiece_setup>(make<stp_machining_setup_workpiece_relationship>());
    }
    Workpiece_assembly_component* component() {
        return arm_attach<Workpiece_assembly_component>(make<stp_next_assembly_usage_occurrence>());
    }
};

// Checks every find callback against every root, 25 pairs in all: a callback answers only for its
// own class's root and gives null for a null root.
TEST_F(ArmSetupAssembly, FindTakesEachClassesRootOnly) {
    struct Case {
        ARMObject* (*find)(VeskObject*);
        VeskObject* root;
    };
    // The roots are listed in the same order as the finds below, so index f of one matches index f
    // of the other.
    VeskObject* roots[] = {make<stp_machining_execution_resource>(), make<stp_machining_setup_workpiece_relationship>(),
                           make<stp_machining_offset_vector_representation>(), make<stp_machining_operator_instruction>(),
                           make<stp_next_assembly_usage_occurrence>()};
    ARMObject* (*finds[])(VeskObject*) = {&Machine_parameters::find, &Workpiece_setup::find, &Offset_vector::find,
                                          &Setup_instruction::find, &Workpiece_assembly_component::find};
    for (size_t f = 0; f < 5; ++f) {
        // Only the diagonal passes. For example, f=1 and r=0 runs Workpiece_setup::find on an
        // execution resource and must give null, while f=r=1 must give an object.
        for (size_t r = 0; r < 5; ++r) EXPECT_EQ(finds[f](roots[r]) != nullptr, f == r) << f << " on " << r;
        EXPECT_EQ(finds[f](nullptr), nullptr) << f;
    }
}

TEST_F(ArmSetupAssembly, MachineParametersNameTheirFeedAndSpindleChains) {
    Machine_parameters* m = parameters();
    ASSERT_NE(m, nullptr);
    auto* given = make<stp_measure_representation_item>();
    // The given item is named "mine" first, so the test shows that the feedrate put overwrites the
    // name with "feed speed".
    given->putStringAttr(given->getAttribute("name"), 0, "mine");
    m->put_feedrate(given, false);
    EXPECT_STREQ(given->name(), "feed speed");
    // One list is reused as scratch space by every path getter; path() copies its nodes into a
    // vector before the next call.
    ListOfVeskObject list(0);
    const Path feed = path(m->get_feedrate_path(&list));
    // The feed chain has five nodes. Index 1 is the resource property, 2 the property
    // representation and 3 the representation, which is also a feed speed representation.
    ASSERT_EQ(feed.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_resource_property>(feed[1])->name(), "feedrate");
    EXPECT_STREQ(arm_view_as<stp_resource_property_representation>(feed[2])->name(), "feed speed");
    EXPECT_NE(arm_view_as<stp_machining_feed_speed_representation>(feed[3]), nullptr);
    EXPECT_STREQ(arm_view_as<stp_representation>(feed[3])->name(), "feed speed");
    // A null put makes the chain's nodes itself and names them for the spindle, down to the item
    // at index 4.
    m->put_spindle_speed(nullptr, false);
    const Path spindle = path(m->get_spindle_speed_path(&list));
    ASSERT_EQ(spindle.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_resource_property>(spindle[1])->name(), "spindle");
    EXPECT_STREQ(arm_view_as<stp_representation>(spindle[3])->name(), "spindle speed");
    EXPECT_STREQ(arm_view_as<stp_representation_item>(spindle[4])->name(), "rotational speed");
    // A plain length keeps a given item's name; a made one is a length.
    auto* length = make<stp_length_measure_with_unit_and_measure_representation_item>();
    // Named "mine" so the put can be seen to keep a given length's own name.
    length->putStringAttr(length->getAttribute("name"), 0, "mine");
    m->put_work_volume_length(length, false);
    EXPECT_STREQ(arm_view_as<stp_representation_item>(obj(length))->name(), "mine");
    m->put_table_length(nullptr, false);
    // With no value given, the put makes its own item, and that item reads as a length measure
    // with unit.
    EXPECT_NE(arm_view_as<stp_length_measure_with_unit>(obj(m->get_table_length())), nullptr);
    // Two objects put to one indexing text share the constant pair; a text
    // other than the two allowed is kept but not found again.
    Machine_parameters* other = parameters();
    ASSERT_NE(other, nullptr);
    m->put_table_indexing("required");
    other->put_table_indexing("required");
    // Index 3 of the indexing path is the constant node, so both objects must hold the very same
    // pointer.
    EXPECT_EQ(path(m->get_table_indexing_path(&list))[3], path(other->get_table_indexing_path(&list))[3]);
    // "sometimes" is neither allowed text: the object that put it still returns it, but a fresh
    // attach on the same root finds no indexing.
    other->put_table_indexing("sometimes");
    EXPECT_STREQ(other->get_table_indexing(), "sometimes");
    // Attaching again to an existing root reads the design anew instead of reusing the values held
    // by the first object.
    Machine_parameters* fresh = arm_attach<Machine_parameters>(other->root());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->find_table_indexing(false));
    fresh = arm_attach<Machine_parameters>(m->root());
    ASSERT_NE(fresh, nullptr);
    // populate reads every attribute back from the design, so the fresh object sees "required" and
    // the very item given to the feedrate put.
    fresh->populate(false);
    EXPECT_STREQ(fresh->get_table_indexing(), "required");
    EXPECT_EQ(obj(fresh->get_feedrate()), obj(given));
}

// A put that unsets first takes the other restricted areas away; a plain
// put keeps them, and a design read may hold several.
TEST_F(ArmSetupAssembly, RestrictedAreasExcludeOneAnotherOnAReplacingPut) {
    Workpiece_setup* s = setup();
    ASSERT_NE(s, nullptr);
    // Plain puts with false leave the other areas alone, so the block and the cylinder end up set
    // together.
    s->put_restricted_area_block(nullptr, false);
    s->put_restricted_area_cylinder(nullptr, false);
    EXPECT_TRUE(s->isset_restricted_area_block());
    EXPECT_TRUE(s->isset_restricted_area_cylinder());
    ListOfVeskObject list(0);
    const Path block = path(s->get_restricted_area_block_path(&list));
    // The block path has four nodes; the property definition at index 1 carries the name
    // "restricted area".
    ASSERT_EQ(block.size(), 4u);
    EXPECT_STREQ(arm_view_as<stp_property_definition>(block[1])->name(), "restricted area");
    // The replacing form unsets the other restricted areas before it puts the surface.
    s->put_restricted_area_surface_replace(nullptr);
    EXPECT_FALSE(s->isset_restricted_area_block());
    EXPECT_FALSE(s->isset_restricted_area_cylinder());
    EXPECT_TRUE(s->isset_restricted_area_surface());
    // The block's property definition is still reachable through the saved path, but its
    // definition link is now null: the node is kept and only cut loose.
    EXPECT_EQ(arm_view_as<stp_property_definition>(block[1])->definition(), nullptr);
    Workpiece_setup* fresh = arm_attach<Workpiece_setup>(s->root());
    ASSERT_NE(fresh, nullptr);
    // A fresh read finds only the surface; the brep was never put, so it stays unset.
    fresh->populate(false);
    EXPECT_FALSE(fresh->isset_restricted_area_block());
    EXPECT_FALSE(fresh->isset_restricted_area_cylinder());
    EXPECT_TRUE(fresh->isset_restricted_area_surface());
    EXPECT_FALSE(fresh->isset_restricted_area_brep());
}

TEST_F(ArmSetupAssembly, TheTwoPlacementFormsShareTheirNodes) {
    Workpiece_assembly_component* c = component();
    ASSERT_NE(c, nullptr);
    // Putting both orientations builds a single item defined transformation and a single product
    // definition shape, shared by the two.
    c->put_originating_orientation(nullptr, false);
    c->put_resulting_orientation(nullptr, false);
    EXPECT_EQ(countExact<stp_item_defined_transformation>(design_), 1);
    EXPECT_EQ(countExact<stp_product_definition_shape>(design_), 1);
    ListOfVeskObject list(0);
    const Path from = path(c->get_originating_orientation_path(&list));
    // The originating path has six nodes; the transformation at index 4 holds the originating
    // placement as item 1 and the resulting one as item 2.
    ASSERT_EQ(from.size(), 6u);
    auto* transformation = arm_view_as<stp_item_defined_transformation>(from[4]);
    EXPECT_EQ(obj(transformation->transform_item_1()), obj(c->get_originating_orientation()));
    EXPECT_EQ(obj(transformation->transform_item_2()), obj(c->get_resulting_orientation()));
    // The mapped form adds a second product definition shape and one mapped item shared by both
    // mapped placements, giving a path of seven nodes.
    c->put_resulting_orientation_mapped(nullptr, false);
    c->put_originating_orientation_mapped(nullptr, false);
    EXPECT_EQ(countExact<stp_product_definition_shape>(design_), 2);
    EXPECT_EQ(countExact<stp_mapped_item>(design_), 1);
    EXPECT_EQ(path(c->get_originating_orientation_mapped_path(&list)).size(), 7u);
    // Unset cuts the link into the placement and keeps the shared nodes.
    c->unset_originating_orientation();
    // Only the transformation's first item is cleared; the resulting placement is still set.
    EXPECT_EQ(transformation->transform_item_1(), nullptr);
    EXPECT_TRUE(c->isset_resulting_orientation());
    // Putting the originating placement again reuses the kept transformation, so there is still
    // only one.
    c->put_originating_orientation(nullptr, false);
    EXPECT_EQ(countExact<stp_item_defined_transformation>(design_), 1);
    // The component re-points the root's select.
    c->put_component(nullptr, false);
    auto* second = make<stp_product_definition>();
    // The second put replaces the component made by the first, and a fresh read returns the new
    // product definition.
    c->put_component(second, false);
    Workpiece_assembly_component* fresh = arm_attach<Workpiece_assembly_component>(c->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(obj(fresh->get_component()), obj(second));
    EXPECT_EQ(obj(fresh->get_originating_orientation()), obj(c->get_originating_orientation()));
    EXPECT_EQ(obj(fresh->get_resulting_orientation_mapped()), obj(c->get_resulting_orientation_mapped()));
    // The reference designator was never put, so either the find fails or it succeeds without a
    // value; both cases pass.
    EXPECT_FALSE(fresh->find_reference_designator(false) && fresh->isset_reference_designator());
}

TEST_F(ArmSetupAssembly, OffsetElementsAndInstructionDocumentsOwnTheirNodes) {
    Offset_vector* v =
        arm_attach<Offset_vector>(make<stp_machining_offset_vector_representation>());
    ASSERT_NE(v, nullptr);
    // Each rotate or translate element gets its own compound representation item, four in all for
    // these four calls.
    for (int i = 0; i < 3; ++i) v->new_rotate_element(nullptr);
    v->new_translate_element(nullptr);
    EXPECT_EQ(countExact<stp_compound_representation_item>(design_), 4);
    Offset_vector* fresh = arm_attach<Offset_vector>(v->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    ASSERT_EQ(fresh->size_rotate(), 3u);
    // After a reread the rotate elements come back in the order they were added.
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(fresh->get_rotate_element(i)->value(), v->get_rotate_element(i)->value());
    EXPECT_EQ(fresh->size_translate(), 1u);

    Setup_instruction* s =
        arm_attach<Setup_instruction>(make<stp_machining_operator_instruction>());
    ASSERT_NE(s, nullptr);
    s->put_external_document("D-1");
    // A second put while a document is set reuses that document; only after the unset does the
    // next put make a second one.
    s->put_external_document("D-2");
    EXPECT_EQ(countExact<stp_document>(design_), 1);
    s->unset_external_document();
    s->put_external_document("D-3");
    EXPECT_EQ(countExact<stp_document>(design_), 2);
    Setup_instruction* read = arm_attach<Setup_instruction>(s->root());
    ASSERT_NE(read, nullptr);
    // The description is found although it was never put, but it does not count as set.
    EXPECT_TRUE(read->find_description(false));
    EXPECT_FALSE(read->isset_description());
    read->populate(false);
    // The reread returns the latest document text, "D-3".
    EXPECT_STREQ(read->get_external_document(), "D-3");
}

TEST_F(ArmSetupAssembly, AHandWrittenFileIsRecognised) {
    // Entities in the hand-written fixture are picked out by their instance numbers through
    // arm_numbered.
    VeskDesign* back = arm_read_fixture("setup_assembly_hand.stp");
    ASSERT_NE(back, nullptr);
    auto* m = arm_attach<Machine_parameters>(arm_numbered(back, 10));
    ASSERT_NE(m, nullptr);
    m->populate(false);
    EXPECT_EQ(obj(m->get_feedrate()), arm_numbered(back, 14));
    EXPECT_FALSE(m->isset_spindle_speed());  // "spindle speed" names no spindle
    EXPECT_FALSE(m->isset_work_volume_length());  // a plain measure is no length
    EXPECT_STREQ(m->get_table_indexing(), "not required");
    // The two axis travel elements are read in file order, entity 27 first and then 28.
    ASSERT_EQ(m->size_axis_travel(), 2u);
    EXPECT_EQ(m->get_axis_travel_element(0)->value(), arm_numbered(back, 27));
    EXPECT_EQ(m->get_axis_travel_element(1)->value(), arm_numbered(back, 28));

    auto* s = arm_attach<Workpiece_setup>(arm_numbered(back, 42));
    ASSERT_NE(s, nullptr);
    s->populate(false);
    // The workpiece here, entity 41, is also the component of the assembly occurrence read below.
    EXPECT_EQ(obj(s->get_its_workpiece()), arm_numbered(back, 41));
    EXPECT_EQ(obj(s->get_its_origin()), arm_numbered(back, 47));
    EXPECT_EQ(obj(s->get_its_offset()), arm_numbered(back, 52));
    EXPECT_EQ(obj(s->get_restricted_area_cylinder()), arm_numbered(back, 55));
    EXPECT_FALSE(s->isset_restricted_area_block());  // "restricted area " is another name
    EXPECT_FALSE(s->isset_restricted_area_brep());
    ASSERT_EQ(s->size_its_instructions(), 1u);
    EXPECT_EQ(s->get_its_instructions_element(0)->value(), arm_numbered(back, 64));

    // Entity 64 is the same instruction that the setup lists, and entity 52 below is the setup's
    // offset.
    auto* i = arm_attach<Setup_instruction>(arm_numbered(back, 64));
    ASSERT_NE(i, nullptr);
    i->populate(false);
    EXPECT_STREQ(i->get_external_document(), "D-2");
    EXPECT_STREQ(i->get_description(), "Clamp on the left jaw");

    auto* v = arm_attach<Offset_vector>(arm_numbered(back, 52));
    ASSERT_NE(v, nullptr);
    v->populate(false);
    ASSERT_EQ(v->size_rotate(), 2u);
    EXPECT_EQ(v->get_rotate_element(0)->value(), arm_numbered(back, 72));
    EXPECT_EQ(v->get_rotate_element(1)->value(), arm_numbered(back, 73));
    ASSERT_EQ(v->size_translate(), 1u);  // a set holds no translate
    EXPECT_EQ(v->get_translate_element(0)->value(), arm_numbered(back, 75));

    auto* c = arm_attach<Workpiece_assembly_component>(arm_numbered(back, 80));
    ASSERT_NE(c, nullptr);
    c->populate(false);
    EXPECT_EQ(obj(c->get_component()), arm_numbered(back, 41));
    EXPECT_STREQ(c->get_reference_designator(), "left wheel");
    EXPECT_EQ(obj(c->get_originating_orientation()), arm_numbered(back, 85));
    EXPECT_EQ(obj(c->get_resulting_orientation()), arm_numbered(back, 86));
    EXPECT_EQ(obj(c->get_originating_orientation_mapped()), arm_numbered(back, 92));
    EXPECT_EQ(obj(c->get_resulting_orientation_mapped()), arm_numbered(back, 93));
    // One security classification is read for this component.
    EXPECT_EQ(c->size_its_security_classification(), 1u);

    // Placements on two paths: the second found keeps the nodes of its own
    // path as its own copies of the shared ones.
    auto* split = arm_attach<Workpiece_assembly_component>(arm_numbered(back, 100));
    ASSERT_NE(split, nullptr);
    split->populate(false);
    EXPECT_FALSE(split->isset_reference_designator());
    ListOfVeskObject list(0);
    const Path from = path(split->get_originating_orientation_path(&list));
    ASSERT_EQ(from.size(), 6u);
    // The split component's two paths run through separate entities, 101 to 105 and 111 to 115,
    // rather than through one shared chain.
    EXPECT_EQ(from[1], arm_numbered(back, 101));
    EXPECT_EQ(from[5], arm_numbered(back, 105));
    const Path to = path(split->get_resulting_orientation_path(&list));
    ASSERT_EQ(to.size(), 6u);
    EXPECT_EQ(to[1], arm_numbered(back, 111));
    EXPECT_EQ(to[4], arm_numbered(back, 114));
    EXPECT_EQ(to[5], arm_numbered(back, 115));
    // The design read from the fixture belongs to the test, which deletes it.
    delete back;
}

// Builds one object of each class, saves the design, checks the written file and compares it with
// the golden file, then reads the golden file back and recognises each root.
TEST_F(ArmSetupAssembly, TheFileIsWrittenAndRecognisedWhenReadBack) {
    Machine_parameters* m = parameters();
    ASSERT_NE(m, nullptr);
    m->put_feedrate(nullptr, false);
    m->put_table_indexing("required");
    m->new_axis_travel_element(nullptr);
    Workpiece_setup* s = setup();
    ASSERT_NE(s, nullptr);
    s->put_its_origin(nullptr, false);
    s->put_its_offset(nullptr, false);
    s->put_restricted_area_surface(nullptr, false);
    s->new_its_instructions_element(nullptr);
    // The offset vector is attached to the offset that the setup's null put made, so its elements
    // land in the saved chain.
    Offset_vector* v = arm_attach<Offset_vector>(obj(s->get_its_offset()));
    ASSERT_NE(v, nullptr);
    v->new_rotate_element(nullptr);
    v->new_translate_element(nullptr);
    Setup_instruction* i =
        arm_attach<Setup_instruction>(s->get_its_instructions_element(0)->value());
    ASSERT_NE(i, nullptr);
    i->put_description("Clamp");
    i->put_external_document("D-9");
    Workpiece_assembly_component* c = component();
    ASSERT_NE(c, nullptr);
    c->put_reference_designator("R1");
    c->put_originating_orientation(nullptr, false);
    c->put_resulting_orientation(nullptr, false);
    c->put_resulting_orientation_mapped(nullptr, false);
    c->new_its_security_classification_element(nullptr);
    bool ok = false;
    // captureMessages collects whatever the save prints; only its success flag is checked.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // An empty report means the written file passed the check against the AIM schema design.
    EXPECT_EQ(p21_check(readFile(dir_ / file_), aim_schema_design()), "");
    expect_golden(dir_ / file_, "setup_assembly.stp");

    VeskDesign* back = arm_read_fixture("setup_assembly.stp");
    ASSERT_NE(back, nullptr);
    int seen = 0;
    VeskCursor cursor;
    // The cursor visits every object of the reread design. The offset vector and the instruction
    // have no branch of their own and are checked through the setup.
    cursor.traverse(back);
    while (VeskObject* o = cursor.next()) {
        if (arm_view_as<stp_machining_execution_resource>(o)) {
            auto* r = arm_attach<Machine_parameters>(o);
            ASSERT_NE(r, nullptr);
            r->populate(false);
            EXPECT_TRUE(r->isset_feedrate());
            EXPECT_STREQ(r->get_table_indexing(), "required");
            EXPECT_EQ(r->size_axis_travel(), 1u);
            ++seen;
        } else if (arm_view_as<stp_machining_setup_workpiece_relationship>(o)) {
            auto* w = arm_attach<Workpiece_setup>(o);
            ASSERT_NE(w, nullptr);
            w->populate(false);
            EXPECT_TRUE(w->isset_its_origin());
            EXPECT_TRUE(w->isset_restricted_area_surface());
            EXPECT_EQ(w->size_its_instructions(), 1u);
            auto* r = arm_attach<Offset_vector>(obj(w->get_its_offset()));
            ASSERT_NE(r, nullptr);
            r->populate(false);
            EXPECT_EQ(r->size_rotate(), 1u);
            EXPECT_EQ(r->size_translate(), 1u);
            auto* n = arm_attach<Setup_instruction>(w->get_its_instructions_element(0)->value());
            ASSERT_NE(n, nullptr);
            n->populate(false);
            EXPECT_STREQ(n->get_external_document(), "D-9");
            EXPECT_STREQ(n->get_description(), "Clamp");
            ++seen;
        } else if (arm_view_as<stp_next_assembly_usage_occurrence>(o)) {
            auto* a = arm_attach<Workpiece_assembly_component>(o);
            ASSERT_NE(a, nullptr);
            a->populate(false);
            EXPECT_STREQ(a->get_reference_designator(), "R1");
            EXPECT_TRUE(a->isset_originating_orientation());
            EXPECT_TRUE(a->isset_resulting_orientation());
            EXPECT_TRUE(a->isset_resulting_orientation_mapped());
            // The originating mapped placement was never put, so it must stay unset after the
            // round trip.
            EXPECT_FALSE(a->isset_originating_orientation_mapped());
            EXPECT_EQ(a->size_its_security_classification(), 1u);
            ++seen;
        }
    }
    // Exactly one root each of the three classes that have branches must have been seen.
    EXPECT_EQ(seen, 3);
    delete back;
}

}  // namespace
