// The tool classes on machining_tool, Cutting_component, Material and
// Tool_usage: the patterns the exporter's puts build, recognition across
// tool classes, the leaf tests of the tool body properties, the golden
// exchange file of a tool with its component and material.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/framework/plax_measures.h"
#include "arm/tools/cutting_component.h"
#include "arm/tools/endmill.h"
#include "arm/tools/facemill.h"
#include "arm/tools/material.h"
#include "arm/tools/rotating_boring_cutting_tool.h"
#include "arm/tools/spotdrill.h"
#include "arm/tools/tapping_cutting_tool.h"
#include "arm/tools/tool_usage.h"
#include "arm/tools/twist_drill.h"
#include "arm/tools/user_defined_milling_tool.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"

namespace {

// Fixture giving each test a fresh design bound to tools.stp inside a scratch directory. The
// golden-file tests read that same path back after arm_save. dir_ is declared before design_, so
// the directory exists by the time SetUp builds the path.
class ArmTools : public testing::Test {
protected:
    // Runs once for the whole suite, before the first SetUp, so per-test designs are made after
    // the shared setup.
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / "tools.stp").c_str()); }
    // Only the design is freed here. Path lists and read-back designs that a test allocates are
    // deleted by that test itself.
    void TearDown() override { delete design_; }

    template <class T>
    T* make() {
        // Makes a bare entity of exactly type T in the design with no attributes filled. Tests use
        // it for usages and technologies they attach by hand, or pass it where a tool root is
        // expected.
        return vesk_make_in_design<T>(design_, nullptr);
    }
    // Measures carry their unit, and recognition checks it: a length property put with degree(...)
    // is not found again (see AMeasureOfTheWrongUnitIsNotRecognised).
    stp_measure_representation_item* inch(double v) { return plax_measure(design_, v, kPlaxInch); }
    stp_measure_representation_item* degree(double v) { return plax_measure(design_, v, kPlaxDegree); }

    static std::vector<VeskObject*> path(VeskPtrList* list) {
        std::vector<VeskObject*> out;
        // A null list gives an empty vector, so a size assertion fails instead of dereferencing
        // null.
        for (uint32_t i = 0; list && i < list->count(); ++i) out.push_back(static_cast<VeskObject*>(list->getRaw(i)));
        return out;
    }
    static std::string text(VeskObject* o, const char* attr) {
        const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
        // Returns "<null>" for a null object or an unset attribute, which keeps it distinct from
        // "". Checks such as the empty tool name rely on that difference to show the name was
        // written as empty rather than left unset.
        return s ? s : "<null>";
    }

    ScratchDir dir_;
    VeskDesign* design_ = nullptr;
};

// The exporter's end mill: id, four measures, the teeth count, one cutting
// component with its functional length and a material.
Endmill* exporters_endmill(VeskDesign* d) {
    // Puts five numeric properties on the tool (four measures and the teeth count) and one on the
    // component. EachToolBodyPropertyHasItsOwnChainNamedWithItsWords counts them as 5 + 1 resource
    // properties. Several other tests and the tools.stp golden file depend on exactly these
    // values.
    Endmill* e = Endmill::create(d);
    e->put_its_id("T1");
    e->put_effective_cutting_diameter_replace(plax_measure(d, 0.5, kPlaxInch));
    e->put_overall_assembly_length_replace(plax_measure(d, 3.0, kPlaxInch));
    e->put_tool_cutting_edge_angle_replace(plax_measure(d, 90.0, kPlaxDegree));
    e->put_maximum_depth_of_cut_replace(plax_measure(d, 1.0, kPlaxInch));
    // The count is a plain double, yet it gets a property chain of its own like the measures. That
    // is why it counts among the five properties on the tool.
    e->put_number_of_effective_teeth(4.0);
    Cutting_component* c = Cutting_component::create(d);
    c->put_tool_functional_length_replace(plax_measure(d, 2.5, kPlaxInch));
    // The component is linked through its root viewed as a machining cutting component. Later
    // tests reach it again as element 0 of the cutting edges and its value().
    e->new_its_cutting_edges_element(arm_view_as<stp_machining_cutting_component>(c->root()));
    Material* m = Material::create(d);
    m->put_material_identifier("HSS");
    m->put_standard_identifier("ISO 513");
    // The material is linked as the component's material designation. Material::find and
    // find_attached are later called on that same designation.
    c->put_its_material_replace(arm_view_as<stp_material_designation>(m->root()));
    return e;
}

