// The diagonal, diamond and tool knurls and the revolved and outer round
// turning features: a file written by another system read as the mappings
// say (items told apart by name and type, the kind word never tested, the
// profiles each class takes, the narrower chain of the outer diameter to
// shoulder), the texts and values the puts write, and the golden file of
// what these classes write.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arm/turned_features/knurl_features.h"
#include "arm/turned_features/thread_features.h"
#include "arm/turned_features/turning_feature.h"
#include "arm_class_files.h"
#include "arm_engine_generic.h"
#include "arm_golden.h"

namespace {

class ArmTurningFeatures : public ArmDesignSuite {
protected:
    ArmTurningFeatures() : ArmDesignSuite("turning_features.stp") {}
};

int32_t entity_no(VeskObject* o) { return o ? o->entityNumber() : -1; }

std::string text_at(VeskObject* o, const char* attr) {
    VeskAttribute* a = o ? o->getAttribute(attr) : nullptr;
    const char* s = a ? o->getStringAttr(a, 0) : nullptr;
    return s ? s : "<null>";
}

template <class C>
C* found(VeskDesign* d, int32_t number) {
    auto* o = dynamic_cast<C*>(C::find(arm_numbered(d, number)));
    if (o) o->populate(false);
    return o;
}

ListOfVeskObject* fresh_path(std::initializer_list<VeskObject*> nodes) {
    static ListOfVeskObject p(0);
    p.emptyTransient();
    for (VeskObject* n : nodes) p.addTransient(n);
    return &p;
}

TEST_F(ArmTurningFeatures, KnurlsWrittenElsewhereAreReadAsTheMappingSays) {
    VeskDesign* d = arm_read_fixture("turning_features_from_elsewhere.stp");
    ASSERT_NE(d, nullptr);
    // Only a knurl root makes a knurl.
    EXPECT_EQ(Diamond_knurl::find(arm_numbered(d, 200)), nullptr);
    EXPECT_EQ(Tool_knurl::find(nullptr), nullptr);

    // A length item named "helix angle" is no helix angle; the diamond's
    // first angle is the diagonal knurl's only one, its second angle the
    // diamond's alone. The base feature's aspect carries another word (the
    // kind word is never tested); "Applied shape" differs in case.
    auto* diamond = found<Diamond_knurl>(d, 100);
    auto* diagonal = found<Diagonal_knurl>(d, 100);
    auto* tool = found<Tool_knurl>(d, 100);
    ASSERT_TRUE(diamond && diagonal && tool);
    EXPECT_EQ(entity_no(diamond->get_helix1_angle()), 106);
    EXPECT_EQ(entity_no(diamond->get_helix2_angle()), 107);
    EXPECT_EQ(entity_no(diagonal->get_helix_angle()), 106);
    for (Knurl_IF* k : std::vector<Knurl_IF*>{diamond, diagonal, tool}) {
        EXPECT_EQ(k->get_number_of_teeth(), 40.0);
        EXPECT_EQ(entity_no(k->get_tooth_depth()), 109);
        EXPECT_EQ(entity_no(k->get_feature_placement()), 104);
        EXPECT_EQ(entity_no(k->get_base_feature()), 200);
        EXPECT_EQ(entity_no(k->get_partial_profile()), 114);
        EXPECT_FALSE(k->isset_root_fillet());
        EXPECT_STREQ(k->get_its_id(), "K1");
    }
    // A bind takes a helix item only when it is a plane angle.
    auto* again = dynamic_cast<Diagonal_knurl*>(Diagonal_knurl::find(arm_numbered(d, 100)));
    ASSERT_NE(again, nullptr);
    std::vector<VeskObject*> chain;
    for (int n : {100, 101, 102, 103}) chain.push_back(arm_numbered(d, n));
    EXPECT_FALSE(again->bind_helix_angle(fresh_path({chain[0], chain[1], chain[2], chain[3], arm_numbered(d, 105)})));
    EXPECT_TRUE(again->bind_helix_angle(fresh_path({chain[0], chain[1], chain[2], chain[3], arm_numbered(d, 107)})));
    EXPECT_EQ(entity_no(again->get_helix_angle()), 107);
    delete d;
}

TEST_F(ArmTurningFeatures, KnurlPutsWriteTheirKindWordAndItemNames) {
    struct Case {
        Knurl_IF* knurl;
        const char* kind;
    };
    auto* diagonal = Diagonal_knurl::create(design_);
    auto* diamond = Diamond_knurl::create(design_);
    auto* tool = Tool_knurl::create(design_);
    for (const Case& c : {Case{diagonal, "diagonal"}, Case{diamond, "diamond"}, Case{tool, "tool"}}) {
        c.knurl->put_base_feature(nullptr, false);
        ListOfVeskObject p(0);
        const auto path = arm_path_objects(c.knurl->get_base_feature_path(&p));
        ASSERT_EQ(path.size(), 5u) << c.kind;
        EXPECT_EQ(text_at(path[2], "description"), c.kind);
        EXPECT_EQ(text_at(path[3], "description"), "applied shape");
        c.knurl->put_number_of_teeth(2.5);
        EXPECT_EQ(c.knurl->get_number_of_teeth(), 2.5);
    }
    diagonal->put_helix_angle(nullptr, false);
    diamond->put_helix1_angle(nullptr, false);
    diamond->put_helix2_angle(nullptr, false);
    for (auto [item, name] : std::vector<std::pair<VeskObject*, const char*>>{
             {diagonal->get_helix_angle(), "helix angle"},
             {diamond->get_helix1_angle(), "helix angle"},
             {diamond->get_helix2_angle(), "helix second angle"}}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(text_at(item, "name"), name);
        EXPECT_TRUE(item->isaType(&stp_measure_representation_item_and_plane_angle_measure_with_unit::typePtr));
    }
    // Both angles of the diamond hang in its one parameter representation.
    ListOfVeskObject one(0), two(0);
    EXPECT_EQ(arm_path_objects(diamond->get_helix1_angle_path(&one))[3],
              arm_path_objects(diamond->get_helix2_angle_path(&two))[3]);
}

TEST_F(ArmTurningFeatures, RevolvedFeaturesWrittenElsewhereShareEveryCommonAttribute) {
    VeskDesign* d = arm_read_fixture("turning_features_from_elsewhere.stp");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Groove::find(arm_numbered(d, 300)), nullptr);
    auto* groove = found<Groove>(d, 200);
    auto* flat = found<Revolved_flat>(d, 200);
    auto* general = found<General_revolution>(d, 200);
    ASSERT_TRUE(groove && flat && general);
    for (Revolved_feature_IF* f : std::vector<Revolved_feature_IF*>{groove, flat, general}) {
        EXPECT_EQ(entity_no(f->get_feature_placement()), 204);
        EXPECT_EQ(entity_no(f->get_feature_placement_rep()), 203);
        EXPECT_EQ(entity_no(f->get_radius()), 205);
        EXPECT_EQ(entity_no(f->get_material_side()), 213);
        EXPECT_EQ(entity_no(f->get_scra_applied_to_face()), 241);
        EXPECT_EQ(entity_no(f->get_its_workpiece()), 2);
        EXPECT_STREQ(f->get_its_id(), "R1");
    }
    // The sweep is a profile described "sweep" (the plain shape aspect is
    // not); the flat edge's description has a trailing blank.
    EXPECT_EQ(entity_no(groove->get_sweep()), 223);
    EXPECT_EQ(entity_no(general->get_outer_edge_profile()), 233);
    EXPECT_FALSE(flat->isset_flat_edge_shape());
    EXPECT_EQ(flat->get_flat_edge_shape(), nullptr);
    // Bind tests types only: the linear profile is taken.
    auto* bound = dynamic_cast<Revolved_flat*>(Revolved_flat::find(arm_numbered(d, 200)));
    std::vector<VeskObject*> edge;
    for (int n : {200, 235, 236, 237, 238}) edge.push_back(arm_numbered(d, n));
    EXPECT_FALSE(bound->bind_flat_edge_shape(fresh_path({edge[0], edge[1], edge[2], edge[3], arm_numbered(d, 233)})));
    EXPECT_TRUE(bound->bind_flat_edge_shape(fresh_path({edge[0], edge[1], edge[2], edge[3], edge[4]})));
    EXPECT_EQ(entity_no(bound->get_flat_edge_shape()), 238);
    delete d;
}

