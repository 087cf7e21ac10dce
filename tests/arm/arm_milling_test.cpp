// Milling_technology and Milling_machine_functions through the path
// engine: the property chains the puts build, the shared constant texts,
// the two speeds and two feeds told apart by their representations, the
// words the search accepts, axis clamping texts in one compound item,
// elements with paths of their own, claims and display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/milling/milling_machine_functions.h"
#include "arm/milling/milling_technology.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/design.h"
#include "vesk/trash.h"

namespace {

// Fixture for the milling tests: it hands "milling.stp" to ArmClassTest and uses the design_ and
// make helpers that class provides.
class ArmMilling : public ArmClassTest {
protected:
    // The file name passed here is the only thing this fixture adds to ArmClassTest.
    ArmMilling() : ArmClassTest("milling.stp") {}
};

// Identity upcast to VeskObject*, so EXPECT_EQ can compare items, views and interfaces of
// different static types as pointers of one base type.
VeskObject* obj(VeskObject* o) { return o; }

// ---- Milling_technology --------------------------------------------------------------------

TEST_F(ArmMilling, ANewTechnologyIsMillingAndDisplaysNineUnsetLines) {
    // A fresh technology's root is a machining technology whose description is "milling" and whose
    // name and purpose are empty texts rather than null.
    Milling_technology* t = Milling_technology::create(design_);
    auto* root = arm_view_as<stp_machining_technology>(t->root());
    EXPECT_STREQ(root->description(), "milling");
    EXPECT_STREQ(root->name(), "");
    EXPECT_STREQ(root->purpose(), "");
    // With nothing set, the report is only the object's header followed by one space.
    EXPECT_EQ(std::string(t->report().text()), std::string(arm_report_header(t).text()) + " ");
    // display writes to stdout, so it is captured to check that all nine attributes are listed in
    // this order, each as <UNSET>.
    testing::internal::CaptureStdout();
    t->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Milling_technology: #0 (machining_technology)\n"
              "    cutspeed: <UNSET>\n"
              "    spindle: <UNSET>\n"
              "    feedrate_per_tooth: <UNSET>\n"
              "    feedrate_reference: <UNSET>\n"
              "    inhibit_spindle_override: <UNSET>\n"
              "    inhibit_feedrate_override: <UNSET>\n"
              "    feedrate: <UNSET>\n"
              "    its_adaptive_control: <UNSET>\n"
              "    synchronize_spindle_with_feed: <UNSET>\n");
    // find_attached returns the interface already bound to a root; a machining technology made
    // directly, with no technology created over it, gives null.
    EXPECT_EQ(Milling_technology::find_attached(t->root()), static_cast<Milling_technology_IF*>(t));
    EXPECT_EQ(Milling_technology::find_attached(obj(make<stp_machining_technology>())), nullptr);
}

TEST_F(ArmMilling, ASpindlePutNamesTheChainAndTheCallersItem) {
    Milling_technology* t = Milling_technology::create(design_);
    auto* item = make<stp_measure_representation_item>();
    item->name("mine");
    // The replace put stores the caller's own item and renames it, so "mine" becomes "rotational
    // speed".
    t->put_spindle_replace(item);
    ASSERT_TRUE(t->isset_spindle());
    EXPECT_EQ(obj(t->get_spindle()), obj(item));
    EXPECT_STREQ(item->name(), "rotational speed");
    // The list collects the path nodes, and path() turns them into an indexable Path.
    ListOfVeskObject list(0);
    const Path p = path(t->get_spindle_path(&list));
    // Five nodes; the action property sits at index 1, its property representation at 2 and the
    // speed representation at 3.
    ASSERT_EQ(p.size(), 5u);
    auto* ap = arm_view_as<stp_action_property>(p[1]);
    EXPECT_STREQ(ap->name(), "spindle");
    // The property and its representation both take "milling" as description, the same text the
    // root carries.
    EXPECT_STREQ(ap->description(), "milling");
    auto* apr = arm_view_as<stp_action_property_representation>(p[2]);
    EXPECT_STREQ(apr->name(), "rotational speed");
    EXPECT_STREQ(apr->description(), "milling");
    auto* rep = arm_view_as<stp_machining_spindle_speed_representation>(p[3]);
    ASSERT_NE(rep, nullptr);
    // The representation is named "spindle speed", while the property above it is named "spindle"
    // and the item "rotational speed".
    EXPECT_STREQ(rep->name(), "spindle speed");
}

