// The slot, round hole and boss feature classes and their value classes
// (slot end types, hole bottoms, tapers): files written by other systems
// read as the mappings say, the feature shape that the usages and depth
// share, the texts the puts write, the two bottom_at_path_end mappings,
// the measured chains, and the golden files of what these classes write.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/features/boss.h"
#include "arm/features/hole_bottoms.h"
#include "arm/features/round_hole.h"
#include "arm/features/slot.h"
#include "arm/features/slot_end_types.h"
#include "arm/features/tapers.h"
#include "arm/features/toolpath_feature.h"
#include "arm/framework/arm_save.h"
#include "arm/framework/plax_measures.h"
#include "arm/workpiece/workpiece.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"

namespace {

// A design read from a fixture, its instances by entity number.
struct ReadFile {
    // Reads the fixture under captureMessages, so whatever the reader reports is captured rather
    // than shown, and leaves design null when the read fails.
    explicit ReadFile(const char* name) {
        captureMessages([&] {
            design = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/" + name).c_str());
        });
        // Walks every object the cursor yields and indexes it by its entity number; with no design
        // the loop condition yields nullptr at once and the map stays empty.
        VeskCursor cursor;
        if (design) cursor.traverse(design);
        while (VeskObject* o = design ? cursor.next() : nullptr) by_number[o->entityNumber()] = o;
    }
    // Deleting the design frees every object in by_number, so no pointer taken from a ReadFile may
    // outlive it.
    ~ReadFile() { delete design; }
    // Uses count before indexing so that asking for an absent number returns nullptr instead of
    // inserting an empty entry into the map.
    VeskObject* operator[](int32_t n) { return by_number.count(n) ? by_number[n] : nullptr; }
    VeskDesign* design = nullptr;
    std::map<int32_t, VeskObject*> by_number;
};

// Null maps to -1, which lets a "nothing found" expectation be written as a number, as the boss
// cases do with boundary -1.
int32_t number(VeskObject* o) {
    return o ? o->entityNumber() : -1;
}

// Flattens a path list into the entity numbers of its objects, root first, so a whole path
// compares with one brace list.
std::vector<int32_t> numbers(VeskPtrList* list) {
    std::vector<int32_t> out;
    for (VeskObject* o : arm_path_objects(list)) out.push_back(number(o));
    return out;
}

// Every test runs on the design_ that ArmClassTest builds for "features.stp"; make, text,
// className and countExact used below come from that base.
class ArmFeatures : public ArmClassTest {
  protected:
    ArmFeatures() : ArmClassTest("features.stp") {}

