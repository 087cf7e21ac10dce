// The turning, frame definition and return home workingsteps: the kind
// words their puts write, the roots they take, the effect that is none of
// the class's named properties, a hand-written file recognised, and the
// group's exchange file written and read back.
#include <gtest/gtest.h>

#include <string>

#include "arm/framework/arm_save.h"
#include "arm/program/machining_workingstep.h"
#include "arm/turning_workingsteps/frame_definition_workingstep.h"
#include "arm/turning_workingsteps/return_home.h"
#include "arm/turning_workingsteps/turning_workingstep.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/union.h"

namespace {

// Each test gets this fixture; the save test writes its file under dir_ / file_, and the roots
// below are made in design_.
class ArmTurningWorkingsteps : public ArmClassTest {
protected:
    ArmTurningWorkingsteps() : ArmClassTest("turning_ws.stp") {}
    // Returns its argument unchanged as a VeskObject*, so both sides of an EXPECT_EQ have one
    // pointer type even when a getter or a made entity has a narrower type.
    static VeskObject* obj(VeskObject* o) { return o; }
    // Each call makes a new root entity, so every find below attaches to an entity nothing else
    // has touched.
    VeskObject* workingstep() { return make<stp_machining_workingstep>(); }
    VeskObject* rapid() { return make<stp_machining_rapid_movement>(); }
};

// One row for each class under test: its find function, the kind word it writes, and which root
// entity it accepts.
struct WorkingstepClass {
    const char* name;
    ARMObject* (*find)(VeskObject*);
    const char* kind;
    bool rapid;  // root machining_rapid_movement, else machining_workingstep
};

// Two of the classes share the machining_workingstep root, and return home alone takes the rapid
// movement.
const WorkingstepClass kClasses[] = {
    {"Turning_workingstep", &Turning_workingstep::find, "turning", false},
    {"Frame_definition_workingstep", &Frame_definition_workingstep::find, "frame definition", false},
    {"Return_home", &Return_home::find, "return home", true},
};

// The kind word is written into the nodes a put makes, never into the
// root, the representation or a given value; nothing reads it.
TEST_F(ArmTurningWorkingsteps, EachClassWritesItsKindWordIntoTheNodesItMakes) {
    for (const WorkingstepClass& c : kClasses) {
        // Picks the root this class accepts, so a null result here means find refused its own
        // root.
        ARMObject* o = c.find(c.rapid ? rapid() : workingstep());
        ASSERT_NE(o, nullptr) << c.name;
        // The shared workingstep interface lets one set of put and get calls drive all three
        // classes.
        Workingstep_IF* w = o->cast_to_Workingstep_IF();
        ASSERT_NE(w, nullptr) << c.name;
        // A null value with false builds the whole path from nothing, so every node below was made
        // by this put.
        w->put_fixture_geometry(nullptr, false);
        w->put_its_secplane(nullptr, false);
        // Scratch list that the path getters fill; path() turns it into the nodes from root to
        // leaf.
        ListOfVeskObject list(0);
        const Path fixture = path(w->get_fixture_geometry_path(&list));
        // The fixture path is the root, a product_definition_process at index 1, a
        // process_product_association at index 2, and the leaf.
        ASSERT_EQ(fixture.size(), 4u) << c.name;
        EXPECT_STREQ(arm_view_as<stp_product_definition_process>(fixture[1])->name(), "fixture shape") << c.name;
        EXPECT_STREQ(arm_view_as<stp_product_definition_process>(fixture[1])->description(), c.kind) << c.name;
        EXPECT_STREQ(arm_view_as<stp_process_product_association>(fixture[2])->description(), c.kind) << c.name;
        const Path plane = path(w->get_its_secplane_path(&list));
        // The security plane path is one node longer: root, action_property, its representation,
        // and two more nodes down to the plane.
        ASSERT_EQ(plane.size(), 5u) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(plane[1])->name(), "security plane") << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(plane[1])->description(), c.kind) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property_representation>(plane[2])->description(), c.kind) << c.name;
        // The root's description stays null, so the kind word never marks the root itself.
        EXPECT_EQ(arm_view_as<stp_action_method>(o->root())->description(), nullptr) << c.name;
        // Another class on the same root reads the same paths.
        for (const WorkingstepClass& other : kClasses) {
            // Only classes with the same root entity are compared, so return home reads only its
            // own paths.
            if (other.rapid != c.rapid) continue;
            // A second object on the same root; populate makes it read whatever paths the root
            // already has.
            ARMObject* twin = other.find(o->root());
            twin->populate(false);
            // The twin finds the same leaf although the nodes carry the writer's kind word, so the
            // search does not depend on that word.
            EXPECT_EQ(obj(twin->cast_to_Executable_IF()->get_fixture_geometry()), obj(w->get_fixture_geometry()))
                << c.name << " read by " << other.name;
        }
    }
}

