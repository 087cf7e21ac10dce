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

const char kText[] = "probe text";
const char kBits[] = "0ABC";  // 12 bits in the exchange-file text form

// The first domain among d and its subtypes whose class can be made.
VeskDomain* instantiable(VeskDomain* d) {
    if (!d) return nullptr;
    auto makeable = [](VeskDomain* c) { return !c->isAbstract() && c->type() && c->type()->create; };
    if (makeable(d)) return d;
    ListOfVeskDomain* subs = d->allSubtypes();
    for (uint32_t i = 0; subs && i < subs->count(); ++i) {
        auto* s = static_cast<VeskDomain*>(subs->get(static_cast<int32_t>(i)));
        if (makeable(s)) return s;
    }
    return nullptr;
}

// Values written, and kinds no case here writes, by node type.
std::map<int, int> g_written;
std::map<int, int> g_uncovered;

// Writes a value of the attribute's kind into o at the index through the
// generic access and reads it back; "" when it came back, else what went
// wrong. Aggregates get one element and selects their first alternative,
// both filled the same way.
std::string putAndCheck(VeskDesign* design, VeskObject* o, VeskAttribute* a, int32_t index, int seed, int depth) {
    if (depth > 6) return "values nest too deep";
    const VeskNodeType node = vesk_attribute_node_type(a);
    ++g_written[node];
    switch (node) {
        case kVeskNodeDouble: {
            const double v = 1.25 + seed;
            if (!o->putDoubleAttr(a, index, v)) return "putDoubleAttr failed";
            const double back = o->getDoubleAttr(a, index);
            return back == v ? "" : "real read back as " + std::to_string(back);
        }
        case kVeskNodeInt: {
            const int32_t v = 7 + seed;
            if (!o->putIntegerAttr(a, index, v)) return "putIntegerAttr failed";
            const int32_t back = o->getIntegerAttr(a, index);
            return back == v ? "" : "integer read back as " + std::to_string(back);
        }
        case kVeskNodeString: {
            if (!o->putStringAttr(a, index, kText)) return "putStringAttr failed";
            const char* back = o->getStringAttr(a, index);
            if (!back || std::strcmp(back, kText) != 0) return "string read back as " + std::string(back ? back : "<null>");
            return back == kText ? "string not copied into the design" : "";
        }
        case kVeskNodeBinary: {
            if (!o->putBinaryAttr(a, index, kBits)) return "putBinaryAttr failed";
            const char* back = o->getBinaryAttr(a, index);
            if (!back || std::strcmp(back, kBits) != 0) return "binary read back as " + std::string(back ? back : "<null>");
            return back == kBits ? "binary not copied into the design" : "";
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical: {
            const uint8_t v = 1;
            VeskTypePtr* cell = node == kVeskNodeBoolean ? &vesk_boolean_type : &vesk_logical_type;
            if (!o->putData(a, index, &v, cell)) return "putData of a boolean/logical failed";
            const uint8_t back = node == kVeskNodeBoolean ? o->getBooleanAttr(a, index) : o->getLogicalAttr(a, index);
            return back == v ? "" : "boolean/logical read back as " + std::to_string(back);
        }
        case kVeskNodeEnum: {
            VeskTypePtr* cell = a->slotType();
            VeskType* t = cell ? cell->get() : nullptr;
            if (!t || t->ownBindings.count == 0) return "enumeration without enumerators";
            const int32_t v = static_cast<int32_t>(t->ownBindings.count) - 1;
            if (!o->putData(a, index, &v, cell)) return "putData of an enumeration value failed";
            void* out = nullptr;
            if (!o->getData(a, index, &out, cell) || !out) return "getData of an enumeration value failed";
            int32_t back;
            std::memcpy(&back, out, sizeof back);
            return back == v ? "" : "enumeration read back as " + std::to_string(back);
        }
        case kVeskNodeEntity:
        case kVeskNodeSelect:
        case kVeskNodeAggregate: {
            VeskDomain* valueDomain = a->domain();
            VeskDomain* d = node == kVeskNodeEntity ? instantiable(valueDomain) : valueDomain;
            if (!d) return std::string("no instantiable domain for ") + (valueDomain ? valueDomain->name() : "<null>");
            VeskObject* value = d->newObject(design);
            if (!value) return std::string("cannot make a ") + d->name();
            if (node != kVeskNodeEntity) {
                // One element of an aggregate, the first alternative of a select.
                VeskAttribute* inner = nullptr;
                if (node == kVeskNodeSelect) {
                    ListOfVeskAttribute* alts = d->allAttributes();
                    inner = alts && alts->count() ? alts->at(0) : nullptr;
                } else {
                    inner = value->getAttribute(nullptr);
                }
                if (!inner) return std::string("no element/alternative attribute in ") + d->name();
                std::string why = putAndCheck(design, value, inner, 0, seed, depth + 1);
                if (!why.empty()) return std::string(d->name()) + "[" + inner->name() + "]: " + why;
            }
            if (!o->putObjectAttr(a, index, value)) return std::string("putObjectAttr of a ") + d->name() + " failed";
            VeskObject* back = o->getObject(a, index);
            return back == value ? "" : std::string("reference read back as ") + (back ? back->typeName() : "<null>");
        }
        default:
            --g_written[node];
            ++g_uncovered[node];
            return "";
    }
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
    g_written.clear();
    g_uncovered.clear();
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
            std::string why = putAndCheck(scratch.design(), o, a, 0, static_cast<int>(i), 0);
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
    for (auto [node, n] : g_uncovered) uncovered += std::to_string(node) + " x" + std::to_string(n) + " ";
    EXPECT_EQ(uncovered, "") << "attribute kinds without a test value (node type x count)";
    EXPECT_GT(derived, 0u) << "the schema's derived redeclarations are seen as derived";
    EXPECT_GT(sameSlot, kAimAttributeCount) << "accessor slots compared";
    // Every kind the schema uses was written, nested ones included.
    for (VeskNodeType k : {kVeskNodeDouble, kVeskNodeInt, kVeskNodeString, kVeskNodeBoolean, kVeskNodeLogical,
                           kVeskNodeEnum, kVeskNodeEntity, kVeskNodeSelect, kVeskNodeAggregate, kVeskNodeBinary})
        EXPECT_GT(g_written[k], 0) << "node type " << k;
}

}  // namespace
