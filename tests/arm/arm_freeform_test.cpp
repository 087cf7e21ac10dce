// The freeform milling operations through the path engine: what the
// exporter's puts build, the class texts of the three forms, what find
// recognises on a fresh object (and what it refuses), toolpath keys and
// security classifications, the class order of each form, and an
// operation holding two trajectories written and read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/milling/freeform_operation.h"
#include "arm/toolpath/cutter_location_trajectory.h"
#include "arm_fixture.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"
#include "vesk/union.h"

namespace {

// Turns a path list into a vector, so that whole paths can be compared with == and indexed.
std::vector<VeskObject*> path(VeskPtrList* list) { return arm_path_objects(list); }

// An identity cast to VeskObject*, so that pointers of different AIM types can be compared.
VeskObject* obj(VeskObject* o) { return o; }

// Captures what display prints to stdout and returns it as one string.
std::string captured_display(ARMObject* o) {
    testing::internal::CaptureStdout();
    o->display();
    return testing::internal::GetCapturedStdout();
}

// Each test works on a design saved as freeform.stp. root() makes a new freeform milling operation
// in design_ on every call, so each call gives an unrelated root.
class ArmFreeform : public ArmDesignSuite {
protected:
    ArmFreeform() : ArmDesignSuite("freeform.stp") {}
    stp_freeform_milling_operation* root() { return make<stp_freeform_milling_operation>(); }

    // One object of each form over one root: the operation, rough, finish.
    std::vector<Freeform_operation_IF*> forms(VeskObject* r) {
        // The three objects share one root, so a loop over them checks that each form recognises
        // the same data.
        return {Freeform_operation::create_for_root(r, false),
                arm_attach<Freeform_rough_milling>(r), arm_attach<Freeform_finish_milling>(r)};
    }
};

TEST_F(ArmFreeform, CreateWritesEmptyTextsAndTheIdIsSetAtOnce) {
    Freeform_operation* op = Freeform_operation::create(design_);
    ASSERT_NE(op, nullptr);
    auto* r = arm_view_as<stp_freeform_milling_operation>(op->root());
    ASSERT_NE(r, nullptr);
    // create writes the root's four texts as empty strings, not as unset values.
    for (const char* t : {r->name(), r->description(), r->purpose(), r->consequence()}) EXPECT_STREQ(t, "");
    EXPECT_TRUE(op->isset_its_id());
    EXPECT_STREQ(op->type_name(), "FREEFORM_OPERATION");
    testing::internal::CaptureStdout();
    op->display_its_id();
    // The id is shown as the root's entity number followed by the value in brackets. With root #5
    // the line reads "    its_id: #5 ['']".
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "    its_id: #" + std::to_string(r->entityNumber()) + " ['']\n");
    op->put_its_id("Contour 2");
    EXPECT_STREQ(op->get_its_id(), "Contour 2");
    op->unset_its_id();
    EXPECT_FALSE(op->isset_its_id());
    // Once unset, the id's report is either null or has empty text.
    EXPECT_TRUE(op->its_id_report().isNull() || !*op->its_id_report().text());
    // The casts: the concrete class answers only on its own objects.
    Freeform_rough_milling* rough = arm_attach<Freeform_rough_milling>(op->root());
    ASSERT_NE(rough, nullptr);
    // The rough form is no Freeform_operation object, yet it answers for both interfaces it
    // implements.
    EXPECT_EQ(rough->cast_to_class_Freeform_operation(), nullptr);
    EXPECT_NE(rough->cast_to_Freeform_operation_IF(), nullptr);
    EXPECT_NE(rough->cast_to_Milling_type_operation_IF(), nullptr);
    // The plain operation does not answer for the rough form's interface.
    EXPECT_EQ(op->cast_to_Freeform_rough_milling_IF(), nullptr);
    EXPECT_STREQ(rough->type_name(), "FREEFORM_ROUGH_MILLING");
}

TEST_F(ArmFreeform, FindTakesEveryFreeformOperationAndNothingElse) {
    EXPECT_EQ(Freeform_operation::find(nullptr), nullptr);
    EXPECT_EQ(Freeform_finish_milling::find(make<stp_plane_milling_operation>()), nullptr);
    EXPECT_EQ(Freeform_rough_milling::find(make<stp_machining_toolpath>()), nullptr);
    auto* r = root();
    // Any freeform milling operation root is taken by each of the three forms.
    for (Freeform_operation_IF* f : forms(r)) EXPECT_NE(f, nullptr);
}

