// Cutter_location_trajectory through the path engine: creation and
// recognition, the speed choices that exclude each other, the basic curve
// and its representation, constant texts of priority, type and direction,
// material removal forms, technology, security classifications, and a
// trajectory with every attribute written to a golden file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/milling/freeform_operation.h"
#include "arm/toolpath/cutter_location_trajectory.h"
#include "arm_fixture.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"
#include "vesk/union.h"

namespace {

// Copies the list filled by arm_get_path into a vector, so whole paths can be compared with == and
// indexed by position.
std::vector<VeskObject*> path(VeskPtrList* list) { return arm_path_objects(list); }


// Runs f while gtest captures standard output and returns everything f printed; the display checks
// below compare against this text.
std::string captured(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// Each test works on the suite's design_. create makes a trajectory on a new root, while fresh
// attaches a second object to an existing root; that object has found nothing yet and must search
// the design with its find methods.
class ArmToolpath : public ArmDesignSuite {
protected:
    ArmToolpath() : ArmDesignSuite("toolpath.stp") {}
    Cutter_location_trajectory* create() { return Cutter_location_trajectory::create(design_); }
    // Passes false to create_for_root; the bare-root check in the first test shows this call
    // leaves the root's description unwritten.
    Cutter_location_trajectory* fresh(Cutter_location_trajectory* t) {
        return Cutter_location_trajectory::create_for_root(t->root(), false);
    }
    // The path of an attribute by name.
    static std::vector<VeskObject*> path_of(Cutter_location_trajectory* t, const char* name) {
        // Empty list for arm_get_path to fill. In the tests, elements 1 to 4 of a chain path are
        // the property (or relationship), the property representation, the representation and the
        // item, and the _rep path is the same path without its last element.
        ListOfVeskObject list(0);
        return path(t->arm_get_path(t->info()->attribute(name), &list));
    }
};

TEST_F(ArmToolpath, CreateFindAndFindAttached) {
    Cutter_location_trajectory* t = create();
    auto* r = arm_view_as<stp_machining_toolpath>(t->root());
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->description(), "cutter location trajectory");
    // create writes empty texts into name, purpose and consequence and a fixed description, so
    // none of them stays null.
    for (const char* s : {r->name(), r->purpose(), r->consequence()}) EXPECT_STREQ(s, "");
    EXPECT_STREQ(t->type_name(), "CUTTER_LOCATION_TRAJECTORY");
    EXPECT_FALSE(t->static_flag());
    // Attaching through create_for_root with false writes nothing into the root, so its
    // description stays null.
    auto* bare = make<stp_machining_toolpath>();
    Cutter_location_trajectory::create_for_root(bare, false);
    EXPECT_EQ(bare->description(), nullptr);
    // find refuses a root of another entity type, and both lookups return null for a null root.
    EXPECT_EQ(Cutter_location_trajectory::find(make<stp_machining_technology>()), nullptr);
    EXPECT_EQ(Cutter_location_trajectory::find(nullptr), nullptr);
    EXPECT_EQ(Cutter_location_trajectory::find_attached(nullptr), nullptr);
    EXPECT_EQ(Cutter_location_trajectory::find_attached(make<stp_machining_toolpath>()), nullptr);
    // find makes a new object on every call, so it differs from t; find_attached returns the
    // object already attached to the root, here t itself.
    ARMObject* second = Cutter_location_trajectory::find(r);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, static_cast<ARMObject*>(t));
    EXPECT_EQ(Cutter_location_trajectory::find_attached(r), static_cast<Cutter_location_trajectory_IF*>(t));
    // An operation on the same root is no trajectory.
    auto* op_root = make<stp_freeform_milling_operation>();
    // The operation object attached to op_root is not a trajectory, so find_attached returns null
    // instead of the operation.
    Freeform_operation::create_for_root(op_root, false);
    EXPECT_EQ(Cutter_location_trajectory::find_attached(op_root), nullptr);

