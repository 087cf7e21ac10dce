// Every column of every built class's table, through what the class does
// with it: the link that unset cuts, the values a put stores and a read
// back gives again, the keep and replace forms of put and the slots a put
// clears, the alternatives a put cuts, and the order in which the class
// claims a path's nodes (arm_claim_orders.inc, written from the classes'
// own descriptions rather than from the tables).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_writer.h"

namespace {

using namespace arm_generic;

class ArmEngineColumns : public Suite {
protected:
    ArmEngineColumns() : Suite("columns.stp") {}
    // The design as exchange-file text, time stamp masked.
    std::string text() const {
        MemoryOutput out;
        vesk_p21_write(design_, &out);
        return masked(out.all());
    }
};

// The path (an element's, for an aggregate) that unset cuts, and what
// becomes of it: the link is cut in the AIM data, so a fresh object over
// the root no longer finds that path; its nodes stay in the design; the
// attributes whose paths do not run through the cut node stay set; a
// second unset changes nothing.
TEST_F(ArmEngineColumns, UnsetCutsItsLinkAndNothingElse) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        fresh_design();
        const ArmClassInfo* info = arm_class_info(def);
        for (const ArmAttrInfo& a : info->attributes) {
            ArmPathObject* o = holding(def, a, design_);
            const std::vector<Path> before = paths_of(o, a);
            ASSERT_FALSE(before.empty()) << where(def, a);
            const Path old = before.front();
            // Whom the cut may take along: the attributes through the cut node.
            const int cut_node = a.on_root() || a.cut < 0 ? -1 : a.path[a.cut];
            // A flag that reads texts of the root goes with a value on them.
            auto reads = [](const ArmAttrInfo& flag, const ArmAttrInfo& value) {
                return std::any_of(flag.root_texts.begin(), flag.root_texts.end(),
                                   [&](const auto& t) { return value.on_root() && t.first == value.value; });
            };
            std::vector<const ArmAttrInfo*> bystanders;
            for (const ArmAttrInfo& b : info->attributes)
                if (&b != &a && b.row->kind != ArmKind::kAggregate && o->arm_isset(b.index) &&
                    std::find(b.path.begin(), b.path.end(), cut_node) == b.path.end() && !reads(a, b) && !reads(b, a))
                    bystanders.push_back(&b);

            ArmPathElement* e = a.row->kind == ArmKind::kAggregate ? o->arm_element(a.index, 0) : nullptr;
            if (e) {
                e->unset();
            } else {
                o->arm_unset(a.index);
            }
            EXPECT_FALSE(e ? e->isset() : o->arm_isset(a.index)) << where(def, a);
            for (VeskObject* n : old) EXPECT_TRUE(alive(n)) << where(def, a);
            for (const ArmAttrInfo* b : bystanders)
                EXPECT_TRUE(o->arm_isset(b->index)) << where(def, a) << " took " << b->row->name << " along";

            ArmPathObject* f = def->create_for_root(o->root(), false);
            if (a.row->kind == ArmKind::kAggregate) f->arm_find_all(a.index, false);
            else f->arm_find(a.index, false);
            const std::vector<Path> again = paths_of(f, a);
            EXPECT_EQ(std::find(again.begin(), again.end(), old), again.end()) << where(def, a) << ": still found";

            const std::string cut = text();
            if (e) {
                e->unset();
            } else {
                o->arm_unset(a.index);
            }
            EXPECT_EQ(text(), cut) << where(def, a) << ": the second unset changed the data";
        }
    }
}

