// The hole-making tools on machining_tool (drills, countersink,
// counterbore, reamers, combined drill and tap): tools written by another
// system read as the leaf tests say, the step drill's two list-held
// aggregates, the claim orders the classes differ by, and the golden
// exchange files of each group read back and recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/framework/plax_measures.h"
#include "arm/holemaking_tools/combined_drill_and_reamer.h"
#include "arm/holemaking_tools/combined_drill_and_tap.h"
#include "arm/holemaking_tools/counterbore.h"
#include "arm/holemaking_tools/countersink.h"
#include "arm/holemaking_tools/reaming_cutting_tool.h"
#include "arm/holemaking_tools/spade_drill.h"
#include "arm/holemaking_tools/step_drill.h"
#include "arm/holemaking_tools/tapered_drill.h"
#include "arm/holemaking_tools/tapered_reamer.h"
#include "arm_golden.h"
#include "vesk/cursor.h"
#include "vesk/formats/format_registry.h"
#include "vesk/union.h"

namespace {

// Fixture for the hole-making tool classes on a design named "holemaking.stp". Its helpers make
// measure items, read string attributes and format entity references. Two owned designs hold the
// fixture read by a test and the design written and read back, so that objects found in them stay
// valid until the test ends.
class ArmHolemakingTools : public ArmClassTest {
protected:
    ArmHolemakingTools() : ArmClassTest("holemaking.stp") {}

    // A measure item in the fixture's design, in millimetres here and in degrees on the next line.
    // The tests use mm for lengths and diameters and degree for angles, so a bind that checks
    // kinds can be handed the wrong kind on purpose, as with degree(3.0) put where a step length
    // belongs.
    stp_measure_representation_item* mm(double v) { return plax_measure(design_, v, kPlaxMillimetre); }
    stp_measure_representation_item* degree(double v) { return plax_measure(design_, v, kPlaxDegree); }

