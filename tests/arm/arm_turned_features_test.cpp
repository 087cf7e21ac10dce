// The thread and knurl features: a file written by another system read as
// the mappings say (the parameter items told apart by name and type, the
// shapes each class accepts, the documentation, the knurl's base feature
// kinds), the texts the puts write, the two documentation alternatives,
// and the golden file of what these classes write.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arm/turned_features/knurl_features.h"
#include "arm/turned_features/thread_features.h"
#include "arm_class_files.h"
#include "arm_engine_generic.h"
#include "arm_golden.h"

namespace {

class ArmTurnedFeatures : public ArmDesignSuite {
protected:
    ArmTurnedFeatures() : ArmDesignSuite("turned_features.stp") {}
};

int32_t number_of(VeskObject* o) { return o ? o->entityNumber() : -1; }

std::string text_of(VeskObject* o, const char* attr) {
    const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
    return s ? s : "<null>";
}

TEST_F(ArmTurnedFeatures, AThreadWrittenElsewhereIsReadAsTheMappingSays) {
    VeskDesign* d = arm_read_fixture("threads_from_elsewhere.stp");
    ASSERT_NE(d, nullptr);
    auto* t = dynamic_cast<Catalogue_thread*>(Catalogue_thread::find(arm_numbered(d, 1)));
    ASSERT_NE(t, nullptr);
    t->populate(false);
    // The parameter items: a plain property_definition is a parameter shape
    // of this class; "Form" and the hand "up" are not its items.
    const std::vector<std::pair<const char*, int32_t>> items = {
        {"number_of_threads", number_of(t->get_number_of_threads())},
        {"major_diameter", number_of(t->get_major_diameter())},
        {"form", number_of(t->get_form())},
        {"qualifier", number_of(t->get_qualifier())},
        {"fit_class", number_of(t->get_fit_class())},
        {"feature_placement", number_of(t->get_feature_placement())},
        {"feature_placement_rep", number_of(t->get_feature_placement_rep())},
        {"depth", number_of(t->get_depth())},
        {"partial_profile", number_of(t->get_partial_profile())},
        {"documentation", number_of(t->get_documentation())},
    };
    const std::vector<std::pair<const char*, int32_t>> want = {
        {"number_of_threads", 64}, {"major_diameter", 65}, {"form", 67}, {"qualifier", 71},
        {"fit_class", 72},         {"feature_placement", 63}, {"feature_placement_rep", 62},
        {"depth", 43},             {"partial_profile", 48},  {"documentation", 80},
    };
    EXPECT_EQ(items, want);
    EXPECT_STREQ(t->get_thread_hand(), "right");
    EXPECT_STREQ(t->get_inner_or_outer_thread(), "internal");
    EXPECT_STREQ(t->get_its_id(), "T1");
    ASSERT_EQ(t->size_applied_shape(), 1u);
    EXPECT_EQ(number_of(t->get_applied_shape_element(0)->value()), 300);
    EXPECT_FALSE(t->isset_constrained_documentation());
    // #78/#79 and #84/#85 hold the root too, but their files are untyped.
    ListOfVeskObject path(0);
    EXPECT_EQ(arm_path_objects(t->get_documentation_path(&path)),
              (std::vector<VeskObject*>{arm_numbered(d, 1), arm_numbered(d, 81), arm_numbered(d, 80)}));
    // Only untyped files: nothing is found.
    auto* untyped = dynamic_cast<Catalogue_thread*>(Catalogue_thread::find(arm_numbered(d, 76)));
    ASSERT_NE(untyped, nullptr);
    EXPECT_FALSE(untyped->find_documentation(false));

    // Defined_thread takes only a product_definition_shape as parameter
    // shape: the minor diameter under a plain property is not found; depth
    // hangs from the same shape as the items.
    auto* dt = dynamic_cast<Defined_thread*>(Defined_thread::find(arm_numbered(d, 200)));
    ASSERT_NE(dt, nullptr);
    dt->populate(false);
    EXPECT_EQ(number_of(dt->get_pitch_diameter()), 204);
    EXPECT_EQ(number_of(dt->get_crest()), 205);
    EXPECT_FALSE(dt->isset_minor_diameter());
    EXPECT_EQ(number_of(dt->get_depth()), 222);
    EXPECT_TRUE(dt->bind_minor_diameter(
        ([&] {
            static ListOfVeskObject p(0);
            p.emptyTransient();
            for (int n : {200, 201, 202, 203, 213}) p.addTransient(arm_numbered(d, n));
            return &p;
        })()));
    EXPECT_EQ(number_of(dt->get_minor_diameter()), 213);
    delete d;
}

TEST_F(ArmTurnedFeatures, AKnurlWrittenElsewhereIsReadAsTheMappingSays) {
    VeskDesign* d = arm_read_fixture("threads_from_elsewhere.stp");
    ASSERT_NE(d, nullptr);
    // A knurl is found on a knurl root only.
    EXPECT_EQ(Straight_knurl::find(arm_numbered(d, 1)), nullptr);
    auto* k = dynamic_cast<Straight_knurl*>(Straight_knurl::find(arm_numbered(d, 100)));
    ASSERT_NE(k, nullptr);
    k->populate(false);
    // "nominal diameter " with a trailing blank is not the item; the base
    // feature is the outer round, not the plain instanced feature.
    EXPECT_EQ(number_of(k->get_nominal_diameter()), 106);
    EXPECT_EQ(k->get_number_of_teeth(), 30.0);
    EXPECT_EQ(number_of(k->get_base_feature()), 115);
    EXPECT_FALSE(k->isset_tooth_depth());
    delete d;
}

TEST_F(ArmTurnedFeatures, PutsWriteTheClassesTexts) {
    auto* t = Catalogue_thread::create(design_);
    t->put_form(nullptr, false);
    t->put_depth(nullptr, false);
    t->put_thread_hand("left");
    // Parameter shape and feature shape: two shapes, both "thread".
    ListOfVeskObject form(0), depth(0);
    const auto fp = arm_path_objects(t->get_form_path(&form));
    const auto dp = arm_path_objects(t->get_depth_path(&depth));
    ASSERT_EQ(fp.size(), 5u);
    ASSERT_EQ(dp.size(), 5u);
    EXPECT_NE(fp[1], dp[1]);
    EXPECT_EQ(text_of(fp[1], "description"), "thread");
    EXPECT_EQ(text_of(dp[1], "description"), "thread");
    EXPECT_EQ(text_of(fp[4], "name"), "form");
    EXPECT_EQ(text_of(fp[4], "description"), "thread");
    ListOfVeskObject hand(0);
    const auto hp = arm_path_objects(t->get_thread_hand_path(&hand));
    ASSERT_EQ(hp.size(), 5u);
    EXPECT_EQ(hp[3], fp[3]);  // one parameter representation for every item
    EXPECT_EQ(text_of(hp[4], "description"), "left");

    // Defined_thread: one shape for items and depth, no kind text.
    auto* dt = Defined_thread::create(design_);
    dt->put_pitch_diameter(nullptr, false);
    dt->put_depth(nullptr, false);
    ListOfVeskObject pitch(0), ddepth(0);
    const auto pp = arm_path_objects(dt->get_pitch_diameter_path(&pitch));
    const auto ddp = arm_path_objects(dt->get_depth_path(&ddepth));
    ASSERT_EQ(pp.size(), 5u);
    ASSERT_EQ(ddp.size(), 5u);
    EXPECT_EQ(pp[1], ddp[1]);
    EXPECT_EQ(text_of(pp[1], "description"), "");
    EXPECT_EQ(text_of(pp[4], "name"), "pitch diameter");

    // Straight_knurl writes "straight" on the faces it makes.
    auto* k = Straight_knurl::create(design_);
    k->put_scra_applied_to_face_224e1(nullptr, false);
    ListOfVeskObject face(0);
    const auto kp = arm_path_objects(k->get_scra_applied_to_face_224e1_path(&face));
    ASSERT_EQ(kp.size(), 3u);
    EXPECT_EQ(text_of(kp[1], "name"), "applied shape");
    EXPECT_EQ(text_of(kp[1], "description"), "straight");
    EXPECT_EQ(text_of(kp[2], "description"), "straight");
}

TEST_F(ArmTurnedFeatures, TheTwoDocumentationsAreAlternatives) {
    auto* t = Catalogue_thread::create(design_);
    t->put_constrained_documentation(nullptr, false);
    ASSERT_TRUE(t->isset_constrained_documentation());
    ListOfVeskObject c(0);
    const auto cp = arm_path_objects(t->get_constrained_documentation_path(&c));
    ASSERT_EQ(cp.size(), 4u);
    EXPECT_EQ(text_of(cp[2], "subject_element"), "");
    t->put_documentation(nullptr, true);
    EXPECT_TRUE(t->isset_documentation());
    EXPECT_FALSE(t->isset_constrained_documentation());
    ListOfVeskObject p(0);
    const auto dp = arm_path_objects(t->get_documentation_path(&p));
    ASSERT_EQ(dp.size(), 3u);
    EXPECT_EQ(text_of(dp[1], "source"), "");
    // A second put of the same attribute keeps the one reference and
    // points it at the new file.
    auto* file = vesk_make_in_design<stp_document_file>(design_, nullptr);
    t->put_documentation(file, false);
    ListOfVeskObject again(0);
    EXPECT_EQ(arm_path_objects(t->get_documentation_path(&again))[1], dp[1]);
    EXPECT_EQ(t->get_documentation(), file);
}

// Each documentation file is typed by a document representation type that
// the put makes once and keeps across unsets, re-pointing it at the next
// file; it is off the path but claimed.
TEST_F(ArmTurnedFeatures, TheDocumentationTypeFollowsTheFile) {
    auto* t = Catalogue_thread::create(design_);
    t->put_constrained_documentation(nullptr, false);
    t->put_documentation(nullptr, false);
    EXPECT_EQ(countExact<stp_document_representation_type>(design_), 2);
    auto type_of = [&](VeskObject* file) -> VeskObject* {
        VeskCursor cursor;
        cursor.traverse(design_);
        cursor.domainExact(stp_document_representation_type::typePtr.get()->domain());
        while (VeskObject* o = cursor.next())
            if (arm_view_as<stp_document_representation_type>(o)->represented_document() == file) return o;
        return nullptr;
    };
    VeskObject* type = type_of(t->get_documentation());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(text_of(type, "name"), "");
    ListOfVeskObject path(0);
    EXPECT_EQ(arm_path_objects(t->get_documentation_path(&path)).size(), 3u);
    t->unset_documentation();
    auto* file = vesk_make_in_design<stp_document_file>(design_, nullptr);
    t->put_documentation(file, false);
    EXPECT_EQ(type_of(file), type);
    EXPECT_EQ(countExact<stp_document_representation_type>(design_), 2);
    // A fresh object finds both through their types.
    auto* fresh = dynamic_cast<Catalogue_thread*>(Catalogue_thread::find(t->root()));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->find_documentation(false));
    EXPECT_EQ(fresh->get_documentation(), file);
    EXPECT_TRUE(fresh->find_constrained_documentation(false));
}

// The last applied shape removed takes the feature shape with it: a later
// depth builds on a new one.
TEST_F(ArmTurnedFeatures, RemovingTheLastAppliedShapeForgetsTheFeatureShape) {
    auto* t = Catalogue_thread::create(design_);
    ArmPathElement* e = t->new_applied_shape_element(nullptr);
    ASSERT_NE(e, nullptr);
    ListOfVeskObject applied(0);
    e->get_path(applied);
    const auto ap = arm_path_objects(&applied);
    ASSERT_EQ(ap.size(), 5u);
    t->remove_applied_shape_element(e);
    EXPECT_EQ(t->size_applied_shape(), 0u);
    t->put_depth(nullptr, false);
    ListOfVeskObject depth(0);
    const auto dp = arm_path_objects(t->get_depth_path(&depth));
    ASSERT_EQ(dp.size(), 5u);
    EXPECT_NE(dp[1], ap[1]);
}

TEST_F(ArmTurnedFeatures, TheFileHoldsEachClassAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def :
         {&arm_engine_def_Catalogue_thread, &arm_engine_def_Defined_thread, &arm_engine_def_Straight_knurl})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "turned_features.stp", "turned_features.stp", roots, &back_);
}

}  // namespace
