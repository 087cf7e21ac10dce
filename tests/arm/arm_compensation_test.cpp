// The compensation classes: the definitions (setup, toolpath, feature
// placement), the stages (single and sequence pass) and the test cut. A
// file written by hand recognised as the names say (whole texts, case
// counting), the kind texts the puts write, the shared correction points,
// the stages' constant texts, the claims that leave another object's root
// alone, and a golden file read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/compensation/compensation.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "vesk/trash.h"

namespace {

using Path = std::vector<VeskObject*>;

// -1 for null lets a missing value be compared like any entity number.
int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }
Path path(VeskPtrList* list) { return arm_path_objects(list); }
Path element_path(ArmPathElement* e) {
    ListOfVeskObject list(0);
    e->get_path(list);
    return arm_path_objects(&list);
}

// The six classes written to the golden file, one object each, in this order.
const ArmClassDef* const kClasses[] = {&arm_engine_def_Setup_compensation, &arm_engine_def_Toolpath_compensation,
                                       &arm_engine_def_Feature_placement_compensation, &arm_engine_def_Single_pass,
                                       &arm_engine_def_Sequence_pass, &arm_engine_def_Test_cut};

// Suite over "compensation.stp"; definition() and stage() make fresh root instances of the two
// entity types the classes attach to.
class ArmCompensation : public ArmDesignSuite {
protected:
    ArmCompensation() : ArmDesignSuite("compensation.stp") {}
    stp_machining_compensation_definition* definition() { return make<stp_machining_compensation_definition>(); }
    stp_machining_compensation_stage* stage() { return make<stp_machining_compensation_stage>(); }
};

