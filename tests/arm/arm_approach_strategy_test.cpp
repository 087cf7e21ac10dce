// The approach and retract strategies: a file written by another system
// recognised as the property names say, the kind texts and items their
// puts write, every class reading the measures of the others wherever the
// property names agree, the tool orientation's context, the toolpaths of
// Along_path, report orders, casts, and a golden file read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/strategies/approach_retract_strategy.h"
#include "arm_fixture.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "p21_check.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"

namespace {

using Path = std::vector<VeskObject*>;

// Turns the list a getter fills into a vector, so the tests can index the path by position, e.g.
// p[1] for the property and p[4] for the item.
Path path(VeskPtrList* list) { return arm_path_objects(list); }
// Gives -1 for null, which matches no instance number, so an unset getter fails a comparison such
// as number(...) == 5 instead of crashing on a null dereference.
int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }

// Each loop below runs over these seven classes: descriptor checks, cross-reading and the golden
// file. A class added here is checked by all of them, and the golden file builds its roots in this
// order.
const ArmClassDef* const kClasses[] = {&arm_engine_def_Plunge_ramp,      &arm_engine_def_Plunge_toolaxis,
                                       &arm_engine_def_Plunge_helix,     &arm_engine_def_Plunge_zigzag,
                                       &arm_engine_def_Ap_retract_angle, &arm_engine_def_Ap_retract_tangent,
                                       &arm_engine_def_Along_path};

// Each test gets the base suite's design_, back_ and make<>. The name passed to the base is the
// same file name the golden test writes under dir_.
class ArmApproachStrategies : public ArmDesignSuite {
protected:
    ArmApproachStrategies() : ArmDesignSuite("approach.stp") {}

    // Every call makes a new strategy root in the design. Tests that attach several classes to one
    // root call it once and keep the pointer.
    stp_machining_approach_retract_strategy* root() { return make<stp_machining_approach_retract_strategy>(); }
    // Fetches a class's object on a root from its definition alone, so the table-driven tests need
    // no typed attach per class.
    static ArmPathObject* object(const ArmClassDef* def, VeskObject* r) { return arm_found_object(def, r); }
};

// Plunge_helix::find gives an ARMObject. This narrows it to the helix and lets null pass through,
// so ASSERT_NE reports a failed find.
Plunge_helix* helix(ARMObject* o) { return o ? o->cast_to_class_Plunge_helix() : nullptr; }

