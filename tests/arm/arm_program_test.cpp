// Workplan and Machining_workingstep through the path engine: the paths
// their puts build, what find recognises on a fresh object, keys, back
// pointers, claims, reports, and the mended faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_back_pointer.h"
#include "arm/framework/arm_save.h"
#include "arm/program/machining_workingstep.h"
#include "arm/program/workplan.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/design.h"
#include "vesk/trash.h"

namespace {

// Fixture for every test below: the suite setup runs once, and each test gets a fresh design
// backed by a file in its own scratch directory, deleted again after the test.
class ArmProgram : public testing::Test {
protected:
    // Runs once before any test of the suite, so whatever arm_test_setup prepares is shared by all
    // the tests.
    static void SetUpTestSuite() { arm_test_setup(); }
    // The file name matters: the exchange-file test reads dir_ / "program.stp" back after arm_save
    // and compares it with the fixture of the same name.
    void SetUp() override { design_ = arm_test_design((dir_ / "program.stp").c_str()); }
    // Every object made in the design goes with it, so no pointer from one test may be used in
    // another.
    void TearDown() override { delete design_; }

    template <class T>
    T* make() {
        // Makes a bare entity of type T in this test's design, with the second argument passed as
        // null; no path engine object is attached to it.
        return vesk_make_in_design<T>(design_, nullptr);
    }

    // The path list of an attribute, as the objects.
    static std::vector<VeskObject*> path(VeskPtrList* list) {
        std::vector<VeskObject*> out;
        for (uint32_t i = 0; list && i < list->count(); ++i) out.push_back(static_cast<VeskObject*>(list->getRaw(i)));
        return out;
    }

    static int backPointers(VeskObject* target, KVModule* obj) {
        // Looks up the its_feature inverse records held on target and counts the entries equal to
        // obj; r may be null when target has no record, which counts as 0.
        ArmBackPtr* r = arm_back_pointers(arm_back_pointer_code(kArmInverseItsFeature), target);
        int n = 0;
        for (uint32_t i = 0; r && i < r->count(); ++i) n += r->at(i) == obj;
        return n;
    }

    // Declared before design_, so the directory is destroyed only after TearDown has deleted the
    // design that writes into it.
    ScratchDir dir_;
    VeskDesign* design_ = nullptr;
};

// Turns a typed entity pointer into VeskObject* so EXPECT_EQ compares two operands of the same
// type.
VeskObject* as_object(VeskObject* o) { return o; }

// ---- Workplan ----------------------------------------------------------------------------------

TEST_F(ArmProgram, ANewWorkplanHoldsOnlyItsRootWithEmptyTexts) {
    // create makes a new stp_machining_workplan root in the design and attaches the Workplan to
    // it.
    Workplan* w = Workplan::create(design_);
    ASSERT_NE(w, nullptr);
    auto* root = arm_view_as<stp_machining_workplan>(w->root());
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name(), "");
    EXPECT_STREQ(root->description(), "");
    EXPECT_STREQ(root->purpose(), "");
    EXPECT_STREQ(root->consequence(), "");
    EXPECT_EQ(w->get_its_setup(), nullptr);
    EXPECT_FALSE(w->isset_enabled());
    EXPECT_EQ(w->size_its_elements(), 0u);
    // The root keeps a chain of the path engine objects attached to it, so a lookup by the class's
    // manager type returns w itself.
    EXPECT_EQ(arm_find_arm_object(w->root(), w->manager_type()), w);
    // A Workplan casts to Executable_IF as itself but to neither the workingstep interface nor the
    // Machining_workingstep class.
    EXPECT_EQ(w->cast_to_Executable_IF(), static_cast<Executable_IF*>(w));
    EXPECT_EQ(w->cast_to_Workingstep_IF(), nullptr);
    EXPECT_EQ(w->cast_to_class_Machining_workingstep(), nullptr);
    // With nothing put there are no path nodes to own, so claiming adds none; compare
    // ClaimsFollowTheClassOrder, where one put gives four.
    w->claim_objects();
    EXPECT_EQ(w->owned.count(), 0u);
}

TEST_F(ArmProgram, FindAttachedFindsOnlyItsOwnClass) {
    Workplan* w = Workplan::create(design_);
    // Looks up the Workplan_IF attached to o through the class definition and the cast member;
    // asking twice gives the same pointer, so no second object is made on a lookup.
    auto attached = [](VeskObject* o) {
        return arm_engine_find_attached(&arm_engine_def_Workplan, o, &ARMObject::cast_to_Workplan_IF);
    };
    EXPECT_EQ(attached(w->root()), static_cast<Workplan_IF*>(w));
    EXPECT_EQ(attached(w->root()), attached(w->root()));
    // A workingstep root is refused, and a null object gives null as well.
    EXPECT_EQ(attached(Machining_workingstep::create(design_)->root()), nullptr);
    EXPECT_EQ(attached(nullptr), nullptr);
}

