// The grooving and knurling tools made over an existing machining_tool:
// the turning tool group they share (single cutting edge, hand of tool,
// the five lengths), their own attributes and kind words, a file written
// by hand, their claim orders and the golden exchange file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/milling_cutters/shouldermill.h"
#include "arm/turning_tools/grooving_tool.h"
#include "arm/turning_tools/knurling_tool.h"
#include "arm_tool_test_support.h"
#include "vesk/formats/format_registry.h"

namespace {

// The fixture passes "turning.stp" to ArmToolTest, and the save test below finds the written file
// under that name in dir_, so the name must match there.
class ArmTurningTools : public ArmToolTest {
protected:
    ArmTurningTools() : ArmToolTest("turning.stp") {}
};

// For each tool kind, find is called on a bare machining_tool. The cast checks show which
// interfaces the found object answers: Turning and Machining, never Milling, and the grooving cast
// only for the grooving word.
TEST_F(ArmTurningTools, EachToolWritesItsKindWordAndAnswersTheTurningCastsOnly) {
    struct Case {
        ARMObject* (*find)(VeskObject*);
        const char* word;
    } cases[] = {{&Grooving_tool::find, "grooving tool"}, {&Knurling_tool::find, "knurling tool"}};
    for (const Case& c : cases) {
        auto* root = make<stp_machining_tool>();
        ARMObject* o = c.find(root);
        ASSERT_NE(o, nullptr) << c.word;
        EXPECT_EQ(o->cast_to_Milling_machine_cutting_tool_IF(), nullptr);
        EXPECT_NE(o->cast_to_Machining_tool_IF(), nullptr);
        // Comparing two bools makes one line check both sides: the knurling object must return
        // null from the grooving cast.
        EXPECT_EQ(o->cast_to_Grooving_tool_IF() != nullptr, std::string(c.word) == "grooving tool");
        Turning_machine_cutting_tool_IF* t = o->cast_to_Turning_machine_cutting_tool_IF();
        ASSERT_NE(t, nullptr);

        // A put with a null value still builds every node of the path. The five-node path is read
        // here: a "tool body" property carrying the kind word, a "functional length" node, and the
        // measure item at index 4.
        t->put_functional_length(nullptr, false);
        const std::vector<VeskObject*> p = path(t->get_functional_length_path(as_list({})));
        ASSERT_EQ(p.size(), 5u);
        EXPECT_EQ(text(p[1], "name"), "tool body");
        EXPECT_EQ(text(p[1], "description"), c.word);
        EXPECT_EQ(text(p[2], "name"), "functional length");
        EXPECT_EQ(text(p[2], "description"), c.word);
        EXPECT_EQ(className(p[4]), "length_measure_with_unit_and_measure_representation_item");
        EXPECT_EQ(text(p[4], "name"), "functional length");

        // The hand item starts without a text: a null hand builds the path and reads unset.
        t->put_hand_of_tool(nullptr);
        // Even after put_hand_of_tool(nullptr) has built the nodes, isset stays false because the
        // item holds no text.
        EXPECT_FALSE(t->isset_hand_of_tool());
        EXPECT_EQ(t->get_hand_of_tool(), nullptr);
        t->put_hand_of_tool("left");
        const std::vector<VeskObject*> h = path(t->get_hand_of_tool_path(as_list({})));
        ASSERT_EQ(h.size(), 5u);
        EXPECT_EQ(text(h[2], "name"), "hand of cut");
        EXPECT_EQ(text(h[4], "name"), "hand of cut");
        EXPECT_EQ(text(h[4], "description"), "left");
        EXPECT_NE(h[1], p[1]);  // a property of its own

        // The cutting edge path is three nodes long: the root, a relationship and the component.
        // The component stamps the kind word into both of its descriptions, one per view it is
        // read through.
        t->put_cutting_edge(nullptr, false);
        const std::vector<VeskObject*> e = path(t->get_cutting_edge_path(as_list({})));
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(className(e[1]), "action_resource_relationship");
        EXPECT_EQ(text(e[1], "description"), c.word);
        EXPECT_STREQ(arm_view_as<stp_characterized_object>(e[2])->description(), c.word);
        EXPECT_STREQ(arm_view_as<stp_action_resource>(e[2])->description(), c.word);

        // Made by find: nothing is written into the root.
        EXPECT_EQ(root->name(), nullptr);
        // find must not write into the root, so neither the root's name nor its "kind" attribute
        // is set.
        EXPECT_EQ(root->getObject(root->getAttribute("kind"), 0), nullptr);
    }
}

// Repeated puts of the cutting edge reuse one action_resource_relationship and only move its
// related_resource.
TEST_F(ArmTurningTools, TheCuttingEdgeIsOneComponentThatAPutRepointsAndUnsetCuts) {
    auto* g = over<Grooving_tool>(make<stp_machining_tool>());
    auto* c1 = make<stp_machining_cutting_component>();
    auto* c2 = make<stp_machining_cutting_component>();
    g->put_cutting_edge_keep(c1);
    VeskObject* relationship = path(g->get_cutting_edge_path(as_list({})))[1];
    g->put_cutting_edge_keep(c2);
    ASSERT_TRUE(g->isset_cutting_edge());
    EXPECT_EQ(g->get_cutting_edge(), c2);
    EXPECT_EQ(path(g->get_cutting_edge_path(as_list({})))[1], relationship);
    // One exact relationship in the whole design shows the second put reused the node and did not
    // add one.
    EXPECT_EQ(countExact<stp_action_resource_relationship>(design_), 1);
    EXPECT_EQ(relationship->getObject(relationship->getAttribute("related_resource"), 0), c2);

    g->unset_cutting_edge();
    // Unset clears the relating side, which ties the relationship to the tool. The relationship
    // node stays in the design, but a fresh view over the root can no longer find a cutting edge.
    EXPECT_EQ(relationship->getObject(relationship->getAttribute("relating_resource"), 0), nullptr);
    EXPECT_FALSE(over<Grooving_tool>(g->root())->find_cutting_edge(false));
}

// A put stores the text as given. populate then accepts only the three exact lowercase texts, so a
// capital letter or a trailing space leaves the pattern unset on read.
TEST_F(ArmTurningTools, AKnurlPatternIsFoundOnlyForItsThreeTexts) {
    struct Case {
        const char* pattern;
        bool found;
    } cases[] = {{"straight", true}, {"diagonal", true}, {"diamond", true}, {"Diamond", false}, {"spiral", false},
                 {"straight ", false}};
    for (const Case& c : cases) {
        auto* k = over<Knurling_tool>(make<stp_machining_tool>());
        k->put_knurl_pattern(c.pattern);
        EXPECT_TRUE(k->isset_knurl_pattern()) << c.pattern;  // put stores any text
        EXPECT_STREQ(k->get_knurl_pattern(), c.pattern);
        // A new view over the same root holds no cached values and must read the pattern back from
        // the nodes.
        auto* back = over<Knurling_tool>(k->root());
        back->populate();
        EXPECT_EQ(back->isset_knurl_pattern(), c.found) << c.pattern;
    }
    auto* k = over<Knurling_tool>(make<stp_machining_tool>());
    k->put_knurl_pattern(nullptr);
    EXPECT_FALSE(k->isset_knurl_pattern());
    EXPECT_EQ(k->get_knurl_pattern(), nullptr);
    k->put_knurl_pattern("diamond");
    k->put_knurl_pattern("straight");  // the nodes stay, the text is replaced
    // Worked count: each of the six loop tools left one descriptive item. This tool's null put and
    // its two text puts add only one more, because the same item is reused and its text is
    // replaced.
    EXPECT_EQ(countExact<stp_descriptive_representation_item>(design_), 1 + 6);
    EXPECT_STREQ(k->get_knurl_pattern(), "straight");
}

// Attributes that turning tools share are written through a knurling view and read through a
// grooving view over the same root. Attributes that belong to one tool only do not cross over.
TEST_F(ArmTurningTools, OneTurningToolReadsTheSharedAttributesOfAnotherButNotAMillingToolsWords) {
    auto* root = make<stp_machining_tool>();
    auto* k = over<Knurling_tool>(root);
    k->put_its_id("K7");
    k->put_a_dimension_on_f_replace(mm(2));
    k->put_a_dimension_on_lf_replace(mm(3));
    k->put_f_dimension_replace(mm(4));
    k->put_minimum_cutting_diameter_replace(mm(20));
    k->put_hand_of_tool("neutral");
    k->put_its_usage(nullptr, false);
    k->put_cutting_edge(nullptr, false);
    k->put_angle_replace(degree(30));
    auto* g = over<Grooving_tool>(root);
    g->populate();
    EXPECT_STREQ(g->get_its_id(), "K7");
    EXPECT_EQ(g->get_a_dimension_on_f(), k->get_a_dimension_on_f());
    EXPECT_EQ(g->get_a_dimension_on_lf(), k->get_a_dimension_on_lf());
    EXPECT_EQ(g->get_f_dimension(), k->get_f_dimension());
    EXPECT_EQ(g->get_minimum_cutting_diameter(), k->get_minimum_cutting_diameter());
    EXPECT_STREQ(g->get_hand_of_tool(), "neutral");
    EXPECT_EQ(g->get_its_usage(), k->get_its_usage());
    EXPECT_EQ(g->get_cutting_edge(), k->get_cutting_edge());
    // corner_radius belongs to grooving tools only and was never put, so the grooving view reads
    // it as unset.
    EXPECT_FALSE(g->isset_corner_radius());

    // A milling tool's hand of cut item is named as a turning tool's hand.
    auto* s = over<Shouldermill>(make<stp_machining_tool>());
    s->put_hand_of_cut("right");
    s->put_edge_radius_replace(mm(1));
    auto* k2 = over<Knurling_tool>(s->root());
    k2->populate();
    // The shouldermill's edge radius does not count as a turning tool's cutting length, so only
    // the hand text carries over.
    EXPECT_STREQ(k2->get_hand_of_tool(), "right");
    EXPECT_FALSE(k2->isset_cutting_length());
}

TEST_F(ArmTurningTools, AFileWrittenElsewhereIsReadAsTheSearchesSay) {
    VeskDesign* read = nullptr;
    // captureMessages keeps the reader's messages out of the test output. The fixture file was
    // written by hand, not by arm_save.
    captureMessages([&] {
        read = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/turning_tools_elsewhere.stp").c_str());
    });
    ASSERT_NE(read, nullptr);
    // The tool is looked up by the "K1" id that get_its_id returns below.
    stp_machining_tool* root = arm_tool_named(read, "K1");
    ASSERT_NE(root, nullptr);

    auto* k = over<Knurling_tool>(root);
    k->populate();
    EXPECT_STREQ(k->get_knurl_pattern(), "diamond");  // "Straight" after it is no pattern
    EXPECT_EQ(arm_number(k->get_angle()), 7);              // the later "cutting angle" is a length
    EXPECT_EQ(arm_number(k->get_pitch()), 9);
    EXPECT_EQ(arm_number(k->get_cutting_length()), 17);
    EXPECT_EQ(arm_number(k->get_functional_length()), 13);
    EXPECT_STREQ(k->get_hand_of_tool(), "right");     // in the functional length's representation
    EXPECT_EQ(arm_number(k->get_cutting_edge()), 31);     // the later relationship holds no component
    EXPECT_EQ(arm_number(k->get_its_usage()), 41);
    EXPECT_STREQ(k->get_its_id(), "K1");
    // No a_dimension_on_f was written in the fixture, so it reads unset rather than taking some
    // other length.
    EXPECT_FALSE(k->isset_a_dimension_on_f());

    // A grooving view over the same root reads its own attributes and also the functional length
    // it shares with the knurling view.
    auto* g = over<Grooving_tool>(root);
    g->populate();
    EXPECT_EQ(arm_number(g->get_cutting_width()), 15);
    EXPECT_EQ(arm_number(g->get_corner_radius()), 16);
    EXPECT_FALSE(g->isset_maximum_grooving_depth());  // under "tool body " with a blank
    EXPECT_FALSE(g->isset_minimum_axial_grooving_diameter());
    EXPECT_EQ(arm_number(g->get_functional_length()), 13);
    // The design read from the file is owned by the test and is deleted here.
    delete read;
}

// claim_objects alone on an object that owns nothing yet takes the nodes of
// its set attributes in the class's own orders.
TEST_F(ArmTurningTools, ClaimObjectsAloneTakesEachClassesOwnOrder) {
    // Only the cutting edge and the cutting width are set, so claim_objects must take exactly
    // these two paths' nodes: 2 + 4 = 6.
    auto* g = over<Grooving_tool>(make<stp_machining_tool>());
    g->put_cutting_edge(nullptr, false);
    g->put_cutting_width(nullptr, false);
    g->claim_objects();
    const std::vector<VeskObject*> ge = path(g->get_cutting_edge_path(as_list({})));
    const std::vector<VeskObject*> gw = path(g->get_cutting_width_path(as_list({})));
    // cutting_edge: component, relationship; cutting_width: property, property rep, representation, item.
    const std::vector<VeskObject*> want_g = {ge[2], ge[1], gw[1], gw[2], gw[3], gw[4]};
    ASSERT_EQ(g->owned.count(), want_g.size());
    for (size_t i = 0; i < want_g.size(); ++i) EXPECT_EQ(g->owned.getRaw(static_cast<uint32_t>(i)), want_g[i]) << i;

    auto* k = over<Knurling_tool>(make<stp_machining_tool>());
    k->put_angle(nullptr, false);
    k->put_cutting_edge(nullptr, false);
    k->put_its_usage(nullptr, false);
    k->claim_objects();
    const std::vector<VeskObject*> ka = path(k->get_angle_path(as_list({})));
    const std::vector<VeskObject*> ke = path(k->get_cutting_edge_path(as_list({})));
    const std::vector<VeskObject*> ku = path(k->get_its_usage_path(as_list({})));
    // its_usage (requirement, usage), angle (representation, item, property, property rep), cutting_edge
    // (relationship, component): in the type descriptor's order.
    const std::vector<VeskObject*> want_k = {ku[1], ku[2], ka[3], ka[4], ka[1], ka[2], ke[1], ke[2]};
    ASSERT_EQ(k->owned.count(), want_k.size());
    for (size_t i = 0; i < want_k.size(); ++i) EXPECT_EQ(k->owned.getRaw(static_cast<uint32_t>(i)), want_k[i]) << i;
}

// Both tools are written in one save. The file must pass the schema check and match the golden
// file, then it is read back and each tool is found by its id.
TEST_F(ArmTurningTools, TheFileHoldsAGroovingAndAKnurlingToolAndIsReadBack) {
    auto* g = over<Grooving_tool>(make<stp_machining_tool>());
    g->put_its_id("G1");
    g->put_cutting_width_replace(mm(3));
    g->put_maximum_grooving_depth_replace(mm(8));
    g->put_corner_radius_replace(mm(0.2));
    g->put_maximum_axial_grooving_diameter_replace(mm(60));
    g->put_minimum_axial_grooving_diameter_replace(mm(30));
    g->put_hand_of_tool("right");
    g->put_cutting_edge(nullptr, false);
    auto* k = over<Knurling_tool>(make<stp_machining_tool>());
    k->put_its_id("K1");
    k->put_knurl_pattern("diagonal");
    k->put_angle_replace(degree(30));
    k->put_pitch_replace(mm(1.2));
    k->put_cutting_length_replace(mm(5));
    k->put_functional_length_replace(mm(40));
    k->put_its_usage(nullptr, false);
    bool ok = false;
    // arm_save reports success as a bool, and its messages are captured like the reader's.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // p21_check returns an empty string when the file has no schema findings.
    EXPECT_EQ(p21_check(readFile(dir_ / "turning.stp"), aim_schema_design()), "");
    expect_golden(dir_ / "turning.stp", "turning_tools.stp");

    VeskDesign* back = nullptr;
    captureMessages([&] { back = vesk_read_file((dir_ / "turning.stp").c_str()); });
    ASSERT_NE(back, nullptr);
    auto* g2 = over<Grooving_tool>(arm_tool_named(back, "G1"));
    ASSERT_NE(g2, nullptr);
    g2->populate();
    EXPECT_TRUE(g2->isset_cutting_width());
    EXPECT_TRUE(g2->isset_maximum_grooving_depth());
    EXPECT_TRUE(g2->isset_corner_radius());
    EXPECT_TRUE(g2->isset_maximum_axial_grooving_diameter());
    EXPECT_TRUE(g2->isset_minimum_axial_grooving_diameter());
    EXPECT_STREQ(g2->get_hand_of_tool(), "right");
    EXPECT_TRUE(g2->isset_cutting_edge());
    // The 0.2 corner radius must survive the write and read as the same measure value, not only as
    // a set flag.
    EXPECT_DOUBLE_EQ(plax_measure_value(g2->get_corner_radius(), 0), 0.2);
    auto* k2 = over<Knurling_tool>(arm_tool_named(back, "K1"));
    ASSERT_NE(k2, nullptr);
    k2->populate();
    EXPECT_STREQ(k2->get_knurl_pattern(), "diagonal");
    EXPECT_DOUBLE_EQ(plax_measure_value(k2->get_angle(), 0), 30.0);
    EXPECT_TRUE(k2->isset_pitch());
    EXPECT_TRUE(k2->isset_cutting_length());
    EXPECT_TRUE(k2->isset_functional_length());
    EXPECT_TRUE(k2->isset_its_usage());
    delete back;
}

}  // namespace
