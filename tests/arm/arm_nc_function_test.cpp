// The NC functions (program stop, optional stop, index table, display
// message, extended function) and what every executable of the NC program
// shares: the kind texts the classes write, the roots they accept, the
// index's and the texts' own paths, a hand-written file recognised, and
// the group's exchange file written and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/nc/display_message.h"
#include "arm/nc/extended_nc_function.h"
#include "arm/nc/index_table.h"
#include "arm/nc/optional_stop.h"
#include "arm/nc/program_stop.h"
#include "arm/program/assignment.h"
#include "arm/program/if_statement.h"
#include "arm/program/machining_workingstep.h"
#include "arm/program/non_sequential.h"
#include "arm/program/parallel.h"
#include "arm/program/while_statement.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/design.h"

namespace {

// Fixture for the NC function tests, over the file name "nc.stp".
class ArmNcFunction : public ArmClassTest {
protected:
    ArmNcFunction() : ArmClassTest("nc.stp") {}

    // Casts to ArmPathObject to reach the calls indexed by attribute number; the result is null
    // for an object of another kind.
    static ArmPathObject* engine(ARMObject* o) { return dynamic_cast<ArmPathObject*>(o); }
    static VeskObject* obj(VeskObject* o) { return o; }
    // Each call makes a fresh machining NC function, so every test gets a root of its own.
    VeskObject* nc_root() { return make<stp_machining_nc_function>(); }
};

// ---- What every executable of the NC program shares ------------------------------------------

struct ExecutableClass {
    // Class name, used only in failure messages.
    const char* name;
    // The class's static find, giving null for a root the class does not take.
    ARMObject* (*find)(VeskObject*);
    // The text the class writes as description into the nodes its puts make.
    const char* kind;
    bool nc_function;  // root machining_nc_function, else any executable
};

// Five NC functions and then five statements; the nc_function flag splits them.
const ExecutableClass kExecutables[] = {
    {"Program_stop", &Program_stop::find, "program stop", true},
    {"Optional_stop", &Optional_stop::find, "optional stop", true},
    {"Index_table", &Index_table::find, "index table", true},
    {"Display_message", &Display_message::find, "display message", true},
    {"Extended_nc_function", &Extended_nc_function::find, "extended function", true},
    {"Assignment", &Assignment::find, "assignment", false},
    {"While_statement", &While_statement::find, "while statement", false},
    {"If_statement", &If_statement::find, "if statement", false},
    {"Non_sequential", &Non_sequential::find, "non-sequential", false},
    {"Parallel", &Parallel::find, "parallel", false},
};

// The kind text is the only trace of the class in the AIM data: the nodes
// the executable attributes' puts make carry it.
TEST_F(ArmNcFunction, EachClassWritesItsKindTextIntoTheNodesItMakes) {
    for (const ExecutableClass& c : kExecutables) {
        ARMObject* o = c.find(nc_root());
        ASSERT_NE(o, nullptr) << c.name;
        // The shared executable attributes are reached through Executable_IF, so the same puts
        // apply to every class.
        Executable_IF* e = o->cast_to_Executable_IF();
        ASSERT_NE(e, nullptr) << c.name;
        e->put_removal_geometry(nullptr, false);
        e->put_enabled("enabled");
        ListOfVeskObject list(0);
        // Four nodes: a product definition process named "removal shape" at index 1, then a
        // process product association at 2, both described by the kind text.
        const Path removal = path(e->get_removal_geometry_path(&list));
        ASSERT_EQ(removal.size(), 4u) << c.name;
        EXPECT_STREQ(arm_view_as<stp_product_definition_process>(removal[1])->description(), c.kind) << c.name;
        EXPECT_STREQ(arm_view_as<stp_product_definition_process>(removal[1])->name(), "removal shape") << c.name;
        EXPECT_STREQ(arm_view_as<stp_process_product_association>(removal[2])->description(), c.kind) << c.name;
        // Enabled builds a five-node chain whose property and property representation also carry
        // the kind text.
        const Path enabled = path(e->get_enabled_path(&list));
        ASSERT_EQ(enabled.size(), 5u) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(enabled[1])->description(), c.kind) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property_representation>(enabled[2])->description(), c.kind) << c.name;
        // The root gets no text of the class.
        EXPECT_EQ(arm_view_as<stp_action_method>(o->root())->description(), nullptr) << c.name;
    }
}