// For every tool class, create must set description to the class's own word and name to "" rather
// than leaving it unset. Its kind must be an action_resource_type named "milling cutting tool",
// and the drills, tap and boring tool get that same kind.
TEST_F(ArmTools, ANewToolCarriesItsKindWordAndTheMillingResourceKind) {
    struct Case {
        ArmPathObject* (*create)(VeskDesign*);
        const char* word;
    } cases[] = {
        {[](VeskDesign* d) -> ArmPathObject* { return Endmill::create(d); }, "endmill"},
        {[](VeskDesign* d) -> ArmPathObject* { return Facemill::create(d); }, "facemill"},
        {[](VeskDesign* d) -> ArmPathObject* { return User_defined_milling_tool::create(d); },
         "user defined milling tool"},
        {[](VeskDesign* d) -> ArmPathObject* { return Tapping_cutting_tool::create(d); }, "tapping tool"},
        {[](VeskDesign* d) -> ArmPathObject* { return Twist_drill::create(d); }, "twist drill"},
        {[](VeskDesign* d) -> ArmPathObject* { return Spotdrill::create(d); }, "spot drill"},
        {[](VeskDesign* d) -> ArmPathObject* { return Rotating_boring_cutting_tool::create(d); }, "boring tool"},
    };
    for (const Case& c : cases) {
        ArmPathObject* t = c.create(design_);
        VeskObject* root = t->root();
        EXPECT_EQ(text(root, "description"), c.word);
        EXPECT_EQ(text(root, "name"), "");
        VeskObject* kind = root->getObject(root->getAttribute("kind"), 0);
        // The streamed word names the failing case, because the loop reuses the same assertions
        // for all seven classes.
        ASSERT_NE(kind, nullptr) << c.word;
        EXPECT_EQ(className(kind), "action_resource_type");
        EXPECT_EQ(text(kind, "name"), "milling cutting tool");
        // Each class in the table implements Machining_tool_IF. A null here stops that case before
        // isset_its_id dereferences it.
        auto* machining = dynamic_cast<Machining_tool_IF*>(t);
        ASSERT_NE(machining, nullptr);
        EXPECT_TRUE(machining->isset_its_id());  // the empty name counts
        // create makes no usage. One appears only through put_its_usage.
        EXPECT_FALSE(machining->isset_its_usage());
    }
}

// A measure's path has five steps. The root leads to a resource_property named "tool body" and
// described by the tool's word. That leads to a resource_property_representation named after the
// property, then a machining_tool_body_representation, then the item, which carries the property's
// name too.
TEST_F(ArmTools, EachToolBodyPropertyHasItsOwnChainNamedWithItsWords) {
    Endmill* e = exporters_endmill(design_);
    // The caller supplies the list for the getter to fill, and the returned pointer is the list
    // that is deleted at the end.
    VeskPtrList* list = e->get_effective_cutting_diameter_path(new ListOfVeskObject(0));
    const std::vector<VeskObject*> p = path(list);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0], e->root());
    EXPECT_EQ(className(p[1]), "resource_property");
    EXPECT_EQ(text(p[1], "name"), "tool body");
    EXPECT_EQ(text(p[1], "description"), "endmill");
    EXPECT_EQ(className(p[2]), "resource_property_representation");
    EXPECT_EQ(text(p[2], "name"), "effective cutting diameter");
    EXPECT_EQ(className(p[3]), "machining_tool_body_representation");
    EXPECT_EQ(text(p[4], "name"), "effective cutting diameter");
    VeskPtrList* other = e->get_overall_assembly_length_path(new ListOfVeskObject(0));
    const std::vector<VeskObject*> q = path(other);
    ASSERT_EQ(q.size(), 5u);
    // Index 0 is the one root both chains share. From step 1 on, two properties must not share a
    // node, or replacing one could change the other.
    for (size_t k = 1; k < 5; ++k) EXPECT_NE(p[k], q[k]);
    EXPECT_EQ(countExact<stp_resource_property>(design_), 5 + 1);  // five on the tool, one on the component
    EXPECT_DOUBLE_EQ(e->get_number_of_effective_teeth(), 4.0);
    delete list;
    delete other;
}

TEST_F(ArmTools, ACountPutAsTheUnsetMarkerReadsUnset) {
    Facemill* f = Facemill::create(design_);
    f->put_number_of_effective_teeth(kArmUnsetReal);
    EXPECT_FALSE(f->isset_number_of_effective_teeth());
    f->put_number_of_effective_teeth(6.0);
    EXPECT_TRUE(f->isset_number_of_effective_teeth());
    EXPECT_DOUBLE_EQ(f->get_number_of_effective_teeth(), 6.0);
}

