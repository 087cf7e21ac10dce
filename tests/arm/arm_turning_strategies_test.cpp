// The turning, grooving and thread strategies and the drilling strategy:
// parameters written by another system read by every class that has them
// (the kind word is never read), the cutting depths as members of a
// compound item's list, the two forms of a feed, the constant texts, the
// kind words the puts write, and the golden file of what these classes
// write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "arm/framework/plax_measures.h"
#include "arm/turning_strategies/turning_strategy.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

// Looks the attribute up by name in the class info. An unknown name fails the EXPECT_GE and yields
// an empty vector, so a misspelt attribute is reported as such and not silently compared as "not
// found". A known name has its path read from the object, and each object on that path is turned
// into its file instance number.
Numbers path_numbers(ArmPathObject* o, const char* attr) {
    ListOfVeskObject list(0);
    const int a = o->info()->attribute(attr);
    EXPECT_GE(a, 0) << attr;
    return a < 0 ? Numbers{} : arm_test_numbers(o->arm_get_path(a, &list));
}

// Gives the objects on the attribute's path from the root to the value, so a check can read the
// name, description or class of each node. Unlike path_numbers it does not check the attribute
// index before using it.
Path path_of(ArmPathObject* o, const char* attr) {
    ListOfVeskObject list(0);
    return arm_path_objects(o->arm_get_path(o->info()->attribute(attr), &list));
}

class ArmTurningStrategies : public ArmDesignSuite {
protected:
    // The name given to the suite is the output file that the golden check at the end compares
    // with "turning_strategies.stp".
    ArmTurningStrategies() : ArmDesignSuite("turning_strategies.stp") {}
    // Reads the hand-written fixture into back_ and maps each file instance number to its object.
    // A failed read gives an empty map. Any n[k] lookup then inserts and returns null, so the
    // ASSERT_NE on the found object stops the case.
    std::map<int32_t, VeskObject*> fixture() {
        back_ = arm_read_fixture("turning_strategies_from_elsewhere.stp");
        return back_ ? arm_generic::by_number(back_) : std::map<int32_t, VeskObject*>{};
    }
    // Makes a new root for the class in design_ and creates the class's object over it. Each call
    // gives a separate root, so two fresh objects share no nodes unless a put shares them.
    ArmPathObject* fresh(const ArmClassDef* def) { return def->create_for_root(arm_engine_new_root(def, design_), true); }
};

// ---- Strategies written elsewhere ---------------------------------------------------------------

// The own groups of the thread strategy's interface: lift height, path
// return angle, threading direction, cut in amount function.
TEST_F(ArmTurningStrategies, TheThreadStrategysGroupsStandInDeclarationOrder) {
    // Each find/unset pair of the thread strategy's own groups is taken as its virtual slot
    // offset, in the order the comment above lists them.
    const std::ptrdiff_t slots[] = {arm_virtual_slot(&Thread_strategy_IF::find_lift_height),
                                    arm_virtual_slot(&Thread_strategy_IF::unset_lift_height),
                                    arm_virtual_slot(&Thread_strategy_IF::find_path_return_angle),
                                    arm_virtual_slot(&Thread_strategy_IF::unset_path_return_angle),
                                    arm_virtual_slot(&Thread_strategy_IF::find_threading_direction),
                                    arm_virtual_slot(&Thread_strategy_IF::unset_threading_direction),
                                    arm_virtual_slot(&Thread_strategy_IF::find_cut_in_amount_function),
                                    arm_virtual_slot(&Thread_strategy_IF::unset_cut_in_amount_function)};
    // Starting at 1 compares each slot with the one before it. Strictly rising offsets mean the
    // four groups and their find/unset members are declared in that order. The failing index is
    // streamed.
    for (size_t i = 1; i < std::size(slots); ++i) EXPECT_LT(slots[i - 1], slots[i]) << i;
}

// The path return angle is a plane angle: get gives, and put takes, the
// item's plane angle view, as for every other angle of the strategies.
static_assert(std::is_same_v<decltype(std::declval<Thread_strategy_IF&>().get_path_return_angle()),
                             stp_plane_angle_measure_with_unit*>);