    // The descriptor is built once and the same list is returned each time; of its 29 entries only
    // index 4 is an aggregate.
    ListOfARMProperty* d = Cutter_location_trajectory::type_descriptor();
    EXPECT_EQ(d, Cutter_location_trajectory::type_descriptor());
    ASSERT_EQ(d->count(), 29u);
    for (uint32_t i = 0; i < d->count(); ++i) EXPECT_EQ(d->at(i)->aggregate != 0, i == 4) << d->at(i)->name;
}

TEST_F(ArmToolpath, ANewObjectShowsItsIdAloneAndRapidAsFalse) {
    Cutter_location_trajectory* t = create();
    const std::string out = captured([&] { t->display(); });
    const std::string ref = "#" + std::to_string(t->root()->entityNumber());
    // rfind with start 0 only matches at position 0, so this checks the display starts with the
    // class line and the root's entity number.
    EXPECT_EQ(out.rfind("Cutter_location_trajectory: " + ref + " (machining_toolpath)\n", 0), 0u) << out;
    EXPECT_NE(out.find("    its_id: " + ref + " ['']\n"), std::string::npos);
    EXPECT_NE(out.find("\nfalse \n"), std::string::npos);
    EXPECT_EQ(out.find("Its_security_classification"), std::string::npos);
    EXPECT_EQ(out.find("_rep:"), std::string::npos);
    int unset = 0;
    // Advances one past each match so the same "<UNSET>" is not counted twice.
    for (size_t at = 0; (at = out.find("<UNSET>", at)) != std::string::npos; ++at) ++unset;
    EXPECT_EQ(unset, 19);  // 22 walked, less the id, rapid and the classifications
    // A new object's report holds only the header and the id line, because the id is its only
    // attribute that is set.
    EXPECT_EQ(std::string(t->report().text()),
              std::string(arm_report_header(t).text()) + " * ITS_ID: " + ref + ", ['']\n ");
}

TEST_F(ArmToolpath, RapidSpeedBuildsItsMarkerOnceAndCutsTheOtherChoices) {
    Cutter_location_trajectory* t = create();
    // Putting null with false builds a default bounded curve, so get_curve_speed below returns a
    // real object.
    t->put_curve_speed(nullptr, false);
    stp_bounded_curve* curve = t->get_curve_speed();
    ASSERT_TRUE(t->isset_curve_speed());
    t->set_rapid_speed();
    EXPECT_TRUE(t->isset_rapid_speed());
    // Setting rapid unsets the curve choice and its representation, yet get_curve_speed still
    // returns the curve it held before.
    EXPECT_FALSE(t->isset_curve_speed());
    EXPECT_FALSE(t->isset_its_curve_speed_rep());
    EXPECT_EQ(t->get_curve_speed(), curve);
    // The rapid marker is a five-element chain: a "speed profile" property described "rapid", its
    // representation, a speed profile representation and a descriptive item whose description is
    // "rapid".
    const auto p = path_of(t, "rapid_speed");
    ASSERT_EQ(p.size(), 5u);
    auto* property = arm_view_as<stp_action_property>(p[1]);
    EXPECT_STREQ(property->name(), "speed profile");
    EXPECT_STREQ(property->description(), "rapid");
    EXPECT_STREQ(arm_view_as<stp_action_property_representation>(p[2])->description(), "rapid");
    EXPECT_NE(arm_view_as<stp_machining_toolpath_speed_profile_representation>(p[3]), nullptr);
    auto* item = arm_view_as<stp_descriptive_representation_item>(p[4]);
    EXPECT_STREQ(item->name(), "");
    EXPECT_STREQ(item->description(), "rapid");
    // Counting every instance before and after shows that a second set_rapid_speed reuses the
    // existing marker and adds nothing.
    const int before = countAll(design_);
    t->set_rapid_speed();
    EXPECT_EQ(countAll(design_), before);
    EXPECT_EQ(captured([&] { t->display_rapid_speed(); }), "true \n");
    EXPECT_NE(std::string(t->rapid_speed_report().text()).find("RAPID_SPEED: "), std::string::npos);
    // A ratio put with unset-first cuts the marker from the root.
    auto* ratio = make<stp_measure_representation_item_and_ratio_measure_with_unit>();
    // The replace form nulls the old property's definition, which detaches the rapid chain from
    // the root; the new ratio chain is described "cutter location trajectory" rather than "rapid".
    t->put_ratio_speed_replace(ratio);
    EXPECT_EQ(property->definition(), nullptr);
    EXPECT_FALSE(t->isset_rapid_speed());
    EXPECT_TRUE(t->isset_its_ratio_speed_rep());
    EXPECT_STREQ(arm_view_as<stp_action_property>(path_of(t, "ratio_speed")[1])->description(),
                 "cutter location trajectory");
    EXPECT_EQ(captured([&] { t->display_rapid_speed(); }), "false \n");
}