// Both speeds are properties named "spindle", both feeds "feedrate": the
// search tells them apart by the names of representation and item.
TEST_F(ArmMilling, SpeedsAndFeedsAreToldApartByTheirRepresentations) {
    // The four puts with null items each build a default chain of their own.
    Milling_technology* t = Milling_technology::create(design_);
    t->put_cutspeed(nullptr, false);
    t->put_spindle(nullptr, false);
    t->put_feedrate(nullptr, false);
    t->put_feedrate_per_tooth(nullptr, false);
    // Cutspeed and spindle each make their own spindle speed representation, giving two; the two
    // feed puts add none of that exact type.
    EXPECT_EQ(countExact<stp_machining_spindle_speed_representation>(design_), 2);
    EXPECT_NE(obj(t->get_feedrate_per_tooth()), nullptr);
    // With a null item, feedrate per tooth gets a default item that is a length measure with unit.
    EXPECT_NE(arm_view_as<stp_length_measure_with_unit>(obj(t->get_feedrate_per_tooth())), nullptr);
    // A second interface over the same root; populate(false) runs every search, and each of the
    // four attributes must land on the item the put made even though the property names are
    // shared.
    Milling_technology* fresh = Milling_technology::create_for_root(t->root(), false);
    fresh->populate(false);
    EXPECT_EQ(obj(fresh->get_cutspeed()), obj(t->get_cutspeed()));
    EXPECT_EQ(obj(fresh->get_spindle()), obj(t->get_spindle()));
    EXPECT_EQ(obj(fresh->get_feedrate()), obj(t->get_feedrate()));
    EXPECT_EQ(obj(fresh->get_feedrate_per_tooth()), obj(t->get_feedrate_per_tooth()));

    // One property referred to by both representations: both bind to it.
    ListOfVeskObject list(0);
    Path cut = path(t->get_cutspeed_path(&list));
    Path spin = path(t->get_spindle_path(&list));
    // Points the spindle's property representation at the cutspeed's action property, so one
    // property now serves both chains.
    arm_view_as<stp_action_property_representation>(spin[2])->property(arm_view_as<stp_action_property>(cut[1]));
    Milling_technology* shared = Milling_technology::create_for_root(t->root(), false);
    // Both searches still succeed because they match on representation and item names, and the
    // spindle path now runs through the cutspeed's property.
    EXPECT_TRUE(shared->find_cutspeed(false));
    EXPECT_TRUE(shared->find_spindle(false));
    EXPECT_EQ(path(shared->get_spindle_path(&list))[1], cut[1]);
}

TEST_F(ArmMilling, ANameDifferingInCaseIsNoFeedrate) {
    Milling_technology* t = Milling_technology::create(design_);
    t->put_feedrate(nullptr, false);
    ListOfVeskObject list(0);
    // Renames the feedrate's property to "Feedrate"; the name match is case-sensitive, so a search
    // from a new interface finds no feedrate.
    arm_view_as<stp_action_property>(path(t->get_feedrate_path(&list))[1])->name("Feedrate");
    EXPECT_FALSE(Milling_technology::create_for_root(t->root(), false)->find_feedrate(false));
}