TEST_F(ArmProgram, ElementsTakeTheNextPositionsUnlessGivenOne) {
    Workplan* w = Workplan::create(design_);
    // kArmUnsetReal asks for the next position, one more than the largest key held: 0 held gives
    // 1, then 2, then 3.
    for (int i = 0; i < 3; ++i) w->new_its_elements_element(make<stp_machining_workingstep>(), kArmUnsetReal);
    std::vector<double> keys;
    for (uint32_t i = 0; i < w->size_its_elements(); ++i) keys.push_back(w->get_its_elements_element(i)->key());
    EXPECT_EQ(keys, (std::vector<double>{1, 2, 3}));

    Workplan* v = Workplan::create(design_);
    // An explicit key is used as given: 10 here, so the following unset key becomes 11.
    v->new_its_elements_element(make<stp_machining_workingstep>(), 10);
    // A null executable makes the element create a new stp_machining_process_executable.
    v->new_its_elements_element(nullptr, kArmUnsetReal);
    EXPECT_EQ(v->get_its_elements_element(0)->key(), 10);
    EXPECT_EQ(v->get_its_elements_element(1)->key(), 11);
    // A null executable gets a new one with empty texts.
    auto* made = arm_view_as<stp_machining_process_executable>(v->get_its_elements_element(1)->value());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->name(), "");
    // find_its_elements_element looks up by key: 11 exists, 12 does not.
    EXPECT_NE(v->find_its_elements_element(11), nullptr);
    EXPECT_EQ(v->find_its_elements_element(12), nullptr);
}

TEST_F(ArmProgram, FindAllSortsByPositionAndSkipsRelationshipsWithoutExecutable) {
    // The relationships are built by hand on a bare root with no Workplan attached, the way a read
    // file would hold them.
    auto* root = make<stp_machining_workplan>();
    auto relate = [&](double position, stp_action_method* related) {
        auto* r = make<stp_machining_process_sequence_relationship>();
        r->relating_method(root);
        r->related_method(related);
        r->sequence_position(position);
    };
    auto* ws = make<stp_machining_workingstep>();
    relate(3, ws);
    relate(1, make<stp_machining_workplan>());
    relate(2, make<stp_machining_operation>());  // not an executable
    relate(4, nullptr);
    // Five relationships: the operation and the null one are skipped, leaving the workplan at 1,
    // the executable at 2 and the workingstep at 3.
    relate(2, make<stp_machining_process_executable>());
    Workplan* w = Workplan::create_for_root(root, false);
    // find_all returns how many elements it added and puts them in key order.
    EXPECT_EQ(w->find_all_its_elements(true), 3);
    ASSERT_EQ(w->size_its_elements(), 3u);
    EXPECT_EQ(w->get_its_elements_element(0)->key(), 1);
    EXPECT_EQ(w->get_its_elements_element(1)->key(), 2);
    EXPECT_EQ(w->get_its_elements_element(2)->value(), as_object(ws));
    EXPECT_EQ(arm_element_value<stp_machining_workingstep>(w->get_its_elements_element(2)), ws);
    // arm_element_value casts the element's value to the asked type and gives null when the type
    // does not match.
    EXPECT_EQ(arm_element_value<stp_machining_workplan>(w->get_its_elements_element(2)), nullptr);
    // A second call appends every element again.
    EXPECT_EQ(w->find_all_its_elements(true), 3);
    EXPECT_EQ(w->size_its_elements(), 6u);
    EXPECT_EQ(w->get_its_elements_element(5)->key(), 3);
    // The element report names the executable's type.
    EXPECT_NE(std::string(w->get_its_elements_element(5)->report().text()).find("machining_workingstep"),
              std::string::npos);
}

TEST_F(ArmProgram, SetupIsFoundOnlyThroughTheWholeChain) {
    Workplan* w = Workplan::create(design_);
    auto* setup = make<stp_product_definition_formation>();
    w->put_its_setup_replace(setup);
    ASSERT_TRUE(w->isset_its_setup());
    ListOfVeskObject list(0);
    // The setup path has five nodes, from the root at 0 to the formation at 4.
    const std::vector<VeskObject*> put = path(w->get_its_setup_path(&list));
    ASSERT_EQ(put.size(), 5u);
    EXPECT_EQ(put[4], as_object(setup));

    // A second object on the same root finds the setup from the stored entities alone and reports
    // the very same five nodes.
    Workplan* fresh = Workplan::create_for_root(w->root(), false);
    EXPECT_TRUE(fresh->find_its_setup(true));
    EXPECT_EQ(path(fresh->get_its_setup_path(&list)), put);

    // Without a formation the chain is incomplete: nothing is found.
    auto* definition = arm_view_as<stp_product_definition>(put[3]);
    // Node 3 is the product definition; taking its formation away breaks the chain, so a fresh
    // object finds nothing and gets null.
    definition->formation(nullptr);
    Workplan* other = Workplan::create_for_root(w->root(), false);
    EXPECT_FALSE(other->find_its_setup(false));
    EXPECT_EQ(other->get_its_setup(), nullptr);
}

