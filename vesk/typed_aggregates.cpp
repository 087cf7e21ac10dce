// Registration of the library's typed aggregates. Built-in numbers follow
// 1000 + 100 x kind (list 1, set 2, bag 3, array 4) + element code (object
// 10, VeskUnion 12, VeskStructure 14, integer 50, float 60, boolean 70,
// string 80, double 82, binary 83, VeskDomain 20, VeskAttribute 30,
// VeskDesign 40).
#include "vesk/typed_aggregates.h"

#include "vesk/design.h"
#include "vesk/domain.h"

#include <string>

// Defines the static type cell of each of the seven element classes of one aggregate kind;
// registerTyped hands these cells to the registry.
#define VESK_DEFINE_CELLS_OF_KIND(Word)      \
    VeskTypePtr Word##Integer::typePtr;    \
    VeskTypePtr Word##Double::typePtr;     \
    VeskTypePtr Word##Boolean::typePtr;    \
    VeskTypePtr Word##Float::typePtr;      \
    VeskTypePtr Word##String::typePtr;     \
    VeskTypePtr Word##Binary::typePtr;     \
    VeskTypePtr Word##VeskObject::typePtr;

VESK_DEFINE_CELLS_OF_KIND(SetOf)
VESK_DEFINE_CELLS_OF_KIND(BagOf)
VESK_DEFINE_CELLS_OF_KIND(ArrayOf)
VESK_DEFINE_CELLS_OF_KIND(ListOf)
VeskTypePtr ListOfVeskUnion::typePtr;
VeskTypePtr ListOfVeskStructure::typePtr;
VeskTypePtr ListOfVeskType::typePtr;

namespace {

// One row per successfully registered class, read back by describeTyped when the registry
// completes its types.
struct TypedRow {
    VeskTypePtr* cell;
    uint32_t builtin;   // 0: none
    VeskTypePtr* kind;
    VeskTypePtr* form;  // pointer form for object elements, else null
    const char* schema; // null: the element's
};

// Process-wide, never freed (the rows outlive every static destructor).
VeskVectorOf<TypedRow*>& rows() {
    static auto* all = new VeskVectorOf<TypedRow*>;
    return *all;
}

// The describe callback of every class registered here. Completion sets its flag before calling
// it, so cell->get() answers. For each row of the cell it applies the built-in number with the
// node type left unset, which completion later fills from a supertype. It then sets the schema and
// describes the aggregate with the prototype's element cell.
VeskType* describeTyped(VeskTypePtr* cell) {
    VeskType* t = cell->get();
    for (TypedRow* row : rows()) {
        if (row->cell != cell) continue;
        if (row->builtin) t->setBuiltin(row->builtin, kVeskNodeUnset);
        if (row->schema) t->setSchema(row->schema);
        auto* prototype = static_cast<VeskAggregate*>(t->prototypeStart);
        // ListOfVeskType declares no element binding.
        VeskTypePtr* element = row->schema ? nullptr : prototype->getElementTypePtr();
        vesk_describe_typed_aggregate(cell, row->kind, row->form, element, nullptr);
    }
    return t;
}

template <class T>
void registerTyped(const char* name, uint32_t builtin, VeskTypePtr* kind, VeskTypePtr* form,
                   const char* schema = nullptr) {
    // One prototype per instantiated class, built with capacity 0 and kept for the process, since
    // the registry stores its address as the type's prototype.
    static T prototype(0);
    // Registration fails once the library is marked ready; no row is then added, so describeTyped
    // never sees the class.
    if (!vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_with_capacity<T>, describeTyped,
                             vesk_identity_cast))
        return;
    rows().append(new TypedRow{&T::typePtr, builtin, kind, form, schema});
}

template <class Int, class Dbl, class Bool, class Flt, class Str, class Bin, class Obj>
void registerKind(const char* word, uint32_t kindNumber, VeskTypePtr* kind, VeskTypePtr* ptrForm) {
    // Set is kind 2, so its base is 1200: SetOfint gets 1250 and SetOfVeskObject 1210.
    const uint32_t base = 1000 + 100 * kindNumber;
    // Names are the word plus the element word, for example "BagOf" + "double" gives
    // "BagOfdouble"; only the object class gets a pointer form.
    std::string w(word);
    registerTyped<Int>((w + "int").c_str(), base + 50, kind, nullptr);
    registerTyped<Dbl>((w + "double").c_str(), base + 82, kind, nullptr);
    registerTyped<Bool>((w + "VeskBoolean").c_str(), base + 70, kind, nullptr);
    registerTyped<Flt>((w + "float").c_str(), base + 60, kind, nullptr);
    registerTyped<Str>((w + "VeskSTR").c_str(), base + 80, kind, nullptr);
    registerTyped<Bin>((w + "VeskBinarySTR").c_str(), base + 83, kind, nullptr);
    registerTyped<Obj>((w + "VeskObject").c_str(), base + 10, kind, ptrForm);
}

}  // namespace

void vesk_register_typed_aggregates() {
    // Registered first, with no built-in number and the schema "runtimeonly", so describeTyped
    // skips setBuiltin and passes no element cell.
    registerTyped<ListOfVeskType>("ListOfVeskType", 0, &VeskList::typePtr, &VeskPtrList::typePtr, "runtimeonly");
    // Registration order fixes the order of the type list and of the describe callbacks run at
    // completion.
    registerKind<SetOfInteger, SetOfDouble, SetOfBoolean, SetOfFloat, SetOfString, SetOfBinary, SetOfVeskObject>(
        "SetOf", 2, &VeskSet::typePtr, &VeskPtrSet::typePtr);
    registerKind<BagOfInteger, BagOfDouble, BagOfBoolean, BagOfFloat, BagOfString, BagOfBinary, BagOfVeskObject>(
        "BagOf", 3, &VeskBag::typePtr, &VeskPtrBag::typePtr);
    registerKind<ArrayOfInteger, ArrayOfDouble, ArrayOfBoolean, ArrayOfFloat, ArrayOfString, ArrayOfBinary,
                 ArrayOfVeskObject>("ArrayOf", 4, &VeskArray::typePtr, &VeskPtrArray::typePtr);
    registerKind<ListOfInteger, ListOfDouble, ListOfBoolean, ListOfFloat, ListOfString, ListOfBinary,
                 ListOfVeskObject>("ListOf", 1, &VeskList::typePtr, &VeskPtrList::typePtr);
    // The list numbers follow the same rule with kind 1: 1000 + 100 + 12 gives 1112 for VeskUnion
    // elements.
    registerTyped<ListOfVeskUnion>("ListOfVeskUnion", 1112, &VeskList::typePtr, &VeskPtrList::typePtr);
    registerTyped<ListOfVeskStructure>("ListOfVeskStructure", 1114, &VeskList::typePtr, &VeskPtrList::typePtr);
    registerTyped<ListOfVeskDomain>("ListOfVeskDomain", 1120, &VeskList::typePtr, &VeskPtrList::typePtr);
    registerTyped<ListOfVeskAttribute>("ListOfVeskAttribute", 1130, &VeskList::typePtr, &VeskPtrList::typePtr);
    registerTyped<ListOfVeskDesign>("ListOfVeskDesign", 1140, &VeskList::typePtr, &VeskPtrList::typePtr);
}
