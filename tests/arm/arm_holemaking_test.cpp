// The drilling-type operations (Drilling, Multistep_drilling, Boring,
// Reaming, Tapping): a file written by another system recognised as the
// search chains say, each class reading what its sibling wrote, the named
// measures and the named strategy relationship, the waiting position and
// its representation, the constant texts, removes that answer whether the
// element is still there, display, casts, and a golden file of what the
// classes write, read back and recognised.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/holemaking/boring.h"
#include "arm/holemaking/drilling.h"
#include "arm/holemaking/tapping.h"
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

Path path(VeskPtrList* list) { return arm_path_objects(list); }

int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }

std::string captured_display(ARMObject* o) {
    testing::internal::CaptureStdout();
    o->display();
    return testing::internal::GetCapturedStdout();
}

const ArmClassDef* const kClasses[] = {&arm_engine_def_Drilling, &arm_engine_def_Multistep_drilling,
                                       &arm_engine_def_Boring, &arm_engine_def_Reaming, &arm_engine_def_Tapping};

class ArmHolemaking : public ArmDesignSuite {
protected:
    ArmHolemaking() : ArmDesignSuite("holemaking.stp") {}

    Drilling* drilling(VeskObject* root = nullptr) {
        if (!root) root = make<stp_drilling_operation>();
        return arm_attach<Drilling>(root);
    }
    Boring* boring(VeskObject* root = nullptr) {
        if (!root) root = make<stp_boring_operation>();
        return arm_attach<Boring>(root);
    }
    Tapping* tapping(VeskObject* root = nullptr) {
        if (!root) root = make<stp_tapping_operation>();
        return arm_attach<Tapping>(root);
    }
    // A path handed to a bind, as a list the suite keeps to its end.
    ListOfVeskObject* as_list(const Path& p) {
        lists_.push_back(std::make_unique<ListOfVeskObject>(0));
        for (VeskObject* o : p) lists_.back()->addTransient(o);
        return lists_.back().get();
    }
    static ArmPathObject* object(const ArmClassDef* def, VeskObject* root) { return arm_found_object(def, root); }

    std::vector<std::unique_ptr<ListOfVeskObject>> lists_;
};

