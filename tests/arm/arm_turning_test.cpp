// The turning technology and machine functions, the constant spindle and
// cutting speeds and the direct connection toolpath, all made over an
// existing root by their classes' finds: the paths their puts build and
// the words they write, what their searches take and pass over (a file
// written by hand), the exclusive speed choice of a direct connection,
// axis clamping's shared chain, and the golden exchange file read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_save.h"
#include "arm/toolpath/connect_direct.h"
#include "arm/turning/spindle_speeds.h"
#include "arm/turning/turning_machine_functions.h"
#include "arm/turning/turning_technology.h"
#include "arm_engine_generic.h"
#include "arm_tool_test_support.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"
#include "vesk/union.h"

namespace {

// The identity on VeskObject* turns typed pointers into the common base type, so EXPECT_EQ
// compares values of one type.
VeskObject* obj_of(VeskObject* o) { return o; }

class ArmTurning : public ArmToolTest {
protected:
    ArmTurning() : ArmToolTest("turning.stp") {}
    // A bare measure item with no name, so any name it has later was written by a put.
    stp_measure_representation_item* speed_item() { return make<stp_measure_representation_item>(); }
    // The members of a representation's items.
    static std::vector<VeskObject*> items_of(VeskObject* rep) {
        std::vector<VeskObject*> out;
        auto* items = arm_view_as<stp_representation>(rep)->items();
        for (uint32_t i = 0; items && i < items->count(); ++i) out.push_back(arm_element(items, i));
        return out;
    }
    static bool holds(const std::vector<VeskObject*>& v, VeskObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    }
    // The text of an axis clamping element.
    static std::string clamp_text(ArmPathElement* e) {
        // A null element, a value that is not a descriptive item, or a null description all give
        // "<null>", so a failed comparison still prints a readable text.
        auto* item = arm_view_as<stp_descriptive_representation_item>(e ? e->value() : nullptr);
        return item && item->description() ? item->description() : "<null>";
    }
};

// ---- Constant spindle and cutting speeds ----------------------------------------------------

TEST_F(ArmTurning, ASpeedIsANamedItemInTheRootsOwnItems) {
    auto* root = make<stp_machining_spindle_speed_representation>();
    // Made over an existing spindle speed representation. The next line shows that a plain
    // representation is refused and gives null.
    auto* c = over<Const_cutting_speed>(root);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(over<Const_cutting_speed>(make<stp_representation>()), nullptr);
    // Each null put makes a new measure item, names it after its role and adds it to the root's
    // own items. The count of 2 below comes from these two puts.
    c->put_max_speed(nullptr, false);
    c->put_speed(nullptr, false);
    VeskObject* made = c->get_speed();
    EXPECT_EQ(text(made, "name"), "surface speed");
    EXPECT_EQ(text(c->get_max_speed(), "name"), "maximum rotational speed");
    EXPECT_EQ(items_of(root).size(), 2u);
    // A speed's path is just the root and the item: two nodes, with no property chain.
    EXPECT_EQ(path(c->get_speed_path(as_list({}))), (Path{root, made}));
    // The report takes the type descriptor's order, speed first.
    const std::string report = c->report().text();
    ASSERT_NE(report.find(" * SPEED: "), std::string::npos);
    EXPECT_LT(report.find(" * SPEED: "), report.find(" * MAX_SPEED: "));
    EXPECT_EQ(report.back(), ' ');

    // A second item without unset stays beside the first, and a fresh find takes the later one.
    auto* b = speed_item();
    // A put without unset adds b beside the item made earlier and names it "surface speed". Both
    // items now carry the same name.
    c->put_speed_keep(b);
    EXPECT_TRUE(holds(items_of(root), made));
    EXPECT_EQ(text(b, "name"), "surface speed");
    // With two surface speeds in the items, a fresh populate settles on the later one, b.
    auto* again = over<Const_cutting_speed>(root);
    again->populate();
    EXPECT_EQ(obj_of(again->get_speed()), obj_of(b));
    // With unset first the held item leaves the items first; it stays in the design, named.
    auto* d = speed_item();
    // Replace unsets first: b leaves the root's items but stays in the design with its name, and d
    // takes its place.
    c->put_speed_replace(d);
    EXPECT_FALSE(holds(items_of(root), b));
    EXPECT_EQ(text(b, "name"), "surface speed");
    // Unsetting the speed removes d from the items and leaves the maximum speed set.
    c->unset_speed();
    EXPECT_FALSE(c->isset_speed());
    EXPECT_FALSE(holds(items_of(root), d));
    EXPECT_TRUE(c->isset_max_speed());

    // The same item put as both speeds takes the second name: of the surface speeds only the first is left.
    auto* both = speed_item();
    // Putting the same item as both speeds renames it to the second role's name. The replace of
    // the maximum speed does not touch the surface speeds, so "made" is the only item still named
    // "surface speed".
    c->put_speed_keep(both);
    c->put_max_speed_replace(both);
    EXPECT_EQ(text(both, "name"), "maximum rotational speed");
    auto* third = over<Const_cutting_speed>(root);
    third->populate();
    EXPECT_EQ(obj_of(third->get_speed()), made);
    EXPECT_EQ(obj_of(third->get_max_speed()), obj_of(both));

    // Either class takes any spindle speed root; a rotational speed is not a cutting speed.
    auto* s = over<Const_spindle_speed>(make<stp_machining_spindle_speed_representation>());
    s->put_rot_speed(nullptr, false);
    // The cutting speed class accepts the same root but does not take the rotational speed item as
    // either of its speeds.
    auto* cross = over<Const_cutting_speed>(s->root());
    ASSERT_NE(cross, nullptr);
    cross->populate();
    EXPECT_FALSE(cross->isset_speed());
    EXPECT_FALSE(cross->isset_max_speed());
}

TEST_F(ArmTurning, ASpeedInTheTrashIsUnsetAndRefreshForgetsIt) {
    auto* s = over<Const_spindle_speed>(make<stp_machining_spindle_speed_representation>());
    s->put_rot_speed(nullptr, false);
    VeskObject* item = s->get_rot_speed();
    // Moving the item into the trash makes isset false at once. The held pointer is cleared only
    // by refresh.
    item->moveToDesign(vesk_trash(), 0, false);
    EXPECT_FALSE(s->isset_rot_speed());
    s->refresh();
    EXPECT_EQ(s->get_rot_speed(), nullptr);
    // A bind takes any measure item whatever its name, and keeps the first.
    auto* a = speed_item();
    auto* b = speed_item();
    // A bind list holding only the root has no item and is refused.
    EXPECT_FALSE(s->bind_rot_speed(as_list({s->root()})));
    EXPECT_TRUE(s->bind_rot_speed(as_list({s->root(), a})));
    // A second bind still returns true but keeps the first item, a.
    EXPECT_TRUE(s->bind_rot_speed(as_list({s->root(), b})));
    EXPECT_EQ(obj_of(s->get_rot_speed()), obj_of(a));
    // A descriptive item is not a measure item, so the bind refuses it.
    EXPECT_FALSE(s->bind_rot_speed(as_list({s->root(), make<stp_descriptive_representation_item>()})));
}

// ---- Turning technology --------------------------------------------------------------------

TEST_F(ArmTurning, TechnologyPathsCarryTheTurningWordAndTheSpindleSpeedIsARepresentation) {
    auto* root = make<stp_machining_technology>();
    auto* t = over<Turning_technology>(root);
    ASSERT_NE(t, nullptr);
    // The turning technology is a Technology but not a Milling technology.
    EXPECT_NE(t->cast_to_Technology_IF(), nullptr);
    EXPECT_EQ(t->cast_to_Milling_technology_IF(), nullptr);
    // A null put builds a four-node path: the root, the property "spindle" with description
    // "turning", an unnamed link, and an empty spindle speed representation as the value.
    t->put_spindle_speed(nullptr, false);
    const Path sp = path(t->get_spindle_speed_path(as_list({})));
    ASSERT_EQ(sp.size(), 4u);
    EXPECT_EQ(text(sp[1], "name"), "spindle");
    EXPECT_EQ(text(sp[1], "description"), "turning");
    EXPECT_EQ(text(sp[2], "name"), "");
    EXPECT_EQ(className(sp[3]), "machining_spindle_speed_representation");
    EXPECT_TRUE(items_of(sp[3]).empty());
    EXPECT_EQ(obj_of(t->get_spindle_speed()), sp[3]);

    // The value is a speed root: a constant spindle speed found over it.
    auto* speeds = over<Const_spindle_speed>(sp[3]);
    speeds->put_rot_speed(nullptr, false);
    auto* again = over<Turning_technology>(root);
    again->populate();
    EXPECT_EQ(obj_of(again->get_spindle_speed()), sp[3]);

    // The two feeds share the property name and are told apart by their representations.
    t->put_feedrate(nullptr, false);
    t->put_feed_per_revolution(nullptr, false);
    const Path f = path(t->get_feedrate_path(as_list({})));
    const Path r = path(t->get_feed_per_revolution_path(as_list({})));
    EXPECT_EQ(text(f[1], "name"), "feedrate");
    EXPECT_EQ(text(r[1], "name"), "feedrate");
    EXPECT_NE(f[1], r[1]);
    for (size_t k = 2; k < 5; ++k) EXPECT_EQ(text(r[k], "name"), "feed per revolution") << k;
    EXPECT_EQ(text(f[2], "name"), "feed speed");
    auto* third = over<Turning_technology>(root);
    third->populate();
    // A reread takes each feed's value from node [4] of its own path, so the two forms do not get
    // mixed up.
    EXPECT_EQ(obj_of(third->get_feedrate()), f[4]);
    EXPECT_EQ(obj_of(third->get_feed_per_revolution()), r[4]);

    // The adaptive control path has three nodes: the root, a
    // machining_adaptive_control_relationship, and the value, whose description is "turning".
    t->put_its_adaptive_control(nullptr, false);
    const Path a = path(t->get_its_adaptive_control_path(as_list({})));
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(className(a[1]), "machining_adaptive_control_relationship");
    EXPECT_EQ(text(a[2], "description"), "turning");
    // Made over a root found by find: nothing is written into it.
    EXPECT_EQ(root->description(), nullptr);
}

// Each row puts one text and expects a fresh object to find it or not. Wrong case, spelling or a
// trailing blank are refused, for example "synchronised" and "tool center point ".
TEST_F(ArmTurning, OnlyEachSwitchsOwnWordsAreRecognised) {
    struct Case {
        void (Turning_technology::*put)(const char*);
        bool (Turning_technology::*isset)();
        const char* text;
        bool found;
    } cases[] = {
        {&Turning_technology::put_sync_spindle_and_z_feed, &Turning_technology::isset_sync_spindle_and_z_feed,
         "synchronized", true},
        {&Turning_technology::put_sync_spindle_and_z_feed, &Turning_technology::isset_sync_spindle_and_z_feed,
         "not synchronized", true},
        {&Turning_technology::put_sync_spindle_and_z_feed, &Turning_technology::isset_sync_spindle_and_z_feed,
         "synchronised", false},
        {&Turning_technology::put_inhibit_spindle_override, &Turning_technology::isset_inhibit_spindle_override,
         "override allowed", true},
        {&Turning_technology::put_inhibit_feedrate_override, &Turning_technology::isset_inhibit_feedrate_override,
         "override not allowed", true},
        {&Turning_technology::put_inhibit_feedrate_override, &Turning_technology::isset_inhibit_feedrate_override,
         "Override allowed", false},
        {&Turning_technology::put_feedrate_reference, &Turning_technology::isset_feedrate_reference,
         "cutter contact point", true},
        {&Turning_technology::put_feedrate_reference, &Turning_technology::isset_feedrate_reference,
         "tool center point ", false},
    };
    for (const Case& c : cases) {
        // Each row uses its own new root, so rows do not see each other's texts.
        auto* t = over<Turning_technology>(make<stp_machining_technology>());
        (t->*c.put)(c.text);
        EXPECT_TRUE((t->*c.isset)()) << c.text;  // put stores any text
        // The put's own object reports the text as set. Only a new object's populate shows whether
        // the search recognises the word.
        auto* fresh = over<Turning_technology>(t->root());
        fresh->populate();
        EXPECT_EQ((fresh->*c.isset)(), c.found) << c.text;
    }
}

// ---- Turning machine functions -------------------------------------------------------------

TEST_F(ArmTurning, MachineFunctionTextsAndTheirWords) {
    struct Case {
        void (Turning_machine_functions::*put)(const char*);
        bool (Turning_machine_functions::*find)(bool);
        const char* text;
        bool found;
    } cases[] = {
        {&Turning_machine_functions::put_coolant_type, &Turning_machine_functions::find_coolant_type, "flood", true},
        {&Turning_machine_functions::put_coolant_type, &Turning_machine_functions::find_coolant_type, "mist", true},
        {&Turning_machine_functions::put_coolant_type, &Turning_machine_functions::find_coolant_type, "through tool",
         true},
        {&Turning_machine_functions::put_coolant_type, &Turning_machine_functions::find_coolant_type, "coolant on",
         false},
        {&Turning_machine_functions::put_tail_stock, &Turning_machine_functions::find_tail_stock, "tail stock used",
         true},
        {&Turning_machine_functions::put_steady_rest, &Turning_machine_functions::find_steady_rest,
         "steady rest not used", true},
        {&Turning_machine_functions::put_follow_rest, &Turning_machine_functions::find_follow_rest,
         "follow rest used ", false},
        {&Turning_machine_functions::put_chip_removal, &Turning_machine_functions::find_chip_removal,
         "chip removal off", true},
        {&Turning_machine_functions::put_coolant, &Turning_machine_functions::find_coolant, "Coolant on", false},
    };
    // A new functions root per row. find(false) on a fresh object over it gives the result.
    for (const Case& c : cases) {
        auto* f = over<Turning_machine_functions>(make<stp_machining_functions>());
        (f->*c.put)(c.text);
        EXPECT_EQ((over<Turning_machine_functions>(f->root())->*c.find)(false), c.found) << c.text;
    }

    // Coolant and its type hold their own constant pairs; another type re-points the property representation.
    auto* f = over<Turning_machine_functions>(make<stp_machining_functions>());
    f->put_coolant("coolant on");
    f->put_coolant_type("flood");
    const Path c = path(f->get_coolant_path(as_list({})));
    const Path flood = path(f->get_coolant_type_path(as_list({})));
    EXPECT_NE(c[3], flood[3]);
    EXPECT_EQ(text(c[1], "description"), "turning");
    // A new type keeps the link [2] and repoints its representation to the new constant [3]; the
    // old pair is left as it was.
    f->put_coolant_type("mist");
    const Path mist = path(f->get_coolant_type_path(as_list({})));
    EXPECT_EQ(mist[2], flood[2]);
    EXPECT_NE(mist[3], flood[3]);
    EXPECT_EQ(obj_of(arm_view_as<stp_action_property_representation>(mist[2])->representation()), mist[3]);
}

TEST_F(ArmTurning, AxisClampingSharesOneChainUntilTheLastElementIsRemoved) {
    auto* f = over<Turning_machine_functions>(make<stp_machining_functions>());
    // Three texts join one chain: the design holds one action property and one compound item, and
    // all three are members of its list.
    f->new_axis_clamping_text("X");
    f->new_axis_clamping_text("Y");
    f->new_axis_clamping_text("Z");
    EXPECT_EQ(countExact<stp_action_property>(design_), 1);
    EXPECT_EQ(countExact<stp_compound_representation_item>(design_), 1);
    ListOfVeskObject list(0);
    // The third element's path has six nodes: the root, the property "axis clamping", two links,
    // the compound item [4] and the descriptive item [5] holding "Z".
    f->get_axis_clamping_element(2)->get_path(list);
    const Path p = path(&list);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(text(p[1], "name"), "axis clamping");
    EXPECT_EQ(text(p[5], "description"), "Z");
    // A fresh object finds all three in list order, X first and Z last.
    auto* fresh = over<Turning_machine_functions>(f->root());
    ASSERT_EQ(fresh->find_all_axis_clamping(false), 3);
    EXPECT_EQ(clamp_text(fresh->get_axis_clamping_element(0)), "X");
    EXPECT_EQ(clamp_text(fresh->get_axis_clamping_element(2)), "Z");

    // Clearing keeps the chain: the next element joins the same list.
    f->clear_axis_clamping();
    f->new_axis_clamping_text("C");
    EXPECT_EQ(countExact<stp_action_property>(design_), 1);
    // Removing the last element forgets it: the next element builds a second chain.
    ASSERT_TRUE(f->remove_axis_clamping_element(f->get_axis_clamping_element(0)));
    f->new_axis_clamping_text("B");
    EXPECT_EQ(countExact<stp_action_property>(design_), 2);
    EXPECT_EQ(countExact<stp_compound_representation_item>(design_), 2);

    // Two chains on one root: a fresh object adopts the first it finds and takes the other chain's item too,
    // but that element is not valid (validity uses the adopted chain), so refresh drops it.
    auto* g = over<Turning_machine_functions>(make<stp_machining_functions>());
    g->new_axis_clamping_text("X");
    auto* h = over<Turning_machine_functions>(g->root());
    h->new_axis_clamping_text("Y");
    auto* both = over<Turning_machine_functions>(g->root());
    ASSERT_EQ(both->find_all_axis_clamping(false), 2);
    both->refresh();
    ASSERT_EQ(both->size_axis_clamping(), 1u);
    EXPECT_EQ(clamp_text(both->get_axis_clamping_element(0)), "X");
}

TEST_F(ArmTurning, AnAxisClampingBindTakesItsPathsCompoundItem) {
    auto* f = over<Turning_machine_functions>(make<stp_machining_functions>());
    // Two separate roots, each with its own one-element chain.
    f->new_axis_clamping_text("X");
    auto* g = over<Turning_machine_functions>(make<stp_machining_functions>());
    g->new_axis_clamping_text("Y");
    ListOfVeskObject list(0);
    g->get_axis_clamping_element(0)->get_path(list);
    const Path other = path(&list);
    // The path without the compound item other[4] lacks a node, so the bind refuses it and the
    // size stays 1.
    EXPECT_FALSE(f->bind_axis_clamping_element(as_list({f->root(), other[1], other[2], other[3], other[5]})));
    EXPECT_EQ(f->size_axis_clamping(), 1u);
    ASSERT_TRUE(f->bind_axis_clamping_element(as_list(other)));
    ASSERT_EQ(f->size_axis_clamping(), 2u);
    ArmPathElement* bound = f->get_axis_clamping_element(1);
    EXPECT_EQ(clamp_text(bound), "Y");
    // Its path names the compound item it was bound with, not the owner's.
    ListOfVeskObject bound_path(0);
    bound->get_path(bound_path);
    // The bound element keeps g's compound item on its path, not f's.
    EXPECT_EQ(path(&bound_path)[4], other[4]);
    // A path of another root's chain does not hang from this owner's chain: the element is not valid, and
    // removing it unlinks nothing.
    EXPECT_FALSE(bound->isset());
    EXPECT_TRUE(f->get_axis_clamping_element(0)->isset());
    // The removal returns true but unlinks nothing: each root is still found with exactly one
    // element.
    ASSERT_TRUE(f->remove_axis_clamping_element(bound));
    EXPECT_EQ(over<Turning_machine_functions>(g->root())->find_all_axis_clamping(false), 1);
    EXPECT_EQ(over<Turning_machine_functions>(f->root())->find_all_axis_clamping(false), 1);
}

TEST_F(ArmTurning, EachOtherFunctionHasAChainOfItsOwnAndASetOfThreeGivesThreeElements) {
    auto* f = over<Turning_machine_functions>(make<stp_machining_functions>());
    // Every new element builds its own chain, hence two action properties for two elements.
    f->new_other_functions_element(nullptr);
    f->new_other_functions_element(make<stp_descriptive_representation_item>());
    EXPECT_EQ(countExact<stp_action_property>(design_), 2);
    ListOfVeskObject list(0);
    f->get_other_functions_element(0)->get_path(list);
    const Path p = path(&list);
    // Six nodes. A null value gives a new representation_item at [5] under the property "other
    // functions".
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(text(p[1], "name"), "other functions");
    EXPECT_EQ(className(p[5]), "representation_item");
    // The compound item's select chooses the set form of representation item for the member.
    auto* select = arm_view_as<stp_compound_representation_item>(p[4])->item_element();
    ASSERT_NE(select, nullptr);
    // The select is read through VeskUnion to get the chosen form's name.
    EXPECT_STREQ(static_cast<VeskUnion*>(obj_of(select))->chosenName(), "_set_representation_item");
    EXPECT_EQ(over<Turning_machine_functions>(f->root())->find_all_other_functions(false), 2);
}

// ---- Direct connection ----------------------------------------------------------------------

TEST_F(ArmTurning, TheSpeedChoicesOfADirectConnectionExcludeEachOtherOnlyWithUnsetFirst) {
    auto* root = make<stp_machining_toolpath>();
    auto* c = over<Connect_direct>(root);
    ASSERT_NE(c, nullptr);
    // The direct connection is a Connector and a Parameterised path but not a Trajectory.
    EXPECT_NE(c->cast_to_Connector_IF(), nullptr);
    EXPECT_NE(c->cast_to_Parameterised_path_IF(), nullptr);
    EXPECT_EQ(c->cast_to_Trajectory_IF(), nullptr);
    auto* ratio = make<stp_measure_representation_item_and_ratio_measure_with_unit>();
    c->put_ratio_speed(ratio, false);
    const Path r = path(c->get_ratio_speed_path(as_list({})));
    EXPECT_EQ(text(r[1], "name"), "speed profile");
    EXPECT_EQ(text(r[1], "description"), "connect direct");
    // Setting rapid speed unsets the ratio speed. Its path has five nodes, with description
    // "rapid" on [1], [2] and [4].
    c->set_rapid_speed();
    EXPECT_FALSE(c->isset_ratio_speed());
    ASSERT_TRUE(c->isset_rapid_speed());
    const Path rapid = path(c->get_rapid_speed_path(as_list({})));
    ASSERT_EQ(rapid.size(), 5u);
    EXPECT_EQ(text(rapid[1], "description"), "rapid");
    EXPECT_EQ(text(rapid[2], "description"), "rapid");
    EXPECT_EQ(text(rapid[4], "description"), "rapid");
    EXPECT_NE(std::string(c->rapid_speed_report().text()).find("RAPID_SPEED"), std::string::npos);

    // With false the put adds the ratio and leaves rapid set; with true it unsets rapid first.
    c->put_ratio_speed(ratio, false);  // keeps rapid
    EXPECT_TRUE(c->isset_rapid_speed());
    c->put_ratio_speed(ratio, true);  // takes it away
    EXPECT_FALSE(c->isset_rapid_speed());
    EXPECT_TRUE(c->isset_ratio_speed());

    // A ratio and a curve put side by side are each found on their own property.
    auto* curve = make<stp_polyline>();
    // The curve and ratio speeds sit on separate properties, so a reread finds each and no rapid
    // speed.
    c->put_curve_speed(curve, false);
    auto* again = over<Connect_direct>(root);
    again->populate();
    EXPECT_EQ(obj_of(again->get_ratio_speed()), obj_of(ratio));
    EXPECT_EQ(obj_of(again->get_curve_speed()), obj_of(curve));
    EXPECT_FALSE(again->isset_rapid_speed());

    // A null technology put writes "connect direct" on both upper nodes of its path.
    c->put_its_technology(nullptr, false);
    const Path t = path(c->get_its_technology_path(as_list({})));
    EXPECT_EQ(text(t[1], "description"), "connect direct");
    EXPECT_EQ(text(t[2], "description"), "connect direct");
    // After put_its_id and detach, the root's name and description are both still null.
    c->put_its_id("move 3");
    c->detach();
    EXPECT_EQ(root->name(), nullptr);
    EXPECT_EQ(root->description(), nullptr);
}

// ---- Without a root ------------------------------------------------------------------------

// These classes are made over an existing root; once detached they hold
// none, and a put has no design to build in: it makes nothing and sets
// nothing, and the object still displays and reports.
TEST_F(ArmTurning, ADetachedObjectBuildsNothing) {
    // Each class is looked up by name in the engine's class list; a missing name fails that class.
    const char* names[] = {"Const_cutting_speed",       "Const_spindle_speed", "Turning_technology",
                           "Turning_machine_functions", "Connect_direct",      "General_turning_tool",
                           "User_defined_turning_tool"};
    for (const char* name : names) {
        const ArmClassDef* def = nullptr;
        for (const ArmClassDef* d : arm_engine_classes())
            if (std::string(d->name) == name) def = d;
        ASSERT_NE(def, nullptr) << name;
        // Created over a new root with false, then detached, so every put below runs without a
        // root.
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), false);
        ASSERT_NE(o, nullptr) << name;
        o->detach();
        EXPECT_EQ(o->root(), nullptr) << name;
        const int before = countAll(design_);
        const ArmClassInfo* info = o->info();
        // One call is made per attribute, chosen by its kind, and isset must stay false for each.
        // An aggregate's new element must be null or unset, and continue skips the isset check for
        // it.
        for (const ArmAttrInfo& a : info->attributes) {
            switch (a.row->kind) {
                case ArmKind::kSingle: o->arm_put(a.index, nullptr, false); break;
                case ArmKind::kText: o->arm_put_text(a.index, "required"); break;
                case ArmKind::kFlag: o->arm_set_flag(a.index); break;
                case ArmKind::kAggregate: {
                    ArmPathElement* e = o->arm_new_element(a.index, nullptr);
                    EXPECT_TRUE(!e || !e->isset()) << name << "." << a.row->name;
                    continue;
                }
                default: break;
            }
            EXPECT_FALSE(o->arm_isset(a.index)) << name << "." << a.row->name;
        }
        // No put may add an object to the design while detached.
        EXPECT_EQ(countAll(design_), before) << name;
        EXPECT_EQ(o->populate(false), 0) << name;
        // Display output is captured and dropped; only the report text is compared.
        testing::internal::CaptureStdout();
        o->display();
        testing::internal::GetCapturedStdout();
        // With nothing set, the report is the header followed by one blank.
        EXPECT_EQ(std::string(o->report().text()), std::string(arm_report_header(o).text()) + " ") << name;
    }
}