// A put of a new value (an instance of the value node's entity, a text, a
// number) is what get gives, on the object and, after the exchange-file
// round trip, on the object found over the root read back.
TEST_F(ArmEngineColumns, PutValuesComeBackThroughTheExchangeFile) {
    struct Kept {
        const ArmClassDef* def;
        const ArmAttrInfo* attr;
        ArmPathObject* object;
        Put put;
    };
    std::vector<Kept> kept;
    for (const ArmClassDef* def : arm_engine_classes()) {
        for (const ArmAttrInfo& a : arm_class_info(def)->attributes) {
            Put p;
            ArmPathObject* o = alone(def, a, design_, true, &p);
            EXPECT_TRUE(holds(o, a, p)) << where(def, a);
            const bool instance = a.row->kind == ArmKind::kSingle || a.row->kind == ArmKind::kAggregate;
            EXPECT_TRUE(!instance || p.instance) << where(def, a);
            kept.push_back({def, &a, o, p});
        }
    }
    std::map<int32_t, VeskObject*> numbered = save_and_read_back();
    ASSERT_FALSE(numbered.empty());
    for (const Kept& k : kept) {
        VeskObject* root = numbered[k.object->root()->entityNumber()];
        ASSERT_NE(root, nullptr) << where(k.def, *k.attr);
        ArmPathObject* f = found(k.def, root);
        EXPECT_TRUE(holds(f, *k.attr, k.put)) << where(k.def, *k.attr) << " read back";
    }
}

// put(v, false) keeps the nodes before the value, but for the slots the
// row clears; put(v, true) first unsets, so the nodes of the attribute's
// own (not shared, not kept by the row) are made anew and the old path is
// no longer found.
TEST_F(ArmEngineColumns, KeepAndReplaceFormsOfPut) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        for (const ArmAttrInfo& a : info->attributes) {
            if (a.row->kind != ArmKind::kSingle || a.path.size() < 2) continue;
            ArmPathObject* o = alone(def, a, design_, true);
            ASSERT_NE(o, nullptr) << where(def, a);
            const std::vector<Path> before = paths_of(o, a);
            ASSERT_FALSE(before.empty()) << where(def, a) << ": no path";
            const Path first = before.front();
            ASSERT_GE(first.size(), a.path.size()) << where(def, a);
            VeskObject* v2 = new_value(info, a, design_);
            o->arm_put(a.index, v2, false);
            ASSERT_EQ(o->arm_get(a.index), v2) << where(def, a);
            ASSERT_TRUE(o->arm_isset(a.index)) << where(def, a);
            const std::vector<Path> after_keep = paths_of(o, a);
            ASSERT_FALSE(after_keep.empty()) << where(def, a) << ": no path after a put";
            const Path kept = after_keep.front();
            ASSERT_GE(kept.size(), a.path.size()) << where(def, a);
            for (size_t k = 0; k + 1 < a.path.size(); ++k) {
                const ArmNodeInfo& n = info->nodes[a.path[k]];
                // A node the class never makes (its factory gives none) is
                // the class hook's to choose for the value.
                if (n.row->factory && !n.row->factory(design_)) continue;
                const int t = n.slot;
                const bool cleared = std::find(a.clears.begin(), a.clears.end(), t) != a.clears.end();
                EXPECT_EQ(kept[k + 1] == first[k + 1], !cleared)
                    << where(def, a) << ": node " << info->nodes[a.path[k]].row->name
                    << (cleared ? " was not cleared" : " was not kept");
            }

            VeskObject* v3 = new_value(info, a, design_);
            o->arm_put(a.index, v3, true);
            ASSERT_EQ(o->arm_get(a.index), v3) << where(def, a);
            ASSERT_TRUE(o->arm_isset(a.index)) << where(def, a);
            const std::vector<Path> after_replace = paths_of(o, a);
            ASSERT_FALSE(after_replace.empty()) << where(def, a) << ": no path after a put";
            const Path replaced = after_replace.front();
            ASSERT_GE(replaced.size(), a.path.size()) << where(def, a);
            const bool keeps = a.row->flags & (kArmKeepNodes | kArmClearValue);
            for (size_t k = 0; k + 1 < a.path.size(); ++k) {
                if (a.shared[k] || keeps || k < static_cast<size_t>(a.cut)) continue;
                EXPECT_NE(replaced[k + 1], kept[k + 1])
                    << where(def, a) << ": node " << info->nodes[a.path[k]].row->name << " was not made anew";
            }
            ArmPathObject* f = def->create_for_root(o->root(), false);
            ASSERT_NE(f, nullptr) << where(def, a);
            f->arm_find(a.index, false);
            EXPECT_EQ(paths_of(f, a), std::vector<Path>{replaced}) << where(def, a);
        }
    }
}