// NC functions take only NC function roots; statements any executable,
// NC functions and workingsteps included. No class takes a bare method.
TEST_F(ArmNcFunction, FindTakesTheRootEntityAndItsSubtypesOnly) {
    // A workingstep's root stands for another executable subtype besides NC functions.
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    for (const ExecutableClass& c : kExecutables) {
        EXPECT_NE(c.find(nc_root()), nullptr) << c.name;
        // A plain process executable is taken only by the statements.
        EXPECT_EQ(c.find(obj(make<stp_machining_process_executable>())) != nullptr, !c.nc_function) << c.name;
        EXPECT_EQ(c.find(ws->root()) != nullptr, !c.nc_function) << c.name;
        EXPECT_EQ(c.find(obj(make<stp_action_method>())), nullptr) << c.name;
        // A null root gives null for every class.
        EXPECT_EQ(c.find(nullptr), nullptr) << c.name;
    }
}

TEST_F(ArmNcFunction, AStopAndAnOptionalStopOnOneRootReadTheSameValues) {
    VeskObject* root = nc_root();
    // arm_attach gives a class's object over a root; two classes on one root give two distinct
    // objects.
    auto* stop = arm_attach<Program_stop>(root);
    ASSERT_NE(stop, nullptr);
    stop->put_its_id("M00");
    stop->put_enabled("disabled");
    stop->put_to_be_geometry(nullptr, false);
    stop->new_its_security_classification_element(nullptr);
    auto* optional = arm_attach<Optional_stop>(root);
    ASSERT_NE(optional, nullptr);
    ASSERT_NE(static_cast<ARMObject*>(optional), static_cast<ARMObject*>(stop));
    // The optional stop populates from the nodes the stop made, so the values are shared through
    // the AIM data, the classification made from a null element included.
    optional->populate(false);
    EXPECT_STREQ(optional->get_its_id(), "M00");
    EXPECT_STREQ(optional->get_enabled(), "disabled");
    EXPECT_EQ(obj(optional->get_to_be_geometry()), obj(stop->get_to_be_geometry()));
    EXPECT_EQ(optional->size_its_security_classification(), 1u);
    // As-is geometry was never put, so it stays unset.
    EXPECT_FALSE(optional->isset_as_is_geometry());
}

// The display follows the class's attribute order: its_id first, then
// (after the empty classifications) removal, fixture, enabled, to-be and
// as-is.
TEST_F(ArmNcFunction, TheDisplayOfAFreshStopFollowsTheClassOrder) {
    // A fresh stop on a fresh root shows every attribute unset; the classification list shows no
    // line while it is empty.
    auto* stop = arm_attach<Program_stop>(nc_root());
    ASSERT_NE(stop, nullptr);
    testing::internal::CaptureStdout();
    stop->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Program_stop: #0 (machining_nc_function)\n"
              "    its_id: <UNSET>\n"
              "    removal_geometry: <UNSET>\n"
              "    fixture_geometry: <UNSET>\n"
              "    enabled: <UNSET>\n"
              "    to_be_geometry: <UNSET>\n"
              "    as_is_geometry: <UNSET>\n");
}

// ---- Index table --------------------------------------------------------------------------------