TEST_F(ArmApproachStrategies, AFileWrittenElsewhereIsReadByPropertyNames) {
    captureMessages([&] {
        back_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/approach_from_elsewhere.stp").c_str());
    });
    ASSERT_NE(back_, nullptr);
    // std::map::operator[] gives null for a number not in the file. In this file, n[1] is a root
    // several classes read, n[30] is the Along_path root, n[32] and n[34] are its path elements,
    // and n[40] is a plain machining strategy.
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);

    // A ramp's angle read by a helix; its "plunge radius" holds a plane
    // angle, so no radius; the orientation passes over a measure item.
    Plunge_helix* h = helix(Plunge_helix::find(n[1]));
    ASSERT_NE(h, nullptr);
    // Reads the helix's attributes from the file before the getters are asked. Unpopulated, every
    // getter below would report unset.
    h->populate(false);
    EXPECT_EQ(number(h->get_angle()), 5);
    EXPECT_EQ(number(h->get_tool_orientation()), 10);
    EXPECT_FALSE(h->isset_radius());
    auto* zigzag = arm_attach<Plunge_zigzag>(n[1]);
    ASSERT_NE(zigzag, nullptr);
    zigzag->populate(false);
    EXPECT_EQ(number(zigzag->get_angle()), 5);
    EXPECT_FALSE(zigzag->isset_width());  // "Plunge width"
    auto* tangent = arm_attach<Ap_retract_tangent>(n[1]);
    ASSERT_NE(tangent, nullptr);
    tangent->populate(false);
    EXPECT_EQ(number(tangent->get_radius()), 14);
    auto* angle = arm_attach<Ap_retract_angle>(n[1]);
    ASSERT_NE(angle, nullptr);
    angle->populate(false);
    EXPECT_FALSE(angle->isset_angle());                   // a plunge angle is no travel angle
    EXPECT_EQ(number(angle->get_travel_length()), 27);    // the later item
    auto* along = arm_attach<Along_path>(n[1]);
    ASSERT_NE(along, nullptr);
    along->populate(false);
    // Root 1 has no sequence relationships, so its path is empty. Its tool orientation, though, is
    // found by property name like any other class's.
    EXPECT_EQ(along->size_path(), 0u);
    EXPECT_EQ(number(along->get_tool_orientation()), 10);

    // Along a path: the sequence relationships in the order found, the
    // positions unread; a relationship to a technology is none.
    auto* path_strategy = arm_attach<Along_path>(n[30]);
    ASSERT_NE(path_strategy, nullptr);
    path_strategy->populate(false);
    ASSERT_EQ(path_strategy->size_path(), 2u);
    EXPECT_EQ(number(path_strategy->get_path_element(0)->value()), 32);
    EXPECT_EQ(number(path_strategy->get_path_element(1)->value()), 34);
    EXPECT_EQ(path_strategy->get_path_element(0)->key(), kArmUnsetReal);

    // Every class takes every strategy root and nothing else.
    for (const ArmClassDef* def : kClasses) {
        // The descriptor's find accepts only approach/retract strategy roots. The plain strategy
        // n[40], the path element n[32] and null must all be refused, whichever class is asked.
        ListOfARMProperty* d = arm_type_descriptor(arm_class_info(def)->position);
        EXPECT_NE(d->find(n[30]), nullptr) << def->name;
        EXPECT_EQ(d->find(n[40]), nullptr) << def->name;  // a plain machining strategy
        EXPECT_EQ(d->find(n[32]), nullptr) << def->name;
        EXPECT_EQ(d->find(nullptr), nullptr) << def->name;
    }
}

TEST_F(ArmApproachStrategies, PutsWriteTheClassTextsAndTheMeasuresItems) {
    struct Case {
        const ArmClassDef* def;
        const char* attribute;
        const char* property;
        bool angle;
    };
    const Case cases[] = {
        {&arm_engine_def_Plunge_ramp, "angle", "plunge angle", true},
        {&arm_engine_def_Plunge_helix, "radius", "plunge radius", false},
        {&arm_engine_def_Plunge_helix, "angle", "plunge angle", true},
        {&arm_engine_def_Plunge_zigzag, "width", "plunge width", false},
        {&arm_engine_def_Plunge_zigzag, "angle", "plunge angle", true},
        {&arm_engine_def_Ap_retract_angle, "travel_length", "travel length", false},
        {&arm_engine_def_Ap_retract_angle, "angle", "travel angle", true},
        {&arm_engine_def_Ap_retract_tangent, "radius", "travel radius", false},
        {&arm_engine_def_Plunge_toolaxis, "tool_orientation", "tool orientation", false},
        {&arm_engine_def_Along_path, "tool_orientation", "tool orientation", false},
    };
    // Each case starts on a fresh root, so a property left behind by an earlier case can't make
    // the path longer.
    for (const Case& c : cases) {
        ArmPathObject* o = object(c.def, root());
        const int a = o->info()->attribute(c.attribute);
        // A null value makes the whole path with an empty item. This gives five objects: root,
        // action_property, its representation (p[2]), the representation (p[3]) and the item
        // (p[4]).
        o->arm_put(a, nullptr, false);
        ListOfVeskObject list(0);
        const Path p = path(o->arm_get_path(a, &list));
        ASSERT_EQ(p.size(), 5u) << c.def->name << "." << c.attribute;
        auto* property = arm_view_as<stp_action_property>(p[1]);
        EXPECT_STREQ(property->name(), c.property);
        // The property and its representation both carry the class's kind text. That text is how a
        // file tells which class wrote it.
        EXPECT_STREQ(property->description(), c.def->kind_text);
        EXPECT_STREQ(arm_view_as<stp_action_property_representation>(p[2])->description(), c.def->kind_text);
        EXPECT_STREQ(arm_view_as<stp_representation_item>(p[4])->name(), "");
        const bool orientation = std::string(c.attribute) == "tool_orientation";
        // The item's class follows the attribute. Tool orientation gives a direction, the angle
        // cases give the plane-angle complex, and the rest give the length complex.
        EXPECT_EQ(className(p[4]), orientation ? "direction"
                                   : c.angle  ? "measure_representation_item_and_plane_angle_measure_with_unit"
                                              : "length_measure_with_unit_and_measure_representation_item")
            << c.def->name << "." << c.attribute;
        // The measure is the caller's: neither value nor unit.
        if (!orientation) {
            EXPECT_EQ(arm_view_as<stp_measure_with_unit>(p[4])->unit_component(), nullptr);
        }
    }
}

