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
    {.name = "pd", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
    {.name = "pdr", .parent = "pd", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "rep", .parent = "pdr", .entity = "shape_representation_with_parameters", .factory = new_parameter_rep,
     .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "placement_item", .parent = "rep", .entity = "axis2_placement_3d", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .always = "name=orientation", .tests = "name=orientation"},
    {.name = "diameter_item", .parent = "rep", .entity = "measure_representation_item",
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .always = "name=diameter", .tests = "name=diameter", .types = "length_measure_with_unit"},
};
constexpr uint32_t kShared = kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;
constexpr ArmAttrRow kProfileAttributes[] = {
    {.name = "diameter", .kind = ArmKind::kSingle, .leaf = "diameter_item", .claim = "pdr pd diameter_item rep",
     .flags = kShared},
    {.name = "placement", .kind = ArmKind::kSingle, .leaf = "placement_item", .claim = "pdr pd placement_item rep",
     .flags = kShared},
    {.name = "placement_rep", .kind = ArmKind::kSingle, .leaf = "rep", .claim = "pdr pd rep",
     .clears = "placement_item diameter_item", .flags = kArmSkipWalk},
};
constexpr ArmFragment kProfile{kProfileNodes, kProfileAttributes};
const ArmFragment* const kProfileFragments[] = {&kProfile};
const ArmClassDef kProfileDef = {
    .name = "Circular_closed_profile",
    .root = "circular_closed_profile",
    .kind_text = "",
    .fragments = kProfileFragments,
};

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
    {.name = "sides_item", .parent = "rep", .entity = "measure_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=number of sides",
     .tests = "name=number of sides"},
};
constexpr ArmAttrRow kCountAttributes[] = {
    {.name = "number_of_sides", .kind = ArmKind::kReal, .leaf = "sides_item",
     .value = "value_component/_count_measure", .claim = "sides_item rep pd pdr", .flags = kShared},
};
constexpr ArmFragment kCount{kCountNodes, kCountAttributes};
const ArmFragment* const kCountFragments[] = {&kProfile, &kCount};
const ArmClassDef kCountDef = {
    .name = "Ngon_profile",
    .root = "ngon_closed_profile",
    .kind_text = "",
    .fragments = kCountFragments,
};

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
    {.name = "count_item", .parent = "count_rep", .entity = "measure_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=count", .tests = "name=count"},
    ARM_ACTION_PROPERTY_NODES("speed", "speed", "speed_rep", arm_factory_representation),
    {.name = "speed_item", .parent = "speed_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .always = "description=rapid",
     .tests = "description=rapid"},
};
constexpr ArmAttrRow kValueAttributes[] = {
    {.name = "count", .kind = ArmKind::kReal, .leaf = "count_item", .value = "value_component/_count_measure",
     .claim = "count_item count_property count_property_rep count_rep"},
    {.name = "rapid", .kind = ArmKind::kFlag, .leaf = "speed_item",
     .claim = "speed_item speed_property speed_property_rep speed_rep"},
    {.name = "label", .kind = ArmKind::kText, .value = "purpose"},
};
constexpr ArmFragment kValues{kValueNodes, kValueAttributes};
const ArmFragment* const kValueFragments[] = {&kValues};
const ArmClassDef kValueDef = {
    .name = "Workplan",
    .root = "machining_workplan",
    .kind_text = "kind",
    .init = "name=;purpose=start",
    .fragments = kValueFragments,
    .claim_first = "speed_rep",
    .init_make = "speed_item",
};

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
    {.name = "usage", .entity = "shape_defining_relationship", .link = ArmLink::kInverse,
     .attribute = "related_shape_aspect", .always = "name=boundary", .tests = "name=boundary"},
    {.name = "profile", .parent = "usage", .entity = "shape_aspect", .made = "closed_path_profile",
     .link = ArmLink::kForward, .attribute = "relating_shape_aspect",
     .tests = "isa=closed_path_profile|ngon_closed_profile"},
};
constexpr ArmAttrRow kBoundaryAttributes[] = {
    {.name = "its_boundary", .kind = ArmKind::kSingle, .leaf = "profile", .claim = "usage profile"},
};
constexpr ArmFragment kBoundary{kBoundaryNodes, kBoundaryAttributes};
const ArmFragment* const kBoundaryFragments[] = {&kBoundary};
const ArmClassDef kBoundaryDef = {
    .name = "Complex_boss",
    .root = "boss_and_instanced_feature",
    .kind_text = "",
    .fragments = kBoundaryFragments,
};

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
    {.name = "note_dcr", .entity = "dimensional_characteristic_representation", .link = ArmLink::kInverse,
     .attribute = "dimension", .selects = "_dimensional_size", .element = "notes"},
    {.name = "note_rep", .parent = "note_dcr", .entity = "shape_dimension_representation", .link = ArmLink::kForward,
     .attribute = "representation", .created = "name=", .element = "notes"},
    {.name = "note_item", .parent = "note_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=note", .tests = "name=note",
     .element = "notes"},
};
constexpr ArmAttrRow kTextsAttributes[] = {
    {.name = "notes", .kind = ArmKind::kAggregate, .leaf = "note_item", .value = "description",
     .claim = "note_dcr note_rep note_item"},
    {.name = "major_angle", .kind = ArmKind::kInteger, .value = "angle_selection"},
};
constexpr ArmFragment kTexts{kTextsNodes, kTextsAttributes};
const ArmFragment* const kTextsFragments[] = {&kTexts};
const ArmClassDef kTextsDef = {
    .name = "Angular_size_dimension",
    .root = "angular_size",
    .kind_text = "",
    .fragments = kTextsFragments,
};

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
    {.name = "sc", .entity = "applied_security_classification_assignment", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_machining_process_executable", .element = "its_security_classification"},
};
constexpr ArmAttrRow kAssignmentAttributes[] = {
    {.name = "its_security_classification", .kind = ArmKind::kAggregate, .leaf = "sc", .claim = "root sc"},
};
constexpr ArmFragment kAssignments{kAssignmentNodes, kAssignmentAttributes};
const ArmFragment* const kAssignmentFragments[] = {&kAssignments};
const ArmClassDef kPlainRemoveDef = {
    .name = "Workplan",
    .root = "machining_workplan",
    .kind_text = "",
    .fragments = kAssignmentFragments,
    .options = kArmRemoveAnswersRemoved,
};
const ArmClassDef kKeptRemoveDef = {
    .name = "Workplan",
    .root = "machining_workplan",
    .kind_text = "",
    .fragments = kAssignmentFragments,
    .options = kArmRemoveAnswersKept,
};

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
#define ARM_STATUS_ROWS(chains)                                                                                  \
    {.name = "assignment", .entity = "applied_action_assignment", .link = ArmLink::kInverse,                     \
     .attribute = "assigned_action"},                                                                            \
    {.name = "formation", .parent = "assignment", .entity = "product_definition_formation",                      \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .selects = chains, .created = "id=;description="}
