// The probing classes: the touch probe, the two touch probings and the
// compensation workingstep. A file written by hand recognised as the names
// say (whole texts, case counting), the touch probings telling each other
// apart by the workpiece process alone, the kind texts the puts write,
// the security classifications held through the operation, and a golden
// file read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/probing/probing.h"
#include "arm/probing/touch_probe.h"
#include "arm_class_files.h"
#include "arm_golden.h"

namespace {

using Path = std::vector<VeskObject*>;

// Maps a missing object to -1, so an absent link fails the entity-number checks with a plain value
// instead of dereferencing null.
int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }
// Flattens a path list into its nodes; the tests below pick nodes by position, with the
// attribute's item last, e.g. p[4] of the five-node overall assembly length path.
Path path(VeskPtrList* list) { return arm_path_objects(list); }

// The four classes whose built roots the golden test writes, in this order.
const ArmClassDef* const kClasses[] = {&arm_engine_def_Touch_probe, &arm_engine_def_Workpiece_probing,
                                       &arm_engine_def_Workpiece_complete_probing,
                                       &arm_engine_def_Compensation_workingstep};

// Binds the suite to "probing.stp"; the tests build into design_ and keep what they read back in
// back_.
class ArmProbing : public ArmDesignSuite {
protected:
    ArmProbing() : ArmDesignSuite("probing.stp") {}
};

TEST_F(ArmProbing, AFileWrittenByHandIsReadByTheNames) {
    back_ = arm_read_fixture("probing_hand.stp");
    ASSERT_NE(back_, nullptr);
    // Keys every entity by its file number, so the checks can name nodes as n[1], n[20] and so on.
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);

    auto* probe = arm_attach<Touch_probe>(n[1]);
    ASSERT_NE(probe, nullptr);
    probe->populate(false);
    EXPECT_EQ(number(probe->get_overall_assembly_length()), 5);
    // Item names are compared whole with case counting, so the ball radius stays unset while the
    // assembly length at #5 is found.
    EXPECT_FALSE(probe->isset_ball_radius());  // its item is named "Ball radius"
    EXPECT_EQ(number(probe->get_its_usage()), 11);
    EXPECT_STREQ(probe->get_its_id(), "TP");

    auto* wp = arm_attach<Workpiece_probing>(n[20]);
    ASSERT_NE(wp, nullptr);
    wp->populate(false);
    EXPECT_EQ(number(wp->get_its_workpiece()), 23);
    EXPECT_EQ(number(wp->get_measured_offset()), 27);
    EXPECT_EQ(number(wp->get_start_position()), 31);
    EXPECT_EQ(number(wp->get_its_direction()), 36);
    EXPECT_EQ(number(wp->get_expected_value()), 40);
    EXPECT_EQ(number(wp->get_its_tool_direction()), 43);
    EXPECT_EQ(number(wp->get_its_old_probe()), 46);
    EXPECT_EQ(number(wp->get_its_probe()), 1);
    // enabled is read back as a text; this file holds "disabled".
    EXPECT_STREQ(wp->get_enabled(), "disabled");
    EXPECT_EQ(number(wp->get_its_secplane()), 60);
    EXPECT_STREQ(wp->get_its_id(), "WP1");
    // One assignment in both security collections; toolpaths by position.
    ASSERT_EQ(wp->size_its_security_classification(), 1u);
    // The one assignment at #52 lands in the operation collection as well as the plain one.
    ASSERT_EQ(wp->size_its_op_security_classification(), 1u);
    EXPECT_EQ(number(wp->get_its_op_security_classification_element(0)->value()), 52);
    ASSERT_EQ(wp->size_its_toolpath(), 2u);
    EXPECT_EQ(number(wp->get_its_toolpath_element(0)->value()), 56);
    // Toolpath elements carry a key; the second one's key is 2.0, the position it has in the file.
    EXPECT_EQ(wp->get_its_toolpath_element(1)->key(), 2.0);
    // start_position_rep is filled through start_position.
    EXPECT_TRUE(wp->isset_start_position_rep());

    // The complete probing takes the same root and reads every chain but
    // the workpiece, whose process names the other kind.
    auto* wcp = arm_attach<Workpiece_complete_probing>(n[20]);
    ASSERT_NE(wcp, nullptr);
    wcp->populate(false);
    // The process at #20 names the plain probing, so only the workpiece goes unset here; measured
    // offset, probe and old probe match the plain probing's numbers 27, 1 and 46.
    EXPECT_FALSE(wcp->isset_its_workpiece());
    EXPECT_EQ(number(wcp->get_measured_offset()), 27);
    EXPECT_EQ(number(wcp->get_its_probe()), 1);
    EXPECT_EQ(number(wcp->get_its_old_probe()), 46);
    // #70 is a root whose workpiece process names the complete probing.
    auto* other = arm_attach<Workpiece_complete_probing>(n[70]);
    ASSERT_NE(other, nullptr);
    other->populate(false);
    EXPECT_EQ(number(other->get_its_workpiece()), 73);  // not the one with a blank
    EXPECT_EQ(number(other->get_probing_distance()), 80);
    EXPECT_EQ(number(other->get_computed_offset()), 83);  // a plain representation is no offset
    // Attaching the plain class to #70 still succeeds; only the workpiece search then fails, since
    // the process is all that tells the two kinds apart.
    auto* not_wp = arm_attach<Workpiece_probing>(n[70]);
    ASSERT_NE(not_wp, nullptr);
    EXPECT_FALSE(not_wp->find_its_workpiece(false));

    auto* cw = arm_attach<Compensation_workingstep>(n[100]);
    ASSERT_NE(cw, nullptr);
    cw->populate(false);
    EXPECT_EQ(number(cw->get_its_measurements()), 102);
    EXPECT_EQ(number(cw->get_its_corrections()), 104);
    EXPECT_EQ(number(cw->get_its_lower_error()), 106);
    EXPECT_FALSE(cw->isset_its_upper_error());  // "Upper error"
    EXPECT_EQ(number(cw->get_its_pass()), 109);
    EXPECT_EQ(number(cw->get_as_is_geometry()), 113);
    EXPECT_EQ(cw->size_its_security_classification(), 1u);
    // The class finds give null for a root of another class: #20 is a touch probing.
    EXPECT_EQ(Compensation_workingstep::find(n[20]), nullptr);
    EXPECT_EQ(Touch_probe::find(n[20]), nullptr);
}