TEST_F(ArmToolpath, SpeedRepresentationsAcceptAnySpeedProfile) {
    Cutter_location_trajectory* t = create();
    t->set_rapid_speed();
    Cutter_location_trajectory* f = fresh(t);
    // The speed representation is accepted whatever its item is, so a fresh object finds the rapid
    // chain's first four elements as its curve speed representation.
    EXPECT_TRUE(f->find_its_curve_speed_rep(false));
    const auto rapid = path_of(t, "rapid_speed");
    ASSERT_EQ(rapid.size(), 5u);
    EXPECT_EQ(path_of(f, "its_curve_speed_rep"), std::vector<VeskObject*>(rapid.begin(), rapid.end() - 1));
    // The chain's item is a descriptive item, not a bounded curve, so no curve speed is found on
    // it.
    EXPECT_FALSE(f->find_curve_speed(false));
    // The rapid marker is recognised only by its exact description.
    for (const char* text : {"Rapid", "rapid ", "rapi"}) {
        Cutter_location_trajectory* u = create();
        u->set_rapid_speed();
        auto* item = arm_view_as<stp_descriptive_representation_item>(path_of(u, "rapid_speed")[4]);
        item->description(text);
        EXPECT_FALSE(u->isset_rapid_speed()) << text;
        EXPECT_FALSE(fresh(u)->find_rapid_speed(false)) << text;
    }
    // A second ratio put without unset-first keeps both measures; the
    // later one is found.
    Cutter_location_trajectory* r = create();
    auto* first = make<stp_measure_representation_item_and_ratio_measure_with_unit>();
    auto* second = make<stp_measure_representation_item_and_ratio_measure_with_unit>();
    // The keep form adds a second measure without cutting the first; a fresh search ends on the
    // later one.
    r->put_ratio_speed_keep(first);
    r->put_ratio_speed_keep(second);
    Cutter_location_trajectory* g = fresh(r);
    EXPECT_TRUE(g->find_ratio_speed(true));
    EXPECT_EQ(g->get_ratio_speed(), second);
    // A representation put re-points the chain and drops the measure.
    auto* rep = make<stp_machining_toolpath_speed_profile_representation>();
    // Putting the representation directly re-points the chain at rep and clears the held measure,
    // so ratio_speed reads as unset.
    r->put_its_ratio_speed_rep_keep(rep);
    EXPECT_FALSE(r->isset_ratio_speed());
    EXPECT_TRUE(r->isset_its_ratio_speed_rep());
    EXPECT_EQ(r->get_its_ratio_speed_rep(), rep);
}

