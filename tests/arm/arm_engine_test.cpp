// The path engine over every class table it drives: the tables against the
// schema dictionary, put-then-find on a fresh object, recognition of a
// design read back from its exchange file, isset and unset, owned lists;
// and what the validator says about a broken table.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

namespace {

using namespace arm_generic;

// Fixture over "engine.stp"; built and alone forward to the arm_generic helpers of the same names,
// always passing the fixture's own design_.
class ArmEngineClasses : public Suite {
protected:
    ArmEngineClasses() : Suite("engine.stp") {}
    ArmPathObject* built(const ArmClassDef* def) { return arm_generic::built(def, design_); }
    ArmPathObject* alone(const ArmClassDef* def, const ArmAttrInfo& a) { return arm_generic::alone(def, a, design_); }
};

// For each built class: no table errors, one descriptor property per table attribute, and every
// property has a bind callback and the descriptor a find callback.
TEST_F(ArmEngineClasses, EveryTableFitsTheSchemaAndTheClassList) {
    ASSERT_FALSE(arm_engine_classes().empty());
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        // The registry takes the class's own descriptor, with bind callbacks
        // (building it checks the interfaces' groups against the table).
        ListOfARMProperty* d = arm_type_descriptor(info->position);
        // Read after the descriptor is built, so faults found while building it are counted too;
        // the ternary keeps errors[0] from being read when the list is empty.
        EXPECT_TRUE(info->errors.empty()) << def->name << ": " << (info->errors.empty() ? "" : info->errors[0]);
        const ArmClassRow* row = arm_class_row(info->position);
        ASSERT_NE(row, nullptr) << def->name;
        // The claim order must list every attribute of the row, not just some.
        EXPECT_EQ(info->order.size(), row->attribute_count) << def->name;
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->count(), row->attribute_count);
        // Without a bind callback an attribute's paths could not be taken back onto an object.
        for (uint32_t i = 0; i < d->count(); ++i) EXPECT_NE(d->at(i)->bind, nullptr) << def->name << " " << d->at(i)->name;
        EXPECT_NE(d->find, nullptr);
    }
}

// Every class of the list has its table, once: a class left out would have
// no find callback and its objects would never be read back.
TEST_F(ArmEngineClasses, EveryClassOfTheListIsBuiltOnce) {
    // A class whose insert fails shares its position with an earlier class, so its table would be
    // built twice.
    std::set<uint32_t> positions;
    for (const ArmClassDef* def : arm_engine_classes())
        EXPECT_TRUE(positions.insert(arm_class_info(def)->position).second) << def->name;
    // Together with the loop below, this pins the positions to exactly 1..274: 274 distinct values
    // all lying in that range leave no gap.
    EXPECT_EQ(positions.size(), 274u);
    for (uint32_t p = 1; p <= 274; ++p) EXPECT_TRUE(positions.count(p)) << arm_class_row(p)->name;
}

