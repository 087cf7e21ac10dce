// The run-time types of every AIM type after registration and completion,
// checked against the data file (aim_test_expect.inc, names only): position
// and kind, supertypes and bases of entity classes, attribute order, select
// alternatives chosen by name, enumerators both ways, aggregate forms and
// elements.
//
// Attribute order: the kernel's all bindings are the own bindings, then the
// inherited ones in base order; ISO 10303-21 lists inherited attributes
// first, so the data file's order is the inherited part followed by the
// own part. Both are checked.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "aim_counts.h"
#include "aim_fixture.h"

namespace {

// The kinds of the registration list; Combination is an entity class whose type has its complex
// flag set, and the tests below tell the two apart only by that flag.
enum class Kind { Entity, Combination, Select, Enumeration, Aggregate };

// One registration row: cell is the address of the class's static typePtr, index the row's
// registration position, and size the instance size that the registered type must report.
struct Row {
    Kind kind;
    VeskTypePtr* cell;
    const char* className;
    const char* name;
    uint32_t index;
    uint32_t size;  // instance size of a class; 4 for an enumeration
};

// Chosen by pasting the row's kind onto the macro name, so each kind gets its size. An enumeration
// has no instance class and always gives 4, which matches the 4-byte value slots used for
// enumeration aggregates further down.
#define AIM_ROW_SIZE_Entity(C) sizeof(C)
#define AIM_ROW_SIZE_Combination(C) sizeof(C)
#define AIM_ROW_SIZE_Select(C) sizeof(C)
#define AIM_ROW_SIZE_Aggregate(C) sizeof(C)
#define AIM_ROW_SIZE_Enumeration(C) 4
// Expanding aim_types.inc with AIM_TYPE gives one Row per entry, in the file's order.
const Row kRows[] = {
#define AIM_TYPE(K, C, N, I) {Kind::K, &C::typePtr, #C, N, I, AIM_ROW_SIZE_##K(C)},
#include "aim_types.inc"
};

// One expectation per registered type. The fields hold space-separated word lists that words()
// splits; a field a kind does not use is null.
struct Expect {
    Kind kind;
    const char* name;
    const char* a;  // entity: supertypes; select: alternatives; enum: enumerators; aggregate: collection
    const char* b;  // entity: bases; aggregate: form
    const char* c;  // entity: attributes; aggregate: element
    const char* d;  // aggregate: binding
};

// An entity entry becomes Combination when its Combo argument is nonzero. Entries are paired with
// kRows purely by position, and RowsAndExpectationsAreInTheSameOrder checks that pairing.
const Expect kExpect[] = {
#define AIM_EXPECT_ENTITY(N, Combo, Supers, Bases, Attrs) \
    {(Combo) ? Kind::Combination : Kind::Entity, N, Supers, Bases, Attrs, nullptr},
#define AIM_EXPECT_SELECT(N, Alts) {Kind::Select, N, Alts, nullptr, nullptr, nullptr},
#define AIM_EXPECT_ENUM(N, Values) {Kind::Enumeration, N, Values, nullptr, nullptr, nullptr},
#define AIM_EXPECT_AGGREGATE(N, Coll, Form, Elem, Binding) {Kind::Aggregate, N, Coll, Form, Elem, Binding},
#include "aim_test_expect.inc"
};

// Both tables have exactly one entry per registered type, so every kExpect[i] used alongside
// kRows[i] stays in range.
static_assert(std::size(kRows) == kAimRegistrationCount);
static_assert(std::size(kExpect) == kAimRegistrationCount);

// Splits on single spaces only. "a b" gives {"a","b"}, "a  b" gives {"a","","b"}, and empty text
// gives an empty vector, which entity tests read as "none listed".
std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    std::string_view s(text);
    while (!s.empty()) {
        size_t end = s.find(' ');
        out.emplace_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return out;
}

// A null cell or an unset type renders as "<null>", so a missing type shows up as a mismatched
// word instead of a crash.
std::string nameOf(VeskTypePtr* cell) {
    VeskType* t = cell ? cell->get() : nullptr;
    return t ? t->displayName() : "<null>";
}

// Renders a binding in the data file's attribute word form. A binding x owned by A with value type
// B gives "A.x:B".
std::string render(VeskBinding* b) { return nameOf(b->owner) + "." + b->name.text() + ":" + nameOf(b->valueType); }

class AimSchemaTest : public testing::Test {
protected:
    // Runs aim_test_setup before each test, so every test sees registered and completed types
    // whatever order the tests run in.
    void SetUp() override { aim_test_setup(); }
};

TEST_F(AimSchemaTest, EveryTypeIsRegisteredAtItsPositionWithItsKind) {
    // The registry may hold types besides the AIM list, so only a lower bound is checked.
    ASSERT_GE(vesk_type_count(), kAimRegistrationCount);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        // The class's cell, lookup by position and lookup by name must all reach the same type
        // object.
        VeskType* t = r.cell->get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(vesk_type_at(r.index), t);
        EXPECT_EQ(vesk_type_find(r.name), t);
        EXPECT_STREQ(t->name.text(), r.name);
        EXPECT_EQ(t->size, r.size);
        const bool aggregate = r.kind == Kind::Aggregate;
        if (aggregate && t->schemaName) {
            // An aggregate of the library's own value lists takes their
            // schema when a test before this one bound its domain.
            EXPECT_STREQ(t->schemaName, "tarnbolt_extensions");
        } else {
            // Apart from the case above, aggregates carry no schema name, and every other kind
            // carries the AIM schema's name.
            EXPECT_STREQ(t->schemaName, aggregate ? nullptr : kAimSchemaName);
        }
        if (!aggregate) {
            // Only non-aggregates have a qualified name of the form schema.name.
            EXPECT_EQ(t->qualifiedName.text(), std::string(kAimSchemaName) + "." + r.name);
        }
        // Enumerations are not classes and have no factory, so they skip the class checks that
        // follow.
        if (r.kind == Kind::Enumeration) {
            EXPECT_FALSE(t->isClass());
            EXPECT_EQ(t->nodeType, kVeskNodeEnum);
            EXPECT_EQ(t->create, nullptr);
            continue;
        }
        ASSERT_TRUE(t->isClass());
        // Select and aggregate have their own node types. Entity and Combination share the entity
        // node and differ only in the complex flag checked next.
        const VeskNodeType node = r.kind == Kind::Select ? kVeskNodeSelect
                                  : aggregate             ? kVeskNodeAggregate
                                                          : kVeskNodeEntity;
        EXPECT_EQ(t->nodeType, node);
        EXPECT_EQ(t->complex, r.kind == Kind::Combination ? 1 : 0);
        // The prototype is a complete instance of the class, outside every design.
        ASSERT_NE(t->protoObject, nullptr);
        // The prototype must report the same type cell as the row, and its object start must match
        // the type's recorded prototype start.
        EXPECT_EQ(t->protoObject->getTypePtr(), r.cell);
        EXPECT_EQ(t->protoObject->objectStart(), t->prototypeStart);
        EXPECT_EQ(t->protoObject->design(), nullptr);
    }
}

