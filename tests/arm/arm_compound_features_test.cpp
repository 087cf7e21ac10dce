// The rectangular offset, the transition features, the compound holes and
// features, the region, the defined marking and the general pattern: a file
// written by another system read as the mappings say (items told apart by
// name and type, the values each path takes, a value found in another
// representation than the shared one), the texts the puts write, and the
// golden file of what these classes write; the pattern copies, whose paths
// branch and meet again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arm/compound_features/compound_feature.h"
#include "arm/compound_features/compound_holes.h"
#include "arm/patterns/rectangular_offset.h"
#include "arm/patterns/replicate_feature.h"
#include "arm/transition_features/defined_marking.h"
#include "arm/transition_features/transition_feature.h"
#include "arm_class_files.h"
#include "arm_engine_generic.h"
#include "arm_golden.h"

namespace {

class ArmCompoundFeatures : public ArmDesignSuite {
protected:
    ArmCompoundFeatures() : ArmDesignSuite("compound_features.stp") {}
    void SetUp() override {
        ArmDesignSuite::SetUp();
        read_ = arm_read_fixture("features_from_elsewhere.stp");
        ASSERT_NE(read_, nullptr);
    }
    void TearDown() override {
        delete read_;
        ArmDesignSuite::TearDown();
    }
    VeskObject* n(int32_t number) { return arm_numbered(read_, number); }
    template <class C>
    C* found(int32_t number, bool strict = false) {
        auto* o = dynamic_cast<C*>(C::find(n(number)));
        if (o) o->populate(strict);
        return o;
    }
    VeskDesign* read_ = nullptr;
};

int32_t number_at(VeskObject* o) { return o ? o->entityNumber() : -1; }

std::string text_in(VeskObject* o, const char* attr) {
    VeskAttribute* a = o ? o->getAttribute(attr) : nullptr;
    const char* s = a ? o->getStringAttr(a, 0) : nullptr;
    return s ? s : "<null>";
}

std::vector<int32_t> numbers_of(VeskPtrList* list) {
    std::vector<int32_t> out;
    for (VeskObject* o : arm_path_objects(list)) out.push_back(number_at(o));
    return out;
}

TEST_F(ArmCompoundFeatures, AnOffsetTakesItsValuesAndARowFoundElsewhere) {
    // The distance settles the shared property; "Row index" there differs
    // in case, so the row index is the one under another property, found
    // only by the full search. The direction's representation name has a
    // trailing blank in the first path; the column item lies in a plain
    // representation.
    auto* o = found<Rectangular_offset>(100);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(number_at(o->get_offset_distance()), 113);
    EXPECT_EQ(o->get_row_index(), 2.0);
    ListOfVeskObject row(0);
    EXPECT_EQ(numbers_of(o->get_row_index_path(&row)), (std::vector<int32_t>{100, 115, 116, 117, 118}));
    EXPECT_EQ(number_at(o->get_offset_direction()), 108);
    EXPECT_EQ(o->get_column_index(), 3.0);

    auto* strict = found<Rectangular_offset>(100, true);
    ASSERT_NE(strict, nullptr);
    EXPECT_EQ(number_at(strict->get_offset_distance()), 113);
    EXPECT_FALSE(strict->isset_row_index());
}

TEST_F(ArmCompoundFeatures, TransitionFeaturesTakeTheirOffsetsFacesAndFeatures) {
    auto* c = found<Chamfer>(200);
    ASSERT_NE(c, nullptr);
    // A length named "offset angle" is no angle; the first offset carries
    // faces only; the second feature is a plain shape aspect, which is no
    // feature.
    EXPECT_EQ(number_at(c->get_angle_to_plane()), 207);
    EXPECT_FALSE(c->isset_first_offset_amount());
    ASSERT_EQ(c->size_first_face_shape(), 1u);
    EXPECT_EQ(number_at(c->get_first_face_shape_element(0)->value()), 213);
    EXPECT_EQ(c->size_second_face_shape(), 0u);
    EXPECT_EQ(number_at(c->get_first_feature()), 400);
    EXPECT_FALSE(c->isset_second_feature());

    auto* e = found<Edge_round>(300);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(number_at(e->get_radius()), 304);
    EXPECT_EQ(number_at(e->get_first_offset_amount()), 305);
    EXPECT_FALSE(e->isset_second_offset_amount());
    ASSERT_EQ(e->size_edge_round_face(), 2u);
    EXPECT_EQ(number_at(e->get_edge_round_face_element(1)->value()), 310);
    EXPECT_EQ(number_at(e->get_second_feature()), 200);  // a chamfer is a transition feature
}

TEST_F(ArmCompoundFeatures, HolesOnOneRootKeepApartByTheirRelationships) {
    auto* bore = found<Counterbore_hole>(400);
    auto* sunk = found<Countersunk_hole>(400);
    ASSERT_TRUE(bore && sunk);
    EXPECT_EQ(number_at(bore->get_larger_hole()), 410);
    EXPECT_FALSE(bore->isset_smaller_hole());
    // The constant diameter hole is the relating side: the mapping whose
    // composite is the related side takes it, the other does not.
    EXPECT_EQ(number_at(sunk->get_constant_diameter_hole()), 411);
    EXPECT_FALSE(sunk->isset_scra_constant_diameter_hole());
    // "tapered hole" leads to the change aspect: a taper, no tapered hole.
    EXPECT_EQ(number_at(sunk->get_taper()), 412);
    EXPECT_FALSE(sunk->isset_scra_tapered_hole());
    ListOfVeskObject taper(0);
    EXPECT_EQ(numbers_of(sunk->get_taper_path(&taper)), (std::vector<int32_t>{400, 401, 406, 407, 408, 409, 412}));
}

TEST_F(ArmCompoundFeatures, CompoundFeaturesRegionsMarkingsAndPatternsAreRead) {
    auto* cf = found<Compound_feature>(500);
    ASSERT_NE(cf, nullptr);
    // The plain shape aspect is no element; an edge round is.
    ASSERT_EQ(cf->size_elements(), 2u);
    EXPECT_EQ(number_at(cf->get_elements_element(0)->value()), 410);
    EXPECT_EQ(number_at(cf->get_elements_element(1)->value()), 300);

    auto* r = found<Region>(600);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(number_at(r->get_removal_volume()), 604);

    auto* m = found<Defined_marking>(700);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(number_at(m->get_font_name()), 705);
    EXPECT_EQ(number_at(m->get_character_height()), 706);
    EXPECT_EQ(number_at(m->get_feature_placement()), 704);
    EXPECT_EQ(number_at(m->get_text()), 710);
    EXPECT_FALSE(m->isset_special_instructions());

    auto* g = found<General_pattern>(800);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(number_at(g->get_replicate_base_feature()), 410);
    EXPECT_EQ(number_at(g->get_feature_placement()), 804);
    ASSERT_EQ(g->size_replicate_locations(), 2u);
    ListOfVeskObject location(0);
    g->get_replicate_locations_element(1)->get_path(location);
    EXPECT_EQ(numbers_of(&location), (std::vector<int32_t>{800, 801, 802, 803, 805, 807}));
}

TEST_F(ArmCompoundFeatures, AGeneralPatternsPlacementUnsetKeepsItsLocations) {
    // The placement and the locations hang on one chain: the placement's
    // unset takes it out of the items and leaves the chain on the root.
    auto* g = found<General_pattern>(800);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isset_feature_placement());
    ASSERT_EQ(g->size_replicate_locations(), 2u);
    g->unset_feature_placement();
    EXPECT_FALSE(g->isset_feature_placement());
    EXPECT_TRUE(g->isset_feature_placement_rep());
    EXPECT_EQ(number_at(g->get_feature_placement_rep()), 803);
    EXPECT_TRUE(g->get_replicate_locations_element(0)->isset());
    EXPECT_TRUE(g->get_replicate_locations_element(1)->isset());

