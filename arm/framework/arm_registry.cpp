// The ARM class list, codes, type descriptors, the ARM schema and the
// registration of the registry's container classes.
//
// Design notes:
//  1. One table (arm_class_list.inc) gives every row; the rows here are
//     constant data, filled without start-up code, so that the list exists
//     before any class is built or any type registered.
//  2. Codes live per row, not per class: a row takes its code at its first
//     arm_class_code call. arm_root_domain_of_type(0) walks all rows in list
//     order, so at start-up the codes are consecutive in list order.
//  3. The ARM type test runs on every manager the save and the cursor meet.
//     Once every row has its code, a sorted index answers it by binary
//     search; before that the walk of the list answers (and fills codes).
//  4. Process-wide state is made on first use and not guarded: the ARM
//     layer runs in one thread.
#include "arm/framework/arm_registry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "aim_classes.h"
#include "arm/framework/arm_object.h"
#include "vesk/domain.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/types.h"

// The hooks of the built classes, defined in their sources.
#define ARM_BUILT_CLASS(Name) extern const ArmClassHooks arm_class_hooks_##Name;
#include "arm/framework/arm_built_classes.inc"

// The Workpiece's parts of arm_shared_hooks() (arm/workpiece/workpiece.cpp).
void arm_workpiece_install_shared_hooks();
// Geometric_context's parts (arm/units/geometric_context.cpp).
void arm_geometric_context_install_shared_hooks();