// For each class and attribute, the paths put on a fresh object must be found again by an object
// recognised from the same root.
TEST_F(ArmEngineClasses, WhatIsPutIsFoundOnAFreshObject) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        ArmPathObject* o = built(def);
        ArmPathObject* f = found(def, o->root());
        for (const ArmAttrInfo& a : o->info()->attributes) {
            auto set = [&](ArmPathObject* x) {
                // An aggregate counts as set only with exactly one element, the one the put made;
                // a single attribute uses isset.
                return a.row->kind == ArmKind::kAggregate ? x->arm_size(a.index) == 1 : x->arm_isset(a.index);
            };
            ArmPathObject* with = o;
            ArmPathObject* in = f;
            // The fully built object may lack an attribute that a later put cut, so that attribute
            // is checked on an object built for it alone, found from that object's root.
            if (!set(o)) {
                with = alone(def, a);
                in = found(def, with->root());
            }
            EXPECT_TRUE(set(with)) << def->name << "." << a.row->name;
            const std::vector<Path> want = paths_of(with, a);
            EXPECT_FALSE(want.empty()) << def->name << "." << a.row->name;
            // Twins share their chain, so the found side may hold more paths than were put; only
            // inclusion is required.
            if (twin_of(o->info(), a)) {
                // Twins find each other's elements too.
                const std::vector<Path> got = paths_of(in, a);
                EXPECT_TRUE(std::includes(got.begin(), got.end(), want.begin(), want.end()))
                    << def->name << "." << a.row->name;
            } else {
                EXPECT_EQ(paths_of(in, a), want) << def->name << "." << a.row->name;
            }
        }
        // The type descriptor's bind callbacks take the paths back, each on
        // an object that holds its attribute (an alternative that a later
        // put cut is bound from an object of its own).
        ListOfARMProperty* d = arm_type_descriptor(o->info()->position);
        ASSERT_NE(d, nullptr) << def->name;
        // Receives the binds for every attribute o itself holds; it stands on o's root.
        ArmPathObject* b = def->create_for_root(o->root(), false);
        for (uint32_t i = 0; i < d->count(); ++i) {
            // Descriptor properties are matched to attributes by name, so the descriptor's order
            // need not follow the attribute list.
            const ArmAttrInfo& a = o->info()->attributes[o->info()->attribute(d->at(i)->name)];
            ArmPathObject* with = is_set(o, a) ? o : alone(def, a);
            // An attribute taken from an alone object is bound into a new object on that object's
            // root, not into b.
            ArmPathObject* into = with == o ? b : def->create_for_root(with->root(), false);
            const std::vector<Path> want = paths_of(with, a);
            ASSERT_FALSE(want.empty()) << where(def, a);
            for (const Path& p : want) {
                // Each path's nodes, in order, become the list a bind callback takes.
                ListOfVeskObject list(0);
                for (VeskObject* n : p) list.addTransient(n);
                EXPECT_TRUE(d->at(i)->bind(into, &list)) << where(def, a);
            }
            // After every path of the attribute is bound, the target holds exactly the paths that
            // were put.
            EXPECT_EQ(paths_of(into, a), want) << where(def, a);
        }
    }
}

// Builds one object of every class in one design, saves it to its exchange file and reads it back;
// each root must then be recognised and give the same paths.
TEST_F(ArmEngineClasses, ADesignReadBackIsRecognised) {
    std::map<const ArmClassDef*, ArmPathObject*> objects;
    for (const ArmClassDef* def : arm_engine_classes()) objects[def] = built(def);
    // Maps entity numbers to the objects read back, so each built root is matched to its new
    // instance by number.
    std::map<int32_t, VeskObject*> numbered = save_and_read_back();
    ASSERT_FALSE(numbered.empty());
    for (auto& [def, o] : objects) {
        VeskObject* root = numbered[o->root()->entityNumber()];
        ASSERT_NE(root, nullptr) << def->name;
        // The descriptor's find callback must make an object from the read-back root alone.
        ARMObject* made = arm_type_descriptor(o->info()->position)->find(root);
        ASSERT_NE(made, nullptr) << def->name;
        ArmPathObject* f = found(def, root);
        for (const ArmAttrInfo& a : o->info()->attributes) {
            // An alternative that a later put cut may be found on the chain
            // of the choice that stayed (a speed profile representation).
            if (a.row->kind != ArmKind::kAggregate && !o->arm_isset(a.index)) continue;
            // Compared by entity numbers, because the read-back nodes are other instances than the
            // ones put.
            const auto got = numbers(paths_of(f, a));
            const auto want = numbers(paths_of(o, a));
            if (twin_of(o->info(), a))
                EXPECT_TRUE(std::includes(got.begin(), got.end(), want.begin(), want.end()))
                    << def->name << "." << a.row->name;
            else
                EXPECT_EQ(got, want) << def->name << "." << a.row->name;
        }
    }
}