// n maps the hand-written file's entity numbers to instances, so every expected number below
// refers to that file.
TEST_F(ArmCompensation, AFileWrittenByHandIsReadByTheNames) {
    back_ = arm_read_fixture("compensation_hand.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);

    // The three definitions take the one root; each reads its own paths.
    auto* setup = arm_attach<Setup_compensation>(n[1]);
    ASSERT_NE(setup, nullptr);
    setup->populate(false);
    // The setup resolves to #5, passing over an entry named "Setup" that is not a setup.
    EXPECT_EQ(number(setup->get_setup_for_correction()), 5);  // "Setup" is no setup
    EXPECT_STREQ(setup->get_its_id(), "D1");
    EXPECT_STREQ(setup->get_purpose(), "fix the setup");

    auto* features = arm_attach<Feature_placement_compensation>(n[1]);
    ASSERT_NE(features, nullptr);
    // populate answers 1 here; a second populate appends again instead of replacing, so the
    // features collection grows from 1 to 2.
    EXPECT_EQ(features->populate(false), 1);  // "Compensation" is no compensation
    ASSERT_EQ(features->size_features_for_correction(), 1u);
    EXPECT_EQ(element_path(features->get_features_for_correction_element(0)),
              (Path{n[1], n[10], n[11], n[12], n[13], n[14]}));
    EXPECT_EQ(features->populate(false), 1);  // every run appends again
    EXPECT_EQ(features->size_features_for_correction(), 2u);

    auto* toolpaths = arm_attach<Toolpath_compensation>(n[1]);
    ASSERT_NE(toolpaths, nullptr);
    toolpaths->populate(false);
    // Of the file's toolpath entries only #21 counts; a blank one and a method that is not a
    // toolpath are passed over.
    ASSERT_EQ(toolpaths->size_paths_for_correction(), 1u);  // a blank, and a method that is no toolpath
    EXPECT_EQ(number(toolpaths->get_paths_for_correction_element(0)->value()), 21);
    ASSERT_EQ(toolpaths->size_correction_points(), 2u);
    EXPECT_EQ(number(toolpaths->get_correction_points_element(0)->value()), 28);
    EXPECT_EQ(number(toolpaths->get_correction_points_element(1)->value()), 30);

    // The two stages read each other's measures and texts.
    auto* single = arm_attach<Single_pass>(n[40]);
    ASSERT_NE(single, nullptr);
    single->populate(false);
    EXPECT_EQ(number(single->get_correction_ratio()), 44);
    EXPECT_STREQ(single->get_subtract(), "add compensation");
    auto* sequence = arm_attach<Sequence_pass>(n[40]);
    ASSERT_NE(sequence, nullptr);
    sequence->populate(false);
    EXPECT_EQ(number(sequence->get_correction_ratio()), 44);
    EXPECT_EQ(number(sequence->get_its_lower_correction()), 53);
    // The upper correction stays unset because the file's value there is a length, not a ratio.
    EXPECT_FALSE(sequence->isset_its_upper_correction());  // a length is no ratio
    EXPECT_EQ(number(sequence->get_its_error()), 59);
    EXPECT_EQ(number(sequence->get_its_test_cut()), 61);
    EXPECT_STREQ(sequence->get_subtract(), "add compensation");
    // Single_pass refuses a definition root.
    EXPECT_EQ(Single_pass::find(n[1]), nullptr);

    auto* cut = arm_attach<Test_cut>(n[61]);
    ASSERT_NE(cut, nullptr);
    cut->populate(false);
    EXPECT_EQ(number(cut->get_its_target_percentage()), 65);
    EXPECT_EQ(number(cut->get_its_first_cut()), 59);
    // With two candidates for the second cut, the one found last (#69) wins.
    EXPECT_EQ(number(cut->get_its_second_cut()), 69);  // the one found last
    EXPECT_STREQ(cut->get_its_id(), "TC");
    EXPECT_STREQ(cut->get_purpose(), "aim");
}

// A null put builds a five-node chain: root, process, association, product definition and
// formation, with "setup" texts and empty ids.
TEST_F(ArmCompensation, SetupCompensationBuildsTheSetupChain) {
    auto* root = definition();
    auto* s = arm_attach<Setup_compensation>(root);
    ASSERT_NE(s, nullptr);
    s->put_setup_for_correction(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(s->get_setup_for_correction_path(&list));
    ASSERT_EQ(p.size(), 5u);
    auto* process = arm_view_as<stp_product_definition_process>(p[1]);
    EXPECT_STREQ(arm_view_as<stp_action>(process)->name(), "setup");
    EXPECT_STREQ(arm_view_as<stp_action>(process)->description(), "setup");
    EXPECT_STREQ(process->identification(), "");
    EXPECT_STREQ(arm_view_as<stp_process_product_association>(p[2])->description(), "setup");
    auto* formation = arm_view_as<stp_product_definition_formation>(p[4]);
    EXPECT_STREQ(formation->id(), "");
    EXPECT_STREQ(formation->description(), "setup");
    // Another formation without unset: the chain stays, the formation moves.
    auto* other = make<stp_product_definition_formation>();
    // Another formation without unset keeps the process and only repoints the product definition's
    // formation.
    s->put_setup_for_correction(other, false);
    EXPECT_EQ(path(s->get_setup_for_correction_path(&list))[1], p[1]);
    EXPECT_EQ(arm_view_as<stp_product_definition>(p[3])->formation(), other);
    // With unset: the old process loses the root.
    s->put_setup_for_correction(other, true);
    EXPECT_EQ(arm_view_as<stp_action>(process)->chosen_method(), nullptr);
    // The root texts; detach clears them.
    s->put_its_id("");
    EXPECT_TRUE(s->isset_its_id());
    // A 60-character purpose shows in the report cut to 50 characters after the root's number.
    s->put_purpose(std::string(60, 'p').c_str());
    const std::string report = s->report().text();
    EXPECT_NE(report.find("PURPOSE: #" + std::to_string(number(root)) + ", ['" + std::string(50, 'p') + "']"),
              std::string::npos);
    // detach clears the root's name and purpose to null.
    s->detach();
    EXPECT_EQ(arm_view_as<stp_action_method>(root)->name(), nullptr);
    EXPECT_EQ(arm_view_as<stp_action_method>(root)->purpose(), nullptr);
}

// Each new features element gets a six-node path ending in the feature; its second node is new
// even when the first element's feature is reused.
TEST_F(ArmCompensation, FeaturesAndToolpathsEachGetAPathOfTheirOwn) {
    auto* root = definition();
    auto* f = arm_attach<Feature_placement_compensation>(root);
    ASSERT_NE(f, nullptr);
    ArmPathElement* made = f->new_features_for_correction_element(nullptr);
    const Path p = element_path(made);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_STREQ(arm_view_as<stp_action>(p[3])->name(), "compensation");
    auto* feature = p[5];
    EXPECT_STREQ(arm_view_as<stp_shape_aspect>(feature)->description(), "feature");
    EXPECT_STREQ(arm_view_as<stp_characterized_object>(feature)->description(), "feature");
    ArmPathElement* again = f->new_features_for_correction_element(arm_view_as<stp_instanced_feature>(feature));
    EXPECT_NE(element_path(again)[1], p[1]);
    // A longer path binds; the remove answers whether the element stays.
    ListOfVeskObject longer(0);
    for (VeskObject* o : p) longer.addTransient(o);
    longer.addTransient(root);
    EXPECT_TRUE(f->bind_features_for_correction_element(&longer));
    EXPECT_EQ(f->size_features_for_correction(), 3u);
    // The test expects false from the remove that takes the element and true from a second remove
    // that finds nothing.
    EXPECT_FALSE(f->remove_features_for_correction_element(again));
    EXPECT_TRUE(f->remove_features_for_correction_element(again));  // gone already

    auto* t = arm_attach<Toolpath_compensation>(root);
    ASSERT_NE(t, nullptr);
    // Toolpath elements have three-node paths with distinct relationships, texts "correction" and
    // "toolpath", and an unset real key.
    ArmPathElement* first = t->new_paths_for_correction_element(nullptr);
    ArmPathElement* second = t->new_paths_for_correction_element(nullptr);
    const Path a = element_path(first);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NE(element_path(second)[1], a[1]);
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(a[1])->name(), "correction");
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(a[1])->description(), "toolpath");
    EXPECT_STREQ(arm_view_as<stp_action_method>(a[2])->description(), "toolpath");
    EXPECT_EQ(first->key(), kArmUnsetReal);
}

