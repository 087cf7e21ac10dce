// The 2D profiles and the linear travel path: profiles written by another
// system read as their mappings say (item names whole, measure kinds, the
// chain the first attribute fixes), the texts and paths the puts make, the
// n-gon's two diameters and its count, the representation's put and unset,
// and the golden file of what these classes write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/framework/plax_measures.h"
#include "arm/profiles/profiles.h"
#include "arm_class_files.h"
#include "arm_engine_generic.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

// The attribute's path on the object by entity numbers; empty when unset.
Numbers path_of(ArmPathObject* o, const char* attr) {
    ListOfVeskObject list(0);
    return arm_test_numbers(o->arm_get_path(o->info()->attribute(attr), &list));
}

class ArmProfiles : public ArmDesignSuite {
protected:
    ArmProfiles() : ArmDesignSuite("profiles.stp") {}
    stp_measure_representation_item* mm(double v) { return plax_measure(design_, v, kPlaxMillimetre); }
};

// ---- Profiles written elsewhere -------------------------------------------------------------

// Each attribute of each class read from a file written by hand from the
// mappings: item names are compared whole (case, blanks, underscores), an
// item of the other measure kind is none, and each class reads its own
// chains.
TEST_F(ArmProfiles, ProfilesWrittenElsewhereAreReadAsTheirMappingsSay) {
    back_ = arm_read_fixture("profiles_from_elsewhere.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);
    struct Case {
        const ArmClassDef* def;
        int32_t root;
        const char* attribute;
        Numbers path;
    };
    const Case cases[] = {
        // "Width" and a plane angle "width" are no width.
        {&arm_engine_def_Rounded_u_profile, 1, "width", {1, 2, 3, 4, 6}},
        {&arm_engine_def_Rounded_u_profile, 1, "depth", {1, 2, 3, 4, 7}},
        {&arm_engine_def_Rounded_u_profile, 1, "placement", {1, 2, 3, 4, 5}},
        {&arm_engine_def_Rounded_u_profile, 1, "placement_rep", {1, 2, 3, 4}},
        // The radius fixes the first chain; "sweep_angle" is no sweep
        // angle, so it and the placement come from the second chain, and a
        // length "sweep angle" there is none either.
        {&arm_engine_def_Partial_circular_profile, 20, "radius", {20, 21, 22, 23, 24}},
        {&arm_engine_def_Partial_circular_profile, 20, "sweep_angle", {20, 26, 27, 28, 29}},
        {&arm_engine_def_Partial_circular_profile, 20, "placement", {20, 26, 27, 28, 30}},
        {&arm_engine_def_Partial_circular_profile, 20, "placement_rep", {20, 21, 22, 23}},
        // "profile_length" is none; "orientation " is no placement.
        {&arm_engine_def_Linear_profile, 40, "profile_length", {40, 41, 42, 43, 45}},
        {&arm_engine_def_Linear_profile, 40, "placement", {}},
        // A length "profile angle" is none; "tilt_angle" is none.
        {&arm_engine_def_Vee_profile, 50, "profile_angle", {50, 51, 52, 53, 56}},
        {&arm_engine_def_Vee_profile, 50, "profile_radius", {50, 51, 52, 53, 57}},
        {&arm_engine_def_Vee_profile, 50, "tilt_angle", {50, 51, 52, 53, 58}},
        {&arm_engine_def_Vee_profile, 50, "first_side_length", {50, 51, 52, 53, 59}},
        {&arm_engine_def_Vee_profile, 50, "second_side_length", {50, 51, 52, 53, 60}},
        {&arm_engine_def_Vee_profile, 50, "placement", {50, 51, 52, 53, 54}},
        // The depth lies under the property "depth"; a plane angle "depth"
        // in the parameter representation is none.
        {&arm_engine_def_Square_u_profile, 70, "width", {70, 71, 72, 73, 75}},
        {&arm_engine_def_Square_u_profile, 70, "first_radius", {70, 71, 72, 73, 76}},
        {&arm_engine_def_Square_u_profile, 70, "first_angle", {70, 71, 72, 73, 77}},
        {&arm_engine_def_Square_u_profile, 70, "second_radius", {70, 71, 72, 73, 78}},
        {&arm_engine_def_Square_u_profile, 70, "second_angle", {70, 71, 72, 73, 79}},
        {&arm_engine_def_Square_u_profile, 70, "depth", {70, 80, 81, 82, 83}},
        {&arm_engine_def_Square_u_profile, 70, "placement", {70, 71, 72, 73, 74}},
        // A length "first angle" is no first angle.
        {&arm_engine_def_Tee_profile, 100, "first_angle", {100, 101, 102, 103, 105}},
        {&arm_engine_def_Tee_profile, 100, "second_angle", {100, 101, 102, 103, 106}},
        {&arm_engine_def_Tee_profile, 100, "cross_bar_width", {100, 101, 102, 103, 107}},
        {&arm_engine_def_Tee_profile, 100, "cross_bar_depth", {100, 101, 102, 103, 108}},
        {&arm_engine_def_Tee_profile, 100, "radius", {100, 101, 102, 103, 109}},
        {&arm_engine_def_Tee_profile, 100, "width", {100, 101, 102, 103, 110}},
        {&arm_engine_def_Tee_profile, 100, "first_offset", {100, 101, 102, 103, 111}},
        {&arm_engine_def_Tee_profile, 100, "second_offset", {100, 101, 102, 103, 112}},
        {&arm_engine_def_Tee_profile, 100, "placement", {100, 101, 102, 103, 104}},
        {&arm_engine_def_Ngon_profile, 120, "diameter_across", {120, 121, 122, 123, 125}},
        {&arm_engine_def_Ngon_profile, 120, "number_of_sides", {120, 121, 122, 123, 126}},
        {&arm_engine_def_Ngon_profile, 120, "placement", {120, 121, 122, 123, 124}},
        {&arm_engine_def_Ngon_profile, 120, "diameter_circmscribed", {}},
        // A "number of sides" holding a length is found but holds no count.
        {&arm_engine_def_Ngon_profile, 140, "diameter_circmscribed", {140, 141, 142, 143, 144}},
        {&arm_engine_def_Ngon_profile, 140, "number_of_sides", {}},
        {&arm_engine_def_Circular_closed_profile, 160, "diameter", {160, 161, 162, 163, 165}},
        {&arm_engine_def_Rectangular_closed_profile, 170, "profile_width", {170, 171, 172, 173, 175}},
        {&arm_engine_def_Rectangular_closed_profile, 170, "profile_length", {170, 171, 172, 173, 176}},
        {&arm_engine_def_Rectangular_closed_profile, 170, "placement", {170, 171, 172, 173, 177}},
        // The curve is the polyline, not the plain item; the placement has
        // a chain of its own.
        {&arm_engine_def_General_closed_profile, 200, "closed_profile_shape", {200, 205, 206, 207, 209}},
        {&arm_engine_def_General_closed_profile, 200, "closed_profile_shape_rep", {200, 205, 206, 207}},
        {&arm_engine_def_General_closed_profile, 200, "placement", {200, 201, 202, 203, 204}},
        // A curve in a plain shape representation is none.
        {&arm_engine_def_General_profile, 220, "its_profile", {220, 221, 222, 223, 224}},
        {&arm_engine_def_General_profile, 220, "placement", {}},
        // "Distance" is none; the direction lies under a second property.
        {&arm_engine_def_Linear_path, 240, "distance", {240, 241, 242, 243, 244}},
        {&arm_engine_def_Linear_path, 240, "placement", {240, 241, 242, 243, 245}},
        {&arm_engine_def_Linear_path, 240, "its_direction", {240, 247, 248, 249, 250}},
    };
    std::map<std::pair<const ArmClassDef*, int32_t>, ArmPathObject*> objects;
    for (const Case& c : cases) {
        ArmPathObject*& o = objects[{c.def, c.root}];
        if (!o) {
            o = arm_found_object(c.def, n[c.root]);
            ASSERT_NE(o, nullptr) << c.def->name;
            o->populate(false);
        }
        o->arm_find(o->info()->attribute(c.attribute), false);
        EXPECT_EQ(path_of(o, c.attribute), c.path) << c.def->name << "." << c.attribute;
    }
    auto* ngon = dynamic_cast<Ngon_profile*>(objects[{&arm_engine_def_Ngon_profile, 120}]);
    EXPECT_EQ(ngon->get_number_of_sides(), 6.0);
    EXPECT_NE(std::string(ngon->number_of_sides_report().text()).find(", [6]"), std::string::npos);
    auto* odd = dynamic_cast<Ngon_profile*>(objects[{&arm_engine_def_Ngon_profile, 140}]);
    EXPECT_EQ(arm_test_number(odd->arm_get(odd->info()->attribute("number_of_sides"))), 145);
    EXPECT_EQ(odd->get_number_of_sides(), kArmUnsetReal);
    EXPECT_FALSE(odd->isset_number_of_sides());

    // Held nodes come first: once the radius fixed the first chain, only
    // the search that may leave it finds the sweep angle.
    auto* arc = arm_attach<Partial_circular_profile>(n[20]);
    ASSERT_TRUE(arc->find_radius(true));
    EXPECT_FALSE(arc->find_sweep_angle(true));
    EXPECT_FALSE(arc->find_placement(true));
    EXPECT_TRUE(arc->find_placement(false));

    // Each find callback takes its own root entity only.
    EXPECT_EQ(General_profile::find(n[200]), nullptr);
    EXPECT_EQ(General_closed_profile::find(n[220]), nullptr);
    EXPECT_EQ(Linear_path::find(n[1]), nullptr);
    EXPECT_EQ(Tee_profile::find(nullptr), nullptr);
    ARMObject* tee = Tee_profile::find(n[100]);
    ASSERT_NE(tee, nullptr);
    EXPECT_NE(tee->cast_to_Open_profile_IF(), nullptr);
    EXPECT_EQ(tee->cast_to_Closed_profile_IF(), nullptr);
    ARMObject* found_ngon_profile = Ngon_profile::find(n[120]);
    ASSERT_NE(found_ngon_profile, nullptr);
    EXPECT_NE(found_ngon_profile->cast_to_Closed_profile_IF(), nullptr);
    ARMObject* found_linear_path = Linear_path::find(n[240]);
    ASSERT_NE(found_linear_path, nullptr);
    EXPECT_EQ(found_linear_path->cast_to_Profile_IF(), nullptr);
}

// The display prints the walked attributes in the class's order and never
// the representation; an unset attribute prints "<UNSET>".
TEST_F(ArmProfiles, TheDisplayFollowsTheClassOrderAndLeavesOutTheRepresentation) {
    back_ = arm_read_fixture("profiles_from_elsewhere.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);
    auto* u = arm_attach<Rounded_u_profile>(n[1]);
    u->populate(false);
    testing::internal::CaptureStdout();
    u->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    const size_t depth = shown.find("    depth: #1, #2, #3, #4, #7 (");
    const size_t placement = shown.find("    placement: #1, #2, #3, #4, #5 (axis2_placement_3d) \n");
    const size_t width = shown.find("    width: ");
    EXPECT_EQ(shown.rfind("Rounded_u_profile: #1 (rounded_u_profile)\n", 0), 0u) << shown;
    EXPECT_LT(depth, placement);
    EXPECT_LT(placement, width);
    EXPECT_NE(width, std::string::npos);
    EXPECT_EQ(shown.find("placement_rep"), std::string::npos);
    const std::string report = u->report().text();
    EXPECT_NE(report.find(" * DEPTH: #1, #2, #3, #4, #7\n * PLACEMENT: "), std::string::npos) << report;
    EXPECT_EQ(report.find("PLACEMENT_REP"), std::string::npos);
}

// ---- What the puts make ---------------------------------------------------------------------

// A put without a value on a bare root makes the chain and an item named as
// the class's mapping says; the property carries the class's texts.
TEST_F(ArmProfiles, APutWithoutValueMakesTheChainAndANamedItem) {
    struct Case {
        const ArmClassDef* def;
        const char* attribute;
        const char* item_name;
        const char* item_entity;
        const char* property_name;
        const char* property_description;
    };
    const Case cases[] = {
        {&arm_engine_def_Circular_closed_profile, "diameter", "diameter",
         "length_measure_with_unit_and_measure_representation_item", "", ""},
        {&arm_engine_def_Linear_profile, "profile_length", "profile length",
         "length_measure_with_unit_and_measure_representation_item", "", ""},
        {&arm_engine_def_Partial_circular_profile, "sweep_angle", "sweep angle",
         "measure_representation_item_and_plane_angle_measure_with_unit", "", ""},
        {&arm_engine_def_Vee_profile, "first_side_length", "first side length",
         "length_measure_with_unit_and_measure_representation_item", "", ""},
        {&arm_engine_def_Square_u_profile, "second_angle", "second angle",
         "measure_representation_item_and_plane_angle_measure_with_unit", "", ""},
        {&arm_engine_def_Square_u_profile, "depth", "depth", "length_measure_with_unit_and_measure_representation_item",
         "depth", ""},
        {&arm_engine_def_Tee_profile, "cross_bar_depth", "cross bar depth",
         "length_measure_with_unit_and_measure_representation_item", "", ""},
        {&arm_engine_def_Ngon_profile, "diameter_circmscribed", "circumscribed diameter",
         "length_measure_with_unit_and_measure_representation_item", "", ""},
        {&arm_engine_def_Linear_path, "distance", "distance", "length_measure_with_unit_and_measure_representation_item",
         "", "linear"},
        {&arm_engine_def_Linear_path, "its_direction", "", "direction", "", "linear"},
        {&arm_engine_def_General_profile, "placement", "orientation", "axis2_placement_3d", "orientation", ""},
        {&arm_engine_def_General_closed_profile, "closed_profile_shape", "", "polyline", "", ""},
        {&arm_engine_def_Rectangular_closed_profile, "placement", "orientation", "axis2_placement_3d", "", ""},
    };
    for (const Case& c : cases) {
        ArmPathObject* o = c.def->create_for_root(arm_engine_new_root(c.def, design_), false);
        const int a = o->info()->attribute(c.attribute);
        o->arm_put(a, nullptr, false);
        const std::string where = std::string(c.def->name) + "." + c.attribute;
        ASSERT_TRUE(o->arm_isset(a)) << where;
        ListOfVeskObject list(0);
        const Path path = arm_path_objects(o->arm_get_path(a, &list));
        ASSERT_EQ(path.size(), 5u) << where;
        EXPECT_EQ(className(path[4]), c.item_entity) << where;
        EXPECT_EQ(arm_test_text(path[4], "name"), c.item_name) << where;
        EXPECT_EQ(arm_test_text(path[1], "name"), c.property_name) << where;
        EXPECT_EQ(arm_test_text(path[1], "description"), c.property_description) << where;
        // A fresh object finds what the put made.
        ArmPathObject* fresh = c.def->create_for_root(o->root(), false);
        EXPECT_TRUE(fresh->arm_find(a, true)) << where;
        EXPECT_EQ(fresh->arm_get(a), path[4]) << where;
    }
}

// The measures and the placement are items of one representation; a given
// item is renamed; the representation's put forgets the items, its unset
// cuts the chain from the root.
TEST_F(ArmProfiles, MeasuresAndPlacementShareOneRepresentation) {
    auto* p = Vee_profile::create_for_root(make<stp_vee_profile>(), false);
    p->put_profile_angle(nullptr, false);
    stp_measure_representation_item* given = mm(20.0);
    given->name("something");
    p->put_first_side_length(given, false);
    p->put_placement(nullptr, false);
    EXPECT_EQ(arm_test_text(given, "name"), "first side length");
    ListOfVeskObject list(0);
    const Path angle = arm_path_objects(p->get_profile_angle_path(&list));
    const Path side = arm_path_objects(p->get_first_side_length_path(&list));
    const Path placement = arm_path_objects(p->get_placement_path(&list));
    ASSERT_EQ(angle.size(), 5u);
    EXPECT_EQ(Path(angle.begin(), angle.end() - 1), Path(side.begin(), side.end() - 1));
    EXPECT_EQ(Path(angle.begin(), angle.end() - 1), Path(placement.begin(), placement.end() - 1));
    auto* rep = arm_view_as<stp_representation>(angle[3]);
    EXPECT_EQ(rep->items()->count(), 3u);
    EXPECT_EQ(className(angle[2]), "shape_definition_representation");

    // The placement's unset takes its item out only.
    p->unset_placement();
    EXPECT_EQ(rep->items()->count(), 2u);
    EXPECT_TRUE(p->isset_profile_angle());
    EXPECT_TRUE(p->isset_placement_rep());

    // The representation's unset cuts the property from the root: every
    // measure reads unset, the items stay held until refresh.
    p->unset_placement_rep();
    EXPECT_FALSE(p->isset_profile_angle());
    EXPECT_FALSE(p->isset_first_side_length());
    EXPECT_EQ(p->get_first_side_length(), given);
    EXPECT_FALSE(Vee_profile::create_for_root(p->root(), false)->find_profile_angle(false));

    // A put of another representation forgets every item held; they stay
    // in the old one.
    auto* q = Vee_profile::create_for_root(make<stp_vee_profile>(), false);
    q->put_tilt_angle(nullptr, false);
    q->put_placement(nullptr, false);
    stp_representation* old = q->get_placement_rep();
    q->put_placement_rep(nullptr, false);
    EXPECT_EQ(q->get_tilt_angle(), nullptr);
    EXPECT_EQ(q->get_placement(), nullptr);
    EXPECT_NE(q->get_placement_rep(), old);
    EXPECT_EQ(old->items()->count(), 2u);
    EXPECT_TRUE(q->isset_placement_rep());
}

// The square U's depth has a chain of its own that the representation's
// put and unset leave alone.
TEST_F(ArmProfiles, TheSquareUsDepthHasAChainOfItsOwn) {
    auto* p = Square_u_profile::create_for_root(make<stp_square_u_profile>(), false);
    p->put_first_angle(nullptr, false);
    p->put_depth(nullptr, false);
    ListOfVeskObject list(0);
    const Path angle = arm_path_objects(p->get_first_angle_path(&list));
    const Path depth = arm_path_objects(p->get_depth_path(&list));
    ASSERT_EQ(depth.size(), 5u);
    EXPECT_NE(depth[1], angle[1]);
    EXPECT_NE(depth[3], angle[3]);
    EXPECT_EQ(arm_test_text(depth[1], "name"), "depth");
    EXPECT_EQ(className(depth[3]), "shape_representation_with_parameters");
    p->put_placement_rep(nullptr, false);
    EXPECT_EQ(p->get_first_angle(), nullptr);
    EXPECT_TRUE(p->isset_depth());
    p->unset_placement_rep();
    EXPECT_TRUE(p->isset_depth());
    // Unset cuts the depth property from the root.
    p->unset_depth();
    EXPECT_FALSE(Square_u_profile::create_for_root(p->root(), false)->find_depth(false));
    EXPECT_NE(depth[1]->design(), nullptr);
}

// The depth's search prefers a parameter representation: the first search
// takes no other, the full search one only when it finds nothing else.
TEST_F(ArmProfiles, TheSquareUsDepthIsReadFromAnotherRepresentationOnlyAsALastResort) {
    auto* p = Square_u_profile::create_for_root(make<stp_square_u_profile>(), false);
    auto* plain = make<stp_shape_representation>();
    p->put_depth(nullptr, false);
    ListOfVeskObject list(0);
    const Path depth = arm_path_objects(p->get_depth_path(&list));
    ASSERT_EQ(depth.size(), 5u);
    // The depth's representation made plain: bind takes it, the first
    // search does not, the full search does.
    auto* link = arm_view_as<stp_property_definition_representation>(depth[2]);
    link->used_representation(plain);
    plain->items()->add(depth[4]);
    EXPECT_FALSE(arm_attach<Square_u_profile>(p->root())->find_depth(true));
    auto* wide = arm_attach<Square_u_profile>(p->root());
    ASSERT_TRUE(wide->find_depth(false));
    EXPECT_TRUE(wide->isset_depth());
    EXPECT_EQ(wide->get_depth(), depth[4]);
    ListOfVeskObject path(0);
    for (VeskObject* o : {depth[0], depth[1], depth[2], static_cast<VeskObject*>(plain), depth[4]})
        path.addTransient(o);
    EXPECT_TRUE(arm_attach<Square_u_profile>(p->root())->bind_depth(&path));
    // A depth in a parameter representation wins over the plain one.
    auto* q = Square_u_profile::create_for_root(p->root(), false);
    q->put_depth(nullptr, true);
    auto* later = arm_attach<Square_u_profile>(p->root());
    ASSERT_TRUE(later->find_depth(false));
    EXPECT_EQ(later->get_depth(), q->get_depth());
}

// With every attribute set, the claims follow the class order, each
// shared node claimed at its first claim: the order the save numbers them.
TEST_F(ArmProfiles, TheSquareUsClaimsFollowTheClassOrder) {
    auto* p = Square_u_profile::create_for_root(make<stp_square_u_profile>(), false);
    // Put in another order than the claims'.
    p->put_placement(nullptr, false);
    for (const char* attr : {"first_radius", "second_radius", "second_angle", "width", "first_angle", "depth"})
        p->arm_put(p->info()->attribute(attr), nullptr, false);
    ListOfVeskObject list(0);
    const Path angle = arm_path_objects(p->get_first_angle_path(&list));
    const Path depth = arm_path_objects(p->get_depth_path(&list));
    ASSERT_EQ(angle.size(), 5u);
    ASSERT_EQ(depth.size(), 5u);
    p->claim_objects();
    const Path owned = arm_test_owned(p);
    const Path expected = {angle[3],           angle[4], angle[2], angle[1], p->get_width(), p->get_second_angle(),
                           p->get_second_radius(), p->get_first_radius(), depth[1], depth[2], depth[4], depth[3],
                           p->get_placement()};
    EXPECT_EQ(owned, expected);
}

// The general profiles keep the curve and the placement in two chains;
// the representation's put forgets the curve, and only a curve kind is
// found again, though bind takes any item.
TEST_F(ArmProfiles, TheGeneralProfilesKeepTheCurveAndThePlacementApart) {
    auto* p = General_closed_profile::create_for_root(make<stp_closed_path_profile>(), false);
    p->put_closed_profile_shape(make<stp_representation_item>(), false);
    p->put_placement(nullptr, false);
    ListOfVeskObject list(0);
    const Path curve = arm_path_objects(p->get_closed_profile_shape_path(&list));
    const Path placement = arm_path_objects(p->get_placement_path(&list));
    ASSERT_EQ(curve.size(), 5u);
    ASSERT_EQ(placement.size(), 5u);
    EXPECT_NE(curve[1], placement[1]);
    EXPECT_EQ(className(curve[2]), "property_definition_representation");
    EXPECT_EQ(className(curve[3]), "path_shape_representation");

    // A plain item is no curve to a fresh object's find; bind takes it.
    auto* fresh = arm_attach<General_closed_profile>(p->root());
    EXPECT_FALSE(fresh->find_closed_profile_shape(false));
    ListOfVeskObject path(0);
    for (VeskObject* o : curve) path.addTransient(o);
    EXPECT_TRUE(fresh->bind_closed_profile_shape(&path));
    EXPECT_EQ(fresh->get_closed_profile_shape(), curve[4]);

    p->put_closed_profile_shape_rep(nullptr, false);
    EXPECT_EQ(p->get_closed_profile_shape(), nullptr);
    EXPECT_TRUE(p->isset_closed_profile_shape_rep());

    // Sole form: the placement's unset cuts its property from the root.
    p->unset_placement();
    EXPECT_EQ(p->get_placement_rep(), nullptr);
    EXPECT_FALSE(arm_attach<General_closed_profile>(p->root())->find_placement(false));
    EXPECT_TRUE(arm_attach<General_closed_profile>(p->root())->find_closed_profile_shape_rep(false));
}

// The travel path's direction lies under a second property, which the
// representation's unset leaves set.
TEST_F(ArmProfiles, TheTravelPathsDirectionHasAPropertyOfItsOwn) {
    auto* p = Linear_path::create_for_root(make<stp_path_feature_component>(), false);
    p->put_distance(nullptr, false);
    p->put_its_direction(nullptr, false);
    ListOfVeskObject list(0);
    const Path distance = arm_path_objects(p->get_distance_path(&list));
    const Path direction = arm_path_objects(p->get_its_direction_path(&list));
    ASSERT_EQ(direction.size(), 5u);
    EXPECT_NE(direction[1], distance[1]);
    EXPECT_EQ(className(direction[3]), "direction_shape_representation");
    p->unset_placement_rep();
    EXPECT_FALSE(p->isset_distance());
    EXPECT_TRUE(p->isset_its_direction());
}

// placement_rep has no nodes of its own: its value is the shared
// representation, the one that holds the class's measure items, also
// when the placement is found afterwards on a second property path (and
// then holds that path as its own nodes).
TEST_F(ArmProfiles, ThePlacementRepIsTheSharedRepresentationWhereverThePlacementIsFound) {
    for (const ArmClassDef* def :
         {&arm_engine_def_Circular_closed_profile, &arm_engine_def_Rectangular_closed_profile,
          &arm_engine_def_General_closed_profile, &arm_engine_def_General_profile, &arm_engine_def_Linear_profile,
          &arm_engine_def_Partial_circular_profile, &arm_engine_def_Rounded_u_profile,
          &arm_engine_def_Square_u_profile, &arm_engine_def_Vee_profile, &arm_engine_def_Tee_profile,
          &arm_engine_def_Ngon_profile, &arm_engine_def_Linear_path}) {
        SCOPED_TRACE(def->name);
        const ArmClassInfo* info = arm_class_info(def);
        const int placement = info->attribute("placement"), rep = info->attribute("placement_rep");
        // The first path: the class's other attributes; the second: a
        // placement put by an object that holds no node.
        ArmPathObject* first = def->create_for_root(arm_engine_new_root(def, design_), true);
        VeskObject* root = first->root();
        for (const ArmAttrInfo& a : info->attributes)
            if (a.index != placement && a.index != rep) arm_generic::put_value(first, a, false);
        ArmPathObject* second = def->create_for_root(root, false);
        second->arm_put(placement, nullptr, false);
        const Numbers placed = path_of(second, "placement");
        ASSERT_EQ(placed.size(), 5u);
        // The shared representation of the first path, when the class has
        // items in it (the sole form has none).
        Numbers shared;
        for (const ArmAttrInfo& a : info->attributes) {
            const Numbers p = path_of(first, a.row->name);
            if (a.index != rep && p.size() == 5u && first->node_of(a.index, 2) == first->node_of(placement, 2))
                shared = Numbers(p.begin(), p.begin() + 4);
        }
        // The measures found first, then the placement: the full search.
        for (bool by_populate : {false, true}) {
            ArmPathObject* f = def->create_for_root(root, false);
            for (const ArmAttrInfo& a : info->attributes)
                if (a.index != placement && a.index != rep && a.row->kind == ArmKind::kSingle) f->arm_find(a.index, false);
            if (by_populate) f->populate(false);
            else ASSERT_TRUE(f->arm_find(placement, false));
            EXPECT_EQ(path_of(f, "placement"), placed);
            if (shared.empty()) continue;
            EXPECT_EQ(path_of(f, "placement_rep"), shared);
            ASSERT_NE(f->arm_get(rep), nullptr);
            EXPECT_EQ(static_cast<int32_t>(f->arm_get(rep)->entityNumber()), shared[3]);
            EXPECT_TRUE(f->arm_find(rep, false));
            EXPECT_EQ(path_of(f, "placement_rep"), shared);
        }
    }
}

// ---- The n-gon ------------------------------------------------------------------------------

TEST_F(ArmProfiles, TheNgonsDiametersExcludeEachOtherOnAnUnsetFirstPut) {
    auto* p = Ngon_profile::create_for_root(make<stp_ngon_closed_profile>(), false);
    p->put_diameter_circmscribed(nullptr, false);
    stp_measure_representation_item* circumscribed = p->get_diameter_circmscribed();
    p->put_diameter_across(nullptr, false);
    EXPECT_TRUE(p->isset_diameter_circmscribed());
    EXPECT_TRUE(p->isset_diameter_across());
    auto* rep = arm_view_as<stp_representation>(p->get_placement_rep());
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->items()->count(), 2u);
    p->put_diameter_across(nullptr, true);
    EXPECT_FALSE(p->isset_diameter_circmscribed());
    EXPECT_TRUE(p->isset_diameter_across());
    EXPECT_FALSE(arm_path_reaches(rep->items(), circumscribed, 1));
    EXPECT_NE(circumscribed->design(), nullptr);
    p->put_diameter_circmscribed(nullptr, true);
    EXPECT_FALSE(p->isset_diameter_across());
    EXPECT_TRUE(p->isset_diameter_circmscribed());
}

TEST_F(ArmProfiles, TheNgonsSidesAreACountInOneItem) {
    auto* p = Ngon_profile::create_for_root(make<stp_ngon_closed_profile>(), false);
    EXPECT_EQ(p->get_number_of_sides(), kArmUnsetReal);
    p->put_number_of_sides(6);
    ListOfVeskObject list(0);
    const Path path = arm_path_objects(p->get_number_of_sides_path(&list));
    ASSERT_EQ(path.size(), 5u);
    VeskObject* item = path[4];
    EXPECT_EQ(className(item), "measure_representation_item");
    EXPECT_EQ(arm_test_text(item, "name"), "number of sides");
    p->put_number_of_sides(8);
    EXPECT_EQ(p->get_number_of_sides(), 8.0);
    EXPECT_EQ(arm_path_objects(p->get_number_of_sides_path(&list)), path);
    EXPECT_EQ(arm_view_as<stp_representation>(path[3])->items()->count(), 1u);
    auto* fresh = arm_attach<Ngon_profile>(p->root());
    fresh->populate(false);
    EXPECT_EQ(fresh->get_number_of_sides(), 8.0);
    testing::internal::CaptureStdout();
    fresh->display_number_of_sides();
    EXPECT_NE(testing::internal::GetCapturedStdout().find(" [8]\n"), std::string::npos);
}

// ---- Golden file ----------------------------------------------------------------------------

TEST_F(ArmProfiles, TheProfilesFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def :
         {&arm_engine_def_Circular_closed_profile, &arm_engine_def_Rectangular_closed_profile,
          &arm_engine_def_General_closed_profile, &arm_engine_def_Ngon_profile, &arm_engine_def_General_profile,
          &arm_engine_def_Linear_profile, &arm_engine_def_Partial_circular_profile, &arm_engine_def_Rounded_u_profile,
          &arm_engine_def_Square_u_profile, &arm_engine_def_Vee_profile, &arm_engine_def_Tee_profile,
          &arm_engine_def_Linear_path})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "profiles.stp", "profiles.stp", roots, &back_);
}

}  // namespace