TEST_F(ArmProgram, SetupReplaceCutsTheOldProcessAndKeepReusesIt) {
    Workplan* w = Workplan::create(design_);
    auto* first = make<stp_product_definition_formation>();
    auto* second = make<stp_product_definition_formation>();
    // A put with false builds a chain that the keep and replace calls below then act on.
    w->put_its_setup(first, false);
    ListOfVeskObject list(0);
    const std::vector<VeskObject*> one = path(w->get_its_setup_path(&list));
    // keep reuses the first four nodes and only points the definition at the new formation.
    w->put_its_setup_keep(second);
    const std::vector<VeskObject*> kept = path(w->get_its_setup_path(&list));
    EXPECT_EQ(std::vector<VeskObject*>(kept.begin(), kept.begin() + 4), std::vector<VeskObject*>(one.begin(), one.begin() + 4));
    EXPECT_EQ(arm_view_as<stp_product_definition>(kept[3])->formation(), second);

    // replace builds a new process at node 1 and clears the old process's chosen_method, so the
    // old chain no longer hangs from the root.
    w->put_its_setup_replace(first);
    const std::vector<VeskObject*> replaced = path(w->get_its_setup_path(&list));
    EXPECT_NE(replaced[1], one[1]);
    EXPECT_EQ(arm_view_as<stp_product_definition_process>(one[1])->chosen_method(), nullptr);
}

TEST_F(ArmProgram, MachineParametersGainOneUsagePerPutThatDoesNotReachTheRoot) {
    Workplan* w = Workplan::create(design_);
    auto* resource = make<stp_machining_execution_resource>();
    w->put_its_minimum_machine_params(resource, false);
    // The second put finds the path already leading from the root, so the resource keeps a single
    // usage.
    w->put_its_minimum_machine_params(resource, false);
    ASSERT_NE(resource->usage(), nullptr);
    EXPECT_EQ(resource->usage()->count(), 1u);
    EXPECT_TRUE(w->isset_its_minimum_machine_params());
    // unset takes the usage away (1 to 0), and a later put adds it back (0 to 1).
    w->unset_its_minimum_machine_params();
    EXPECT_EQ(resource->usage()->count(), 0u);
    w->put_its_minimum_machine_params(resource, false);
    EXPECT_EQ(resource->usage()->count(), 1u);

    // A fresh object on the same root finds the resource through that usage.
    Workplan* fresh = Workplan::create_for_root(w->root(), false);
    EXPECT_TRUE(fresh->find_its_minimum_machine_params(true));
    EXPECT_EQ(fresh->get_its_minimum_machine_params(), resource);
}

TEST_F(ArmProgram, EnabledSharesTheConstantTextAndIsRecognisedOnlyForItsTwoWords) {
    Workplan* a = Workplan::create(design_);
    Workplan* b = Workplan::create(design_);
    a->put_enabled("enabled");
    b->put_enabled("enabled");
    EXPECT_STREQ(a->get_enabled(), "enabled");
    ListOfVeskObject la(0), lb(0);
    // The enabled path has five nodes; nodes 3 and 4 hold the constant text and are shared by both
    // workplans, while node 1 is their own.
    const std::vector<VeskObject*> pa = path(a->get_enabled_path(&la));
    const std::vector<VeskObject*> pb = path(b->get_enabled_path(&lb));
    ASSERT_EQ(pa.size(), 5u);
    EXPECT_EQ(pa[3], pb[3]);
    EXPECT_EQ(pa[4], pb[4]);
    EXPECT_NE(pa[1], pb[1]);
    EXPECT_TRUE(Workplan::create_for_root(a->root(), false)->find_enabled(true));

    Workplan* c = Workplan::create(design_);
    // Any text can be put and read back, but a fresh object recognises only the two words that
    // find_enabled accepts, not "maybe".
    c->put_enabled("maybe");
    EXPECT_STREQ(c->get_enabled(), "maybe");
    EXPECT_FALSE(Workplan::create_for_root(c->root(), false)->find_enabled(false));
}

// Mended: put_enabled(null) unsets instead of building a path to nothing.
TEST_F(ArmProgram, PutEnabledWithNullUnsets) {
    Workplan* w = Workplan::create(design_);
    // A null text leaves the attribute unset, both when nothing was set before and after
    // "disabled" was put.
    w->put_enabled(nullptr);
    EXPECT_FALSE(w->isset_enabled());
    w->put_enabled("disabled");
    ASSERT_TRUE(w->isset_enabled());
    w->put_enabled(nullptr);
    EXPECT_FALSE(w->isset_enabled());
    EXPECT_EQ(w->get_enabled(), nullptr);
}

TEST_F(ArmProgram, ItsIdLivesOnTheRootName) {
    // A bare root whose name was never set: the id is not set, yet a find succeeds because the
    // root is the only candidate.
    Workplan* w = Workplan::create_for_root(make<stp_machining_workplan>(), false);
    EXPECT_FALSE(w->isset_its_id());
    EXPECT_TRUE(w->find_its_id(true));  // the root is the only candidate
    EXPECT_EQ(w->get_its_id(), nullptr);
    // create gives the root an empty name, so the id reads "" rather than null.
    EXPECT_STREQ(Workplan::create(design_)->get_its_id(), "");
    // The id is stored as the root's name; unset makes it null again.
    w->put_its_id("Main");
    EXPECT_STREQ(arm_view_as<stp_machining_workplan>(w->root())->name(), "Main");
    w->unset_its_id();
    EXPECT_EQ(w->get_its_id(), nullptr);
    EXPECT_TRUE(w->find_its_id(true));
    EXPECT_FALSE(w->isset_its_id());
    // Binding a null path still succeeds.
    EXPECT_TRUE(w->bind_its_id(nullptr));
}