// Points share the property (node 1) and the representation (node 3); two points give the
// representation two items.
TEST_F(ArmCompensation, CorrectionPointsShareOneRepresentationUntilTheLastGoes) {
    auto* t = arm_attach<Toolpath_compensation>(definition());
    ASSERT_NE(t, nullptr);
    ArmPathElement* a = t->new_correction_points_element(nullptr);
    ArmPathElement* b = t->new_correction_points_element(nullptr);
    const Path pa = element_path(a), pb = element_path(b);
    ASSERT_EQ(pa.size(), 5u);
    EXPECT_EQ(pa[1], pb[1]);
    EXPECT_EQ(pa[3], pb[3]);
    EXPECT_STREQ(arm_view_as<stp_action_property>(pa[1])->name(), "correction points");
    EXPECT_STREQ(arm_view_as<stp_action_property>(pa[1])->description(), "toolpath");
    EXPECT_EQ(arm_view_as<stp_representation>(pa[3])->items()->count(), 2u);
    // Clear keeps the shared nodes: the next point joins them.
    t->clear_correction_points();
    EXPECT_EQ(arm_view_as<stp_representation>(pa[3])->items()->count(), 0u);
    ArmPathElement* c = t->new_correction_points_element(nullptr);
    EXPECT_EQ(element_path(c)[3], pa[3]);
    // Removing the last point forgets them: the next makes a new chain.
    EXPECT_FALSE(t->remove_correction_points_element(c));
    ArmPathElement* d = t->new_correction_points_element(nullptr);
    EXPECT_NE(element_path(d)[1], pa[1]);
    EXPECT_NE(arm_view_as<stp_action_property>(pa[1])->definition(), nullptr);  // still on the root
}