TEST_F(ArmNcFunction, AnIndexPutMakesAnEmptyMeasureItemInAPropertyNamedTableIndex) {
    auto* t = arm_attach<Index_table>(nc_root());
    ASSERT_NE(t, nullptr);
    // A null put makes a measure item with an empty name and neither value nor unit component.
    t->put_its_index(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(t->get_its_index_path(&list));
    ASSERT_EQ(p.size(), 5u);
    // The property is named "table index", while both descriptions carry the kind text "index
    // table".
    EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->name(), "table index");
    EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->description(), "index table");
    EXPECT_STREQ(arm_view_as<stp_action_property_representation>(p[2])->description(), "index table");
    auto* item = arm_view_as<stp_measure_representation_item>(p[4]);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->name(), "");
    EXPECT_EQ(item->value_component(), nullptr);
    EXPECT_EQ(item->unit_component(), nullptr);

    // A second item without unset first joins the same representation; a
    // search from the root takes the later member.
    auto* second = make<stp_measure_representation_item>();
    // The path still starts with the same property, and the representation now holds both items.
    t->put_its_index(second, false);
    EXPECT_EQ(path(t->get_its_index_path(&list))[1], p[1]);
    EXPECT_EQ(arm_view_as<stp_representation>(p[3])->items()->count(), 2u);
    EXPECT_EQ(second->name(), nullptr);  // a given item is stored as it is
    // A new Index_table on the same root takes the later item.
    auto* fresh = arm_attach<Index_table>(t->root());
    ASSERT_TRUE(fresh->find_its_index(false));
    EXPECT_EQ(obj(fresh->get_its_index()), obj(second));

    // With unset first the old property is cut from the root and a new
    // chain is made.
    t->put_its_index_replace(nullptr);
    // The old property's definition is cleared, so it no longer hangs from the root.
    EXPECT_EQ(arm_view_as<stp_action_property>(p[1])->definition(), nullptr);
    const Path q = path(t->get_its_index_path(&list));
    ASSERT_EQ(q.size(), 5u);
    // Both the property and the representation are new nodes.
    EXPECT_NE(q[1], p[1]);
    EXPECT_NE(q[3], p[3]);

    // Another NC function's root has no index.
    auto* other = arm_attach<Index_table>(nc_root());
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->find_its_index(false));
}

// ---- The texts of a message and of an extended function -------------------------------------

struct TextAttribute {
    // Class name for failure messages.
    const char* name;
    // Static find of the class.
    ARMObject* (*find)(VeskObject*);
    // Attribute name, turned into an index by info()->attribute.
    const char* attribute;
    const char* property;  // the name of the action property
    // The kind text the class writes as description.
    const char* kind;
};

// The text attribute of a message and that of an extended function.
const TextAttribute kTexts[] = {
    {"Display_message", &Display_message::find, "its_text", "message text", "display message"},
    {"Extended_nc_function", &Extended_nc_function::find, "description", "description", "extended function"},
};

TEST_F(ArmNcFunction, ATextIsHeldByAnItemOfItsOwnAndRewrittenInPlace) {
    for (const TextAttribute& c : kTexts) {
        ArmPathObject* o = engine(c.find(nc_root()));
        ArmPathObject* other = engine(c.find(nc_root()));
        // The attribute index must be non-negative for the class to hold that attribute.
        const int a = o->info()->attribute(c.attribute);
        ASSERT_GE(a, 0) << c.name;
        o->arm_put_text(a, "first");
        // A second object gets the same text, to show equal texts are not pooled.
        other->arm_put_text(a, "first");
        ListOfVeskObject list(0);
        const Path p = path(o->arm_get_path(a, &list));
        // Five nodes, the property at 1 and the descriptive item at 4, whose name is empty.
        ASSERT_EQ(p.size(), 5u) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->name(), c.property) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->description(), c.kind) << c.name;
        auto* item = arm_view_as<stp_descriptive_representation_item>(p[4]);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_STREQ(item->name(), "") << c.name;
        // Equal texts are not shared as constants, and a new text rewrites
        // the same item.
        EXPECT_NE(path(other->arm_get_path(a, &list))[4], p[4]) << c.name;
        // Counting before the rewrite shows the new text makes no new item.
        const int items = countExact<stp_descriptive_representation_item>(design_);
        o->arm_put_text(a, "second");
        EXPECT_EQ(countExact<stp_descriptive_representation_item>(design_), items) << c.name;
        EXPECT_STREQ(item->description(), "second") << c.name;
        // A new interface over the root reads the rewritten text.
        ArmPathObject* fresh = engine(c.find(o->root()));
        ASSERT_TRUE(fresh->arm_find(a, false)) << c.name;
        EXPECT_STREQ(fresh->arm_get_text(a), "second") << c.name;

        // An empty text is a value.
        o->arm_put_text(a, "");
        EXPECT_TRUE(o->arm_isset(a)) << c.name;
        // The report shows an empty text as [''].
        EXPECT_NE(std::string(o->arm_report(a).text()).find(", ['']"), std::string::npos) << c.name;
    }
}