// The classes tell each other apart by nothing but the property names.
TEST_F(ArmApproachStrategies, EachClassReadsWhatAnyOtherWroteUnderItsNames) {
    // For every pair of classes: the writer puts every single-valued attribute on a shared root,
    // then each reader populates from that same root.
    for (const ArmClassDef* writer_def : kClasses) {
        auto* r = root();
        ArmPathObject* writer = object(writer_def, r);
        for (const ArmAttrInfo& a : writer->info()->attributes)
            if (a.row->kind != ArmKind::kAggregate) writer->arm_put(a.index, nullptr, false);
        for (const ArmClassDef* reader_def : kClasses) {
            ArmPathObject* reader = object(reader_def, r);
            reader->populate(false);
            for (const ArmAttrInfo& a : reader->info()->attributes) {
                if (a.row->kind == ArmKind::kAggregate) continue;
                // w is -1 when the writer has no attribute of the reader's name. The reader must
                // then find nothing.
                const int w = writer->info()->attribute(a.row->name);
                // The same property text: plunge angles among the plunge
                // classes, travel angle alone; radius "plunge" or "travel".
                const bool plunge_w = std::string(writer_def->name).rfind("Plunge", 0) == 0;
                const bool plunge_r = std::string(reader_def->name).rfind("Plunge", 0) == 0;
                // rfind(...,0)==0 is a prefix test. Example: writer Plunge_helix, reader
                // Ap_retract_tangent, attribute radius. w>=0, plunge_w is true and plunge_r is
                // false, so "plunge radius" is not "travel radius" and the reader must see no
                // path. Tool orientation has one text for all classes.
                const bool same_text = std::string(a.row->name) == "tool_orientation" || plunge_w == plunge_r;
                const std::string where = std::string(writer_def->name) + " -> " + reader_def->name + "." + a.row->name;
                // Equal paths mean the reader found the very objects the writer made, not merely
                // ones of the same type.
                if (w >= 0 && same_text)
                    EXPECT_EQ(arm_generic::paths_of(reader, a), arm_generic::paths_of(writer, writer->info()->attributes[w]))
                        << where;
                else
                    EXPECT_TRUE(arm_generic::paths_of(reader, a).empty()) << where;
            }
        }
    }
}

TEST_F(ArmApproachStrategies, TheOrientationsRepresentationTakesOnlyARegisteredContext) {
    auto* ramp = arm_attach<Plunge_ramp>(root());
    ASSERT_NE(ramp, nullptr);
    ramp->put_tool_orientation(nullptr, false);
    ramp->put_angle(nullptr, false);
    ListOfVeskObject list(0);
    auto* orientation_rep = arm_view_as<stp_representation>(path(ramp->get_tool_orientation_path(&list))[3]);
    auto* angle_rep = arm_view_as<stp_representation>(path(ramp->get_angle_path(&list))[3]);
    // No shared geometric context is registered in this design. The orientation's representation
    // is therefore left without one, while the measure's representation still gets a context.
    ASSERT_EQ(find_shared_geometric_context(design_), nullptr);
    EXPECT_EQ(orientation_rep->context_of_items(), nullptr);
    EXPECT_NE(angle_rep->context_of_items(), nullptr);
    // A direction given keeps its name; two puts keep both in the items.
    auto* given = make<stp_direction>();
    given->name("up");
    // Replaces the orientation's value, but with false the old item stays. Hence the count of two.
    ramp->put_tool_orientation(given, false);
    EXPECT_STREQ(given->name(), "up");
    EXPECT_EQ(ramp->get_tool_orientation(), given);
    EXPECT_EQ(orientation_rep->items()->count(), 2u);
    // Unset first cuts the old property off the root and starts anew.
    auto* old_property = arm_view_as<stp_action_property>(path(ramp->get_tool_orientation_path(&list))[1]);
    // With true the old property is unlinked from the root first, so the path that follows has a
    // new property at p[1].
    ramp->put_tool_orientation(nullptr, true);
    EXPECT_EQ(old_property->definition(), nullptr);
    EXPECT_NE(path(ramp->get_tool_orientation_path(&list))[1], static_cast<VeskObject*>(old_property));
}