TEST_F(ArmMilling, TextsShareOneConstantPairAndOnlyTheirWordsAreRecognised) {
    Milling_technology* t = Milling_technology::create(design_);
    // Both overrides get the same text, so they can share the constant pair.
    t->put_inhibit_feedrate_override("override allowed");
    t->put_inhibit_spindle_override("override allowed");
    ListOfVeskObject a(0), b(0);
    const Path f = path(t->get_inhibit_feedrate_override_path(&a));
    const Path s = path(t->get_inhibit_spindle_override_path(&b));
    // Each attribute keeps its own property and property representation at indexes 1 and 2, while
    // the representation and item at 3 and 4 are one shared pair.
    EXPECT_NE(f[1], s[1]);
    EXPECT_NE(f[2], s[2]);
    EXPECT_EQ(f[3], s[3]);
    EXPECT_EQ(f[4], s[4]);
    EXPECT_STREQ(arm_view_as<stp_representation>(f[3])->name(), "constant");

    // The report shows a set text inside brackets and quotes, as in "['false']".
    t->put_synchronize_spindle_with_feed("false");
    EXPECT_STREQ(t->get_synchronize_spindle_with_feed(), "false");
    EXPECT_TRUE(t->isset_synchronize_spindle_with_feed());
    EXPECT_NE(std::string(t->report().text()).find("['false']"), std::string::npos);
    // A new interface recognises the override text but not "false": that word is not among those
    // the synchronize search accepts, so the attribute stays unset after populate.
    Milling_technology* fresh = Milling_technology::create_for_root(t->root(), false);
    fresh->populate(false);
    EXPECT_STREQ(fresh->get_inhibit_spindle_override(), "override allowed");
    EXPECT_FALSE(fresh->isset_synchronize_spindle_with_feed());
}

TEST_F(ArmMilling, AFeedPutWithoutUnsetAddsTheItemBesideTheOld) {
    Milling_technology* t = Milling_technology::create(design_);
    // A null item gives a default feedrate chain ending in a representation with one item.
    t->put_feedrate(nullptr, false);
    auto* second = make<stp_measure_representation_item>();
    // Without unset first, the second item joins the first one's representation, making two items,
    // and get returns the later one.
    t->put_feedrate(second, false);
    ListOfVeskObject list(0);
    const Path p = path(t->get_feedrate_path(&list));
    EXPECT_EQ(arm_view_as<stp_representation>(p[3])->items()->count(), 2u);
    EXPECT_EQ(obj(t->get_feedrate()), obj(second));
    // The replace put unsets first: the old property's definition is cleared, cutting it from the
    // root, and a new property is built for the new item.
    t->put_feedrate_replace(make<stp_measure_representation_item>());
    EXPECT_EQ(arm_view_as<stp_action_property>(p[1])->definition(), nullptr);
    EXPECT_NE(path(t->get_feedrate_path(&list))[1], p[1]);
}

TEST_F(ArmMilling, AnAdaptiveControlIsAnotherTechnology) {
    Milling_technology* t = Milling_technology::create(design_);
    // A null put makes a new technology as the value, with "milling" as its description.
    t->put_its_adaptive_control(nullptr, false);
    auto* value = t->get_its_adaptive_control();
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->description(), "milling");
    ListOfVeskObject list(0);
    // Three nodes, the machining adaptive control relationship at index 1 linking the root to the
    // value.
    const Path p = path(t->get_its_adaptive_control_path(&list));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NE(arm_view_as<stp_machining_adaptive_control_relationship>(p[1]), nullptr);
    // A new interface over the root finds the control through that relationship.
    EXPECT_TRUE(Milling_technology::create_for_root(t->root(), false)->find_its_adaptive_control(false));
}

TEST_F(ArmMilling, RefreshForgetsAnItemInTheTrash) {
    Milling_technology* t = Milling_technology::create(design_);
    t->put_cutspeed(nullptr, false);
    VeskObject* item = t->get_cutspeed();
    // Moving the item into the trash design turns isset false at once, while get still returns the
    // cached pointer.
    item->moveToDesign(vesk_trash(), 0, false);
    EXPECT_FALSE(t->isset_cutspeed());
    EXPECT_EQ(obj(t->get_cutspeed()), item);
    // refresh drops the cached item that is no longer in the design, so get then returns null.
    t->refresh();
    EXPECT_EQ(t->get_cutspeed(), nullptr);
}

// ---- Milling_machine_functions ----------------------------------------------------------------