// The exporter's three puts, with unset-first, on each form: the class
// text goes into the relationships it makes, never into the given leaves.
TEST_F(ArmFreeform, TheExportersPutsLinkToolFunctionsAndTechnology) {
    // text is the description each form must write into the relationships it makes. make builds
    // that form over a root.
    struct Case {
        const char* text;
        Freeform_operation_IF* (*make)(VeskObject*);
    };
    const Case cases[] = {
        {"",
         [](VeskObject* r) -> Freeform_operation_IF* {
             // The plain operation is expected to write an empty description.
             return Freeform_operation::create_for_root(r, true);
         }},
        {"roughing",
         [](VeskObject* r) -> Freeform_operation_IF* {
             return arm_attach<Freeform_rough_milling>(r);
         }},
        {"finishing",
         [](VeskObject* r) -> Freeform_operation_IF* {
             return arm_attach<Freeform_finish_milling>(r);
         }},
    };
    for (const Case& c : cases) {
        auto* r = root();
        Freeform_operation_IF* op = c.make(r);
        auto* tool = make<stp_machining_tool>();
        tool->name("T1");
        auto* functions = make<stp_machining_functions>();
        auto* technology = make<stp_machining_technology>();
        technology->description("given");
        op->put_its_tool_replace(tool);
        op->put_its_machine_functions_replace(functions);
        op->put_its_technology_replace(technology);
        ASSERT_NE(tool->usage(), nullptr);
        EXPECT_EQ(tool->usage()->count(), 1u);
        // The tool gets exactly one usage, and that usage leads back to the root.
        EXPECT_TRUE(arm_path_reaches(tool->usage(), r, 1));
        EXPECT_STREQ(tool->name(), "T1");
        // The given leaves keep their own texts: the class text is not written into them.
        EXPECT_STREQ(technology->description(), "given");
        ListOfVeskObject list(0);
        // The tool path is just root and tool, with nothing in between. Functions and technology
        // each have a relationship between the root and the leaf.
        EXPECT_EQ(path(op->get_its_tool_path(&list)).size(), 2u) << c.text;
        const auto functions_path = path(op->get_its_machine_functions_path(&list));
        ASSERT_EQ(functions_path.size(), 3u) << c.text;
        auto* rel = arm_view_as<stp_machining_functions_relationship>(functions_path[1]);
        ASSERT_NE(rel, nullptr);
        EXPECT_STREQ(rel->name(), "");
        // The relationship takes an empty name and the form's text as its description, for example
        // "roughing" for the rough form.
        EXPECT_STREQ(rel->description(), c.text);
        EXPECT_EQ(functions_path[2], obj(functions));
        const auto technology_path = path(op->get_its_technology_path(&list));
        ASSERT_EQ(technology_path.size(), 3u);
        EXPECT_STREQ(arm_view_as<stp_machining_technology_relationship>(technology_path[1])->description(), c.text);
        // Every form finds what any form wrote.
        for (Freeform_operation_IF* f : forms(r)) {
            EXPECT_TRUE(f->find_its_tool(false));
            EXPECT_TRUE(f->find_its_technology(false));
            // Whichever form wrote the attributes, each of the three forms must find the same
            // tool, technology and functions path.
            EXPECT_TRUE(f->find_its_machine_functions(true));
            EXPECT_EQ(f->get_its_tool(), tool);
            EXPECT_EQ(f->get_its_technology(), technology);
            EXPECT_EQ(path(f->get_its_machine_functions_path(&list)), functions_path);
        }
    }
}

