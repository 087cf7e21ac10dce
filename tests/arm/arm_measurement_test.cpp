// The measurement classes: measurement targets, placement error limits,
// the old touch probe and the corner measurements. A file written by hand
// recognised as the property and relationship names say (whole texts,
// case counting), the kind texts the puts write, the targets' shared
// constant texts and tolerance role, the measures' unit kinds, the probe
// lists, and a golden file read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/measurement/axis2_placement_3d_error_control.h"
#include "arm/measurement/corner_measurement.h"
#include "arm/measurement/measurement_target.h"
#include "arm/measurement/old_touch_probe.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "vesk/trash.h"

namespace {

using Path = std::vector<VeskObject*>;

int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }
Path path(VeskPtrList* list) { return arm_path_objects(list); }

const ArmClassDef* const kTargets[] = {&arm_engine_def_Measurement_target,
                                       &arm_engine_def_Elementary_surface_measurement_target,
                                       &arm_engine_def_Planar_surface_measurement_target};
const ArmClassDef* const kClasses[] = {
    &arm_engine_def_Measurement_target,          &arm_engine_def_Elementary_surface_measurement_target,
    &arm_engine_def_Planar_surface_measurement_target, &arm_engine_def_Axis2_placement_3d_error_control,
    &arm_engine_def_Old_touch_probe,             &arm_engine_def_Three_face_corner_measurement,
    &arm_engine_def_Six_point_corner_measurement};

class ArmMeasurement : public ArmDesignSuite {
protected:
    ArmMeasurement() : ArmDesignSuite("measurement.stp") {}
    static ArmPathObject* object(const ArmClassDef* def, VeskObject* r) { return arm_found_object(def, r); }
};

TEST_F(ArmMeasurement, AFileWrittenByHandIsReadByTheNames) {
    back_ = arm_read_fixture("measurement_hand.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);

    // Every target class reads the same paths: the last point of the
    // "nominal" representation, no "Evaluated", the constant text, and the
    // assignment whose role is named "tolerance".
    for (const ArmClassDef* def : kTargets) {
        ArmPathObject* o = object(def, n[1]);
        ASSERT_NE(o, nullptr) << def->name;
        o->populate(false);
        auto* t = o->cast_to_Measurement_target_IF();
        EXPECT_EQ(number(t->get_its_nominal_geometry()), 6) << def->name;
        EXPECT_FALSE(t->isset_its_evaluated_geometry()) << def->name;
        EXPECT_STREQ(t->get_assume_nominal_correct(), "evaluate target") << def->name;
        EXPECT_EQ(number(t->get_its_tolerances()), 15) << def->name;
        EXPECT_EQ(object(def, n[20]), nullptr) << def->name;  // an error control is no target
    }

    // Lengths and angles are told apart by the measure as well as the name;
    // "y error " with a blank is no y error.
    auto* e = arm_attach<Axis2_placement_3d_error_control>(n[20]);
    ASSERT_NE(e, nullptr);
    e->populate(false);
    EXPECT_EQ(number(e->get_its_x_error()), 24);
    EXPECT_EQ(number(e->get_its_i_error()), 33);
    EXPECT_FALSE(e->isset_its_alpha_error());  // a length under "alpha error"
    EXPECT_FALSE(e->isset_its_y_error());
    EXPECT_STREQ(e->get_its_id(), "E1");

    // Any representation is an old touch probe; the last descriptive item
    // holds the identifier, whatever its name.
    auto* probe = arm_attach<Old_touch_probe>(n[40]);
    ASSERT_NE(probe, nullptr);
    probe->populate(false);
    EXPECT_STREQ(probe->get_its_id(), "P-2");
    auto* none = arm_attach<Old_touch_probe>(n[44]);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->find_its_id(false));
    EXPECT_EQ(none->get_its_id(), nullptr);
    EXPECT_EQ(Old_touch_probe::find(n[1]), nullptr);

    // The corners share the root and read the same shared attributes.
    auto* three = arm_attach<Three_face_corner_measurement>(n[50]);
    ASSERT_NE(three, nullptr);
    auto* six = arm_attach<Six_point_corner_measurement>(n[50]);
    ASSERT_NE(six, nullptr);
    three->populate(false);
    six->populate(false);
    for (Axis2_placement_3d_measurement_IF* m : {static_cast<Axis2_placement_3d_measurement_IF*>(three),
                                                 static_cast<Axis2_placement_3d_measurement_IF*>(six)}) {
        EXPECT_EQ(number(m->get_its_measurement_piece()), 57);
        EXPECT_EQ(number(m->get_reference_frame()), 54);
        EXPECT_EQ(number(m->get_reference_definition()), 66);
        EXPECT_EQ(number(m->get_its_error()), 20);
        EXPECT_FALSE(m->isset_computed_definition());
        EXPECT_FALSE(m->isset_its_correction());
        EXPECT_STREQ(m->get_its_id(), "C1");
    }
    EXPECT_EQ(number(three->get_first_face()), 1);
    EXPECT_FALSE(three->isset_second_face());  // "Second face"
    EXPECT_FALSE(three->isset_third_face());   // an evaluation is no target
    ASSERT_EQ(six->size_its_first_face_probes(), 2u);
    EXPECT_EQ(number(six->get_its_first_face_probes_element(0)->value()), 80);
    EXPECT_EQ(number(six->get_its_first_face_probes_element(1)->value()), 83);
    EXPECT_EQ(six->size_its_second_face_probes(), 0u);  // its probing is an evaluation
    EXPECT_EQ(number(six->get_its_third_face_probes()), 80);
    // A find of a list appends again; the elements carry no key.
    EXPECT_EQ(six->find_all_its_first_face_probes(false), 2);
    EXPECT_EQ(six->size_its_first_face_probes(), 4u);
    EXPECT_EQ(six->find_its_first_face_probes_element(kArmUnsetReal), six->get_its_first_face_probes_element(0));
    EXPECT_EQ(six->find_its_first_face_probes_element(0.0), nullptr);
}