// A remove that leaves no point forgets the shared nodes also when it
// found no element (null, or another object's): the next point builds a
// new chain. One that leaves points keeps them.
TEST_F(ArmCompensation, ARemoveThatLeavesNoPointForgetsTheSharedNodesFoundOrNot) {
    // Two toolpath objects on separate definitions; `stranger` belongs to `other`.
    ARMObject* t_found = Toolpath_compensation::find(definition());
    ASSERT_NE(t_found, nullptr);
    auto* t = t_found->cast_to_class_Toolpath_compensation();
    ARMObject* other_found = Toolpath_compensation::find(definition());
    ASSERT_NE(other_found, nullptr);
    auto* other = other_found->cast_to_class_Toolpath_compensation();
    ArmPathElement* stranger = other->new_correction_points_element(nullptr);
    const Path first = element_path(t->new_correction_points_element(nullptr));
    // A null remove while one point remains answers true and keeps the shared nodes.
    EXPECT_TRUE(t->remove_correction_points_element(nullptr));  // not there: the collection still holds one
    EXPECT_EQ(element_path(t->new_correction_points_element(nullptr))[1], first[1]);
    t->clear_correction_points();
    // For null and for the foreign element alike, a remove that leaves no points forgets the
    // shared nodes, so both node 1 and node 3 are new afterwards.
    for (ARMCollectionElement* gone : {static_cast<ARMCollectionElement*>(nullptr),
                                       static_cast<ARMCollectionElement*>(stranger)}) {
        const Path before = element_path(t->new_correction_points_element(nullptr));
        t->clear_correction_points();
        EXPECT_TRUE(t->remove_correction_points_element(gone));
        const Path after = element_path(t->new_correction_points_element(nullptr));
        EXPECT_NE(after[1], before[1]);
        EXPECT_NE(after[3], before[3]);
        t->clear_correction_points();
    }
    // The foreign element stays in its own collection.
    EXPECT_EQ(other->size_correction_points(), 1u);
}

// Element binds read the nodes they need and pass over the rest; a
// value's bind takes its own length only.
TEST_F(ArmCompensation, ElementBindsTakeLongerPathsValueBindsDoNot) {
    auto* root = definition();
    ARMObject* t_found = Toolpath_compensation::find(root);
    ASSERT_NE(t_found, nullptr);
    auto* t = t_found->cast_to_class_Toolpath_compensation();
    const Path p = element_path(t->new_paths_for_correction_element(nullptr));
    const Path q = element_path(t->new_correction_points_element(nullptr));
    // For each shape, the path with a trailing extra node binds and the path missing its last node
    // is refused, so each collection ends with two elements.
    for (const Path& shape : {p, q}) {
        ListOfVeskObject longer(0), shorter(0);
        for (VeskObject* o : shape) longer.addTransient(o);
        longer.addTransient(root);
        for (size_t i = 0; i + 1 < shape.size(); ++i) shorter.addTransient(shape[i]);
        // The shapes differ in length (3 for toolpaths, 5 for points), which picks the bind to
        // call.
        const bool paths = shape.size() == p.size();
        EXPECT_TRUE(paths ? t->bind_paths_for_correction_element(&longer) : t->bind_correction_points_element(&longer));
        EXPECT_FALSE(paths ? t->bind_paths_for_correction_element(&shorter)
                           : t->bind_correction_points_element(&shorter));
    }
    EXPECT_EQ(t->size_paths_for_correction(), 2u);
    EXPECT_EQ(t->size_correction_points(), 2u);
    ARMObject* s_found = Setup_compensation::find(root);
    ASSERT_NE(s_found, nullptr);
    auto* s = s_found->cast_to_class_Setup_compensation();
    s->put_setup_for_correction(nullptr, false);
    ListOfVeskObject setup(0);
    ASSERT_NE(s->get_setup_for_correction_path(&setup), nullptr);
    // A fresh Setup_compensation on another definition refuses the setup path once a node is
    // appended after it, since a value bind takes only its own length.
    ARMObject* fresh_found = Setup_compensation::find(definition());
    ASSERT_NE(fresh_found, nullptr);
    auto* fresh = fresh_found->cast_to_class_Setup_compensation();
    setup.addTransient(root);
    EXPECT_FALSE(fresh->bind_setup_for_correction(&setup));
}