    // The string at index 0 of the named attribute, or "<null>" when the object is null or holds
    // no string there. An unset name therefore stays distinct from the empty name "", which the
    // tests expect on nodes they made themselves.
    static std::string text(VeskObject* o, const char* attr) {
        const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
        return s ? s : "<null>";
    }
    // Joins entity numbers in the form the display and report lines use: the first gets "#" alone
    // and each later one ", #". A path of entities 3, 7 and 9 gives "#3, #7, #9"; an empty path
    // gives "".
    static std::string refs(const Path& p) {
        std::string out;
        for (VeskObject* o : p) out += (out.empty() ? "#" : ", #") + std::to_string(o->entityNumber());
        return out;
    }
    // The design read from a fixture of this suite; deleted after the test.
    VeskDesign* read_fixture(const char* name) {
        VeskDesign* read = nullptr;
        // The read runs inside captureMessages, so the reader's diagnostics do not reach the test
        // output; a failed read leaves null.
        captureMessages([&] { read = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/" + name).c_str()); });
        // reset deletes any design read earlier in the same test, so objects found in that design
        // must not be used after a second read.
        read_.reset(read);
        return read;
    }
    std::unique_ptr<VeskDesign> read_;
    // Holds the design that arm_write_and_read returns, so the golden tests can look up tools in
    // it after the write.
    std::unique_ptr<VeskDesign> back_;
};

// The machining_tool of that name in the design; null when none.
VeskObject* tool_named(VeskDesign* design, const char* name) {
    // Walks every object of the design, but only in the machining_tool domain.
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domain(stp_machining_tool::typePtr.get()->domain());
    while (VeskObject* o = cursor.next())
        if (auto* t = arm_view_as<stp_machining_tool>(o); t && t->name() && std::string(t->name()) == name) return o;
    return nullptr;
}

template <class T>
T* found(VeskObject* root) {
    // find may hand back an object of another class, and then the cast gives null and nothing is
    // populated. When it is of class T, populate(false) fills every attribute from the existing
    // instances, which is how all the read-back checks see a file.
    auto* t = dynamic_cast<T*>(T::find(root));
    if (t) t->populate(false);
    return t;
}

// An object of the class on a new machining_tool, as find makes it (no
// resource kind, no name).
template <class T>
T* bare(VeskDesign* design) {
    // Unlike found, this does no populate. Every attribute starts unset, and a put builds its
    // whole path on the bare tool.
    return dynamic_cast<T*>(T::find(vesk_make_in_design<stp_machining_tool>(design, nullptr)));
}

template <class T>
ArmPathObject* bare_object(VeskDesign* design) {
    // Exists only so that each class fits one function pointer type, ArmPathObject*
    // (*)(VeskDesign*), in the claim-order table.
    return bare<T>(design);
}

// -1 stands for a null object, so expectations on absent nodes still compare as numbers.
int32_t number(VeskObject* o) { return o ? static_cast<int32_t>(o->entityNumber()) : -1; }

// A measure item's value in its own unit; -1 for none.
double value_of(VeskObject* m) {
    auto* measure = arm_view_as<stp_measure_with_unit>(m);
    // arm_view_as gives null for an object that is no measure_with_unit, so such a value also
    // reads as -1.
    return measure ? plax_measure_value(measure, 0) : -1.0;
}

// The entity numbers of the values of elements 0 .. n-1.
template <class Get>
std::vector<int32_t> value_numbers(uint32_t n, Get element) {
    std::vector<int32_t> out;
    // element(i) must not be null; a null value inside an element shows up as -1 in the result.
    for (uint32_t i = 0; i < n; ++i) out.push_back(number(element(i)->value()));
    return out;
}

// ---- Drills, countersink and counterbore written elsewhere ----------------------------------

TEST_F(ArmHolemakingTools, AStepDrillReadsEveryMemberOfItsNamedLengthListsInOrder) {
    // The fixture's tool "S1" carries the members of several lists and sets. Only the list named
    // exactly "step lengths" counts toward step_length.
    VeskDesign* read = read_fixture("drills_from_elsewhere.stp");
    ASSERT_NE(read, nullptr);
    VeskObject* root = tool_named(read, "S1");
    ASSERT_NE(root, nullptr);
    Step_drill* s = found<Step_drill>(root);
    ASSERT_NE(s, nullptr);
    // Three lengths of the list "step lengths" (the plane angle member is
    // none); not the list "Step lengths", nor the set, nor the one under
    // "Tool body".
    ASSERT_EQ(s->size_step_length(), 3u);
    // Entities 14, 15 and 16 are the three length members, in list order.
    EXPECT_EQ(value_numbers(3, [&](uint32_t i) { return s->get_step_length_element(i); }),
              (std::vector<int32_t>{14, 15, 16}));
    ListOfVeskObject list(0);
    for (uint32_t i = 0; i < 3; ++i) {
        ArmPathElement* e = s->get_step_length_element(i);
        EXPECT_TRUE(e->isset());
        e->get_path(list);
        std::vector<int32_t> p;
        for (VeskObject* o : path(&list)) p.push_back(number(o));
        // Each step path is the root #1, then property #10, property representation #11, body
        // representation #12 and list item #13, then one member. The first five nodes are shared
        // by all three elements; only the last one differs.
        EXPECT_EQ(p, (std::vector<int32_t>{1, 10, 11, 12, 13, 14 + static_cast<int32_t>(i)}));
    }
    ASSERT_EQ(s->size_diameters(), 2u);
    EXPECT_EQ(value_numbers(2, [&](uint32_t i) { return s->get_diameters_element(i); }),
              (std::vector<int32_t>{21, 22}));
    // The point angle is read from the same tool, and it is the same item #5 that the other
    // drilling classes read in the next test.
    EXPECT_EQ(number(s->get_point_angle()), 5);
    EXPECT_EQ(std::string(s->get_its_id()), "S1");
    // find all only appends: a second run gives every element again.
    EXPECT_EQ(s->find_all_step_length(false), 3);
    EXPECT_EQ(s->size_step_length(), 6u);
    // No element carries a key: the no-key marker finds the first.
    EXPECT_EQ(s->find_step_length_element(kArmUnsetReal), s->get_step_length_element(0));
    EXPECT_EQ(s->find_step_length_element(0.0), nullptr);
}

TEST_F(ArmHolemakingTools, DrillsReadTheirLengthsAndAnglesByTheItemsNameAndKind) {
    VeskDesign* read = read_fixture("drills_from_elsewhere.stp");
    ASSERT_NE(read, nullptr);
    VeskObject* root = tool_named(read, "S1");
    // The countersink's two lengths share one property and representation
    // written with the kind word of another class.
    Countersink* c = found<Countersink>(root);
    ASSERT_NE(c, nullptr);
    // Each call gets its own empty list kept by the suite, so the two paths stay apart and both
    // can be compared afterward.
    Path min = path(c->get_minimum_cutting_diameter_path(as_list({})));
    Path max = path(c->get_maximum_usable_length_path(as_list({})));
    ASSERT_EQ(min.size(), 5u);
    ASSERT_EQ(max.size(), 5u);
    EXPECT_EQ(number(min[4]), 6);
    EXPECT_EQ(number(max[4]), 7);
    // Root, property #2, property representation and representation are the same nodes for both
    // attributes; only the items differ, #6 against #7.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(min[k], max[k]);
    EXPECT_EQ(number(min[1]), 2);
    EXPECT_EQ(number(c->get_point_angle()), 5);
    EXPECT_FALSE(c->isset_effective_cutting_diameter());

    // A length named "taper angle" is no taper angle.
    Tapered_drill* t = found<Tapered_drill>(root);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isset_taper_angle());
    EXPECT_EQ(number(t->get_point_angle()), 5);
    // The spade drill and the counterbore read the same point angle through
    // Drilling_cutting_tool_IF, the interface the cast test expects both to answer.
    for (ArmPathObject* other : {static_cast<ArmPathObject*>(found<Spade_drill>(root)),
                                 static_cast<ArmPathObject*>(found<Counterbore>(root))}) {
        ASSERT_NE(other, nullptr);
        auto* drill = dynamic_cast<Drilling_cutting_tool_IF*>(other);
        EXPECT_EQ(number(drill->get_point_angle()), 5) << other->type_name();
    }
}

// ---- Taps and reamers written elsewhere --------------------------------------------------------

TEST_F(ArmHolemakingTools, TapsAndReamersReadTheirOwnItemsFromSharedRepresentations) {
    VeskDesign* read = read_fixture("reamers_from_elsewhere.stp");
    ASSERT_NE(read, nullptr);
    VeskObject* root = tool_named(read, "R1");
    ASSERT_NE(root, nullptr);

    Reaming_cutting_tool* r = found<Reaming_cutting_tool>(root);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(number(r->get_taper_length()), 5);
    // The hand of cut is held as text, so the comparison goes through std::string.
    EXPECT_EQ(std::string(r->get_hand_of_cut()), "right");
    EXPECT_FALSE(r->isset_coolant_through_tool());  // "Supported"
    EXPECT_EQ(number(r->get_its_usage()), 41);
    ASSERT_EQ(r->size_its_cutting_edges(), 1u);
    EXPECT_EQ(number(r->get_its_cutting_edges_element(0)->value()), 51);

    // Taper length and angle in one representation, each its own item; an
    // item named "taper" is neither.
    Tapered_reamer* tr = found<Tapered_reamer>(root);
    ASSERT_NE(tr, nullptr);
    // Only the angle's path is checked for size. The equal index 3 shows that the length and the
    // angle come from one representation.
    Path length = path(tr->get_taper_length_path(as_list({})));
    Path angle = path(tr->get_taper_angle_path(as_list({})));
    ASSERT_EQ(angle.size(), 5u);
    EXPECT_EQ(number(angle[4]), 6);
    EXPECT_EQ(angle[3], length[3]);

    // Of two lengths named "drill length" in one set the later; a measure
    // that is no length is passed over.
    Combined_drill_and_reamer* cdr = found<Combined_drill_and_reamer>(root);
    ASSERT_NE(cdr, nullptr);
    EXPECT_EQ(number(cdr->get_drill_length()), 14);
    EXPECT_EQ(number(cdr->get_taper_length()), 5);

    // The thread; the size under a "tool body " property (a trailing
    // blank) is not the one read.
    Combined_drill_and_tap* cdt = found<Combined_drill_and_tap>(root);
    ASSERT_NE(cdt, nullptr);
    // The count is held as a double, not as a measure item.
    EXPECT_DOUBLE_EQ(cdt->get_taper_thread_count(), 3.0);
    EXPECT_EQ(std::string(cdt->get_thread_form_type()), "UNC");
    EXPECT_EQ(number(cdt->get_thread_size()), 35);
    EXPECT_EQ(number(cdt->get_thread_pitch()), 36);
    EXPECT_EQ(number(cdt->get_drill_length()), 14);
    EXPECT_FALSE(cdt->isset_overall_assembly_length());
}

// ---- Step drill ---------------------------------------------------------------------------------

TEST_F(ArmHolemakingTools, EachNewStepBuildsAWholePathAroundAListOfOne) {
    Step_drill* s = Step_drill::create(design_);
    // The resource properties are counted before the new elements, so that the difference below is
    // exactly what the elements added.
    const int properties = countExact<stp_resource_property>(design_);
    for (int i = 0; i < 3; ++i) s->new_step_length_element(nullptr);
    s->new_diameters_element(mm(8.0));
    // Each new element, length or diameter alike, adds its own resource property: three lengths
    // plus one diameter make 4. It also adds its own compound item, and the design holds 4 of
    // those in all.
    EXPECT_EQ(countExact<stp_resource_property>(design_) - properties, 4);
    EXPECT_EQ(countExact<stp_compound_representation_item>(design_), 4);
    // Three items made by the length elements with a null value, plus the one made by mm(8.0).
    EXPECT_EQ(countExact<stp_length_measure_with_unit_and_measure_representation_item>(design_), 3 + 1);

    ArmPathElement* e = s->get_step_length_element(0);
    ASSERT_TRUE(e->isset());
    ListOfVeskObject list(0);
    e->get_path(list);
    const Path p = path(&list);
    ASSERT_EQ(p.size(), 6u);
    // The element's path: root, "tool body" property, property representation, body
    // representation, the list item, and the value. Both texts on the property nodes carry the
    // kind words "step drill".
    EXPECT_EQ(text(p[1], "name"), "tool body");
    EXPECT_EQ(text(p[1], "description"), "step drill");
    EXPECT_EQ(text(p[2], "name"), "");
    EXPECT_EQ(text(p[2], "description"), "step drill");
    EXPECT_EQ(className(p[3]), "machining_tool_body_representation");
    EXPECT_EQ(text(p[4], "name"), "step lengths");
    EXPECT_EQ(text(p[5], "name"), "");  // a value the element made
    auto* compound = arm_view_as<stp_compound_representation_item>(p[4]);
    VeskObject* select = compound->item_element();
    ASSERT_NE(select, nullptr);
    // The compound's item_element is a select whose chosen member is an aggregate holding just
    // this element's value, one list per element.
    VeskAggregate* members = dynamic_cast<VeskAggregate*>(arm_select_value(select));
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->count(), 1u);
    EXPECT_STREQ(arm_view_as<VeskUnion>(select)->chosenName(), "_list_representation_item");