    // Gives a fresh object of class C over a new root in design_, through C::create.
    template <class C>
    C* made() {
        return C::create(design_);
    }
    // mm and degree build measure items in millimetres and in degrees on the fixture's design, for
    // the measure cases below.
    stp_measure_representation_item* mm(double v) {
        return plax_measure(design_, v, kPlaxMillimetre);
    }
    stp_measure_representation_item* degree(double v) {
        return plax_measure(design_, v, kPlaxDegree);
    }
    std::vector<int32_t> path_numbers(VeskPtrList* list) { return numbers(list); }
};

// ---- Files written elsewhere --------------------------------------------------------------

TEST_F(ArmFeatures, ASlotWrittenElsewhereIsReadAsItsMappingSays) {
    // Every entity number used in this test refers to an instance in this fixture file.
    ReadFile f("slot_from_elsewhere.stp");
    ASSERT_NE(f.design, nullptr);
    Slot* s = arm_attach<Slot>(f[1]);
    ASSERT_NE(s, nullptr);
    // The false flag lets populate accept paths that run through another product definition shape
    // of the root; the depth expectation below depends on it.
    s->populate(false);
    EXPECT_EQ(std::string(s->get_its_id()), "S1");
    EXPECT_EQ(number(s->get_its_workpiece()), 3);
    // Both ends read "end condition occurrence"; the relationship's name
    // tells them apart, and a description in another case is none.
    EXPECT_EQ(number(s->get_start_condition()), 13);
    EXPECT_EQ(number(s->get_end_condition()), 16);
    // A linear profile is no swept shape; a square U profile is.
    EXPECT_EQ(number(s->get_swept_shape()), 24);
    EXPECT_EQ(number(s->get_course_of_travel()), 32);
    // The same list is passed to each path getter, and each result is turned into numbers at once,
    // before the list is handed to the next getter.
    ListOfVeskObject list(0);
    // Five elements: the slot root #1, the three linking nodes #10 to #12, and the end type leaf
    // #13.
    EXPECT_EQ(numbers(s->get_start_condition_path(&list)),
              (std::vector<int32_t>{1, 10, 11, 12, 13}));
    // depth runs through another product definition shape of the root,
    // which its path lists in place of the feature shape.
    ASSERT_TRUE(s->isset_depth());
    EXPECT_EQ(numbers(s->get_depth_path(&list)), (std::vector<int32_t>{1, 40, 41, 42, 43}));
    EXPECT_EQ(number(s->get_feature_placement()), 63);
    // The relating side with the text in the description is neither face.
    EXPECT_EQ(number(s->get_scra_applied_to_face()), 51);
    // Of the two face mappings, only the first is set by what this file holds.
    EXPECT_FALSE(s->isset_scra_applied_to_face_224e1());

    // The end types over the slot's ends: a radius named "radius" under a
    // property of any texts; "Radius" is none.
    auto* w = arm_attach<Woodruff_slot_end_type>(f[13]);
    // #13 is the start condition read above, now viewed as an end type in its own right.
    ASSERT_NE(w, nullptr);
    w->populate(false);
    EXPECT_EQ(number(w->get_radius()), 73);
    // Two chains: the first radius fixes the shared one, the second keeps
    // its own nodes, and only the shared ones and the items are claimed.
    auto* flat = arm_attach<Flat_slot_end_type>(f[16]);
    ASSERT_NE(flat, nullptr);
    flat->populate(false);
    // Both corner radius paths start at the flat end #16 and then run through disjoint nodes, #80
    // to #83 and #84 to #87.
    EXPECT_EQ(numbers(flat->get_corner_radius1_path(&list)),
              (std::vector<int32_t>{16, 80, 81, 82, 83}));
    EXPECT_EQ(numbers(flat->get_corner_radius2_path(&list)),
              (std::vector<int32_t>{16, 84, 85, 86, 87}));
    // Claiming fills flat->owned, which is read back as entity numbers below.
    flat->claim_objects();
    std::vector<int32_t> owned;
    for (uint32_t i = 0; i < flat->owned.count(); ++i)
        owned.push_back(number(static_cast<VeskObject*>(flat->owned.getRaw(i))));
    // #84 to #86, the second chain's own nodes, are left out; only its item #87 is claimed along
    // with the whole first chain.
    EXPECT_EQ(owned, (std::vector<int32_t>{80, 81, 82, 83, 87}));
    // Any end type takes any slot_end; the ones without attributes find
    // nothing to tell them apart.
    auto* as_woodruff_slot_end_type = arm_attach<Woodruff_slot_end_type>(f[16]);
    // Attaching a Woodruff type to the flat end #16 succeeds; only its attribute search fails.
    ASSERT_NE(as_woodruff_slot_end_type, nullptr);
    EXPECT_FALSE(as_woodruff_slot_end_type->find_radius(false));
    EXPECT_NE(arm_attach<Open_slot_end_type>(f[16]), nullptr);
    // #1 is the slot itself, not a slot end, so a loop end type cannot attach to it.
    EXPECT_EQ(arm_attach<Loop_slot_end_type>(f[1]), nullptr);
}

TEST_F(ArmFeatures, ARoundHoleWrittenElsewhereIsReadAsItsMappingSays) {
    // Entity numbers again refer to this fixture's instances.
    ReadFile f("round_hole_from_elsewhere.stp");
    ASSERT_NE(f.design, nullptr);
    Round_hole* h = arm_attach<Round_hole>(f[1]);
    ASSERT_NE(h, nullptr);
    h->populate(false);
    EXPECT_EQ(std::string(h->get_its_id()), "H1");
    EXPECT_EQ(number(h->get_diameter()), 13);
    // A taper or hole bottom without one of the kind texts is no value.
    EXPECT_EQ(number(h->get_change_in_diameter()), 16);
    EXPECT_EQ(number(h->get_bottom_condition()), 23);
    EXPECT_EQ(number(h->get_course_of_travel()), 44);
    ASSERT_TRUE(h->isset_bottom_at_path_end());
    // The two mappings hold different texts in this file, so each is read from its own chain and
    // not from the other.
    EXPECT_EQ(std::string(h->get_bottom_at_path_end()), "hole depth end");
    ASSERT_TRUE(h->isset_bottom_at_path_end_alt());
    EXPECT_EQ(std::string(h->get_bottom_at_path_end_alt()), "hole depth start");
    ListOfVeskObject list(0);
    // The alternative mapping runs nine elements deep, through the nodes #35 to #40, before its
    // leaf #41.
    EXPECT_EQ(numbers(h->get_bottom_at_path_end_alt_path(&list)),
              (std::vector<int32_t>{1, 10, 35, 36, 37, 38, 39, 40, 41}));
    // The plain mapping is only four elements long, leaving the shared node #10 by a different
    // branch, #33.
    EXPECT_EQ(numbers(h->get_bottom_at_path_end_path(&list)),
              (std::vector<int32_t>{1, 10, 33, 34}));

    // The value classes over the hole's leaves tell kinds by their items.
    auto* d = arm_attach<Diameter_taper>(f[16]);
    ASSERT_NE(d, nullptr);
    d->populate(false);
    EXPECT_EQ(number(d->get_final_diameter()), 20);
    auto* as_angle_taper = arm_attach<Angle_taper>(f[16]);
    ASSERT_NE(as_angle_taper, nullptr);
    // The angle taper attaches to the same taper but finds no angle, because the measure on it is
    // the final diameter.
    EXPECT_FALSE(as_angle_taper->find_angle(false));
    auto* c = arm_attach<Conical_hole_bottom>(f[23]);
    ASSERT_NE(c, nullptr);
    c->populate(false);
    // The conical bottom's two measures are separate items, #28 for the radius and #27 for the
    // angle.
    EXPECT_EQ(number(c->get_tip_radius()), 28);
    EXPECT_EQ(number(c->get_tip_angle()), 27);
    auto* as_spherical_hole_bottom = arm_attach<Spherical_hole_bottom>(f[23]);
    ASSERT_NE(as_spherical_hole_bottom, nullptr);
    // A spherical bottom over the conical one finds no radius: the tip radius is not taken as its
    // radius.
    EXPECT_FALSE(as_spherical_hole_bottom->find_radius(false));
    // #48 is a hole bottom whose end type has no attributes, so attaching is all there is to
    // check.
    EXPECT_NE(arm_attach<Through_bottom_condition>(f[48]), nullptr);
}

TEST_F(ArmFeatures, OnlyItsBoundaryTellsTheBossesApart) {
    ReadFile f("boss_from_elsewhere.stp");
    ASSERT_NE(f.design, nullptr);
    // root is the boss instance in the fixture, cls the class to attach, and boundary the entity
    // number its boundary search should give.
    struct Case {
        int32_t root;
        const char* cls;
        int32_t boundary;  // -1: none found
    };
    // The kind word on the feature shape is never read; a trailing blank
    // in the occurrence or a profile of another kind finds nothing.
    for (const Case& c : {Case{1, "Rectangular_boss", -1}, Case{1, "Circular_boss", -1},
                          Case{1, "Complex_boss", 19}, Case{30, "Rectangular_boss", -1},
                          Case{30, "Circular_boss", 34}, Case{30, "Complex_boss", -1}}) {
        // b keeps each case's object through the shared Boss_IF interface so slope and height are
        // checked with one code path.
        Boss_IF* b = nullptr;
        VeskObject* found = nullptr;
        const std::string cls = c.cls;
        // Each branch attaches the class named by the case and reads its boundary, because
        // get_its_boundary is called on each concrete class.
        if (cls == "Rectangular_boss") {
            auto* r = arm_attach<Rectangular_boss>(f[c.root]);
            ASSERT_NE(r, nullptr);
            r->populate(false);
            found = r->get_its_boundary();
            b = r;
        } else if (cls == "Circular_boss") {
            auto* r = arm_attach<Circular_boss>(f[c.root]);
            ASSERT_NE(r, nullptr);
            r->populate(false);
            found = r->get_its_boundary();
            b = r;
        } else {
            auto* r = arm_attach<Complex_boss>(f[c.root]);
            ASSERT_NE(r, nullptr);
            r->populate(false);
            found = r->get_its_boundary();
            b = r;
        }
        // Each row shows the boundary decides the class: on #1 only the complex boss finds one
        // (#19), on #30 only the circular boss (#34).
        EXPECT_EQ(number(found), c.boundary) << c.cls << " on #" << c.root;
        // slope needs a taper described "angle taper".
        EXPECT_EQ(number(b->get_slope()), c.root == 1 ? 13 : -1) << c.cls << " on #" << c.root;
        EXPECT_EQ(number(b->get_boss_height()), c.root == 1 ? 16 : -1)
            << c.cls << " on #" << c.root;
    }
}

// ---- Puts ----------------------------------------------------------------------------------

TEST_F(ArmFeatures, TheUsagesAndDepthShareOneFeatureShapeWithTheClasssWord) {
    // A combined boss and instanced feature root, built empty so that every node below comes from
    // the puts.
    auto* root = make<stp_boss_and_instanced_feature>();
    Rectangular_boss* b = Rectangular_boss::create_for_root(root, false);
    // A null value with the flag false makes each put build its own leaf and chain.
    b->put_slope(nullptr, false);
    b->put_boss_height(nullptr, false);
    b->put_its_boundary(nullptr, false);
    b->put_depth(nullptr, false);
    ListOfVeskObject list(0);
    // Element 1 of the five-element slope path is the feature shape that every attribute below
    // should share.
    const std::vector<VeskObject*> slope = arm_path_objects(b->get_slope_path(&list));
    ASSERT_EQ(slope.size(), 5u);
    // Member-function pointers let the three remaining path getters be checked in a single loop
    // against slope[1].
    for (auto get : {&Rectangular_boss::get_boss_height_path,
                     &Rectangular_boss::get_its_boundary_path, &Rectangular_boss::get_depth_path})
        EXPECT_EQ(arm_path_objects((b->*get)(&list))[1], slope[1]);
    // Exactly one product definition shape exists, so later puts reused the first one instead of
    // each making a new one.
    EXPECT_EQ(countExact<stp_product_definition_shape>(design_), 1);
    // The feature shape carries the class word in its description and an empty name.
    EXPECT_EQ(text(slope[1], "description"), "rectangular");
    EXPECT_EQ(text(slope[1], "name"), "");
    // Leaves built by a put carry their kind texts: "angle taper", "linear", and a rectangular
    // closed profile described "rectangular".
    EXPECT_EQ(text(b->get_slope(), "description"), "angle taper");
    EXPECT_EQ(text(b->get_boss_height(), "description"), "linear");
    EXPECT_EQ(className(b->get_its_boundary()), "rectangular_closed_profile");
    EXPECT_EQ(text(b->get_its_boundary(), "description"), "rectangular");

    // A caller's value: the taper's kind is written, the profile kept.
    auto* taper = make<stp_taper>();
    taper->description("diameter taper");
    auto* profile = make<stp_rectangular_closed_profile>();
    profile->description("mine");
    // With the flag true, the caller's objects themselves are put in place of the leaves made
    // above.
    b->put_slope(taper, true);
    b->put_its_boundary(profile, true);
    // The put rewrites the taper's kind text to match the slope, but leaves the profile's own
    // description untouched.
    EXPECT_EQ(text(taper, "description"), "angle taper");
    EXPECT_EQ(text(profile, "description"), "mine");
    // The first slope's occurrence is cut off the feature shape; a fresh
    // boss finds only the new one.
    EXPECT_EQ(text(slope[2], "of_shape"), "<null>");
    Rectangular_boss* again = arm_attach<Rectangular_boss>(root);
    ASSERT_NE(again, nullptr);
    // A strict populate on a fresh object over the same root now finds the caller's two objects.
    again->populate(true);
    EXPECT_EQ(again->get_slope(), static_cast<VeskObject*>(taper));
    EXPECT_EQ(again->get_its_boundary(), static_cast<VeskObject*>(profile));
}

TEST_F(ArmFeatures, EachClassWritesItsWordIntoTheNodesItMakes) {
    // feature is the object under test and word the class word that should appear in its
    // feature-shape nodes; slot and hole write an empty word.
    struct Case {
        ARMObject* feature;
        const char* word;
    };
    Slot* slot = made<Slot>();
    Round_hole* hole = made<Round_hole>();
    for (const Case& c :
         {Case{slot, ""}, Case{hole, ""}, Case{made<Rectangular_boss>(), "rectangular"},
          Case{made<Circular_boss>(), "circular"}, Case{made<Complex_boss>(), "complex"}}) {
        // All five classes answer the machining feature cast, so the same puts and getters apply
        // to each.
        auto* f = c.feature->cast_to_Machining_feature_IF();
        ASSERT_NE(f, nullptr);
        f->put_scra_applied_to_face(nullptr, false);
        f->put_scra_applied_to_face_224e1(nullptr, false);
        f->put_feature_placement(nullptr, false);
        // A null value adds one explicit representation element, which is read back by index 0
        // below.
        f->new_explicit_representation_element(nullptr);
        f->put_depth(nullptr, false);
        ListOfVeskObject list(0);
        // Element 1 of this face path is a node named "applied shape", and element 2 carries the
        // class word.
        const auto face = arm_path_objects(f->get_scra_applied_to_face_path(&list));
        EXPECT_EQ(text(face[2], "description"), c.word);
        EXPECT_EQ(text(face[1], "description"), "applied shape");
        // The second face mapping puts both texts on element 1, description and name, and the word
        // again on element 2.
        const auto face2 = arm_path_objects(f->get_scra_applied_to_face_224e1_path(&list));
        EXPECT_EQ(text(face2[1], "description"), c.word);
        EXPECT_EQ(text(face2[1], "name"), "applied shape");
        EXPECT_EQ(text(face2[2], "description"), c.word);
        // The placement path has two "orientation" nodes, elements 1 and 4, and element 1 also
        // carries the word.
        const auto placement = arm_path_objects(f->get_feature_placement_path(&list));
        EXPECT_EQ(text(placement[1], "name"), "orientation");
        EXPECT_EQ(text(placement[1], "description"), c.word);
        EXPECT_EQ(text(placement[4], "name"), "orientation");
        // In the depth path, element 1 holds the word and element 3 is named "maximum feature
        // limit".
        const auto depth = arm_path_objects(f->get_depth_path(&list));
        EXPECT_EQ(text(depth[1], "description"), c.word);
        EXPECT_EQ(text(depth[3], "name"), "maximum feature limit");
        ArmPathElement* e = f->get_explicit_representation_element(0);
        // The element's get_path fills the list passed by reference, which is then flattened twice
        // below.
        e->get_path(list);
        EXPECT_EQ(text(arm_path_objects(&list)[1], "description"), c.word);
        EXPECT_EQ(text(arm_path_objects(&list)[3], "name"), "explicit feature shape");
    }
}

TEST_F(ArmFeatures, ASlotsEndsAndValuesAreFoundAgainAndAPutWithoutValueMakesFindableLeaves) {
    Slot* s = made<Slot>();
    // Each put with null and false builds a fresh leaf; the start condition it makes has an empty
    // description.
    s->put_start_condition(nullptr, false);
    s->put_end_condition(nullptr, false);
    s->put_swept_shape(nullptr, false);
    s->put_course_of_travel(nullptr, false);
    EXPECT_EQ(text(s->get_start_condition(), "description"), "");
    // A swept shape the put makes itself is an open path profile.
    EXPECT_EQ(className(s->get_swept_shape()), "open_path_profile");
    Slot* g = arm_attach<Slot>(s->root());
    ASSERT_NE(g, nullptr);
    // A strict populate on a fresh slot over the same root finds the very leaves the puts made.
    g->populate(true);
    EXPECT_EQ(g->get_start_condition(), s->get_start_condition());
    EXPECT_EQ(g->get_end_condition(), s->get_end_condition());
    EXPECT_EQ(g->get_swept_shape(), s->get_swept_shape());
    EXPECT_EQ(g->get_course_of_travel(), s->get_course_of_travel());
    // A swept shape of another entity is kept by a put and a bind, not by
    // a search.
    Slot* other = made<Slot>();
    // A linear profile is accepted by the put, which marks the attribute set.
    other->put_swept_shape(make<stp_linear_profile>(), false);
    ASSERT_TRUE(other->isset_swept_shape());
    ListOfVeskObject list(0);
    // The path taken here is handed to the bind at the end of the test.
    other->get_swept_shape_path(&list);
    Slot* h = arm_attach<Slot>(other->root());
    ASSERT_NE(h, nullptr);
    // The search rejects the linear profile, yet the bind below accepts its path: a bind keeps
    // what it is handed where a search is selective.
    EXPECT_FALSE(h->find_swept_shape(false));
    EXPECT_TRUE(h->bind_swept_shape(&list));
}

TEST_F(ArmFeatures, ARoundHolesTwoBottomAtPathEndMappingsAreFoundOnlyForTheirTwoTexts) {
    struct Case {
        // text is written by both puts, and found says whether a fresh hole should find the
        // mappings again.
        const char* text;
        bool found;
    };
    for (const Case& c :
         {Case{"hole depth end", true}, Case{"hole depth start", true},
          Case{"Hole depth end", false}, Case{"hole depth end ", false}, Case{"anything", false}}) {
        Round_hole* h = made<Round_hole>();
        // Each put writes the text as given, even one the search will later refuse.
        h->put_bottom_at_path_end(c.text);
        h->put_bottom_at_path_end_alt(c.text);
        EXPECT_EQ(std::string(h->get_bottom_at_path_end()), c.text);
        EXPECT_EQ(std::string(h->get_bottom_at_path_end_alt()), c.text);
        Round_hole* g = arm_attach<Round_hole>(h->root());
        ASSERT_NE(g, nullptr);
        g->populate(false);
        // Only the exact texts count: the capital and the trailing blank cases fail as surely as
        // "anything".
        EXPECT_EQ(g->isset_bottom_at_path_end(), c.found) << c.text;
        EXPECT_EQ(g->isset_bottom_at_path_end_alt(), c.found) << c.text;
        // The three bottom occurrences are one description, three nodes.
        EXPECT_FALSE(g->isset_bottom_condition()) << c.text;
    }
    // A fresh hole carries the alternative mapping on its own, so its nine-element path can be
    // inspected.
    Round_hole* h = made<Round_hole>();
    h->put_bottom_at_path_end_alt("hole depth end");
    ListOfVeskObject list(0);
    const auto alt = arm_path_objects(h->get_bottom_at_path_end_alt_path(&list));
    ASSERT_EQ(alt.size(), 9u);
    // Elements 2, 3, 4, 5 and 8 are named "blind bottom orientation"; elements 6 and 7 are not
    // checked here.
    for (size_t k : {2u, 3u, 4u, 5u, 8u})
        EXPECT_EQ(text(alt[k], "name"), "blind bottom orientation") << k;
    // Element 4 of the chain is a hole bottom entity.
    EXPECT_EQ(className(alt[4]), "hole_bottom");
    // Unset cuts the occurrence off the feature shape and keeps the shape.
    h->unset_bottom_at_path_end_alt();
    EXPECT_EQ(text(alt[2], "of_shape"), "<null>");
    auto* as_round_hole = arm_attach<Round_hole>(h->root());
    ASSERT_NE(as_round_hole, nullptr);
    // With the occurrence cut off, a fresh hole no longer finds the mapping.
    EXPECT_FALSE(as_round_hole->find_bottom_at_path_end_alt(false));
}

TEST_F(ArmFeatures, ARoundHoleTakesAHoleBottomAndATaperOnlyByTheirKindTexts) {
    struct Case {
        // description goes on both a hole bottom and a taper; bottom and taper say which of the
        // two a fresh hole should find.
        const char* description;
        bool bottom, taper;
    };
    // Only exact lower-case kind texts count; "Flat" and an empty description are taken by
    // neither.
    for (const Case& c : {Case{"flat with taper", true, false}, Case{"through", true, false},
                          Case{"spherical", true, false}, Case{"angle taper", false, true},
                          Case{"diameter taper", false, true}, Case{"Flat", false, false},
                          Case{"", false, false}}) {
        Round_hole* h = made<Round_hole>();
        auto* bottom = make<stp_hole_bottom>();
        bottom->description(c.description);
        auto* taper = make<stp_taper>();
        taper->description(c.description);
        h->put_bottom_condition(bottom, false);
        h->put_change_in_diameter(taper, false);
        // The check uses find on a fresh hole over the root, not the values kept by the hole that
        // did the puts.
        Round_hole* g = arm_attach<Round_hole>(h->root());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->find_bottom_condition(false), c.bottom) << c.description;
        EXPECT_EQ(g->find_change_in_diameter(false), c.taper) << c.description;
    }
    // A value without description takes the kind of the value object on
    // it; without one a taper reads "angle taper", a bottom "through".
    struct Kind {
        ArmPathObject* value;
        const char* text;
    };
    for (const Kind& k : {Kind{Angle_taper::create(design_), "angle taper"},
                          Kind{Diameter_taper::create(design_), "diameter taper"},
                          Kind{Conical_hole_bottom::create(design_), "conical"},
                          Kind{Flat_hole_bottom::create(design_), "flat"},
                          Kind{Flat_with_radius_hole_bottom::create(design_), "flat with radius"},
                          Kind{Spherical_hole_bottom::create(design_), "spherical"},
                          Kind{Through_bottom_condition::create(design_), "through"}}) {
        Round_hole* h = made<Round_hole>();
        // A taper root is put as the change in diameter; any other root is viewed as a hole
        // bottom.
        if (auto* taper = arm_view_as<stp_taper>(k.value->root()))
            h->put_change_in_diameter(taper, false);
        else
            h->put_bottom_condition(arm_view_as<stp_hole_bottom>(k.value->root()), false);
        // The put fills in the kind from the value object standing on the root.
        EXPECT_EQ(text(k.value->root(), "description"), k.text);
        Round_hole* g = arm_attach<Round_hole>(h->root());
        ASSERT_NE(g, nullptr);
        g->populate(true);
        // Whichever of the two attributes the put filled, a fresh strict hole finds it again.
        EXPECT_TRUE(g->isset_change_in_diameter() || g->isset_bottom_condition()) << k.text;
    }
    // A bare taper and bottom, with no value object on them, get the default kinds the existing
    // comment above names.
    Round_hole* bare = made<Round_hole>();
    bare->put_change_in_diameter(make<stp_taper>(), false);
    bare->put_bottom_condition(make<stp_hole_bottom>(), false);
    EXPECT_EQ(text(bare->get_change_in_diameter(), "description"), "angle taper");
    EXPECT_EQ(text(bare->get_bottom_condition(), "description"), "through");