    auto* again = dynamic_cast<General_pattern*>(General_pattern::find(n(800)));
    ASSERT_NE(again, nullptr);
    again->populate(false);
    EXPECT_FALSE(again->isset_feature_placement());
    EXPECT_EQ(again->size_replicate_locations(), 2u);
}

TEST_F(ArmCompoundFeatures, PatternCopiesAreFoundWhereTheirTwoRelationsMeet) {
    // The second copy's membership names another aspect than its modified
    // pattern relationship: no copy.
    auto* r = found<Rectangular_pattern>(900);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->size_relocated_base_feature(), 1u);
    ListOfVeskObject moved(0);
    r->get_relocated_base_feature_element(0)->get_path(moved);
    // The file is numbered in path order. A rectangular pattern's
    // relocated copy takes its membership right after the base aspect, its
    // missing copy just before the copy: the reverse of the circular one.
    EXPECT_EQ(numbers_of(&moved), (std::vector<int32_t>{900, 901, 902, 903, 904, 905, 906, 907}));
    ASSERT_EQ(r->size_missing_base_feature(), 1u);
    ListOfVeskObject gone(0);
    r->get_missing_base_feature_element(0)->get_path(gone);
    EXPECT_EQ(numbers_of(&gone), (std::vector<int32_t>{900, 901, 920, 921, 922, 923, 924, 925}));
    EXPECT_EQ(number_at(r->get_number_of_rows()), 918);

    // A bind takes a path in that order only; the report lists it so.
    auto* b = Rectangular_pattern::create_for_root(n(900), false);
    auto path_of = [&](std::initializer_list<int32_t> numbers) {
        auto* l = new ListOfVeskObject(0);
        for (int32_t k : numbers) l->addTransient(n(k));
        return l;
    };
    ListOfVeskObject* relocated = path_of({900, 901, 902, 903, 904, 905, 906, 907});
    ListOfVeskObject* missing = path_of({900, 901, 920, 921, 922, 923, 924, 925});
    ListOfVeskObject* relocated_circular = path_of({900, 901, 902, 904, 905, 906, 903, 907});
    ListOfVeskObject* missing_circular = path_of({900, 901, 920, 924, 921, 922, 923, 925});
    EXPECT_FALSE(b->bind_relocated_base_feature_element(relocated_circular));
    EXPECT_FALSE(b->bind_missing_base_feature_element(missing_circular));
    ASSERT_TRUE(b->bind_relocated_base_feature_element(relocated));
    ASSERT_TRUE(b->bind_missing_base_feature_element(missing));
    ListOfVeskObject bound(0);
    b->get_relocated_base_feature_element(0)->get_path(bound);
    EXPECT_EQ(numbers_of(&bound), numbers_of(relocated));
    b->get_missing_base_feature_element(0)->get_path(bound);
    EXPECT_EQ(numbers_of(&bound), numbers_of(missing));
    EXPECT_EQ(std::string(b->get_missing_base_feature_element(0)->report().text()),
              "MISSING_BASE_FEATURE [*]: #900, #901, #920, #921, #922, #923, #924, #925");
    for (ListOfVeskObject* l : {relocated, missing, relocated_circular, missing_circular}) delete l;

    // A missing copy's path takes its membership before the relationships.
    auto* c = found<Circular_pattern>(950);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->size_relocated_base_feature(), 0u);
    ASSERT_EQ(c->size_missing_base_feature(), 1u);
    ListOfVeskObject left(0);
    c->get_missing_base_feature_element(0)->get_path(left);
    EXPECT_EQ(numbers_of(&left), (std::vector<int32_t>{950, 951, 952, 953, 954, 955, 956, 957}));
    EXPECT_EQ(c->get_number_of_feature(), 6.0);
}

