// A walk over all entity classes through their typed accessors: each class
// is created, every attribute (own and inherited) is read fresh, set and
// read back through the getter and setter of the class that declares it,
// and the value is found in the slot the run-time type's binding names.
// That ties the generated accessors, initial values and describe callbacks
// (slot and base positions) to one another for every class. The typed
// setters of every select alternative and the C++ values of every
// enumerator are checked the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "aim_counts.h"
#include "aim_fixture.h"
#include "vesk/design.h"

namespace {

// Thunks over the typed accessors; values travel as the bytes of the
// accessor's parameter type.
struct AttrProbe {
    VeskTypePtr* owner;
    const char* name;
    bool lazy;
    void (*set)(VeskObject* o, const void* value);
    void (*get)(VeskObject* o, void* out);
    uint32_t size;
};

struct AltProbe {
    VeskTypePtr* select;
    const char* name;
    bool (*set)(VeskObject* o, const void* value);
    uint32_t size;
};

struct EnumProbe {
    VeskTypePtr* enumeration;
    const char* name;
    int32_t value;
};

// The probe file is expanded once for the thunks (plain functions, cheaper
// to compile than lambdas) and once per table, each expansion keeping one
// row kind.
#define AIM_ATTR_PROBE(Owner, Name, Accessor, T, Lazy)          \
    void set_##Owner##_##Accessor(VeskObject* o, const void* v) { \
        T x;                                                    \
        std::memcpy(&x, v, sizeof x);                           \
        dynamic_cast<Owner*>(o)->Accessor(x);                   \
    }                                                           \
    void get_##Owner##_##Accessor(VeskObject* o, void* out) {   \
        T x = dynamic_cast<Owner*>(o)->Accessor();              \
        std::memcpy(out, &x, sizeof x);                         \
    }
#define AIM_ALT_PROBE(Select, Name, Alt, T)                     \
    bool set_##Select##_##Alt(VeskObject* o, const void* v) {   \
        T x;                                                    \
        std::memcpy(&x, v, sizeof x);                           \
        return static_cast<Select*>(o)->_##Alt(x);              \
    }
#define AIM_ENUM_PROBE(Enum, Name, CppName)
#include "aim_test_probes.inc"