TEST_F(ArmMilling, TwoObjectsShareTheCoolantConstant) {
    Milling_machine_functions* a = Milling_machine_functions::create(design_);
    Milling_machine_functions* b = Milling_machine_functions::create(design_);
    // A functions root also carries "milling" as its description.
    EXPECT_STREQ(arm_view_as<stp_machining_functions>(a->root())->description(), "milling");
    a->put_coolant("coolant on");
    // Putting the same text a second time makes no new instances.
    const int instances = countAll(design_);
    a->put_coolant("coolant on");
    EXPECT_EQ(countAll(design_), instances);
    // The second object's coolant reuses the constant representation and item at indexes 3 and 4;
    // only its property and property representation at 1 and 2 are its own.
    b->put_coolant("coolant on");
    ListOfVeskObject x(0), y(0);
    const Path pa = path(a->get_coolant_path(&x)), pb = path(b->get_coolant_path(&y));
    EXPECT_EQ(pa[3], pb[3]);
    EXPECT_EQ(pa[4], pb[4]);
    EXPECT_NE(pa[1], pb[1]);
    EXPECT_STREQ(arm_view_as<stp_representation_item>(pa[4])->name(), "constant");

    // The constant pair is claimed by the first object only.
    a->claim_objects();
    b->claim_objects();
    // b claims only its own property and property representation, two nodes, since the constant
    // pair was already claimed by a.
    EXPECT_EQ(b->owned.count(), 2u);

    // Another text re-points the property representation; the first
    // constant stays.
    a->put_coolant("coolant off");
    // a's property representation at index 2 stays the same node and now points at the other text,
    // while b still reads "coolant on".
    EXPECT_STREQ(a->get_coolant(), "coolant off");
    EXPECT_STREQ(b->get_coolant(), "coolant on");
    EXPECT_EQ(path(a->get_coolant_path(&x))[2], pa[2]);

    // Unset clears the property's definition, detaching it from the root, and get then returns
    // null.
    a->unset_coolant();
    EXPECT_FALSE(a->isset_coolant());
    EXPECT_EQ(a->get_coolant(), nullptr);
    EXPECT_EQ(arm_view_as<stp_action_property>(pa[1])->definition(), nullptr);
}

TEST_F(ArmMilling, ANewFunctionsObjectDisplaysItsEightSingleAttributes) {
    // The eight single attributes are displayed in this order, each as <UNSET>.
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    testing::internal::CaptureStdout();
    f->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Milling_machine_functions: #0 (machining_functions)\n"
              "    mist: <UNSET>\n"
              "    its_process_model: <UNSET>\n"
              "    through_pressure: <UNSET>\n"
              "    through_spindle_coolant: <UNSET>\n"
              "    coolant: <UNSET>\n"
              "    chip_removal: <UNSET>\n"
              "    coolant_pressure: <UNSET>\n"
              "    oriented_spindle_stop: <UNSET>\n");
    // As for a technology, an empty report is the header and one space.
    EXPECT_EQ(std::string(f->report().text()), std::string(arm_report_header(f).text()) + " ");
}

TEST_F(ArmMilling, OnlyTheTwoWordsOfEachSwitchAreRecognised) {
    struct Case {
        const char* text;
        bool found;
    };
    // Only the exact lowercase words match: a capital letter, a trailing space, or another
    // switch's word such as "mist on" leaves the coolant unfound.
    for (const Case& c : {Case{"coolant on", true}, Case{"coolant off", true}, Case{"Coolant on", false},
                          Case{"coolant on ", false}, Case{"mist on", false}}) {
        Milling_machine_functions* f = Milling_machine_functions::create(design_);
        f->put_coolant(c.text);
        // Each case uses a new object, and a new interface over its root to search from scratch.
        Milling_machine_functions* fresh = Milling_machine_functions::create_for_root(f->root(), false);
        EXPECT_EQ(fresh->find_coolant(false), c.found) << c.text;
    }
}