TEST_F(ArmTurningStrategies, EveryClassReadsTheParametersItHasWhateverTheKindWord) {
    std::map<int32_t, VeskObject*> n = fixture();
    struct Case {
        const ArmClassDef* def;
        const char* attr;
        Numbers path;  // empty: not found
    };
    // Each path lists file instance numbers from the root to the value. For example,
    // overcut_length {1, 2, 3, 4, 5} is root #1, then property #2, two linking nodes #3 and #4,
    // and the value #5. An empty path means the search finds nothing, although the attribute
    // exists.
    const Case cases[] = {
        // The shared parameters, written with the kind word "unidirectional".
        {&arm_engine_def_Explicit_turning_strategy, "overcut_length", {1, 2, 3, 4, 5}},
        {&arm_engine_def_Thread_strategy, "overcut_length", {1, 2, 3, 4, 5}},
        {&arm_engine_def_Explicit_turning_strategy, "allow_multiple_passes", {1, 6, 7, 8, 9}},
        // "Relative speed" is not the item's name.
        {&arm_engine_def_Grooving_strategy, "variable_feedrate", {1, 10, 11, 12, 14}},
        // One "stepover feedrate" parameter serves both forms by its
        // representations' names; "Feed speed" is neither.
        {&arm_engine_def_Unidirectional_turning, "stepover_feed", {1, 21, 22, 23}},
        {&arm_engine_def_Bidirectional_turning, "stepover_feed_per_revolution", {1, 21, 24, 25}},
        {&arm_engine_def_Contour_turning, "lift_feed", {}},
        {&arm_engine_def_Contour_turning, "lift_feed_per_revolution", {1, 26, 29, 30}},
        // A point is no feed direction.
        {&arm_engine_def_Unidirectional_turning, "feed_direction", {}},
        {&arm_engine_def_Bidirectional_turning, "stepover_direction", {1, 35, 36, 37, 38}},
        {&arm_engine_def_Contour_turning, "variable_stepover_feed", {1, 64, 65, 66, 67}},
        // The thread's texts only with their vocabulary's words.
        {&arm_engine_def_Thread_strategy, "threading_direction", {1, 40, 41, 42, 43}},
        {&arm_engine_def_Thread_strategy, "cut_in_amount_function", {}},
        {&arm_engine_def_Thread_strategy, "path_return_angle", {1, 48, 49, 50, 51}},
        {&arm_engine_def_Grooving_strategy, "grooving_direction", {1, 52, 53, 54, 55}},
        {&arm_engine_def_Multistep_grooving_strategy, "travel_distance", {1, 56, 57, 58, 59}},
        {&arm_engine_def_Multistep_grooving_strategy, "retract_distance", {1, 60, 61, 62, 63}},
        // The drilling strategy: a feed under a spindle speed representation
        // is none; a length under any representation is one.
        {&arm_engine_def_Drilling_type_strategy, "reduced_cut_at_start", {70, 71, 72, 73, 74}},
        {&arm_engine_def_Drilling_type_strategy, "reduced_feed_at_end", {}},
        {&arm_engine_def_Drilling_type_strategy, "depth_of_start", {70, 79, 80, 81, 82}},
    };
    for (const Case& c : cases) {
        // The drilling strategy's root in the fixture is #70; every turning case reads root #1. A
        // missing root number makes n[] give null.
        ArmPathObject* o = arm_found_object(c.def, n[c.def == &arm_engine_def_Drilling_type_strategy ? 70 : 1]);
        ASSERT_NE(o, nullptr) << c.def->name;
        // The paths are filled only by populate. Reading before it would give empty paths for
        // every case.
        o->populate(false);
        // The class name and attribute are streamed, so a failing row among the twenty cases can
        // be identified.
        EXPECT_EQ(path_numbers(o, c.attr), c.path) << c.def->name << "." << c.attr;
    }
    // Every turning class takes every turning strategy, and only that.
    EXPECT_EQ(Thread_strategy::find(n[70]), nullptr);
    EXPECT_EQ(Drilling_type_strategy::find(n[1]), nullptr);
}