TEST_F(ArmTools, AnyToolClassRecognisesTheSharedPropertiesOfAnotherClasssTool) {
    Endmill* e = exporters_endmill(design_);
    e->put_hand_of_cut("right");
    e->put_edge_radius_replace(inch(0.1));

    // find returns a base pointer, so the test casts to reach the class's own getters.
    auto* u = dynamic_cast<User_defined_milling_tool*>(User_defined_milling_tool::find(e->root()));
    ASSERT_NE(u, nullptr);
    u->populate(false);
    EXPECT_TRUE(u->isset_effective_cutting_diameter());
    EXPECT_TRUE(u->isset_overall_assembly_length());
    EXPECT_TRUE(u->isset_maximum_depth_of_cut());
    EXPECT_EQ(std::string(u->get_hand_of_cut()), "right");
    EXPECT_FALSE(u->isset_coolant_through_tool());
    EXPECT_FALSE(u->isset_corner_radius());
    EXPECT_FALSE(u->isset_taper_angle());
    EXPECT_EQ(u->size_its_cutting_edges(), 1u);
    EXPECT_EQ(u->get_its_id(), std::string("T1"));

    auto* f = dynamic_cast<Facemill*>(Facemill::find(e->root()));
    ASSERT_NE(f, nullptr);
    f->populate(false);
    EXPECT_TRUE(f->isset_tool_cutting_edge_angle());
    EXPECT_TRUE(f->isset_edge_radius());
    EXPECT_DOUBLE_EQ(f->get_number_of_effective_teeth(), 4.0);
    EXPECT_EQ(f->get_tool_cutting_edge_angle(), e->get_tool_cutting_edge_angle());

    // A drill has no angle named "tool cutting edge angle" to read.
    auto* d = dynamic_cast<Twist_drill*>(Twist_drill::find(e->root()));
    ASSERT_NE(d, nullptr);
    d->populate(false);
    EXPECT_FALSE(d->isset_point_angle());
    EXPECT_TRUE(d->isset_effective_cutting_diameter());

    // find gives null for a null root and for an entity that is not a machining tool, here a bare
    // usage.
    EXPECT_EQ(User_defined_milling_tool::find(nullptr), nullptr);
    EXPECT_EQ(Endmill::find(make<stp_machining_tool_usage>()), nullptr);
}

// A text property counts as found only when its text equals an allowed value exactly. "Left" fails
// on case, "right " fails on its trailing blank, and "" fails too. "not supported" is allowed for
// coolant, and the identifier takes any text.
TEST_F(ArmTools, TextPropertiesAreFoundOnlyForTheirAllowedTextsComparedWhole) {
    struct Case {
        const char* hand;
        bool found;
    } cases[] = {{"left", true}, {"Left", false}, {"right ", false}, {"neutral", true}, {"", false}};
    for (const Case& c : cases) {
        User_defined_milling_tool* t = User_defined_milling_tool::create(design_);
        // The put stores whatever text it is given. The allowed-value check happens only when a
        // fresh find populates the property.
        t->put_hand_of_cut(c.hand);
        t->put_coolant_through_tool("not supported");
        t->put_identifier("any text at all");
        auto* back = dynamic_cast<User_defined_milling_tool*>(User_defined_milling_tool::find(t->root()));
        back->populate(false);
        // The quotes in the message make blanks and the empty case visible when a case fails.
        EXPECT_EQ(back->isset_hand_of_cut(), c.found) << '"' << c.hand << '"';
        EXPECT_TRUE(back->isset_coolant_through_tool());
        EXPECT_EQ(std::string(back->get_identifier()), "any text at all");
    }
}

// Corner radius must be a length and taper angle an angle. Each is put here in the other unit, so
// a fresh find rejects both.
TEST_F(ArmTools, AMeasureOfTheWrongUnitIsNotRecognised) {
    User_defined_milling_tool* t = User_defined_milling_tool::create(design_);
    t->put_corner_radius_replace(degree(5.0));  // put checks nothing
    t->put_taper_angle_replace(inch(1.0));
    // The original object still reads the corner radius as set, because it holds what was put.
    // Only a fresh find applies the unit check.
    EXPECT_TRUE(t->isset_corner_radius());
    auto* back = dynamic_cast<User_defined_milling_tool*>(User_defined_milling_tool::find(t->root()));
    EXPECT_FALSE(back->find_corner_radius(false));
    EXPECT_FALSE(back->find_taper_angle(false));
    EXPECT_FALSE(back->isset_corner_radius());
}