TEST_F(ArmMeasurement, TargetsWriteTheirKindTextsAndShareConstantTexts) {
    const char* const kinds[] = {"", "elementary surface", "planar surface"};
    std::vector<Measurement_target_IF*> targets;
    for (size_t i = 0; i < 3; ++i) {
        auto* root = make<stp_machining_measurement_target>();
        auto* t = object(kTargets[i], root)->cast_to_Measurement_target_IF();
        targets.push_back(t);
        t->put_its_nominal_geometry(nullptr, false);
        ListOfVeskObject list(0);
        const Path p = path(t->get_its_nominal_geometry_path(&list));
        ASSERT_EQ(p.size(), 5u);
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->name(), "nominal");
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->description(), kinds[i]);
        EXPECT_STREQ(arm_view_as<stp_action_property_representation>(p[2])->description(), kinds[i]);
        EXPECT_EQ(className(p[4]), "geometric_representation_item");

        // The tolerance: the assignment of the root and its role, which
        // the path does not list and unset keeps.
        t->put_its_tolerances(nullptr, false);
        const Path q = path(t->get_its_tolerances_path(&list));
        ASSERT_EQ(q.size(), 2u);
        auto* assignment = arm_view_as<stp_applied_action_method_assignment>(q[1]);
        auto* role = assignment->role();
        ASSERT_NE(role, nullptr);
        EXPECT_STREQ(role->name(), "tolerance");
        EXPECT_STREQ(role->description(), kinds[i]);
        t->unset_its_tolerances();
        EXPECT_EQ(assignment->assigned_action_method(), nullptr);
        t->put_its_tolerances(nullptr, false);
        auto* again = arm_view_as<stp_applied_action_method_assignment>(path(t->get_its_tolerances_path(&list))[1]);
        EXPECT_NE(again, assignment);
        EXPECT_EQ(again->role(), role);

        t->put_assume_nominal_correct("assume nominal");
    }
    // One constant representation and item for the text in every target.
    ListOfVeskObject a(0), b(0);
    const Path first = path(targets[0]->get_assume_nominal_correct_path(&a));
    const Path last = path(targets[2]->get_assume_nominal_correct_path(&b));
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[3], last[3]);
    EXPECT_EQ(first[4], last[4]);
    EXPECT_NE(first[1], last[1]);
    // Another text re-points one target only.
    targets[2]->put_assume_nominal_correct("evaluate target");
    EXPECT_NE(path(targets[2]->get_assume_nominal_correct_path(&b))[3], first[3]);
    EXPECT_STREQ(targets[0]->get_assume_nominal_correct(), "assume nominal");
    // A text the search does not take stays readable but is not found.
    targets[1]->put_assume_nominal_correct("maybe");
    EXPECT_STREQ(targets[1]->get_assume_nominal_correct(), "maybe");
    auto* fresh = object(kTargets[0], targets[1]->root())->cast_to_Measurement_target_IF();
    EXPECT_FALSE(fresh->find_assume_nominal_correct(false));
    // A target's reports follow its class's order.
    EXPECT_STREQ(arm_type_descriptor(arm_class_info(kTargets[2])->position)->at(0)->name, "its_nominal_geometry");
}