TEST_F(ArmFreeform, NullLeavesAreMadeWithTheClassText) {
    auto* finish = arm_attach<Freeform_finish_milling>(root());
    ASSERT_NE(finish, nullptr);
    finish->put_its_technology(nullptr, false);
    stp_machining_technology* t = finish->get_its_technology();
    ASSERT_NE(t, nullptr);
    // A null leaf is made by the form itself. Only its description takes the class text,
    // "finishing" here; the other texts are empty.
    EXPECT_STREQ(t->description(), "finishing");
    for (const char* s : {t->name(), t->consequence(), t->purpose()}) EXPECT_STREQ(s, "");
    auto* rough = arm_attach<Freeform_rough_milling>(root());
    ASSERT_NE(rough, nullptr);
    rough->put_approach(nullptr, false);
    ListOfVeskObject list(0);
    const auto p = path(rough->get_approach_path(&list));
    ASSERT_EQ(p.size(), 3u);
    auto* rel = arm_view_as<stp_machining_strategy_relationship>(p[1]);
    EXPECT_STREQ(rel->name(), "approach");
    // The relationship is named after the attribute, "approach", and described with the class
    // text. The new strategy also takes that text.
    EXPECT_STREQ(rel->description(), "roughing");
    EXPECT_STREQ(arm_view_as<stp_machining_approach_retract_strategy>(p[2])->description(), "roughing");
    // Putting the approach does not set the retract.
    EXPECT_FALSE(rough->isset_retract());

    Freeform_operation* op = Freeform_operation::create(design_);
    op->put_start_point(nullptr, false);
    const auto sp = path(op->get_start_point_path(&list));
    // The start point hangs five deep. The action property at index 1 carries the name and a
    // cartesian point is the leaf.
    ASSERT_EQ(sp.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(sp[1])->name(), "cut start point");
    EXPECT_NE(arm_view_as<stp_cartesian_point>(sp[4]), nullptr);
    op->put_retract_plane(nullptr, false);
    EXPECT_STREQ(op->get_retract_plane()->typeName(), "length_measure_with_unit_and_measure_representation_item");
    op->put_its_tool_direction(nullptr, false);
    EXPECT_EQ(path(op->get_its_tool_direction_path(&list)).size(), 4u);
    op->put_its_machining_strategy(nullptr, false);
    op->put_overcut_length(nullptr, false);
    // A fresh object finds every one of them from the root.
    Freeform_operation* fresh = Freeform_operation::create_for_root(op->root(), false);
    fresh->populate(false);
    for (const char* name : {"start_point", "retract_plane", "its_tool_direction", "its_machining_strategy",
                             "overcut_length"}) {
        // Attributes are reached here by index through the descriptor, using the generic
        // arm_get_path. A fresh populate must rebuild each path exactly as op wrote it.
        const int a = fresh->info()->attribute(name);
        ListOfVeskObject mine(0);
        EXPECT_EQ(path(fresh->arm_get_path(a, &list)), path(op->arm_get_path(a, &mine))) << name;
    }
}

// Names are compared whole; the leaf types are tested.
TEST_F(ArmFreeform, FindRefusesNearNamesAndWrongLeaves) {
    struct Case {
        const char* attribute;
        // Each case writes its name into the object at index 1 of a freshly built path.
        const char* name;  // written over the property or relationship name
        bool found;
    };
    const Case cases[] = {
        {"start_point", "cut start point", true},   {"start_point", "Cut start point", false},
        {"start_point", "cut start point ", false}, {"start_point", "cut start", false},
        {"approach", "approach", true},             {"approach", "Approach", false},
        {"approach", "approach ", false},           {"retract", "retractx", false},
        {"overcut_length", "overcut length", true}, {"overcut_length", "overcut  length", false},
    };
    for (const Case& c : cases) {
        Freeform_operation* op = Freeform_operation::create(design_);
        const int a = op->info()->attribute(c.attribute);
        // The generic put with a null value builds the default path for the attribute at index a.
        op->arm_put(a, nullptr, false);
        ListOfVeskObject list(0);
        const auto p = path(op->arm_get_path(a, &list));
        ASSERT_GE(p.size(), 3u);
        p[1]->putStringAttr(p[1]->getAttribute("name"), 0, c.name);
        Freeform_operation* fresh = Freeform_operation::create_for_root(op->root(), false);
        EXPECT_EQ(fresh->arm_find(a, false), c.found) << c.attribute << " '" << c.name << "'";
    }
    // A strategy relationship named "approach" leading to a freeform
    // strategy is no approach; a functions relationship is no technology.
    auto* r = root();
    auto* rel = make<stp_machining_strategy_relationship>();
    rel->name("approach");
    rel->relating_method(r);
    // The name matches, but the leaf is a freeform strategy rather than an approach-retract
    // strategy, so find_approach fails.
    rel->related_method(make<stp_freeform_milling_strategy>());
    auto* frel = make<stp_machining_functions_relationship>();
    frel->relating_method(r);
    frel->related_method(make<stp_machining_technology>());
    auto* trel = make<stp_machining_technology_relationship>();
    trel->relating_method(r);
    trel->related_method(make<stp_machining_functions>());
    Freeform_operation* op = Freeform_operation::create_for_root(r, false);
    EXPECT_FALSE(op->find_approach(false));
    EXPECT_FALSE(op->find_its_technology(false));
    EXPECT_FALSE(op->find_its_machine_functions(false));
    // A measure item that is no length is no retract plane.
    Freeform_operation* other = Freeform_operation::create(design_);
    other->put_retract_plane(make<stp_measure_representation_item_and_ratio_measure_with_unit>(), false);
    // The put stores a ratio measure item, but find on a fresh object refuses it because it is no
    // length.
    EXPECT_FALSE(Freeform_operation::create_for_root(other->root(), false)->find_retract_plane(false));
}