// ---- Files -----------------------------------------------------------------------------------

TEST_F(ArmTurning, AFileWrittenElsewhereIsReadAsTheSearchesSay) {
    VeskDesign* read = nullptr;
    // captureMessages keeps the reader's messages out of the output.
    captureMessages([&] {
        read = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/turning_elsewhere.stp").c_str());
    });
    ASSERT_NE(read, nullptr);
    const std::map<int32_t, VeskObject*> numbered = arm_generic::by_number(read);
    // Absent instance numbers give null instead of throwing, so the ASSERT_NE below reports them.
    auto at = [&](int32_t n) { return numbered.count(n) ? numbered.at(n) : nullptr; };

    auto* cut = over<Const_cutting_speed>(at(1));
    ASSERT_NE(cut, nullptr);
    cut->populate();
    // The fixture holds two surface speeds; #3 is the later one without a trailing blank in its
    // name.
    EXPECT_EQ(arm_number(cut->get_speed()), 3);  // the later of two, not the one with a trailing blank
    EXPECT_EQ(arm_number(cut->get_max_speed()), 4);
    auto* rot = over<Const_spindle_speed>(at(1));
    rot->populate();
    EXPECT_EQ(arm_number(rot->get_rot_speed()), 6);  // a ratio measure item; not "Rotational speed"

    auto* t = over<Turning_technology>(at(10));
    ASSERT_NE(t, nullptr);
    t->populate();
    EXPECT_EQ(arm_number(t->get_feedrate()), 14);
    EXPECT_EQ(arm_number(t->get_feed_per_revolution()), 18);
    EXPECT_EQ(arm_number(t->get_spindle_speed()), 1);
    EXPECT_STREQ(t->get_sync_spindle_and_z_feed(), "not synchronized");
    // The property name carries a trailing blank, so the search passes over it.
    EXPECT_FALSE(t->isset_inhibit_feedrate_override());  // property name with a trailing blank
    EXPECT_FALSE(t->isset_feedrate_reference());
    EXPECT_EQ(arm_number(t->get_its_adaptive_control()), 31);

    auto* f = over<Turning_machine_functions>(at(40));
    ASSERT_NE(f, nullptr);
    f->populate();
    // The coolant text is read whatever the property's description says.
    EXPECT_STREQ(f->get_coolant(), "coolant off");  // whatever the description
    EXPECT_STREQ(f->get_coolant_type(), "through tool");
    EXPECT_FALSE(f->isset_tail_stock());
    EXPECT_EQ(arm_number(f->get_oriented_spindle_stop()), 57);
    EXPECT_EQ(arm_number(f->get_its_process_model()), 71);
    ASSERT_EQ(f->size_axis_clamping(), 2u);
    EXPECT_EQ(clamp_text(f->get_axis_clamping_element(1)), "Z");
    ASSERT_EQ(f->size_other_functions(), 3u);
    // The third other-function element's value is #57, the same instance as the oriented spindle
    // stop above.
    EXPECT_EQ(arm_number(f->get_other_functions_element(2)->value()), 57);

    auto* c = over<Connect_direct>(at(80));
    ASSERT_NE(c, nullptr);
    c->populate();
    EXPECT_STREQ(c->get_its_priority(), "suggested");
    EXPECT_EQ(arm_number(c->get_ratio_speed()), 88);
    // The rapid speed is found on the same three upper nodes as the ratio speed #88.
    EXPECT_TRUE(c->isset_rapid_speed());  // on the same three upper nodes
    EXPECT_EQ(arm_number(c->get_its_ratio_speed_rep()), 87);
    EXPECT_FALSE(c->isset_its_type());
    EXPECT_FALSE(c->isset_curve_speed());
    EXPECT_EQ(arm_number(c->get_its_technology()), 10);
    EXPECT_EQ(arm_number(c->get_its_machine_functions()), 40);
    EXPECT_EQ(c->size_its_security_classification(), 1u);
    EXPECT_STREQ(c->get_its_id(), "C1");
    delete read;
}