TEST_F(ArmProgram, GeometryNamesAreComparedWhole) {
    // Each near miss fails: a trailing space, a capital letter and a truncated word, so the name
    // must match exactly and with the same case.
    for (const char* name : {"as-is shape ", "As-is shape", "as-is shap"}) {
        Workplan* w = Workplan::create(design_);
        w->put_as_is_geometry(nullptr, false);
        ListOfVeskObject list(0);
        // Node 1 of the geometry path is the product_definition_process whose name identifies
        // which geometry the path holds.
        auto* process = arm_view_as<stp_product_definition_process>(path(w->get_as_is_geometry_path(&list))[1]);
        process->name(name);
        EXPECT_FALSE(Workplan::create_for_root(w->root(), false)->find_as_is_geometry(false)) << name;
    }
}

TEST_F(ArmProgram, ClaimsFollowTheClassOrder) {
    Workplan* w = Workplan::create(design_);
    // A put with null setup still builds the full chain, a new formation at node 4 included.
    w->put_its_setup(nullptr, false);
    w->claim_objects();
    ListOfVeskObject list(0);
    const std::vector<VeskObject*> p = path(w->get_its_setup_path(&list));
    // Four nodes are claimed, the root never among them, in class order: association (2), process
    // (1), formation (4), definition (3).
    ASSERT_EQ(w->owned.count(), 4u);
    EXPECT_EQ(w->owned.getRaw(0), p[2]);  // association, process, formation, definition
    EXPECT_EQ(w->owned.getRaw(1), p[1]);
    EXPECT_EQ(w->owned.getRaw(2), p[4]);
    EXPECT_EQ(w->owned.getRaw(3), p[3]);
}

// ---- Machining_workingstep --------------------------------------------------------------------------

TEST_F(ArmProgram, TheExportersPutsBuildFeatureOperationAndOrientation) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    ASSERT_NE(ws, nullptr);
    // create marks a workingstep root with the description "machining".
    EXPECT_STREQ(arm_view_as<stp_machining_workingstep>(ws->root())->description(), "machining");
    ws->put_its_id("WS 1");
    auto* feature = make<stp_shape_aspect>();
    auto* operation = make<stp_machining_operation>();
    auto* placement = make<stp_axis2_placement_3d>();
    ws->put_its_feature_replace(feature);
    ws->put_its_operation_replace(operation);
    ws->put_toolpath_orientation_replace(placement);
    ListOfVeskObject list(0);
    // The three puts give paths of 6, 3 and 5 nodes.
    EXPECT_EQ(path(ws->get_its_feature_path(&list)).size(), 6u);
    EXPECT_EQ(path(ws->get_its_operation_path(&list)).size(), 3u);
    const std::vector<VeskObject*> orientation = path(ws->get_toolpath_orientation_path(&list));
    ASSERT_EQ(orientation.size(), 5u);
    // Node 1 of the orientation path is an action_property named "toolpath orientation" with the
    // description "machining".
    EXPECT_STREQ(arm_view_as<stp_action_property>(orientation[1])->name(), "toolpath orientation");
    EXPECT_STREQ(arm_view_as<stp_action_property>(orientation[1])->description(), "machining");
    // A put of the feature records one back pointer from the feature to the workingstep.
    EXPECT_EQ(backPointers(feature, ws), 1);

    Machining_workingstep* fresh = Machining_workingstep::create_for_root(ws->root(), false);
    // populate finds every attribute from the stored entities, and the found feature records the
    // fresh object's own back pointer.
    fresh->populate();
    EXPECT_TRUE(fresh->isset_its_feature());
    EXPECT_EQ(fresh->get_its_feature(), feature);
    EXPECT_EQ(fresh->get_its_operation(), operation);
    EXPECT_EQ(fresh->get_toolpath_orientation(), placement);
    EXPECT_STREQ(fresh->get_its_id(), "WS 1");
    EXPECT_EQ(backPointers(feature, fresh), 1);
    // A find of a set attribute adds no second record.
    EXPECT_TRUE(fresh->find_its_feature(false));
    EXPECT_EQ(backPointers(feature, fresh), 1);
}