TEST_F(ArmFreeform, BindsCheckLengthAndTypes) {
    Freeform_operation* op = Freeform_operation::create(design_);
    std::vector<std::unique_ptr<ListOfVeskObject>> lists;
    // Each list is kept in lists until the test ends, so the raw pointers handed to the binds stay
    // valid.
    auto list_of = [&](std::vector<VeskObject*> v) {
        lists.push_back(std::make_unique<ListOfVeskObject>(0));
        for (VeskObject* o : v) lists.back()->addTransient(o);
        return lists.back().get();
    };
    VeskObject* r = op->root();
    auto* tool = make<stp_machining_tool>();
    auto* rel = make<stp_machining_technology_relationship>();
    auto* tech = make<stp_machining_technology>();
    // A tool path must be two objects long. Three are refused.
    EXPECT_FALSE(op->bind_its_tool(list_of({r, tool, tool})));
    EXPECT_FALSE(op->bind_its_technology(list_of({r, rel})));
    // A technology path needs a technology relationship in the middle, so two objects, or a
    // technology in place of the relationship, are refused.
    EXPECT_FALSE(op->bind_its_technology(list_of({r, tech, tech})));
    // Four objects, but ending in a bare representation, are refused for the tool direction.
    EXPECT_FALSE(op->bind_its_tool_direction(list_of({r, make<stp_action_property>(),
                                                       make<stp_action_property_representation>(),
                                                       make<stp_representation>()})));
    EXPECT_TRUE(op->bind_its_technology(list_of({r, rel, tech})));
    EXPECT_EQ(op->get_its_technology(), tech);
    // Bind takes the tool even when the first object is not the operation's root.
    EXPECT_TRUE(op->bind_its_tool(list_of({make<stp_action_method>(), tool})));
    EXPECT_EQ(op->get_its_tool(), tool);
    EXPECT_FALSE(op->isset_its_tool());  // bound, but the usage does not hold the operation
}

TEST_F(ArmFreeform, ReplaceCutsTheOldLinksAndKeepReusesThem) {
    Freeform_operation* op = Freeform_operation::create(design_);
    auto* first = make<stp_machining_tool>();
    auto* second = make<stp_machining_tool>();
    op->put_its_tool_replace(first);
    op->put_its_tool_replace(second);
    EXPECT_FALSE(arm_path_reaches(first->usage(), op->root(), 1));
    // Replacing cuts the first tool's usage from the root, and only the second tool stays linked.
    EXPECT_TRUE(arm_path_reaches(second->usage(), op->root(), 1));
    auto* s1 = make<stp_freeform_milling_strategy>();
    auto* s2 = make<stp_freeform_milling_strategy>();
    op->put_its_machining_strategy_keep(s1);
    op->put_its_machining_strategy_keep(s2);
    // Keep reuses the existing strategy relationship for a new strategy, so there is still only
    // one.
    EXPECT_EQ(countExact<stp_machining_strategy_relationship>(design_), 1);
    op->put_its_machining_strategy_replace(s1);
    // Replace makes a new relationship, and the earlier one stays in the design. Even so, a fresh
    // object finds s1, the strategy the new relationship links.
    EXPECT_EQ(countExact<stp_machining_strategy_relationship>(design_), 2);
    Freeform_operation* fresh = Freeform_operation::create_for_root(op->root(), false);
    EXPECT_TRUE(fresh->find_its_machining_strategy(false));
    EXPECT_EQ(fresh->get_its_machining_strategy(), s1);
    // A tool sent to the trash unsets the attribute; refresh forgets it.
    static_cast<VeskObject*>(second)->moveToDesign(vesk_trash(), 0, false);
    EXPECT_FALSE(op->isset_its_tool());
    // The cached pointer is still returned until refresh re-reads the attribute.
    EXPECT_EQ(op->get_its_tool(), second);
    op->refresh();
    EXPECT_EQ(op->get_its_tool(), nullptr);
}