#define AIM_ATTR_PROBE(Owner, Name, Accessor, T, Lazy) \
    {&Owner::typePtr, Name, (Lazy) != 0, set_##Owner##_##Accessor, get_##Owner##_##Accessor, sizeof(T)},
#define AIM_ALT_PROBE(Select, Name, Alt, T)
#define AIM_ENUM_PROBE(Enum, Name, CppName)
const AttrProbe kAttrProbes[] = {
#include "aim_test_probes.inc"
};

#define AIM_ATTR_PROBE(Owner, Name, Accessor, T, Lazy)
#define AIM_ALT_PROBE(Select, Name, Alt, T) {&Select::typePtr, Name, set_##Select##_##Alt, sizeof(T)},
#define AIM_ENUM_PROBE(Enum, Name, CppName)
const AltProbe kAltProbes[] = {
#include "aim_test_probes.inc"
};

#define AIM_ATTR_PROBE(Owner, Name, Accessor, T, Lazy)
#define AIM_ALT_PROBE(Select, Name, Alt, T)
#define AIM_ENUM_PROBE(Enum, Name, CppName) {&Enum::typePtr, Name, static_cast<int32_t>(Enum::Value::CppName)},
const EnumProbe kEnumProbes[] = {
#include "aim_test_probes.inc"
};

static_assert(std::size(kAttrProbes) == kAimAttributeCount);
static_assert(std::size(kAltProbes) == kAimAlternativeCount);
static_assert(std::size(kEnumProbes) == kAimEnumeratorCount);

// How a value of the type is held and which test value it gets.
enum class Form { Text, Real, Integer, Byte, Enum, Instance };

Form formOf(VeskType* t) {
    switch (t->nodeType) {
        case kVeskNodeString:
        case kVeskNodeBinary: return Form::Text;
        case kVeskNodeDouble: return Form::Real;
        case kVeskNodeInt: return Form::Integer;
        case kVeskNodeBoolean:
        case kVeskNodeLogical: return Form::Byte;
        case kVeskNodeEnum: return Form::Enum;
        default: return Form::Instance;
    }
}

// The value a fresh slot holds, as the bytes of its slot.
bool isInitial(Form f, const void* slot) {
    switch (f) {
        case Form::Real: return *static_cast<const double*>(slot) == 0.0;
        case Form::Integer: return *static_cast<const int32_t*>(slot) == 0;
        case Form::Byte: return *static_cast<const uint8_t*>(slot) == 0;
        case Form::Enum: return *static_cast<const int32_t*>(slot) == -1;
        default: return *static_cast<void* const*>(slot) == nullptr;
    }
}

const char kText[] = "probe text";

// A test value for the type in `value` (the accessor's parameter bytes);
// instances come from the scratch. The number varies with `seed` so that a
// slot mix-up between two attributes shows.
void testValue(Form f, VeskType* t, int seed, AimScratch& scratch, uint64_t* value) {
    *value = 0;
    switch (f) {
        case Form::Text: {
            const char* p = kText;
            std::memcpy(value, &p, sizeof p);
            break;
        }
        case Form::Real: {
            double d = 1.25 + seed;
            std::memcpy(value, &d, sizeof d);
            break;
        }
        case Form::Integer: {
            int32_t i = 7 + seed;
            std::memcpy(value, &i, sizeof i);
            break;
        }
        case Form::Byte: *reinterpret_cast<uint8_t*>(value) = 1; break;
        case Form::Enum: {
            int32_t last = static_cast<int32_t>(t->ownBindings.count) - 1;
            std::memcpy(value, &last, sizeof last);
            break;
        }
        case Form::Instance: {
            VeskObject* o = scratch.make(t, 0);
            void* start = o ? o->objectStart() : nullptr;
            std::memcpy(value, &start, sizeof start);
            break;
        }
    }
}

bool slotHolds(Form f, const void* slot, const uint64_t& value, uint32_t size) {
    if (f == Form::Text) {
        const char* s = *static_cast<const char* const*>(slot);
        return s && s != kText && std::strcmp(s, kText) == 0;  // a copy in the store
    }
    return std::memcmp(slot, &value, size) == 0;
}

class AimAccessorsTest : public testing::Test {
protected:
    void SetUp() override { aim_test_setup(); }
};

TEST_F(AimAccessorsTest, EveryAttributeOfEveryEntityClassThroughItsAccessors) {
    std::map<std::pair<VeskTypePtr*, std::string>, const AttrProbe*> probes;
    for (const AttrProbe& p : kAttrProbes) probes[{p.owner, p.name}] = &p;

    size_t classes = 0, checked = 0;
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        ASSERT_NE(t, nullptr);
        if (t->nodeType != kVeskNodeEntity) continue;
        SCOPED_TRACE(t->displayName());
        ++classes;
        AimScratch scratch;
        VeskObject* o = scratch.make(t);
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(o->getTypePtr(), t->cell);
        char* base = reinterpret_cast<char*>(o);
        int seed = 0;
        for (VeskBinding* b : t->allBindings) {
            SCOPED_TRACE(b->name.text());
            auto it = probes.find({b->owner, b->name.text()});
            ASSERT_NE(it, probes.end()) << "no accessor for this binding";
            const AttrProbe& p = *it->second;
            VeskType* vt = b->valueType->get();
            const Form f = formOf(vt);
            void* slot = base + b->offset;
            ASSERT_TRUE(isInitial(f, slot));

            // A fresh getter: lazy aggregates appear, everything else reads
            // the initial value.
            uint64_t got = 0;
            p.get(o, &got);
            if (p.lazy) {
                void* made = *static_cast<void**>(slot);
                ASSERT_NE(made, nullptr);
                EXPECT_EQ(std::memcmp(&got, &made, sizeof made), 0);
                uint64_t again = 0;
                p.get(o, &again);
                EXPECT_EQ(again, got);
                auto* agg = static_cast<VeskObject*>(made);
                EXPECT_EQ(agg->getTypePtr(), b->valueType);
                EXPECT_EQ(agg->section(), o->section());
            } else {
                ASSERT_TRUE(isInitial(f, slot));
                EXPECT_TRUE(isInitial(f, &got));
            }

            uint64_t value = 0;
            testValue(f, vt, seed++, scratch, &value);
            scratch.design()->setModified(false);
            p.set(o, &value);
            EXPECT_TRUE(scratch.design()->isModified());
            EXPECT_TRUE(slotHolds(f, slot, value, p.size));
            got = 0;
            p.get(o, &got);
            EXPECT_EQ(std::memcmp(&got, slot, p.size), 0);
            ++checked;
        }
    }
    EXPECT_EQ(classes, kAimEntityCount);
    EXPECT_GT(checked, kAimAttributeCount);
}

TEST_F(AimAccessorsTest, EverySelectSetterChoosesItsAlternativeAndStores) {
    AimScratch scratch;
    for (const AltProbe& p : kAltProbes) {
        VeskType* t = p.select->get();
        SCOPED_TRACE(std::string(t->displayName()) + "." + p.name);
        auto* sel = static_cast<VeskUnion*>(scratch.make(t));
        ASSERT_NE(sel, nullptr);
        const VeskBinding* alt = sel->alternative(p.name);
        ASSERT_NE(alt, nullptr);
        VeskType* vt = alt->valueType->get();
        const Form f = formOf(vt);
        uint64_t value = 0;
        testValue(f, vt, 3, scratch, &value);
        ASSERT_TRUE(p.set(sel, &value));
        EXPECT_EQ(sel->chosen(), alt);
        uint64_t stored = sel->valueAs<uint64_t>();
        EXPECT_TRUE(slotHolds(f, &stored, value, p.size));
    }
}

TEST_F(AimAccessorsTest, EnumeratorValuesAreTheirPositions) {
    VeskTypePtr* current = nullptr;
    int32_t next = 0;
    for (const EnumProbe& p : kEnumProbes) {
        if (p.enumeration != current) current = p.enumeration, next = 0;
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.value, next++);
        EXPECT_EQ(vesk_enum_value(p.name, p.enumeration), p.value);
        EXPECT_STREQ(p.enumeration->get()->enumeratorName(p.value), p.name);
    }
}

}  // namespace