// A put empties the slots its row clears: on an object with everything
// set, what they held before is gone after a put of a new value.
TEST_F(ArmEngineColumns, APutForgetsTheSlotsItClears) {
    int rows = 0;
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        for (const ArmAttrInfo& a : info->attributes) {
            if (a.clears.empty() || a.row->kind != ArmKind::kSingle) continue;
            ++rows;
            ArmPathObject* o = built(def, design_);
            // The attributes whose values the row clears, set again after
            // built() put `a` (or an alternative) last.
            for (const ArmAttrInfo& b : info->attributes)
                if (!b.on_root() && std::find(a.clears.begin(), a.clears.end(), info->nodes[b.path.back()].slot) != a.clears.end())
                    put_value(o, b, false);
            std::vector<VeskObject*> held;
            for (int t : a.clears) {
                held.push_back(o->slot(t));
                EXPECT_NE(held.back(), nullptr) << where(def, a) << ": nothing to clear in slot " << t;
            }
            o->arm_put(a.index, new_value(info, a, design_), false);
            for (size_t i = 0; i < a.clears.size(); ++i)
                EXPECT_NE(o->slot(a.clears[i]), held[i]) << where(def, a) << ": slot " << a.clears[i] << " kept";
        }
    }
    EXPECT_GT(rows, 0);
}

// Each member of a group of alternatives, put with unset-first (a flag:
// set), leaves the group's other members unset and itself set.
TEST_F(ArmEngineColumns, APutOfOneAlternativeCutsTheOthers) {
    int groups = 0;
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        for (const std::vector<int>& group : info->alternatives) {
            ++groups;
            for (int m : group) {
                ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
                // The others first, flags before the rest (a set cuts).
                for (int pass = 0; pass < 2; ++pass)
                    for (int other : group)
                        if (other != m && (info->attributes[other].row->kind == ArmKind::kFlag) == (pass == 0))
                            put_value(o, info->attributes[other], false);
                const ArmAttrInfo& a = info->attributes[m];
                if (a.row->kind == ArmKind::kFlag) o->arm_set_flag(m);
                else o->arm_put(m, nullptr, true);
                EXPECT_TRUE(o->arm_isset(m)) << where(def, a);
                for (int other : group) {
                    // A prefix of m's path (a chain's "_rep" form) is set with it.
                    const std::vector<int>& p = info->attributes[other].path;
                    if (other == m || (p.size() < a.path.size() && std::equal(p.begin(), p.end(), a.path.begin())))
                        continue;
                    EXPECT_FALSE(o->arm_isset(other))
                        << where(def, a) << " left " << info->attributes[other].row->name << " set";
                }
            }
        }
    }
    EXPECT_GT(groups, 0);  // the toolpath classes have some
}

// A null text is no value: the put unsets the attribute and builds no path.
TEST_F(ArmEngineColumns, ANullTextPutUnsets) {
    for (const ArmClassDef* def : arm_engine_classes())
        for (const ArmAttrInfo& a : arm_class_info(def)->attributes) {
            if (a.row->kind != ArmKind::kText) continue;
            ArmPathObject* o = alone(def, a, design_);
            ASSERT_TRUE(o->arm_isset(a.index)) << where(def, a);
            o->arm_put_text(a.index, nullptr);
            EXPECT_FALSE(o->arm_isset(a.index)) << where(def, a);
            EXPECT_EQ(o->arm_get_text(a.index), nullptr) << where(def, a);
            ArmPathObject* empty = def->create_for_root(arm_engine_new_root(def, design_), false);
            const std::string with_root = text();
            empty->arm_put_text(a.index, nullptr);
            EXPECT_EQ(text(), with_root) << where(def, a) << ": a null put built something";
        }
}