namespace {

enum ClassIndex : uint32_t {
#define ARM_CLASS(Name, position, root) kIndex_##Name,
#include "arm/framework/arm_class_list.inc"
};

constexpr ArmAttributeRow kAttributes[] = {
#define ARM_ATTRIBUTE(Name, attribute, aggregate) {#attribute, aggregate},
#include "arm/framework/arm_class_list.inc"
};
// Class index of each attribute row, to find each class's first record.
constexpr uint32_t kAttributeOwner[] = {
#define ARM_ATTRIBUTE(Name, attribute, aggregate) kIndex_##Name,
#include "arm/framework/arm_class_list.inc"
};
constexpr const char* kInterfaces[] = {
#define ARM_IMPLEMENTS(Name, Interface) #Interface,
#include "arm/framework/arm_class_list.inc"
};
constexpr uint32_t kInterfaceOwner[] = {
#define ARM_IMPLEMENTS(Name, Interface) kIndex_##Name,
#include "arm/framework/arm_class_list.inc"
};

struct TypeRow {
    const char* name;
    bool abstract;
};
constexpr TypeRow kTypes[] = {
#define ARM_TYPE(Name, abstract) {#Name, abstract != 0},
#include "arm/framework/arm_class_list.inc"
};
static_assert(std::size(kTypes) == kArmTypeCount);

// First record and count of the class at index c in a table sorted by
// owner (the generator writes each class's rows together, in list order).
template <size_t N>
constexpr uint32_t firstOf(const uint32_t (&owners)[N], uint32_t c) {
    uint32_t i = 0;
    while (i < N && owners[i] < c) ++i;
    return i;
}
template <size_t N>
constexpr uint32_t countOf(const uint32_t (&owners)[N], uint32_t c) {
    uint32_t i = firstOf(owners, c), n = 0;
    while (i + n < N && owners[i + n] == c) ++n;
    return n;
}

struct Row {
    ArmClassRow row;
    char upper[64];
};

std::vector<Row>& rows() {
    static std::vector<Row>* all = [] {
        auto* v = new std::vector<Row>;
        v->reserve(kArmClassCount);
#define ARM_CLASS(Name, position, root)                                                              \
    v->push_back(Row{{#Name, nullptr, position, #root, &stp_##root::typePtr,                         \
                      firstOf(kAttributeOwner, kIndex_##Name), countOf(kAttributeOwner, kIndex_##Name), \
                      firstOf(kInterfaceOwner, kIndex_##Name), countOf(kInterfaceOwner, kIndex_##Name)}, \
                     {}});
#include "arm/framework/arm_class_list.inc"
        for (Row& r : *v) {
            size_t n = std::min(std::strlen(r.row.name), sizeof r.upper - 1);
            for (size_t i = 0; i < n; ++i)
                r.upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(r.row.name[i])));
            r.upper[n] = '\0';
            r.row.type_name = r.upper;
        }
        return v;
    }();
    return *all;
}

// Codes by position (index position - 1); 0 until taken.
uint32_t g_codes[kArmClassCount] = {};
uint32_t g_codesTaken = 0;
// Filled once every row has its code: (code, position), sorted by code.
std::vector<std::pair<uint32_t, uint32_t>>* g_codeIndex = nullptr;

void buildCodeIndex() {
    auto* index = new std::vector<std::pair<uint32_t, uint32_t>>;
    index->reserve(kArmClassCount);
    for (uint32_t p = 1; p <= kArmClassCount; ++p) index->emplace_back(g_codes[p - 1], p);
    std::sort(index->begin(), index->end());
    g_codeIndex = index;
}

// The class hooks by position; null for a class not built.
const ArmClassHooks* hooksOf(uint32_t position) {
    static const ArmClassHooks** table = [] {
        auto** t = new const ArmClassHooks*[kArmClassCount + 1]();
#define ARM_BUILT_CLASS(Name) t[kIndex_##Name + 1] = &arm_class_hooks_##Name;
#include "arm/framework/arm_built_classes.inc"
        return t;
    }();
    return position >= 1 && position <= kArmClassCount ? table[position] : nullptr;
}

// Root domains by position, looked up once each.
VeskDomain* g_rootDomains[kArmClassCount] = {};

VeskDomain* rootDomainOf(uint32_t position) {
    VeskDomain*& d = g_rootDomains[position - 1];
    if (!d) d = arm_class_row(position)->root_cell->get()->domain();
    return d;
}

}  // namespace

// ---- The class list --------------------------------------------------------------

const ArmClassRow* arm_class_row(uint32_t position) {
    if (position < 1 || position > kArmClassCount) return nullptr;
    return &rows()[position - 1].row;
}

uint32_t arm_class_position(const char* name) {
    if (!name) return 0;
    for (const Row& r : rows())
        if (std::strcmp(r.row.name, name) == 0) return r.row.position;
    return 0;
}

const ArmAttributeRow* arm_attribute_row(uint32_t i) { return i < std::size(kAttributes) ? &kAttributes[i] : nullptr; }

const char* arm_interface_name(uint32_t i) { return i < std::size(kInterfaces) ? kInterfaces[i] : nullptr; }

const char* arm_type_name(uint32_t i) { return i < kArmTypeCount ? kTypes[i].name : nullptr; }

bool arm_type_is_abstract(uint32_t i) { return i < kArmTypeCount && kTypes[i].abstract; }

// ---- Codes -----------------------------------------------------------------------

uint32_t arm_class_code(uint32_t position) {
    if (position < 1 || position > kArmClassCount) return 0;
    uint32_t& code = g_codes[position - 1];
    if (code == 0) {
        code = VeskManager::newTypeCode();
        if (++g_codesTaken == kArmClassCount) buildCodeIndex();
    }
    return code;
}

uint32_t arm_position_of_code(uint32_t code) {
    if (code == 0) return 0;
    if (g_codeIndex) {
        // Most managers an object carries are no ARM object (component and
        // save records): the codes' range answers for them at once.
        if (code < g_codeIndex->front().first || code > g_codeIndex->back().first) return 0;
        auto it = std::lower_bound(g_codeIndex->begin(), g_codeIndex->end(), std::make_pair(code, 0u));
        return it != g_codeIndex->end() && it->first == code ? it->second : 0;
    }
    for (uint32_t p = 1; p <= kArmClassCount; ++p)
        if (arm_class_code(p) == code) return p;
    return 0;
}

bool arm_is_arm_code(uint32_t code) { return arm_position_of_code(code) != 0; }

VeskDomain* arm_root_domain_of_type(uint32_t code) {
    if (code == 0) {
        // The start-up pass: every row takes its code, in list order.
        for (uint32_t p = 1; p <= kArmClassCount; ++p) arm_class_code(p);
        return nullptr;
    }
    const uint32_t position = arm_position_of_code(code);
    return position ? rootDomainOf(position) : nullptr;
}

// ---- Type descriptors --------------------------------------------------------------

VeskTypePtr* ListOfARMProperty::getElementTypePtr() { return &vesk_unknown_type; }
VeskTypePtr* ListOfARMType::getElementTypePtr() { return &vesk_unknown_type; }

ListOfARMProperty::~ListOfARMProperty() {
    for (uint32_t i = 0; i < count(); ++i) delete at(i);
}

void ListOfARMProperty::append(const char* attribute, uint8_t aggregate, bool (*bind)(ARMObject*, VeskAggregate*)) {
    addTransient(new ARMProperty{attribute, aggregate, bind});
}

ListOfARMProperty* arm_type_descriptor(uint32_t position) {
    static ListOfARMProperty* built[kArmClassCount] = {};
    const ArmClassRow* row = arm_class_row(position);
    if (!row) return nullptr;
    ListOfARMProperty*& d = built[position - 1];
    if (d) return d;
    if (const ArmClassHooks* hooks = hooksOf(position); hooks && hooks->type_descriptor) {
        d = hooks->type_descriptor();
        if (d && !d->find) d->find = hooks->find;
        if (d) return d;
    }
    d = new ListOfARMProperty(row->attribute_count);
    d->name = row->name;
    for (uint32_t i = 0; i < row->attribute_count; ++i) {
        const ArmAttributeRow* a = arm_attribute_row(row->first_attribute + i);
        d->append(a->name, a->aggregate, nullptr);
    }
    return d;
}

void DictionaryOfARMType::put(const char* name, ListOfARMProperty* descriptor) {
    putValue(
        name, descriptor, [](ListOfARMType* v, ListOfARMProperty* d) { v->addTransient(d); },
        [](ListOfARMType* v, ListOfARMProperty* d, int32_t i) { v->put(d, i); });
}

ListOfARMProperty* DictionaryOfARMType::get(const char* name) {
    const int32_t i = findIndex(name);
    ListOfARMType* v = i < 0 ? nullptr : listOfValues();
    return v && static_cast<uint32_t>(i) < v->count() ? v->at(static_cast<uint32_t>(i)) : nullptr;
}

ARMSchema* arm_schema() {
    static ARMSchema* schema = nullptr;
    if (schema) return schema;
    schema = new ARMSchema;
    schema->types.caseSensitive(false);
    for (uint32_t p = 1; p <= kArmClassCount; ++p) {
        ListOfARMProperty* d = arm_type_descriptor(p);
        schema->types.put(d->name, d);
    }
    return schema;
}

// ---- Registration ------------------------------------------------------------------

VeskTypePtr ListOfARMProperty::typePtr;
VeskTypePtr ListOfARMType::typePtr;
VeskTypePtr DictionaryOfARMType::typePtr;

namespace {

VeskType* describeArmList(VeskTypePtr* cell) {
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr, &vesk_unknown_type,
                                         nullptr)
        ->setSchema("runtimeonly");
}

VeskType* describeArmDictionary(VeskTypePtr* cell) {
    return vesk_describe_typed_dictionary(cell, &ListOfARMType::typePtr,
                                          vesk_prototype_of<DictionaryOfARMType>(cell)->valuesSlot());
}

template <class T>
bool registerList(const char* name) {
    static T prototype(0);
    return vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_with_capacity<T>,
                               describeArmList, vesk_identity_cast) != nullptr;
}

}  // namespace

bool arm_register_types() {
    static bool done = false;
    static bool result = false;
    if (done) return result;
    done = true;
    arm_workpiece_install_shared_hooks();
    arm_geometric_context_install_shared_hooks();
    result = registerList<ListOfARMProperty>("ListOfARMProperty");
    result = registerList<ListOfARMType>("ListOfARMType") && result;
    static DictionaryOfARMType dictionaryPrototype;
    result = vesk_register_class(&DictionaryOfARMType::typePtr, "DictionaryOfARMType", sizeof(DictionaryOfARMType),
                                 &dictionaryPrototype, vesk_create_object<DictionaryOfARMType>,
                                 describeArmDictionary, vesk_identity_cast) != nullptr &&
             result;
    return result;
}
