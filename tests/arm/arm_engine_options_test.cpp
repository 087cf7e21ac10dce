// The engine's options that Workplan and Machining_workingstep do not use,
// on small tables: shared nodes of branching paths with override slots and
// the candidate-choice rule (a circular profile's placement and diameter in
// one representation), a prefix attribute whose put forgets the items,
// real values through a select, a flag with its marker text, a flag on
// the root's texts, select chains the search alone accepts, init texts
// and init make chains, the class-level claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_table_patterns.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/design.h"
#include "vesk/union.h"

namespace {

VeskObject* new_parameter_rep(VeskDesign* d) { return arm_new_shape_representation_with_parameters(d); }

// A circular closed profile: placement, placement_rep (a prefix of both) and
// diameter, the two items in one representation.
constexpr ArmNodeRow kProfileNodes[] = {
    {"pd", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"pdr", "pd", "property_definition_representation", "shape_definition_representation", nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},
    {"rep", "pdr", "shape_representation_with_parameters", nullptr, new_parameter_rep, ArmLink::kForward,
     "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"placement_item", "rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0},
    {"diameter_item", "rep", "measure_representation_item", "length_measure_with_unit_and_measure_representation_item",
     nullptr, ArmLink::kForwardAggregate, "items", nullptr, nullptr, "name=diameter", "name=diameter",
     "length_measure_with_unit", nullptr, 0},
};
constexpr uint32_t kShared = kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;
constexpr ArmAttrRow kProfileAttributes[] = {
    {"diameter", ArmKind::kSingle, "diameter_item", nullptr, "pdr pd diameter_item rep", nullptr, nullptr, nullptr,
     nullptr, kShared},
    {"placement", ArmKind::kSingle, "placement_item", nullptr, "pdr pd placement_item rep", nullptr, nullptr, nullptr,
     nullptr, kShared},
    {"placement_rep", ArmKind::kSingle, "rep", nullptr, "pdr pd rep", nullptr, "placement_item diameter_item", nullptr,
     nullptr, kArmSkipWalk},
};
constexpr ArmFragment kProfile{kProfileNodes, kProfileAttributes};
const ArmFragment* const kProfileFragments[] = {&kProfile};
const ArmClassDef kProfileDef = {"Circular_closed_profile", "circular_closed_profile", "", nullptr, kProfileFragments,
                                 nullptr, nullptr, nullptr, nullptr, nullptr};

class ArmEngineOptions : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / "options.stp").c_str()); }
    void TearDown() override { delete design_; }

    ArmPathObject* profile(VeskObject* root = nullptr) {
        if (!root) root = vesk_make_in_design<stp_circular_closed_profile>(design_, nullptr);
        return attached(&kProfileDef, root);
    }
    // A new object of the table over the root, attached as its manager.
    static ArmPathObject* attached(const ArmClassDef* def, VeskObject* root) {
        auto* o = new ArmPathObject(def, root);
        o->arm_attach(false);
        return o;
    }
    static int index(ArmPathObject* o, const char* name) { return o->info()->attribute(name); }
    static std::vector<VeskObject*> path(ArmPathObject* o, const char* name) {
        ListOfVeskObject list(0);
        std::vector<VeskObject*> out;
        if (!o->arm_get_path(index(o, name), &list)) return out;
        for (uint32_t i = 0; i < list.count(); ++i) out.push_back(static_cast<VeskObject*>(list.getRaw(i)));
        return out;
    }

    ScratchDir dir_;
    VeskDesign* design_ = nullptr;
};