// A null text unsets its attribute and no other: where the attribute's
// nodes are another's too (a name on a shared item), the text goes and the
// nodes stay.
TEST_F(ArmEngineColumns, ANullTextPutLeavesTheOtherAttributesSet) {
    int shared = 0;
    for (const ArmClassDef* def : arm_engine_classes())
        for (const ArmAttrInfo& a : arm_class_info(def)->attributes) {
            if (a.row->kind != ArmKind::kText) continue;
            ArmPathObject* o = holding(def, a, design_);
            ASSERT_TRUE(o->arm_isset(a.index)) << where(def, a);
            // A flag that is the root's texts reads a text on the root
            // itself: any other text unsets it too.
            auto reads_the_text = [&](const ArmAttrInfo& b) {
                for (const auto& t : b.root_texts)
                    if (a.on_root() && t.first == a.value) return true;
                return false;
            };
            std::vector<int> set;
            for (const ArmAttrInfo& b : o->info()->attributes)
                if (b.index != a.index && is_set(o, b) && !reads_the_text(b)) set.push_back(b.index);
            o->arm_put_text(a.index, nullptr);
            EXPECT_FALSE(o->arm_isset(a.index)) << where(def, a);
            for (int b : set)
                EXPECT_TRUE(is_set(o, o->info()->attributes[b]))
                    << where(def, a) << ": its null put unset " << o->info()->attributes[b].row->name;
            // Its nodes stay where another path holds them: a new text
            // takes the same value node again.
            if (a.path.empty()) continue;
            VeskObject* held = o->node_of(a.index, static_cast<int>(a.path.size()) - 1);
            o->arm_put_text(a.index, "again");
            for (int b : set)
                for (int k = 0; k < static_cast<int>(o->info()->attributes[b].path.size()); ++k)
                    if (o->info()->attributes[b].path[k] == a.path.back() && held) {
                        EXPECT_EQ(o->node_of(a.index, static_cast<int>(a.path.size()) - 1), held) << where(def, a);
                        ++shared;
                    }
        }
    EXPECT_GT(shared, 0);  // a surface texture parameter's name
}

// A bind onto another value node than the one held keeps the held one as
// the attribute's value: get answers it, while the path shows the bound
// node.
TEST_F(ArmEngineColumns, AGetAfterABindOntoAnotherNodeIsTheHeldNode) {
    int checked = 0;
    for (const ArmClassDef* def : arm_engine_classes())
        for (const ArmAttrInfo& a : arm_class_info(def)->attributes) {
            if (a.row->kind == ArmKind::kAggregate || a.path.empty() || a.override_of.back() < 0) continue;
            ArmPathObject* o = holding(def, a, design_);
            ListOfVeskObject list(0);
            ASSERT_NE(o->arm_get_path(a.index, &list), nullptr) << where(def, a);
            VeskObject* held = o->arm_get(a.index);
            VeskObject* other = new_value(o->info(), a, design_);
            if (!other || !held) continue;
            ListOfVeskObject bound(0);
            for (uint32_t i = 0; i + 1 < list.count(); ++i) bound.addTransient(static_cast<VeskObject*>(list.getRaw(i)));
            bound.addTransient(other);
            ASSERT_TRUE(o->arm_bind(a.index, &bound)) << where(def, a);
            EXPECT_EQ(o->arm_get(a.index), held) << where(def, a);
            EXPECT_EQ(o->node_of(a.index, static_cast<int>(a.path.size()) - 1), other) << where(def, a);
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// The claim orders of the classes, as their descriptions give them: for a
// new object with only the attribute set, what claim_objects takes after
// the class's claims of no attribute, each the entity named or a subtype.
struct ClaimCase {
    const char* class_name;
    const char* attribute;  // null: the nodes claimed before any attribute
    const char* entities;   // space-separated, in claim order
};
constexpr ClaimCase kClaimCases[] = {
#define ARM_CLAIMS(Class, attr, entities) {#Class, attr, entities},
#define ARM_CLAIMS_NONE(Class) {#Class, nullptr, ""},
#include "arm_claim_orders.inc"
#undef ARM_CLAIMS
#undef ARM_CLAIMS_NONE
};

std::vector<std::string> words(const char* s) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = s;; ++p) {
        if (!*p || *p == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            if (!*p) break;
        } else {
            cur.push_back(*p);
        }
    }
    return out;
}