TEST_F(ArmHolemaking, AFileWrittenElsewhereIsRecognisedAsTheChainsSay) {
    captureMessages([&] {
        back_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/holemaking_from_elsewhere.stp").c_str());
    });
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);

    Drilling* d = drilling(n[1]);
    d->populate(false);
    EXPECT_STREQ(d->get_its_id(), "D1");
    EXPECT_EQ(number(d->get_cutting_depth()), 5);        // "Cutting depth" is another property
    EXPECT_FALSE(d->isset_previous_diameter());           // a plane angle is no diameter
    EXPECT_EQ(number(d->get_dwell_time_bottom()), 17);   // the representation's name may be anything
    EXPECT_EQ(number(d->get_feed_on_retract()), 25);
    EXPECT_EQ(number(d->get_its_machining_strategy()), 31);  // not the "approach" relationship's
    EXPECT_EQ(number(d->get_its_technology()), 35);
    EXPECT_EQ(number(d->get_its_tool()), 36);
    EXPECT_EQ(number(d->get_start_point()), 54);          // the later point of the items
    EXPECT_EQ(number(d->get_its_tool_direction()), 60);   // a plain representation is no tool direction
    EXPECT_FALSE(d->isset_retract_plane());               // "retract plane " with a blank
    EXPECT_FALSE(d->isset_overcut_length());
    // The toolpaths in key order; the relationship to a technology is none.
    ASSERT_EQ(d->size_its_toolpath(), 3u);
    const int32_t toolpaths[] = {43, 45, 41};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d->get_its_toolpath_element(i)->key(), i + 1.0);
        EXPECT_EQ(number(d->get_its_toolpath_element(i)->value()), toolpaths[i]);
    }
    ASSERT_EQ(d->size_its_op_security_classification(), 1u);
    EXPECT_EQ(number(d->get_its_op_security_classification_element(0)->value()), 48);

    // The same root as a multistep drilling: the step attributes too, but
    // not a step dwell whose representation is named "Dwell time".
    auto* m = arm_attach<Multistep_drilling>(n[1]);
    ASSERT_NE(m, nullptr);
    m->populate(false);
    EXPECT_EQ(number(m->get_retract_distance()), 29);
    EXPECT_FALSE(m->isset_dwell_time_step());
    EXPECT_EQ(number(m->get_dwell_time_bottom()), 17);
    EXPECT_FALSE(m->isset_first_depth());

    // Boring and reaming alike read nodes that say "boring" or "reaming".
    for (const ArmClassDef* def : {&arm_engine_def_Boring, &arm_engine_def_Reaming}) {
        auto* b = dynamic_cast<Boring_operation_IF*>(object(def, n[100]));
        ASSERT_NE(b, nullptr) << def->name;
        b->populate(false);
        EXPECT_STREQ(b->get_spindle_stop_at_bottom(), "spindle nonstop") << def->name;
        EXPECT_EQ(number(b->get_waiting_position()), 109) << def->name;  // not the direction's chain
        EXPECT_TRUE(b->isset_waiting_position_rep()) << def->name;       // found with the point
        EXPECT_EQ(number(b->get_waiting_position_rep()), 107) << def->name;
        EXPECT_EQ(number(b->get_depth_of_testcut()), 113) << def->name;
    }
    // A tapping operation: the later of the two accepted texts; its spindle
    // stop chain is nothing to it.
    Tapping* t = tapping(n[120]);
    t->populate(false);
    EXPECT_STREQ(t->get_compensation_chuck(), "compensation chuck not used");
    ListOfVeskObject chuck(0);
    const Path chuck_path = path(t->get_compensation_chuck_path(&chuck));
    ASSERT_FALSE(chuck_path.empty());
    EXPECT_EQ(number(chuck_path.back()), 125);
    Tapping* other = tapping(n[130]);
    other->populate(false);
    EXPECT_FALSE(other->isset_compensation_chuck());  // "Compensation chuck used", "compensation chuck"

    // Each find takes its own root entity only.
    EXPECT_EQ(Drilling::find(n[100]), nullptr);
    EXPECT_EQ(Boring::find(n[120]), nullptr);
    EXPECT_EQ(Tapping::find(n[1]), nullptr);
    EXPECT_EQ(Reaming::find(nullptr), nullptr);
}

// Both classes of a root entity read every path the other wrote; the
// attributes only one of them has stay unset in the other.
TEST_F(ArmHolemaking, EachClassReadsWhatItsSiblingWrote) {
    const std::pair<const ArmClassDef*, const ArmClassDef*> cases[] = {
        {&arm_engine_def_Multistep_drilling, &arm_engine_def_Drilling},
        {&arm_engine_def_Drilling, &arm_engine_def_Multistep_drilling},
        {&arm_engine_def_Boring, &arm_engine_def_Reaming},
        {&arm_engine_def_Reaming, &arm_engine_def_Boring},
    };
    for (const auto& [writer_def, reader_def] : cases) {
        VeskObject* root = arm_engine_new_root(writer_def, design_);
        ArmPathObject* writer = object(writer_def, root);
        ArmPathObject* reader = object(reader_def, root);
        ASSERT_NE(writer, nullptr);
        ASSERT_NE(reader, nullptr);
        for (const ArmAttrInfo& a : writer->info()->attributes) arm_generic::put_value(writer, a, false);
        reader->populate(false);
        for (const ArmAttrInfo& a : reader->info()->attributes) {
            if (a.skipped()) continue;
            const int w = writer->info()->attribute(a.row->name);
            const std::string where = std::string(writer_def->name) + " -> " + reader_def->name + "." + a.row->name;
            if (w < 0) {
                EXPECT_TRUE(arm_generic::paths_of(reader, a).empty()) << where;
                continue;
            }
            EXPECT_EQ(arm_generic::paths_of(reader, a), arm_generic::paths_of(writer, writer->info()->attributes[w]))
                << where;
            EXPECT_FALSE(arm_generic::paths_of(reader, a).empty()) << where;
        }
    }
}