TEST_F(ArmFreeform, ToolpathsAreKeyedInCallOrderAndFoundSorted) {
    Freeform_operation* op = Freeform_operation::create(design_);
    for (int i = 0; i < 3; ++i) op->new_its_toolpath_element(make<stp_machining_toolpath>(), kArmUnsetReal);
    std::vector<double> keys;
    for (uint32_t i = 0; i < op->size_its_toolpath(); ++i) keys.push_back(op->get_its_toolpath_element(i)->key());
    // Unset keys are numbered 1, 2, 3 in the order of the calls.
    EXPECT_EQ(keys, (std::vector<double>{1, 2, 3}));
    VeskCursor cursor;
    cursor.traverse(design_);
    // The cursor visits only objects of exactly this type, so n counts just the three
    // relationships made above.
    cursor.domainExact(stp_machining_toolpath_sequence_relationship::typePtr.get()->domain());
    int n = 0;
    while (VeskObject* o = cursor.next()) {
        auto* rel = arm_view_as<stp_machining_toolpath_sequence_relationship>(o);
        EXPECT_STREQ(rel->name(), "");
        EXPECT_STREQ(rel->description(), "");
        EXPECT_EQ(rel->relating_method(), op->root());
        ++n;
    }
    EXPECT_EQ(n, 3);

    Freeform_operation* given = Freeform_operation::create(design_);
    given->new_its_toolpath_element(make<stp_machining_toolpath>(), 7);
    given->new_its_toolpath_element(make<stp_machining_toolpath>(), kArmUnsetReal);
    // An unset key follows the previous one: after 7 comes 8.
    EXPECT_EQ(given->get_its_toolpath_element(1)->key(), 8);

    auto* rough = arm_attach<Freeform_rough_milling>(root());
    ASSERT_NE(rough, nullptr);
    ArmPathElement* e = rough->new_its_toolpath_element(nullptr, kArmUnsetReal);
    // A null toolpath is made by the rough form with its class text as description.
    EXPECT_STREQ(arm_view_as<stp_machining_toolpath>(e->value())->description(), "roughing");

    // Positions 3, 1, 2 written through the AIM classes come back sorted;
    // a relationship to another method gives no element.
    auto* r = root();
    std::vector<stp_machining_toolpath*> paths;
    for (double position : {3.0, 1.0, 2.0}) {
        auto* rel = make<stp_machining_toolpath_sequence_relationship>();
        rel->relating_method(r);
        paths.push_back(make<stp_machining_toolpath>());
        rel->related_method(paths.back());
        rel->sequence_position(position);
    }
    // This relationship leads to a technology, not a toolpath, so it gives no element.
    auto* stray = make<stp_machining_toolpath_sequence_relationship>();
    stray->relating_method(r);
    stray->related_method(make<stp_machining_technology>());
    for (Freeform_operation_IF* f : forms(r)) {
        EXPECT_EQ(f->find_all_its_toolpath(true), 3);
        ASSERT_EQ(f->size_its_toolpath(), 3u);
        EXPECT_EQ(f->get_its_toolpath_element(0)->value(), obj(paths[1]));
        // Sorting by position puts paths[1] (position 1) first and paths[0] (position 3) last.
        // Each form must see that order, and a count of 3.
        EXPECT_EQ(f->get_its_toolpath_element(2)->value(), obj(paths[0]));
    }
}