TEST_F(ArmEngineOptions, TheProfileTableIsSound) {
    const ArmClassInfo* info = arm_class_info(&kProfileDef);
    EXPECT_TRUE(info->errors.empty()) << info->errors[0];
    // pd, pdr and rep are shared by the two branching items, not by the prefix.
    const ArmAttrInfo& d = info->attributes[info->attribute("diameter")];
    EXPECT_EQ(d.shared, (std::vector<uint8_t>{1, 1, 1, 0}));
    EXPECT_EQ(info->overrides, 6);
    const ArmAttrInfo& r = info->attributes[info->attribute("placement_rep")];
    EXPECT_EQ(r.shared, (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(ArmEngineOptions, BranchingItemsShareTheirRepresentation) {
    ArmPathObject* o = profile();
    const int diameter = index(o, "diameter"), placement = index(o, "placement"), rep = index(o, "placement_rep");
    o->arm_put(diameter, nullptr, false);
    o->arm_put(placement, nullptr, false);
    EXPECT_TRUE(o->arm_isset(diameter));
    EXPECT_TRUE(o->arm_isset(placement));
    EXPECT_TRUE(o->arm_isset(rep));
    const auto pd = path(o, "diameter"), pp = path(o, "placement");
    EXPECT_EQ(std::vector<VeskObject*>(pd.begin(), pd.begin() + 4), std::vector<VeskObject*>(pp.begin(), pp.begin() + 4));
    EXPECT_EQ(arm_view_as<stp_representation>(pd[3])->items()->count(), 2u);
    EXPECT_STREQ(arm_view_as<stp_representation_item>(pd[4])->name(), "diameter");
    EXPECT_EQ(countExact<stp_shape_definition_representation>(design_), 1);

    // Unset of one item takes only that item out; the shared nodes stay.
    o->arm_unset(diameter);
    EXPECT_TRUE(o->arm_isset(placement));
    EXPECT_EQ(arm_view_as<stp_representation>(pd[3])->items()->count(), 1u);
    EXPECT_EQ(o->arm_get(diameter), nullptr);

    // Unset of the prefix cuts the shared property off the root.
    o->arm_put(diameter, nullptr, false);
    o->arm_unset(rep);
    EXPECT_FALSE(o->arm_isset(placement));
    EXPECT_FALSE(o->arm_isset(diameter));
    EXPECT_NE(o->arm_get(placement), nullptr);
    EXPECT_EQ(arm_view_as<stp_property_definition>(pd[1])->definition(), nullptr);
}

TEST_F(ArmEngineOptions, APutOfThePrefixForgetsTheItems) {
    ArmPathObject* o = profile();
    o->arm_put(index(o, "diameter"), nullptr, false);
    o->arm_put(index(o, "placement"), nullptr, false);
    auto* other = vesk_make_in_design<stp_shape_representation_with_parameters>(design_, nullptr);
    o->arm_put(index(o, "placement_rep"), other, false);
    EXPECT_EQ(o->arm_get(index(o, "diameter")), nullptr);
    EXPECT_EQ(o->arm_get(index(o, "placement")), nullptr);
    EXPECT_EQ(o->arm_get(index(o, "placement_rep")), static_cast<VeskObject*>(other));
    o->arm_put(index(o, "placement"), nullptr, false);
    EXPECT_EQ(other->items()->count(), 1u);
}

TEST_F(ArmEngineOptions, FindChoosesTheHeldSharedNodesAndKeepsOthersAsOverrides) {
    // Two property paths on one root: the diameter in the first, the
    // placement in the second.
    ArmPathObject* first = profile();
    first->arm_put(index(first, "diameter"), nullptr, false);
    ArmPathObject* second = profile(first->root());
    second->arm_put(index(second, "placement"), nullptr, false);
    const auto pd = path(first, "diameter"), pp = path(second, "placement");
    ASSERT_NE(pd[1], pp[1]);

    ArmPathObject* strict = profile(first->root());
    ASSERT_TRUE(strict->arm_find(index(strict, "diameter"), true));
    EXPECT_EQ(path(strict, "diameter"), pd);
    EXPECT_FALSE(strict->arm_find(index(strict, "placement"), true));

    ArmPathObject* wide = profile(first->root());
    ASSERT_TRUE(wide->arm_find(index(wide, "diameter"), false));
    ASSERT_TRUE(wide->arm_find(index(wide, "placement"), false));
    // The shared slots keep the diameter's nodes; the placement's path runs
    // through its overrides.
    EXPECT_EQ(path(wide, "diameter"), pd);
    EXPECT_EQ(path(wide, "placement"), pp);
    EXPECT_EQ(wide->slot(1), pd[1]);
    EXPECT_TRUE(wide->arm_isset(index(wide, "placement")));

    // Put with unset-first forgets the overrides: the new item goes into
    // the shared representation.
    wide->arm_put(index(wide, "placement"), nullptr, true);
    EXPECT_EQ(path(wide, "placement")[3], pd[3]);
}

// A count item beside the profile's placement, held through another
// chain: a put of the number forgets that chain and writes into the item
// on the shared nodes, as a put of a text does.
constexpr ArmNodeRow kCountNodes[] = {
    {"sides_item", "rep", "measure_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, nullptr, "name=number of sides", "name=number of sides", nullptr, nullptr, 0},
};
constexpr ArmAttrRow kCountAttributes[] = {
    {"number_of_sides", ArmKind::kReal, "sides_item", "value_component/_count_measure", "sides_item rep pd pdr",
     nullptr, nullptr, nullptr, nullptr, kShared},
};
constexpr ArmFragment kCount{kCountNodes, kCountAttributes};
const ArmFragment* const kCountFragments[] = {&kProfile, &kCount};
const ArmClassDef kCountDef = {"Ngon_profile", "ngon_closed_profile", "", nullptr, kCountFragments,
                               nullptr,        nullptr,               nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, AValuePutForgetsTheOverridesFirst) {
    const ArmClassInfo* info = nullptr;
    captureMessages([&] { info = arm_class_info(&kCountDef); });  // not the class list's attributes
    const int sides = info->attribute("number_of_sides"), placement = info->attribute("placement");
    auto* root = vesk_make_in_design<stp_ngon_closed_profile>(design_, nullptr);
    auto* writer = new ArmPathObject(&kCountDef, root);
    writer->arm_put(placement, nullptr, false);
    auto* other = new ArmPathObject(&kCountDef, root);
    other->arm_put_real(sides, 6);
    ArmPathObject* o = new ArmPathObject(&kCountDef, root);
    ASSERT_TRUE(o->arm_find(placement, true));
    ASSERT_TRUE(o->arm_find(sides, false));
    ListOfVeskObject list(0);
    ASSERT_NE(o->arm_get_path(sides, &list), nullptr);
    VeskObject* other_rep = static_cast<VeskObject*>(list.getRaw(3));
    EXPECT_NE(other_rep, o->slot(info->node("rep")));
    o->arm_put_real(sides, 8);
    ASSERT_NE(o->arm_get_path(sides, &list), nullptr);
    EXPECT_EQ(static_cast<VeskObject*>(list.getRaw(3)), o->slot(info->node("rep")));
    EXPECT_EQ(o->arm_get_real(sides), 8.0);
    for (ArmPathObject* x : {writer, other, o}) delete x;
}

TEST_F(ArmEngineOptions, ItemNamesAreComparedWhole) {
    for (const char* name : {"Diameter", "diameter ", "diamete"}) {
        ArmPathObject* o = profile();
        o->arm_put(index(o, "diameter"), nullptr, false);
        arm_view_as<stp_representation_item>(o->arm_get(index(o, "diameter")))->name(name);
        EXPECT_FALSE(profile(o->root())->arm_find(index(o, "diameter"), false)) << name;
    }
}

TEST_F(ArmEngineOptions, BindTakesTheTypesNotTheNames) {
    ArmPathObject* o = profile();
    o->arm_put(index(o, "diameter"), nullptr, false);
    arm_view_as<stp_representation_item>(o->arm_get(index(o, "diameter")))->name("other");
    ListOfVeskObject list(0);
    for (VeskObject* n : path(o, "diameter")) list.addTransient(n);
    ArmPathObject* b = profile(o->root());
    EXPECT_TRUE(b->arm_bind(index(b, "diameter"), &list));
    EXPECT_EQ(path(b, "diameter"), path(o, "diameter"));
    list.addTransient(o->root());
    EXPECT_FALSE(profile(o->root())->arm_bind(index(b, "diameter"), &list));
}

// ---- Values through a select, flags, init actions ---------------------------------------------------

constexpr ArmNodeRow kValueNodes[] = {
    ARM_ACTION_PROPERTY_NODES("count", "count", "count_rep", arm_factory_representation),
    {"count_item", "count_rep", "measure_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=count", nullptr, "name=count", nullptr, nullptr, 0},
    ARM_ACTION_PROPERTY_NODES("speed", "speed", "speed_rep", arm_factory_representation),
    {"speed_item", "speed_rep", "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "name=", "description=rapid", "description=rapid", nullptr, nullptr, 0},
};
constexpr ArmAttrRow kValueAttributes[] = {
    {"count", ArmKind::kReal, "count_item", "value_component/_count_measure",
     "count_item count_property count_property_rep count_rep", nullptr, nullptr, nullptr, nullptr, 0},
    {"rapid", ArmKind::kFlag, "speed_item", nullptr, "speed_item speed_property speed_property_rep speed_rep", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"label", ArmKind::kText, nullptr, "purpose", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kValues{kValueNodes, kValueAttributes};
const ArmFragment* const kValueFragments[] = {&kValues};
const ArmClassDef kValueDef = {"Workplan",      "machining_workplan", "kind", "name=;purpose=start", kValueFragments,
                               nullptr,         "speed_rep",          "speed_item", nullptr, nullptr};

TEST_F(ArmEngineOptions, RealValuesLieInTheirSelectAlternative) {
    const ArmClassInfo* info = nullptr;
    captureMessages([&] { info = arm_class_info(&kValueDef); });  // not the class list's attributes
    ASSERT_NE(info->attribute("count"), -1);
    auto* root = vesk_make_in_design<stp_machining_workplan>(design_, nullptr);
    auto* o = new ArmPathObject(&kValueDef, root);
    o->arm_attach(false);
    const int count = info->attribute("count");
    EXPECT_EQ(o->arm_get_real(count), kArmUnsetReal);
    o->arm_put_real(count, 2.5);
    EXPECT_EQ(o->arm_get_real(count), 2.5);
    EXPECT_TRUE(o->arm_isset(count));
    EXPECT_NE(std::string(o->arm_report(count).text()).find(", [2.5]"), std::string::npos);
    auto* fresh = new ArmPathObject(&kValueDef, root);
    EXPECT_TRUE(fresh->arm_find(count, true));
    EXPECT_EQ(fresh->arm_get_real(count), 2.5);
    // Another alternative reads as unset.
    auto* select = arm_view_as<stp_measure_representation_item>(o->arm_get(count))->value_component();
    select->_length_measure(2.5);
    EXPECT_EQ(o->arm_get_real(count), kArmUnsetReal);
    EXPECT_FALSE(o->arm_isset(count));
    delete fresh;
}

TEST_F(ArmEngineOptions, AFlagIsItsMarkerPathAndInitTextsAndChainsRun) {
    const ArmClassInfo* info = nullptr;
    captureMessages([&] { info = arm_class_info(&kValueDef); });
    auto* root = vesk_make_in_design<stp_machining_workplan>(design_, nullptr);
    root->purpose("kept");
    auto* o = new ArmPathObject(&kValueDef, root);
    o->arm_attach(true);
    // The init texts, then the init make chain: the flag's path is built.
    EXPECT_STREQ(root->name(), "");
    EXPECT_STREQ(root->purpose(), "start");
    const int rapid = info->attribute("rapid");
    EXPECT_TRUE(o->arm_isset(rapid));
    testing::internal::CaptureStdout();
    o->arm_display(rapid);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "true \n");
    // A marker in another case is no flag.
    arm_view_as<stp_descriptive_representation_item>(o->arm_get(rapid))->description("Rapid");
    EXPECT_FALSE(o->arm_isset(rapid));
    // The class-level claims are made whatever is set.
    o->claim_objects();
    ASSERT_EQ(o->owned.count(), 1u);
    EXPECT_TRUE(arm_view_as<stp_representation>(static_cast<VeskObject*>(o->owned.getRaw(0))) != nullptr);
    o->arm_set_flag(rapid);
    EXPECT_TRUE(o->arm_isset(rapid));
    o->arm_unset(rapid);
    EXPECT_FALSE(o->arm_isset(rapid));
    EXPECT_EQ(o->arm_get(rapid), nullptr);
}

}  // namespace

namespace {

VeskObject* named_plan(VeskDesign* d) {
    auto* p = vesk_make_in_design<stp_machining_workplan>(d, nullptr);
    p->name("from the factory");
    return p;
}
VeskObject* wrong_root(VeskDesign* d) { return vesk_make_in_design<stp_shape_aspect>(d, nullptr); }

TEST_F(ArmEngineOptions, ARootFactoryMakesCreatesRoot) {
    static ArmClassDef def = kValueDef;  // resolved tables are kept by address
    def.root_factory = named_plan;
    auto* root = arm_view_as<stp_machining_workplan>(arm_engine_new_root(&def, design_));
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name(), "from the factory");
    def.root_factory = wrong_root;
    EXPECT_EQ(arm_engine_new_root(&def, design_), nullptr);
    EXPECT_EQ(arm_engine_new_root(&kValueDef, nullptr), nullptr);
}

}  // namespace

// "isa=" in a node's tests: the search takes only instances of the listed
// entities, while bind and put keep to the node's own entity.
constexpr ArmNodeRow kBoundaryNodes[] = {
    {"usage", nullptr, "shape_defining_relationship", nullptr, nullptr, ArmLink::kInverse, "related_shape_aspect",
     nullptr, nullptr, "name=boundary", "name=boundary", nullptr, nullptr, 0},
    {"profile", "usage", "shape_aspect", "closed_path_profile", nullptr, ArmLink::kForward, "relating_shape_aspect",
     nullptr, nullptr, nullptr, "isa=closed_path_profile|ngon_closed_profile", nullptr, nullptr, 0},
};
constexpr ArmAttrRow kBoundaryAttributes[] = {
    {"its_boundary", ArmKind::kSingle, "profile", nullptr, "usage profile", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kBoundary{kBoundaryNodes, kBoundaryAttributes};
const ArmFragment* const kBoundaryFragments[] = {&kBoundary};
const ArmClassDef kBoundaryDef = {"Complex_boss", "boss_and_instanced_feature", "", nullptr, kBoundaryFragments,
                                  nullptr, nullptr, nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, AnIsaTestNarrowsTheSearchButNotBindOrPut) {
    // The class list's other attributes are missing from this small table.
    captureMessages([] { arm_class_info(&kBoundaryDef); });
    auto boundary = [&](VeskObject* root) {
        auto* o = new ArmPathObject(&kBoundaryDef, root);
        o->arm_attach(false);
        return o;
    };
    VeskObject* root = vesk_make_in_design<stp_boss_and_instanced_feature>(design_, nullptr);
    ArmPathObject* o = boundary(root);
    const int a = o->info()->attribute("its_boundary");
    o->arm_put(a, nullptr, false);  // makes the `made` entity, which the search takes
    ASSERT_NE(arm_view_as<stp_closed_path_profile>(o->arm_get(a)), nullptr);
    EXPECT_TRUE(boundary(root)->arm_find(a, false));

    struct Case {
        VeskObject* leaf;
        bool found;
    };
    for (const Case& c : {Case{vesk_make_in_design<stp_ngon_closed_profile>(design_, nullptr), true},
                          Case{vesk_make_in_design<stp_rectangular_closed_profile>(design_, nullptr), false},
                          Case{vesk_make_in_design<stp_shape_aspect>(design_, nullptr), false}}) {
        VeskObject* r = vesk_make_in_design<stp_boss_and_instanced_feature>(design_, nullptr);
        ArmPathObject* w = boundary(r);
        w->arm_put(a, c.leaf, false);
        EXPECT_TRUE(w->arm_isset(a));
        EXPECT_EQ(boundary(r)->arm_find(a, false), c.found) << c.leaf->typeName();
        ListOfVeskObject list(0);
        ASSERT_NE(w->arm_get_path(a, &list), nullptr);
        EXPECT_TRUE(boundary(r)->arm_bind(a, &list)) << c.leaf->typeName();
    }
}
namespace {

// An integer value on an enumeration (unset is -1, not the integer marker)
// and an aggregate of texts, each element's text in its value node.
constexpr ArmNodeRow kTextsNodes[] = {
    {"note_dcr", nullptr, "dimensional_characteristic_representation", nullptr, nullptr, ArmLink::kInverse,
     "dimension", "_dimensional_size", nullptr, nullptr, nullptr, nullptr, "notes", 0},
    {"note_rep", "note_dcr", "shape_dimension_representation", nullptr, nullptr, ArmLink::kForward, "representation",
     nullptr, "name=", nullptr, nullptr, nullptr, "notes", 0},
    {"note_item", "note_rep", "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, nullptr, "name=note", "name=note", nullptr, "notes", 0},
};
constexpr ArmAttrRow kTextsAttributes[] = {
    {"notes", ArmKind::kAggregate, "note_item", "description", "note_dcr note_rep note_item", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"major_angle", ArmKind::kInteger, nullptr, "angle_selection", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kTexts{kTextsNodes, kTextsAttributes};
const ArmFragment* const kTextsFragments[] = {&kTexts};
const ArmClassDef kTextsDef = {"Angular_size_dimension", "angular_size", "", nullptr, kTextsFragments,
                               nullptr, nullptr, nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, EnumerationValuesAndAggregatesOfTexts) {
    const ArmClassInfo* info = nullptr;
    captureMessages([&] { info = arm_class_info(&kTextsDef); });
    for (const std::string& e : info->errors)  // the class list names more than this table holds
        EXPECT_NE(e.find("the class list names"), std::string::npos) << e;
    auto* root = vesk_make_in_design<stp_angular_size>(design_, nullptr);
    auto* o = new ArmPathObject(&kTextsDef, root);
    o->arm_attach(false);
    VeskAttribute* selection = root->getAttribute("angle_selection");
    const int angle = info->attribute("major_angle");
    EXPECT_FALSE(o->arm_isset(angle));
    EXPECT_EQ(o->arm_get_integer(angle), -1);
    o->arm_put_integer(angle, 1);
    EXPECT_TRUE(o->arm_isset(angle));
    EXPECT_EQ(root->getIntegerAttr(selection, 0), 1);
    std::string messages = captureMessages([&] { o->arm_unset(angle); });
    EXPECT_EQ(messages, "");  // -1 is the enumeration's own unset value
    EXPECT_EQ(root->getIntegerAttr(selection, 0), -1);
    EXPECT_FALSE(o->arm_isset(angle));

    const int notes = info->attribute("notes");
    ArmPathElement* e = o->arm_new_text_element(notes, "first");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(arm_view_as<stp_descriptive_representation_item>(e->value())->description(), "first");
    EXPECT_STREQ(arm_view_as<stp_descriptive_representation_item>(e->value())->name(), "note");
    ArmPathElement* bare = o->arm_new_text_element(notes, nullptr);  // the chain without a text
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(arm_view_as<stp_descriptive_representation_item>(bare->value())->description(), nullptr);
    auto* fresh = new ArmPathObject(&kTextsDef, root);
    fresh->arm_attach(false);
    EXPECT_EQ(fresh->arm_find_all(notes, false), 2);
}

}  // namespace

namespace {

// One unkeyed aggregate (security classifications of a workplan), with
// each of the two remove answers a class states.
constexpr ArmNodeRow kAssignmentNodes[] = {
    {"sc", nullptr, "applied_security_classification_assignment", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_machining_process_executable", nullptr, nullptr, nullptr, nullptr, "its_security_classification", 0},
};
constexpr ArmAttrRow kAssignmentAttributes[] = {
    {"its_security_classification", ArmKind::kAggregate, "sc", nullptr, "root sc", nullptr, nullptr, nullptr,
     nullptr, 0},
};
constexpr ArmFragment kAssignments{kAssignmentNodes, kAssignmentAttributes};
const ArmFragment* const kAssignmentFragments[] = {&kAssignments};
const ArmClassDef kPlainRemoveDef = {"Workplan", "machining_workplan", "",      nullptr, kAssignmentFragments,
                                     nullptr,    nullptr,              nullptr, nullptr, nullptr, kArmRemoveAnswersRemoved};
const ArmClassDef kKeptRemoveDef = {"Workplan", "machining_workplan", "",      nullptr, kAssignmentFragments,
                                    nullptr,    nullptr,              nullptr, nullptr, nullptr, kArmRemoveAnswersKept};

TEST_F(ArmEngineOptions, RemoveAnswersRemovedOrKeptAsTheClassSays) {
    for (const ArmClassDef* def : {&kPlainRemoveDef, &kKeptRemoveDef}) {
        const bool kept = def->options & kArmRemoveAnswersKept;
        captureMessages([&] { arm_class_info(def); });
        auto* root = vesk_make_in_design<stp_machining_workplan>(design_, nullptr);
        auto* o = new ArmPathObject(def, root);
        o->arm_attach(false);
        const int a = o->info()->attribute("its_security_classification");
        // Before any element exists, and for null: nothing removed.
        ArmPathObject* other = new ArmPathObject(def, root);
        ArmPathElement* stranger = other->arm_new_element(a, nullptr);
        EXPECT_EQ(o->arm_remove_element(a, stranger), kept);
        ArmPathElement* first = o->arm_new_element(a, nullptr);
        ArmPathElement* second = o->arm_new_element(a, nullptr);
        VeskObject* cut = first->value();
        EXPECT_EQ(o->arm_remove_element(a, nullptr), kept);
        EXPECT_EQ(o->arm_remove_element(a, stranger), kept);
        EXPECT_EQ(o->arm_size(a), 2u);
        // Removed: unset (the assignment no longer names the root) and gone.
        EXPECT_EQ(o->arm_remove_element(a, first), !kept);
        EXPECT_EQ(o->arm_size(a), 1u);
        EXPECT_EQ(o->arm_element(a, 0), second);
        EXPECT_FALSE(arm_path_reaches(arm_view_as<stp_applied_security_classification_assignment>(cut)->items(), root, 1));
        delete other;
    }
}

// A formation behind nested selects in an action assignment's items: the
// make chain writes the nested form; "|*" lets the search take it behind
// any chain, as a file read back holds it. Without it, only the nested form
// is found.
#define ARM_STATUS_ROWS(chains)                                                                                   \
    {"assignment", nullptr, "applied_action_assignment", nullptr, nullptr, ArmLink::kInverse, "assigned_action",    \
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},                                                    \
    {"formation", "assignment", "product_definition_formation", nullptr, nullptr, ArmLink::kForwardAggregate,      \
     "items", chains, "id=;description=", nullptr, nullptr, nullptr, nullptr, 0}
constexpr ArmNodeRow kAnyChainNodes[] = {
    ARM_STATUS_ROWS("_classification_item _classified_item _product_definition_formation|*")};
constexpr ArmNodeRow kOneChainNodes[] = {
    ARM_STATUS_ROWS("_classification_item _classified_item _product_definition_formation")};
#undef ARM_STATUS_ROWS
constexpr ArmAttrRow kStatusAttributes[] = {
    {"part_status", ArmKind::kSingle, "formation", nullptr, "assignment formation", nullptr, nullptr, nullptr,
     nullptr, 0},
};
constexpr ArmFragment kAnyChain{kAnyChainNodes, kStatusAttributes};
constexpr ArmFragment kOneChain{kOneChainNodes, kStatusAttributes};
const ArmFragment* const kAnyChainFragments[] = {&kAnyChain};
const ArmFragment* const kOneChainFragments[] = {&kOneChain};
const ArmClassDef kAnyChainDef = {"Project_order", "directed_action", "", nullptr, kAnyChainFragments,
                                  nullptr,         nullptr,           nullptr, nullptr, nullptr};
const ArmClassDef kOneChainDef = {"Project_order", "directed_action", "", nullptr, kOneChainFragments,
                                  nullptr,         nullptr,           nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, FurtherSelectChainsWidenTheSearchOnly) {
    for (const ArmClassDef* def : {&kAnyChainDef, &kOneChainDef}) {
        const ArmClassInfo* info = nullptr;
        captureMessages([&] { info = arm_class_info(def); });
        // The table lacks the class's other attributes; its rows are sound.
        for (const std::string& e : info->errors) EXPECT_EQ(e.find("formation"), std::string::npos) << e;
        const bool any = def == &kAnyChainDef;
        auto* root = vesk_make_in_design<stp_directed_action>(design_, nullptr);
        auto* o = new ArmPathObject(def, root);
        o->arm_attach(false);
        o->arm_put(0, nullptr, false);
        // The put writes the first chain.
        auto* assignment = arm_view_as<stp_applied_action_assignment>(o->slot(info->node("assignment")));
        ASSERT_NE(assignment, nullptr);
        VeskObject* level = static_cast<VeskObject*>(assignment->items()->get(0));
        for (const char* alternative : {"_classification_item", "_classified_item", "_product_definition_formation"}) {
            ASSERT_TRUE(arm_is_select(level));
            EXPECT_STREQ(static_cast<VeskUnion*>(vesk_cast(level, &VeskUnion::typePtr))->chosenName(), alternative);
            level = arm_select_value(level);
        }
        EXPECT_EQ(level, o->arm_get(0));
        // Both tables find the nested form; only "|*" finds a formation
        // held by the item itself.
        auto* nested = new ArmPathObject(def, root);
        EXPECT_TRUE(nested->arm_find(0, false));
        auto* bare_root = vesk_make_in_design<stp_directed_action>(design_, nullptr);
        auto* bare = vesk_make_in_design<stp_applied_action_assignment>(design_, nullptr);
        bare->assigned_action(bare_root);
        auto* item = vesk_make_in_design<stp_action_item>(design_, nullptr);
        VeskObject* formation = vesk_make_in_design<stp_product_definition_formation>(design_, nullptr);
        item->putObjectAttr(item->getAttribute("_product_definition_formation"), 0, formation);
        bare->items()->add(item);
        auto* direct = new ArmPathObject(def, bare_root);
        EXPECT_EQ(direct->arm_find(0, false), any);
        if (any) {
            EXPECT_EQ(direct->arm_get(0), formation);
            EXPECT_TRUE(direct->arm_isset(0));
        }
        delete nested;
        delete direct;
    }
}

// A flag on the root's texts: set while the root holds them all; set
// writes them, unset clears the last one only, and a value on one of them
// moves the flag.
constexpr ArmAttrRow kRootFlagAttributes[] = {
    {"description", ArmKind::kText, nullptr, "description", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"is_surface_finish", ArmKind::kFlag, nullptr, "name=surface property;description=surface finish", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kRootFlag{{}, kRootFlagAttributes};
const ArmFragment* const kRootFlagFragments[] = {&kRootFlag};
const ArmClassDef kRootFlagDef = {"Surface_property", "property_definition", "", nullptr, kRootFlagFragments,
                                  nullptr,            nullptr,               nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, ARootFlagReadsAndWritesTheRootsTexts) {
    const ArmClassInfo* info = nullptr;
    captureMessages([&] { info = arm_class_info(&kRootFlagDef); });
    auto* root = vesk_make_in_design<stp_property_definition>(design_, nullptr);
    root->name("surface property");
    auto* o = new ArmPathObject(&kRootFlagDef, root);
    o->arm_attach(false);
    const int flag = info->attribute("is_surface_finish");
    const int description = info->attribute("description");
    EXPECT_FALSE(o->arm_isset(flag));
    EXPECT_TRUE(o->arm_find(flag, true));  // on the root: found whenever there is one
    o->arm_put_text(description, "surface finish");
    EXPECT_TRUE(o->arm_isset(flag));
    EXPECT_EQ(path(o, "is_surface_finish"), std::vector<VeskObject*>{root});
    o->arm_put_text(description, "surface finish ");
    EXPECT_FALSE(o->arm_isset(flag));
    o->arm_set_flag(flag);
    EXPECT_TRUE(o->arm_isset(flag));
    EXPECT_STREQ(o->arm_report(flag).text(), "IS_SURFACE_FINISH: #0, ['true']");
    o->arm_unset(flag);
    EXPECT_FALSE(o->arm_isset(flag));
    EXPECT_FALSE(o->arm_isset(description));
    EXPECT_STREQ(root->name(), "surface property");
    // Unsetting a flag that is not set writes nothing.
    root->description("other");
    o->arm_unset(flag);
    EXPECT_STREQ(root->description(), "other");
}

// Two values on one chain: a measure (the leaf of `value`) that the chain
// of `digits` runs through. With kArmSharedPrefix the measure is shared
// although one path is a prefix of the other: neither unset forgets it, and
// a chain bound through another measure keeps that one as an override,
// which a value put forgets before it builds.
constexpr ArmNodeRow kChainNodes[] = {
    {"measure", nullptr, "length_measure_with_unit", nullptr, nullptr, ArmLink::kForward, "magnitude", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"qualification", "measure", "measure_qualification", nullptr, nullptr, ArmLink::kInverse, "qualified_measure",
     nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"precision", "qualification", "precision_qualifier", nullptr, nullptr, ArmLink::kForwardAggregate, "qualifiers",
     "_precision_qualifier", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr uint32_t kChainShared = kArmSharedPrefix | kShared;
constexpr ArmAttrRow kChainAttributes[] = {
    {"value", ArmKind::kSingle, "measure", nullptr, "measure", "measure", nullptr, nullptr, nullptr, kChainShared},
    {"digits", ArmKind::kInteger, "precision", "precision_value", "measure qualification precision", nullptr, nullptr,
     nullptr, nullptr, kChainShared},
};
constexpr ArmAttrRow kPrefixAttributes[] = {
    {"value", ArmKind::kSingle, "measure", nullptr, "measure", nullptr, nullptr, nullptr, nullptr, 0},
    {"digits", ArmKind::kInteger, "precision", "precision_value", "measure qualification precision", nullptr, nullptr,
     nullptr, nullptr, 0},
};
constexpr ArmFragment kChain{kChainNodes, kChainAttributes};
constexpr ArmFragment kPrefix{kChainNodes, kPrefixAttributes};
const ArmFragment* const kChainFragments[] = {&kChain};
const ArmFragment* const kPrefixFragments[] = {&kPrefix};
const ArmClassDef kChainDef = {"Flatness_tolerance", "flatness_tolerance", "", nullptr, kChainFragments,
                               nullptr,              nullptr,              nullptr, nullptr, nullptr};
const ArmClassDef kPrefixDef = {"Flatness_tolerance", "flatness_tolerance", "", nullptr, kPrefixFragments,
                                nullptr,              nullptr,              nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, ASharedPrefixKeepsTheMeasureOfTwoValues) {
    captureMessages([] {
        arm_class_info(&kChainDef);
        arm_class_info(&kPrefixDef);
    });
    // Without the flag a prefix shares nothing.
    const ArmClassInfo* plain = arm_class_info(&kPrefixDef);
    EXPECT_EQ(plain->attributes[plain->attribute("digits")].shared, (std::vector<uint8_t>{0, 0, 0}));
    const ArmClassInfo* info = arm_class_info(&kChainDef);
    EXPECT_EQ(info->attributes[info->attribute("digits")].shared, (std::vector<uint8_t>{1, 0, 0}));
    EXPECT_EQ(info->attributes[info->attribute("value")].shared, (std::vector<uint8_t>{1}));

    auto* root = vesk_make_in_design<stp_flatness_tolerance>(design_, nullptr);
    auto* o = new ArmPathObject(&kChainDef, root);
    o->arm_attach(false);
    const int value = index(o, "value"), digits = index(o, "digits");
    o->arm_put_integer(digits, 4);
    ASSERT_TRUE(o->arm_isset(value));
    VeskObject* measure = o->arm_get(value);
    const auto before = path(o, "digits");
    ASSERT_EQ(before.size(), 4u);
    // Unset of the digits cuts the qualification off the measure only.
    o->arm_unset(digits);
    EXPECT_FALSE(o->arm_isset(digits));
    EXPECT_TRUE(o->arm_isset(value));
    EXPECT_EQ(arm_view_as<stp_measure_qualification>(before[2])->qualified_measure(), nullptr);
    // Unset of the value cuts the root's link and keeps the measure, which
    // the next digits put links again.
    o->arm_unset(value);
    EXPECT_EQ(root->magnitude(), nullptr);
    o->arm_put_integer(digits, 5);
    EXPECT_EQ(static_cast<VeskObject*>(root->magnitude()), measure);
    EXPECT_TRUE(o->arm_isset(value));
    EXPECT_EQ(o->arm_get_integer(digits), 5);

    // A chain bound through another measure is the digits' own; a value put
    // forgets it and builds on the held measure, which the root keeps.
    auto* other = vesk_make_in_design<stp_length_measure_with_unit>(design_, nullptr);
    auto* f = new ArmPathObject(&kChainDef, root);
    f->arm_attach(false);
    f->arm_put(value, measure, false);
    const auto bound = path(o, "digits");
    ListOfVeskObject list(0);
    for (VeskObject* n : {static_cast<VeskObject*>(root), static_cast<VeskObject*>(other), bound[2], bound[3]})
        list.addTransient(n);
    ASSERT_TRUE(f->arm_bind(digits, &list));
    EXPECT_EQ(f->node_of(digits, 0), static_cast<VeskObject*>(other));
    EXPECT_EQ(f->arm_get(value), measure);
    EXPECT_FALSE(f->arm_isset(digits));  // the root's magnitude is not the bound measure
    f->arm_put_integer(digits, 6);
    EXPECT_EQ(f->node_of(digits, 0), measure);
    EXPECT_EQ(static_cast<VeskObject*>(root->magnitude()), measure);
    EXPECT_TRUE(f->arm_isset(digits));
    EXPECT_TRUE(f->arm_isset(value));
    EXPECT_EQ(arm_view_as<stp_measure_qualification>(bound[2])->qualified_measure(), measure);

    // A value bound through another measure is held as an override, which
    // the path shows while get keeps the held measure; a put that keeps
    // puts the given value, not the override, on the root.
    ListOfVeskObject value_path(0);
    value_path.addTransient(static_cast<VeskObject*>(root));
    value_path.addTransient(static_cast<VeskObject*>(other));
    ASSERT_TRUE(f->arm_bind(value, &value_path));
    EXPECT_EQ(f->arm_get(value), measure);
    EXPECT_EQ(f->node_of(value, 0), static_cast<VeskObject*>(other));
    auto* third = vesk_make_in_design<stp_length_measure_with_unit>(design_, nullptr);
    f->arm_put(value, third, false);
    EXPECT_EQ(f->arm_get(value), static_cast<VeskObject*>(third));
    EXPECT_EQ(static_cast<VeskObject*>(root->magnitude()), static_cast<VeskObject*>(third));
    EXPECT_TRUE(f->arm_isset(value));
}

}  // namespace

namespace {

// A limit condition on a node (a referenced_modified_datum of the root),
// read twice: once reporting the enumerator's name, once its code.
constexpr ArmNodeRow kConditionNodes[] = {
    {"modified", nullptr, "referenced_modified_datum", nullptr, nullptr, ArmLink::kInverse, "referenced_datum",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kConditionAttributes[] = {
    {"modification", ArmKind::kInteger, "modified", "modifier", "modified", nullptr, nullptr, nullptr, nullptr,
     kArmReportEnumName},
    {"defined_by", ArmKind::kInteger, "modified", "modifier", "modified", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kCondition{kConditionNodes, kConditionAttributes};
const ArmFragment* const kConditionFragments[] = {&kCondition};
const ArmClassDef kConditionDef = {"Datum_defined_by_feature", "datum", "", nullptr, kConditionFragments,
                                   nullptr, nullptr, nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, AnEnumerationsValueMayReportItsName) {
    captureMessages([&] { arm_class_info(&kConditionDef); });  // the class list names more attributes
    auto* o = new ArmPathObject(&kConditionDef, vesk_make_in_design<stp_datum>(design_, nullptr));
    o->arm_attach(false);
    const int named = o->info()->attribute("modification");
    const int coded = o->info()->attribute("defined_by");
    o->arm_put_integer(named, 1);
    auto report = [&](int a) {
        VeskRefString r = o->arm_report(a);
        const std::string s = r.text() ? r.text() : "";
        return s.substr(s.find(']') == std::string::npos ? 0 : s.rfind(", "));
    };
    EXPECT_EQ(report(named), ", ['least_material_condition']");
    EXPECT_EQ(report(coded), ", [1]");
    testing::internal::CaptureStdout();
    o->arm_display(named);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(" ['1']\n"), std::string::npos);
    // A code the enumeration does not have is refused by the put.
    o->arm_put_integer(named, 7);
    EXPECT_EQ(report(named), ", ['least_material_condition']");
}

}  // namespace

namespace {

// A listed path over two bounds of a tolerance value, joined at a
// precision qualifier that both qualifications hold; a broken version of
// it, whose faults the validator names.
constexpr ArmNodeRow kBoundsNodes[] = {
    {"lower", nullptr, "measure_with_unit", nullptr, nullptr, ArmLink::kForward, "lower_bound", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, 0},
    {"upper", nullptr, "measure_with_unit", nullptr, nullptr, ArmLink::kForward, "upper_bound", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, 0},
    {"upper_q", "upper", "measure_qualification", nullptr, nullptr, ArmLink::kInverse, "qualified_measure", nullptr,
     "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"lower_q", "lower", "measure_qualification", nullptr, nullptr, ArmLink::kInverse, "qualified_measure", nullptr,
     "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"precision", "lower_q", "precision_qualifier", nullptr, nullptr, ArmLink::kForwardAggregate, "qualifiers",
     "_precision_qualifier", nullptr, nullptr, nullptr, nullptr, nullptr, 0, "upper_q"},
    {"stray", "lower_q", "measure_with_unit", nullptr, nullptr, ArmLink::kForward, "qualified_measure", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, 0, "upper"},
};
constexpr ArmAttrRow kBoundsAttributes[] = {
    {"significant_digits", ArmKind::kInteger, "precision", "precision_value", "lower lower_q precision upper upper_q",
     "upper_q", nullptr, nullptr, nullptr, kArmSharedPrefix, "upper upper_q lower lower_q precision"},
    {"upper_limit", ArmKind::kSingle, "upper", nullptr, "upper", "upper", nullptr, nullptr, nullptr, kArmSharedPrefix},
    {"lower_limit", ArmKind::kSingle, "lower", nullptr, "lower", "lower", nullptr, nullptr, nullptr, kArmSharedPrefix},
};
constexpr ArmAttrRow kBrokenBoundsAttributes[] = {
    {"significant_digits", ArmKind::kInteger, "precision", "precision_value", "precision", nullptr, nullptr,
     nullptr, nullptr, 0, "upper lower_q lower precision"},
    {"upper_limit", ArmKind::kSingle, "upper", nullptr, "upper", nullptr, nullptr, nullptr, nullptr, 0,
     "upper lower"},
    {"lower_limit", ArmKind::kSingle, "lower", nullptr, "lower", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kBounds{std::span(kBoundsNodes, 5), kBoundsAttributes};
constexpr ArmFragment kBrokenBounds{kBoundsNodes, kBrokenBoundsAttributes};
const ArmFragment* const kBoundsFragments[] = {&kBounds};
const ArmFragment* const kBrokenBoundsFragments[] = {&kBrokenBounds};
const ArmClassDef kBoundsDef = {"Tolerance_plus_minus_value", "tolerance_value", "", nullptr, kBoundsFragments,
                              nullptr, nullptr, nullptr, nullptr, nullptr};
const ArmClassDef kBrokenBoundsDef = {"Tolerance_plus_minus_value", "tolerance_value", "", nullptr,
                                    kBrokenBoundsFragments, nullptr, nullptr, nullptr, nullptr, nullptr};

TEST_F(ArmEngineOptions, AListedPathLinksEachNodeToItsParentAndAJoinToBothHolders) {
    const ArmClassInfo* info = arm_class_info(&kBoundsDef);
    EXPECT_TRUE(info->errors.empty()) << info->errors.front();
    auto* o = new ArmPathObject(&kBoundsDef, vesk_make_in_design<stp_tolerance_value>(design_, nullptr));
    o->arm_attach(false);
    const int digits = info->attribute("significant_digits");
    o->arm_put_integer(digits, 3);
    const std::vector<VeskObject*> p = path(o, "significant_digits");
    ASSERT_EQ(p.size(), 6u);
    auto* value = arm_view_as<stp_tolerance_value>(o->root());
    EXPECT_EQ(value->upper_bound(), p[1]);
    EXPECT_EQ(value->lower_bound(), p[3]);  // linked to the root, not to the node before it
    for (size_t k : {2u, 4u}) EXPECT_TRUE(arm_path_reaches(arm_view_as<stp_measure_qualification>(p[k])->qualifiers(), p[5], 1));
    // The bounds are shared: the limits read them, and the digits' unset
    // cuts its own link only.
    EXPECT_TRUE(o->arm_isset(info->attribute("upper_limit")));
    o->arm_unset(digits);
    EXPECT_FALSE(o->arm_isset(digits));
    EXPECT_TRUE(o->arm_isset(info->attribute("upper_limit")));
    EXPECT_EQ(arm_view_as<stp_measure_qualification>(p[2])->qualified_measure(), nullptr);
    // The strict search keeps a held bound and searches the rest: with the
    // upper link restored, a fresh object holding the bounds finds the join.
    arm_view_as<stp_measure_qualification>(p[2])->qualified_measure(arm_view_as<stp_measure_with_unit>(p[1]));
    auto* fresh = new ArmPathObject(&kBoundsDef, o->root());
    fresh->arm_attach(false);
    EXPECT_TRUE(fresh->arm_find(info->attribute("upper_limit"), true));
    EXPECT_TRUE(fresh->arm_find(digits, true));
    EXPECT_EQ(path(fresh, "significant_digits"), p);
    // Taken out of the upper qualification, the qualifier is no join.
    arm_unlink(arm_view_as<stp_measure_qualification>(p[2])->qualifiers(), p[5]);
    auto* again = new ArmPathObject(&kBoundsDef, o->root());
    again->arm_attach(false);
    EXPECT_FALSE(again->arm_find(digits, false));

    const ArmClassInfo* broken = nullptr;
    captureMessages([&] { broken = arm_class_info(&kBrokenBoundsDef); });
    std::string all;
    for (const std::string& e : broken->errors) all += e + "\n";
    for (const char* want : {"the parent of lower_q is not before it", "precision's other holder is not before it",
                             "the listed path does not end in its leaf", "stray: another holder by another attribute"})
        EXPECT_NE(all.find(want), std::string::npos) << want << " not in\n" << all;
}

}  // namespace

namespace {

// "name!=" in a node's tests: the search refuses those texts, takes any
// other (a null one too); bind and put test no text.
constexpr ArmNodeRow kEffectNodes[] = {
    {"effect", nullptr, "action_property", nullptr, nullptr, ArmLink::kInverse, "definition", "_action_method",
     "name=;description=", nullptr, "name!=enabled|security plane", nullptr, nullptr, 0},
};
constexpr ArmAttrRow kEffectAttributes[] = {
    {"its_effect", ArmKind::kSingle, "effect", nullptr, "effect", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kEffect{kEffectNodes, kEffectAttributes};
const ArmFragment* const kEffectFragments[] = {&kEffect};
const ArmClassDef kEffectDef = {"Turning_workingstep", "machining_workingstep", "", nullptr, kEffectFragments,
                                nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

TEST_F(ArmEngineOptions, ARefusedTextKeepsAPropertyOutOfTheSearchOnly) {
    captureMessages([] { arm_class_info(&kEffectDef); });
    auto effect = [&](VeskObject* root) {
        auto* o = new ArmPathObject(&kEffectDef, root);
        o->arm_attach(false);
        return o;
    };
    struct Case {
        const char* name;
        bool found;
    };
    for (const Case& c : {Case{"enabled", false}, Case{"security plane", false}, Case{"", true},
                          Case{"Enabled", true}, Case{"enabled ", true}, Case{nullptr, true}}) {
        VeskObject* root = vesk_make_in_design<stp_machining_workingstep>(design_, nullptr);
        auto* property = vesk_make_in_design<stp_action_property>(design_, nullptr);
        ArmPathObject* w = effect(root);
        const int a = w->info()->attribute("its_effect");
        w->arm_put(a, property, false);
        property->putStringAttr(property->getAttribute("name"), 0, c.name);
        EXPECT_TRUE(w->arm_isset(a)) << (c.name ? c.name : "null");
        EXPECT_EQ(effect(root)->arm_find(a, false), c.found) << (c.name ? c.name : "null");
        ListOfVeskObject list(0);
        ASSERT_NE(w->arm_get_path(a, &list), nullptr);
        EXPECT_TRUE(effect(root)->arm_bind(a, &list)) << (c.name ? c.name : "null");
    }
}

namespace {

// A path that branches and meets again: an aspect related to a modified
// pattern, related in turn to the copy; a membership linked from the
// aspect ("relating_shape_aspect@aspect") relates the aspect to the copy
// as well ("join=").
constexpr ArmNodeRow kJoinNodes[] = {
    {"aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", nullptr, "name=", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"modified_relationship", "aspect", "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_shape_aspect", nullptr, "name=", "description=modified", "description=modified", nullptr, nullptr, 0},
    {"membership", "modified_relationship", "pattern_offset_membership", nullptr, nullptr, ArmLink::kInverse,
     "relating_shape_aspect@aspect", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"copy", "membership", "shape_aspect", nullptr, nullptr, ArmLink::kForward, "related_shape_aspect", nullptr,
     "name=", nullptr, "join=modified_relationship.related_shape_aspect", nullptr, nullptr, 0},
};
constexpr ArmAttrRow kJoinAttributes[] = {
    {"copy", ArmKind::kSingle, "copy", nullptr, "aspect modified_relationship membership copy", nullptr, nullptr,
     nullptr, nullptr, 0},
};
constexpr ArmFragment kJoin{kJoinNodes, kJoinAttributes};
const ArmFragment* const kJoinFragments[] = {&kJoin};
const ArmClassDef kJoinDef = {"Workpiece", "product_definition_shape", "", nullptr, kJoinFragments,
                              nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

TEST_F(ArmEngineOptions, APathLinksFromAnEarlierNodeAndClosesOnItsValue) {
    captureMessages([] { arm_class_info(&kJoinDef); });
    auto joined = [&](VeskObject* root) {
        auto* o = new ArmPathObject(&kJoinDef, root);
        o->arm_attach(false);
        return o;
    };
    VeskObject* root = vesk_make_in_design<stp_product_definition_shape>(design_, nullptr);
    ArmPathObject* o = joined(root);
    const int a = o->info()->attribute("copy");
    o->arm_put(a, nullptr, false);
    ListOfVeskObject list(0);
    ASSERT_NE(o->arm_get_path(a, &list), nullptr);
    ASSERT_EQ(list.count(), 5u);
    auto at = [&](uint32_t i) { return static_cast<VeskObject*>(list.getRaw(i)); };
    VeskAttribute* relating = at(3)->getAttribute("relating_shape_aspect");
    VeskAttribute* related = at(2)->getAttribute("related_shape_aspect");
    // The membership hangs from the aspect, not from its parent in the path;
    // the relationship and the membership both name the copy.
    EXPECT_EQ(at(3)->getObject(relating, 0), at(1));
    EXPECT_EQ(at(2)->getObject(related, 0), at(4));
    EXPECT_EQ(at(3)->getObject(at(3)->getAttribute("related_shape_aspect"), 0), at(4));
    EXPECT_TRUE(joined(root)->arm_find(a, false));

    // The relationship turned to another copy: the path no longer closes.
    at(2)->putObjectAttr(related, 0, vesk_make_in_design<stp_shape_aspect>(design_, nullptr));
    EXPECT_FALSE(o->arm_isset(a));
    EXPECT_FALSE(joined(root)->arm_find(a, false));
}

namespace {

// A representation whose items hold a measure that two attributes share
// (the item itself and its name, with overrides and a cut at the item), a
// descriptive item named alone, and an aggregate of texts (descriptive
// items whose description is the text).
constexpr ArmNodeRow kItemNodes[] = {
    {"item", nullptr, "measure_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"remark", nullptr, "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"text_item", nullptr, "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, "texts", 0},
};
constexpr uint32_t kItemShared = kArmSharedPrefix | kArmOverrides;
constexpr ArmAttrRow kItemAttributes[] = {
    {"item", ArmKind::kSingle, "item", nullptr, "item", "item", nullptr, nullptr, nullptr, kItemShared},
    {"label", ArmKind::kText, "item", "name", "item", "item", nullptr, nullptr, nullptr,
     kItemShared | kArmForgetOverrides},
    {"remark", ArmKind::kText, "remark", "description", "remark", nullptr, nullptr, nullptr, nullptr, 0},
    {"texts", ArmKind::kAggregate, "text_item", "description", "text_item", nullptr, nullptr, nullptr, nullptr,
     kArmTexts},
};
constexpr ArmFragment kItems{kItemNodes, kItemAttributes};
const ArmFragment* const kItemFragments[] = {&kItems};
const ArmClassDef kItemDef = {"Surface_texture_parameter", "surface_texture_representation", "", nullptr,
                              kItemFragments, nullptr, nullptr, nullptr, nullptr, nullptr};

class ArmEngineItemOptions : public ArmEngineOptions {
protected:
    ArmPathObject* items(stp_representation** root) {
        *root = vesk_make_in_design<stp_surface_texture_representation>(design_, nullptr);
        captureMessages([] { arm_class_info(&kItemDef); });  // not the class list's attributes
        auto* o = new ArmPathObject(&kItemDef, *root);
        o->arm_attach(false);
        return o;
    }
};

// A null text unsets its own attribute alone: on a shared item it clears
// the text and keeps item and link; on a node of its own it cuts as unset.
TEST_F(ArmEngineItemOptions, ANullTextClearsWhereTheNodeIsAnothersAndCutsWhereNot) {
    stp_representation* root = nullptr;
    ArmPathObject* o = items(&root);
    const int item = index(o, "item"), label = index(o, "label"), remark = index(o, "remark");
    o->arm_put_text(label, "Ra");
    o->arm_put_text(remark, "stylus");
    VeskObject* held = o->arm_get(item);
    ASSERT_EQ(root->items()->count(), 2u);
    o->arm_put_text(label, nullptr);
    EXPECT_FALSE(o->arm_isset(label));
    EXPECT_TRUE(o->arm_isset(item));
    EXPECT_EQ(arm_view_as<stp_representation_item>(held)->name(), nullptr);
    o->arm_put_text(remark, nullptr);
    EXPECT_FALSE(o->arm_isset(remark));
    EXPECT_EQ(root->items()->count(), 1u);
    EXPECT_EQ(o->arm_get(remark), nullptr);
    // A new name goes on the same item.
    o->arm_put_text(label, "Rz");
    EXPECT_EQ(o->arm_get(item), held);
    EXPECT_STREQ(o->arm_get_text(label), "Rz");
}

// A cut at a shared node takes the shared node off the root, also when the
// attribute was bound onto another item; get keeps the held item, the
// path follows the bound one.
TEST_F(ArmEngineItemOptions, ACutAtASharedNodeUnlinksTheHeldItem) {
    stp_representation* root = nullptr;
    ArmPathObject* o = items(&root);
    const int item = index(o, "item"), label = index(o, "label");
    o->arm_put_text(label, "Ra");
    VeskObject* held = o->arm_get(item);
    auto* other = vesk_make_in_design<stp_measure_representation_item>(design_, nullptr);
    root->items()->add(other);
    ListOfVeskObject bound(0);
    bound.addTransient(static_cast<VeskObject*>(root));
    bound.addTransient(static_cast<VeskObject*>(other));
    ASSERT_TRUE(o->arm_bind(item, &bound));
    EXPECT_EQ(o->arm_get(item), held);
    EXPECT_EQ(path(o, "item"), (std::vector<VeskObject*>{root, static_cast<VeskObject*>(other)}));
    o->arm_unset(item);
    EXPECT_EQ(o->arm_get(item), held);
    EXPECT_FALSE(o->arm_isset(item));
    EXPECT_FALSE(o->arm_isset(label));
    EXPECT_EQ(root->items()->count(), 1u);  // the bound item stays
    o->arm_put_text(label, "Ra");
    EXPECT_TRUE(o->arm_isset(item));
    EXPECT_EQ(root->items()->count(), 2u);
}

// An element of texts is set only with a text, and displays unset without
// (the walks that pass over such an element: a dimension's notes).
TEST_F(ArmEngineItemOptions, AnElementOfTextsWithoutTextIsNotSet) {
    stp_representation* root = nullptr;
    ArmPathObject* o = items(&root);
    const int texts = index(o, "texts");
    ArmPathElement* with = o->arm_new_text_element(texts, "first");
    ArmPathElement* without = o->arm_new_text_element(texts, nullptr);
    ASSERT_TRUE(with && without);
    EXPECT_TRUE(with->isset());
    EXPECT_FALSE(without->isset());
    testing::internal::CaptureStdout();
    without->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "    Texts: [*] <UNSET>\n");
    // A text given later sets it.
    without->value()->putStringAttr(o->info()->attributes[texts].value, 0, "second");
    EXPECT_TRUE(without->isset());
}

}  // namespace

namespace {

// The profile's representation named "parameters", which its search tests
// and its make chain writes; the second pass takes any representation.
constexpr ArmNodeRow kRelaxedNodes[] = {
    {"pd", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"pdr", "pd", "property_definition_representation", "shape_definition_representation", nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},
    {"rep", "pdr", "representation", nullptr, new_parameter_rep, ArmLink::kForward, "used_representation", nullptr,
     nullptr, "name=parameters", "name=parameters", nullptr, nullptr, kArmRelaxedSecondPass},
    {"placement_item", "rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0},
    {"diameter_item", "rep", "measure_representation_item", "length_measure_with_unit_and_measure_representation_item",
     nullptr, ArmLink::kForwardAggregate, "items", nullptr, nullptr, "name=diameter", "name=diameter",
     "length_measure_with_unit", nullptr, 0},
};
constexpr ArmFragment kRelaxed{kRelaxedNodes, kProfileAttributes};
const ArmFragment* const kRelaxedFragments[] = {&kRelaxed};
const ArmClassDef kRelaxedDef = {"Circular_closed_profile", "circular_closed_profile", "", nullptr, kRelaxedFragments,
                                 nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

TEST_F(ArmEngineOptions, TheSecondPassTakesAnyRepresentationAndLeavesItAsItIs) {
    const ArmClassInfo* info = arm_class_info(&kRelaxedDef);
    ASSERT_TRUE(info->errors.empty()) << info->errors[0];
    auto relaxed = [&](VeskObject* root) { return attached(&kRelaxedDef, root); };
    ArmPathObject* o = relaxed(vesk_make_in_design<stp_circular_closed_profile>(design_, nullptr));
    const int diameter = index(o, "diameter"), placement = index(o, "placement");
    o->arm_put(diameter, nullptr, false);
    const auto made = path(o, "diameter");
    ASSERT_EQ(made.size(), 5u);
    auto* rep = arm_view_as<stp_representation>(made[3]);
    EXPECT_STREQ(rep->name(), "parameters");
    EXPECT_TRUE(relaxed(o->root())->arm_find(diameter, true));

    // Another name: the first pass refuses the representation, the second
    // takes it.
    rep->name("other");
    EXPECT_FALSE(relaxed(o->root())->arm_find(diameter, true));
    ArmPathObject* f = relaxed(o->root());
    ASSERT_TRUE(f->arm_find(diameter, false));
    EXPECT_EQ(path(f, "diameter"), made);

    // The representation is another value's: a put through it renames
    // nothing, an unset takes no item out of it.
    f->arm_put(placement, nullptr, false);
    EXPECT_STREQ(rep->name(), "other");
    EXPECT_EQ(rep->items()->count(), 2u);
    f->arm_unset(diameter);
    f->arm_unset(placement);
    EXPECT_EQ(rep->items()->count(), 2u);
    EXPECT_EQ(f->arm_get(diameter), nullptr);
    // Where the representation passes its tests, unset cuts as ever.
    rep->name("parameters");
    o->arm_unset(diameter);
    EXPECT_EQ(rep->items()->count(), 1u);

    // A second path whose representation passes: the first pass finds it,
    // and the second pass does not run.
    rep->name("other");
    f->arm_put(diameter, nullptr, false);
    ArmPathObject* second = relaxed(o->root());
    second->arm_put(diameter, nullptr, false);
    const auto complete = path(second, "diameter");
    ASSERT_EQ(complete.size(), 5u);
    ArmPathObject* both = relaxed(o->root());
    ASSERT_TRUE(both->arm_find(diameter, false));
    EXPECT_EQ(path(both, "diameter"), complete);
}