// A compound item whose select holds the other aggregate (a set of clamped
// axes, a list of other functions) gives no element, and the select test of
// the element's row counts the refusal like any other select link.
TEST_F(ArmTurning, ACompoundHoldingTheOtherAggregateIsRefusedByItsSelectTest) {
    // The near-miss file holds instance #100, a functions root whose compound items hold the other
    // aggregate.
    VeskDesign* read = nullptr;
    captureMessages([&] {
        read = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/near_miss/turning.stp").c_str());
    });
    ASSERT_NE(read, nullptr);
    const std::map<int32_t, VeskObject*> numbered = arm_generic::by_number(read);
    ASSERT_EQ(numbered.count(100), 1u);
    const ArmClassInfo* info = arm_class_info(&arm_engine_def_Turning_machine_functions);
    // Finds the named node in the class info and pairs its refusal test names with their counters.
    // It returns the counter of the first test whose name starts with "selects"; rfind at 0 is a
    // prefix check. A node without such a test fails and gives 0.
    auto select_refusals = [&](const std::string& node) -> uint64_t {
        for (const ArmNodeInfo& n : info->nodes) {
            if (node != n.row->name) continue;
            const std::vector<std::string> tests = arm_refusal_tests(n);
            for (size_t i = 0; i < tests.size() && i < n.refusals.size(); ++i)
                if (tests[i].rfind("selects", 0) == 0) return n.refusals[i];
        }
        ADD_FAILURE() << "no select test on " << node;
        return 0;
    };
    // The counters are read before the finds, so only the increase from these finds is measured.
    const uint64_t clamp_before = select_refusals("clamp_item");
    const uint64_t other_before = select_refusals("other_value");
    auto* f = over<Turning_machine_functions>(numbered.at(100));
    ASSERT_NE(f, nullptr);
    // Neither compound gives an element, and each select counter rises above its earlier value.
    EXPECT_EQ(f->find_all_axis_clamping(false), 0);
    EXPECT_EQ(f->find_all_other_functions(false), 0);
    EXPECT_GT(select_refusals("clamp_item"), clamp_before);
    EXPECT_GT(select_refusals("other_value"), other_before);
    delete read;
}