TEST_F(ArmToolpath, TheBasicCurveHoldsTheExportersPolyline) {
    Cutter_location_trajectory* t = create();
    // A new trajectory has no basic curve until one is put.
    EXPECT_EQ(t->get_basiccurve(), nullptr);
    auto* line = make<stp_polyline>();
    t->put_basiccurve_replace(line);
    EXPECT_EQ(t->get_basiccurve(), line);
    const auto p = path_of(t, "basiccurve");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(path_of(t, "basiccurve_rep"), std::vector<VeskObject*>(p.begin(), p.end() - 1));
    auto* property = arm_view_as<stp_action_property>(p[1]);
    EXPECT_STREQ(property->name(), "basic curve");
    EXPECT_STREQ(property->description(), "cutter location trajectory");
    auto* pr = arm_view_as<stp_action_property_representation>(p[2]);
    EXPECT_STREQ(pr->name(), "");
    EXPECT_STREQ(pr->description(), "cutter location trajectory");
    // The default texts are empty names and "cutter location trajectory" descriptions, which are
    // what find later matches.
    EXPECT_STREQ(arm_view_as<stp_representation>(p[3])->name(), "");
    // Keep adds beside; replace builds a new chain and cuts the old one.
    auto* second = make<stp_polyline>();
    // keep adds the second polyline to the existing representation's items, giving a count of 2,
    // under the same property.
    t->put_basiccurve_keep(second);
    EXPECT_EQ(arm_view_as<stp_representation>(p[3])->items()->count(), 2u);
    EXPECT_EQ(path_of(t, "basiccurve")[1], p[1]);
    Cutter_location_trajectory* f = fresh(t);
    EXPECT_TRUE(f->find_basiccurve(false));
    EXPECT_EQ(f->get_basiccurve(), second);
    EXPECT_TRUE(f->isset_basiccurve_rep());
    // Replace nulls the old property's definition and builds a new chain, so element 1 of the path
    // changes.
    t->put_basiccurve_replace(line);
    EXPECT_EQ(property->definition(), nullptr);
    EXPECT_NE(path_of(t, "basiccurve")[1], p[1]);
    // A representation put forgets the curve; its unset keeps it.
    t->put_basiccurve_rep_keep(make<stp_representation>());
    EXPECT_EQ(t->get_basiccurve(), nullptr);
    EXPECT_TRUE(t->isset_basiccurve_rep());
    t->put_basiccurve_replace(line);
    // Unsetting the representation keeps the held curve pointer but marks the curve as unset;
    // display then prints the root, a $ for each of the three missing chain elements, and the
    // curve.
    t->unset_basiccurve_rep();
    EXPECT_EQ(t->get_basiccurve(), line);
    EXPECT_FALSE(t->isset_basiccurve());
    const std::string ref = "#" + std::to_string(t->root()->entityNumber());
    EXPECT_EQ(captured([&] { t->display_basiccurve(); }),
              "    basiccurve: " + ref + ", $, $, $, #" + std::to_string(line->entityNumber()) + " (polyline) \n");
    EXPECT_TRUE(t->find_basiccurve(false));  // the held curve is the one candidate
    // A successful find on the object itself does not mark the curve as set again.
    EXPECT_FALSE(t->isset_basiccurve());
}

TEST_F(ArmToolpath, DirectionsLiveInToolAxisRepresentations) {
    struct Case {
        const char* attribute;
        const char* property;
    };
    // Each direction attribute has its own property name, but all three use a representation named
    // "tool axis" and default to a bounded curve item.
    for (const Case& c : {Case{"its_toolaxis", "tool axis"}, Case{"its_toolref_direction", "tool reference direction"},
                          Case{"surface_normal", "surface normal"}}) {
        Cutter_location_trajectory* t = create();
        t->arm_put(t->info()->attribute(c.attribute), nullptr, false);
        const auto p = path_of(t, c.attribute);
        ASSERT_EQ(p.size(), 5u) << c.attribute;
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->name(), c.property);
        EXPECT_STREQ(arm_view_as<stp_representation>(p[3])->name(), "tool axis");
        EXPECT_STREQ(p[4]->typeName(), "bounded_curve");
        Cutter_location_trajectory* f = fresh(t);
        // populate(true) on a fresh object must rebuild exactly the path the put made.
        f->populate(true);
        EXPECT_EQ(path_of(f, c.attribute), p);
    }
    // Near names are refused.
    for (const char* name : {"Basic curve", "basic curve ", "basic curves"}) {
        Cutter_location_trajectory* t = create();
        t->put_basiccurve_keep(make<stp_polyline>());
        arm_view_as<stp_action_property>(path_of(t, "basiccurve")[1])->name(name);
        EXPECT_FALSE(fresh(t)->find_basiccurve(false)) << name;
    }
}