TEST_F(ArmFreeform, ReportsNameToolpathKeysAndClassifications) {
    Freeform_operation* op = Freeform_operation::create(design_);
    op->put_its_id("Contour 2");
    auto* second = make<stp_machining_toolpath>();
    op->new_its_toolpath_element(make<stp_machining_toolpath>(), kArmUnsetReal);
    ArmPathElement* e = op->new_its_toolpath_element(second, kArmUnsetReal);
    ArmPathElement* sc = op->new_its_op_security_classification_element(nullptr);
    auto* assignment = arm_view_as<stp_applied_security_classification_assignment>(sc->value());
    ASSERT_NE(assignment, nullptr);
    ASSERT_EQ(assignment->items()->count(), 1u);
    VeskObject* item = arm_element(assignment->items(), 0);
    EXPECT_STREQ(static_cast<VeskUnion*>(vesk_cast(item, &VeskUnion::typePtr))->chosenName(),
                 "_machining_operation");
    ListOfVeskObject list(0);
    // The element's path is root, sequence relationship and toolpath.
    e->get_path(list);
    const auto p = path(&list);
    ASSERT_EQ(p.size(), 3u);
    auto ref = [](VeskObject* o) { return "#" + std::to_string(o->entityNumber()); };
    const std::string text = op->report().text();
    // The bracket holds the element's key, 2 for the second toolpath, followed by the entity
    // numbers along its path.
    EXPECT_NE(text.find("ITS_TOOLPATH [2]: " + ref(p[0]) + ", " + ref(p[1]) + ", " + ref(p[2]) + "\n"),
              std::string::npos)
        << text;
    // The classification line shows [*] in place of a key.
    EXPECT_NE(text.find("ITS_OP_SECURITY_CLASSIFICATION [*]: " + ref(op->root()) + ", " + ref(assignment)),
              std::string::npos);
    EXPECT_NE(text.find("ITS_ID: " + ref(op->root()) + ", ['Contour 2']"), std::string::npos);
    // The other forms find the same classification.
    auto* finish = arm_attach<Freeform_finish_milling>(op->root());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->find_all_its_op_security_classification(false), 1);
    op->clear_its_op_security_classification();
    // Clearing removes the operation from the assignment's items.
    EXPECT_EQ(assignment->items()->count(), 0u);
    op->clear_its_toolpath();
    // Clearing the toolpaths cuts the relationship from the root.
    EXPECT_EQ(arm_view_as<stp_machining_toolpath_sequence_relationship>(p[1])->relating_method(), nullptr);
}

// Each form walks its own descriptor order.
TEST_F(ArmFreeform, DisplayFollowsEachFormsOrder) {
    auto* r = root();
    r->name("op");
    auto* rough = arm_attach<Freeform_rough_milling>(r);
    ASSERT_NE(rough, nullptr);
    auto* finish = arm_attach<Freeform_finish_milling>(r);
    ASSERT_NE(finish, nullptr);
    auto first_line = [](ARMObject* o) {
        testing::internal::CaptureStdout();
        o->display();
        const std::string out = testing::internal::GetCapturedStdout();
        const size_t a = out.find('\n') + 1;
        // Skips the header line and returns the next one, which shows the form's first attribute.
        return out.substr(a, out.find('\n', a) - a);
    };
    EXPECT_EQ(first_line(rough), "    its_machining_strategy: <UNSET>");
    EXPECT_EQ(first_line(finish), "    its_technology: <UNSET>");
    // The three forms show different first attributes, so each walks its own order even over the
    // same root.
    EXPECT_EQ(first_line(Freeform_operation::create_for_root(r, false)), "    start_point: <UNSET>");
    testing::internal::CaptureStdout();
    rough->display();
    // The header starts with the form's class name.
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 24), "Freeform_rough_milling: ");
}

TEST_F(ArmFreeform, DetachUnsetsEverythingAndForgetsTheRoot) {
    Freeform_operation* op = Freeform_operation::create(design_);
    op->put_its_id("x");
    op->put_its_tool_replace(make<stp_machining_tool>());
    op->new_its_toolpath_element(nullptr, kArmUnsetReal);
    auto* r = arm_view_as<stp_freeform_milling_operation>(op->root());
    op->detach();
    EXPECT_EQ(op->root(), nullptr);
    // Detach also unsets the texts it wrote on the root, since the id was held in the name.
    EXPECT_EQ(r->name(), nullptr);
    EXPECT_EQ(op->size_its_toolpath(), 0u);
    EXPECT_FALSE(op->isset_its_tool());
    op->detach();  // nothing to do
    // With no root, a second detach does nothing and populate finds nothing.
    EXPECT_EQ(op->populate(), 0);
}