TEST_F(ArmTurningWorkingsteps, FindTakesItsRootEntityOnly) {
    for (const WorkingstepClass& c : kClasses) {
        EXPECT_NE(c.find(c.rapid ? rapid() : workingstep()), nullptr) << c.name;
        // A root of the other kind is refused: a workingstep class takes no rapid movement, and
        // return home takes no workingstep.
        EXPECT_EQ(c.find(c.rapid ? workingstep() : rapid()) != nullptr, false) << c.name;
        // A plain machining_process_executable is refused too, although the root entities are more
        // specific forms of it.
        EXPECT_EQ(c.find(obj(make<stp_machining_process_executable>())), nullptr) << c.name;
        EXPECT_EQ(c.find(nullptr), nullptr) << c.name;
    }
}

// Return home names its root as an operation in both classification
// attributes; each search finds the assignments made by either.
TEST_F(ArmTurningWorkingsteps, ReturnHomeClassifiesItsRootAsAnOperation) {
    // arm_attach returns null when the class refuses the root, which the assert guards.
    auto* home = arm_attach<Return_home>(rapid());
    ASSERT_NE(home, nullptr);
    // A null value makes a new assignment; the returned element holds it in value().
    ArmPathElement* e = home->new_its_security_classification_element(nullptr);
    // The op attribute gets its own assignment, so the root now has two.
    home->new_its_op_security_classification_element(nullptr);
    auto* assignment = arm_view_as<stp_applied_security_classification_assignment>(e->value());
    ASSERT_NE(assignment, nullptr);
    ASSERT_EQ(assignment->items()->count(), 1u);
    // The assignment's only item is a select union; its chosen name tells which kind of item the
    // root was entered as.
    VeskObject* item = arm_element(assignment->items(), 0);
    EXPECT_STREQ(static_cast<VeskUnion*>(vesk_cast(item, &VeskUnion::typePtr))->chosenName(),
                 "_machining_operation");
    // A fresh object reads from the entities alone; each attribute counts 2 because both
    // assignments classify the root the same way.
    auto* fresh = arm_attach<Return_home>(home->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(fresh->size_its_security_classification(), 2u);
    EXPECT_EQ(fresh->size_its_op_security_classification(), 2u);
}

// Mended: the effect search passes over the class's own named properties,
// so a workingstep read back keeps its effect apart from its enabled flag
// and its security plane.
// The class order of return home, without the security plane
// representation (reached through its_secplane) and with nothing for the
// empty aggregates; a plane representation put alone leaves its_secplane
// unset.
TEST_F(ArmTurningWorkingsteps, TheDisplayOfAFreshReturnHomeFollowsTheClassOrder) {
    auto* home = arm_attach<Return_home>(rapid());
    ASSERT_NE(home, nullptr);
    // Puts only the representation; the display below still shows its_secplane unset.
    home->put_its_secplane_rep(nullptr, false);
    EXPECT_TRUE(home->isset_its_secplane_rep());
    // display writes to stdout, so the output is captured and compared as one string.
    testing::internal::CaptureStdout();
    home->display();
    // The root has no entity number yet, so it shows as #0; set aggregates print nothing, which is
    // why its_secplane_rep has no line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Return_home: #0 (machining_rapid_movement)\n"
              "    its_secplane: <UNSET>\n"
              "    its_tool_direction: <UNSET>\n"
              "    to_be_geometry: <UNSET>\n"
              "    enabled: <UNSET>\n"
              "    removal_geometry: <UNSET>\n"
              "    as_is_geometry: <UNSET>\n"
              "    its_id: <UNSET>\n"
              "    fixture_geometry: <UNSET>\n");
}

TEST_F(ArmTurningWorkingsteps, TheEffectIsNoneOfTheNamedProperties) {
    auto* ws = arm_attach<Turning_workingstep>(workingstep());
    ASSERT_NE(ws, nullptr);
    // Enabled and the security plane are both properties of the root, so the effect search has
    // something to pass over.
    ws->put_enabled("enabled");
    ws->put_its_secplane(nullptr, false);
    auto* alone = arm_attach<Turning_workingstep>(ws->root());
    ASSERT_NE(alone, nullptr);
    // With only those named properties present, no effect is found.
    EXPECT_FALSE(alone->find_its_effect(false));
    ws->put_its_effect(nullptr, false);
    ListOfVeskObject list(0);
    const Path effect = path(ws->get_its_effect_path(&list));
    // The effect path is the root and one action_property, with an empty name and the kind word as
    // description.
    ASSERT_EQ(effect.size(), 2u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(effect[1])->name(), "");
    EXPECT_STREQ(arm_view_as<stp_action_property>(effect[1])->description(), "turning");
    ws->put_enabled("disabled");  // a later property of the root
    auto* fresh = arm_attach<Turning_workingstep>(ws->root());
    // A fresh object still finds the effect after another property is added later, so the search
    // does not simply take the last property.
    ASSERT_TRUE(fresh->find_its_effect(false));
    EXPECT_EQ(obj(fresh->get_its_effect()), effect[1]);
}