TEST_F(ArmProbing, TheTouchProbeWritesToolBodyLengths) {
    auto* tool = make<stp_machining_tool>();
    auto* probe = arm_attach<Touch_probe>(tool);
    ASSERT_NE(probe, nullptr);
    // A put given nullptr makes a new item; both lengths are made on one tool.
    probe->put_overall_assembly_length(nullptr, false);
    probe->put_ball_radius(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(probe->get_overall_assembly_length_path(&list));
    // Five nodes: the tool, its "tool body" resource property, the property representation, the
    // body representation and the length item.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_resource_property>(p[1])->name(), "tool body");
    EXPECT_STREQ(arm_view_as<stp_resource_property>(p[1])->description(), "touch probe");
    EXPECT_STREQ(arm_view_as<stp_resource_property_representation>(p[2])->name(), "overall assembly length");
    EXPECT_EQ(className(p[3]), "machining_tool_body_representation");
    EXPECT_STREQ(arm_view_as<stp_representation_item>(p[4])->name(), "overall assembly length");
    // The made length item carries no unit.
    EXPECT_EQ(arm_view_as<stp_measure_with_unit>(p[4])->unit_component(), nullptr);
    // A fresh object tells the two lengths apart by the item names.
    auto* fresh = arm_attach<Touch_probe>(tool);
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    // The fresh object reads the same two items back from the tool alone.
    EXPECT_EQ(fresh->get_overall_assembly_length(), probe->get_overall_assembly_length());
    EXPECT_EQ(fresh->get_ball_radius(), probe->get_ball_radius());
    EXPECT_NE(fresh->get_ball_radius(), fresh->get_overall_assembly_length());
    // The same usage twice: one requirement; unset takes the tool only out.
    auto* usage = make<stp_machining_tool_usage>();
    // Putting the same usage twice must not add a second operation to the requirement.
    probe->put_its_usage(usage, false);
    probe->put_its_usage(usage, false);
    const Path u = path(probe->get_its_usage_path(&list));
    ASSERT_EQ(u.size(), 3u);
    auto* requirement = arm_view_as<stp_requirement_for_action_resource>(u[1]);
    EXPECT_EQ(requirement->operations()->count(), 1u);
    // The unset takes the tool out of the requirement's resources and leaves the operations at 1.
    probe->unset_its_usage();
    EXPECT_EQ(requirement->resources()->count(), 0u);
    EXPECT_EQ(requirement->operations()->count(), 1u);
}

TEST_F(ArmProbing, TouchProbingsWriteTheirKindsAndHoldTheRootAsAnOperation) {
    auto* root = make<stp_machining_touch_probing>();
    auto* wp = arm_attach<Workpiece_probing>(root);
    ASSERT_NE(wp, nullptr);
    // Each put writes the class's kind text, "workpiece probing", into the action it makes.
    wp->put_its_workpiece(nullptr, false);
    wp->put_its_probe(nullptr, false);
    // A new element given nullptr makes its own assignment, which is read back through sc below.
    ArmPathElement* sc = wp->new_its_security_classification_element(nullptr);
    ListOfVeskObject list(0);
    const Path p = path(wp->get_its_workpiece_path(&list));
    ASSERT_EQ(p.size(), 4u);
    EXPECT_STREQ(arm_view_as<stp_action>(p[1])->name(), "workpiece probing");
    EXPECT_STREQ(arm_view_as<stp_action>(p[1])->description(), "workpiece probing");
    auto* tool = arm_view_as<stp_action_resource>(wp->get_its_probe());
    EXPECT_STREQ(tool->description(), "workpiece probing");
    // The probe's action resource gets only the kind as its description; its name stays empty.
    EXPECT_STREQ(tool->name(), "");
    // The assignment holds the root through the operation alternative, and
    // a fresh object reads it into both collections.
    auto* assignment = arm_view_as<stp_applied_security_classification_assignment>(sc->value());
    ASSERT_EQ(assignment->items()->count(), 1u);
    auto* select = arm_view_as<VeskUnion>(arm_element(assignment->items(), 0));
    ASSERT_NE(select, nullptr);
    // The select holds the root as a machining operation; the fresh object below counts that one
    // assignment in both collections.
    EXPECT_STREQ(select->chosenName(), "_machining_operation");
    auto* fresh = arm_attach<Workpiece_probing>(root);
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(fresh->size_its_op_security_classification(), 1u);
    EXPECT_EQ(fresh->size_its_security_classification(), 1u);

    // The security plane's representation put alone forgets the plane.
    wp->put_its_secplane(nullptr, false);
    // Node 3 of the security plane path is its representation.
    auto* rep = arm_view_as<stp_representation>(path(wp->get_its_secplane_path(&list))[3]);
    wp->put_its_secplane_rep(rep, false);
    // Putting the representation alone drops the plane held before, while the representation
    // itself stays set.
    EXPECT_FALSE(wp->isset_its_secplane());
    EXPECT_TRUE(wp->isset_its_secplane_rep());

    auto* wcp = arm_attach<Workpiece_complete_probing>(make<stp_machining_touch_probing>());
    ASSERT_NE(wcp, nullptr);
    wcp->put_computed_offset(nullptr, false);
    const Path c = path(wcp->get_computed_offset_path(&list));
    ASSERT_EQ(c.size(), 4u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(c[1])->name(), "computed offset");
    // The property's name is the attribute's, its description the class's kind text.
    EXPECT_STREQ(arm_view_as<stp_action_property>(c[1])->description(), "workpiece complete probing");
    EXPECT_EQ(className(c[3]), "machining_offset_vector_representation");
    wcp->put_its_workpiece(nullptr, false);
    // The complete probing writes its own kind into the workpiece action.
    EXPECT_STREQ(arm_view_as<stp_action>(path(wcp->get_its_workpiece_path(&list))[1])->name(),
                 "workpiece complete probing");
    // One tool serves two probings: unset takes only this one's usage out.
    wcp->put_its_probe(wp->get_its_probe(), false);
    // Sharing the plain probing's tool gives that resource two usages.
    EXPECT_EQ(tool->usage()->count(), 2u);
    wcp->unset_its_probe();
    // The unset removes only this probing's usage; the plain probing keeps its probe.
    EXPECT_EQ(tool->usage()->count(), 1u);
    EXPECT_TRUE(wp->isset_its_probe());
}

TEST_F(ArmProbing, TheCompensationWorkingstepNamesOnlyItsErrorLimits) {
    auto* cw = arm_attach<Compensation_workingstep>(make<stp_machining_workingstep>());
    ASSERT_NE(cw, nullptr);
    cw->put_its_lower_error(nullptr, false);
    cw->put_its_measurements(nullptr, false);
    ListOfVeskObject list(0);
    const Path lower = path(cw->get_its_lower_error_path(&list));
    ASSERT_EQ(lower.size(), 3u);
    // The error limit relationships carry their name and "compensation" as description.
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(lower[1])->name(), "lower error");
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(lower[1])->description(), "compensation");
    EXPECT_STREQ(arm_view_as<stp_action_method>(lower[2])->description(), "compensation");
    const Path m = path(cw->get_its_measurements_path(&list));
    // Measurements get a relationship with an empty name; only the error limits are named.
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(m[1])->name(), "");
    // The lower limit is no upper limit.
    auto* fresh = arm_attach<Compensation_workingstep>(cw->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(fresh->get_its_lower_error(), cw->get_its_lower_error());
    // The fresh object finds the lower error by its name and does not take it for the upper one.
    EXPECT_FALSE(fresh->isset_its_upper_error());
}

TEST_F(ArmProbing, TheFileHoldsEachClassAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    // Builds one object per class in design_ and pairs each class with its root.
    for (const ArmClassDef* def : kClasses) roots.push_back({def, arm_generic::built(def, design_)->root()});
    // Hands design_ and the pairs to the golden check, which compares against probing.stp in dir_
    // and leaves the read-back design in back_.
    arm_expect_golden_and_recognised(design_, dir_ / "probing.stp", "probing.stp", roots, &back_);
}

}  // namespace