TEST_F(ArmTurningStrategies, EachMemberOfACuttingDepthListIsAnElement) {
    std::map<int32_t, VeskObject*> n = fixture();
    auto* s = arm_attach<Explicit_turning_strategy>(n[1]);
    // The fixture holds two members in one compound item's list. Both elements share the first
    // five numbers {1, 15, 16, 17, 18} and differ only in the member, #19 or #20.
    EXPECT_EQ(s->find_all_cutting_depth(false), 2);
    ASSERT_EQ(s->size_cutting_depth(), 2u);
    EXPECT_EQ(arm_test_element_numbers(s->get_cutting_depth_element(0)), (Numbers{1, 15, 16, 17, 18, 19}));
    EXPECT_EQ(arm_test_element_numbers(s->get_cutting_depth_element(1)), (Numbers{1, 15, 16, 17, 18, 20}));
    // A second search appends the same again.
    EXPECT_EQ(s->find_all_cutting_depth(false), 2);
    EXPECT_EQ(s->size_cutting_depth(), 4u);
}

// ---- What the puts write ---------------------------------------------------------------------

TEST_F(ArmTurningStrategies, EveryClassWritesItsKindWordAndNoSearchReadsIt) {
    struct Case {
        const ArmClassDef* def;
        const char* kind;
    };
    // Pairs each of the seven turning classes with the kind word its puts write into the
    // property's description.
    for (const Case& c : {Case{&arm_engine_def_Bidirectional_turning, "bidirectional"},
                          Case{&arm_engine_def_Unidirectional_turning, "unidirectional"},
                          Case{&arm_engine_def_Contour_turning, "contour"},
                          Case{&arm_engine_def_Explicit_turning_strategy, "explicit"},
                          Case{&arm_engine_def_Grooving_strategy, "grooving"},
                          Case{&arm_engine_def_Multistep_grooving_strategy, "multistep grooving"},
                          Case{&arm_engine_def_Thread_strategy, "thread"}}) {
        ArmPathObject* o = fresh(c.def);
        // All seven classes share the turning strategy interface, so the same two puts work for
        // each of them.
        auto* t = dynamic_cast<Turning_machining_strategy_IF*>(o);
        ASSERT_NE(t, nullptr) << c.def->name;
        // A null value with false makes the put build the whole chain with a new value of its own.
        // The five-node paths checked below come from these two puts.
        t->put_overcut_length(nullptr, false);
        t->put_variable_feedrate(nullptr, false);
        const Path overcut = path_of(o, "overcut_length");
        const Path feed = path_of(o, "variable_feedrate");
        // The paths hold the root, the property [1], a link [2], the representation [3] and the
        // value [4]. The kind word sits on [1] and [2]; only [1] carries the parameter's name.
        ASSERT_EQ(overcut.size(), 5u) << c.def->name;
        ASSERT_EQ(feed.size(), 5u) << c.def->name;
        EXPECT_EQ(arm_test_text(overcut[1], "name"), "overcut length");
        EXPECT_EQ(arm_test_text(overcut[1], "description"), c.kind);
        EXPECT_EQ(arm_test_text(overcut[2], "name"), "");
        EXPECT_EQ(arm_test_text(overcut[2], "description"), c.kind);
        EXPECT_EQ(className(overcut[4]), "length_measure_with_unit_and_measure_representation_item");
        EXPECT_EQ(arm_test_text(feed[2], "name"), "relative speed");
        EXPECT_EQ(className(feed[3]), "machining_feed_speed_representation");
        EXPECT_EQ(arm_test_text(feed[3], "name"), "relative speed");
        EXPECT_EQ(arm_test_text(feed[4], "name"), "relative speed");
        // Another class reads them on the same root.
        auto* other = arm_attach<Explicit_turning_strategy>(o->root());
        other->populate(false);
        EXPECT_EQ(other->get_overcut_length(), overcut[4]) << c.def->name;
        EXPECT_TRUE(other->isset_variable_feedrate()) << c.def->name;
    }
}