// Priority, type and direction share the design's constant pair per text;
// find accepts only the listed words.
TEST_F(ArmToolpath, TextValuesShareConstantsAndFindOnlyListedWords) {
    Cutter_location_trajectory* a = create();
    Cutter_location_trajectory* b = create();
    a->put_its_priority("suggested");
    b->put_its_priority("suggested");
    a->put_its_direction("beginning to end");
    const auto pa = path_of(a, "its_priority");
    const auto pb = path_of(b, "its_priority");
    ASSERT_EQ(pa.size(), 5u);
    // Equal texts share the design's one constant representation and item; only the property
    // (element 1) belongs to each trajectory.
    EXPECT_EQ(pa[3], pb[3]);
    EXPECT_EQ(pa[4], pb[4]);
    EXPECT_NE(pa[1], pb[1]);
    EXPECT_STREQ(arm_view_as<stp_representation>(pa[3])->name(), "constant");
    EXPECT_STREQ(arm_view_as<stp_action_property>(path_of(a, "its_direction")[1])->name(), "direction");
    struct Case {
        const char* attribute;
        const char* text;
        bool found;
    };
    // Put, isset and get accept any text. Only a fresh object's find rejects words outside each
    // attribute's list, including wrong case and a trailing space.
    const Case cases[] = {
        {"its_priority", "required", true},        {"its_priority", "optional", false},
        {"its_priority", "Suggested", false},      {"its_type", "non-contact", true},
        {"its_type", "trajectory path ", false},   {"its_direction", "end to beginning", true},
        {"its_direction", "sideways", false},
    };
    for (const Case& c : cases) {
        Cutter_location_trajectory* t = create();
        const int at = t->info()->attribute(c.attribute);
        t->arm_put_text(at, c.text);
        EXPECT_TRUE(t->arm_isset(at)) << c.text;
        EXPECT_STREQ(t->arm_get_text(at), c.text);
        Cutter_location_trajectory* f = fresh(t);
        EXPECT_EQ(f->arm_find(at, false), c.found) << c.attribute << " '" << c.text << "'";
    }
    // The report cuts a long text to 50 characters.
    Cutter_location_trajectory* t = create();
    // A 60-character text is used so the report shows exactly its first 50 characters inside the
    // brackets.
    const std::string long_text(60, 'x');
    t->put_its_direction(long_text.c_str());
    EXPECT_NE(std::string(t->its_direction_report().text()).find("['" + long_text.substr(0, 50) + "']"),
              std::string::npos);
}