    // A caller's value keeps its own name, one without a name gets the
    // empty one; the list item is named for the aggregate.
    stp_measure_representation_item* given = mm(12.0);
    given->name("step two");
    ArmPathElement* d = s->new_diameters_element(given);
    d->get_path(list);
    // The list item is named for its aggregate: "step diameters" here against "step lengths" for
    // lengths.
    EXPECT_EQ(text(path(&list)[4], "name"), "step diameters");
    EXPECT_STREQ(given->name(), "step two");
    ArmPathElement* first_diameter = s->get_diameters_element(0);
    ASSERT_NE(arm_view_as<stp_measure_representation_item>(first_diameter->value())->name(), nullptr);
    // A value the element made has the empty name, not a null one.
    EXPECT_STREQ(arm_view_as<stp_measure_representation_item>(first_diameter->value())->name(), "");

    // Read back: lengths and diameters are told apart by the list's name;
    // three lengths against two diameters is no fault.
    Step_drill* back = found<Step_drill>(s->root());
    EXPECT_EQ(back->size_step_length(), 3u);
    EXPECT_EQ(back->size_diameters(), 2u);
    EXPECT_EQ(back->get_diameters_element(1)->value(), given);
}

TEST_F(ArmHolemakingTools, RemovingAStepCutsItsPropertyAndKeepsTheValueInItsList) {
    Step_drill* s = Step_drill::create(design_);
    ArmPathElement* first = s->new_step_length_element(mm(10.0));
    s->new_step_length_element(mm(20.0));
    ListOfVeskObject list(0);
    first->get_path(list);
    const Path p = path(&list);
    // p[5] is the value inside the element's one-member list.
    VeskObject* value = p[5];
    // remove answers false once it took the element out, true when it was not there.
    EXPECT_FALSE(s->remove_step_length_element(first));  // removed: no longer there
    // Once removed, the same element answers true, and so does null: true means nothing was taken
    // out.
    EXPECT_TRUE(s->remove_step_length_element(first));
    EXPECT_TRUE(s->remove_step_length_element(nullptr));
    EXPECT_EQ(s->size_step_length(), 1u);
    // Removal cuts only the property's resource link. The list keeps its member, and a fresh find
    // sees only the remaining step.
    EXPECT_EQ(p[1]->getObject(p[1]->getAttribute("resource"), 0), nullptr);
    VeskAggregate* members =
        dynamic_cast<VeskAggregate*>(arm_select_value(arm_view_as<stp_compound_representation_item>(p[4])->item_element()));
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->count(), 1u);
    EXPECT_EQ(arm_element(members, 0), value);
    EXPECT_EQ(found<Step_drill>(s->root())->size_step_length(), 1u);