// The subtract paths of both stages share nodes 3 and 4, while node 1 is per stage and its
// description names the stage; unsetting one stage leaves the other set.
TEST_F(ArmCompensation, StagesShareConstantTextsAndLeaveTheTestCutToItsObject) {
    auto* single = arm_attach<Single_pass>(stage());
    ASSERT_NE(single, nullptr);
    auto* sequence = arm_attach<Sequence_pass>(stage());
    ASSERT_NE(sequence, nullptr);
    single->put_subtract("subtract compensation");
    sequence->put_subtract("subtract compensation");
    ListOfVeskObject a(0), b(0);
    const Path ps = path(single->get_subtract_path(&a));
    const Path pq = path(sequence->get_subtract_path(&b));
    ASSERT_EQ(ps.size(), 5u);
    EXPECT_EQ(ps[3], pq[3]);
    EXPECT_EQ(ps[4], pq[4]);
    EXPECT_STREQ(arm_view_as<stp_action_property>(ps[1])->description(), "single pass");
    EXPECT_STREQ(arm_view_as<stp_action_property>(pq[1])->description(), "sequence pass");
    single->unset_subtract();
    EXPECT_TRUE(sequence->isset_subtract());

    single->put_correction_ratio(nullptr, false);
    // A null ratio put creates a combined measure and ratio instance.
    EXPECT_EQ(className(single->get_correction_ratio()), "measure_representation_item_and_ratio_measure_with_unit");

    sequence->put_its_test_cut(nullptr, false);
    const Path pt = path(sequence->get_its_test_cut_path(&a));
    ASSERT_EQ(pt.size(), 3u);
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(pt[1])->name(), "test cut");
    EXPECT_STREQ(arm_view_as<stp_action_method>(pt[2])->description(), "sequence pass");
    // The test cut is the root of a Test_cut object: the stage claims the
    // relationship only.
    Test_cut::find(pt[2]);
    sequence->claim_objects();
    bool relationship = false;
    for (uint32_t i = 0; i < sequence->owned.count(); ++i) {
        VeskObject* o = static_cast<VeskObject*>(sequence->owned.getRaw(i));
        EXPECT_NE(o, pt[2]);
        relationship = relationship || o == pt[1];
    }
    EXPECT_TRUE(relationship);
}

// A null first-cut put builds a three-node path whose evaluation method has four empty texts.
TEST_F(ArmCompensation, TestCutPutsWriteEmptyTexts) {
    auto* cut = arm_attach<Test_cut>(make<stp_machining_compensation_test_cut>());
    ASSERT_NE(cut, nullptr);
    cut->put_its_first_cut(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(cut->get_its_first_cut_path(&list));
    ASSERT_EQ(p.size(), 3u);
    auto* evaluation = arm_view_as<stp_action_method>(p[2]);
    for (const char* s : {evaluation->name(), evaluation->description(), evaluation->consequence(),
                          evaluation->purpose()})
        EXPECT_STREQ(s, "");
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(p[1])->name(), "first cut");
    // With unset first: a second relationship of that name, the first cut off.
    cut->put_its_first_cut(nullptr, true);
    EXPECT_EQ(arm_view_as<stp_action_method_relationship>(p[1])->relating_method(), nullptr);
    EXPECT_NE(path(cut->get_its_first_cut_path(&list))[1], p[1]);
    // The same measure twice joins the items once.
    auto* measure = vesk_make_in_design<stp_measure_representation_item_and_ratio_measure_with_unit>(design_, nullptr);
    // Putting the same measure twice leaves one item in the representation.
    cut->put_its_target_percentage(measure, false);
    cut->put_its_target_percentage(measure, false);
    EXPECT_EQ(arm_view_as<stp_representation>(path(cut->get_its_target_percentage_path(&list))[3])->items()->count(),
              1u);
}

// Builds one object of each class through arm_generic::built and passes its root to the helper,
// which writes under dir_ and compares with the fixture of the same name.
TEST_F(ArmCompensation, TheFileHoldsEachClassAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : kClasses) roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "compensation.stp", "compensation.stp", roots, &back_);
}

}  // namespace