// For every attribute: unsetting clears it, a second unset is harmless, and a put sets it again.
TEST_F(ArmEngineClasses, UnsetForgetsAndAPutSetsAgain) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        ArmPathObject* o = built(def);
        for (const ArmAttrInfo& a : o->info()->attributes) {
            if (a.row->kind == ArmKind::kAggregate) {
                // A put of another attribute that clears this one (a
                // pattern's new representation) emptied it: put it again.
                const bool cleared = std::any_of(o->info()->attributes.begin(), o->info()->attributes.end(),
                                                 [&](const ArmAttrInfo& b) {
                                                     return std::count(b.clears_aggregates.begin(),
                                                                       b.clears_aggregates.end(), a.index) > 0;
                                                 });
                // A put made by the earlier loop steps may have emptied this aggregate; then there
                // is no element 0 to unset, so it is put back first.
                if (cleared && o->arm_size(a.index) == 0) put_value(o, a, !made_by_engine(o->info(), a));
                ArmPathElement* e = o->arm_element(a.index, 0);
                ASSERT_NE(e, nullptr) << def->name << "." << a.row->name;
                // Unset works on the element; the collection still counts it until refresh.
                e->unset();
                EXPECT_FALSE(e->isset()) << def->name << "." << a.row->name;
                EXPECT_EQ(e->value(), nullptr) << def->name << "." << a.row->name;
                // After refresh the unset element is gone: one element before, zero after.
                o->refresh();
                EXPECT_EQ(o->arm_size(a.index), 0u) << def->name << "." << a.row->name;
                put_value(o, a, !made_by_engine(o->info(), a));
                ASSERT_NE(o->arm_element(a.index, 0), nullptr) << def->name << "." << a.row->name;
                EXPECT_TRUE(o->arm_element(a.index, 0)->isset()) << def->name << "." << a.row->name;
                continue;
            }
            o->arm_unset(a.index);
            EXPECT_FALSE(o->arm_isset(a.index)) << def->name << "." << a.row->name;
            // An unset attribute must leave nothing to report.
            EXPECT_TRUE(report_is_empty(o->arm_report(a.index))) << def->name << "." << a.row->name;
            o->arm_unset(a.index);  // a second unset changes nothing
            put_value(o, a, !made_by_engine(o->info(), a));
            EXPECT_TRUE(o->arm_isset(a.index)) << def->name << "." << a.row->name;
        }
    }
}

// After claim_objects, the object owns each instance once, including every node it must claim:
// first-claimed slots, side nodes and the nodes of its set paths.
TEST_F(ArmEngineClasses, ClaimsOwnEveryNodeOfTheSetPathsOnce) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        // A design of its own: shared instances go to the first claimant.
        fresh_design();
        ArmPathObject* o = built(def);
        o->claim_objects();
        std::vector<VeskObject*> owned;
        for (uint32_t i = 0; i < o->owned.count(); ++i) owned.push_back(static_cast<VeskObject*>(o->owned.getRaw(i)));
        std::vector<VeskObject*> want;
        // Nodes of no path that the class claims first (a tool's resource kind)
        for (int t : o->info()->claim_first)
            if (VeskObject* n = o->slot(t)) want.push_back(n);
        // and side nodes, which their attribute claims with its path.
        for (const ArmNodeInfo& n : o->info()->nodes)
            if ((n.row->flags & kArmSideNode) && n.slot < o->info()->slots && o->slot(n.slot)) want.push_back(o->slot(n.slot));
        for (int a : o->info()->order) {
            const ArmAttrInfo& at = o->info()->attributes[a];
            // Skipped attributes claim nothing, so their paths add no expectations.
            if (at.skipped()) continue;
            for (const Path& p : paths_of(o, at))
                for (size_t k = 1; k < p.size(); ++k)
                    if (std::find(want.begin(), want.end(), p[k]) == want.end() && !arm_has_arm_object(p[k]))
                        want.push_back(p[k]);
        }
        // A class may claim nodes outside its paths too (Project's roles);
        // those are its own tests' business. Each instance once.
        std::vector<VeskObject*> sorted_owned = owned, sorted_want = want, on_paths;
        std::sort(sorted_owned.begin(), sorted_owned.end());
        // adjacent_find on the sorted list finds any instance owned twice.
        EXPECT_EQ(std::adjacent_find(sorted_owned.begin(), sorted_owned.end()), sorted_owned.end()) << def->name;
        std::sort(sorted_want.begin(), sorted_want.end());
        // Owned may hold more than wanted; the intersection equals the wanted set only if every
        // wanted node is owned.
        std::set_intersection(sorted_owned.begin(), sorted_owned.end(), sorted_want.begin(), sorted_want.end(),
                              std::back_inserter(on_paths));
        EXPECT_EQ(on_paths, sorted_want) << def->name;
    }
}