constexpr ArmNodeRow kAnyChainNodes[] = {
    ARM_STATUS_ROWS("_classification_item _classified_item _product_definition_formation|*")};
constexpr ArmNodeRow kOneChainNodes[] = {
    ARM_STATUS_ROWS("_classification_item _classified_item _product_definition_formation")};
#undef ARM_STATUS_ROWS
constexpr ArmAttrRow kStatusAttributes[] = {
    {.name = "part_status", .kind = ArmKind::kSingle, .leaf = "formation", .claim = "assignment formation"},
};
constexpr ArmFragment kAnyChain{kAnyChainNodes, kStatusAttributes};
constexpr ArmFragment kOneChain{kOneChainNodes, kStatusAttributes};
const ArmFragment* const kAnyChainFragments[] = {&kAnyChain};
const ArmFragment* const kOneChainFragments[] = {&kOneChain};
const ArmClassDef kAnyChainDef = {
    .name = "Project_order",
    .root = "directed_action",
    .kind_text = "",
    .fragments = kAnyChainFragments,
};
const ArmClassDef kOneChainDef = {
    .name = "Project_order",
    .root = "directed_action",
    .kind_text = "",
    .fragments = kOneChainFragments,
};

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
    {.name = "description", .kind = ArmKind::kText, .value = "description"},
    {.name = "is_surface_finish", .kind = ArmKind::kFlag, .value = "name=surface property;description=surface finish"},
};
constexpr ArmFragment kRootFlag{{}, kRootFlagAttributes};
const ArmFragment* const kRootFlagFragments[] = {&kRootFlag};
const ArmClassDef kRootFlagDef = {
    .name = "Surface_property",
    .root = "property_definition",
    .kind_text = "",
    .fragments = kRootFlagFragments,
};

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
    {.name = "measure", .entity = "length_measure_with_unit", .link = ArmLink::kForward, .attribute = "magnitude"},
    {.name = "qualification", .parent = "measure", .entity = "measure_qualification", .link = ArmLink::kInverse,
     .attribute = "qualified_measure", .created = "name=;description="},
    {.name = "precision", .parent = "qualification", .entity = "precision_qualifier",
     .link = ArmLink::kForwardAggregate, .attribute = "qualifiers", .selects = "_precision_qualifier"},
};
constexpr uint32_t kChainShared = kArmSharedPrefix | kShared;
constexpr ArmAttrRow kChainAttributes[] = {
    {.name = "value", .kind = ArmKind::kSingle, .leaf = "measure", .claim = "measure", .cut = "measure",
     .flags = kChainShared},
    {.name = "digits", .kind = ArmKind::kInteger, .leaf = "precision", .value = "precision_value",
     .claim = "measure qualification precision", .flags = kChainShared},
};
constexpr ArmAttrRow kPrefixAttributes[] = {
    {.name = "value", .kind = ArmKind::kSingle, .leaf = "measure", .claim = "measure"},
    {.name = "digits", .kind = ArmKind::kInteger, .leaf = "precision", .value = "precision_value",
     .claim = "measure qualification precision"},
};
constexpr ArmFragment kChain{kChainNodes, kChainAttributes};
constexpr ArmFragment kPrefix{kChainNodes, kPrefixAttributes};
const ArmFragment* const kChainFragments[] = {&kChain};
const ArmFragment* const kPrefixFragments[] = {&kPrefix};
const ArmClassDef kChainDef = {
    .name = "Flatness_tolerance",
    .root = "flatness_tolerance",
    .kind_text = "",
    .fragments = kChainFragments,
};
const ArmClassDef kPrefixDef = {
    .name = "Flatness_tolerance",
    .root = "flatness_tolerance",
    .kind_text = "",
    .fragments = kPrefixFragments,
};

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
    {.name = "modified", .entity = "referenced_modified_datum", .link = ArmLink::kInverse,
     .attribute = "referenced_datum"},
};
constexpr ArmAttrRow kConditionAttributes[] = {
    {.name = "modification", .kind = ArmKind::kInteger, .leaf = "modified", .value = "modifier", .claim = "modified",
     .flags = kArmReportEnumName},
    {.name = "defined_by", .kind = ArmKind::kInteger, .leaf = "modified", .value = "modifier", .claim = "modified"},
};
constexpr ArmFragment kCondition{kConditionNodes, kConditionAttributes};
const ArmFragment* const kConditionFragments[] = {&kCondition};
const ArmClassDef kConditionDef = {
    .name = "Datum_defined_by_feature",
    .root = "datum",
    .kind_text = "",
    .fragments = kConditionFragments,
};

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
    {.name = "lower", .entity = "measure_with_unit", .link = ArmLink::kForward, .attribute = "lower_bound"},
    {.name = "upper", .entity = "measure_with_unit", .link = ArmLink::kForward, .attribute = "upper_bound"},
    {.name = "upper_q", .parent = "upper", .entity = "measure_qualification", .link = ArmLink::kInverse,
     .attribute = "qualified_measure", .created = "name=;description="},
    {.name = "lower_q", .parent = "lower", .entity = "measure_qualification", .link = ArmLink::kInverse,
     .attribute = "qualified_measure", .created = "name=;description="},
    {.name = "precision", .parent = "lower_q", .entity = "precision_qualifier", .link = ArmLink::kForwardAggregate,
     .attribute = "qualifiers", .selects = "_precision_qualifier", .held_also_by = "upper_q"},
    {.name = "stray", .parent = "lower_q", .entity = "measure_with_unit", .link = ArmLink::kForward,
     .attribute = "qualified_measure", .held_also_by = "upper"},
};
constexpr ArmAttrRow kBoundsAttributes[] = {
    {.name = "significant_digits", .kind = ArmKind::kInteger, .leaf = "precision", .value = "precision_value",
     .claim = "lower lower_q precision upper upper_q", .cut = "upper_q", .flags = kArmSharedPrefix,
     .path = "upper upper_q lower lower_q precision"},
    {.name = "upper_limit", .kind = ArmKind::kSingle, .leaf = "upper", .claim = "upper", .cut = "upper",
     .flags = kArmSharedPrefix},
    {.name = "lower_limit", .kind = ArmKind::kSingle, .leaf = "lower", .claim = "lower", .cut = "lower",
     .flags = kArmSharedPrefix},
};
constexpr ArmAttrRow kBrokenBoundsAttributes[] = {
    {.name = "significant_digits", .kind = ArmKind::kInteger, .leaf = "precision", .value = "precision_value",
     .claim = "precision", .path = "upper lower_q lower precision"},
    {.name = "upper_limit", .kind = ArmKind::kSingle, .leaf = "upper", .claim = "upper", .path = "upper lower"},
    {.name = "lower_limit", .kind = ArmKind::kSingle, .leaf = "lower", .claim = "lower"},
};
constexpr ArmFragment kBounds{std::span(kBoundsNodes, 5), kBoundsAttributes};
constexpr ArmFragment kBrokenBounds{kBoundsNodes, kBrokenBoundsAttributes};
const ArmFragment* const kBoundsFragments[] = {&kBounds};
const ArmFragment* const kBrokenBoundsFragments[] = {&kBrokenBounds};
const ArmClassDef kBoundsDef = {
    .name = "Tolerance_plus_minus_value",
    .root = "tolerance_value",
    .kind_text = "",
    .fragments = kBoundsFragments,
};
const ArmClassDef kBrokenBoundsDef = {
    .name = "Tolerance_plus_minus_value",
    .root = "tolerance_value",
    .kind_text = "",
    .fragments = kBrokenBoundsFragments,
};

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
    {.name = "effect", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_action_method", .created = "name=;description=", .tests = "name!=enabled|security plane"},
};
constexpr ArmAttrRow kEffectAttributes[] = {
    {.name = "its_effect", .kind = ArmKind::kSingle, .leaf = "effect", .claim = "effect"},
};
constexpr ArmFragment kEffect{kEffectNodes, kEffectAttributes};
const ArmFragment* const kEffectFragments[] = {&kEffect};
const ArmClassDef kEffectDef = {
    .name = "Turning_workingstep",
    .root = "machining_workingstep",
    .kind_text = "",
    .fragments = kEffectFragments,
};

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
    {.name = "aspect", .entity = "shape_aspect", .link = ArmLink::kInverse, .attribute = "of_shape",
     .created = "name="},
    {.name = "modified_relationship", .parent = "aspect", .entity = "feature_component_relationship",
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "name=",
     .always = "description=modified", .tests = "description=modified"},
    {.name = "membership", .parent = "modified_relationship", .entity = "pattern_offset_membership",
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect@aspect", .created = "name="},
    {.name = "copy", .parent = "membership", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "related_shape_aspect", .created = "name=",
     .tests = "join=modified_relationship.related_shape_aspect"},
};
constexpr ArmAttrRow kJoinAttributes[] = {
    {.name = "copy", .kind = ArmKind::kSingle, .leaf = "copy", .claim = "aspect modified_relationship membership copy"},
};
constexpr ArmFragment kJoin{kJoinNodes, kJoinAttributes};
const ArmFragment* const kJoinFragments[] = {&kJoin};
const ArmClassDef kJoinDef = {
    .name = "Workpiece",
    .root = "product_definition_shape",
    .kind_text = "",
    .fragments = kJoinFragments,
};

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
    {.name = "item", .entity = "measure_representation_item", .link = ArmLink::kForwardAggregate, .attribute = "items",
     .created = "name="},
    {.name = "remark", .entity = "descriptive_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=;description="},
    {.name = "text_item", .entity = "descriptive_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=", .element = "texts"},
};
constexpr uint32_t kItemShared = kArmSharedPrefix | kArmOverrides;
constexpr ArmAttrRow kItemAttributes[] = {
    {.name = "item", .kind = ArmKind::kSingle, .leaf = "item", .claim = "item", .cut = "item", .flags = kItemShared},
    {.name = "label", .kind = ArmKind::kText, .leaf = "item", .value = "name", .claim = "item", .cut = "item",
     .flags = kItemShared | kArmForgetOverrides},
    {.name = "remark", .kind = ArmKind::kText, .leaf = "remark", .value = "description", .claim = "remark"},
    {.name = "texts", .kind = ArmKind::kAggregate, .leaf = "text_item", .value = "description", .claim = "text_item",
     .flags = kArmTexts},
};
constexpr ArmFragment kItems{kItemNodes, kItemAttributes};
const ArmFragment* const kItemFragments[] = {&kItems};
const ArmClassDef kItemDef = {
    .name = "Surface_texture_parameter",
    .root = "surface_texture_representation",
    .kind_text = "",
    .fragments = kItemFragments,
};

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
    {.name = "pd", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
    {.name = "pdr", .parent = "pd", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "rep", .parent = "pdr", .entity = "representation", .factory = new_parameter_rep,
     .link = ArmLink::kForward, .attribute = "used_representation", .always = "name=parameters",
     .tests = "name=parameters", .flags = kArmRelaxedSecondPass},
    {.name = "placement_item", .parent = "rep", .entity = "axis2_placement_3d", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .always = "name=orientation", .tests = "name=orientation"},
    {.name = "diameter_item", .parent = "rep", .entity = "measure_representation_item",
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .always = "name=diameter", .tests = "name=diameter", .types = "length_measure_with_unit"},
};
constexpr ArmFragment kRelaxed{kRelaxedNodes, kProfileAttributes};
const ArmFragment* const kRelaxedFragments[] = {&kRelaxed};
const ArmClassDef kRelaxedDef = {
    .name = "Circular_closed_profile",
    .root = "circular_closed_profile",
    .kind_text = "",
    .fragments = kRelaxedFragments,
};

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
