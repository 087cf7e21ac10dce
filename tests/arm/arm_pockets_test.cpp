// The pocket bottom conditions: bottoms written by other systems read by
// every bottom class, the radiused bottom's two radii on one chain and its
// centre on another, the texts the puts write, and the golden file of what
// these classes write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/plax_measures.h"
#include "arm/pockets/pocket.h"
#include "arm/pockets/pocket_bottoms.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }

Numbers numbers(VeskPtrList* list) {
    Numbers out;
    for (VeskObject* o : arm_path_objects(list)) out.push_back(number(o));
    return out;
}

std::string text(VeskObject* o, const char* attr) {
    const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
    return s ? s : "<null>";
}

class ArmPockets : public ArmDesignSuite {
protected:
    ArmPockets() : ArmDesignSuite("pocket_bottoms.stp") {}
    stp_measure_representation_item* mm(double v) { return plax_measure(design_, v, kPlaxMillimetre); }
    VeskObject* bottom() { return make<stp_pocket_bottom>(); }
};

// ---- Bottoms written elsewhere ---------------------------------------------------------------

// Every bottom class takes every pocket_bottom and reads the "radius" item
// whoever wrote it; the kind text is never read.
TEST_F(ArmPockets, EveryBottomClassReadsTheRadiusItemOfAnyBottom) {
    back_ = arm_read_fixture("pocket_bottoms_from_elsewhere.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);
    struct Case {
        int32_t root;
        Numbers path;
    };
    // #6 "Radius", #7 a plane angle and #11 in a plain shape representation
    // are none.
    for (const Case& c : {Case{1, {1, 2, 3, 4, 5}}, Case{20, {20, 21, 22, 23, 24}}}) {
        ListOfVeskObject list(0);
        auto* planar = arm_attach<Planar_pocket_bottom_condition>(n[c.root]);
        ASSERT_NE(planar, nullptr);
        planar->populate(false);
        EXPECT_EQ(numbers(planar->get_planar_radius_path(&list)), c.path) << c.root;
        auto* through = arm_attach<Through_pocket_bottom_condition>(n[c.root]);
        ASSERT_NE(through, nullptr);
        through->populate(false);
        EXPECT_EQ(numbers(through->get_planar_radius_path(&list)), c.path) << c.root;
        auto* general = arm_attach<General_pocket_bottom_condition>(n[c.root]);
        ASSERT_NE(general, nullptr);
        general->populate(false);
        EXPECT_EQ(numbers(general->get_planar_radius_path(&list)), c.path) << c.root;
        EXPECT_FALSE(general->isset_shape());
        auto* radiused = arm_attach<Radiused_pocket_bottom_condition>(n[c.root]);
        ASSERT_NE(radiused, nullptr);
        radiused->populate(false);
        EXPECT_EQ(numbers(radiused->get_planar_radius_path(&list)), c.path) << c.root;
    }
    // Only a pocket_bottom is a root.
    EXPECT_EQ(Planar_pocket_bottom_condition::find(n[2]), nullptr);
    EXPECT_EQ(General_pocket_bottom_condition::find(nullptr), nullptr);
}

TEST_F(ArmPockets, ARadiusedBottomWrittenElsewhereIsReadAsItsMappingSays) {
    back_ = arm_read_fixture("pocket_bottoms_from_elsewhere.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);
    ListOfVeskObject list(0);
    auto* r = arm_attach<Radiused_pocket_bottom_condition>(n[20]);
    ASSERT_NE(r, nullptr);
    r->populate(false);
    EXPECT_EQ(numbers(r->get_floor_radius_path(&list)), (Numbers{20, 21, 22, 23, 25}));
    // The point's name is not read; a location representation whose name
    // has a trailing blank is none.
    EXPECT_EQ(numbers(r->get_floor_radius_center_path(&list)), (Numbers{20, 26, 27, 28, 29}));
    // The representation is the first part of the centre's path.
    EXPECT_EQ(numbers(r->get_floor_radius_center_rep_path(&list)), (Numbers{20, 26, 27, 28}));
    // With the point gone from the representation, only the
    // representation's own find reads it, and the walks never do.
    auto* bare = arm_attach<Radiused_pocket_bottom_condition>(n[20]);
    ASSERT_NE(bare, nullptr);
    arm_unlink(arm_view_as<stp_representation>(n[28])->items(), n[29]);
    bare->populate(false);
    EXPECT_FALSE(bare->isset_floor_radius_center());
    EXPECT_FALSE(bare->isset_floor_radius_center_rep());
    EXPECT_TRUE(bare->find_floor_radius_center_rep(false));
    EXPECT_EQ(numbers(bare->get_floor_radius_center_rep_path(&list)), (Numbers{20, 26, 27, 28}));

    // The two radii under two properties: the planar radius fixes the
    // shared chain, the floor radius keeps its own, and claims take the
    // shared nodes and the items only.
    auto* split = arm_attach<Radiused_pocket_bottom_condition>(n[40]);
    ASSERT_NE(split, nullptr);
    split->populate(false);
    EXPECT_EQ(numbers(split->get_planar_radius_path(&list)), (Numbers{40, 41, 42, 43, 44}));
    EXPECT_EQ(numbers(split->get_floor_radius_path(&list)), (Numbers{40, 45, 46, 47, 48}));
    split->claim_objects();
    Numbers owned;
    for (uint32_t i = 0; i < split->owned.count(); ++i)
        owned.push_back(number(static_cast<VeskObject*>(split->owned.getRaw(i))));
    EXPECT_EQ(owned, (Numbers{44, 41, 42, 43, 48}));

    // The floor face is told by its representation's name alone.
    auto* g = arm_attach<General_pocket_bottom_condition>(n[50]);
    ASSERT_NE(g, nullptr);
    g->populate(false);
    EXPECT_EQ(numbers(g->get_shape_path(&list)), (Numbers{50, 56, 57, 58}));
    EXPECT_FALSE(g->isset_planar_radius());
}

// ---- What the puts write ----------------------------------------------------------------------

TEST_F(ArmPockets, ThePutsWriteTheClasssTextsAndNameTheGivenValue) {
    struct Case {
        ArmPathObject* object;
        const char* kind;
    };
    for (const Case& c : {Case{Planar_pocket_bottom_condition::create_for_root(bottom(), false), "planar"},
                          Case{Through_pocket_bottom_condition::create_for_root(bottom(), false), "through"},
                          Case{General_pocket_bottom_condition::create_for_root(bottom(), false), "complex"}}) {
        stp_measure_representation_item* given = mm(3.0);
        given->name("something");
        auto* p = dynamic_cast<Pocket_bottom_condition_IF*>(c.object);
        p->put_planar_radius(given, false);
        EXPECT_EQ(text(given, "name"), "radius");
        ListOfVeskObject list(0);
        const Path path = arm_path_objects(p->get_planar_radius_path(&list));
        ASSERT_EQ(path.size(), 5u);
        EXPECT_EQ(text(path[1], "name"), "radius") << c.kind;
        EXPECT_EQ(text(path[1], "description"), c.kind);
        EXPECT_EQ(className(path[2]), "shape_definition_representation") << c.kind;
        // Unset cuts the property from the root; nothing is deleted and a
        // fresh object finds no radius.
        p->unset_planar_radius();
        auto* as_planar_pocket_bottom_condition =
            arm_attach<Planar_pocket_bottom_condition>(c.object->root());
        ASSERT_NE(as_planar_pocket_bottom_condition, nullptr);
        EXPECT_FALSE(as_planar_pocket_bottom_condition->find_planar_radius(false));
        EXPECT_NE(path[1]->design(), nullptr);
    }
    auto* g = General_pocket_bottom_condition::create_for_root(bottom(), false);
    g->put_shape(nullptr, false);
    ListOfVeskObject list(0);
    const Path shape = arm_path_objects(g->get_shape_path(&list));
    ASSERT_EQ(shape.size(), 4u);
    EXPECT_EQ(text(shape[1], "name"), "floor face");
    EXPECT_EQ(text(shape[1], "description"), "complex");
    EXPECT_EQ(text(shape[3], "name"), "floor face");
    EXPECT_EQ(className(shape[3]), "face_shape_representation");
}

TEST_F(ArmPockets, TheRadiusedBottomsRadiiShareAChainAndItsCentreAnother) {
    auto* r = Radiused_pocket_bottom_condition::create_for_root(bottom(), false);
    r->put_planar_radius(mm(5.0), false);
    r->put_floor_radius(mm(20.0), false);
    r->put_floor_radius_center(nullptr, false);
    ListOfVeskObject list(0);
    const Path planar = arm_path_objects(r->get_planar_radius_path(&list));
    const Path floor = arm_path_objects(r->get_floor_radius_path(&list));
    const Path centre = arm_path_objects(r->get_floor_radius_center_path(&list));
    ASSERT_EQ(planar.size(), 5u);
    ASSERT_EQ(floor.size(), 5u);
    ASSERT_EQ(centre.size(), 5u);
    EXPECT_EQ(Path(planar.begin(), planar.end() - 1), Path(floor.begin(), floor.end() - 1));
    EXPECT_NE(centre[1], planar[1]);
    EXPECT_EQ(text(planar[1], "name"), "");
    EXPECT_EQ(text(planar[1], "description"), "radiused");
    EXPECT_EQ(text(centre[1], "description"), "radiused");
    EXPECT_EQ(text(floor[4], "name"), "pocket bottom radius");
    EXPECT_EQ(text(centre[3], "name"), "pocket bottom radius location");
    EXPECT_EQ(className(centre[3]), "location_shape_representation");
    EXPECT_EQ(text(centre[4], "name"), "");
    EXPECT_TRUE(r->isset_floor_radius_center_rep());

    // A fresh object reads all of it on the shared nodes, no alternative.
    auto* fresh = arm_attach<Radiused_pocket_bottom_condition>(r->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(arm_path_objects(fresh->get_floor_radius_path(&list)), floor);
    EXPECT_EQ(arm_path_objects(fresh->get_floor_radius_center_path(&list)), centre);

    // Unset of the floor radius takes its item out of the representation
    // only: the planar radius stays.
    r->unset_floor_radius();
    EXPECT_TRUE(r->isset_planar_radius());
    auto* again = arm_attach<Radiused_pocket_bottom_condition>(r->root());
    ASSERT_NE(again, nullptr);
    again->populate(false);
    EXPECT_FALSE(again->isset_floor_radius());
    EXPECT_EQ(again->get_planar_radius(), planar[4]);

    // The representation's put forgets the point; unset of the centre cuts
    // the second property from the root, unsetting both.
    r->put_floor_radius_center_rep(nullptr, false);
    EXPECT_FALSE(r->isset_floor_radius_center());
    EXPECT_TRUE(r->isset_floor_radius_center_rep());
    r->put_floor_radius_center(nullptr, false);
    r->unset_floor_radius_center();
    EXPECT_FALSE(r->isset_floor_radius_center());
    EXPECT_FALSE(r->isset_floor_radius_center_rep());
    auto* as_radiused_pocket_bottom_condition =
        arm_attach<Radiused_pocket_bottom_condition>(r->root());
    ASSERT_NE(as_radiused_pocket_bottom_condition, nullptr);
    EXPECT_FALSE(as_radiused_pocket_bottom_condition->find_floor_radius_center_rep(false));
}

// ---- Golden file ------------------------------------------------------------------------------

TEST_F(ArmPockets, TheBottomsFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Planar_pocket_bottom_condition,
                                   &arm_engine_def_Through_pocket_bottom_condition,
                                   &arm_engine_def_Radiused_pocket_bottom_condition,
                                   &arm_engine_def_General_pocket_bottom_condition})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "pocket_bottoms.stp", "pocket_bottoms.stp", roots, &back_);
}