// The validator names what a broken table gets wrong.
TEST(ArmEngineValidator, NamesTheFaultsOfABrokenTable) {
    // A hand-made table where each row carries a fault, to check the validator names every one.
    arm_test_setup();
    static constexpr ArmNodeRow nodes[] = {
        {.name = "a", .entity = "no_such_entity", .link = ArmLink::kInverse, .attribute = "chosen_method"},
        {.name = "b", .entity = "product_definition_process", .link = ArmLink::kInverse,
         .attribute = "no_such_attribute"},
        {.name = "c", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition",
         .selects = "_wrong_alternative"},
        {.name = "d", .parent = "c", .entity = "action_property_representation", .link = ArmLink::kInverse,
         .attribute = "property", .created = "nameless"},
        {.name = "e", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition"},
    };
    static constexpr ArmAttrRow attributes[] = {
        {.name = "its_setup", .kind = ArmKind::kSingle, .leaf = "d", .claim = "d d"},
        {.name = "its_channel", .kind = ArmKind::kSingle, .leaf = "e"},
        {.name = "not_listed", .kind = ArmKind::kSingle, .leaf = "b", .claim = "b"},
    };
    // The fragment's claim order names nope, which no row has, and puts its_channel in a group by
    // itself; not_listed is left out entirely.
    static constexpr ArmFragment fragment{nodes, attributes, "its_setup nope; its_channel"};
    static const ArmFragment* const fragments[] = {&fragment};
    static const ArmClassDef def = {
        .name = "Workplan",
        .root = "machining_workplan",
        .kind_text = "",
        .init = "nme=",
        .fragments = fragments,
    };
    const ArmClassInfo* info = nullptr;
    // Captured so the expected errors are not printed; they are collected in info->errors.
    captureMessages([&] { info = arm_class_info(&def); });
    // Each bind entry disagrees with its row: a value class node d is not, a group the row is not,
    // a non-entity value class, and a group the table lacks.
    static constexpr ArmBindEntry binds[] = {{"its_setup", nullptr, "SINGLE", "stp_machining_operation"},
                                             {"its_channel", nullptr, "KEYED", "stp_action_property"},
                                             {"not_listed", nullptr, "SINGLE", "char"},
                                             {"no_group", nullptr}};
    // The descriptor is deleted at once: only the errors its building adds to info matter.
    captureMessages([&] { delete arm_engine_type_descriptor(&def, nullptr, binds); });
    std::string all;
    // Joined into one text so each expected message can be searched as a substring.
    for (const std::string& e : info->errors) all += e + "\n";
    for (const char* want : {"no entity no_such_entity", "has no attribute no_such_attribute",
                             "has no alternative _wrong_alternative", "text without '=': nameless",
                             "claims d twice", "claims no c", "its_channel: no claim order",
                             "needs its alternatives", "not_listed is not in the class list",
                             "names its_elements, which the table lacks", "has no attribute nme",
                             "the interfaces declare no_group, which the table lacks",
                             "alternatives: no attribute nope", "alternatives: a group of one: its_channel",
                             "its_setup, as stp_machining_operation, which its value node d is not",
                             "its_channel, as KEYED, which its row is not",
                             "not_listed, with the value class char, which is no entity"})
        EXPECT_NE(all.find(want), std::string::npos) << want << " not in\n" << all;
}

}  // namespace
