// Registration of the AIM schema's types, and the describe callbacks of
// selects, enumerations and aggregates, which read generated tables.
//
// Design notes:
//  1. One table in registration order (kRows, from aim_types.inc) drives
//     registration; nothing registers from a static initialiser. Every row
//     is a constant expression, so the table needs no start-up code.
//  2. Entity and combination describe callbacks are generated per class
//     (they read positions of parts and slots from the class's prototype).
//     Select, enumeration and aggregate types differ only in data, so one
//     describe callback per kind reads their rows (alternatives, enumerators,
//     element rows), found through the type's cell.
//  3. Prototypes are made by each class's own create callback outside every
//     design and owned by a function-local keeper, which destroys them in
//     reverse order when the process exits.
//  4. Process-wide state (keeper, cell index) is made on first use and not
//     guarded, as all registration is.
#include "aim/registration/aim_registration.h"

#include <iterator>
#include <unordered_map>
#include <vector>

#include "aim_classes.h"
#include "aim_counts.h"
#include "vesk/messages.h"

// The create callbacks of the classes and the describe callbacks of entity
// and combination classes (group sources).
#define AIM_DECLARE_CREATE(Class) \
    VeskObject* Class##_create(VeskDesignSection* section, VeskDomain* domain, uint32_t capacity);
#define AIM_DECLARE_Entity(Class) AIM_DECLARE_CREATE(Class) VeskType* Class##_describe(VeskTypePtr* cell);
#define AIM_DECLARE_Combination(Class) AIM_DECLARE_Entity(Class)
#define AIM_DECLARE_Select(Class) AIM_DECLARE_CREATE(Class)
#define AIM_DECLARE_Enumeration(Class)
#define AIM_DECLARE_Aggregate(Class) AIM_DECLARE_CREATE(Class)
#define AIM_TYPE(Kind, Class, Name, Index) AIM_DECLARE_##Kind(Class)
#include "aim_types.inc"