TEST_F(ArmToolpath, MaterialRemovalFormsExcludeEachOtherOnReplace) {
    Cutter_location_trajectory* t = create();
    // Null with false builds the default curve form, whose property is kept so its cut can be
    // checked.
    t->put_its_material_removal_depth_curve(nullptr, false);
    auto* curve_property = arm_view_as<stp_action_property>(path_of(t, "its_material_removal_depth_curve")[1]);
    // The replace form of the depth measure nulls the curve form's property definition, so the two
    // forms exclude each other.
    t->put_its_material_removal_depth_replace(nullptr);
    EXPECT_EQ(curve_property->definition(), nullptr);
    EXPECT_FALSE(t->isset_its_material_removal_depth_curve());
    EXPECT_TRUE(t->isset_its_material_removal_depth());
    // The default depth item built for a null put is a length measure item.
    EXPECT_STREQ(t->get_its_material_removal_depth()->typeName(),
                 "length_measure_with_unit_and_measure_representation_item");
    // Keep leaves both forms set: two properties of one name.
    Cutter_location_trajectory* both = create();
    // With keep, neither put cuts the other, so both forms stay set.
    both->put_its_material_removal_overcut_keep(nullptr);
    both->put_its_material_removal_overcut_curve_keep(nullptr);
    EXPECT_TRUE(both->isset_its_material_removal_overcut());
    EXPECT_TRUE(both->isset_its_material_removal_overcut_curve());
    // One representation holding a length item and a curve: each form takes its own.
    Cutter_location_trajectory* one = create();
    one->put_its_material_removal_depth_keep(nullptr);
    auto* rep = arm_view_as<stp_representation>(path_of(one, "its_material_removal_depth")[3]);
    auto* curve = make<stp_bounded_curve>();
    // Adding a curve to the depth measure's representation makes one representation serve both
    // forms. A fresh object finds the length item as the depth and the curve as the depth curve.
    rep->items()->add(curve);
    Cutter_location_trajectory* f = fresh(one);
    EXPECT_TRUE(f->find_its_material_removal_depth(false));
    EXPECT_TRUE(f->find_its_material_removal_depth_curve(false));
    EXPECT_EQ(f->get_its_material_removal_depth_curve(), curve);
    EXPECT_EQ(f->get_its_material_removal_depth(), one->get_its_material_removal_depth());
    // A measure that is no length is no depth, but it is a total volume.
    Cutter_location_trajectory* v = create();
    // A ratio measure is stored and reads as set here, but a fresh find rejects it as a depth
    // because it is not a length measure.
    v->put_its_material_removal_depth_keep(make<stp_measure_representation_item_and_ratio_measure_with_unit>());
    EXPECT_TRUE(v->isset_its_material_removal_depth());
    EXPECT_FALSE(fresh(v)->find_its_material_removal_depth(false));
}

TEST_F(ArmToolpath, DeviationsAndCrossSection) {
    Cutter_location_trajectory* t = create();
    t->put_path_maximum_deviation(nullptr, false);
    t->put_tool_axis_maximum_deviation(nullptr, false);
    // The tool axis deviation defaults to a plane angle measure item.
    EXPECT_STREQ(t->get_tool_axis_maximum_deviation()->typeName(),
                 "measure_representation_item_and_plane_angle_measure_with_unit");
    EXPECT_EQ(path_of(t, "path_maximum_deviation").size(), 5u);
    auto* line = make<stp_polyline>();
    t->put_cross_section_area_parameters(line, false);
    EXPECT_TRUE(t->isset_cross_section_area_parameters_rep());
    Cutter_location_trajectory* f = fresh(t);
    // populate(false) on a fresh object finds the same paths for both deviations and the cross
    // section, including its representation.
    f->populate(false);
    for (const char* name : {"path_maximum_deviation", "tool_axis_maximum_deviation", "cross_section_area_parameters"})
        EXPECT_EQ(path_of(f, name), path_of(t, name)) << name;
    EXPECT_EQ(path_of(f, "cross_section_area_parameters_rep"), path_of(t, "cross_section_area_parameters_rep"));
    // As with the basic curve, unsetting the representation keeps the held polyline but marks the
    // attribute unset.
    t->unset_cross_section_area_parameters_rep();
    EXPECT_FALSE(t->isset_cross_section_area_parameters());
    EXPECT_EQ(t->get_cross_section_area_parameters(), line);
    // A plane angle item is no path deviation.
    auto path = path_of(f, "path_maximum_deviation");
    // Swaps the item of a valid deviation path for a plane angle item, then offers that path to
    // bind on a new object, which refuses it.
    path[4] = make<stp_measure_representation_item_and_plane_angle_measure_with_unit>();
    ListOfVeskObject list(0);
    for (VeskObject* o : path) list.addTransient(o);
    EXPECT_FALSE(create()->bind_path_maximum_deviation(&list));
}