    // A put without value makes leaves that a fresh hole finds again, and
    // the path component is "linear" whatever it read before.
    Round_hole* h = made<Round_hole>();
    // A component described "curved" shows the course-of-travel put overwriting a caller's text.
    auto* course = make<stp_path_feature_component>();
    course->description("curved");
    h->put_bottom_condition(nullptr, false);
    h->put_change_in_diameter(nullptr, false);
    h->put_course_of_travel(course, false);
    EXPECT_EQ(text(course, "description"), "linear");
    Round_hole* g = arm_attach<Round_hole>(h->root());
    ASSERT_NE(g, nullptr);
    // The leaves made by null puts and the relabelled component are all found again by a strict
    // fresh hole.
    g->populate(true);
    EXPECT_TRUE(g->isset_bottom_condition());
    EXPECT_TRUE(g->isset_change_in_diameter());
    EXPECT_TRUE(g->isset_course_of_travel());
}

TEST_F(ArmFeatures, AComplexBossFindsOnlyClosedPathAndNgonBoundariesButBindsAny) {
    struct Case {
        // leaf is the boundary handed to the put (null makes one) and found says whether a fresh
        // complex boss's search accepts it.
        VeskObject* leaf;
        bool found;
    };
    for (const Case& c : {Case{nullptr, true}, Case{make<stp_ngon_closed_profile>(), true},
                          Case{make<stp_closed_path_profile>(), true},
                          Case{make<stp_circular_closed_profile>(), false},
                          Case{make<stp_shape_aspect>(), false}}) {
        Complex_boss* b = made<Complex_boss>();
        // Each leaf is viewed as a shape aspect so every case goes through the same put.
        b->put_its_boundary(arm_view_as<stp_shape_aspect>(c.leaf), false);
        ASSERT_TRUE(b->isset_its_boundary());
        if (!c.leaf) {
            // Only a boundary the put built itself is described "complex"; the caller's leaves
            // keep their own texts.
            EXPECT_EQ(text(b->get_its_boundary(), "description"), "complex");
        }
        ListOfVeskObject list(0);
        // This path is handed to the bind below, which accepts it in every case, even where the
        // search refused the boundary.
        b->get_its_boundary_path(&list);
        auto* as_complex_boss = arm_attach<Complex_boss>(b->root());
        ASSERT_NE(as_complex_boss, nullptr);
        EXPECT_EQ(as_complex_boss->find_its_boundary(false), c.found)
            << className(b->get_its_boundary());
        // A second fresh object is used so the bind is not affected by the find just made.
        auto* as_complex_boss2 = arm_attach<Complex_boss>(b->root());
        ASSERT_NE(as_complex_boss2, nullptr);
        EXPECT_TRUE(as_complex_boss2->bind_its_boundary(&list));
    }
}