TEST_F(AimSchemaTest, RowsAndExpectationsAreInTheSameOrder) {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        EXPECT_STREQ(kRows[i].name, kExpect[i].name);
        EXPECT_EQ(kRows[i].kind, kExpect[i].kind) << kRows[i].name;
    }
}

TEST_F(AimSchemaTest, EntitySupertypesBasesAndAttributeOrder) {
    size_t entities = 0, attributes = 0;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Expect& e = kExpect[i];
        if (e.kind != Kind::Entity && e.kind != Kind::Combination) continue;
        SCOPED_TRACE(e.name);
        ++entities;
        VeskType* t = kRows[i].cell->get();

        std::vector<std::string> supers;
        // Every supertype record must carry the supertype flag 1.
        for (VeskBaseRecord* r : t->supertypes) {
            supers.push_back(nameOf(r->base));
            EXPECT_EQ(r->supertype, 1);
        }
        std::vector<std::string> wantSupers = words(e.a);
        // An entity with no listed supertypes is expected to have VeskStructure as its single
        // supertype.
        if (wantSupers.empty()) wantSupers = {"VeskStructure"};
        EXPECT_EQ(supers, wantSupers);

        std::vector<std::string> bases;
        for (VeskBaseRecord* r : t->bases) bases.push_back(nameOf(r->base));
        // Every entity's bases begin with VeskObject and VeskStructure, followed by the data
        // file's bases in order.
        std::vector<std::string> wantBases = {"VeskObject", "VeskStructure"};
        for (const std::string& b : words(e.b)) wantBases.push_back(b);
        EXPECT_EQ(bases, wantBases);

        // Own bindings first in the kernel's list; the file order puts them last.
        const uint32_t own = t->ownBindings.count;
        ASSERT_LE(own, t->allBindings.count);
        std::vector<std::string> fileOrder;
        // The inherited part goes first to match the file order. With own = 2 and 5 bindings in
        // all, k runs 2, 3, 4 and then 0, 1.
        for (uint32_t k = own; k < t->allBindings.count; ++k) fileOrder.push_back(render(t->allBindings[k]));
        for (uint32_t k = 0; k < own; ++k) {
            // The own bindings must be the leading part of allBindings and must be owned by this
            // row's class.
            EXPECT_EQ(t->allBindings[k], t->ownBindings[k]);
            EXPECT_EQ(t->ownBindings[k]->owner, kRows[i].cell);
            fileOrder.push_back(render(t->allBindings[k]));
        }
        EXPECT_EQ(fileOrder, words(e.c));
        attributes += t->allBindings.count;
    }
    // Combinations are counted with entities here, because kAimEntityCount includes them.
    EXPECT_EQ(entities, kAimEntityCount);
    EXPECT_GT(attributes, kAimAttributeCount);  // inherited copies counted per class
}