TEST_F(ArmHolemaking, TheKindTextGoesIntoWhatThePutsMake) {
    const std::pair<const ArmClassDef*, const char*> cases[] = {
        {&arm_engine_def_Drilling, "drilling"}, {&arm_engine_def_Multistep_drilling, "multistep drilling"},
        {&arm_engine_def_Boring, "boring"},     {&arm_engine_def_Reaming, "reaming"},
        {&arm_engine_def_Tapping, "tapping"}};
    for (const auto& [def, word] : cases) {
        auto* o = dynamic_cast<Drilling_type_operation_IF*>(object(def, arm_engine_new_root(def, design_)));
        ASSERT_NE(o, nullptr) << word;
        o->put_cutting_depth(nullptr, false);
        o->put_its_machining_strategy(nullptr, false);
        o->put_its_tool(nullptr, false);
        ListOfVeskObject list(0);
        const Path depth = path(o->get_cutting_depth_path(&list));
        ASSERT_EQ(depth.size(), 5u) << word;
        auto* property = arm_view_as<stp_action_property>(depth[1]);
        auto* property_rep = arm_view_as<stp_action_property_representation>(depth[2]);
        EXPECT_STREQ(property->name(), "cutting depth");
        EXPECT_STREQ(property->description(), word);
        EXPECT_STREQ(property_rep->description(), word);
        EXPECT_STREQ(property_rep->name(), "");
        EXPECT_STREQ(arm_view_as<stp_representation_item>(depth[4])->name(), "");
        EXPECT_TRUE(arm_view_as<stp_length_measure_with_unit_and_measure_representation_item>(depth[4]) != nullptr);
        const Path strategy = path(o->get_its_machining_strategy_path(&list));
        ASSERT_EQ(strategy.size(), 3u);
        auto* relationship = arm_view_as<stp_machining_strategy_relationship>(strategy[1]);
        EXPECT_STREQ(relationship->name(), "machining");
        EXPECT_STREQ(relationship->description(), word);
        EXPECT_STREQ(o->get_its_machining_strategy()->description(), word);
        EXPECT_STREQ(o->get_its_tool()->description(), word);
        // Never on the root.
        EXPECT_EQ(arm_view_as<stp_action_method>(o->root())->description(), nullptr);
    }
}