TEST_F(ArmMilling, OfTwoMistWordsInOneRepresentationTheLaterWins) {
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    f->put_mist("mist on");
    ListOfVeskObject list(0);
    const Path on = path(f->get_mist_path(&list));
    f->put_mist("mist off");
    const Path off = path(f->get_mist_path(&list));
    // The off item added to the representation of the on item.
    arm_view_as<stp_representation>(on[3])->items()->add(arm_view_as<stp_representation_item>(off[4]));
    // Points the "on" property representation at the representation that now holds both items; the
    // search from the root then takes the later item, "mist off".
    arm_view_as<stp_action_property_representation>(on[2])->representation(arm_view_as<stp_representation>(on[3]));
    Milling_machine_functions* fresh = Milling_machine_functions::create_for_root(f->root(), false);
    ASSERT_TRUE(fresh->find_mist(false));
    EXPECT_STREQ(fresh->get_mist(), "mist off");
}

TEST_F(ArmMilling, AxisClampingTextsAreTheListOfOneCompoundItem) {
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    // Both texts go into one compound item under one action property, so each type is counted
    // once.
    f->new_axis_clamping_text("X");
    f->new_axis_clamping_text("Y");
    EXPECT_EQ(countExact<stp_compound_representation_item>(design_), 1);
    EXPECT_EQ(countExact<stp_action_property>(design_), 1);
    ListOfVeskObject list(0);
    // Element 1's path has six nodes, with the compound item at index 4.
    f->get_axis_clamping_element(1)->get_path(list);
    const Path p = path(&list);
    ASSERT_EQ(p.size(), 6u);
    auto* compound = arm_view_as<stp_compound_representation_item>(p[4]);
    auto* select = compound->item_element();
    ASSERT_NE(select, nullptr);
    // The compound's select holds its list member, whose value is the list of descriptive items
    // carrying the texts in put order.
    EXPECT_STREQ(static_cast<VeskUnion*>(obj(select))->chosenName(), "_list_representation_item");
    auto* items = arm_view_as<ListOfstp_representation_item>(arm_select_value(obj(select)));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->count(), 2u);
    EXPECT_STREQ(arm_view_as<stp_descriptive_representation_item>(arm_element(items, 0))->description(), "X");
    EXPECT_STREQ(arm_view_as<stp_descriptive_representation_item>(arm_element(items, 1))->description(), "Y");

    Milling_machine_functions* fresh = Milling_machine_functions::create_for_root(f->root(), false);
    // A new interface finds two elements, in the order of the list.
    ASSERT_EQ(fresh->find_all_axis_clamping(false), 2);
    EXPECT_STREQ(Milling_machine_functions_IF::axis_clamping_text(fresh->get_axis_clamping_element(0)), "X");
    EXPECT_STREQ(Milling_machine_functions_IF::axis_clamping_text(fresh->get_axis_clamping_element(1)), "Y");

    // Removing an element takes its item out of the list.
    EXPECT_FALSE(f->remove_axis_clamping_element(f->get_axis_clamping_element(0)));  // removed
    EXPECT_EQ(items->count(), 1u);

    // A set in place of the list is not searched.
    auto* other = make<stp_compound_item_definition>();
    other->_set_representation_item(make<SetOfstp_representation_item>());
    compound->item_element(other);
    // With the set in place, a new interface finds no axis clamping elements.
    EXPECT_EQ(Milling_machine_functions::create_for_root(f->root(), false)->find_all_axis_clamping(false), 0);
}

TEST_F(ArmMilling, ConstraintsAndOtherFunctionsBuildAPathEach) {
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    auto* range = make<stp_value_range>();
    // The same range given twice still makes two elements, each with its own property; with the
    // other functions element that makes three properties.
    f->new_axis_constraints_element(range);
    f->new_axis_constraints_element(range);
    f->new_other_functions_element(make<stp_descriptive_representation_item>());
    EXPECT_EQ(countExact<stp_action_property>(design_), 3);
    ListOfVeskObject list(0);
    f->get_other_functions_element(0)->get_path(list);
    const Path other = path(&list);
    ASSERT_EQ(other.size(), 6u);
    auto* select = arm_view_as<stp_compound_representation_item>(other[4])->item_element();
    // Other functions' compound uses the set member of the select, where axis clamping uses the
    // list member.
    EXPECT_STREQ(static_cast<VeskUnion*>(obj(select))->chosenName(), "_set_representation_item");

    Milling_machine_functions* fresh = Milling_machine_functions::create_for_root(f->root(), false);
    // A second find_all again reports 2 and appends its elements to those already bound, so the
    // size becomes 4.
    EXPECT_EQ(fresh->find_all_axis_constraints(false), 2);
    EXPECT_EQ(fresh->find_all_axis_constraints(false), 2);
    EXPECT_EQ(fresh->size_axis_constraints(), 4u);
    EXPECT_EQ(fresh->find_all_other_functions(false), 1);

    // Bind takes the first four nodes of a longer constraint path.
    f->get_axis_constraints_element(0)->get_path(list);
    Path longer = path(&list);
    // Appends a copy of node 1 so the path is one node longer than the element's own.
    longer.push_back(longer[1]);
    Milling_machine_functions* b = Milling_machine_functions::create_for_root(f->root(), false);
    // Bind succeeds on the longer path and binds one element.
    EXPECT_TRUE(b->bind_axis_constraints_element(as_list(longer)));
    EXPECT_EQ(b->size_axis_constraints(), 1u);
}