TEST_F(ArmProgram, FeatureReplaceCutsTheOldChainAndMovesTheBackPointer) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* f = make<stp_shape_aspect>();
    auto* g = make<stp_shape_aspect>();
    ws->put_its_feature_replace(f);
    // Replacing with the same feature twice leaves a single back pointer.
    ws->put_its_feature_replace(f);
    EXPECT_EQ(backPointers(f, ws), 1);
    ListOfVeskObject list(0);
    const std::vector<VeskObject*> first = path(ws->get_its_feature_path(&list));
    // Replacing with g builds a new relationship at node 1 and clears the old one's
    // relating_method, and the back pointer moves from f to g.
    ws->put_its_feature_replace(g);
    const std::vector<VeskObject*> second = path(ws->get_its_feature_path(&list));
    EXPECT_NE(first[1], second[1]);
    EXPECT_EQ(arm_view_as<stp_machining_feature_relationship>(first[1])->relating_method(), nullptr);
    EXPECT_EQ(backPointers(f, ws), 0);
    EXPECT_EQ(backPointers(g, ws), 1);
    // keep: the chain stays, the property_or_shape select takes the new feature.
    ws->put_its_feature_keep(f);
    const std::vector<VeskObject*> kept = path(ws->get_its_feature_path(&list));
    EXPECT_EQ(std::vector<VeskObject*>(kept.begin(), kept.begin() + 5), std::vector<VeskObject*>(second.begin(), second.begin() + 5));
    EXPECT_EQ(kept[5], as_object(f));
    EXPECT_EQ(backPointers(g, ws), 0);
    EXPECT_EQ(backPointers(f, ws), 1);
    ws->unset_its_feature();
    EXPECT_EQ(backPointers(f, ws), 0);
    // After the unset the record list on f still exists, now without ws.
    EXPECT_NE(arm_back_pointers(arm_back_pointer_code(kArmInverseItsFeature), f), nullptr);
}

TEST_F(ArmProgram, ASecurityPlaneRepresentationPutForgetsThePlane) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* plane = make<stp_elementary_surface>();
    // Putting a plane also builds its representation, so both the plane and the rep attribute are
    // set.
    ws->put_its_secplane(plane, false);
    ASSERT_TRUE(ws->isset_its_secplane());
    ASSERT_TRUE(ws->isset_its_secplane_rep());
    stp_representation* old = ws->get_its_secplane_rep();

    // Unset of the prefix attribute cuts the shared link; the plane stays held.
    ws->unset_its_secplane_rep();
    EXPECT_EQ(ws->get_its_secplane(), plane);
    EXPECT_FALSE(ws->isset_its_secplane());

    Machining_workingstep* other = Machining_workingstep::create(design_);
    other->put_its_secplane(plane, false);
    auto* rep = make<stp_representation>();
    // Putting a new rep after the plane makes the object forget the plane: get gives null and
    // isset is false.
    other->put_its_secplane_rep(rep, false);
    EXPECT_EQ(other->get_its_secplane(), nullptr);
    EXPECT_FALSE(other->isset_its_secplane());
    EXPECT_EQ(other->get_its_secplane_rep(), rep);
    EXPECT_TRUE(old->items()->contains(plane) || old->items()->count() == 1u);

    // Neither the display nor the report shows the prefix attribute.
    const std::string report = other->report().text();
    EXPECT_EQ(report.find("ITS_SECPLANE_REP"), std::string::npos);
    EXPECT_NE(std::string(other->its_secplane_rep_report().text()).find("ITS_SECPLANE_REP: "), std::string::npos);
}

TEST_F(ArmProgram, SecurityPlaneWithoutSurfaceIsNotFound) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    // A rep put with no surface in it.
    ws->put_its_secplane_rep(nullptr, false);
    Machining_workingstep* fresh = Machining_workingstep::create_for_root(ws->root(), false);
    // populate leaves the rep attribute null, while a later non-strict find still returns true.
    fresh->populate();
    EXPECT_EQ(fresh->get_its_secplane_rep(), nullptr);
    EXPECT_TRUE(fresh->find_its_secplane_rep(false));
}

TEST_F(ArmProgram, FindRefusesOtherRootEntities) {
    // find refuses a root of another class and a null root, returning null.
    EXPECT_EQ(Machining_workingstep::find(make<stp_machining_workplan>()), nullptr);
    EXPECT_EQ(Workplan::find(nullptr), nullptr);
    // On a workingstep root find gives an object that casts to the workingstep class and interface
    // but not to Workplan_IF.
    ARMObject* o = Machining_workingstep::find(make<stp_machining_workingstep>());
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->cast_to_class_Machining_workingstep(), nullptr);
    EXPECT_NE(o->cast_to_Workingstep_IF(), nullptr);
    EXPECT_EQ(o->cast_to_Workplan_IF(), nullptr);
}

TEST_F(ArmProgram, FinalFeaturesGetAChainEach) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* f = make<stp_shape_aspect>();
    // Putting the same feature twice builds two separate chains, so node 1 differs between them.
    ArmPathElement* a = ws->new_final_features_element(f);
    ArmPathElement* b = ws->new_final_features_element(f);
    ListOfVeskObject la(0), lb(0);
    a->get_path(la);
    b->get_path(lb);
    ASSERT_EQ(la.count(), 6u);
    EXPECT_NE(la.getRaw(1), lb.getRaw(1));
    // The aggregate has no key, so the report starts "FINAL_FEATURES [*]: #" and the key text is
    // "*".
    EXPECT_EQ(std::string(a->report().text()).rfind("FINAL_FEATURES [*]: #", 0), 0u);
    EXPECT_STREQ(a->key_text().text(), "*");

    Machining_workingstep* fresh = Machining_workingstep::create_for_root(ws->root(), false);
    // A fresh object finds both chains on the root.
    EXPECT_EQ(fresh->find_all_final_features(true), 2);
    EXPECT_TRUE(fresh->get_final_features_element(1)->isset());
    // After this call the workingstep holds one element, while the call itself returns false.
    EXPECT_FALSE(ws->remove_final_features_element(a));  // removed: no longer there
    EXPECT_EQ(ws->size_final_features(), 1u);
    // a and b differ, so this removes the element the fresh object found.
    EXPECT_TRUE(ws->remove_final_features_element(a == b ? nullptr : fresh->get_final_features_element(0)));
}