TEST_F(ArmTurning, TheFileHoldsTechnologyFunctionsSpeedsAndAConnectionAndIsReadBack) {
    auto* speed_root = make<stp_machining_spindle_speed_representation>();
    auto* cut = over<Const_cutting_speed>(speed_root);
    // 180 mm is given as the surface speed value. Replace unsets the held item before putting it.
    cut->put_speed_replace(plax_measure(design_, 180, kPlaxMillimetre));
    cut->put_max_speed(nullptr, false);
    auto* t = over<Turning_technology>(make<stp_machining_technology>());
    // The spindle speed points at the root holding the cutting speeds, so it can be found again
    // from the technology after reading back.
    t->put_spindle_speed_replace(speed_root);
    t->put_feedrate_replace(mm(0.25));
    t->put_feed_per_revolution(nullptr, false);
    t->put_feedrate_reference("tool center point");
    t->put_inhibit_feedrate_override("override allowed");
    t->put_inhibit_spindle_override("override allowed");
    t->put_sync_spindle_and_z_feed("synchronized");
    t->put_its_adaptive_control(nullptr, false);
    auto* f = over<Turning_machine_functions>(make<stp_machining_functions>());
    f->put_coolant("coolant on");
    f->put_coolant_type("flood");
    f->put_coolant_pressure(nullptr, false);
    f->put_tail_stock("tail stock used");
    f->put_steady_rest("steady rest not used");
    f->put_follow_rest("follow rest used");
    f->put_chip_removal("chip removal on");
    f->put_oriented_spindle_stop(nullptr, false);
    f->put_its_process_model(nullptr, false);
    f->new_axis_clamping_text("X");
    f->new_axis_clamping_text("Z");
    f->new_other_functions_element(nullptr);
    auto* toolpath_root = make<stp_machining_toolpath>();
    // The root's name "C1" is set directly; put_its_id is not called here.
    toolpath_root->name("C1");
    auto* c = over<Connect_direct>(toolpath_root);
    c->put_its_priority("required");
    c->put_its_type("connect");
    c->set_rapid_speed();
    c->put_its_technology(arm_view_as<stp_machining_technology>(t->root()), false);
    c->put_its_machine_functions(arm_view_as<stp_machining_functions>(f->root()), false);
    c->new_its_security_classification_element(nullptr);
    auto* s = over<Const_spindle_speed>(make<stp_machining_spindle_speed_representation>());
    s->put_rot_speed(nullptr, false);
    bool ok = false;
    // Saving runs under captureMessages. The written file must pass the schema check with an empty
    // message and match the golden file.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(p21_check(readFile(dir_ / "turning.stp"), aim_schema_design()), "");
    expect_golden(dir_ / "turning.stp", "turning.stp");

    VeskDesign* back = nullptr;
    captureMessages([&] { back = vesk_read_file((dir_ / "turning.stp").c_str()); });
    ASSERT_NE(back, nullptr);
    VeskCursor cursor;
    // Picks the first object whose type is exactly machining_toolpath from the read design.
    cursor.traverse(back);
    cursor.domainExact(stp_machining_toolpath::typePtr.get()->domain());
    auto* c2 = over<Connect_direct>(cursor.next());
    ASSERT_NE(c2, nullptr);
    c2->populate();
    EXPECT_STREQ(c2->get_its_priority(), "required");
    EXPECT_STREQ(c2->get_its_type(), "connect");
    EXPECT_TRUE(c2->isset_rapid_speed());
    EXPECT_EQ(c2->size_its_security_classification(), 1u);
    // The technology, speeds and functions are reached only through the connection's links, so
    // every link must survive the file.
    auto* t2 = over<Turning_technology>(c2->get_its_technology());
    t2->populate();
    EXPECT_DOUBLE_EQ(plax_measure_value(t2->get_feedrate(), 0), 0.25);
    for (bool set : {t2->isset_feed_per_revolution(), t2->isset_feedrate_reference(),
                     t2->isset_inhibit_feedrate_override(), t2->isset_inhibit_spindle_override(),
                     t2->isset_sync_spindle_and_z_feed(), t2->isset_its_adaptive_control()})
        EXPECT_TRUE(set);
    auto* cut2 = over<Const_cutting_speed>(t2->get_spindle_speed());
    ASSERT_NE(cut2, nullptr);
    cut2->populate();
    // The 180 mm given before saving is read back through the technology's spindle speed root.
    EXPECT_DOUBLE_EQ(plax_measure_value(cut2->get_speed(), 0), 180.0);
    EXPECT_TRUE(cut2->isset_max_speed());
    auto* f2 = over<Turning_machine_functions>(c2->get_its_machine_functions());
    f2->populate();
    EXPECT_STREQ(f2->get_coolant_type(), "flood");
    EXPECT_STREQ(f2->get_follow_rest(), "follow rest used");
    EXPECT_TRUE(f2->isset_coolant_pressure());
    EXPECT_TRUE(f2->isset_oriented_spindle_stop());
    EXPECT_TRUE(f2->isset_its_process_model());
    ASSERT_EQ(f2->size_axis_clamping(), 2u);
    EXPECT_EQ(clamp_text(f2->get_axis_clamping_element(1)), "Z");
    EXPECT_EQ(f2->size_other_functions(), 1u);
    delete back;
}

}  // namespace