TEST_F(ArmFeatures, APathThroughAnotherFeatureShapeIsTheAttributesOwnAndIsNotClaimed) {
    // The boundary path fixes the feature shape of a circular boss (its
    // first attribute); a slope through another shape of the root is held
    // as the slope's own with the flag false, and not found with it true.
    Circular_boss* a = made<Circular_boss>();
    a->put_its_boundary(nullptr, false);
    // A second boss object over the same root; its puts build their own feature shape, as the
    // assertion below shows.
    Circular_boss* other = Circular_boss::create_for_root(a->root(), false);
    ListOfVeskObject list(0);
    other->put_slope(nullptr, false);
    // other made a second feature shape for the same root.
    const auto slope = arm_path_objects(other->get_slope_path(&list));
    const auto boundary = arm_path_objects(a->get_its_boundary_path(&list));
    ASSERT_NE(slope[1], boundary[1]);

    // With the flag true, only the boundary is found; the slope through the other shape is
    // rejected.
    Circular_boss* strict = arm_attach<Circular_boss>(a->root());
    ASSERT_NE(strict, nullptr);
    strict->populate(true);
    EXPECT_TRUE(strict->isset_its_boundary());
    EXPECT_FALSE(strict->isset_slope());
    // With the flag false, the slope is found through its own shape while the boundary keeps the
    // first one.
    Circular_boss* loose = arm_attach<Circular_boss>(a->root());
    ASSERT_NE(loose, nullptr);
    loose->populate(false);
    ASSERT_TRUE(loose->isset_slope());
    EXPECT_EQ(arm_path_objects(loose->get_slope_path(&list))[1], slope[1]);
    EXPECT_EQ(arm_path_objects(loose->get_its_boundary_path(&list))[1], boundary[1]);
    // Claiming takes the boundary's feature shape into owned once and the slope's other shape not
    // at all.
    loose->claim_objects();
    std::vector<VeskObject*> owned;
    for (uint32_t i = 0; i < loose->owned.count(); ++i)
        owned.push_back(static_cast<VeskObject*>(loose->owned.getRaw(i)));
    EXPECT_EQ(std::count(owned.begin(), owned.end(), slope[1]), 0);
    EXPECT_EQ(std::count(owned.begin(), owned.end(), boundary[1]), 1);
    // Unset forgets the own shape and keeps the feature shape.
    loose->unset_slope();
    // The cut shows on the old slope occurrence, element 2, while the boundary remains set.
    EXPECT_EQ(text(slope[2], "of_shape"), "<null>");
    EXPECT_TRUE(loose->isset_its_boundary());
}