TEST_F(AimSchemaTest, SelectAlternativesAreChosenByName) {
    size_t alternatives = 0;
    AimScratch scratch;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Expect& e = kExpect[i];
        if (e.kind != Kind::Select) continue;
        SCOPED_TRACE(e.name);
        VeskType* t = kRows[i].cell->get();
        std::vector<std::string> alts;
        for (VeskBinding* b : t->allBindings) {
            // Each alternative is rendered as "name:Type", the data file's alternative word form.
            alts.push_back(std::string(b->name.text()) + ":" + nameOf(b->valueType));
            EXPECT_EQ(b->offset, 0);  // all share the value slot
        }
        EXPECT_EQ(alts, words(e.a));
        alternatives += alts.size();

        // A scratch instance of the select, used to choose each alternative in turn.
        auto* sel = static_cast<VeskUnion*>(scratch.make(t));
        ASSERT_NE(sel, nullptr);
        for (VeskBinding* b : t->allBindings) {
            // By name, ignoring case, then again: no change.
            std::string upper(b->name.text());
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Choosing by the upper-cased name must succeed and select this binding. Each pass
            // re-chooses, so the previous choice is replaced every time.
            ASSERT_TRUE(sel->setAttribute(upper.c_str()));
            EXPECT_EQ(sel->chosen(), b);
            EXPECT_STREQ(sel->chosenName(), b->name.text());
            EXPECT_EQ(sel->chosenType(), b->valueType);
        }
        // "$" is accepted and leaves no alternative chosen.
        EXPECT_TRUE(sel->setAttribute("$"));
        EXPECT_EQ(sel->chosen(), nullptr);
    }
    EXPECT_EQ(alternatives, kAimAlternativeCount);
}

TEST_F(AimSchemaTest, EnumeratorsConvertBothWays) {
    size_t enumerators = 0;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Expect& e = kExpect[i];
        if (e.kind != Kind::Enumeration) continue;
        SCOPED_TRACE(e.name);
        VeskTypePtr* cell = kRows[i].cell;
        VeskType* t = cell->get();
        const std::vector<std::string> values = words(e.a);
        // An enumeration's enumerators are its own bindings, one per word in declared order.
        ASSERT_EQ(t->ownBindings.count, values.size());
        for (int32_t v = 0; v < static_cast<int32_t>(values.size()); ++v) {
            const char* name = values[static_cast<size_t>(v)].c_str();
            EXPECT_STREQ(t->ownBindings[static_cast<uint32_t>(v)]->name.text(), name);
            // An enumerator's value is its binding offset, counted from 0 in declared order, and
            // the conversion works in both directions: name to value and value to name.
            EXPECT_EQ(t->ownBindings[static_cast<uint32_t>(v)]->offset, v);
            EXPECT_EQ(vesk_enum_value(name, cell), v);
            EXPECT_STREQ(t->enumeratorName(v), name);
        }
        // An unknown name gives -1, and the value one past the last enumerator is not a valid
        // value.
        EXPECT_EQ(vesk_enum_value("no_such_enumerator", cell), -1);
        EXPECT_FALSE(t->hasEnumeratorValue(static_cast<int32_t>(values.size())));
        enumerators += values.size();
    }
    EXPECT_EQ(enumerators, kAimEnumeratorCount);
}