TEST_F(ArmProgram, APropertyProcessNamedWithACapitalIsNotAFeature) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    ws->put_its_feature(nullptr, false);
    ListOfVeskObject list(0);
    // Node 3 of the feature path is a property_process; renaming it "Machining" with a capital
    // makes a fresh object not recognise the feature.
    arm_view_as<stp_property_process>(path(ws->get_its_feature_path(&list))[3])->name("Machining");
    EXPECT_FALSE(Machining_workingstep::create_for_root(ws->root(), false)->find_its_feature(false));
}

TEST_F(ArmProgram, WorkplanPathsAreRecognisedByAWorkingstepAndBack) {
    Workplan* w = Workplan::create(design_);
    // The workplan's to-be geometry process gets an empty description.
    w->put_to_be_geometry(nullptr, false);
    w->put_enabled("enabled");
    ListOfVeskObject list(0);
    auto* process = arm_view_as<stp_product_definition_process>(path(w->get_to_be_geometry_path(&list))[1]);
    EXPECT_STREQ(process->description(), "");
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    // The workingstep's process gets "machining" and "to-be shape", and a fresh workingstep
    // recognises it as its own to-be geometry.
    ws->put_to_be_geometry(nullptr, false);
    process = arm_view_as<stp_product_definition_process>(path(ws->get_to_be_geometry_path(&list))[1]);
    EXPECT_STREQ(process->description(), "machining");
    EXPECT_STREQ(process->name(), "to-be shape");
    EXPECT_TRUE(Machining_workingstep::create_for_root(ws->root(), false)->find_to_be_geometry(true));
}

// ---- Mended faults -------------------------------------------------------------------------------------

TEST_F(ArmProgram, AFailedBindKeepsTheBackPointer) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* f = make<stp_shape_aspect>();
    ws->put_its_feature(f, false);
    ListOfVeskObject list(0);
    ws->get_its_feature_path(&list);
    ListOfVeskObject wrong(0);
    for (uint32_t i = 0; i < list.count(); ++i) wrong.addTransient(list.getRaw(i));
    // Node 2 is replaced by an unrelated placement, so the list no longer describes a feature
    // path.
    wrong.put(static_cast<VeskObject*>(make<stp_axis2_placement_3d>()), 2);
    // The failed bind leaves the back pointer in place; a bind with the right list succeeds and
    // adds no second record.
    EXPECT_FALSE(ws->bind_its_feature(&wrong));
    EXPECT_EQ(backPointers(f, ws), 1);
    EXPECT_TRUE(ws->bind_its_feature(&list));
    EXPECT_EQ(backPointers(f, ws), 1);
    ListOfVeskObject shorter(0);
    // A list holding only the root is too short to bind.
    shorter.addTransient(list.getRaw(0));
    EXPECT_FALSE(ws->bind_its_feature(&shorter));
    EXPECT_EQ(backPointers(f, ws), 1);
}

TEST_F(ArmProgram, DestroyRemovesBackPointersAndLeavesTheRootsChain) {
    auto* f = make<stp_shape_aspect>();
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    VeskObject* root = ws->root();
    const uint32_t code = ws->manager_type();
    ws->put_its_feature(f, false);
    // A second object of the class on the same root, attached after it.
    Machining_workingstep* second = Machining_workingstep::create_for_root(root, false);
    second->put_its_feature(f, false);
    EXPECT_EQ(backPointers(f, second), 1);
    // Destroying it takes its back pointer away and leaves ws as the object found for the root and
    // the class code.
    second->destroy();
    EXPECT_EQ(arm_find_arm_object(root, code), ws);
    EXPECT_EQ(backPointers(f, ws), 1);
    // Once both are gone nothing is found for the root, and the record list on f is empty.
    ws->destroy();
    EXPECT_EQ(arm_find_arm_object(root, code), nullptr);
    EXPECT_EQ(arm_back_pointers(arm_back_pointer_code(kArmInverseItsFeature), f)->count(), 0u);
    // A detached object still hangs in its former root's chain.
    Machining_workingstep* third = Machining_workingstep::create_for_root(root, false);
    // A detached object still hangs in the root's chain until destroy takes it out.
    third->detach();
    EXPECT_EQ(arm_find_arm_object(root, code), third);
    third->destroy();
    EXPECT_EQ(arm_find_arm_object(root, code), nullptr);
}