TEST_F(ArmTurningWorkingsteps, FramesAreToldApartByTheirRelationshipNames) {
    auto* f = arm_attach<Frame_definition_workingstep>(workingstep());
    ASSERT_NE(f, nullptr);
    // A given leaf is used as it is; the put makes only the relationship that joins it to the
    // root.
    auto* given = make<stp_machining_measurement_evaluation>();
    f->put_origin_frame(given, false);
    f->put_defined_frame(nullptr, false);
    ListOfVeskObject list(0);
    const Path origin = path(f->get_origin_frame_path(&list));
    // Root, the relationship whose name says which frame it is, and the leaf.
    ASSERT_EQ(origin.size(), 3u);
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(origin[1])->name(), "origin frame");
    EXPECT_STREQ(arm_view_as<stp_action_method_relationship>(origin[1])->description(), "frame definition");
    EXPECT_EQ(given->description(), nullptr);  // a given evaluation keeps its texts
    // The defined frame was made from nothing, so it is a new action_method carrying the kind
    // word.
    auto* made = arm_view_as<stp_action_method>(f->get_defined_frame());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->description(), "frame definition");
    auto* fresh = arm_attach<Frame_definition_workingstep>(f->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    // Both frames hang off the same root through the same relationship type, and only the
    // relationship names keep them apart on the read.
    EXPECT_EQ(obj(fresh->get_origin_frame()), obj(given));
    EXPECT_EQ(obj(fresh->get_defined_frame()), obj(f->get_defined_frame()));
    // With unset first the old relationship is cut from the root.
    f->put_origin_frame_replace(nullptr);
    // The old relationship stays in the design but no longer points at the root.
    EXPECT_EQ(arm_view_as<stp_action_method_relationship>(origin[1])->relating_method(), nullptr);
    // The replacing put makes a new relationship instead of reusing the cut one.
    EXPECT_NE(path(f->get_origin_frame_path(&list))[1], origin[1]);
}

TEST_F(ArmTurningWorkingsteps, AHandWrittenFileIsRecognised) {
    VeskDesign* back = arm_read_fixture("turning_workingsteps_hand.stp");
    ASSERT_NE(back, nullptr);
    // Instances are looked up by their entity numbers in the fixture file.
    VeskObject* root = arm_numbered(back, 1);
    auto* ws = arm_attach<Turning_workingstep>(root);
    ASSERT_NE(ws, nullptr);
    ws->populate(false);
    EXPECT_STREQ(ws->get_its_id(), "WS1");
    EXPECT_STREQ(ws->get_enabled(), "enabled");
    EXPECT_EQ(obj(ws->get_its_secplane()), arm_numbered(back, 17));
    EXPECT_EQ(obj(ws->get_its_effect()), arm_numbered(back, 20));
    EXPECT_EQ(obj(ws->get_its_operation()), arm_numbered(back, 31));
    ASSERT_EQ(ws->size_its_features(), 2u);
    EXPECT_EQ(ws->get_its_features_element(0)->value(), arm_numbered(back, 44));
    EXPECT_EQ(ws->get_its_features_element(1)->value(), arm_numbered(back, 49));
    EXPECT_EQ(obj(ws->get_to_be_geometry()), arm_numbered(back, 72));
    EXPECT_EQ(ws->size_its_security_classification(), 1u);
    // The file gives this workingstep no as-is geometry, so the getter returns null.
    EXPECT_EQ(ws->get_as_is_geometry(), nullptr);

    // The frame class on the same root entity reads its own attributes and shares the enabled flag
    // with the turning class.
    auto* frame = arm_attach<Frame_definition_workingstep>(root);
    ASSERT_NE(frame, nullptr);
    frame->populate(false);
    EXPECT_EQ(obj(frame->get_origin_frame()), arm_numbered(back, 61));
    EXPECT_EQ(obj(frame->get_defined_frame()), arm_numbered(back, 65));
    EXPECT_STREQ(frame->get_enabled(), "enabled");

    auto* home = arm_attach<Return_home>(arm_numbered(back, 100));
    ASSERT_NE(home, nullptr);
    home->populate(false);
    EXPECT_EQ(obj(home->get_its_tool_direction()), arm_numbered(back, 103));
    ASSERT_EQ(home->size_its_toolpath(), 2u);
    EXPECT_EQ(home->get_its_toolpath_element(0)->value(), arm_numbered(back, 108));  // sorted by key
    EXPECT_EQ(obj(home->get_as_is_geometry()), arm_numbered(back, 112));
    EXPECT_EQ(home->size_its_security_classification(), 1u);
    EXPECT_EQ(home->size_its_op_security_classification(), 1u);
    EXPECT_FALSE(home->isset_enabled());  // "on" is neither enabled nor disabled
    // Entity #1 is a workingstep, so return home refuses it.
    EXPECT_EQ(Return_home::find(root), nullptr);
    // The design read from the fixture belongs to the test and is freed here.
    delete back;
}