    // Cleared, nothing is found again; every instance stays.
    s->clear_step_length();
    EXPECT_EQ(found<Step_drill>(s->root())->size_step_length(), 0u);
    EXPECT_NE(value->design(), nullptr);
}

TEST_F(ArmHolemakingTools, ABindTakesTheFirstSixOfAStepPathWhenTheirKindsFit) {
    Step_drill* s = Step_drill::create(design_);
    ArmPathElement* made = s->new_step_length_element(nullptr);
    ListOfVeskObject list(0);
    made->get_path(list);
    Path p = path(&list);
    Step_drill* other = found<Step_drill>(s->root());
    other->clear_step_length();
    Path longer = p;
    longer.push_back(p[1]);
    // A path of seven is bound from its first six nodes; the one extra node is ignored.
    EXPECT_TRUE(other->bind_step_length_element(as_list(longer)));
    EXPECT_TRUE(other->bind_step_length_element(as_list(p)));
    EXPECT_EQ(other->size_step_length(), 2u);
    Path shorter(p.begin(), p.end() - 1);
    // Five nodes are too few, and an angle item in the value's place does not fit a length. Both
    // are refused, so the size stays at 2.
    EXPECT_FALSE(other->bind_step_length_element(as_list(shorter)));
    Path angle = p;
    angle[5] = degree(3.0);
    EXPECT_FALSE(other->bind_step_length_element(as_list(angle)));
    EXPECT_EQ(other->size_step_length(), 2u);
}