// The dwell times and the retract feed name their lower nodes; the search
// tests the names of the representation and the item, bind only the types.
TEST_F(ArmHolemaking, NamedMeasuresAreRenamedByEveryPutAndSearchedByName) {
    Drilling* d = drilling();
    auto* item = make<stp_measure_representation_item_and_time_measure_with_unit>();
    item->name("three seconds");
    d->put_dwell_time_bottom(item, false);
    EXPECT_STREQ(item->name(), "dwell time");
    ListOfVeskObject list(0);
    const Path p = path(d->get_dwell_time_bottom_path(&list));
    ASSERT_EQ(p.size(), 5u);
    auto* property_rep = arm_view_as<stp_action_property_representation>(p[2]);
    auto* rep = arm_view_as<stp_machining_dwell_time_representation>(p[3]);
    ASSERT_NE(rep, nullptr);
    EXPECT_STREQ(property_rep->name(), "dwell time");
    EXPECT_STREQ(rep->name(), "dwell time");
    // A second put writes the representation's name again, not the
    // property representation's, and adds nothing.
    rep->name("changed");
    property_rep->name("changed too");
    d->put_dwell_time_bottom(item, false);
    EXPECT_STREQ(rep->name(), "dwell time");
    EXPECT_STREQ(property_rep->name(), "changed too");
    EXPECT_EQ(rep->items()->count(), 1u);

    // A representation of another name: not found, but bound.
    rep->name("Dwell time");
    EXPECT_FALSE(drilling(d->root())->find_dwell_time_bottom(false));
    Drilling* b = drilling(d->root());
    EXPECT_TRUE(b->bind_dwell_time_bottom(as_list(p)));
    EXPECT_EQ(path(b->get_dwell_time_bottom_path(&list)), p);

    // The retract feed: a ratio item renamed "relative speed" in a feed
    // speed representation; a time item is refused by its bind.
    d->put_feed_on_retract(nullptr, false);
    const Path f = path(d->get_feed_on_retract_path(&list));
    ASSERT_EQ(f.size(), 5u);
    EXPECT_NE(arm_view_as<stp_machining_feed_speed_representation>(f[3]), nullptr);
    EXPECT_STREQ(arm_view_as<stp_representation_item>(f[4])->name(), "relative speed");
    Path wrong = f;
    wrong[4] = item;
    EXPECT_FALSE(drilling(d->root())->bind_feed_on_retract(as_list(wrong)));
    EXPECT_TRUE(drilling(d->root())->find_feed_on_retract(true));

    // The step dwell of a multistep drilling shares the names below its
    // property: only the property name tells the two apart.
    auto* m = arm_attach<Multistep_drilling>(d->root());
    ASSERT_NE(m, nullptr);
    m->put_dwell_time_step(nullptr, false);
    auto* fresh = arm_attach<Multistep_drilling>(d->root());
    ASSERT_TRUE(fresh->find_dwell_time_step(false));
    EXPECT_EQ(fresh->get_dwell_time_step(), m->get_dwell_time_step());
    EXPECT_NE(fresh->get_dwell_time_step(), static_cast<stp_measure_representation_item*>(item));
}

TEST_F(ArmHolemaking, TheStrategyRelationshipIsNamedMachiningOnEveryPut) {
    Drilling* d = drilling();
    auto* given = make<stp_drilling_type_strategy>();
    d->put_its_machining_strategy(given, false);
    ListOfVeskObject list(0);
    auto* relationship = arm_view_as<stp_machining_strategy_relationship>(path(d->get_its_machining_strategy_path(&list))[1]);
    relationship->name("approach");
    EXPECT_FALSE(drilling(d->root())->find_its_machining_strategy(false));
    d->put_its_machining_strategy(given, false);
    EXPECT_STREQ(relationship->name(), "machining");
    EXPECT_TRUE(drilling(d->root())->find_its_machining_strategy(false));
    EXPECT_EQ(given->description(), nullptr);  // a given strategy gets no text
    // A technology relationship to a strategy is not the strategy.
    Drilling* other = drilling();
    auto* technology_relationship = make<stp_machining_technology_relationship>();
    technology_relationship->relating_method(arm_view_as<stp_action_method>(other->root()));
    technology_relationship->related_method(given);
    technology_relationship->name("machining");
    EXPECT_FALSE(drilling(other->root())->find_its_machining_strategy(false));
}