TEST_F(ArmMeasurement, ErrorLimitsMakeMeasuresOfTheirUnitKinds) {
    auto* root = make<stp_machining_compensation_error_control>();
    auto* e = arm_attach<Axis2_placement_3d_error_control>(root);
    ASSERT_NE(e, nullptr);
    e->put_its_x_error(nullptr, false);
    e->put_its_alpha_error(nullptr, false);
    EXPECT_EQ(className(e->get_its_x_error()), "length_measure_with_unit_and_measure_representation_item");
    EXPECT_EQ(className(e->get_its_alpha_error()), "measure_representation_item_and_plane_angle_measure_with_unit");
    ListOfVeskObject list(0);
    const Path p = path(e->get_its_x_error_path(&list));
    ASSERT_EQ(p.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->name(), "x error");
    EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->description(), "axis2 placement 3d");
    // A second measure joins the same items; unset first starts anew.
    auto* second = arm_view_as<stp_measure_representation_item>(
        vesk_make_in_design<stp_length_measure_with_unit_and_measure_representation_item>(design_, nullptr));
    e->put_its_x_error(second, false);
    EXPECT_EQ(e->get_its_x_error(), second);
    EXPECT_EQ(arm_view_as<stp_representation>(p[3])->items()->count(), 2u);
    e->put_its_x_error(second, true);
    EXPECT_EQ(arm_view_as<stp_action_property>(p[1])->definition(), nullptr);
    EXPECT_NE(path(e->get_its_x_error_path(&list))[1], p[1]);
    // The bind takes a measure of the attribute's kind only.
    ListOfVeskObject alpha(0);
    e->get_its_alpha_error_path(&alpha);
    auto* other = arm_attach<Axis2_placement_3d_error_control>(root);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->bind_its_k_error(&list));
    EXPECT_TRUE(other->bind_its_k_error(&alpha));
    e->put_its_id("E");
    e->detach();
    EXPECT_EQ(static_cast<stp_action_method*>(arm_view_as<stp_action_method>(root))->name(), nullptr);
}

TEST_F(ArmMeasurement, TheOldProbeKeepsItsIdentifierInAnItemOfItsOwn) {
    auto* root = make<stp_representation>();
    root->name("given");
    auto* p = arm_attach<Old_touch_probe>(root);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(root->name(), "given");
    auto* other = make<stp_descriptive_representation_item>();
    other->description("someone else's");
    root->items()->add(other);
    p->put_its_id("first");
    p->put_its_id("second");
    EXPECT_EQ(root->items()->count(), 2u);
    ListOfVeskObject list(0);
    const Path q = path(p->get_its_id_path(&list));
    ASSERT_EQ(q.size(), 2u);
    auto* item = arm_view_as<stp_descriptive_representation_item>(q[1]);
    EXPECT_STREQ(item->name(), "touch probe");
    EXPECT_STREQ(item->description(), "second");
    p->unset_its_id();
    EXPECT_EQ(root->items()->count(), 1u);
    EXPECT_TRUE(item->isPersistent());
    // Made for a root with init, the root takes the kind's name.
    auto* named = make<stp_representation>();
    Old_touch_probe::create_for_root(named, true);
    EXPECT_STREQ(named->name(), "touch probe");
}