// With no explicit shape on the root, the second pass of the explicit
// items takes every representation of the root's properties: the placement
// and the depth surface become two elements, the first path giving the
// explicit nodes. Those representations stay the placement's and the
// depth's: removing the elements takes no item out of them, and a new
// element renames neither (it joins the placement's items).
inline std::string name_of(VeskObject* o) {
    // Reads the name attribute's string; a null string becomes "<null>" so it is not confused with
    // an empty name.
    const char* s = o->getStringAttr(o->getAttribute("name"), 0);
    return s ? s : "<null>";
}

template <class C>
void expect_placement_and_depth_lent(C* h) {
    // The two puts make the only explicit items the search can find on this root.
    h->put_feature_placement(nullptr, false);
    h->put_depth(nullptr, false);
    // With the flag true the search finds no explicit representation at all.
    EXPECT_EQ(C::create_for_root(h->root(), false)->find_all_explicit_representation(true), 0);
    C* g = C::create_for_root(h->root(), false);
    // With the flag false it finds two, one lent from the placement and one from the depth.
    ASSERT_EQ(g->find_all_explicit_representation(false), 2);
    // Element 0 holds the placement value and element 1 the depth value, in that order.
    EXPECT_EQ(g->get_explicit_representation_element(0)->value(), static_cast<VeskObject*>(h->get_feature_placement()));
    EXPECT_EQ(g->get_explicit_representation_element(1)->value(), static_cast<VeskObject*>(h->get_depth()));
    ListOfVeskObject first(0), placement(0), depth(0);
    g->get_explicit_representation_element(0)->get_path(first);
    const std::vector<VeskObject*> own = arm_path_objects(h->get_feature_placement_path(&placement));
    // The first element's path matches the placement path object for object, so the explicit nodes
    // are the placement's own.
    EXPECT_EQ(arm_path_objects(&first), own);
    // Element 3 of the depth path is the representation whose name must survive the edits below.
    VeskObject* depth_rep = arm_path_objects(h->get_depth_path(&depth))[3];
    const std::string placement_name = name_of(own[3]);

    // Removing an element, adding one with no value, then clearing all, are each checked below to
    // leave both attributes and their names unchanged.
    g->remove_explicit_representation_element(g->get_explicit_representation_element(1));
    ArmPathElement* added = g->new_explicit_representation_element(nullptr);
    // A new element with a null value is still set, since it joins the placement's items.
    EXPECT_TRUE(added->isset());
    g->clear_explicit_representation();
    EXPECT_EQ(g->size_explicit_representation(), 0u);
    EXPECT_TRUE(h->isset_feature_placement());
    EXPECT_TRUE(h->isset_depth());
    EXPECT_EQ(name_of(own[3]), placement_name);
    EXPECT_EQ(name_of(depth_rep), "maximum feature limit");
    // Read again, both are still found where they were.
    C* again = C::create_for_root(h->root(), false);
    ASSERT_TRUE(again->find_feature_placement(true));
    ASSERT_TRUE(again->find_depth(true));
    EXPECT_EQ(again->get_depth(), h->get_depth());
}

TEST_F(ArmFeatures, APlacementAndADepthLendTheirItemsToTheSecondPassOfTheExplicitItems) {
    // The same checks run for a hole, a boss and a toolpath feature.
    expect_placement_and_depth_lent(made<Round_hole>());
    expect_placement_and_depth_lent(made<Circular_boss>());
    expect_placement_and_depth_lent(made<Toolpath_feature>());
}

// ---- Measured value classes ------------------------------------------------------------------

