// What remove_<attr>_element answers, for every aggregate attribute of
// every built class, against arm_remove_answers.inc (written from the
// classes' own descriptions rather than from their tables or options):
// for an element of the collection, for null and for an element of another
// object's collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "arm/framework/arm_engine.h"
#include "arm_engine_generic.h"

namespace {

using namespace arm_generic;

class ArmEngineRemove : public Suite {
protected:
    ArmEngineRemove() : Suite("remove.stp") {}
};

struct RemoveAnswers {
    const char* class_name;
    const char* attribute;
    bool member;    // the element was in the collection and is removed
    bool null;      // a null element
    bool stranger;  // an element of another object's collection
};
constexpr RemoveAnswers kRemoveAnswers[] = {
#define ARM_REMOVE_ANSWERS(Class, attr, member, null, stranger) {#Class, attr, member, null, stranger},
#include "arm_remove_answers.inc"
#undef ARM_REMOVE_ANSWERS
};

// The table and the built classes cover each other: a row for every
// aggregate attribute of every class, once, and no row for anything else.
TEST_F(ArmEngineRemove, EveryAggregateHasOneRow) {
    std::map<std::pair<std::string, std::string>, int> rows;
    for (const RemoveAnswers& r : kRemoveAnswers) ++rows[{r.class_name, r.attribute}];
    std::set<std::pair<std::string, std::string>> aggregates;
    for (const ArmClassDef* def : arm_engine_classes())
        for (const ArmAttrInfo& a : arm_class_info(def)->attributes) {
            if (a.row->kind != ArmKind::kAggregate) continue;
            const std::pair<std::string, std::string> key(def->name, a.row->name);
            aggregates.insert(key);
            EXPECT_EQ(rows[key], 1) << where(def, a) << ": rows of its remove answers";
        }
    for (const auto& [key, count] : rows)
        EXPECT_TRUE(aggregates.count(key)) << key.first << "." << key.second << ": no aggregate of a built class";
}

// Every class with an aggregate says which answer its removes give; the
// engine's default is no class's statement.
TEST_F(ArmEngineRemove, EveryClassWithAggregatesStatesItsAnswer) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        const bool aggregates = std::any_of(info->attributes.begin(), info->attributes.end(),
                                            [](const ArmAttrInfo& a) { return a.row->kind == ArmKind::kAggregate; });
        if (!aggregates) continue;
        const bool kept = def->options & kArmRemoveAnswersKept;
        const bool removed = def->options & kArmRemoveAnswersRemoved;
        EXPECT_TRUE(kept != removed) << def->name << " (options " << def->options << "): states " << (kept ? "both answers" : "no answer");
    }
}

// Each class answers as its row says: null and a stranger remove nothing
// (neither collection changes), a member goes.
TEST_F(ArmEngineRemove, ClassesAnswerAsTheirRows) {
    std::map<std::string, const ArmClassDef*> defs;
    for (const ArmClassDef* def : arm_engine_classes()) defs[def->name] = def;
    for (const RemoveAnswers& r : kRemoveAnswers) {
        const std::string label = std::string(r.class_name) + "." + r.attribute;
        ASSERT_TRUE(defs.count(r.class_name)) << label << ": no such built class";
        const ArmClassDef* def = defs[r.class_name];
        const int a = arm_class_info(def)->attribute(r.attribute);
        ASSERT_GE(a, 0) << label << ": no such attribute";
        fresh_design();
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
        ArmPathObject* other = def->create_for_root(arm_engine_new_root(def, design_), true);
        ASSERT_TRUE(o && other) << label;
        // A value where the chain cannot make one of its own (an abstract entity).
        const ArmAttrInfo& attr = arm_class_info(def)->attributes[a];
        ArmPathElement* member = o->arm_new_element(a, nullptr);
        if (!member) member = o->arm_new_element(a, new_value(arm_class_info(def), attr, design_));
        ArmPathElement* stranger = other->arm_new_element(a, nullptr);
        if (!stranger) stranger = other->arm_new_element(a, new_value(arm_class_info(def), attr, design_));
        ASSERT_TRUE(member && stranger) << label;
        EXPECT_EQ(o->arm_remove_element(a, nullptr), r.null) << label << ": null";
        EXPECT_EQ(o->arm_remove_element(a, stranger), r.stranger) << label << ": stranger";
        EXPECT_EQ(o->arm_size(a), 1u) << label;
        EXPECT_EQ(other->arm_size(a), 1u) << label;
        EXPECT_EQ(other->arm_element(a, 0), stranger) << label;
        EXPECT_EQ(o->arm_remove_element(a, member), r.member) << label << ": member";
        EXPECT_EQ(o->arm_size(a), 0u) << label;
    }
}

}  // namespace