TEST_F(ArmHolemakingTools, AStepElementShowsItsNoKeyAndItsSixReferences) {
    Step_drill* s = Step_drill::create(design_);
    ArmPathElement* d = s->new_diameters_element(nullptr);
    s->new_step_length_element(nullptr);
    s->new_step_length_element(nullptr);
    ListOfVeskObject list(0);
    d->get_path(list);
    const Path p = path(&list);
    testing::internal::CaptureStdout();
    s->display_diameters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "    Diameters: [*] " + refs(p) + " #" + std::to_string(p[5]->entityNumber()) +
                  " (length_measure_with_unit_and_measure_representation_item) \n");
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < 2; ++i) {
        s->get_step_length_element(i)->get_path(list);
        lines.push_back("STEP_LENGTH [*]: " + refs(path(&list)));
    }
    // The aggregate report joins its elements with "\n * " and has no trailing newline. The full
    // report wraps each element line in " * " and a newline.
    EXPECT_EQ(std::string(s->step_length_report().text()), lines[0] + "\n * " + lines[1]);
    const std::string report = s->report().text();
    EXPECT_NE(report.find(" * " + lines[0] + "\n * " + lines[1] + "\n"), std::string::npos) << report;
}

// ---- Class-level behaviour ------------------------------------------------------------------------

// The claim orders of the classes' worked cases: one attribute set,
// claim_objects alone.
TEST_F(ArmHolemakingTools, EachClassClaimsAToolBodyPropertyInItsOwnOrder) {
    // P, R, B and L are 0 to 3 and index p[1 + role]. For the counterbore, {P, R, L, B} expects
    // owned to hold p[1], p[2], p[4] and then p[3].
    enum Role { P, R, B, L };
    struct Case {
        ArmPathObject* (*make)(VeskDesign*);
        const char* attribute;
        std::vector<Role> order;
    } cases[] = {
        {&bare_object<Counterbore>, "overall_assembly_length", {P, R, L, B}},
        {&bare_object<Countersink>, "maximum_usable_length", {P, B, R, L}},
        {&bare_object<Spade_drill>, "point_angle", {P, L, B, R}},
        {&bare_object<Tapered_drill>, "taper_angle", {B, L, P, R}},
        {&bare_object<Reaming_cutting_tool>, "taper_length", {L, B, R, P}},
        {&bare_object<Tapered_reamer>, "taper_length", {L, P, R, B}},
        {&bare_object<Combined_drill_and_reamer>, "drill_length", {L, B, P, R}},
        {&bare_object<Combined_drill_and_tap>, "drill_length", {L, P, B, R}},
    };
    for (const Case& c : cases) {
        ArmPathObject* t = c.make(design_);
        const std::string name = std::string(t->type_name()) + " " + c.attribute;
        const int a = t->info()->attribute(c.attribute);
        // One attribute put with a fresh millimetre item builds the whole path, so the nodes that
        // claim_objects collects are exactly these four.
        t->arm_put(a, mm(1.0), false);
        ASSERT_TRUE(t->arm_isset(a)) << name;
        const Path p = path(t->arm_get_path(a, as_list({})));
        t->claim_objects();
        Path want;
        for (Role r : c.order) want.push_back(p[1 + r]);
        Path got;
        // owned holds raw pointers, so they are read back in the order claim_objects stored them.
        for (uint32_t i = 0; i < t->owned.count(); ++i) got.push_back(static_cast<VeskObject*>(t->owned.getRaw(i)));
        EXPECT_EQ(got, want) << name;
    }
}