TEST_F(ArmTurningStrategies, ACuttingDepthIsTheMemberOfACompoundItemsList) {
    auto* s = dynamic_cast<Grooving_strategy*>(fresh(&arm_engine_def_Grooving_strategy));
    // A 2 mm length measure item, given as the element's value so the path can be checked to end
    // at this very object.
    stp_measure_representation_item* depth = plax_measure(design_, 2.0, kPlaxMillimetre);
    ArmPathElement* e = s->new_cutting_depth_element(depth);
    ASSERT_NE(e, nullptr);
    ListOfVeskObject list(0);
    e->get_path(list);
    const Path path = arm_path_objects(&list);
    // Six nodes: the root, the property, two links, the compound item [4] and the member [5].
    ASSERT_EQ(path.size(), 6u);
    EXPECT_EQ(arm_test_text(path[1], "name"), "cutting depth");
    EXPECT_EQ(arm_test_text(path[1], "description"), "grooving");
    EXPECT_EQ(className(path[4]), "compound_representation_item");
    EXPECT_EQ(path[5], depth);
    auto* compound = arm_view_as<stp_compound_representation_item>(path[4]);
    ASSERT_NE(compound, nullptr);
    // The given depth must be reachable from the first entry of the compound's item_element list,
    // and not just stand at the end of the path.
    EXPECT_TRUE(arm_path_reaches(compound->getObject(compound->getAttribute("item_element"), 0), depth, 1));
    // Each new element has a path of its own.
    ArmPathElement* second = s->new_cutting_depth_element(nullptr);
    second->get_path(list);
    EXPECT_NE(arm_path_objects(&list)[1], path[1]);
    // Removing an element cuts its property from the root.
    EXPECT_TRUE(s->remove_cutting_depth_element(e));
    EXPECT_EQ(arm_attach<Grooving_strategy>(s->root())->find_all_cutting_depth(false), 1);
}

TEST_F(ArmTurningStrategies, AFeedsTwoFormsExcludeEachOtherOnlyThroughUnsetFirst) {
    auto* s = dynamic_cast<Unidirectional_turning*>(fresh(&arm_engine_def_Unidirectional_turning));
    // A put with false leaves the other form in place, so both forms can be set at once.
    s->put_lift_feed(nullptr, false);
    s->put_lift_feed_per_revolution(nullptr, false);
    EXPECT_TRUE(s->isset_lift_feed());
    EXPECT_TRUE(s->isset_lift_feed_per_revolution());
    const Path speed = path_of(s, "lift_feed");
    const Path per_revolution = path_of(s, "lift_feed_per_revolution");
    ASSERT_EQ(speed.size(), 4u);
    // Both properties carry the same name "lift feedrate" but are distinct objects. They are told
    // apart further down: [3] is "feed speed" on one path, [2] is "feed per revolution" on the
    // other.
    EXPECT_NE(speed[1], per_revolution[1]);
    EXPECT_EQ(arm_test_text(speed[1], "name"), "lift feedrate");
    EXPECT_EQ(arm_test_text(per_revolution[1], "name"), "lift feedrate");
    EXPECT_EQ(arm_test_text(speed[3], "name"), "feed speed");
    EXPECT_EQ(arm_test_text(per_revolution[2], "name"), "feed per revolution");
    // A given representation is named after its form.
    auto* given = make<stp_machining_feed_speed_representation>();
    given->name("anything");
    // Putting with true first unsets the other form. The given representation is also renamed to
    // its form's name, whatever it was called before.
    s->put_lift_feed(given, true);
    EXPECT_EQ(arm_test_text(given, "name"), "feed speed");
    EXPECT_FALSE(s->isset_lift_feed_per_revolution());
    // Unsetting cuts the per-revolution property's definition link, so that chain no longer
    // reaches the root.
    EXPECT_EQ(per_revolution[1]->getObject(per_revolution[1]->getAttribute("definition"), 0), nullptr);
    // A different turning class reading the same root sees only the given speed form.
    auto* reread = arm_attach<Contour_turning>(s->root());
    reread->populate(false);
    EXPECT_EQ(reread->get_lift_feed(), given);
    EXPECT_FALSE(reread->isset_lift_feed_per_revolution());
}