// The thread form text reads back as exactly what was put, with no trace of the word the item
// starts with. The taper thread count and pitch survive a fresh find, and the pitch is the very
// same item. The thread size was never put, so it stays unset.
TEST_F(ArmTools, ATextItemStartsWithTheKindWordThatThePutReplaces) {
    Tapping_cutting_tool* t = Tapping_cutting_tool::create(design_);
    t->put_thread_form_type("metric");
    t->put_taper_thread_count(3.0);
    t->put_thread_pitch_replace(inch(0.05));
    EXPECT_EQ(std::string(t->get_thread_form_type()), "metric");
    auto* back = dynamic_cast<Tapping_cutting_tool*>(Tapping_cutting_tool::find(t->root()));
    back->populate(false);
    EXPECT_DOUBLE_EQ(back->get_taper_thread_count(), 3.0);
    EXPECT_EQ(back->get_thread_pitch(), t->get_thread_pitch());
    EXPECT_FALSE(back->isset_thread_size());
}

TEST_F(ArmTools, TheUsagePathHoldsARequirementNamingTheRootAndTheUsage) {
    Endmill* e = Endmill::create(design_);
    // With null, a new usage is made, described by the tool's word and with an empty purpose
    // rather than an unset one.
    e->put_its_usage(nullptr, false);
    ASSERT_TRUE(e->isset_its_usage());
    stp_machining_tool_usage* u = e->get_its_usage();
    EXPECT_EQ(text(u, "description"), "endmill");
    EXPECT_EQ(text(u, "purpose"), "");
    auto* u2 = make<stp_machining_tool_usage>();
    // Putting a second usage relinks the requirement made by the first put instead of adding one,
    // so exactly one requirement_for_action_resource exists afterwards.
    e->put_its_usage(u2, false);
    EXPECT_EQ(e->get_its_usage(), u2);
    EXPECT_EQ(countExact<stp_requirement_for_action_resource>(design_), 1);
    e->unset_its_usage();
    EXPECT_FALSE(e->isset_its_usage());

    // A Tool_usage is built over the usage only by recognition.
    Rotating_boring_cutting_tool* b = Rotating_boring_cutting_tool::create(design_);
    b->put_its_usage(u2, true);
    // No Tool_usage exists for u2 until find recognises one over it. Puts on that object are then
    // read back by a second find, to show they reached the usage itself.
    auto* tu = dynamic_cast<Tool_usage*>(Tool_usage::find(u2));
    ASSERT_NE(tu, nullptr);
    tu->put_its_position("12");
    tu->put_its_carousel("A");
    auto* back = dynamic_cast<Tool_usage*>(Tool_usage::find(u2));
    back->populate(false);
    EXPECT_EQ(std::string(back->get_its_position()), "12");
    EXPECT_EQ(std::string(back->get_its_carousel()), "A");
    auto* tool = dynamic_cast<Rotating_boring_cutting_tool*>(Rotating_boring_cutting_tool::find(b->root()));
    tool->populate(false);
    EXPECT_EQ(tool->get_its_usage(), u2);
}

// A component's root is both an action resource and a characterized object. create fills both
// names, writes the characterized description as "", and gives it a kind named "milling cutting
// edge".
TEST_F(ArmTools, ACuttingComponentWritesBothOfItsRootNamesAndItsEdgeKind) {
    Cutting_component* c = Cutting_component::create(design_);
    VeskObject* root = c->root();
    auto* as_resource = arm_view_as<stp_action_resource>(root);
    auto* as_characterized = arm_view_as<stp_characterized_object>(root);
    ASSERT_NE(as_resource, nullptr);
    ASSERT_NE(as_characterized, nullptr);
    ASSERT_NE(as_resource->name(), nullptr);
    ASSERT_NE(as_characterized->name(), nullptr);
    ASSERT_NE(as_characterized->description(), nullptr);
    EXPECT_STREQ(as_characterized->description(), "");
    VeskObject* kind = root->getObject(root->getAttribute("kind"), 0);
    EXPECT_EQ(text(kind, "name"), "milling cutting edge");
    // find_attached returns the object already attached to a root, here c itself, and null for
    // null. find, used later, builds a fresh object to populate instead.
    EXPECT_EQ(Cutting_component::find_attached(root), static_cast<Cutting_component_IF*>(c));
    EXPECT_EQ(Cutting_component::find_attached(nullptr), nullptr);

    // A component made by a tool's cutting edge carries the tool's word in both parts.
    Endmill* e = Endmill::create(design_);
    // With null, the tool makes its own component. That component's characterized description is
    // the tool's word, not the "" a standalone create writes.
    ArmPathElement* edge = e->new_its_cutting_edges_element(nullptr);
    auto* made = arm_view_as<stp_characterized_object>(edge->value());
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->description(), nullptr);
    EXPECT_STREQ(made->description(), "endmill");
}