// Any word other than list, set or bag falls to array.
VeskTypePtr* collectionCell(std::string_view word) {
    if (word == "list") return &VeskList::typePtr;
    if (word == "set") return &VeskSet::typePtr;
    if (word == "bag") return &VeskBag::typePtr;
    return &VeskArray::typePtr;
}

// A form of "Enum" picks the enumeration-element variant and anything else the pointer variant.
// For example, ("set", "Enum") gives VeskEnumSet.
VeskTypePtr* formCell(std::string_view word, std::string_view form) {
    const bool e = form == "Enum";
    if (word == "list") return e ? &VeskEnumList::typePtr : &VeskPtrList::typePtr;
    if (word == "set") return e ? &VeskEnumSet::typePtr : &VeskPtrSet::typePtr;
    if (word == "bag") return e ? &VeskEnumBag::typePtr : &VeskPtrBag::typePtr;
    return e ? &VeskEnumArray::typePtr : &VeskPtrArray::typePtr;
}

TEST_F(AimSchemaTest, AggregatesHaveTheirFormAndElement) {
    AimScratch scratch;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Expect& e = kExpect[i];
        if (e.kind != Kind::Aggregate) continue;
        SCOPED_TRACE(e.name);
        VeskType* t = kRows[i].cell->get();
        VeskTypePtr* form = formCell(e.a, e.b);
        // The aggregate must be both its collection and its form, with the form as its single
        // direct supertype.
        EXPECT_TRUE(t->isa(collectionCell(e.a)));
        EXPECT_TRUE(t->isa(form));
        ASSERT_EQ(t->supertypes.count, 1u);
        EXPECT_EQ(t->supertypes[0]->base, form);
        // The single own binding is named by the binding column, and its value type is named by
        // the element column.
        ASSERT_EQ(t->ownBindings.count, 1u);
        EXPECT_STREQ(t->ownBindings[0]->name.text(), e.d);
        EXPECT_EQ(nameOf(t->ownBindings[0]->valueType), e.c);

        // Made with a capacity; one element in, the same element out.
        auto* agg = static_cast<VeskAggregate*>(scratch.make(t, 3));
        ASSERT_NE(agg, nullptr);
        EXPECT_EQ(agg->getElementTypePtr(), t->ownBindings[0]->valueType);
        const bool array = std::string_view(e.a) == "array";
        // An array made with capacity 3 starts with 3 elements; the other collections start empty.
        EXPECT_EQ(agg->count(), array ? 3u : 0u);
        EXPECT_EQ(agg->capacity(), 3u);
        if (std::string_view(e.b) == "Enum") {
            // The value written through the grown slot must read back from the same slot, while
            // slot 3 still holds the fresh value -1.
            int32_t* slot = static_cast<int32_t*>(agg->slotAddressGrow(4));
            ASSERT_NE(slot, nullptr);
            *slot = 1;
            EXPECT_EQ(*static_cast<int32_t*>(agg->slotAddress(nullptr, 4)), 1);
            EXPECT_EQ(*static_cast<int32_t*>(agg->slotAddress(nullptr, 3)), -1);  // fresh
        } else {
            // An element of the aggregate's element type is inserted at -1. It is then expected as
            // the last element, so -1 appends.
            VeskObject* element = scratch.make(t->ownBindings[0]->valueType->get(), 0);
            ASSERT_NE(element, nullptr);
            agg->insertObject(element, -1);
            EXPECT_EQ(agg->get(static_cast<int32_t>(agg->count()) - 1), element->objectStart());
        }
    }
}

}  // namespace