TEST_F(ArmCompoundFeatures, PutsWriteTheClassesTexts) {
    auto* e = Edge_round::create(design_);
    e->put_first_feature(nullptr, false);
    e->put_radius(nullptr, false);
    ListOfVeskObject feature(0), radius(0);
    const auto fp = arm_path_objects(e->get_first_feature_path(&feature));
    ASSERT_EQ(fp.size(), 5u);
    EXPECT_EQ(text_in(fp[1], "description"), "constant radius");
    EXPECT_EQ(text_in(fp[3], "name"), "first feature");
    EXPECT_TRUE(fp[4]->isaType(&stp_instanced_feature::typePtr));  // found again by a fresh object
    EXPECT_EQ(text_in(arm_path_objects(e->get_radius_path(&radius))[4], "name"), "radius");

    auto* c = Chamfer::create(design_);
    c->put_angle_to_plane(nullptr, false);
    ListOfVeskObject angle(0);
    const auto ap = arm_path_objects(c->get_angle_to_plane_path(&angle));
    ASSERT_EQ(ap.size(), 7u);
    EXPECT_EQ(text_in(ap[1], "name"), "offset angle");
    EXPECT_EQ(text_in(ap[2], "description"), "second offset");
    EXPECT_EQ(text_in(ap[3], "name"), "offset angle");
    EXPECT_TRUE(ap[6]->isaType(&stp_plane_angle_measure_with_unit::typePtr));

    auto* o = Rectangular_offset::create(design_);
    o->put_row_index(3);
    o->put_offset_distance(nullptr, false);
    ListOfVeskObject row(0), distance(0);
    const auto rp = arm_path_objects(o->get_row_index_path(&row));
    const auto dp = arm_path_objects(o->get_offset_distance_path(&distance));
    ASSERT_EQ(rp.size(), 5u);
    ASSERT_EQ(dp.size(), 5u);
    EXPECT_EQ(rp[3], dp[3]);  // one representation for both
    EXPECT_EQ(text_in(rp[4], "name"), "row index");
    EXPECT_EQ(o->get_row_index(), 3.0);
    o->unset_offset_distance();
    EXPECT_TRUE(o->isset_row_index());

    auto* g = General_pattern::create(design_);
    g->new_replicate_locations_element(nullptr);
    g->new_replicate_locations_element(nullptr);
    ListOfVeskObject first(0), second(0);
    g->get_replicate_locations_element(0)->get_path(first);
    g->get_replicate_locations_element(1)->get_path(second);
    const auto l1 = arm_path_objects(&first);
    const auto l2 = arm_path_objects(&second);
    ASSERT_EQ(l1.size(), 6u);
    ASSERT_EQ(l2.size(), 6u);
    EXPECT_EQ(l1[4], l2[4]);  // one list item holds every location
    EXPECT_EQ(text_in(l1[4], "name"), "base feature placement");

    // A relocated copy and a missing one share the pattern shape; a fresh
    // object over the root finds each.
    auto* cp = Circular_pattern::create(design_);
    cp->new_relocated_base_feature_element(nullptr);
    cp->new_missing_base_feature_element(nullptr);
    ListOfVeskObject moved(0), left(0);
    cp->get_relocated_base_feature_element(0)->get_path(moved);
    cp->get_missing_base_feature_element(0)->get_path(left);
    const auto mp = arm_path_objects(&moved);
    const auto lp = arm_path_objects(&left);
    ASSERT_EQ(mp.size(), 8u);
    ASSERT_EQ(lp.size(), 8u);
    EXPECT_EQ(mp[1], lp[1]);
    EXPECT_NE(mp[2], lp[2]);
    EXPECT_EQ(text_in(mp[3], "description"), "base pattern");
    EXPECT_EQ(text_in(mp[5], "description"), "modified pattern");
    EXPECT_TRUE(mp[6]->isaType(&stp_pattern_offset_membership::typePtr));
    EXPECT_TRUE(lp[3]->isaType(&stp_pattern_omit_membership::typePtr));
    auto* again = dynamic_cast<Circular_pattern*>(Circular_pattern::find(cp->root()));
    again->populate(false);
    ASSERT_EQ(again->size_relocated_base_feature(), 1u);
    EXPECT_EQ(again->get_relocated_base_feature_element(0)->value(), mp[7]);
    ASSERT_EQ(again->size_missing_base_feature(), 1u);
    EXPECT_EQ(again->get_missing_base_feature_element(0)->value(), lp[7]);

    auto* m = Defined_marking::create(design_);
    m->put_text(nullptr, false);
    ListOfVeskObject text(0);
    const auto tp = arm_path_objects(m->get_text_path(&text));
    ASSERT_EQ(tp.size(), 5u);
    EXPECT_EQ(text_in(tp[1], "name"), "marking text");
    EXPECT_EQ(text_in(tp[4], "name"), "marking text");
}

TEST_F(ArmCompoundFeatures, TheFileHoldsEachClassAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def :
         {&arm_engine_def_Rectangular_offset, &arm_engine_def_Chamfer, &arm_engine_def_Edge_round,
          &arm_engine_def_Counterbore_hole, &arm_engine_def_Countersunk_hole, &arm_engine_def_Compound_feature,
          &arm_engine_def_Region, &arm_engine_def_Defined_marking, &arm_engine_def_General_pattern,
          &arm_engine_def_Rectangular_pattern, &arm_engine_def_Circular_pattern})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "compound_features.stp", "compound_features.stp", roots, &back_);
}

}  // namespace