TEST_F(ArmTools, MaterialAndTechnologyOfAComponentAreFoundAgain) {
    Endmill* e = exporters_endmill(design_);
    ArmPathElement* edge = e->get_its_cutting_edges_element(0);
    ASSERT_NE(edge, nullptr);
    // The component made in exporters_endmill is still attached to its root, so find_attached
    // recovers it from the edge's value.
    Cutting_component_IF* c = Cutting_component::find_attached(edge->value());
    ASSERT_NE(c, nullptr);
    auto* tech = make<stp_machining_technology>();
    c->put_its_technology_replace(tech);

    auto* back = dynamic_cast<Cutting_component*>(Cutting_component::find(edge->value()));
    back->populate(false);
    // The fresh find recognises the same material and technology objects, not copies. The expected
    // tool life was never put, so it stays unset.
    EXPECT_EQ(back->get_its_material(), c->get_its_material());
    EXPECT_EQ(back->get_its_technology(), tech);
    EXPECT_TRUE(back->isset_tool_functional_length());
    EXPECT_FALSE(back->isset_expected_tool_life());

    auto* m = dynamic_cast<Material*>(Material::find(c->get_its_material()));
    m->populate(false);
    EXPECT_EQ(std::string(m->get_material_identifier()), "HSS");
    EXPECT_EQ(std::string(m->get_standard_identifier()), "ISO 513");
    // The material made by Material::create is still attached to its designation, so find_attached
    // finds it.
    EXPECT_NE(Material::find_attached(c->get_its_material()), nullptr);
}

TEST_F(ArmTools, TheFileHoldsTheToolItsComponentAndMaterial) {
    exporters_endmill(design_);
    bool ok = false;
    // captureMessages keeps messages printed during the save out of the test output. The assertion
    // then checks that the save reported success.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // masked is applied to the written file only, before the exact comparison with the stored
    // fixture.
    const std::string got = masked(readFile(dir_ / "tools.stp"));
    const std::string want = readFile(std::string(VESK_TEST_FIXTURES) + "/tools.stp");
    EXPECT_EQ(got, want);
}

// The first instance of exactly T in the design.
template <class T>
T* first(VeskDesign* design) {
    // domainExact limits the cursor to T itself, so instances of subtypes of T are skipped. The
    // first match is viewed as T.
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domainExact(T::typePtr.get()->domain());
    return arm_view_as<T>(cursor.next());
}