TEST_F(ArmProgram, AnUnsetElementIsReportedAndSavedWithoutItsType) {
    Workplan* w = Workplan::create(design_);
    w->new_its_elements_element(make<stp_machining_workingstep>(), kArmUnsetReal);
    // The element stays in the list but holds no value.
    w->get_its_elements_element(0)->unset();
    const std::string report = w->report().text();
    EXPECT_NE(report.find("ITS_ELEMENTS"), std::string::npos);
    bool ok = false;
    // captureMessages takes in any messages the save prints; the save of a design with an unset
    // element still succeeds.
    captureMessages([&] { ok = arm_save(design_); });
    EXPECT_TRUE(ok);
}

TEST_F(ArmProgram, RefreshForgetsWhatWentToTheTrash) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* op = make<stp_machining_operation>();
    ws->put_its_operation(op, false);
    // Moving the operation to the trash makes isset false at once, while get keeps returning the
    // held pointer until refresh clears it.
    static_cast<VeskObject*>(op)->moveToDesign(vesk_trash(), 0, false);
    EXPECT_FALSE(ws->isset_its_operation());
    EXPECT_EQ(ws->get_its_operation(), op);
    ws->refresh();
    EXPECT_EQ(ws->get_its_operation(), nullptr);
}

TEST_F(ArmProgram, DetachUnsetsEverythingAndForgetsTheRoot) {
    Workplan* w = Workplan::create(design_);
    w->put_its_id("x");
    w->new_its_elements_element(nullptr, kArmUnsetReal);
    VeskObject* root = w->root();
    // detach takes back what the object put: the root name set by put_its_id becomes null, the
    // elements are dropped and root() becomes null.
    w->detach();
    EXPECT_EQ(w->root(), nullptr);
    EXPECT_EQ(arm_view_as<stp_machining_workplan>(root)->name(), nullptr);
    EXPECT_EQ(w->size_its_elements(), 0u);
    // With no root populate finds nothing and returns 0.
    EXPECT_EQ(w->populate(), 0);
}

}  // namespace

namespace {

// ---- The exchange file ----------------------------------------------------------------------------------

// A workplan holding a workingstep as the exporter builds them: every root
// with its report, its path nodes numbered after it in claim order.
TEST_F(ArmProgram, TheFileListsTheWorkplanAndItsWorkingstep) {
    // Builds a workplan and a workingstep by the puts, then saves the design and compares the
    // written text, passed through masked, with the stored fixture file.
    Workplan* w = Workplan::create(design_);
    w->put_its_id("Main workplan");
    w->put_enabled("enabled");
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    ws->put_its_id("WS 1");
    auto* feature = make<stp_shape_aspect>();
    feature->name("default");
    ws->put_its_feature_replace(feature);
    auto* operation = make<stp_machining_operation>();
    operation->name("freeform");
    ws->put_its_operation_replace(operation);
    auto* placement = make<stp_axis2_placement_3d>();
    // The placement name is set to "" explicitly, so the saved text holds it as an empty string.
    placement->name("");
    ws->put_toolpath_orientation_replace(placement);
    // The workingstep's root becomes the workplan's first element, at position 1.
    w->new_its_elements_element(arm_view_as<stp_machining_process_executable>(ws->root()), kArmUnsetReal);
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    const std::string text = masked(readFile(dir_ / "program.stp"));
    const std::string want = readFile(std::string(VESK_TEST_FIXTURES) + "/program.stp");
    EXPECT_EQ(text, want);
}

}  // namespace

namespace {

TEST_F(ArmProgram, ReportsLeaveOutEmptyAndNullTextsAlike) {
    // A bare root: every attribute unset and no element, so the report is the header followed by "
    // ".
    Workplan* w = Workplan::create_for_root(make<stp_machining_workplan>(), false);
    // Every attribute unset and no element: the header and " " alone.
    EXPECT_EQ(std::string(w->report().text()), std::string(arm_report_header(w).text()) + " ");
    // An empty element list reports as null or empty text; both are left out of the report alike.
    EXPECT_TRUE(w->its_elements_report().isNull() || *w->its_elements_report().text() == 0);
    w->put_its_id("A");
    // A set attribute adds " * " before its own report and "\n " after it.
    EXPECT_EQ(std::string(w->report().text()),
              std::string(arm_report_header(w).text()) + " * " + w->its_id_report().text() + "\n ");
}

TEST_F(ArmProgram, DisplayPrintsOneLinePerVisitedAttribute) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    ws->put_its_id("WS");
    ws->put_its_operation(nullptr, false);
    ws->new_final_features_element(nullptr);
    testing::internal::CaptureStdout();
    // Prints the class line and then one line per attribute in the descriptor order, leaving out
    // its_security_classification and its_secplane_rep; unset attributes print "<UNSET>" and
    // entity numbers print as #0 here.
    ws->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown,
              "Machining_workingstep: #0 (machining_workingstep)\n"
              "    as_is_geometry: <UNSET>\n"
              "    its_id: #0 ['WS']\n"
              "    removal_geometry: <UNSET>\n"
              "    enabled: <UNSET>\n"
              "    its_feature: <UNSET>\n"
              "    fixture_geometry: <UNSET>\n"
              "    to_be_geometry: <UNSET>\n"
              "    its_secplane: <UNSET>\n"
              "    Final_features: [*] #0, #0, #0, #0, #0, #0 #0 (shape_aspect) \n"
              "    its_operation: #0, #0, #0 (machining_operation) \n"
              "    toolpath_orientation: <UNSET>\n");
}