TEST_F(ArmFeatures, AMeasureIsFoundByItsItemsNameAndMeasureKindOnly) {
    struct Case {
        // cls is the class searched, name the item's name, angle the item's measure kind, and
        // found the expected search result.
        const char* cls;
        const char* name;
        bool angle;  // a plane angle item, else a length
        bool found;
    };
    for (const Case& c : {Case{"Angle_taper", "taper angle", true, true},
                          Case{"Angle_taper", "taper angle", false, false},
                          Case{"Angle_taper", "Taper angle", true, false},
                          Case{"Diameter_taper", "final diameter", false, true},
                          Case{"Diameter_taper", "final diameter", true, false},
                          Case{"Diameter_taper", "final_diameter", false, false},
                          Case{"Spherical_hole_bottom", "radius", false, true},
                          Case{"Spherical_hole_bottom", "radius ", false, false},
                          Case{"Woodruff_slot_end_type", "radius", false, true},
                          Case{"Flat_with_radius_hole_bottom", "corner radius", false, true}}) {
        // The chain a put builds, then the property's texts and the item's
        // name and kind as another system might have written them.
        const std::string cls = c.cls;
        // Tapers and slot ends get their own root entities; every hole bottom class uses a hole
        // bottom root.
        VeskObject* root = cls == "Angle_taper" || cls == "Diameter_taper"
                               ? static_cast<VeskObject*>(make<stp_taper>())
                           : cls == "Woodruff_slot_end_type"
                               ? static_cast<VeskObject*>(make<stp_slot_end>())
                               : static_cast<VeskObject*>(make<stp_hole_bottom>());
        // The item's unit decides its measure kind: degrees make a plane angle, millimetres a
        // length.
        stp_measure_representation_item* item = c.angle ? degree(1.0) : mm(1.0);
        // writer builds the chain over the root that the search will later walk.
        ArmPathObject* writer = nullptr;
        if (cls == "Angle_taper")
            writer = Angle_taper::create_for_root(root, false);
        else if (cls == "Diameter_taper")
            writer = Diameter_taper::create_for_root(root, false);
        else if (cls == "Spherical_hole_bottom")
            writer = Spherical_hole_bottom::create_for_root(root, false);
        else if (cls == "Woodruff_slot_end_type")
            writer = Woodruff_slot_end_type::create_for_root(root, false);
        else
            writer = Flat_with_radius_hole_bottom::create_for_root(root, false);
        // Attribute 0 of each writer class is its measure, so one indexed put builds the chain for
        // every case.
        writer->arm_put(0, item, false);
        ListOfVeskObject list(0);
        // Element 1 of the chain is the property definition whose texts are then overwritten.
        auto* property = arm_view_as<stp_property_definition>(
            arm_path_objects(writer->arm_get_path(0, &list))[1]);
        // The property's own texts are overwritten, so only the item's name and measure kind are
        // left for the search to go by.
        property->name("elsewhere");
        property->description("elsewhere");
        item->name(c.name);
        bool found = false;
        // A fresh object of the class over the root, and its find.
        auto find_on = [&](auto* o, auto find) {
            ASSERT_NE(o, nullptr) << cls;
            found = find(o);
        };
        if (cls == "Angle_taper")
            find_on(arm_attach<Angle_taper>(root), [](auto* o) { return o->find_angle(false); });
        else if (cls == "Diameter_taper")
            find_on(arm_attach<Diameter_taper>(root),
                    [](auto* o) { return o->find_final_diameter(false); });
        else if (cls == "Spherical_hole_bottom")
            find_on(arm_attach<Spherical_hole_bottom>(root),
                    [](auto* o) { return o->find_radius(false); });
        else if (cls == "Woodruff_slot_end_type")
            find_on(arm_attach<Woodruff_slot_end_type>(root),
                    [](auto* o) { return o->find_radius(false); });
        else
            find_on(arm_attach<Flat_with_radius_hole_bottom>(root),
                    [](auto* o) { return o->find_corner_radius(false); });
        // The table shows an exact name and the right measure kind are both needed; other property
        // texts do not matter.
        EXPECT_EQ(found, c.found) << c.cls << " '" << c.name << "'";
    }
}

TEST_F(ArmFeatures, AMeasurePutNamesTheItemAndTheChainWithTheClasssTexts) {
    // A caller's item with another name shows the put renaming it.
    auto* a = Angle_taper::create_for_root(make<stp_taper>(), false);
    stp_measure_representation_item* given = degree(3.0);
    given->name("something");
    a->put_angle(given, false);
    // The put overwrites the item's name with the class's measure name.
    EXPECT_EQ(text(given, "name"), "taper angle");
    ListOfVeskObject list(0);
    auto p = arm_path_objects(a->get_angle_path(&list));
    // The chain's property (element 1) is named for the measure and described with the taper's
    // kind.
    EXPECT_EQ(text(p[1], "name"), "taper angle");
    EXPECT_EQ(text(p[1], "description"), "angle taper");
    // A second item without unset_first joins the first in the items.
    a->put_angle(nullptr, false);
    // The second item is a combined measure and plane angle entity, and the representation at
    // element 3 now holds both items.
    EXPECT_EQ(className(a->get_angle()),
              "measure_representation_item_and_plane_angle_measure_with_unit");
    EXPECT_EQ(arm_view_as<stp_representation>(p[3])->items()->count(), 2u);
    // Unset cuts the property off the root; the next put builds anew.
    a->unset_angle();
    // After the unset, p still points at the old property, whose definition is now null.
    EXPECT_EQ(arm_view_as<stp_property_definition>(p[1])->definition(), nullptr);
    a->put_angle(nullptr, false);
    // The next put builds a new property rather than reattaching the old one.
    EXPECT_NE(arm_path_objects(a->get_angle_path(&list))[1], p[1]);

    // The conical bottom's two measures share one chain named "" / "conical";
    // unsetting one leaves the other and the chain.
    auto* c = Conical_hole_bottom::create_for_root(make<stp_hole_bottom>(), false);
    c->put_tip_angle(nullptr, false);
    c->put_tip_radius(nullptr, false);
    auto angle = arm_path_objects(c->get_tip_angle_path(&list));
    auto radius = arm_path_objects(c->get_tip_radius_path(&list));
    // The first four elements, root through representation, are the same objects in both paths.
    EXPECT_EQ(std::vector<VeskObject*>(angle.begin(), angle.begin() + 4),
              std::vector<VeskObject*>(radius.begin(), radius.begin() + 4));
    EXPECT_EQ(text(angle[1], "name"), "");
    EXPECT_EQ(text(angle[1], "description"), "conical");
    // Unsetting the angle removes only its item; the property stays attached and the
    // representation keeps one item.
    c->unset_tip_angle();
    EXPECT_TRUE(c->isset_tip_radius());
    EXPECT_NE(arm_view_as<stp_property_definition>(angle[1])->definition(), nullptr);
    EXPECT_EQ(arm_view_as<stp_representation>(angle[3])->items()->count(), 1u);
    c->put_tip_angle(nullptr, false);
    // The re-put angle joins the same representation, element 3, instead of building a chain.
    EXPECT_EQ(arm_path_objects(c->get_tip_angle_path(&list))[3], angle[3]);
    // Its search and bind take only a shape definition representation.
    ListOfVeskObject bad(0);
    // The list copies the angle path but swaps element 2 for a property definition representation
    // entity.
    for (VeskObject* o : {angle[0], angle[1],
                          static_cast<VeskObject*>(make<stp_property_definition_representation>()),
                          angle[3], angle[4]})
        bad.addTransient(o);
    // Both conical and flat-with-radius bottoms refuse to bind this path.
    EXPECT_FALSE(Conical_hole_bottom::create_for_root(angle[0], false)->bind_tip_angle(&bad));
    EXPECT_TRUE(
        Flat_with_radius_hole_bottom::create_for_root(angle[0], false)->bind_corner_radius(&bad) ==
        false);
}