TEST_F(ArmHolemaking, TheWaitingPositionAndItsRepresentationShareTheirNodes) {
    Boring* b = boring();
    b->put_waiting_position(nullptr, false);
    EXPECT_TRUE(b->isset_waiting_position_rep());
    stp_cartesian_point* point = b->get_waiting_position();
    // Another representation forgets the point; the next point goes into it.
    auto* rep = make<stp_representation>();
    b->put_waiting_position_rep(rep, false);
    EXPECT_EQ(b->get_waiting_position(), nullptr);
    EXPECT_FALSE(b->isset_waiting_position());
    EXPECT_EQ(b->get_waiting_position_rep(), rep);
    b->put_waiting_position(nullptr, false);
    EXPECT_NE(b->get_waiting_position(), point);
    EXPECT_EQ(rep->items()->count(), 1u);
    // Unset of the representation leaves the point held but unset; unset of
    // the position forgets both.
    b->unset_waiting_position_rep();
    EXPECT_NE(b->get_waiting_position(), nullptr);
    EXPECT_FALSE(b->isset_waiting_position());
    b->put_waiting_position(nullptr, false);
    b->unset_waiting_position();
    EXPECT_EQ(b->get_waiting_position_rep(), nullptr);
    EXPECT_FALSE(b->isset_waiting_position_rep());

    // The point held without its upper nodes: "$" in their places.
    b->put_waiting_position(nullptr, false);
    stp_cartesian_point* held = b->get_waiting_position();
    b->unset_waiting_position_rep();
    testing::internal::CaptureStdout();
    b->display_waiting_position();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "    waiting_position: #" + std::to_string(number(b->root())) +
                                                          ", $, $, $, #" + std::to_string(number(held)) +
                                                          " (cartesian_point) \n");

    // A representation without a point: populate leaves it unset, its own
    // find takes it; the walks never show it.
    Boring* w = boring();
    w->put_waiting_position_rep(nullptr, false);
    Boring* found = boring(w->root());
    found->populate(false);
    EXPECT_FALSE(found->isset_waiting_position_rep());
    EXPECT_TRUE(found->find_waiting_position_rep(false));
    EXPECT_EQ(std::string(found->report().text()).find("WAITING_POSITION"), std::string::npos);
    EXPECT_EQ(captured_display(found).find("waiting_position_rep"), std::string::npos);
}

TEST_F(ArmHolemaking, TextsLieInTheDesignsSharedConstantPairs) {
    Boring* first = boring();
    Boring* second = boring();
    first->put_spindle_stop_at_bottom("spindle stop at bottom");
    second->put_spindle_stop_at_bottom("spindle stop at bottom");
    ListOfVeskObject list(0);
    const Path a = path(first->get_spindle_stop_at_bottom_path(&list));
    const Path b = path(second->get_spindle_stop_at_bottom_path(&list));
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_NE(a[1], b[1]);
    EXPECT_EQ(a[3], b[3]);
    EXPECT_EQ(a[4], b[4]);
    EXPECT_STREQ(arm_view_as<stp_representation>(a[3])->name(), "constant");
    // Another text: the same property, the other text's pair.
    first->put_spindle_stop_at_bottom("spindle nonstop");
    const Path c = path(first->get_spindle_stop_at_bottom_path(&list));
    EXPECT_EQ(c[1], a[1]);
    EXPECT_NE(c[4], a[4]);
    EXPECT_STREQ(first->get_spindle_stop_at_bottom(), "spindle nonstop");
    EXPECT_STREQ(second->get_spindle_stop_at_bottom(), "spindle stop at bottom");

    // Any text is put; only the two of the chuck are found again.
    Tapping* t = tapping();
    t->put_compensation_chuck("compensation chuck used");
    EXPECT_TRUE(tapping(t->root())->find_compensation_chuck(false));
    Tapping* u = tapping();
    u->put_compensation_chuck("yes");
    EXPECT_STREQ(u->get_compensation_chuck(), "yes");
    EXPECT_TRUE(u->isset_compensation_chuck());
    EXPECT_FALSE(tapping(u->root())->find_compensation_chuck(false));
    // Unset cuts the property; the next put makes new upper nodes.
    const Path before = path(t->get_compensation_chuck_path(&list));
    t->unset_compensation_chuck();
    EXPECT_EQ(t->get_compensation_chuck(), nullptr);
    t->put_compensation_chuck("compensation chuck used");
    const Path after = path(t->get_compensation_chuck_path(&list));
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[4], before[4]);
}