TEST_F(ArmMeasurement, CornersWriteTheirKindTextsAndKeepProbeLists) {
    auto* root = make<stp_machining_measurement_evaluation>();
    auto* three = arm_attach<Three_face_corner_measurement>(root);
    ASSERT_NE(three, nullptr);
    auto* target = make<stp_machining_measurement_target>();
    three->put_first_face(target, false);
    ListOfVeskObject list(0);
    const Path p = path(three->get_first_face_path(&list));
    ASSERT_EQ(p.size(), 3u);
    auto* relationship = arm_view_as<stp_machining_measurement_target_relationship>(p[1]);
    EXPECT_STREQ(relationship->name(), "first face");
    EXPECT_STREQ(relationship->description(), "three face corner");
    EXPECT_EQ(target->description(), nullptr);  // the caller's value keeps its texts
    three->put_its_correction(nullptr, false);
    auto* op = arm_view_as<stp_cartesian_transformation_operator>(three->get_its_correction());
    ASSERT_NE(op, nullptr);
    EXPECT_STREQ(arm_view_as<stp_functionally_defined_transformation>(op)->description(), "three face corner");

    auto* six = arm_attach<Six_point_corner_measurement>(root);
    ASSERT_NE(six, nullptr);
    auto* probing = make<stp_machining_touch_probing>();
    ArmPathElement* a = six->new_its_first_face_probes_element(probing);
    ArmPathElement* b = six->new_its_first_face_probes_element(probing);
    a->get_path(list);
    const Path pa = path(&list);
    b->get_path(list);
    const Path pb = path(&list);
    ASSERT_EQ(pa.size(), 3u);
    EXPECT_NE(pa[1], pb[1]);  // a relationship each, no duplicate test
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(pa[1])->name(), "first face probe");
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(pa[1])->description(), "six point corner");
    // Remove answers whether the element is still there; it cuts the path.
    EXPECT_TRUE(six->remove_its_second_face_probes_element(a));
    EXPECT_FALSE(six->remove_its_first_face_probes_element(a));
    EXPECT_EQ(arm_view_as<stp_action_method_relationship>(pa[1])->relating_method(), nullptr);
    EXPECT_EQ(six->size_its_first_face_probes(), 1u);
    // A probing in the trash: refresh drops the element.
    static_cast<VeskObject*>(probing)->moveToDesign(vesk_trash(), 0, false);
    six->refresh();
    EXPECT_EQ(six->size_its_first_face_probes(), 0u);
}

// Measurement_target is a concrete class and the interface of all three
// targets: only its own objects answer the class cast.
TEST_F(ArmMeasurement, TheTargetFamilyAnswersItsCasts) {
    auto* root = make<stp_machining_measurement_target>();
    ARMObject* general = Measurement_target::find(root);
    ARMObject* elementary = Elementary_surface_measurement_target::find(root);
    ARMObject* planar = Planar_surface_measurement_target::find(root);
    for (ARMObject* o : {general, elementary, planar}) EXPECT_NE(o->cast_to_Measurement_target_IF(), nullptr);
    EXPECT_NE(general->cast_to_class_Measurement_target(), nullptr);
    EXPECT_EQ(elementary->cast_to_class_Measurement_target(), nullptr);
    EXPECT_EQ(planar->cast_to_class_Measurement_target(), nullptr);
    EXPECT_EQ(general->cast_to_Elementary_surface_measurement_target_IF(), nullptr);
    EXPECT_NE(elementary->cast_to_Elementary_surface_measurement_target_IF(), nullptr);
    EXPECT_EQ(planar->cast_to_Elementary_surface_measurement_target_IF(), nullptr);
    EXPECT_STREQ(planar->type_name(), "PLANAR_SURFACE_MEASUREMENT_TARGET");
    // The corners: both placement measurements, each its own class only.
    ARMObject* three = Three_face_corner_measurement::find(make<stp_machining_measurement_evaluation>());
    EXPECT_NE(three->cast_to_Measurement_evaluation_IF(), nullptr);
    EXPECT_NE(three->cast_to_Axis2_placement_3d_measurement_IF(), nullptr);
    EXPECT_EQ(three->cast_to_Six_point_corner_measurement_IF(), nullptr);
    EXPECT_EQ(Three_face_corner_measurement::find(root), nullptr);
    EXPECT_EQ(Three_face_corner_measurement::find(nullptr), nullptr);
    // A bind callback of one corner class refuses an object of the other.
    auto* written = three->cast_to_class_Three_face_corner_measurement();
    written->put_reference_frame(nullptr, false);
    ListOfVeskObject frame(0);
    written->get_reference_frame_path(&frame);
    ListOfARMProperty* six = Six_point_corner_measurement::type_descriptor();
    ListOfARMProperty* own = Three_face_corner_measurement::type_descriptor();
    ASSERT_STREQ(six->at(0)->name, "reference_frame");
    ASSERT_STREQ(own->at(4)->name, "reference_frame");
    EXPECT_FALSE(six->at(0)->bind(three, &frame));
    EXPECT_TRUE(own->at(4)->bind(Three_face_corner_measurement::find(three->root()), &frame));
}

TEST_F(ArmMeasurement, TheFileHoldsEachClassAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : kClasses) roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "measurement.stp", "measurement.stp", roots, &back_);
}

}  // namespace