TEST_F(ArmApproachStrategies, AlongPathKeepsToolpathsWithoutKeys) {
    auto* along = arm_attach<Along_path>(root());
    ASSERT_NE(along, nullptr);
    ArmPathElement* first = along->new_path_element(nullptr);
    auto* given = make<stp_machining_toolpath>();
    ArmPathElement* second = along->new_path_element(given);
    ArmPathElement* again = along->new_path_element(given);  // a relationship of its own
    ListOfVeskObject list(0);
    // A Along_path element's path has three objects: the root, the sequence relationship (p[1])
    // and the toolpath (p[2]).
    first->get_path(list);
    const Path p = path(&list);
    ASSERT_EQ(p.size(), 3u);
    auto* relationship = arm_view_as<stp_machining_toolpath_sequence_relationship>(p[1]);
    auto* made = arm_view_as<stp_machining_toolpath>(p[2]);
    EXPECT_STREQ(relationship->name(), "");
    EXPECT_STREQ(relationship->description(), "along path");
    // The put writes position 0, yet key() still reports unset. Positions are never read back, as
    // the file test also showed.
    EXPECT_EQ(relationship->sequence_position(), 0.0);
    EXPECT_STREQ(made->description(), "along path");
    for (const char* t : {made->name(), made->purpose(), made->consequence()}) EXPECT_STREQ(t, "");
    // A toolpath given by the caller is not described. Only the one the put makes gets "along
    // path".
    EXPECT_EQ(given->description(), nullptr);
    second->get_path(list);
    const Path q = path(&list);
    again->get_path(list);
    EXPECT_NE(path(&list)[1], q[1]);
    EXPECT_EQ(first->key(), kArmUnsetReal);

    testing::internal::CaptureStdout();
    first->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "    Path: [*] #" + std::to_string(number(p[0])) + ", #" + std::to_string(number(p[1])) + ", #" +
                  std::to_string(number(p[2])) + " #" + std::to_string(number(p[2])) + " (machining_toolpath) \n");
    EXPECT_EQ(std::string(first->report().text()).substr(0, 10), "PATH [*]: ");

    // Found twice on a fresh object: every toolpath twice.
    auto* fresh = arm_attach<Along_path>(along->root());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->find_all_path(false), 3);
    EXPECT_EQ(fresh->find_all_path(true), 3);
    // 3 + 3 = 6: a second find appends another copy of every toolpath rather than skipping those
    // already held.
    EXPECT_EQ(fresh->size_path(), 6u);

    // A relationship in the trash: the element is broken, left out of the
    // claims and forgotten by refresh.
    static_cast<VeskObject*>(relationship)->moveToDesign(vesk_trash(), 0, false);
    // With its relationship in the trash, the element's path is broken, so it reports unset.
    EXPECT_FALSE(first->isset());
    along->claim_objects();
    for (uint32_t i = 0; i < along->owned.count(); ++i)
        EXPECT_NE(static_cast<VeskObject*>(along->owned.getRaw(i)), p[2]);
    along->refresh();
    // Refresh drops the broken element, so the three held on along become two.
    EXPECT_EQ(along->size_path(), 2u);
    // Remove answers false once it removed the element, true otherwise.
    EXPECT_FALSE(along->remove_path_element(along->get_path_element(0)));
    EXPECT_TRUE(along->remove_path_element(fresh->get_path_element(0)));
    EXPECT_TRUE(along->remove_path_element(nullptr));
    EXPECT_EQ(along->size_path(), 1u);
}