TEST_F(ArmToolpath, TechnologyReplaceLeavesTheOldRelationshipCut) {
    Cutter_location_trajectory* t = create();
    auto* first = make<stp_machining_technology>();
    auto* second = make<stp_machining_technology>();
    // For technology, element 1 of the path is a technology relationship rather than a property.
    t->put_its_technology_replace(first);
    auto* old = arm_view_as<stp_machining_technology_relationship>(path_of(t, "its_technology")[1]);
    t->put_its_technology_replace(second);
    // Replace nulls only relating_method of the old relationship; related_method still names the
    // first technology, so two relationships remain in the design.
    EXPECT_EQ(old->relating_method(), nullptr);
    EXPECT_EQ(old->related_method(), first);
    EXPECT_EQ(countExact<stp_machining_technology_relationship>(design_), 2);
    EXPECT_EQ(t->get_its_technology(), second);
    // A null put with false builds default machine functions with an empty name and the trajectory
    // description.
    t->put_its_machine_functions(nullptr, false);
    stp_machining_functions* made = t->get_its_machine_functions();
    EXPECT_STREQ(made->description(), "cutter location trajectory");
    EXPECT_STREQ(made->name(), "");
}

TEST_F(ArmToolpath, SecurityClassificationsHoldTheToolpath) {
    Cutter_location_trajectory* t = create();
    // A new element builds an applied classification assignment with one item, a union whose
    // chosen member names the toolpath root.
    ArmPathElement* e = t->new_its_security_classification_element(nullptr);
    auto* assignment = arm_view_as<stp_applied_security_classification_assignment>(e->value());
    ASSERT_NE(assignment, nullptr);
    ASSERT_EQ(assignment->items()->count(), 1u);
    VeskObject* item = arm_element(assignment->items(), 0);
    EXPECT_STREQ(static_cast<VeskUnion*>(vesk_cast(item, &VeskUnion::typePtr))->chosenName(), "_machining_toolpath");
    EXPECT_NE(captured([&] { t->display_its_security_classification(); }).find("    Its_security_classification: [*] "),
              std::string::npos);
    EXPECT_EQ(std::string(e->report().text()).rfind("ITS_SECURITY_CLASSIFICATION [*]: ", 0), 0u);
    Cutter_location_trajectory* f = fresh(t);
    // Each find_all reports one assignment but appends it again, so after two calls the list holds
    // two entries.
    EXPECT_EQ(f->find_all_its_security_classification(false), 1);
    EXPECT_EQ(f->find_all_its_security_classification(false), 1);
    EXPECT_EQ(f->size_its_security_classification(), 2u);
    // Unsetting the element removes the root from the assignment's items; refresh then finds no
    // classification and empties the list.
    e->unset();
    EXPECT_EQ(assignment->items()->count(), 0u);
    t->refresh();
    EXPECT_EQ(t->size_its_security_classification(), 0u);
}

TEST_F(ArmToolpath, RefreshAndDetach) {
    Cutter_location_trajectory* t = create();
    t->put_its_id("p");
    t->put_its_priority("required");
    t->put_basiccurve_replace(make<stp_polyline>());
    auto* property = path_of(t, "basiccurve")[1];
    // Moving the basic curve's property to the trash breaks that chain; refresh then forgets the
    // curve but keeps the priority, whose chain is intact.
    property->moveToDesign(vesk_trash(), 0, false);
    t->refresh();
    EXPECT_EQ(t->get_basiccurve(), nullptr);
    EXPECT_TRUE(t->isset_its_priority());
    auto* r = arm_view_as<stp_machining_toolpath>(t->root());
    // detach drops the root and leaves the root's name null, so the id written by put_its_id is
    // gone from it. A second detach runs with no root and leaves no id.
    t->detach();
    EXPECT_EQ(t->root(), nullptr);
    EXPECT_EQ(r->name(), nullptr);
    t->detach();
    EXPECT_EQ(t->get_its_id(), nullptr);
}

