// The milling cutters made over an existing machining_tool (ball-nose,
// bull-nose and profiled end mills; thread, dovetail, shoulder, side and
// tee slot mills): their kind words and casts, the patterns one cutter
// builds that every other reads, their own attributes on a file written by
// hand, the claim orders of each class, and the golden exchange file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/milling_cutters/ballnose_endmill.h"
#include "arm/milling_cutters/bullnose_endmill.h"
#include "arm/milling_cutters/dovetail_mill.h"
#include "arm/milling_cutters/profiled_end_mill.h"
#include "arm/milling_cutters/shouldermill.h"
#include "arm/milling_cutters/side_mill.h"
#include "arm/milling_cutters/t_slot_mill.h"
#include "arm/milling_cutters/thread_mill.h"
#include "arm/tools/endmill.h"
#include "arm_tool_test_support.h"
#include "vesk/formats/format_registry.h"

namespace {

class ArmMillingCutters : public ArmToolTest {
public:
    // The save in the golden-file test writes the design under this name, and that test reads it
    // back as dir_ / "cutters.stp".
    ArmMillingCutters() : ArmToolTest("cutters.stp") {}
};

// The eight classes, each with its find callback and kind word.
struct CutterClass {
    // The class name: the expected type name is this string in upper case, and failure messages
    // carry it.
    const char* name;
    // Builds the class's object over a root. The first test shows it gives null for a
    // machining_tool_usage or a null root.
    ARMObject* (*find)(VeskObject*);
    // The description that every node a cutter makes must carry, for example "tee slot mill" for
    // T_slot_mill.
    const char* word;
    // True exactly when the object must cast to Endmill_base_IF; only those classes have
    // tool_cutting_edge_angle to read.
    bool end_mill;
};
// The golden-file test points at entries by index (kCutters[0] is C1 through kCutters[7] is C8),
// so reordering this table changes which cutter each id gets.
const CutterClass kCutters[] = {
    {"Ballnose_endmill", &Ballnose_endmill::find, "ballnose endmill", true},
    {"Bullnose_endmill", &Bullnose_endmill::find, "bullnose endmill", true},
    {"Profiled_end_mill", &Profiled_end_mill::find, "profiled endmill", true},
    {"Thread_mill", &Thread_mill::find, "thread mill", false},
    {"Dovetail_mill", &Dovetail_mill::find, "dovetail mill", false},
    {"Shouldermill", &Shouldermill::find, "shoulder mill", false},
    {"Side_mill", &Side_mill::find, "side mill", false},
    {"T_slot_mill", &T_slot_mill::find, "tee slot mill", false},
};

// Each class gets a fresh root, so no nodes carry over from one class's check to the next.
TEST_F(ArmMillingCutters, EachCutterWritesItsKindWordIntoTheNodesItMakesAndNothingIntoTheRoot) {
    for (const CutterClass& c : kCutters) {
        auto* root = make<stp_machining_tool>();
        ARMObject* o = c.find(root);
        ASSERT_NE(o, nullptr) << c.name;
        // Expects the type name to be the class name upper-cased, for example "Side_mill" becomes
        // "SIDE_MILL".
        EXPECT_EQ(std::string(o->type_name()), [&] {
            std::string up = c.name;
            // The cast to unsigned char keeps toupper's argument in range for any char value.
            for (char& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            return up;
        }()) << c.name;
        auto* m = o->cast_to_Milling_cutting_tool_IF();
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(o->cast_to_Endmill_base_IF() != nullptr, c.end_mill) << c.name;
        // No cutter is a drilling tool or the separate Endmill class, the three end mills
        // included.
        EXPECT_EQ(o->cast_to_Drilling_cutting_tool_IF(), nullptr) << c.name;
        EXPECT_EQ(o->cast_to_Endmill_IF(), nullptr) << c.name;

        // Each of these three puts makes its own nodes. The paths read next show where the kind
        // word lands.
        m->put_hand_of_cut("left");
        m->put_its_usage(nullptr, false);
        ArmPathElement* edge = m->new_its_cutting_edges_element(nullptr);
        // The hand_of_cut path is root, the "tool body" property, the node named "hand of cut", a
        // representation, and the item. Index 3 is not checked here.
        const std::vector<VeskObject*> hand = path(m->get_hand_of_cut_path(as_list({})));
        ASSERT_EQ(hand.size(), 5u) << c.name;
        EXPECT_EQ(text(hand[1], "name"), "tool body");
        EXPECT_EQ(text(hand[1], "description"), c.word);
        EXPECT_EQ(text(hand[2], "name"), "hand of cut");
        EXPECT_EQ(text(hand[2], "description"), c.word);
        EXPECT_EQ(text(hand[4], "description"), "left");
        // The usage path has only two nodes past the root, and both carry the class's word.
        const std::vector<VeskObject*> usage = path(m->get_its_usage_path(as_list({})));
        ASSERT_EQ(usage.size(), 3u);
        EXPECT_EQ(text(usage[1], "description"), c.word);
        EXPECT_EQ(text(usage[2], "description"), c.word);
        // The edge's value is one node seen both as a characterized object and as an action
        // resource. Both views must show the word.
        auto* component = arm_view_as<stp_characterized_object>(edge->value());
        ASSERT_NE(component, nullptr);
        EXPECT_STREQ(component->description(), c.word);
        EXPECT_STREQ(arm_view_as<stp_action_resource>(edge->value())->description(), c.word);

        // Made by find, not by create: the root keeps its texts and gets no resource kind.
        EXPECT_EQ(root->name(), nullptr) << c.name;
        // Only nodes made below the root get the word; the root's own texts stay null.
        EXPECT_EQ(root->description(), nullptr) << c.name;
        EXPECT_EQ(root->getObject(root->getAttribute("kind"), 0), nullptr) << c.name;
        // find takes a machining_tool only; a usage node is refused, like null on the next line.
        EXPECT_EQ(c.find(make<stp_machining_tool_usage>()), nullptr) << c.name;
        EXPECT_EQ(c.find(nullptr), nullptr) << c.name;
    }
}

// A ball-nose end mill with every attribute of a milling cutter set.
Ballnose_endmill* full_ballnose(VeskDesign* d, stp_machining_tool* root) {
    // The cast holds because find over a machining_tool yields a Ballnose_endmill, as the first
    // test checks.
    auto* b = dynamic_cast<Ballnose_endmill*>(Ballnose_endmill::find(root));
    b->put_its_id("B1");
    b->put_its_usage(nullptr, false);
    b->put_hand_of_cut("neutral");
    b->put_coolant_through_tool("supported");
    // The _replace puts take a measure built here: 80 mm overall, 10 mm diameter, 20 mm depth, 5
    // mm radius, and below a 90 degree angle.
    b->put_overall_assembly_length_replace(plax_measure(d, 80, kPlaxMillimetre));
    b->put_effective_cutting_diameter_replace(plax_measure(d, 10, kPlaxMillimetre));
    b->put_maximum_depth_of_cut_replace(plax_measure(d, 20, kPlaxMillimetre));
    b->put_edge_radius_replace(plax_measure(d, 5, kPlaxMillimetre));
    // The tooth count is a plain double, not a measure, so readers compare it with
    // EXPECT_DOUBLE_EQ.
    b->put_number_of_effective_teeth(2.0);
    b->put_tool_cutting_edge_angle_replace(plax_measure(d, 90, kPlaxDegree));
    b->new_its_cutting_edges_element(nullptr);
    return b;
}

// One ball-nose end mill writes every attribute. Then each class, found over the same root, must
// read the same values from those nodes.
TEST_F(ArmMillingCutters, EveryCutterReadsTheCommonAttributesAnotherCutterBuilt) {
    auto* root = make<stp_machining_tool>();
    Ballnose_endmill* b = full_ballnose(design_, root);
    for (const CutterClass& c : kCutters) {
        ARMObject* o = c.find(root);
        // populate makes the object read the nodes already under the root; without it the gets
        // below would see nothing.
        o->populate();
        auto* m = o->cast_to_Milling_cutting_tool_IF();
        EXPECT_STREQ(m->get_its_id(), "B1") << c.name;
        // Pointer equality: every class returns the very nodes the ball-nose built.
        EXPECT_EQ(m->get_its_usage(), b->get_its_usage()) << c.name;
        EXPECT_STREQ(m->get_hand_of_cut(), "neutral") << c.name;
        EXPECT_STREQ(m->get_coolant_through_tool(), "supported") << c.name;
        EXPECT_EQ(m->get_overall_assembly_length(), b->get_overall_assembly_length()) << c.name;
        EXPECT_EQ(m->get_effective_cutting_diameter(), b->get_effective_cutting_diameter()) << c.name;
        EXPECT_EQ(m->get_maximum_depth_of_cut(), b->get_maximum_depth_of_cut()) << c.name;
        EXPECT_EQ(m->get_edge_radius(), b->get_edge_radius()) << c.name;
        EXPECT_DOUBLE_EQ(m->get_number_of_effective_teeth(), 2.0) << c.name;
        ASSERT_EQ(m->size_its_cutting_edges(), 1u) << c.name;
        EXPECT_EQ(m->get_its_cutting_edges_element(0)->value(), b->get_its_cutting_edges_element(0)->value());
        // Only the end mill classes expose tool_cutting_edge_angle, so it is compared only where
        // the cast succeeds.
        if (auto* e = o->cast_to_Endmill_base_IF()) {
            EXPECT_EQ(e->get_tool_cutting_edge_angle(), b->get_tool_cutting_edge_angle()) << c.name;
        }
    }
    // A later put reuses the found nodes, which keep the other class's word.
    auto* bull = dynamic_cast<Bullnose_endmill*>(Bullnose_endmill::find(root));
    bull->populate();
    // Counting every instance before and after shows that the _keep put with the same value adds
    // no node.
    const int before = countAll(design_);
    bull->put_overall_assembly_length_keep(b->get_overall_assembly_length());
    EXPECT_EQ(countAll(design_), before);
    const std::vector<VeskObject*> p = path(bull->get_overall_assembly_length_path(as_list({})));
    ASSERT_EQ(p.size(), 5u);
    // Index 1 is the found "tool body" property. It still carries the writer's word, not "bullnose
    // endmill".
    EXPECT_EQ(text(p[1], "description"), "ballnose endmill");
}

TEST_F(ArmMillingCutters, TheOwnAttributesOfOneCutterAreNoneOfAnothers) {
    // Side mill and tee slot mill: "cutter width" and "cutting width" are two words.
    auto* side = over_new_root<Side_mill>();
    // mm(6) and mm(0.5) are measures from the fixture helpers, like degree() below.
    side->put_cutter_width_replace(mm(6));
    side->put_edge_radius_replace(mm(0.5));
    // edge_radius is common to all cutters, so the tee slot mill reads it. cutter_width is not its
    // cutting_width, so that stays unset.
    auto* t = dynamic_cast<T_slot_mill*>(T_slot_mill::find(side->root()));
    t->populate();
    EXPECT_TRUE(t->isset_edge_radius());
    EXPECT_FALSE(t->isset_cutting_width());
    // Putting the tee slot width must leave the side mill's width where it was: a fresh Side_mill
    // over the same root reads the same node.
    t->put_cutting_width_replace(mm(4));
    auto* side2 = dynamic_cast<Side_mill*>(Side_mill::find(side->root()));
    side2->populate();
    EXPECT_EQ(side2->get_cutter_width(), side->get_cutter_width());

    // The included angle is a plane angle; a thread mill's thread is no dovetail's.
    auto* dove = over_new_root<Dovetail_mill>();
    dove->put_included_angle_replace(degree(60));
    auto* thread = dynamic_cast<Thread_mill*>(Thread_mill::find(dove->root()));
    // The thread mill writes over the dovetail's root. Its pitch and form type must not disturb
    // the included angle read back below.
    thread->put_thread_pitch_replace(mm(1.5));
    thread->put_thread_form_type("M");
    EXPECT_STREQ(thread->get_thread_form_type(), "M");  // the kind word the item started with is replaced
    auto* dove2 = dynamic_cast<Dovetail_mill*>(Dovetail_mill::find(dove->root()));
    dove2->populate();
    EXPECT_EQ(dove2->get_included_angle(), dove->get_included_angle());
    auto* thread2 = dynamic_cast<Thread_mill*>(Thread_mill::find(dove->root()));
    thread2->populate();
    EXPECT_STREQ(thread2->get_thread_form_type(), "M");
    EXPECT_EQ(thread2->get_thread_pitch(), thread->get_thread_pitch());
    // thread_size was never put, so it stays unset even though other thread attributes are set.
    EXPECT_FALSE(thread2->isset_thread_size());

    // A dovetail mill has no tool cutting edge angle to read.
    auto* ball = over_new_root<Ballnose_endmill>();
    // Only the end mill's 45 degree angle is under this root. A dovetail mill over it must not
    // take that angle as its included angle.
    ball->put_tool_cutting_edge_angle_replace(degree(45));
    auto* dove3 = dynamic_cast<Dovetail_mill*>(Dovetail_mill::find(ball->root()));
    dove3->populate();
    EXPECT_FALSE(dove3->isset_included_angle());
}

TEST_F(ArmMillingCutters, AFileWrittenElsewhereIsReadAsTheSearchesSay) {
    VeskDesign* read = nullptr;
    // Reading the fixture may emit messages; captureMessages keeps them out of the test output.
    captureMessages([&] {
        read = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/milling_cutters_elsewhere.stp").c_str());
    });
    ASSERT_NE(read, nullptr);
    // TM1 is the root whose its_id reads "TM1". The numbers compared below are the fixture
    // instances each search must pick.
    stp_machining_tool* tm1 = arm_tool_named(read, "TM1");
    ASSERT_NE(tm1, nullptr);

    auto* thread = dynamic_cast<Thread_mill*>(Thread_mill::find(tm1));
    thread->populate();
    EXPECT_STREQ(thread->get_thread_form_type(), "UNC");
    EXPECT_EQ(arm_number(thread->get_thread_size()), 6);
    EXPECT_EQ(arm_number(thread->get_thread_pitch()), 8);  // two of one name: the later item
    EXPECT_STREQ(thread->get_hand_of_cut(), "right");
    // The fixture spells it "Supported" with a capital, and the text match is case-sensitive, so
    // the attribute is unset.
    EXPECT_FALSE(thread->isset_coolant_through_tool());  // "Supported"
    EXPECT_DOUBLE_EQ(thread->get_number_of_effective_teeth(), 3.0);
    EXPECT_EQ(arm_number(thread->get_its_usage()), 41);
    // The fixture holds three candidates here. Only two of them are edges, and they are read in
    // file order: 43, then 47.
    ASSERT_EQ(thread->size_its_cutting_edges(), 2u);  // the plain resource is no edge
    EXPECT_EQ(arm_number(thread->get_its_cutting_edges_element(0)->value()), 43);
    EXPECT_EQ(arm_number(thread->get_its_cutting_edges_element(1)->value()), 47);

    auto* dove = dynamic_cast<Dovetail_mill*>(Dovetail_mill::find(tm1));
    dove->populate();
    EXPECT_EQ(arm_number(dove->get_included_angle()), 13);  // the later item is a length

    auto* ball = dynamic_cast<Ballnose_endmill*>(Ballnose_endmill::find(tm1));
    ball->populate();
    EXPECT_FALSE(ball->isset_tool_cutting_edge_angle());  // a length under the angle's words
    EXPECT_STREQ(ball->get_its_id(), "TM1");

    auto* side = dynamic_cast<Side_mill*>(Side_mill::find(tm1));
    side->populate();
    EXPECT_EQ(arm_number(side->get_cutter_width()), 23);  // "cutter width " with a blank is not one

    auto* tee = dynamic_cast<T_slot_mill*>(T_slot_mill::find(tm1));
    tee->populate();
    EXPECT_FALSE(tee->isset_cutting_width());  // under a "Tool body"
    // The search itself fails, not only the read, because the width item hangs under a differently
    // cased "Tool body".
    EXPECT_FALSE(tee->find_cutting_width(false));

    // A form type item without a text is found, but is no value.
    auto* bare = dynamic_cast<Thread_mill*>(Thread_mill::find(arm_tool_named(read, "TM2")));
    // The form type's item exists, so find succeeds. With no text in it, isset is false and get
    // yields null.
    EXPECT_TRUE(bare->find_thread_form_type(false));
    EXPECT_FALSE(bare->isset_thread_form_type());
    EXPECT_EQ(bare->get_thread_form_type(), nullptr);
    EXPECT_FALSE(bare->find_thread_pitch(false));
    // Its id is found on TM2 even though its thread attributes are missing.
    EXPECT_TRUE(bare->find_its_id(true));
    // The design read from the fixture belongs to the test and is deleted here.
    delete read;
}

// The order in which claim_objects alone takes the nodes of one attribute,
// as letters: P the "tool body" property, R its property representation, B
// the body representation, I the item.
std::string claim_letters(ArmPathObject* o, const std::vector<VeskObject*>& p) {
    // Walks the owned list in claim order and gives each node one letter. For example, owned nodes
    // found at path indices 3, 4, 2, 1 give "BIRP".
    std::string out;
    for (uint32_t i = 0; i < o->owned.count(); ++i) {
        VeskObject* x = static_cast<VeskObject*>(o->owned.getRaw(i));
        const char* letters = "?PRBI";
        // The search starts at 1 because p[0] is the root. A node not in the path, the root
        // included, ends with k == p.size() and gives '?'.
        size_t k = 1;
        while (k < p.size() && p[k] != x) ++k;
        out += k < p.size() ? letters[k] : '?';
    }
    return out;
}

// Each case puts one tool body attribute of one class with no value. claim_objects alone must then
// take its four nodes in that class's own order, for example "PBIR" for the side mill's
// cutter_width.
TEST_F(ArmMillingCutters, ClaimObjectsAloneTakesEachClassesOwnOrder) {
    struct Case {
        const char* what;
        std::function<ArmPathObject*(ArmMillingCutters&)> build;  // one tool body attribute set
        // Casts back to the concrete class, because each path getter belongs to that class and not
        // to the common interface.
        std::function<VeskPtrList*(ArmPathObject*, VeskPtrList*)> get_path;
        const char* order;
    } cases[] = {
        {"Side_mill cutter_width",
         [](ArmMillingCutters& t) {
             auto* s = t.over_new_root<Side_mill>();
             s->put_cutter_width(nullptr, false);
             return static_cast<ArmPathObject*>(s);
         },
         [](ArmPathObject* o, VeskPtrList* l) { return dynamic_cast<Side_mill*>(o)->get_cutter_width_path(l); }, "PBIR"},
        {"T_slot_mill cutting_width",
         [](ArmMillingCutters& t) {
             auto* s = t.over_new_root<T_slot_mill>();
             s->put_cutting_width(nullptr, false);
             return static_cast<ArmPathObject*>(s);
         },
         [](ArmPathObject* o, VeskPtrList* l) { return dynamic_cast<T_slot_mill*>(o)->get_cutting_width_path(l); },
         "BRIP"},
        {"Dovetail_mill included_angle",
         [](ArmMillingCutters& t) {
             auto* s = t.over_new_root<Dovetail_mill>();
             s->put_included_angle(nullptr, false);
             return static_cast<ArmPathObject*>(s);
         },
         [](ArmPathObject* o, VeskPtrList* l) { return dynamic_cast<Dovetail_mill*>(o)->get_included_angle_path(l); },
         "RIPB"},
        {"Thread_mill thread_pitch",
         [](ArmMillingCutters& t) {
             auto* s = t.over_new_root<Thread_mill>();
             s->put_thread_pitch(nullptr, false);
             return static_cast<ArmPathObject*>(s);
         },
         [](ArmPathObject* o, VeskPtrList* l) { return dynamic_cast<Thread_mill*>(o)->get_thread_pitch_path(l); },
         "BIRP"},
        {"Shouldermill edge_radius",
         [](ArmMillingCutters& t) {
             auto* s = t.over_new_root<Shouldermill>();
             s->put_edge_radius(nullptr, false);
             return static_cast<ArmPathObject*>(s);
         },
         [](ArmPathObject* o, VeskPtrList* l) { return dynamic_cast<Shouldermill*>(o)->get_edge_radius_path(l); },
         "RBIP"},
        {"Ballnose_endmill tool_cutting_edge_angle",
         [](ArmMillingCutters& t) {
             auto* s = t.over_new_root<Ballnose_endmill>();
             s->put_tool_cutting_edge_angle(nullptr, false);
             return static_cast<ArmPathObject*>(s);
         },
         [](ArmPathObject* o, VeskPtrList* l) {
             return dynamic_cast<Ballnose_endmill*>(o)->get_tool_cutting_edge_angle_path(l);
         },
         "IBPR"},
    };
    for (const Case& c : cases) {
        ArmPathObject* o = c.build(*this);
        // Only claim_objects runs before owned is read, so the order seen is its own, not that of
        // a save.
        o->claim_objects();
        EXPECT_EQ(claim_letters(o, path(c.get_path(o, as_list({})))), c.order) << c.what;
    }
}

// Worked count: eight tool body attributes at four nodes each make 32, the usage two and the edge
// two, 36. its_id adds none.
TEST_F(ArmMillingCutters, AWholeBullnoseEndmillClaimsThirtySixInstancesInItsOrder) {
    auto* b = over_new_root<Bullnose_endmill>();
    b->put_hand_of_cut("left");
    b->put_its_usage(nullptr, false);
    b->put_coolant_through_tool("supported");
    b->put_number_of_effective_teeth(4.0);
    b->put_edge_radius(nullptr, false);
    b->put_overall_assembly_length(nullptr, false);
    ArmPathElement* edge = b->new_its_cutting_edges_element(nullptr);
    b->put_its_id("B2");
    b->put_tool_cutting_edge_angle(nullptr, false);
    b->put_effective_cutting_diameter(nullptr, false);
    b->put_maximum_depth_of_cut(nullptr, false);
    // Claims follow the order of the puts: hand_of_cut 0–3, usage 4–5, and the four tool body puts
    // after it 6–21. That puts the edge at 22–23 and the last three puts at 24–35.
    b->claim_objects();
    ASSERT_EQ(b->owned.count(), 36u);
    auto at = [&](uint32_t i) { return static_cast<VeskObject*>(b->owned.getRaw(i)); };
    const std::vector<VeskObject*> hand = path(b->get_hand_of_cut_path(as_list({})));
    const std::vector<VeskObject*> usage = path(b->get_its_usage_path(as_list({})));
    const std::vector<VeskObject*> depth = path(b->get_maximum_depth_of_cut_path(as_list({})));
    // Within hand_of_cut, path index 3 (the body representation) is claimed first.
    EXPECT_EQ(at(0), hand[3]);   // hand_of_cut: representation first
    EXPECT_EQ(at(3), hand[4]);   // ... item last
    EXPECT_EQ(at(4), usage[2]);  // its_usage: usage, then requirement
    EXPECT_EQ(at(5), usage[1]);
    // Seven tool body attributes and the usage come before the edge: component, (root), relationship.
    VeskPtrList* edge_path = new ListOfVeskObject(0);
    edge->get_path(*edge_path);
    const std::vector<VeskObject*> e = path(edge_path);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(at(22), e[2]);
    EXPECT_EQ(at(23), e[1]);
    EXPECT_EQ(at(35), depth[4]);  // maximum_depth_of_cut's item last
    delete edge_path;

    // Registration in the save takes the paths in order instead.
    VeskPtrSet set(0);
    // get_aim_objects gathers the root as well as the 36 claimed nodes, hence 37.
    b->get_aim_objects(set);
    EXPECT_EQ(set.count(), 37u);  // and the root
}

TEST_F(ArmMillingCutters, TheFileHoldsEachMillingCutterAndIsReadBack) {
    struct Own {
        const char* id;
        const CutterClass* cls;
        // Sets the one attribute only this class has. The end mills and the shoulder mill leave
        // this empty and rely on the common puts in the loop.
        std::function<void(ARMObject*, ArmMillingCutters&)> put;    // its own attribute
        // Checks, after the round trip, that the class's own attribute came back. The shoulder
        // mill has none, so its check is always true.
        std::function<bool(ARMObject*)> isset;                      // read back
    } owns[] = {
        {"C1", &kCutters[0], [](ARMObject*, ArmMillingCutters&) {}, [](ARMObject* o) {
             return o->cast_to_Endmill_base_IF()->isset_tool_cutting_edge_angle();
         }},
        {"C2", &kCutters[1], [](ARMObject*, ArmMillingCutters&) {}, [](ARMObject* o) {
             return o->cast_to_Endmill_base_IF()->isset_tool_cutting_edge_angle();
         }},
        {"C3", &kCutters[2], [](ARMObject*, ArmMillingCutters&) {}, [](ARMObject* o) {
             return o->cast_to_Endmill_base_IF()->isset_tool_cutting_edge_angle();
         }},
        {"C4", &kCutters[3],
         [](ARMObject* o, ArmMillingCutters& t) {
             auto* m = o->cast_to_Thread_mill_IF();
             m->put_thread_form_type("ISO metric");
             m->put_thread_size_replace(t.mm(8));
             m->put_thread_pitch_replace(t.mm(1.25));
         },
         [](ARMObject* o) {
             auto* m = o->cast_to_Thread_mill_IF();
             return m->isset_thread_size() && m->isset_thread_pitch() &&
                    std::string(m->get_thread_form_type()) == "ISO metric";
         }},
        {"C5", &kCutters[4],
         [](ARMObject* o, ArmMillingCutters& t) { o->cast_to_Dovetail_mill_IF()->put_included_angle_replace(t.degree(60)); },
         [](ARMObject* o) { return o->cast_to_Dovetail_mill_IF()->isset_included_angle(); }},
        {"C6", &kCutters[5], [](ARMObject*, ArmMillingCutters&) {}, [](ARMObject*) { return true; }},
        {"C7", &kCutters[6],
         [](ARMObject* o, ArmMillingCutters& t) { o->cast_to_Side_mill_IF()->put_cutter_width_replace(t.mm(6)); },
         [](ARMObject* o) { return o->cast_to_Side_mill_IF()->isset_cutter_width(); }},
        {"C8", &kCutters[7],
         [](ARMObject* o, ArmMillingCutters& t) { o->cast_to_T_slot_mill_IF()->put_cutting_width_replace(t.mm(4)); },
         [](ARMObject* o) { return o->cast_to_T_slot_mill_IF()->isset_cutting_width(); }},
    };
    // Each cutter gets its own new root and the same common attributes, so the golden file differs
    // between them only by id and own attributes.
    for (const Own& w : owns) {
        ARMObject* o = w.cls->find(make<stp_machining_tool>());
        auto* m = o->cast_to_Milling_cutting_tool_IF();
        m->put_its_id(w.id);
        m->put_effective_cutting_diameter_replace(mm(10));
        m->put_number_of_effective_teeth(3.0);
        m->put_hand_of_cut("right");
        // The end mill classes also get a 30 degree tool cutting edge angle, which C1 to C3 check
        // on reading back.
        if (auto* e = o->cast_to_Endmill_base_IF()) e->put_tool_cutting_edge_angle_replace(degree(30));
        w.put(o, *this);
        m->new_its_cutting_edges_element(nullptr);
    }
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    const std::string written = readFile(dir_ / "cutters.stp");
    // p21_check must return no message for the written text against the AIM schema.
    EXPECT_EQ(p21_check(written, aim_schema_design()), "");
    expect_golden(dir_ / "cutters.stp", "milling_cutters.stp");

    VeskDesign* back = nullptr;
    captureMessages([&] { back = vesk_read_file((dir_ / "cutters.stp").c_str()); });
    ASSERT_NE(back, nullptr);
    // Every cutter is found again by its id in the reread design and must read back the values
    // written above.
    for (const Own& w : owns) {
        stp_machining_tool* root = arm_tool_named(back, w.id);
        ASSERT_NE(root, nullptr) << w.id;
        ARMObject* o = w.cls->find(root);
        o->populate();
        auto* m = o->cast_to_Milling_cutting_tool_IF();
        EXPECT_TRUE(m->isset_effective_cutting_diameter()) << w.id;
        EXPECT_DOUBLE_EQ(m->get_number_of_effective_teeth(), 3.0) << w.id;
        EXPECT_STREQ(m->get_hand_of_cut(), "right") << w.id;
        EXPECT_EQ(m->size_its_cutting_edges(), 1u) << w.id;
        EXPECT_TRUE(w.isset(o)) << w.id;
    }
    delete back;
}

// The display lines' labels of an object, in order ("Its_cutting_edges"
// for an element).
std::vector<std::string> display_labels(ARMObject* o, std::string* header) {
    // display prints to stdout, so the output is captured and split into lines.
    testing::internal::CaptureStdout();
    o->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    std::vector<std::string> labels;
    size_t at = 0;
    while (at < shown.size()) {
        size_t end = shown.find('\n', at);
        if (end == std::string::npos) end = shown.size();
        const std::string line = shown.substr(at, end - at);
        // Stepping past the newline ends the loop after the last line, with or without a trailing
        // newline.
        at = end + 1;
        // Lines without the four-space indent are headers; the last one seen is handed back
        // through header.
        if (line.compare(0, 4, "    ") != 0) {
            *header = line;
            continue;
        }
        // The label runs from the indent to the colon, with " -" added for an unset value. For
        // example, "    its_id: <UNSET>" gives "its_id -".
        labels.push_back(line.substr(4, line.find(':') - 4) + (line.find("<UNSET>") != std::string::npos ? " -" : ""));
    }
    return labels;
}

TEST_F(ArmMillingCutters, DisplayAndReportFollowTheTypeDescriptorsOrder) {
    // A profiled end mill with nothing set: coolant_through_tool first,
    // number_of_effective_teeth last, no line for the empty edge collection.
    auto* p = over_new_root<Profiled_end_mill>();
    std::string header;
    std::vector<std::string> labels = display_labels(p, &header);
    // The header names the root's instance number and its entity type.
    const std::string n = std::to_string(p->root()->entityNumber());
    EXPECT_EQ(header, "Profiled_end_mill: #" + n + " (machining_tool)");
    EXPECT_EQ(labels, (std::vector<std::string>{"coolant_through_tool -", "maximum_depth_of_cut -",
                                                "tool_cutting_edge_angle -", "overall_assembly_length -", "its_id -",
                                                "hand_of_cut -", "its_usage -", "effective_cutting_diameter -",
                                                "edge_radius -", "number_of_effective_teeth -"}));
    // Adding an edge gives one more line, 11 in all. Setting its_id drops that label's " -".
    p->new_its_cutting_edges_element(nullptr);
    p->put_its_id("P1");
    labels = display_labels(p, &header);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels[4], "Its_cutting_edges");  // after overall_assembly_length's line
    EXPECT_EQ(labels[5], "its_id");

    // A report with only its_id set: the header, one line, a closing blank.
    auto* t = over_new_root<Thread_mill>();
    t->put_its_id("TM9");
    // The report of a thread mill with only its_id set, taken as plain text.
    const std::string report = t->report().text();
    const std::string root = std::to_string(t->root()->entityNumber());
    const std::string line = " * ITS_ID: #" + root + ", ['TM9']\n";
    ASSERT_NE(report.find(" * Application object: THREAD_MILL (#" + root + ")\n"), std::string::npos) << report;
    // The report's last characters must be the ITS_ID line followed by a single blank.
    EXPECT_EQ(report.substr(report.size() - line.size() - 1), line + " ");
}

}  // namespace