// A bind takes a path of exactly the attribute's length whose elements
// are of the path's entities; the texts are not looked at.
TEST_F(ArmFeatures, ABindRefusesAWrongLengthOrAnElementOfTheWrongEntity) {
    Round_hole* h = made<Round_hole>();
    // Any text serves here: a bind does not read the texts, unlike the search tested above.
    h->put_bottom_at_path_end_alt("anything");
    Angle_taper* a = Angle_taper::create(design_);
    a->put_angle(nullptr, false);
    Diameter_taper* d = Diameter_taper::create(design_);
    d->put_final_diameter(nullptr, false);
    ListOfVeskObject list(0);
    const Path alt = path(h->get_bottom_at_path_end_alt_path(&list));
    const Path angle = path(a->get_angle_path(&list));
    const Path diameter = path(d->get_final_diameter_path(&list));
    // Takes the path by value, so each case gets its own copy with element k replaced.
    auto with = [](Path p, size_t k, VeskObject* o) {
        p[k] = o;
        return p;
    };
    struct Case {
        const char* what;
        // cls is used only for its class and root; a fresh object of that class is built for each
        // case.
        ArmPathObject* cls;  // a fresh object of this class over its root binds
        const char* attr;
        Path path;
        bool bound;
    };
    // One correct path per attribute, then copies that are one element short or have one element
    // of the wrong entity.
    const Case cases[] = {
        {"alt path", h, "bottom_at_path_end_alt", alt, true},
        {"alt path of 8", h, "bottom_at_path_end_alt", Path(alt.begin(), alt.end() - 1), false},
        {"alt path with a plain shape representation", h, "bottom_at_path_end_alt",
         with(alt, 7, make<stp_shape_representation>()), false},
        {"angle path", a, "angle", angle, true},
        {"angle with a length item", a, "angle", with(angle, 4, diameter[4]), false},
        {"final diameter with its own item", d, "final_diameter", diameter, true},
        {"final diameter with an angle item", d, "final_diameter", with(diameter, 4, angle[4]),
         false},
    };
    for (const Case& c : cases) {
        const ArmClassDef* def = c.cls->info()->def;
        // The fresh object is built from the class definition, so one loop serves every class.
        ArmPathObject* f = def->create_for_root(c.cls->root(), false);
        const int at = f->info()->attribute(c.attr);
        // The bind result must match isset afterwards: a refused bind leaves the attribute unset.
        EXPECT_EQ(f->arm_bind(at, as_list(c.path)), c.bound) << c.what;
        EXPECT_EQ(f->arm_isset(at), c.bound) << c.what;
    }
    // Six elements, one more than an angle path, is refused just as four is.
    Path six = angle;
    six.push_back(angle[4]);
    EXPECT_FALSE(Angle_taper::create_for_root(a->root(), false)->bind_angle(as_list(six)));
    EXPECT_FALSE(Angle_taper::create_for_root(a->root(), false)
                     ->bind_angle(as_list(Path(angle.begin(), angle.end() - 1))));
}

// ---- Casts
// ---------------------------------------------------------------------------------------

struct TypeCast {
    const char* name;
    bool (*cast)(ARMObject*);
};
// The class list file expands ARM_TYPE once per type into a kCasts row.
const TypeCast kCasts[] = {
#define ARM_TYPE(Name, abstract) \
    {#Name, [](ARMObject* o) { return o->cast_to_##Name##_IF() != nullptr; }},
#include "arm/framework/arm_class_list.inc"
};
struct Implements {
    const char* cls;
    const char* iface;
};
// The same file expands ARM_IMPLEMENTS into class and interface name pairs.
const Implements kImplements[] = {
#define ARM_IMPLEMENTS(Name, Interface) {#Name, #Interface},
#include "arm/framework/arm_class_list.inc"
};

// Each class answers the casts to the interfaces the class list gives it,
// and no other.
TEST_F(ArmFeatures, EachClassAnswersTheCastsOfItsInterfacesOnly) {
    // The seventeen classes of this test; every other engine class is skipped.
    const std::vector<std::string> ours = {"Slot",
                                           "Woodruff_slot_end_type",
                                           "Flat_slot_end_type",
                                           "Open_slot_end_type",
                                           "Loop_slot_end_type",
                                           "Radiused_slot_end_type",
                                           "Round_hole",
                                           "Through_bottom_condition",
                                           "Flat_hole_bottom",
                                           "Flat_with_radius_hole_bottom",
                                           "Spherical_hole_bottom",
                                           "Conical_hole_bottom",
                                           "Angle_taper",
                                           "Diameter_taper",
                                           "Rectangular_boss",
                                           "Circular_boss",
                                           "Complex_boss"};
    int classes = 0;
    for (const ArmClassDef* def : arm_engine_classes()) {
        if (std::find(ours.begin(), ours.end(), def->name) == ours.end()) continue;
        ++classes;
        // Each class is built on a new root made for it by the engine.
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), false);
        for (const TypeCast& t : kCasts) {
            bool want = false;
            // A cast is wanted only if some ARM_IMPLEMENTS row pairs this class with the cast's
            // name plus "_IF".
            for (const Implements& i : kImplements)
                want = want ||
                       (def->name == std::string(i.cls) && std::string(t.name) + "_IF" == i.iface);
            EXPECT_EQ(t.cast(o), want) << def->name << " as " << t.name;
        }
    }
    // The count guards against a name in ours that the engine no longer lists, which the loop
    // would skip silently.
    EXPECT_EQ(classes, 17);
}

// ---- Display and report
// ----------------------------------------------------------------------------

TEST_F(ArmFeatures, DisplayAndReportOfAFreshAndOfAPartlySetFeature) {
    // A fresh slot with nothing set, over a combined instanced feature and slot root.
    Slot* s = Slot::create_for_root(make<stp_instanced_feature_and_slot>(), false);
    testing::internal::CaptureStdout();
    s->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    // The first line gives the class, "#0" and the root's entity name in parentheses.
    EXPECT_EQ(shown.substr(0, shown.find('\n') + 1), "Slot: #0 (instanced_feature_and_slot)\n");
    // Unset attributes are listed as "<UNSET>" with four spaces of indent, while no
    // "feature_placement_rep" line appears at all.
    EXPECT_NE(shown.find("    start_condition: <UNSET>\n"), std::string::npos);
    EXPECT_EQ(shown.find("feature_placement_rep"), std::string::npos);
    auto* o = Open_slot_end_type::create_for_root(make<stp_slot_end>(), false);
    testing::internal::CaptureStdout();
    o->display();
    // An end type without attributes prints its header line and nothing else.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Open_slot_end_type: #0 (slot_end)\n");
    // The header's two lines and the closing blank, no attribute line.
    const std::string report = o->report().text();
    // The report of that end type is just the report header plus one trailing blank.
    EXPECT_EQ(report, std::string(arm_report_header(o).text()) + " ");
}

// ---- Golden files
// --------------------------------------------------------------------------------