TEST_F(ArmTurningFeatures, OuterRoundsWrittenElsewhereTakeTheirOwnChainTypes) {
    VeskDesign* d = arm_read_fixture("turning_features_from_elsewhere.stp");
    ASSERT_NE(d, nullptr);
    auto* od = found<Outer_diameter>(d, 300);
    auto* ods = found<Outer_diameter_to_shoulder>(d, 300);
    ASSERT_TRUE(od && ods);
    // The length settles the chain under a plain property definition; the
    // diameter there follows it. The shoulder class searches only a
    // product_definition_shape and a shape_definition_representation.
    EXPECT_EQ(entity_no(od->get_feature_length()), 305);
    EXPECT_EQ(entity_no(od->get_diameter_at_placement()), 304);
    EXPECT_EQ(entity_no(od->get_feature_placement_rep()), 303);
    EXPECT_EQ(entity_no(od->get_reduced_size()), 323);  // the taper without description is not one
    EXPECT_EQ(entity_no(ods->get_diameter_at_placement()), 313);
    EXPECT_EQ(entity_no(ods->get_feature_placement_rep()), 312);
    EXPECT_EQ(entity_no(ods->get_v_shape_boundary()), 316);
    EXPECT_STREQ(ods->get_its_id(), "OD1");
    // The same narrowing holds for bind.
    auto* other = dynamic_cast<Outer_diameter_to_shoulder*>(Outer_diameter_to_shoulder::find(arm_numbered(d, 300)));
    auto* plain = dynamic_cast<Outer_diameter*>(Outer_diameter::find(arm_numbered(d, 300)));
    std::vector<VeskObject*> p;
    for (int n : {300, 301, 302, 303, 304}) p.push_back(arm_numbered(d, n));
    EXPECT_FALSE(other->bind_diameter_at_placement(fresh_path({p[0], p[1], p[2], p[3], p[4]})));
    EXPECT_TRUE(plain->bind_diameter_at_placement(fresh_path({p[0], p[1], p[2], p[3], p[4]})));
    delete d;
}