TEST_F(ArmTurningWorkingsteps, TheFileIsWrittenAndRecognisedWhenReadBack) {
    auto* ws = arm_attach<Turning_workingstep>(workingstep());
    ASSERT_NE(ws, nullptr);
    ws->put_its_id("WS10");
    // A given grooving operation becomes the leaf; the other puts below build their leaves from
    // nothing.
    ws->put_its_operation(make<stp_grooving_turning_operation>(), false);
    ws->new_its_features_element(nullptr);
    ws->put_its_effect(nullptr, false);
    ws->put_enabled("enabled");
    auto* frame = arm_attach<Frame_definition_workingstep>(workingstep());
    ASSERT_NE(frame, nullptr);
    frame->put_its_id("WS20");
    frame->put_origin_frame(nullptr, false);
    frame->put_defined_frame(nullptr, false);
    frame->put_its_secplane(nullptr, false);
    auto* home = arm_attach<Return_home>(rapid());
    ASSERT_NE(home, nullptr);
    home->put_its_id("HOME");
    home->put_its_tool_direction(nullptr, false);
    // kArmNoKey adds the toolpath element without a sequence key.
    home->new_its_toolpath_element(nullptr, kArmNoKey);
    // No classification here: read back, one assignment fills both of
    // return home's classification attributes, unlike what was written.
    home->put_enabled("disabled");
    bool ok = false;
    // Messages printed by the save are captured so they do not reach the test output.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // An empty result from p21_check means the written file raised no complaints against the AIM
    // schema.
    EXPECT_EQ(p21_check(readFile(dir_ / file_), aim_schema_design()), "");
    expect_golden(dir_ / file_, "turning_workingsteps.stp");

    // Reads the golden copy, which expect_golden has just compared with the written file.
    VeskDesign* back = arm_read_fixture("turning_workingsteps.stp");
    ASSERT_NE(back, nullptr);
    int seen = 0;
    VeskCursor cursor;
    cursor.traverse(back);
    while (VeskObject* o = cursor.next()) {
        // Rapid movements are tested first, so the else branch only ever sees objects that are not
        // rapid movements.
        if (arm_view_as<stp_machining_rapid_movement>(o)) {
            auto* h = arm_attach<Return_home>(o);
            ASSERT_NE(h, nullptr);
            h->populate(false);
            EXPECT_STREQ(h->get_its_id(), "HOME");
            EXPECT_TRUE(h->isset_its_tool_direction());
            EXPECT_EQ(h->size_its_toolpath(), 1u);
            EXPECT_STREQ(h->get_enabled(), "disabled");
            ++seen;
        } else if (arm_view_as<stp_machining_workingstep>(o)) {
            // The id put on a workingstep is read back as its root action_method's name, which
            // tells the two workingsteps apart.
            const std::string id = arm_view_as<stp_action_method>(o)->name();
            if (id == "WS10") {
                auto* w = arm_attach<Turning_workingstep>(o);
                ASSERT_NE(w, nullptr);
                w->populate(false);
                EXPECT_TRUE(w->isset_its_operation());
                EXPECT_TRUE(w->isset_its_effect());
                EXPECT_EQ(w->size_its_features(), 1u);
                EXPECT_STREQ(w->get_enabled(), "enabled");
            } else {
                EXPECT_EQ(id, "WS20");
                auto* f = arm_attach<Frame_definition_workingstep>(o);
                ASSERT_NE(f, nullptr);
                f->populate(false);
                EXPECT_TRUE(f->isset_origin_frame());
                EXPECT_TRUE(f->isset_defined_frame());
                EXPECT_TRUE(f->isset_its_secplane());
                // Both frames were made from nothing, yet they read back as distinct entities.
                EXPECT_NE(obj(f->get_origin_frame()), obj(f->get_defined_frame()));
            }
            ++seen;
        }
    }
    // One return home and two workingsteps must each have been found exactly once.
    EXPECT_EQ(seen, 3);
    delete back;
}

}  // namespace