// ---- Pockets --------------------------------------------------------------------------------

TEST_F(ArmPockets, PocketsWrittenElsewhereAreReadAsTheirMappingsSay) {
    back_ = arm_read_fixture("pockets_from_elsewhere.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);
    ListOfVeskObject list(0);
    auto* open = arm_attach<Open_pocket>(n[1]);
    ASSERT_NE(open, nullptr);
    open->populate(false);
    EXPECT_EQ(std::string(open->get_its_id()), "P1");
    EXPECT_EQ(numbers(open->get_slope_path(&list)), (Numbers{1, 10, 11, 12, 13}));
    EXPECT_EQ(number(open->get_bottom_condition()), 16);
    // "Pocket depth end" is no value; the descriptive item is the other form.
    EXPECT_EQ(numbers(open->get_bottom_at_path_end_path(&list)), (Numbers{1, 10, 17, 18}));
    EXPECT_EQ(std::string(open->get_bottom_at_path_end()), "pocket depth end");
    EXPECT_EQ(std::string(open->get_bottom_at_path_end_alt()), "pocket depth start");
    EXPECT_EQ(numbers(open->get_bottom_at_path_end_alt_path(&list)),
              (Numbers{1, 10, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(number(open->get_course_of_travel()), 32);
    // A linear profile is no open boundary; a partial circular one
    // described "wall boundary" is.
    EXPECT_EQ(numbers(open->get_open_boundary_path(&list)), (Numbers{1, 10, 36, 37, 38}));
    EXPECT_EQ(number(open->get_open_boundary_alt()), 41);
    EXPECT_EQ(number(open->get_wall_boundary()), 44);
    // Only the "uncut volume" relationship gives a boss.
    ASSERT_EQ(open->size_its_boss(), 1u);
    open->get_its_boss_element(0)->get_path(list);
    EXPECT_EQ(numbers(&list), (Numbers{1, 10, 45, 46, 47}));
    // The radii and the placement are items of one representation under
    // another property of the root.
    EXPECT_EQ(numbers(open->get_top_fillet_radius_path(&list)), (Numbers{1, 50, 51, 52, 54}));
    EXPECT_EQ(numbers(open->get_orthogonal_radius_path(&list)), (Numbers{1, 50, 51, 52, 55}));
    EXPECT_EQ(number(open->get_feature_placement()), 53);
    // Of the closed pocket's boundaries, only the open path profile is an
    // open boundary.
    auto* other = arm_attach<Open_pocket>(n[100]);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->find_open_boundary(false));
    EXPECT_EQ(number(other->get_open_boundary()), 119);

    auto* closed = arm_attach<Closed_pocket>(n[100]);
    ASSERT_NE(closed, nullptr);
    closed->populate(false);
    // An open path profile described "boundary" is no closed boundary.
    EXPECT_EQ(numbers(closed->get_feature_boundary_path(&list)), (Numbers{100, 110, 111, 112, 113}));
    EXPECT_EQ(number(closed->get_feature_boundary_alt()), 116);
    auto* as_closed_pocket = arm_attach<Closed_pocket>(n[1]);
    ASSERT_NE(as_closed_pocket, nullptr);
    EXPECT_FALSE(as_closed_pocket->find_feature_boundary(false));
    EXPECT_EQ(Closed_pocket::find(n[16]), nullptr);
}

TEST_F(ArmPockets, APutOfOneClosedBoundaryFormWithUnsetFirstUnsetsTheOther) {
    auto* p = Closed_pocket::create(design_);
    p->put_feature_boundary(nullptr, false);
    p->put_feature_boundary_alt(nullptr, false);
    EXPECT_TRUE(p->isset_feature_boundary());
    p->put_feature_boundary_alt(nullptr, true);
    EXPECT_FALSE(p->isset_feature_boundary());
    EXPECT_TRUE(p->isset_feature_boundary_alt());
    p->put_feature_boundary(nullptr, true);
    EXPECT_FALSE(p->isset_feature_boundary_alt());
    // Made without a value, the boundary is a closed profile described
    // "boundary", which a fresh object finds.
    EXPECT_EQ(className(p->get_feature_boundary()), "closed_path_profile");
    EXPECT_EQ(text(p->get_feature_boundary(), "description"), "boundary");
    auto* as_closed_pocket2 = arm_attach<Closed_pocket>(p->root());
    ASSERT_NE(as_closed_pocket2, nullptr);
    EXPECT_TRUE(as_closed_pocket2->find_feature_boundary(false));
}

TEST_F(ArmPockets, APutOfOneOpenBoundaryFormWithUnsetFirstUnsetsTheOther) {
    auto* p = Open_pocket::create(design_);
    p->put_open_boundary_alt(nullptr, false);
    ASSERT_TRUE(p->isset_open_boundary_alt());
    EXPECT_EQ(text(p->get_open_boundary_alt(), "description"), "open rectangular");
    p->put_open_boundary(nullptr, false);
    EXPECT_TRUE(p->isset_open_boundary_alt());
    p->put_open_boundary(nullptr, true);
    EXPECT_TRUE(p->isset_open_boundary());
    EXPECT_FALSE(p->isset_open_boundary_alt());
    // A boundary made without a value is a profile a fresh object finds.
    auto* fresh = arm_attach<Open_pocket>(p->root());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->find_open_boundary(false));
    // The same profile put as the wall boundary is described so, and is
    // then still an open boundary by the search's texts.
    stp_shape_aspect* profile = p->get_open_boundary();
    p->put_wall_boundary(profile, false);
    EXPECT_EQ(text(profile, "description"), "wall boundary");
}

TEST_F(ArmPockets, TheRadiiAreItemsOfThePlacementRepresentation) {
    auto* p = Closed_pocket::create(design_);
    p->put_feature_placement(nullptr, false);
    stp_measure_representation_item* fillet = mm(2.0);
    fillet->name("something");
    p->put_top_fillet_radius(fillet, false);
    p->put_top_fillet_radius(fillet, false);
    p->put_orthogonal_radius(nullptr, false);
    EXPECT_EQ(text(fillet, "name"), "fillet radius");
    EXPECT_EQ(text(p->get_orthogonal_radius(), "name"), "orthogonal fillet radius");
    ListOfVeskObject list(0);
    const Path placement = arm_path_objects(p->get_feature_placement_path(&list));
    const Path top = arm_path_objects(p->get_top_fillet_radius_path(&list));
    const Path orthogonal = arm_path_objects(p->get_orthogonal_radius_path(&list));
    ASSERT_EQ(placement.size(), 5u);
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(Path(top.begin(), top.end() - 1), Path(placement.begin(), placement.end() - 1));
    EXPECT_EQ(Path(orthogonal.begin(), orthogonal.end() - 1), Path(placement.begin(), placement.end() - 1));
    // The same item put twice stands once in the representation.
    auto* rep = arm_view_as<stp_representation>(top[3]);
    EXPECT_EQ(rep->items()->count(), 3u);
    // Unset of one radius takes its item out and leaves the rest.
    p->unset_top_fillet_radius();
    EXPECT_EQ(rep->items()->count(), 2u);
    EXPECT_TRUE(p->isset_orthogonal_radius());
    EXPECT_TRUE(p->isset_feature_placement());
}

// A new placement representation leaves the placement and both radii
// unset (they were items of the old one), and the placement property a
// pocket makes is unnamed, unlike a slot's.
TEST_F(ArmPockets, ANewPlacementRepresentationForgetsThePlacementAndBothRadii) {
    for (bool closed : {true, false}) {
        Pocket_IF* p = closed ? static_cast<Pocket_IF*>(Closed_pocket::create(design_))
                              : static_cast<Pocket_IF*>(Open_pocket::create(design_));
        p->put_feature_placement(nullptr, false);
        p->put_top_fillet_radius(mm(1.0), false);
        p->put_orthogonal_radius(mm(2.0), false);
        ListOfVeskObject list(0);
        const Path path = arm_path_objects(p->get_feature_placement_path(&list));
        ASSERT_EQ(path.size(), 5u) << closed;
        EXPECT_EQ(text(path[1], "name"), "") << closed;
        stp_shape_representation_with_parameters* old = p->get_feature_placement_rep();
        stp_shape_representation_with_parameters* other = arm_new_shape_representation_with_parameters(design_);
        p->put_feature_placement_rep(other, false);
        EXPECT_EQ(p->get_feature_placement_rep(), other) << closed;
        EXPECT_FALSE(p->isset_feature_placement()) << closed;
        EXPECT_FALSE(p->isset_top_fillet_radius()) << closed;
        EXPECT_FALSE(p->isset_orthogonal_radius()) << closed;
        // The old representation keeps its items; the new one gets a new
        // placement on the next put.
        EXPECT_EQ(old->items()->count(), 3u) << closed;
        p->put_feature_placement(nullptr, false);
        EXPECT_EQ(other->items()->count(), 1u) << closed;
    }
    auto* slot = Slot::create(design_);
    slot->put_feature_placement(nullptr, false);
    ListOfVeskObject list(0);
    EXPECT_EQ(text(arm_path_objects(slot->get_feature_placement_path(&list))[1], "name"), "orientation");
}

TEST_F(ArmPockets, RemovingTheLastBossForgetsTheFeatureShape) {
    auto* p = Open_pocket::create(design_);
    ArmPathElement* boss = p->new_its_boss_element(nullptr);
    ASSERT_NE(boss, nullptr);
    ListOfVeskObject list(0);
    boss->get_path(list);
    const Path path = arm_path_objects(&list);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(text(path[3], "description"), "uncut volume");
    EXPECT_EQ(text(path[2], "description"), "open rectangular");
    // The feature shape made for the boss serves the slope too.
    p->put_slope(nullptr, false);
    ASSERT_TRUE(p->isset_slope());
    p->remove_its_boss_element(boss);
    EXPECT_EQ(p->size_its_boss(), 0u);
    EXPECT_FALSE(p->isset_slope());
    // Nothing is deleted: a fresh object finds the slope again.
    auto* as_open_pocket = arm_attach<Open_pocket>(p->root());
    ASSERT_NE(as_open_pocket, nullptr);
    EXPECT_TRUE(as_open_pocket->find_slope(false));
}

TEST_F(ArmPockets, ThePocketsFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Closed_pocket, &arm_engine_def_Open_pocket})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "pocket_bottoms.stp", "pockets.stp", roots, &back_);
}

}  // namespace