TEST_F(ArmTurningFeatures, PutsWriteTheTurningTexts) {
    auto* groove = Groove::create(design_);
    groove->put_radius(nullptr, false);
    groove->put_feature_placement(nullptr, false);
    groove->put_material_side(nullptr, false);
    groove->put_sweep(nullptr, false);
    ListOfVeskObject side(0), sweep(0), radius(0);
    const auto sp = arm_path_objects(groove->get_material_side_path(&side));
    ASSERT_EQ(sp.size(), 5u);
    EXPECT_EQ(text_at(sp[1], "description"), "groove");
    EXPECT_EQ(text_at(sp[3], "name"), "removal direction");
    EXPECT_TRUE(sp[2]->isaType(&stp_property_definition_representation::typePtr));
    EXPECT_FALSE(sp[2]->isaType(&stp_shape_definition_representation::typePtr));
    const auto wp = arm_path_objects(groove->get_sweep_path(&sweep));
    ASSERT_EQ(wp.size(), 5u);
    EXPECT_EQ(text_at(wp[1], "description"), "sweep");
    EXPECT_EQ(text_at(wp[2], "description"), "sweep occurrence");
    EXPECT_EQ(text_at(wp[3], "description"), "profile usage");
    EXPECT_EQ(text_at(wp[4], "description"), "sweep");
    EXPECT_TRUE(wp[4]->isaType(&stp_open_path_profile::typePtr));
    EXPECT_EQ(text_at(arm_path_objects(groove->get_radius_path(&radius))[4], "name"), "radius");
    // A new placement representation forgets the placement and the radius,
    // which stay in the old one.
    VeskObject* old_placement = groove->get_feature_placement();
    groove->put_feature_placement_rep(nullptr, false);
    EXPECT_EQ(groove->get_feature_placement(), nullptr);
    EXPECT_EQ(groove->get_radius(), nullptr);
    EXPECT_NE(old_placement, nullptr);

    // A reduced size made by the put is an "angle taper", which a fresh
    // object finds; a caller's taper keeps its description.
    auto* od = Outer_diameter::create(design_);
    od->put_reduced_size(nullptr, false);
    ListOfVeskObject taper(0);
    const auto tp = arm_path_objects(od->get_reduced_size_path(&taper));
    ASSERT_EQ(tp.size(), 5u);
    EXPECT_EQ(text_at(tp[4], "description"), "angle taper");
    EXPECT_EQ(text_at(tp[3], "name"), "reduced size");
    EXPECT_EQ(text_at(tp[3], "description"), "taper usage");
    EXPECT_EQ(text_at(tp[1], "description"), "outer diameter");
    auto* given = make<stp_taper>();
    given->putStringAttr(given->getAttribute("description"), 0, "diameter taper");
    od->put_reduced_size(given, true);
    EXPECT_EQ(text_at(given, "description"), "diameter taper");
    auto* fresh = dynamic_cast<Outer_diameter*>(Outer_diameter::find(od->root()));
    fresh->populate(false);
    EXPECT_EQ(fresh->get_reduced_size(), given);

    auto* ods = Outer_diameter_to_shoulder::create(design_);
    ods->put_v_shape_boundary(nullptr, false);
    ods->put_diameter_at_placement(nullptr, false);
    ListOfVeskObject v(0), dia(0);
    const auto vp = arm_path_objects(ods->get_v_shape_boundary_path(&v));
    const auto dp = arm_path_objects(ods->get_diameter_at_placement_path(&dia));
    ASSERT_EQ(vp.size(), 5u);
    ASSERT_EQ(dp.size(), 5u);
    EXPECT_EQ(vp[1], dp[1]);  // the boundary hangs on the placement shape
    EXPECT_EQ(text_at(vp[1], "description"), "outer diameter to shoulder");
    EXPECT_EQ(text_at(vp[4], "description"), "v-shape");
    EXPECT_EQ(text_at(dp[4], "name"), "diameter");
}