TEST_F(ArmTurningStrategies, OneTextIsOneConstantPairForEveryStrategy) {
    auto* a = dynamic_cast<Thread_strategy*>(fresh(&arm_engine_def_Thread_strategy));
    auto* b = dynamic_cast<Thread_strategy*>(fresh(&arm_engine_def_Thread_strategy));
    // Two separate strategies each put the same vocabulary word.
    a->put_threading_direction("left");
    b->put_threading_direction("left");
    const Path first = path_of(a, "threading_direction");
    const Path second = path_of(b, "threading_direction");
    ASSERT_EQ(first.size(), 5u);
    // The constant representation [3] and its item [4] are one shared pair per text, reused by
    // every strategy that puts that word.
    EXPECT_EQ(first[3], second[3]);
    EXPECT_EQ(first[4], second[4]);
    EXPECT_EQ(arm_test_text(first[1], "description"), "thread");
    EXPECT_EQ(arm_test_text(first[3], "name"), "constant");
    // Another text moves the representation link and keeps the property.
    a->put_threading_direction("right zigzag");
    const Path moved = path_of(a, "threading_direction");
    ASSERT_EQ(moved.size(), 5u);
    EXPECT_EQ(moved[1], first[1]);
    EXPECT_EQ(moved[2], first[2]);
    EXPECT_NE(moved[3], first[3]);
    EXPECT_EQ(std::string(a->get_threading_direction()), "right zigzag");
    // A text outside the vocabulary is stored but not found again.
    a->put_cut_in_amount_function("deep");
    EXPECT_EQ(std::string(a->get_cut_in_amount_function()), "deep");
    EXPECT_FALSE(arm_attach<Thread_strategy>(a->root())->find_cut_in_amount_function(false));
    a->put_cut_in_amount_function("constant removal amount");
    EXPECT_TRUE(arm_attach<Thread_strategy>(a->root())->find_cut_in_amount_function(false));
}

TEST_F(ArmTurningStrategies, TheDrillingStrategyWritesNoKindWordAndItsSpeedsRepresentations) {
    auto* s = dynamic_cast<Drilling_type_strategy*>(fresh(&arm_engine_def_Drilling_type_strategy));
    // Three null puts, one for each representation form the drilling strategy writes.
    s->put_reduced_cut_at_start(nullptr, false);
    s->put_reduced_feed_at_end(nullptr, false);
    s->put_depth_of_end(nullptr, false);
    const Path cut = path_of(s, "reduced_cut_at_start");
    const Path feed = path_of(s, "reduced_feed_at_end");
    const Path depth = path_of(s, "depth_of_end");
    ASSERT_EQ(cut.size(), 5u);
    ASSERT_EQ(feed.size(), 5u);
    ASSERT_EQ(depth.size(), 5u);
    EXPECT_EQ(arm_test_text(cut[1], "name"), "reduced cut at start");
    // The drilling property's description stays empty, where a turning strategy writes its kind
    // word.
    EXPECT_EQ(arm_test_text(cut[1], "description"), "");
    EXPECT_EQ(arm_test_text(cut[2], "name"), "relative speed");
    // The reduced cut sits under a spindle speed representation and the feed under a feed speed
    // one. This matches the fixture read above, where a feed under a spindle speed representation
    // is not found.
    EXPECT_EQ(className(cut[3]), "machining_spindle_speed_representation");
    EXPECT_EQ(className(feed[3]), "machining_feed_speed_representation");
    EXPECT_EQ(arm_test_text(feed[1], "name"), "reduced feedrate at end");
    // A depth sits under a plain representation with an unnamed link, and its value is a length
    // measure item.
    EXPECT_EQ(className(depth[3]), "representation");
    EXPECT_EQ(arm_test_text(depth[2], "name"), "");
    EXPECT_EQ(className(depth[4]), "length_measure_with_unit_and_measure_representation_item");
}

// ---- Golden file ------------------------------------------------------------------------------

TEST_F(ArmTurningStrategies, TheStrategiesFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    // One object is built for each of the eight classes in design_, and its root is kept beside
    // its definition for the recognition check.
    for (const ArmClassDef* def :
         {&arm_engine_def_Bidirectional_turning, &arm_engine_def_Unidirectional_turning,
          &arm_engine_def_Contour_turning, &arm_engine_def_Explicit_turning_strategy,
          &arm_engine_def_Grooving_strategy, &arm_engine_def_Multistep_grooving_strategy,
          &arm_engine_def_Thread_strategy, &arm_engine_def_Drilling_type_strategy})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    // Saves design_, compares it with the golden file of the same name and checks that every
    // listed root is recognised by its class. back_ is passed by address.
    arm_expect_golden_and_recognised(design_, dir_ / "turning_strategies.stp", "turning_strategies.stp", roots,
                                     &back_);
}

}  // namespace