// Reads a file made outside these classes and checks each recognition rule against it: wrong unit,
// wrong case of a name, a trailing blank, duplicate item names, and relationships that are not
// edges.
TEST_F(ArmTools, AToolWrittenByAnotherSystemIsReadAsTheLeafTestsSay) {
    VeskDesign* read = nullptr;
    captureMessages(
        [&] { read = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/tool_from_elsewhere.stp").c_str()); });
    ASSERT_NE(read, nullptr);
    auto* root = first<stp_machining_tool>(read);
    ASSERT_NE(root, nullptr);
    auto* t = dynamic_cast<User_defined_milling_tool*>(User_defined_milling_tool::find(root));
    ASSERT_NE(t, nullptr);
    t->populate(false);
    EXPECT_EQ(std::string(t->get_its_id()), "T9");
    // Two items of one name: the later one in the item set.
    ASSERT_TRUE(t->isset_corner_radius());
    // Entity #6 is the later of the two same-named items in the file's item set, and it wins over
    // the earlier one.
    EXPECT_EQ(t->get_corner_radius()->entityNumber(), 6);
    EXPECT_FALSE(t->isset_taper_angle());                     // a length unit
    EXPECT_FALSE(t->isset_overall_assembly_length());         // "Tool body"
    EXPECT_EQ(std::string(t->get_hand_of_cut()), "neutral");  // "Left" is no hand of cut
    EXPECT_FALSE(t->isset_coolant_through_tool());            // "supported " with a blank
    EXPECT_EQ(std::string(t->get_identifier()), "9-flute");
    ASSERT_TRUE(t->isset_its_usage());
    EXPECT_EQ(t->get_its_usage()->entityNumber(), 41);
    ASSERT_EQ(t->size_its_cutting_edges(), 1u);  // the relationship to a plain resource is no edge
    EXPECT_EQ(t->get_its_cutting_edges_element(0)->value()->entityNumber(), 51);
    auto* usage = dynamic_cast<Tool_usage*>(Tool_usage::find(t->get_its_usage()));
    ASSERT_NE(usage, nullptr);
    usage->populate(false);
    // The read usage's id comes back as "" rather than unset, and no position is recognised on it.
    EXPECT_EQ(std::string(usage->get_its_id()), "");
    EXPECT_FALSE(usage->isset_its_position());
    delete read;
}

TEST_F(ArmTools, TheTechnologyRequirementIsOfTheKindCuttingComponent) {
    Cutting_component* c = Cutting_component::create(design_);
    auto* tech = make<stp_machining_technology>();
    c->put_its_technology_replace(tech);
    // Reads the object held at the component's "technology_requirement" node, which the technology
    // put has created.
    auto* req = arm_view_as<stp_requirement_for_action_resource>(c->slot(c->info()->node("technology_requirement")));
    ASSERT_NE(req, nullptr);
    VeskObject* kind = req->getObject(req->getAttribute("kind"), 0);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(text(kind, "name"), "cutting component");
    EXPECT_EQ(text(kind, "description"), "");
    // Claimed with the path, since it lies in none.
    c->claim_objects();
    bool owned = false;
    // Scans the whole owned list. The test passes if any entry is the kind object.
    for (uint32_t i = 0; i < c->owned.count(); ++i) owned = owned || c->owned.getRaw(i) == kind;
    EXPECT_TRUE(owned);

    auto* back = dynamic_cast<Cutting_component*>(Cutting_component::find(c->root()));
    back->populate(false);
    EXPECT_EQ(back->get_its_technology(), tech);

    // A requirement of another kind names no technology of the component.
    kind->putStringAttr(kind->getAttribute("name"), 0, "cutting tool");
    auto* other = dynamic_cast<Cutting_component*>(Cutting_component::find(c->root()));
    EXPECT_FALSE(other->find_its_technology(false));
}

TEST_F(ArmTools, AMeasureWithoutANameGetsAnEmptyOneAndANamedOneKeepsIt) {
    Cutting_component* c = Cutting_component::create(design_);
    stp_measure_representation_item* unnamed = inch(2.0);
    // A measure built by inch has no name until a put gives it one.
    ASSERT_EQ(unnamed->name(), nullptr);
    c->put_tool_functional_length_replace(unnamed);
    ASSERT_NE(unnamed->name(), nullptr);  // a label the file must not write as $
    EXPECT_STREQ(unnamed->name(), "");
    stp_measure_representation_item* named = inch(3.0);
    named->name("flute length");
    // A measure that already has a name keeps it when put.
    c->put_tool_functional_length_replace(named);
    EXPECT_STREQ(named->name(), "flute length");
}

// Every other tool class as the exporter fills it, and a usage of one.
TEST_F(ArmTools, TheFileHoldsEachToolClass) {
    User_defined_milling_tool* u = User_defined_milling_tool::create(design_);
    u->put_its_id("T2");
    u->put_effective_cutting_diameter_replace(inch(0.25));
    u->put_corner_radius_replace(inch(0.05));
    u->put_corner_radius_center_horizontal_replace(inch(0.075));
    u->put_corner_radius_center_vertical_replace(inch(0.05));
    // The tip angle of zero is still put, and the golden file shows it as written.
    u->put_tip_outer_angle_replace(degree(0.0));
    u->put_taper_angle_replace(degree(5.0));
    u->put_overall_assembly_length_replace(inch(2.0));
    u->put_maximum_depth_of_cut_replace(inch(0.5));
    Facemill* f = Facemill::create(design_);
    f->put_its_id("T3");
    f->put_effective_cutting_diameter_replace(inch(2.0));
    f->put_number_of_effective_teeth(6.0);
    f->put_edge_radius_replace(inch(0.03));
    Tapping_cutting_tool* tap = Tapping_cutting_tool::create(design_);
    tap->put_its_id("T4");
    tap->put_thread_size_replace(inch(0.25));
    tap->put_thread_pitch_replace(inch(0.05));
    tap->put_thread_form_type("metric");
    tap->put_hand_of_cut("right");
    Twist_drill* d = Twist_drill::create(design_);
    d->put_its_id("T5");
    d->put_point_angle_replace(degree(118.0));
    Spotdrill* s = Spotdrill::create(design_);
    s->put_its_id("T6");
    s->put_point_angle_replace(degree(90.0));
    Rotating_boring_cutting_tool* b = Rotating_boring_cutting_tool::create(design_);
    b->put_its_id("T7");
    b->put_retract_movement_forbidden("forbidden");
    b->put_coolant_through_tool("not supported");
    // The usage is made by the tool's put. Tool_usage::create_for_root then builds the usage
    // object over that existing entity.
    b->put_its_usage(nullptr, true);
    Tool_usage* usage = Tool_usage::create_for_root(b->get_its_usage(), false);
    usage->put_its_position("7");
    // Every class here implements Milling_machine_cutting_tool_IF (see
    // EachToolAnswersTheCastsOfItsInterfacesOnly). Each tool gets its own new component, which is
    // why all six appear in tool_classes.stp.
    for (Milling_machine_cutting_tool_IF* t :
         std::initializer_list<Milling_machine_cutting_tool_IF*>{u, f, tap, d, s, b})
        t->new_its_cutting_edges_element(
            arm_view_as<stp_machining_cutting_component>(Cutting_component::create(design_)->root()));
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    const std::string got = masked(readFile(dir_ / "tools.stp"));
    const std::string want = readFile(std::string(VESK_TEST_FIXTURES) + "/tool_classes.stp");
    EXPECT_EQ(got, want);
}

TEST_F(ArmTools, ADetachedToolKeepsItsChainsAndMakesNothingMore) {
    Endmill* e = exporters_endmill(design_);
    VeskObject* root = e->root();
    stp_measure_representation_item* diameter = e->get_effective_cutting_diameter();
    // After detach the object has no root, the root's name reads null, the edge list is empty, and
    // properties read as unset. The chain objects and measures stay in the design.
    e->detach();
    EXPECT_EQ(e->root(), nullptr);
    EXPECT_EQ(arm_view_as<stp_machining_tool>(root)->name(), nullptr);
    EXPECT_EQ(e->size_its_cutting_edges(), 0u);
    EXPECT_FALSE(e->isset_effective_cutting_diameter());
    EXPECT_EQ(countExact<stp_resource_property>(design_), 6);  // cut, not deleted
    EXPECT_NE(diameter->design(), nullptr);
    stp_measure_representation_item* other = inch(1.0);
    // The count is taken after inch(1.0), so the new measure is not mistaken for something the
    // puts below created.
    const int before = countAll(design_);
    // Without a root the puts and finds have nothing to hang on.
    e->put_its_id("T1");
    e->put_effective_cutting_diameter_replace(other);
    e->put_number_of_effective_teeth(2.0);
    e->put_its_usage(nullptr, true);
    EXPECT_EQ(countAll(design_), before);
    EXPECT_FALSE(e->find_overall_assembly_length(false));
    EXPECT_EQ(e->find_all_its_cutting_edges(false), 0);
    // Detaching an already detached tool is allowed.
    e->detach();
}

TEST_F(ArmTools, DisplayAndReportOfANewToolAndOfAHandOfCut) {
    User_defined_milling_tool* t = User_defined_milling_tool::create(design_);
    testing::internal::CaptureStdout();
    t->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    const std::string n = std::to_string(t->root()->entityNumber());
    // The display must start with the class, the root's entity number and the entity type. The id
    // line shows that same number and the empty name.
    EXPECT_EQ(shown.find("User_defined_milling_tool: #" + n + " (machining_tool)\n"), 0u) << shown;
    EXPECT_NE(shown.find("    its_id: #" + n + " ['']\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("    corner_radius: <UNSET>\n"), std::string::npos);
    // An unset measure is shown as <UNSET>, while an empty cutting-edge list prints nothing at
    // all. The report lists only set properties, so CORNER_RADIUS is missing from it.
    EXPECT_EQ(shown.find("Its_cutting_edges"), std::string::npos);
    const std::string report = t->report().text();
    EXPECT_NE(report.find(" * ITS_ID: #" + n), std::string::npos) << report;
    EXPECT_EQ(report.find("CORNER_RADIUS"), std::string::npos);

    t->put_hand_of_cut("right");
    ListOfVeskObject list(0);
    // The hand of cut's path has five steps, like a measure's chain. refs lists their entity
    // numbers as "#a, #b, …" for exact comparison.
    std::vector<VeskObject*> p = path(t->get_hand_of_cut_path(&list));
    ASSERT_EQ(p.size(), 5u);
    std::string refs;
    for (VeskObject* o : p) refs += (refs.empty() ? "#" : ", #") + std::to_string(o->entityNumber());
    testing::internal::CaptureStdout();
    t->display_hand_of_cut();
    // The display puts a blank between the references and the quoted value, while the report puts
    // a comma there.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "    hand_of_cut: " + refs + " ['right']\n");
    EXPECT_EQ(std::string(t->hand_of_cut_report().text()), "HAND_OF_CUT: " + refs + ", ['right']");
}

// Each tool answers non-null only to the casts of the interfaces its class implements. All seven
// are machining tools and milling machine cutting tools, and none is a cutting component. The end
// mill alone is an end mill base, and the twist drill alone is a twist drill base.
TEST_F(ArmTools, EachToolAnswersTheCastsOfItsInterfacesOnly) {
    struct Case {
        ARMObject* tool;
        bool milling_cutting, drilling, endmill_base, twist_base, tapping_base;
    } cases[] = {
        {Endmill::create(design_), true, false, true, false, false},
        {Facemill::create(design_), true, false, false, false, false},
        {User_defined_milling_tool::create(design_), false, false, false, false, false},
        {Tapping_cutting_tool::create(design_), false, false, false, false, true},
        {Twist_drill::create(design_), false, true, false, true, false},
        {Spotdrill::create(design_), false, true, false, false, false},
        {Rotating_boring_cutting_tool::create(design_), false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.tool->type_name();
        EXPECT_NE(c.tool->cast_to_Machining_tool_IF(), nullptr) << name;
        EXPECT_NE(c.tool->cast_to_Milling_machine_cutting_tool_IF(), nullptr) << name;
        EXPECT_EQ(c.tool->cast_to_Milling_cutting_tool_IF() != nullptr, c.milling_cutting) << name;
        EXPECT_EQ(c.tool->cast_to_Drilling_cutting_tool_IF() != nullptr, c.drilling) << name;
        EXPECT_EQ(c.tool->cast_to_Endmill_base_IF() != nullptr, c.endmill_base) << name;
        EXPECT_EQ(c.tool->cast_to_Twist_drill_base_IF() != nullptr, c.twist_base) << name;
        EXPECT_EQ(c.tool->cast_to_Tapping_cutting_tool_base_IF() != nullptr, c.tapping_base) << name;
        EXPECT_EQ(c.tool->cast_to_Cutting_component_IF(), nullptr) << name;
    }
}

TEST_F(ArmTools, TheExportersToolIsRecognisedInTheFileReadBack) {
    exporters_endmill(design_);
    std::string text;
    // Writes the design and reads it back into a new design, which this test owns and deletes. The
    // text argument receives the written file.
    VeskDesign* back = arm_write_and_read(design_, &text);
    ASSERT_NE(back, nullptr);
    // The read-back design has a single machining tool, so first finds the end mill written by
    // exporters_endmill.
    auto* e = dynamic_cast<Endmill*>(Endmill::find(first<stp_machining_tool>(back)));
    ASSERT_NE(e, nullptr);
    e->populate(false);
    EXPECT_EQ(std::string(e->get_its_id()), "T1");
    EXPECT_DOUBLE_EQ(e->get_number_of_effective_teeth(), 4.0);
    EXPECT_TRUE(e->isset_tool_cutting_edge_angle());
    EXPECT_TRUE(e->isset_maximum_depth_of_cut());
    ASSERT_EQ(e->size_its_cutting_edges(), 1u);
    auto* c = dynamic_cast<Cutting_component*>(Cutting_component::find(e->get_its_cutting_edges_element(0)->value()));
    ASSERT_NE(c, nullptr);
    c->populate(false);
    EXPECT_TRUE(c->isset_tool_functional_length());
    // The material is reached through the component read back, so the whole chain tool → edge →
    // component → material must survive the file.
    auto* m = dynamic_cast<Material*>(Material::find(c->get_its_material()));
    ASSERT_NE(m, nullptr);
    m->populate(false);
    EXPECT_EQ(std::string(m->get_standard_identifier()), "ISO 513");
    delete back;
}

}  // namespace