// Each group written with every attribute set, compared with its golden
// file, read back and recognised on fresh objects.
TEST_F(ArmFeatures, EachGroupsFileIsGoldenAndReadBackAsWritten) {
    struct Group {
        // file is both the saved file's name and the golden it is compared against; build fills
        // the design and returns the objects to find again.
        const char* file;
        std::vector<ArmPathObject*> (*build)(VeskDesign*);
    };
    // Slots with both end types filled by measures, and the attribute-free end types added on
    // their own roots.
    auto slots = [](VeskDesign* d) {
        Slot* s = Slot::create(d);
        s->put_its_id("slot 1");
        s->put_its_workpiece(nullptr, false);
        Woodruff_slot_end_type* w = Woodruff_slot_end_type::create(d);
        w->put_radius(plax_measure(d, 3.0, kPlaxMillimetre), false);
        Flat_slot_end_type* f = Flat_slot_end_type::create(d);
        f->put_corner_radius1(plax_measure(d, 1.0, kPlaxMillimetre), false);
        f->put_corner_radius2(plax_measure(d, 2.0, kPlaxMillimetre), false);
        // The end type objects' roots are viewed as slot ends and put as the slot's two ends.
        s->put_start_condition(arm_view_as<stp_slot_end>(w->root()), false);
        s->put_end_condition(arm_view_as<stp_slot_end>(f->root()), false);
        s->put_swept_shape(nullptr, false);
        s->put_course_of_travel(nullptr, false);
        s->put_depth(nullptr, false);
        s->put_feature_placement(nullptr, false);
        s->put_scra_applied_to_face(nullptr, false);
        std::vector<ArmPathObject*> out{s, w, f};
        out.push_back(Open_slot_end_type::create(d));
        out.push_back(Loop_slot_end_type::create(d));
        out.push_back(Radiused_slot_end_type::create(d));
        return out;
    };
    // A hole whose taper and bottom are value objects with measures, plus one object of each
    // remaining value class.
    auto holes = [](VeskDesign* d) {
        Round_hole* h = Round_hole::create(d);
        h->put_its_id("hole 1");
        Diameter_taper* t = Diameter_taper::create(d);
        t->put_final_diameter(plax_measure(d, 8.0, kPlaxMillimetre), false);
        Conical_hole_bottom* c = Conical_hole_bottom::create(d);
        c->put_tip_angle(plax_measure(d, 118.0, kPlaxDegree), false);
        c->put_tip_radius(plax_measure(d, 0.5, kPlaxMillimetre), false);
        h->put_change_in_diameter(arm_view_as<stp_taper>(t->root()), false);
        h->put_bottom_condition(arm_view_as<stp_hole_bottom>(c->root()), false);
        h->put_diameter(nullptr, false);
        h->put_course_of_travel(nullptr, false);
        h->put_bottom_at_path_end("hole depth end");
        // Both mappings are given "hole depth end", a text the search accepts.
        h->put_bottom_at_path_end_alt("hole depth end");
        h->put_depth(nullptr, false);
        Angle_taper* a = Angle_taper::create(d);
        a->put_angle(plax_measure(d, 5.0, kPlaxDegree), false);
        Flat_with_radius_hole_bottom* fr = Flat_with_radius_hole_bottom::create(d);
        fr->put_corner_radius(plax_measure(d, 1.0, kPlaxMillimetre), false);
        Spherical_hole_bottom* sp = Spherical_hole_bottom::create(d);
        sp->put_radius(plax_measure(d, 4.0, kPlaxMillimetre), false);
        return std::vector<ArmPathObject*>{
            h, t, c, a, fr, sp, Flat_hole_bottom::create(d), Through_bottom_condition::create(d)};
    };
    // Three bosses; only the rectangular one gets a slope carrying a measured angle taper.
    auto bosses = [](VeskDesign* d) {
        std::vector<ArmPathObject*> out;
        Rectangular_boss* r = Rectangular_boss::create(d);
        Circular_boss* c = Circular_boss::create(d);
        Complex_boss* x = Complex_boss::create(d);
        r->put_its_id("boss 1");
        Angle_taper* a = Angle_taper::create(d);
        a->put_angle(plax_measure(d, 2.0, kPlaxDegree), false);
        r->put_slope(arm_view_as<stp_taper>(a->root()), false);
        for (Boss_IF* b : std::initializer_list<Boss_IF*>{r, c, x}) {
            // The rectangular boss's slope is already set, so only the other two get a fresh
            // slope.
            if (!b->isset_slope()) b->put_slope(nullptr, false);
            b->put_boss_height(nullptr, false);
            b->put_depth(nullptr, false);
        }
        r->put_its_boundary(nullptr, false);
        c->put_its_boundary(nullptr, false);
        x->put_its_boundary(nullptr, false);
        c->put_scra_applied_to_face_224e1(nullptr, false);
        // Only the complex boss gets an explicit representation element and only the circular one
        // the second face mapping.
        x->new_explicit_representation_element(nullptr);
        return std::vector<ArmPathObject*>{r, a, c, x};
    };
    // The unary plus turns each captureless lambda into the function pointer that Group holds.
    for (const Group& g :
         {Group{"slots.stp", +slots}, Group{"holes.stp", +holes}, Group{"bosses.stp", +bosses}}) {
        // Each group gets a fresh design at its own file path, so the three files do not mix.
        delete design_;
        design_ = arm_test_design((dir_ / g.file).c_str());
        const std::vector<ArmPathObject*> objects = g.build(design_);
        bool ok = false;
        // The save runs inside captureMessages and must report success before the file is read.
        captureMessages([&] { ok = arm_save(design_); });
        ASSERT_TRUE(ok) << g.file;
        const std::string written = readFile(dir_ / g.file);
        // p21_check returns an empty string when the written text passes its check against the
        // schema.
        EXPECT_EQ(p21_check(written, aim_schema_design()), "") << g.file;
        expect_golden(dir_ / g.file, g.file);
        VeskDesign* back = nullptr;
        // The file is read into a second design, and its objects are indexed by entity number as
        // in ReadFile.
        captureMessages([&] { back = vesk_read_file((dir_ / g.file).c_str()); });
        ASSERT_NE(back, nullptr) << g.file;
        std::map<int32_t, VeskObject*> by_number;
        VeskCursor cursor;
        cursor.traverse(back);
        while (VeskObject* o = cursor.next()) by_number[o->entityNumber()] = o;
        for (ArmPathObject* o : objects) {
            const ArmClassInfo* info = o->info();
            // The object read back is found on the instance bearing the same entity number as the
            // written object's root.
            ARMObject* r = arm_type_descriptor(info->position)->find(by_number[number(o->root())]);
            auto* f = dynamic_cast<ArmPathObject*>(r);
            ASSERT_NE(f, nullptr) << info->def->name;
            f->populate(false);
            for (const ArmAttrInfo& a : info->attributes) {
                // Skipped and aggregate attributes are not compared; every other attribute's path
                // must match.
                if (a.skipped() || a.row->kind == ArmKind::kAggregate) continue;
                ListOfVeskObject want(0), got(0);
                // Paths compare as entity numbers, so the written and the read objects must carry
                // the same numbers.
                EXPECT_EQ(numbers(f->arm_get_path(a.index, &got)),
                          numbers(o->arm_get_path(a.index, &want)))
                    << info->def->name << "." << a.row->name;
            }
        }
        // The read-back design is freed before the next group replaces design_.
        delete back;
    }
}

}  // namespace