TEST_F(ArmHolemakingTools, EachToolAnswersTheCastsOfItsInterfacesOnly) {
    struct Case {
        ARMObject* tool;
        bool drilling, twist_base, reaming_base, tapping_base;
    } cases[] = {
        {Step_drill::create(design_), true, false, false, false},
        {Tapered_drill::create(design_), true, true, false, false},
        {Spade_drill::create(design_), true, false, false, false},
        {Countersink::create(design_), true, false, false, false},
        {Counterbore::create(design_), true, false, false, false},
        {Reaming_cutting_tool::create(design_), false, false, true, false},
        {Tapered_reamer::create(design_), false, false, true, false},
        {Combined_drill_and_reamer::create(design_), false, false, true, false},
        {Combined_drill_and_tap::create(design_), false, false, false, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.tool->type_name();
        // Every tool answers Machining_tool_IF and Milling_machine_cutting_tool_IF; none answers
        // Milling_cutting_tool_IF or Twist_drill_IF. The flags decide the rest, and only the
        // tapered drill answers Twist_drill_base_IF.
        EXPECT_NE(c.tool->cast_to_Machining_tool_IF(), nullptr) << name;
        EXPECT_NE(c.tool->cast_to_Milling_machine_cutting_tool_IF(), nullptr) << name;
        EXPECT_EQ(c.tool->cast_to_Milling_cutting_tool_IF(), nullptr) << name;
        EXPECT_EQ(c.tool->cast_to_Drilling_cutting_tool_IF() != nullptr, c.drilling) << name;
        EXPECT_EQ(c.tool->cast_to_Twist_drill_base_IF() != nullptr, c.twist_base) << name;
        EXPECT_EQ(c.tool->cast_to_Reaming_cutting_tool_base_IF() != nullptr, c.reaming_base) << name;
        EXPECT_EQ(c.tool->cast_to_Tapping_cutting_tool_base_IF() != nullptr, c.tapping_base) << name;
        EXPECT_EQ(c.tool->cast_to_Twist_drill_IF(), nullptr) << name;
    }
}

TEST_F(ArmHolemakingTools, ANewSpadeDrillShowsItsAttributesUnsetInItsOwnOrder) {
    auto* root = make<stp_machining_tool>();
    Spade_drill* s = found<Spade_drill>(root);
    ASSERT_NE(s, nullptr);
    testing::internal::CaptureStdout();
    s->display();
    const std::string n = std::to_string(root->entityNumber());
    // Eight attributes, none set, in the class's own order, each line indented four spaces.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Spade_drill: #" + n +
                  " (machining_tool)\n"
                  "    hand_of_cut: <UNSET>\n    point_angle: <UNSET>\n    coolant_through_tool: <UNSET>\n"
                  "    its_id: <UNSET>\n    maximum_depth_of_cut: <UNSET>\n"
                  "    effective_cutting_diameter: <UNSET>\n    its_usage: <UNSET>\n"
                  "    overall_assembly_length: <UNSET>\n");
    const std::string report = s->report().text();
    // The first " * " in the report starts the application object line, so no attribute line comes
    // before it.
    EXPECT_EQ(report.find(" * "), report.find(" * Application object: SPADE_DRILL")) << report;
    EXPECT_EQ(report.back(), ' ');
    // find gives null both for an entity that is no machining_tool and for a null root.
    EXPECT_EQ(Spade_drill::find(make<stp_resource_property>()), nullptr);
    EXPECT_EQ(Spade_drill::find(nullptr), nullptr);
}