TEST_F(ArmEngineColumns, ClaimOrdersAreTheClassesOwn) {
    std::map<std::string, const ArmClassDef*> defs;
    for (const ArmClassDef* def : arm_engine_classes()) defs[def->name] = def;
    std::map<std::string, std::vector<std::string>> first;
    for (const ClaimCase& c : kClaimCases)
        if (!c.attribute) first[c.class_name] = words(c.entities);
    auto claims = [](const std::string& label, ArmPathObject* o, const std::vector<std::string>& want) {
        o->claim_objects();
        ASSERT_EQ(o->owned.count(), want.size()) << label;
        for (uint32_t i = 0; i < o->owned.count(); ++i) {
            auto* got = static_cast<VeskObject*>(o->owned.getRaw(i));
            VeskType* t = vesk_type_find(want[i].c_str());
            ASSERT_NE(t, nullptr) << label << ": no entity " << want[i];
            EXPECT_TRUE(got->isaType(t->cell)) << label << ": claim " << i << " is a " << got->typeName() << ", not a "
                                               << want[i];
        }
    };
    int cases = 0;
    for (const ClaimCase& c : kClaimCases) {
        const std::string label = std::string(c.class_name) + "." + (c.attribute ? c.attribute : "(nothing set)");
        ASSERT_TRUE(defs.count(c.class_name)) << label << ": no such built class";
        const ArmClassDef* def = defs[c.class_name];
        const ArmClassInfo* info = arm_class_info(def);
        fresh_design();
        if (!c.attribute) {
            // A new object with nothing set claims what comes before any
            // attribute, and nothing more.
            claims(label, def->create_for_root(arm_engine_new_root(def, design_), true), first[c.class_name]);
            continue;
        }
        ++cases;
        const int a = info->attribute(c.attribute);
        ASSERT_GE(a, 0) << label << ": no such attribute";
        std::vector<std::string> want = first[c.class_name];
        for (const std::string& w : words(c.entities)) want.push_back(w);
        claims(label, alone(def, info->attributes[a], design_), want);
    }
    EXPECT_GT(cases, 0);
}

// Every built class is in the table (one that claims nothing says so), with
// a case for each attribute that may claim a path, so that neither a new
// class nor a new row of a class can go unchecked.
TEST_F(ArmEngineColumns, EveryClassAndAttributeHasItsClaimCase) {
    std::map<std::string, std::vector<std::string>> listed;
    for (const ClaimCase& c : kClaimCases) {
        std::vector<std::string>& attrs = listed[c.class_name];
        if (c.attribute) attrs.push_back(c.attribute);
    }
    for (const ArmClassDef* def : arm_engine_classes()) {
        auto it = listed.find(def->name);
        if (it == listed.end()) {
            ADD_FAILURE() << def->name << " has no claim-order rows";
            continue;
        }
        for (const ArmAttrInfo& a : arm_class_info(def)->attributes) {
            if (a.on_root() || a.skipped()) continue;
            EXPECT_NE(std::find(it->second.begin(), it->second.end(), a.row->name), it->second.end())
                << where(def, a) << " has no claim case";
        }
    }
}

}  // namespace