TEST_F(ArmApproachStrategies, ReportsFollowTheClassOrderAndCastsTheFamilies) {
    // Collects the label of each report line that starts with " * ", taken up to its colon, so the
    // order of the attributes can be compared.
    auto lines = [](ARMObject* o) {
        std::vector<std::string> words;
        const std::string text = o->report().text();
        for (size_t at = text.find("\n * "); at != std::string::npos; at = text.find("\n * ", at + 1)) {
            const size_t start = at + 4, colon = text.find(':', start);
            if (colon != std::string::npos) words.push_back(text.substr(start, colon - start));
        }
        return words;
    };
    auto* h = arm_attach<Plunge_helix>(root());
    ASSERT_NE(h, nullptr);
    h->put_angle(nullptr, false);
    h->put_tool_orientation(nullptr, false);
    h->put_radius(nullptr, false);
    // The puts went angle, orientation, radius. The report lists them in the class's own order
    // instead.
    EXPECT_EQ(lines(h), (std::vector<std::string>{"Application object", "RADIUS", "TOOL_ORIENTATION", "ANGLE"}));
    auto* a = arm_attach<Ap_retract_angle>(root());
    ASSERT_NE(a, nullptr);
    a->put_tool_orientation(nullptr, false);
    a->put_angle(nullptr, false);
    a->put_travel_length(nullptr, false);
    EXPECT_EQ(lines(a), (std::vector<std::string>{"Application object", "TRAVEL_LENGTH", "ANGLE", "TOOL_ORIENTATION"}));
    auto* t = arm_attach<Plunge_toolaxis>(root());
    ASSERT_NE(t, nullptr);
    // With nothing put, the report is the header followed by a single space.
    EXPECT_EQ(std::string(t->report().text()), std::string(arm_report_header(t).text()) + " ");
    testing::internal::CaptureStdout();
    t->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Plunge_toolaxis: #" + std::to_string(number(t->root())) +
                  " (machining_approach_retract_strategy)\n    tool_orientation: <UNSET>\n");
    EXPECT_STREQ(a->type_name(), "AP_RETRACT_ANGLE");

    EXPECT_NE(h->cast_to_Plunge_strategy_IF(), nullptr);
    EXPECT_EQ(h->cast_to_Air_strategy_IF(), nullptr);
    EXPECT_NE(a->cast_to_Air_strategy_IF(), nullptr);
    EXPECT_EQ(a->cast_to_Plunge_strategy_IF(), nullptr);
    EXPECT_EQ(a->cast_to_Plunge_ramp_IF(), nullptr);
    auto* along = arm_attach<Along_path>(root());
    ASSERT_NE(along, nullptr);
    EXPECT_NE(along->cast_to_Approach_retract_strategy_IF(), nullptr);
    EXPECT_EQ(along->cast_to_Plunge_strategy_IF(), nullptr);
    EXPECT_EQ(along->cast_to_Air_strategy_IF(), nullptr);
    // The descriptor's bind callbacks take the class's own objects only.
    ListOfVeskObject orientation(0);
    h->get_tool_orientation_path(&orientation);
    ListOfARMProperty* ramp = Plunge_ramp::type_descriptor();
    ASSERT_STREQ(ramp->at(1)->name, "tool_orientation");
    // Binding the ramp's descriptor to a helix is refused, even on the same root. A Plunge_ramp
    // found on that root is accepted.
    EXPECT_FALSE(ramp->at(1)->bind(h, &orientation));
    EXPECT_TRUE(ramp->at(1)->bind(Plunge_ramp::find(h->root()), &orientation));
    // Two finds on one root: two objects, both attached.
    EXPECT_NE(Plunge_helix::find(h->root()), static_cast<ARMObject*>(h));
}

TEST_F(ArmApproachStrategies, TheFileHoldsEachStrategyAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    // Each class is built on its own root. The golden check then compares the written file and
    // reads it back into back_ to confirm each root is recognised as its class.
    for (const ArmClassDef* def : kClasses) roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "approach.stp", "approach.stp", roots, &back_);
}

}  // namespace