namespace {

enum class Kind : uint8_t { Entity, Select, Enumeration, Aggregate };

struct TypeRow {
    Kind kind;
    const char* name;       // registered name
    const char* className;  // stands in for a missing name of an aggregate
    VeskTypePtr* cell;
    uint32_t size;
    VeskCreateFn create;    // null for enumerations
    VeskDescribeFn describe;
    VeskCastFn cast;        // null for enumerations
};

VeskType* describeSelect(VeskTypePtr* cell);
VeskType* describeEnumeration(VeskTypePtr* cell);
VeskType* describeAggregate(VeskTypePtr* cell);

#define AIM_ROW_Entity(C, N) \
    {Kind::Entity, N, #C, &C::typePtr, sizeof(C), C##_create, C##_describe, vesk_structure_cast<C>}
#define AIM_ROW_Combination(C, N) AIM_ROW_Entity(C, N)
#define AIM_ROW_Select(C, N) \
    {Kind::Select, N, #C, &C::typePtr, sizeof(C), C##_create, describeSelect, vesk_identity_cast}
#define AIM_ROW_Enumeration(C, N) {Kind::Enumeration, N, #C, &C::typePtr, 4, nullptr, describeEnumeration, nullptr}
#define AIM_ROW_Aggregate(C, N) \
    {Kind::Aggregate, N, #C, &C::typePtr, sizeof(C), C##_create, describeAggregate, vesk_identity_cast}

constexpr TypeRow kRows[] = {
#define AIM_TYPE(Kind, Class, Name, Index) AIM_ROW_##Kind(Class, Name),
#include "aim_types.inc"
};
static_assert(std::size(kRows) == kAimRegistrationCount, "one row per registered type");

struct AlternativeRow {
    VeskTypePtr* select;
    const char* name;  // "_" + the item's name
    VeskTypePtr* value;
};

constexpr AlternativeRow kAlternatives[] = {
#define AIM_ALTERNATIVE(Select, Name, ValueCell) {&Select::typePtr, Name, ValueCell},
#include "aim_select_alternatives.inc"
};
static_assert(std::size(kAlternatives) == kAimAlternativeCount);

struct EnumeratorRow {
    VeskTypePtr* enumeration;
    const char* name;
};

constexpr EnumeratorRow kEnumerators[] = {
#define AIM_ENUMERATOR(Enum, Name, CppName) {&Enum::typePtr, Name},
#include "aim_enumerators.inc"
};
static_assert(std::size(kEnumerators) == kAimEnumeratorCount);

struct AggregateRow {
    VeskTypePtr* cell;
    VeskTypePtr* kind;
    VeskTypePtr* form;
    VeskTypePtr* element;
    const char* bindingName;  // null: the element type's registered name
};

constexpr AggregateRow kAggregates[] = {
#define AIM_AGGREGATE_ELEMENT(Class, KindClass, Form, ElementCell, BindingName) \
    {&Class::typePtr, &KindClass::typePtr, &Form::typePtr, ElementCell, BindingName},
#include "aim_aggregate_elements.inc"
};
static_assert(std::size(kAggregates) == kAimAggregateCount);

// The rows of one type in a detail table: [first, first + count).
struct Span {
    uint32_t first = 0;
    uint32_t count = 0;
};

// Cell -> its rows in kAlternatives, kEnumerators or kAggregates. Rows of
// one type are contiguous in each table.
std::unordered_map<const VeskTypePtr*, Span>& spans() {
    static auto* index = new std::unordered_map<const VeskTypePtr*, Span>;
    return *index;
}

template <class Row>
void indexRows(const Row* rows, uint32_t count, VeskTypePtr* Row::*owner) {
    for (uint32_t i = 0; i < count; ++i) {
        Span& s = spans()[rows[i].*owner];
        if (s.count == 0) s.first = i;
        ++s.count;
    }
}

// The rows of the type; an empty span for a type without rows.
Span spanOf(const VeskTypePtr* cell) {
    auto it = spans().find(cell);
    return it == spans().end() ? Span{} : it->second;
}

VeskType* describeSelect(VeskTypePtr* cell) {
    VeskType* t = cell->get()
                      ->addBase(cell, &VeskObject::typePtr, 0)
                      ->addBase(cell, &VeskUnion::typePtr, 0)
                      ->addBase(cell, cell, 0)
                      ->setSchema(kAimSchemaName)
                      ->addImplementationBase(&VeskUnion::typePtr);
    // All alternatives share VeskUnion's value slot.
    const Span s = spanOf(cell);
    for (uint32_t i = s.first; i < s.first + s.count; ++i)
        t->addAttributeAt(kAlternatives[i].value, kAlternatives[i].name, 0);
    return t;
}

VeskType* describeEnumeration(VeskTypePtr* cell) {
    VeskType* t = cell->get()
                      ->addBase(cell, &vesk_enum_type, 0)
                      ->addImplementationBase(&vesk_enum_type)
                      ->setSchema(kAimSchemaName);
    const Span s = spanOf(cell);
    for (uint32_t i = 0; i < s.count; ++i) t->addEnumerator(kEnumerators[s.first + i].name, static_cast<int32_t>(i));
    return t;
}

VeskType* describeAggregate(VeskTypePtr* cell) {
    const Span s = spanOf(cell);
    if (VESK_NEVER(s.count != 1)) return cell->get();
    const AggregateRow& row = kAggregates[s.first];
    cell->get()->setSchema(nullptr);  // aggregates belong to no schema
    return vesk_describe_typed_aggregate(cell, row.kind, row.form, row.element, row.bindingName);
}

// Owns the prototypes; destroys them in reverse order of creation.
class PrototypeKeeper {
public:
    ~PrototypeKeeper() {
        for (auto it = prototypes_.rbegin(); it != prototypes_.rend(); ++it) delete *it;
    }
    void keep(VeskObject* prototype) { prototypes_.push_back(prototype); }

private:
    std::vector<VeskObject*> prototypes_;
};

bool registerAll() {
    // Completion describes only the types registered before it; later ones
    // would stay bare records.
    if (vesk_detail::g_typesComplete) {
        vesk_error(vesk_general_messages(),
                   "aim_register_types: the run-time types are complete already; the AIM types must be "
                   "registered before the first type lookup");
        return false;
    }
    static PrototypeKeeper keeper;
    indexRows(kAlternatives, std::size(kAlternatives), &AlternativeRow::select);
    indexRows(kEnumerators, std::size(kEnumerators), &EnumeratorRow::enumeration);
    indexRows(kAggregates, std::size(kAggregates), &AggregateRow::cell);
    for (const TypeRow& row : kRows) {
        if (row.kind == Kind::Enumeration) {
            if (!vesk_register_primitive(row.cell, row.name, row.size, row.describe, nullptr)) return false;
            continue;
        }
        VeskObject* prototype = row.create(nullptr, nullptr, 0);
        if (VESK_NEVER(prototype == nullptr)) return false;
        keeper.keep(prototype);
        const char* name = row.kind == Kind::Aggregate ? vesk_str_or(row.name, row.className) : row.name;
        if (!vesk_register_class(row.cell, name, row.size, prototype, row.create, row.describe, row.cast))
            return false;
    }
    return true;
}

}  // namespace

bool aim_register_types() {
    static const bool registered = registerAll();
    return registered;
}

uint32_t aim_type_count() { return static_cast<uint32_t>(std::size(kRows)); }

VeskTypePtr* aim_type_cell(uint32_t position) { return position < std::size(kRows) ? kRows[position].cell : nullptr; }