// The report shows at most 50 bytes with control and high bytes as "-";
// the display shows the whole text as it is.
TEST_F(ArmNcFunction, TheReportCutsAndMasksTheTextAndTheDisplayShowsItWhole) {
    // The text holds a tab, a newline and two high bytes, and runs past fifty bytes.
    const std::string text = "Line\tone\nand \xC3\xA9 then a text that runs on past fifty bytes";
    for (const TextAttribute& c : kTexts) {
        ArmPathObject* o = engine(c.find(nc_root()));
        const int a = o->info()->attribute(c.attribute);
        o->arm_put_text(a, text.c_str());
        const std::string report = o->arm_report(a).text();
        // The tab, the newline and each high byte become "-", and the report stops at fifty bytes.
        const std::string shown = "Line-one-and -- then a text that runs on past fift";
        ASSERT_EQ(shown.size(), 50u);
        EXPECT_NE(report.find(", ['" + shown + "']"), std::string::npos) << report;
        testing::internal::CaptureStdout();
        o->arm_display(a);
        const std::string display = testing::internal::GetCapturedStdout();
        // The display keeps every byte, control and high bytes included.
        EXPECT_NE(display.find(" ['" + text + "']\n"), std::string::npos) << display;
        // The display line starts with the attribute name and one #0 for each of the five path
        // nodes.
        EXPECT_EQ(display.rfind(std::string("    ") + c.attribute + ": #0, #0, #0, #0, #0", 0), 0u) << display;
    }
}

// Mended: a null text unsets the attribute instead of building a path to
// an item without text.
TEST_F(ArmNcFunction, ANullTextUnsets) {
    for (const TextAttribute& c : kTexts) {
        ArmPathObject* o = engine(c.find(nc_root()));
        const int a = o->info()->attribute(c.attribute);
        // The count of properties shows a null put builds no chain.
        const int properties = countExact<stp_action_property>(design_);
        o->arm_put_text(a, nullptr);
        EXPECT_FALSE(o->arm_isset(a)) << c.name;
        EXPECT_EQ(countExact<stp_action_property>(design_), properties) << c.name;
        o->arm_put_text(a, "set");
        ASSERT_TRUE(o->arm_isset(a)) << c.name;
        // After a set, null unsets the attribute again and get returns null.
        o->arm_put_text(a, nullptr);
        EXPECT_FALSE(o->arm_isset(a)) << c.name;
        EXPECT_EQ(o->arm_get_text(a), nullptr) << c.name;
    }
}

// ---- A file written by hand -----------------------------------------------------------------------

TEST_F(ArmNcFunction, AHandWrittenFileIsRecognisedByEveryNcFunction) {
    // Reads a file written by hand; arm_numbered gives the entity of the given number in it, #1
    // being the NC function root.
    VeskDesign* back = arm_read_fixture("nc_functions_hand.stp");
    ASSERT_NE(back, nullptr);
    VeskObject* root = arm_numbered(back, 1);
    ASSERT_NE(root, nullptr);
    for (const ExecutableClass& c : kExecutables) {
        // Only NC functions are checked against this root.
        if (!c.nc_function) continue;
        ARMObject* o = c.find(root);
        ASSERT_NE(o, nullptr) << c.name;
        o->populate(false);
        Executable_IF* e = o->cast_to_Executable_IF();
        EXPECT_STREQ(e->get_its_id(), "N10") << c.name;
        EXPECT_STREQ(e->get_enabled(), "disabled") << c.name;
        ASSERT_TRUE(e->isset_as_is_geometry()) << c.name;
        EXPECT_EQ(obj(e->get_as_is_geometry()), arm_numbered(back, 52)) << c.name;
        EXPECT_FALSE(e->isset_to_be_geometry()) << c.name;  // "to-be shape " is no to-be shape
        EXPECT_FALSE(e->isset_removal_geometry()) << c.name;
        EXPECT_EQ(e->size_its_security_classification(), 1u) << c.name;
        // Every NC function refuses entity #71 as a root.
        EXPECT_EQ(c.find(arm_numbered(back, 71)), nullptr) << c.name;
    }
    auto* index = arm_attach<Index_table>(root);
    ASSERT_NE(index, nullptr);
    index->populate(false);
    // The index is the item numbered #14 in the file.
    EXPECT_EQ(obj(index->get_its_index()), arm_numbered(back, 14));
    auto* message = arm_attach<Display_message>(root);
    ASSERT_NE(message, nullptr);
    message->populate(false);
    EXPECT_STREQ(message->get_its_text(), "Change to tool 7");
    auto* extended = arm_attach<Extended_nc_function>(root);
    ASSERT_NE(extended, nullptr);
    extended->populate(false);
    EXPECT_STREQ(extended->get_description(), "M08 coolant on");

    // Entity #70 is a root with nothing attached to it, so every attribute stays unset.
    auto* bare = arm_attach<Index_table>(arm_numbered(back, 70));
    ASSERT_NE(bare, nullptr);
    bare->populate(false);
    EXPECT_FALSE(bare->isset_its_index());
    EXPECT_FALSE(bare->isset_enabled());
    // The design read here belongs to the test and is deleted at the end.
    delete back;
}