// Every aggregate of these classes answers false when it removed the
// element and true when it did not.
TEST_F(ArmHolemaking, RemoveAnswersWhetherTheElementIsStillThere) {
    for (const ArmClassDef* def : kClasses) {
        VeskObject* root = arm_engine_new_root(def, design_);
        ArmPathObject* o = object(def, root);
        ArmPathObject* other = object(def, root);
        for (const char* name : {"its_toolpath", "its_op_security_classification"}) {
            const int a = o->info()->attribute(name);
            ArmPathElement* mine = o->arm_new_element(a, nullptr);
            ArmPathElement* stranger = other->arm_new_element(a, nullptr);
            auto* op = dynamic_cast<Operation_IF*>(o);
            const bool toolpath = std::string(name) == "its_toolpath";
            auto remove = [&](ARMCollectionElement* e) {
                return toolpath ? op->remove_its_toolpath_element(e) : op->remove_its_op_security_classification_element(e);
            };
            EXPECT_TRUE(remove(nullptr)) << def->name << "." << name;
            EXPECT_TRUE(remove(stranger)) << def->name << "." << name;
            EXPECT_EQ(o->arm_size(a), 1u);
            EXPECT_FALSE(remove(mine)) << def->name << "." << name;
            EXPECT_EQ(o->arm_size(a), 0u);
            EXPECT_EQ(other->arm_size(a), 1u);
        }
    }
}

TEST_F(ArmHolemaking, DisplayReportAndCastsOfAFreshObject) {
    Drilling* d = drilling();
    const std::string shown = captured_display(d);
    const std::string header = "Drilling: #" + std::to_string(d->root()->entityNumber()) + " (drilling_operation)\n";
    EXPECT_EQ(shown.substr(0, header.size()), header);
    auto count = [](const std::string& s, const std::string& what) {
        int n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(shown, "<UNSET>"), 13);
    EXPECT_EQ(shown.find("    feed_on_retract: <UNSET>\n"), header.size());  // the class order
    auto* m = arm_attach<Multistep_drilling>(d->root());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(count(captured_display(m), "<UNSET>"), 17);
    EXPECT_EQ(std::string(d->report().text()), std::string(arm_report_header(d).text()) + " ");
    EXPECT_STREQ(d->type_name(), "DRILLING");
    EXPECT_STREQ(m->type_name(), "MULTISTEP_DRILLING");
    EXPECT_NE(d->manager_type(), m->manager_type());

    EXPECT_EQ(d->cast_to_Multistep_drilling_IF(), nullptr);
    EXPECT_EQ(m->cast_to_Drilling_IF(), nullptr);
    EXPECT_NE(m->cast_to_Drilling_operation_IF(), nullptr);
    EXPECT_EQ(d->cast_to_Boring_operation_IF(), nullptr);
    Boring* b = boring();
    EXPECT_NE(b->cast_to_Drilling_type_operation_IF(), nullptr);
    EXPECT_EQ(b->cast_to_Drilling_operation_IF(), nullptr);
    EXPECT_EQ(b->cast_to_Reaming_IF(), nullptr);
    EXPECT_EQ(b->cast_to_Milling_type_operation_IF(), nullptr);
    Tapping* t = tapping();
    EXPECT_EQ(t->cast_to_Boring_operation_IF(), nullptr);
    EXPECT_NE(t->cast_to_Milling_machining_operation_IF(), nullptr);
    EXPECT_NE(t->cast_to_Operation_IF(), nullptr);
    EXPECT_STREQ(t->type_name(), "TAPPING");
}

// A held property without a property representation: the resumed search
// finds nothing; the full one finds another chain and fills only what is
// missing.
TEST_F(ArmHolemaking, TheFullSearchFillsWhatTheResumedOneCannot) {
    Boring* writer = boring();
    writer->put_cutting_depth(nullptr, false);
    ListOfVeskObject list(0);
    const Path chain = path(writer->get_cutting_depth_path(&list));
    auto* lone = make<stp_action_property>();
    lone->name("cutting depth");
    // An object holding only a property of the name that has no property
    // representation.
    Boring* b = boring(writer->root());
    ASSERT_TRUE(b->bind_cutting_depth(as_list({writer->root(), lone, chain[2], chain[3], chain[4]})));
    for (const char* node : {"cutting_depth_property_rep", "cutting_depth_rep", "cutting_depth_item"})
        b->set_slot(b->info()->node(node), nullptr);
    EXPECT_FALSE(b->find_cutting_depth(true));
    EXPECT_EQ(b->get_cutting_depth(), nullptr);
    EXPECT_TRUE(b->find_cutting_depth(false));
    EXPECT_EQ(b->get_cutting_depth(), chain[4]);
    EXPECT_EQ(b->slot(b->info()->node("cutting_depth_property")), static_cast<VeskObject*>(lone));
    EXPECT_EQ(b->slot(b->info()->node("cutting_depth_property_rep")), chain[2]);
    EXPECT_FALSE(b->isset_cutting_depth());  // the held property is not the chain's
}

