// Tests of Cutter_contact_trajectory: its contact type, the curves it
// shares with the cutter location trajectory (read from a toolpath that
// class wrote), the class text on the nodes it makes, and the file.
#include <gtest/gtest.h>

#include <string>

#include "arm_golden.h"
#include "arm_test_support.h"
#include "arm/framework/arm_aim_view.h"
#include "arm/framework/arm_save.h"
#include "arm/toolpath/cutter_contact_trajectory.h"
#include "arm/toolpath/cutter_location_trajectory.h"
#include "vesk/cursor.h"
#include "vesk/formats/format_registry.h"

namespace {

// Each test works in the design the suite sets up for "contact.stp"; the last one saves it as that
// file under dir_.
class ArmCutterContact : public ArmDesignSuite {
protected:
    ArmCutterContact() : ArmDesignSuite("contact.stp") {}
};

TEST_F(ArmCutterContact, ContactTypesShareTheDesignsConstantTextAndOnlySideOrFrontIsFound) {
    // Two trajectories put the same text so the check below can show that their paths end on one
    // shared object rather than on one copy each.
    Cutter_contact_trajectory* a = Cutter_contact_trajectory::create(design_);
    Cutter_contact_trajectory* b = Cutter_contact_trajectory::create(design_);
    a->put_its_contact_type("side");
    b->put_its_contact_type("side");
    EXPECT_STREQ(a->get_its_contact_type(), "side");
    VeskPtrList pa(0), pb(0);
    ASSERT_NE(a->get_its_contact_type_path(&pa), nullptr);
    ASSERT_NE(b->get_its_contact_type_path(&pb), nullptr);
    // The representation and item are the design's shared pair.
    EXPECT_EQ(pa.getRaw(pa.count() - 1), pb.getRaw(pb.count() - 1));
    // Only the exact texts "side" and "front" are found: a change of case, a trailing blank or an
    // empty text is written but not recognised on reading.
    struct Case {
        const char* text;
        bool found;
    } cases[] = {{"side", true}, {"front", true}, {"Side", false}, {"front ", false}, {"", false}};
    for (const Case& c : cases) {
        Cutter_contact_trajectory* t = Cutter_contact_trajectory::create(design_);
        t->put_its_contact_type(c.text);
        // A second object over the same root makes the find work from what the put wrote, not from
        // the first object's stored value.
        Cutter_contact_trajectory* fresh = Cutter_contact_trajectory::create_for_root(t->root(), false);
        EXPECT_EQ(fresh->find_its_contact_type(false), c.found) << c.text;
    }
}

// The class text is written, never tested: a toolpath that the other
// trajectory class built reads the same curve values.
TEST_F(ArmCutterContact, CurvesWrittenByTheLocationClassAreReadBack) {
    Cutter_location_trajectory* l = Cutter_location_trajectory::create(design_);
    l->put_basiccurve(nullptr, true);
    l->put_its_toolaxis(nullptr, true);
    l->put_surface_normal(nullptr, true);
    // The root is one the location class made, so this find shows that the contact class
    // recognises another class's toolpath; the casts below confirm the object found is the contact
    // class and not the location one.
    ARMObject* o = Cutter_contact_trajectory::find(l->root());
    ASSERT_NE(o, nullptr);
    Cutter_contact_trajectory_IF* c = o->cast_to_Cutter_contact_trajectory_IF();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(o->cast_to_Cutter_location_trajectory_IF(), nullptr);
    // The gets are compared only after populate has read the attributes from the nodes.
    o->populate();
    EXPECT_EQ(c->get_basiccurve(), l->get_basiccurve());
    EXPECT_EQ(c->get_its_toolaxis(), l->get_its_toolaxis());
    EXPECT_EQ(c->get_surface_normal(), l->get_surface_normal());
    // The normal's representation, under this class's name, is found with it.
    EXPECT_TRUE(c->isset_basiccurve_normal_rep());
    EXPECT_EQ(c->get_basiccurve_normal_rep(), l->get_surface_normal_rep());
    // The location class writes no contact type, so none is read.
    EXPECT_FALSE(c->isset_its_contact_type());
}

TEST_F(ArmCutterContact, NodesCarryTheClassTextAndTheRepPutForgetsTheCurve) {
    Cutter_contact_trajectory* t = Cutter_contact_trajectory::create(design_);
    t->put_basiccurve(nullptr, true);
    VeskPtrList path(0);
    ASSERT_NE(t->get_basiccurve_path(&path), nullptr);
    const std::vector<VeskObject*> nodes = arm_path_objects(&path);
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(nodes[1])->name(), "basic curve");
    EXPECT_STREQ(arm_view_as<stp_action_property>(nodes[1])->description(), "cutter contact trajectory");
    EXPECT_STREQ(arm_view_as<stp_action_property_representation>(nodes[2])->description(),
                 "cutter contact trajectory");
    // Putting the representation with keep leaves the representation set but clears the curve's
    // own value; the find that follows shows the curve is still reachable from the nodes.
    t->put_basiccurve_rep_keep(t->get_basiccurve_rep());
    EXPECT_TRUE(t->isset_basiccurve_rep());
    EXPECT_FALSE(t->isset_basiccurve());
    EXPECT_TRUE(t->find_basiccurve(false));
    // The attached lookup returns this very object, and no location trajectory is attached to the
    // same root.
    EXPECT_EQ(Cutter_contact_trajectory::find_attached(t->root()), static_cast<Cutter_contact_trajectory_IF*>(t));
    EXPECT_EQ(Cutter_location_trajectory::find_attached(t->root()), nullptr);
}

TEST_F(ArmCutterContact, TheFileHoldsTheTrajectoryAndReadsBack) {
    Cutter_contact_trajectory* t = Cutter_contact_trajectory::create(design_);
    t->put_its_id("contact 1");
    t->put_its_contact_type("front");
    auto* curve = make<stp_polyline>();
    curve->name("");
    t->put_basiccurve(curve, true);
    t->put_its_direction("beginning to end");
    bool ok = false;
    // The save's messages are captured so they do not reach the test output; only its result is
    // checked.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // The saved file, with masked parts, must equal the golden fixture byte for byte.
    EXPECT_EQ(arm_masked_file(dir_ / "contact.stp"), readFile(std::string(VESK_TEST_FIXTURES) + "/contact.stp"));
    // The fixture is read rather than the file just saved, so the read-back checks the golden file
    // itself.
    captureMessages([&] { back_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/contact.stp").c_str()); });
    ASSERT_NE(back_, nullptr);
    VeskCursor cursor;
    cursor.traverse(back_);
    Cutter_contact_trajectory_IF* found = nullptr;
    // The scan keeps the first machining_toolpath the contact class recognises and ignores every
    // later one.
    while (VeskObject* o = cursor.next())
        if (!found && o->typeName() == std::string("machining_toolpath"))
            if (ARMObject* a = Cutter_contact_trajectory::find(o))
                found = a->cast_to_Cutter_contact_trajectory_IF();
    ASSERT_NE(found, nullptr);
    found->populate();
    EXPECT_STREQ(found->get_its_id(), "contact 1");
    EXPECT_STREQ(found->get_its_contact_type(), "front");
    EXPECT_STREQ(found->get_its_direction(), "beginning to end");
    ASSERT_NE(found->get_basiccurve(), nullptr);
    // The curve read back must be the polyline that was put before the save, not just any curve.
    EXPECT_EQ(className(arm_view_as<VeskObject>(found->get_basiccurve())), "polyline");
}

}  // namespace