TEST_F(ArmHolemakingTools, ATaperThreadCountIsACountWithoutUnitAndALengthIsNoCount) {
    Combined_drill_and_tap* t = Combined_drill_and_tap::create(design_);
    t->put_taper_thread_count(3.0);
    ASSERT_TRUE(t->isset_taper_thread_count());
    const Path p = path(t->get_taper_thread_count_path(as_list({})));
    ASSERT_EQ(p.size(), 5u);
    auto* item = arm_view_as<stp_measure_representation_item>(p[4]);
    EXPECT_EQ(text(item, "name"), "taper thread count");
    EXPECT_EQ(text(p[2], "description"), "combined drill and tap");
    // A count has no unit component; the value component's union is chosen as _count_measure, not
    // a length.
    EXPECT_EQ(item->getObject(item->getAttribute("unit_component"), 0), nullptr);
    VeskObject* value = item->getObject(item->getAttribute("value_component"), 0);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(arm_view_as<VeskUnion>(value)->chosenName(), "_count_measure");

    // A length in the count's place reads as no count.
    Combined_drill_and_tap* other = Combined_drill_and_tap::create(design_);
    other->put_taper_thread_count(2.0);
    const Path q = path(other->get_taper_thread_count_path(as_list({})));
    auto* body = arm_view_as<stp_representation>(q[3]);
    // The count item is swapped for a length item of the same name. The read then gives
    // kArmUnsetReal and reports the count as unset.
    arm_unlink(body->items(), q[4]);
    stp_measure_representation_item* length = mm(4.0);
    length->name("taper thread count");
    body->items()->add(length);
    Combined_drill_and_tap* back = found<Combined_drill_and_tap>(other->root());
    EXPECT_EQ(back->get_taper_thread_count(), kArmUnsetReal);
    EXPECT_FALSE(back->isset_taper_thread_count());
}

TEST_F(ArmHolemakingTools, ADetachedDrillCutsEveryPathAndClearsTheName) {
    Step_drill* s = Step_drill::create(design_);
    s->put_its_id("S9");
    s->new_step_length_element(nullptr);
    s->put_point_angle_replace(degree(118.0));
    VeskObject* root = s->root();
    s->detach();
    EXPECT_EQ(s->root(), nullptr);
    // Detach also clears the tool's name, so the "S9" put as its_id is gone and tool_named could
    // no longer find it.
    EXPECT_EQ(arm_view_as<stp_machining_tool>(root)->name(), nullptr);
    Step_drill* back = found<Step_drill>(root);
    EXPECT_EQ(back->size_step_length(), 0u);
    EXPECT_FALSE(back->isset_point_angle());
    // A second detach on an already detached object changes nothing.
    s->detach();
}

// ---- Golden files, read back and recognised ------------------------------------------------------

TEST_F(ArmHolemakingTools, TheFileHoldsEachDrillCountersinkAndCounterbore) {
    Step_drill* s = Step_drill::create(design_);
    s->put_its_id("S1");
    s->new_step_length_element(mm(10.0));
    s->new_step_length_element(mm(25.0));
    s->new_diameters_element(mm(8.0));
    s->new_diameters_element(mm(12.0));
    s->put_point_angle_replace(degree(118.0));
    Tapered_drill* t = Tapered_drill::create(design_);
    t->put_its_id("S2");
    t->put_taper_angle_replace(degree(2.0));
    t->put_effective_cutting_diameter_replace(mm(6.0));
    Spade_drill* sp = Spade_drill::create(design_);
    sp->put_its_id("S3");
    sp->put_hand_of_cut("right");
    sp->put_its_usage(nullptr, true);
    Countersink* cs = Countersink::create(design_);
    cs->put_its_id("S4");
    cs->put_minimum_cutting_diameter_replace(mm(3.0));
    cs->put_maximum_usable_length_replace(mm(40.0));
    cs->put_point_angle_replace(degree(90.0));
    Counterbore* cb = Counterbore::create(design_);
    cb->put_its_id("S5");
    cb->put_coolant_through_tool("supported");
    cb->new_its_cutting_edges_element(nullptr);
    bool ok = false;
    // Save runs inside captureMessages, and its result alone decides whether the golden comparison
    // runs.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // The saved holemaking.stp in the test directory is compared with the golden file
    // holemaking_drills.stp.
    expect_golden(dir_ / "holemaking.stp", "holemaking_drills.stp");

    std::string written;
    back_.reset(arm_write_and_read(design_, &written));
    ASSERT_NE(back_, nullptr);
    // Tools are found again by name, because put_its_id writes the machining_tool's name, as the
    // detach test shows.
    Step_drill* s2 = found<Step_drill>(tool_named(back_.get(), "S1"));
    ASSERT_NE(s2, nullptr);
    ASSERT_EQ(s2->size_step_length(), 2u);
    ASSERT_EQ(s2->size_diameters(), 2u);
    // The values keep their order and their millimetre numbers through the write and the read.
    EXPECT_DOUBLE_EQ(value_of(s2->get_step_length_element(0)->value()), 10.0);
    EXPECT_DOUBLE_EQ(value_of(s2->get_step_length_element(1)->value()), 25.0);
    EXPECT_DOUBLE_EQ(value_of(s2->get_diameters_element(1)->value()), 12.0);
    EXPECT_TRUE(s2->isset_point_angle());
    EXPECT_TRUE(found<Tapered_drill>(tool_named(back_.get(), "S2"))->isset_taper_angle());
    Spade_drill* sp2 = found<Spade_drill>(tool_named(back_.get(), "S3"));
    EXPECT_EQ(std::string(sp2->get_hand_of_cut()), "right");
    EXPECT_TRUE(sp2->isset_its_usage());
    Countersink* cs2 = found<Countersink>(tool_named(back_.get(), "S4"));
    EXPECT_TRUE(cs2->isset_minimum_cutting_diameter());
    EXPECT_TRUE(cs2->isset_maximum_usable_length());
    Counterbore* cb2 = found<Counterbore>(tool_named(back_.get(), "S5"));
    EXPECT_EQ(std::string(cb2->get_coolant_through_tool()), "supported");
    EXPECT_EQ(cb2->size_its_cutting_edges(), 1u);
}