// A descriptor's bind callbacks take objects of their own class only.
TEST_F(ArmHolemaking, BindCallbacksRefuseObjectsOfAnotherClass) {
    Drilling* d = drilling();
    d->put_cutting_depth(nullptr, false);
    d->new_its_toolpath_element(nullptr, kArmUnsetReal);
    ListOfVeskObject depth(0), toolpath(0);
    d->get_cutting_depth_path(&depth);
    d->get_its_toolpath_element(0)->get_path(toolpath);
    ListOfARMProperty* descriptor = Drilling::type_descriptor();
    auto bind = [&](const char* name, ARMObject* o, VeskAggregate* p) {
        for (uint32_t i = 0; i < descriptor->count(); ++i)
            if (std::string(descriptor->at(i)->name) == name) return descriptor->at(i)->bind(o, p);
        ADD_FAILURE() << name;
        return false;
    };
    ARMObject* sibling = Multistep_drilling::find(d->root());
    EXPECT_FALSE(bind("cutting_depth", sibling, &depth));
    EXPECT_FALSE(bind("its_toolpath", sibling, &toolpath));
    EXPECT_FALSE(bind("its_toolpath", nullptr, &toolpath));
    EXPECT_EQ(sibling->cast_to_class_Multistep_drilling()->size_its_toolpath(), 0u);
    ARMObject* same = Drilling::find(d->root());
    EXPECT_TRUE(bind("cutting_depth", same, &depth));
    EXPECT_TRUE(bind("its_toolpath", same, &toolpath));
    EXPECT_EQ(same->cast_to_class_Drilling()->get_cutting_depth(), d->get_cutting_depth());
}

// A deleted root is forgotten by refresh; detach then does nothing, and
// the object's walks show nothing.
TEST_F(ArmHolemaking, ARootInTheTrashIsForgottenAndDetachThenDoesNothing) {
    Reaming* r = arm_attach<Reaming>(make<stp_boring_operation>());
    ASSERT_NE(r, nullptr);
    r->put_cutting_depth(nullptr, false);
    r->new_its_toolpath_element(nullptr, kArmUnsetReal);
    ListOfVeskObject list(0);
    const Path depth = path(r->get_cutting_depth_path(&list));
    static_cast<VeskObject*>(r->root())->moveToDesign(vesk_trash(), 0, false);
    r->refresh();
    EXPECT_EQ(r->root(), nullptr);
    EXPECT_FALSE(r->isset_cutting_depth());
    EXPECT_EQ(r->get_cutting_depth(), depth[4]);  // the other nodes stay held
    r->detach();
    r->detach();
    EXPECT_EQ(r->get_cutting_depth(), depth[4]);
    EXPECT_FALSE(r->find_its_id(false));
    EXPECT_EQ(r->populate(false), 0);
    r->put_cutting_depth(nullptr, true);  // nothing to build on
    EXPECT_EQ(r->get_cutting_depth(), depth[4]);
    // The property still names the trashed root: only the root went.
    EXPECT_NE(arm_view_as<stp_action_property>(depth[1])->definition(), nullptr);
}

// One operation of each class with its attributes put, saved as a golden
// file that passes the schema check, read back and recognised.
TEST_F(ArmHolemaking, TheFileHoldsEachOperationAndIsRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : kClasses) roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "holemaking.stp", "holemaking.stp", roots, &back_);
}

}  // namespace
