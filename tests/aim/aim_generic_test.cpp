// Every entity class of the AIM schema through the object database's generic
// access: instances made in a design that uses the compiled-in AIM schema
// get the schema's domain of their name, list their attributes in the data
// file's order, and take and give back a value of every attribute's kind
// through putData/getData and the typed generic accessors. The value lands
// in the slot the class's own binding names, so the generated accessors see
// what generic access wrote. Failures are gathered into one list so that a
// run shows all of them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "aim_counts.h"
#include "aim_fixture.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/primitives.h"

namespace {

// The data file's attribute list of every entity class ("owner.name:type"
// words in ISO 10303-21 order), by class name.
struct ExpectedAttributes {
    const char* name;
    const char* attributes;
};
const ExpectedAttributes kExpect[] = {
#define AIM_EXPECT_ENTITY(N, Combo, Supers, Bases, Attrs) {N, Attrs},
#define AIM_EXPECT_SELECT(N, Alts)
#define AIM_EXPECT_ENUM(N, Values)
#define AIM_EXPECT_AGGREGATE(N, Coll, Form, Elem, Binding)
#include "aim_test_expect.inc"
};

// "owner.name:type owner.name:type" -> "name name".
std::string attributeNamesOf(const char* words) {
    std::string out;
    std::string_view s(words);
    while (!s.empty()) {
        size_t end = s.find(' ');
        std::string_view w = s.substr(0, end);
        size_t dot = w.find('.'), colon = w.find(':');
        if (!out.empty()) out += ' ';
        out += w.substr(dot + 1, colon - dot - 1);
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return out;
}

std::string namesOf(ListOfVeskAttribute* list) {
    std::string out;
    for (uint32_t i = 0; list && i < list->count(); ++i) {
        if (!out.empty()) out += ' ';
        out += list->at(static_cast<int32_t>(i))->name();
    }
    return out;
}

class AimGenericTest : public testing::Test {
protected:
    void SetUp() override {
        aim_schema_setup();
        schema_ = aim_schema_design();
        ASSERT_NE(schema_, nullptr);
    }
    VeskDesign* schema_ = nullptr;
};

TEST_F(AimGenericTest, EveryAttributeOfEveryEntityClassThroughGenericAccess) {
    std::map<std::string, std::string> expected;
    for (const ExpectedAttributes& e : kExpect) expected[e.name] = attributeNamesOf(e.attributes);

    std::vector<std::string> failures;
    auto fail = [&](VeskType* t, const char* attr, const std::string& why) {
        failures.push_back(std::string(t->displayName()) + (attr ? std::string(".") + attr : "") + ": " + why);
    };
    size_t classes = 0, attributes = 0, derived = 0, sameSlot = 0;
    AimValueCounts counts;
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        ASSERT_NE(t, nullptr);
        if (t->nodeType != kVeskNodeEntity || !t->create) continue;
        ++classes;
        AimScratch scratch(schema_);
        VeskObject* o = scratch.make(t);
        if (!o) {
            fail(t, nullptr, "not made");
            continue;
        }
        VeskDomain* d = vesk_object_domain(o);
        VeskDomain* want = vesk_find_domain(schema_, t->name.text());
        if (!want || want->design() != schema_) {
            fail(t, nullptr, "the schema has no domain of this name");
            continue;
        }
        if (d != want) {
            fail(t, nullptr, std::string("instance has domain ") + (d ? d->name() : "<null>"));
            continue;
        }
        ListOfVeskAttribute* all = o->allAttributes();
        const std::string names = namesOf(all);
        if (names != expected[t->name.text()]) fail(t, nullptr, "attributes are \"" + names + "\"");

        char* base = reinterpret_cast<char*>(o);
        for (uint32_t i = 0; all && i < all->count(); ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            if (a->isDerived()) {
                ++derived;
                continue;
            }
            ++attributes;
            if (o->getAttribute(a->name()) == nullptr) fail(t, a->name(), "getAttribute does not find it");
            std::string why = aim_put_test_value(scratch.design(), o, a, 0, static_cast<int>(i), &counts);
            if (!why.empty()) {
                fail(t, a->name(), why);
                continue;
            }
            // The generated accessors read the slot of the class's binding
            // (checked by the accessor suite): generic access must use it too.
            VeskDomain* owner = a->declaration()->owner();
            const VeskBinding* b = nullptr;
            for (VeskBinding* c : t->allBindings)
                if (owner && c->owner->get() && std::strcmp(c->owner->get()->name.text(), owner->name()) == 0 &&
                    std::strcmp(c->name.text(), a->name()) == 0)
                    b = c;
            if (!b) continue;  // an overflow attribute: no member, no accessor
            void* out = nullptr;
            if (!o->getData(a, 0, &out, nullptr) || out != base + b->offset)
                fail(t, a->name(), "generic access does not use the accessor's slot");
            else
                ++sameSlot;
        }
    }
    EXPECT_EQ(classes, kAimEntityCount);
    EXPECT_GT(attributes, kAimAttributeCount);
    std::string list;
    for (const std::string& f : failures) list += f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures:\n" << list;
    std::string uncovered;
    for (auto [node, n] : counts.uncovered) uncovered += std::to_string(node) + " x" + std::to_string(n) + " ";
    EXPECT_EQ(uncovered, "") << "attribute kinds without a test value (node type x count)";
    EXPECT_GT(derived, 0u) << "the schema's derived redeclarations are seen as derived";
    EXPECT_GT(sameSlot, kAimAttributeCount) << "accessor slots compared";
    // Every kind the schema uses was written, nested ones included.
    for (VeskNodeType k : {kVeskNodeDouble, kVeskNodeInt, kVeskNodeString, kVeskNodeBoolean, kVeskNodeLogical,
                           kVeskNodeEnum, kVeskNodeEntity, kVeskNodeSelect, kVeskNodeAggregate, kVeskNodeBinary})
        EXPECT_GT(counts.written[k], 0) << "node type " << k;
}

}  // namespace