// ---- The exchange file ------------------------------------------------------------------------

TEST_F(ArmNcFunction, TheFileIsWrittenAndRecognisedWhenReadBack) {
    auto* stop = arm_attach<Program_stop>(nc_root());
    ASSERT_NE(stop, nullptr);
    stop->put_its_id("M00");
    stop->put_enabled("enabled");
    auto* optional = arm_attach<Optional_stop>(nc_root());
    ASSERT_NE(optional, nullptr);
    optional->put_its_id("M01");
    optional->put_as_is_geometry(nullptr, false);
    auto* index = arm_attach<Index_table>(nc_root());
    ASSERT_NE(index, nullptr);
    index->put_its_id("B90");
    index->put_its_index(nullptr, false);
    auto* message = arm_attach<Display_message>(nc_root());
    ASSERT_NE(message, nullptr);
    message->put_its_id("MSG");
    message->put_its_text("Check the clamps");
    auto* extended = arm_attach<Extended_nc_function>(nc_root());
    ASSERT_NE(extended, nullptr);
    extended->put_its_id("M08");
    extended->put_description("coolant on");
    extended->new_its_security_classification_element(nullptr);
    bool ok = false;
    // Messages printed while saving are captured; the save must succeed.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // p21_check returns an empty string when the file matches the AIM schema; the written file is
    // then compared with the stored golden copy.
    EXPECT_EQ(p21_check(readFile(dir_ / file_), aim_schema_design()), "");
    expect_golden(dir_ / file_, "nc_functions.stp");

    // The golden file is read back as a separate design.
    VeskDesign* back = arm_read_fixture("nc_functions.stp");
    ASSERT_NE(back, nullptr);
    int seen = 0;
    VeskCursor cursor;
    cursor.traverse(back);
    // The cursor walks every object; only NC functions are checked, identified by their action
    // method name, which holds its_id.
    while (VeskObject* o = cursor.next()) {
        if (!arm_view_as<stp_machining_nc_function>(o)) continue;
        const std::string id = arm_view_as<stp_action_method>(o)->name();
        ++seen;
        if (id == "M00") {
            auto* s = arm_attach<Program_stop>(o);
            ASSERT_NE(s, nullptr);
            s->populate(false);
            EXPECT_STREQ(s->get_enabled(), "enabled");
        } else if (id == "M01") {
            auto* s = arm_attach<Optional_stop>(o);
            ASSERT_NE(s, nullptr);
            s->populate(false);
            EXPECT_TRUE(s->isset_as_is_geometry());
        } else if (id == "B90") {
            auto* t = arm_attach<Index_table>(o);
            ASSERT_NE(t, nullptr);
            t->populate(false);
            EXPECT_TRUE(t->isset_its_index());
        } else if (id == "MSG") {
            auto* m = arm_attach<Display_message>(o);
            ASSERT_NE(m, nullptr);
            m->populate(false);
            EXPECT_STREQ(m->get_its_text(), "Check the clamps");
        } else if (id == "M08") {
            auto* x = arm_attach<Extended_nc_function>(o);
            ASSERT_NE(x, nullptr);
            x->populate(false);
            EXPECT_STREQ(x->get_description(), "coolant on");
            EXPECT_EQ(x->size_its_security_classification(), 1u);
        } else {
            // An NC function with any other id fails the test.
            ADD_FAILURE() << id;
        }
    }
    // Exactly the five functions written are read back.
    EXPECT_EQ(seen, 5);
    delete back;
}

}  // namespace