// An operation with two trajectories as the exporter builds them: the
// golden file, then the file read back and recognised.
TEST_F(ArmFreeform, AnOperationWithTwoTrajectoriesIsWrittenAndRecognised) {
    Freeform_operation* op = Freeform_operation::create(design_);
    op->put_its_id("Contour 2");
    auto* tool = make<stp_machining_tool>();
    tool->name("T1");
    op->put_its_tool_replace(tool);
    auto* functions = make<stp_machining_functions>();
    auto* technology = make<stp_machining_technology>();
    op->put_its_machine_functions_replace(functions);
    op->put_its_technology_replace(technology);
    for (int t = 0; t < 2; ++t) {
        Cutter_location_trajectory* tp = Cutter_location_trajectory::create(design_);
        tp->put_its_id(t == 0 ? "rapid 1" : "feed 2");
        tp->put_its_priority("suggested");
        tp->put_its_type("trajectory path");
        // Only the first trajectory gets a rapid speed.
        if (t == 0) tp->set_rapid_speed();
        op->new_its_toolpath_element(arm_view_as<stp_machining_toolpath>(tp->root()), kArmUnsetReal);
        tp->put_its_machine_functions_replace(functions);
        tp->put_its_technology_replace(technology);
        Cutter_location_trajectory_IF* again = Cutter_location_trajectory::find_attached(tp->root());
        // Finding over the root returns the object already attached to it, not a new one.
        ASSERT_EQ(again, static_cast<Cutter_location_trajectory_IF*>(tp));
        auto* line = make<stp_polyline>();
        line->name("");
        for (int i = 0; i < 2; ++i) {
            auto* point = make<stp_cartesian_point>();
            point->name("");
            // Points run from (0, 2t, 3) to (1, 2t, 3). For t = 1 the first point is (0, 2, 3).
            for (double c : {1.0 * i, 2.0 * t, 3.0}) point->coordinates()->add(c);
            // On the first point the empty curve is replaced by the polyline. Every point,
            // including that one, is then appended through the stored curve.
            if (!again->get_basiccurve()) again->put_basiccurve_replace(line);
            arm_view_as<stp_polyline>(again->get_basiccurve())->points()->add(point);
        }
    }
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // The saved file, masked, must equal the fixture file byte for byte.
    EXPECT_EQ(arm_masked_file(dir_ / "freeform.stp"), readFile(std::string(VESK_TEST_FIXTURES) + "/freeform.stp"));

    // The fixture read back: every attribute the exporter set is found.
    captureMessages([&] { back_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/freeform.stp").c_str()); });
    ASSERT_NE(back_, nullptr);
    auto* r = arm_first_exact<stp_freeform_milling_operation>(back_);
    ASSERT_NE(r, nullptr);
    auto* read = arm_attach<Freeform_operation>(r);
    ASSERT_NE(read, nullptr);
    read->populate(false);
    EXPECT_STREQ(read->get_its_id(), "Contour 2");
    EXPECT_STREQ(read->get_its_tool()->name(), "T1");
    EXPECT_TRUE(read->isset_its_machine_functions());
    EXPECT_TRUE(read->isset_its_technology());
    ASSERT_EQ(read->size_its_toolpath(), 2u);
    for (uint32_t t = 0; t < 2; ++t) {
        ArmPathElement* e = read->get_its_toolpath_element(t);
        // Keys come back as 1 and 2, the call order the exporter used.
        EXPECT_EQ(e->key(), t + 1.0);
        auto* tp = arm_attach<Cutter_location_trajectory>(e->value());
        ASSERT_NE(tp, nullptr);
        tp->populate(false);
        EXPECT_STREQ(tp->get_its_id(), t == 0 ? "rapid 1" : "feed 2");
        EXPECT_STREQ(tp->get_its_priority(), "suggested");
        EXPECT_STREQ(tp->get_its_type(), "trajectory path");
        // Only the first trajectory reads back with a rapid speed.
        EXPECT_EQ(tp->isset_rapid_speed(), t == 0);
        EXPECT_TRUE(tp->isset_its_technology());
        auto* line = arm_view_as<stp_polyline>(tp->get_basiccurve());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points()->count(), 2u);
        EXPECT_TRUE(tp->isset_basiccurve_rep());
    }
}

// The rough and finish forms write their text into every node they make:
// the data section of the saved file, as a golden fragment per form.
TEST_F(ArmFreeform, RoughAndFinishFormsWriteTheirTextIntoTheFile) {
    struct Case {
        const char* text;
        const char* type;
        // find must return an object of the given form over the root. type is the class name that
        // heads the file's comment block.
        ARMObject* (*find)(VeskObject*);
    };
    const Case cases[] = {{"roughing", "FREEFORM_ROUGH_MILLING", &Freeform_rough_milling::find},
                          {"finishing", "FREEFORM_FINISH_MILLING", &Freeform_finish_milling::find}};
    for (const Case& c : cases) {
        delete design_;
        // A new design for each case makes the root #10 again, so both forms get the same numbers
        // to compare.
        design_ = arm_test_design((dir_ / "form.stp").c_str());
        auto* r = root();
        r->name("op");
        Freeform_operation_IF* op = c.find(r)->cast_to_Freeform_operation_IF();
        op->put_approach(nullptr, false);
        op->put_its_technology(nullptr, false);
        op->new_its_toolpath_element(nullptr, kArmUnsetReal);
        bool ok = false;
        captureMessages([&] { ok = arm_save(design_); });
        ASSERT_TRUE(ok);
        const std::string text = readFile(dir_ / "form.stp");
        // Numbers follow the form's own order: approach before the
        // toolpaths when roughing, after the id when finishing.
        const std::string t = c.text;
        const bool rough = t == "roughing";
        const std::string a = rough ? "13" : "15", a2 = rough ? "14" : "16";
        // Numbers follow the form's order at save time, not the call order. The approach was put
        // first, yet the technology takes #11 and #12 in both forms. Roughing then gives the
        // approach #13 and #14 and the toolpath #15 and #16; finishing swaps these.
        const std::string p = rough ? "15" : "13", p2 = rough ? "16" : "14";
        const std::string approach_line = " * APPROACH: #10, #" + a + ", #" + a2 + "\n";
        const std::string approach = "#" + a + "=MACHINING_STRATEGY_RELATIONSHIP('approach','" + t + "',#10,#" + a2 +
                                     ");\n#" + a2 + "=MACHINING_APPROACH_RETRACT_STRATEGY('','" + t + "','','');\n";
        const std::string toolpath = "#" + p + "=MACHINING_TOOLPATH_SEQUENCE_RELATIONSHIP('','" + t + "',#10,#" + p2 +
                                     ",1.);\n#" + p2 + "=MACHINING_TOOLPATH('','" + t + "','','');\n";
        // The block lists each set attribute with its path. The root made by make has its other
        // texts unset, written as $.
        const std::string want =
            "DATA;\n\n/************************************************\n * Application object: " + std::string(c.type) +
            " (#10)\n * ITS_TECHNOLOGY: #10, #11, #12\n" + (rough ? approach_line : "") + " * ITS_TOOLPATH [1]: #10, #" +
            p + ", #" + p2 + "\n * ITS_ID: #10, ['op']\n" + (rough ? "" : approach_line) +
            " */\n#10=FREEFORM_MILLING_OPERATION('op',$,$,$);\n"
            "#11=MACHINING_TECHNOLOGY_RELATIONSHIP('','" + t + "',#10,#12);\n"
            "#12=MACHINING_TECHNOLOGY('','" + t + "','','');\n" + (rough ? approach + toolpath : toolpath + approach) +
            "ENDSEC;\n";
        const size_t at = text.find("DATA;");
        ASSERT_NE(at, std::string::npos);
        // Only the data section, from DATA; up to the end marker, is compared.
        EXPECT_EQ(text.substr(at, text.find("END-ISO") - at), want) << c.text;
    }
}

// What the operations do where a root or a value is missing.
TEST_F(ArmFreeform, MissingRootsTextsAndPathElementsAreRefusedQuietly) {
    Cutter_location_trajectory* t = Cutter_location_trajectory::create(design_);
    t->put_its_priority("suggested");
    // Putting a null text unsets the earlier value rather than storing anything.
    t->put_its_priority(nullptr);  // no text: the attribute is unset, nothing stored
    EXPECT_FALSE(t->isset_its_priority());
    t->put_its_direction(nullptr);
    EXPECT_FALSE(t->isset_its_direction());
    ListOfVeskObject list(0);
    list.addTransient(t->root());
    list.addTransient(nullptr);
    list.addTransient(make<stp_machining_technology>());
    // A path holding a null object is refused by both binds.
    EXPECT_FALSE(t->bind_its_technology(&list));
    EXPECT_FALSE(t->bind_its_security_classification_element(&list));
    Freeform_operation* op = Freeform_operation::create(design_);
    // The count is taken before detach. The calls that follow must add nothing to the design.
    const int before = countAll(design_);
    op->detach();
    t->detach();
    // Without a root nothing is built, found or printed from it.
    op->put_its_tool(nullptr, false);
    op->put_its_id("x");
    // With no root, no element is made and null is returned.
    EXPECT_EQ(op->new_its_toolpath_element(nullptr, kArmUnsetReal), nullptr);
    t->put_basiccurve(nullptr, true);
    t->set_rapid_speed();
    EXPECT_EQ(countAll(design_), before);
    EXPECT_FALSE(op->find_its_tool(false));
    EXPECT_EQ(op->find_all_its_toolpath(false), 0);
    EXPECT_EQ(t->get_its_id(), nullptr);
    // The display of a detached operation names no entity at all.
    EXPECT_EQ(captured_display(op).find("#"), std::string::npos);
}

}  // namespace