TEST_F(ArmProgram, PositionsContinueAfterRemovalsAndFinds) {
    Workplan* w = Workplan::create(design_);
    // Three unset keys give 1, 2 and 3.
    for (int i = 0; i < 3; ++i) w->new_its_elements_element(nullptr, kArmUnsetReal);
    // Key 3 is taken out, leaving 1 and 2, so the next unset key is again 3, at index 2.
    EXPECT_FALSE(w->remove_its_elements_element(w->find_its_elements_element(3)));
    w->new_its_elements_element(nullptr, kArmUnsetReal);
    EXPECT_EQ(w->get_its_elements_element(2)->key(), 3);
    // Key 10 is added and taken out again, so the next unset key is 4, one past the 3 still held.
    w->new_its_elements_element(nullptr, 10);
    EXPECT_FALSE(w->remove_its_elements_element(w->find_its_elements_element(10)));
    w->new_its_elements_element(nullptr, kArmUnsetReal);
    EXPECT_EQ(w->get_its_elements_element(3)->key(), 4);
    // Elements found again (and sorted with the others) count as well.
    auto* r = make<stp_machining_process_sequence_relationship>();
    r->relating_method(arm_view_as<stp_machining_workplan>(w->root()));
    r->related_method(make<stp_machining_workingstep>());
    r->sequence_position(20);
    Workplan* again = Workplan::create_for_root(w->root(), false);
    again->new_its_elements_element(nullptr, kArmUnsetReal);
    // Before any find the new object holds nothing, so its first key is 1.
    EXPECT_EQ(again->get_its_elements_element(0)->key(), 1);
    // The find adds the stored elements in key order, with 20 as the largest, so the next unset
    // key is 21.
    again->find_all_its_elements(true);
    again->new_its_elements_element(nullptr, kArmUnsetReal);
    EXPECT_EQ(again->get_its_elements_element(again->size_its_elements() - 1)->key(), 21);
}

TEST_F(ArmProgram, AStrictFindStopsAtTheHeldNodes) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    // A put with null feature builds a full feature chain on the root.
    ws->put_its_feature(nullptr, false);
    // A fresh object holding a relationship that leads nowhere.
    Machining_workingstep* fresh = Machining_workingstep::create_for_root(ws->root(), false);
    // A stray relationship on the same root, leading to no feature.
    auto* stray = make<stp_machining_feature_relationship>();
    stray->relating_method(arm_view_as<stp_machining_workingstep>(ws->root()));
    // info()->node gives the slot index for a node name; the slot after it holds the next node of
    // the chain.
    const int slot = fresh->info()->node("feature_relationship");
    fresh->set_slot(slot, stray);
    // A strict find stops at the stray node it holds and fills in nothing after it.
    EXPECT_FALSE(fresh->find_its_feature(true));
    EXPECT_EQ(fresh->slot(slot + 1), nullptr);
    // A non-strict find succeeds by filling only the null slots from the stored path, keeping the
    // stray slot.
    EXPECT_TRUE(fresh->find_its_feature(false));
    // Held slots stay: the path found fills only the null ones.
    EXPECT_EQ(fresh->slot(slot), static_cast<VeskObject*>(stray));
    EXPECT_EQ(fresh->get_its_feature(), ws->get_its_feature());
    // The feature is reached and returned, yet the attribute does not count as set while the stray
    // node stays held.
    EXPECT_FALSE(fresh->isset_its_feature());
    // refresh drops the held nodes, after which a strict find fills the whole chain and the
    // attribute is set.
    fresh->refresh();
    EXPECT_EQ(fresh->get_its_feature(), nullptr);
    EXPECT_TRUE(fresh->find_its_feature(true));
    EXPECT_TRUE(fresh->isset_its_feature());
}

TEST_F(ArmProgram, TheTypeDescriptorsFollowTheClassOrder) {
    std::vector<std::string> names;
    ListOfARMProperty* d = Machining_workingstep::type_descriptor();
    // type_descriptor returns the same list on each call.
    EXPECT_EQ(d, Machining_workingstep::type_descriptor());
    // Marks each aggregate property with "*" so the expected list shows which properties are
    // aggregates.
    for (uint32_t i = 0; i < d->count(); ++i) names.push_back(d->at(i)->name + std::string(d->at(i)->aggregate ? "*" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"as_is_geometry", "its_id", "removal_geometry", "enabled", "its_feature",
                                               "fixture_geometry", "its_security_classification*", "to_be_geometry",
                                               "its_secplane", "its_secplane_rep", "final_features*", "its_operation",
                                               "toolpath_orientation"}));
    EXPECT_STREQ(d->name, "Machining_workingstep");
    // A property bound with a null path on a Workplan returns false.
    EXPECT_FALSE(d->at(0)->bind(Workplan::create(design_), nullptr));
}

}  // namespace