// A trajectory with every attribute of the class order set: the golden file.
TEST_F(ArmToolpath, ATrajectoryWithEveryAttributeIsWrittenInClassOrder) {
    Cutter_location_trajectory* t = create();
    t->put_its_id("every");
    t->put_its_priority("required");
    t->put_its_type("contact");
    t->put_its_direction("beginning to end");
    // Null with false builds default content for each of these choices, so every chain exists
    // before the save.
    t->put_ratio_speed(nullptr, false);
    t->put_its_technology(nullptr, false);
    t->put_its_machine_functions(nullptr, false);
    t->new_its_security_classification_element(nullptr);
    // These attributes have no dedicated calls here and are put through the generic arm_put with
    // null and false to build their defaults.
    for (const char* name : {"cross_section_area_parameters", "its_material_removal_overcut_curve", "basiccurve",
                             "its_toolref_direction", "its_toolaxis", "tool_axis_maximum_deviation",
                             "its_material_removal_depth_curve", "surface_normal", "its_material_removal_overcut",
                             "its_material_removal_total_volume", "path_maximum_deviation"})
        t->arm_put(t->info()->attribute(name), nullptr, false);
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // The saved file is masked with arm_masked_file before it is compared with the golden fixture.
    EXPECT_EQ(arm_masked_file(dir_ / "toolpath.stp"), readFile(std::string(VESK_TEST_FIXTURES) + "/toolpath.stp"));
    // Read back, a fresh object finds every path at the same numbers.
    captureMessages([&] { back_ = vesk_read_file((dir_ / "toolpath.stp").c_str()); });
    ASSERT_NE(back_, nullptr);
    auto* r = arm_first_exact<stp_machining_toolpath>(back_);
    ASSERT_NE(r, nullptr);
    // An object attached to the read-back root is populated and then compared by entity number,
    // not by pointer, because the objects belong to a different design.
    auto* f = arm_attach<Cutter_location_trajectory>(r);
    ASSERT_NE(f, nullptr);
    f->populate(false);
    for (const ArmAttrInfo& a : t->info()->attributes) {
        if (a.row->kind == ArmKind::kAggregate) {
            // The one aggregate attribute holds the single classification added above.
            EXPECT_EQ(f->arm_size(a.index), 1u);
            continue;
        }
        // The speed choices left unset may be found on the ratio chain.
        if (!t->arm_isset(a.index)) continue;
        // Attributes marked as skipped are searched for explicitly before their paths are
        // compared.
        if (a.skipped()) f->arm_find(a.index, false);
        std::vector<int> want, got;
        for (VeskObject* o : path_of(t, a.row->name)) want.push_back(o->entityNumber());
        for (VeskObject* o : path_of(f, a.row->name)) got.push_back(o->entityNumber());
        EXPECT_EQ(got, want) << a.row->name;
    }
}

// A search reads only: a representation without an item set keeps none.
TEST_F(ArmToolpath, FindWritesNothingIntoTheDesign) {
    Cutter_location_trajectory* t = create();
    // keep with null builds an empty representation, and nulling its items attribute leaves a
    // representation that has no item set at all.
    t->put_basiccurve_rep_keep(nullptr);
    auto* rep = t->get_basiccurve_rep();
    ASSERT_NE(rep, nullptr);
    VeskAttribute* items = rep->getAttribute("items");
    rep->putObjectAttr(items, 0, nullptr);
    Cutter_location_trajectory* f = fresh(t);
    // The failing search must not create an item set, so items is still null afterwards, while the
    // representation itself is still found.
    EXPECT_FALSE(f->find_basiccurve(false));
    EXPECT_EQ(rep->getObject(items, 0), nullptr);
    EXPECT_TRUE(f->find_basiccurve_rep(false));
}

}  // namespace