// Unsetting the placement representation cuts the parameter shape off the
// root, also where other paths hang from that shape (a knurl's usages, the
// shoulder's v-shape, a defined thread's depth): those read unset after it,
// and the chain below the shape stays whole.
TEST_F(ArmTurningFeatures, UnsettingThePlacementRepresentationCutsTheParameterShape) {
    VeskDesign* d = arm_read_fixture("turning_features_from_elsewhere.stp");
    ASSERT_NE(d, nullptr);
    auto* knurl = found<Diamond_knurl>(d, 100);
    ASSERT_NE(knurl, nullptr);
    ASSERT_TRUE(knurl->isset_feature_placement_rep());
    ASSERT_TRUE(knurl->isset_base_feature());
    knurl->unset_feature_placement_rep();
    VeskObject* shape = arm_numbered(d, 101);
    EXPECT_EQ(shape->getObjectByName("definition"), nullptr);
    EXPECT_NE(arm_numbered(d, 102)->getObjectByName("definition"), nullptr);
    EXPECT_FALSE(knurl->isset_feature_placement_rep());
    EXPECT_FALSE(knurl->isset_base_feature());
    EXPECT_FALSE(knurl->isset_helix1_angle());

    auto* shoulder = found<Outer_diameter_to_shoulder>(d, 300);
    ASSERT_NE(shoulder, nullptr);
    ASSERT_TRUE(shoulder->isset_feature_placement_rep());
    ASSERT_TRUE(shoulder->isset_v_shape_boundary());
    shoulder->unset_feature_placement_rep();
    EXPECT_EQ(arm_numbered(d, 310)->getObjectByName("definition"), nullptr);
    EXPECT_FALSE(shoulder->isset_v_shape_boundary());
    EXPECT_FALSE(shoulder->isset_diameter_at_placement());

    VeskDesign* t = arm_read_fixture("threads_from_elsewhere.stp");
    ASSERT_NE(t, nullptr);
    auto* thread = found<Defined_thread>(t, 200);
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(thread->isset_feature_placement_rep());
    ASSERT_TRUE(thread->isset_depth());
    thread->unset_feature_placement_rep();
    EXPECT_EQ(arm_numbered(t, 201)->getObjectByName("definition"), nullptr);
    EXPECT_FALSE(thread->isset_depth());
    EXPECT_FALSE(thread->isset_crest());
}

TEST_F(ArmTurningFeatures, TheFileHoldsEachClassAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def :
         {&arm_engine_def_Diagonal_knurl, &arm_engine_def_Diamond_knurl, &arm_engine_def_Tool_knurl,
          &arm_engine_def_Revolved_flat, &arm_engine_def_Groove, &arm_engine_def_General_revolution,
          &arm_engine_def_Outer_diameter, &arm_engine_def_Outer_diameter_to_shoulder})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "turning_features.stp", "turning_features.stp", roots, &back_);
}

}  // namespace