TEST_F(ArmMilling, SingleItemsAndTheProcessModel) {
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    // A null put makes an item with an empty name.
    f->put_oriented_spindle_stop(nullptr, false);
    ASSERT_TRUE(f->isset_oriented_spindle_stop());
    EXPECT_STREQ(f->get_oriented_spindle_stop()->name(), "");
    auto* first = make<stp_measure_representation_item>();
    auto* second = make<stp_measure_representation_item>();
    f->put_coolant_pressure(first, false);
    // Two puts without unset leave both items in one representation; a search from the root later
    // picks the second.
    f->put_coolant_pressure(second, false);
    ListOfVeskObject list(0);
    EXPECT_EQ(arm_view_as<stp_representation>(path(f->get_coolant_pressure_path(&list))[3])->items()->count(), 2u);
    f->put_its_process_model(nullptr, false);
    EXPECT_STREQ(f->get_its_process_model()->description(), "milling");

    Milling_machine_functions* fresh = Milling_machine_functions::create_for_root(f->root(), false);
    fresh->populate(false);
    EXPECT_EQ(obj(fresh->get_coolant_pressure()), obj(second));
    // The process model found from the root is the method the put made.
    EXPECT_EQ(obj(fresh->get_its_process_model()), obj(f->get_its_process_model()));
    // A relationship to another kind of method gives no process model.
    const Path model = path(f->get_its_process_model_path(&list));
    // Re-points the relationship to a plain action method.
    arm_view_as<stp_action_method_relationship>(model[1])->related_method(make<stp_action_method>());
    EXPECT_FALSE(Milling_machine_functions::create_for_root(f->root(), false)->find_its_process_model(false));
    // Binds check the length and the types.
    const Path stop = path(f->get_oriented_spindle_stop_path(&list));
    Milling_machine_functions* b = Milling_machine_functions::create_for_root(f->root(), false);
    // A spindle stop path fails to bind as a coolant pressure, and one node short fails for its
    // own attribute; only the full path binds.
    EXPECT_FALSE(b->bind_coolant_pressure(as_list(stop)));
    EXPECT_FALSE(b->bind_oriented_spindle_stop(as_list(Path(stop.begin(), stop.end() - 1))));
    EXPECT_TRUE(b->bind_oriented_spindle_stop(as_list(stop)));
    // find on a bare action method gives no functions object.
    EXPECT_EQ(Milling_machine_functions::find(obj(make<stp_action_method>())), nullptr);
}

TEST_F(ArmMilling, TheOnlySetCoolantClaimsItsPathNodes) {
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    f->put_coolant("coolant on");
    // With one object holding the constant pair, it claims all four of its coolant nodes.
    f->claim_objects();
    ListOfVeskObject list(0);
    const Path p = path(f->get_coolant_path(&list));
    // Claimed nodes are in order from the item at index 4 back to the property at index 1.
    ASSERT_EQ(f->owned.count(), 4u);
    EXPECT_EQ(obj(static_cast<VeskObject*>(f->owned.getRaw(0))), p[4]);
    EXPECT_EQ(obj(static_cast<VeskObject*>(f->owned.getRaw(3))), p[1]);
}

}  // namespace