TEST_F(ArmHolemakingTools, TheFileHoldsEachTapAndReamer) {
    Reaming_cutting_tool* r = Reaming_cutting_tool::create(design_);
    r->put_its_id("R1");
    r->put_taper_length_replace(mm(12.0));
    r->put_overall_assembly_length_replace(mm(90.0));
    Tapered_reamer* tr = Tapered_reamer::create(design_);
    tr->put_its_id("R2");
    tr->put_taper_length_replace(mm(20.0));
    tr->put_taper_angle_replace(degree(1.5));
    Combined_drill_and_reamer* cdr = Combined_drill_and_reamer::create(design_);
    cdr->put_its_id("R3");
    cdr->put_drill_length_replace(mm(30.0));
    cdr->put_maximum_depth_of_cut_replace(mm(25.0));
    Combined_drill_and_tap* cdt = Combined_drill_and_tap::create(design_);
    cdt->put_its_id("R4");
    cdt->put_taper_thread_count(3.0);
    cdt->put_thread_form_type("UNC");
    cdt->put_thread_size_replace(mm(6.35));
    cdt->put_thread_pitch_replace(mm(1.27));
    cdt->put_drill_length_replace(mm(18.0));
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // The same save, compared with holemaking_taps_reamers.stp.
    expect_golden(dir_ / "holemaking.stp", "holemaking_taps_reamers.stp");

    std::string written;
    back_.reset(arm_write_and_read(design_, &written));
    ASSERT_NE(back_, nullptr);
    EXPECT_TRUE(found<Reaming_cutting_tool>(tool_named(back_.get(), "R1"))->isset_overall_assembly_length());
    Tapered_reamer* tr2 = found<Tapered_reamer>(tool_named(back_.get(), "R2"));
    EXPECT_TRUE(tr2->isset_taper_angle());
    EXPECT_DOUBLE_EQ(value_of(tr2->get_taper_length()), 20.0);
    Combined_drill_and_reamer* cdr2 = found<Combined_drill_and_reamer>(tool_named(back_.get(), "R3"));
    EXPECT_DOUBLE_EQ(value_of(cdr2->get_drill_length()), 30.0);
    EXPECT_TRUE(cdr2->isset_maximum_depth_of_cut());
    Combined_drill_and_tap* cdt2 = found<Combined_drill_and_tap>(tool_named(back_.get(), "R4"));
    EXPECT_DOUBLE_EQ(cdt2->get_taper_thread_count(), 3.0);
    EXPECT_EQ(std::string(cdt2->get_thread_form_type()), "UNC");
    EXPECT_DOUBLE_EQ(value_of(cdt2->get_thread_pitch()), 1.27);
    EXPECT_DOUBLE_EQ(value_of(cdt2->get_drill_length()), 18.0);
    // The reamer read as a tap has no thread.
    EXPECT_FALSE(found<Combined_drill_and_tap>(tool_named(back_.get(), "R3"))->isset_thread_size());
}

}  // namespace
