// Persistent dictionaries: the key list, the index over it, and the typed
// dictionaries' put, remove and get.
//
// Invariants:
// 1. The key list and the value list have the same length (checked, not
//    repaired, when a design is activated: message 1021).
// 2. Once built, the index maps every key of the key list to its position:
//    put inserts the list's own copy of the key, removeAt removes the key
//    and renumbers the later positions. It is never rebuilt.
// 3. Lists a dictionary made while outside every design belong to it and
//    go with it; those made in a section belong to the design.
#include "vesk/dictionary.h"

#include "vesk/design.h"
#include "vesk/messages.h"

VeskTypePtr VeskDictionary::typePtr;
VeskTypePtr DictionaryOfVeskObject::typePtr;
VeskTypePtr DictionaryOfInteger::typePtr;
VeskTypePtr DictionaryOfFloat::typePtr;
VeskTypePtr DictionaryOfBoolean::typePtr;
VeskTypePtr DictionaryOfString::typePtr;

// The index is always deleted; the key list only when this dictionary made it outside every
// design, and not while it is still an unresolved reference.
VeskDictionary::~VeskDictionary() {
    delete index_;
    if (ownsKeys_ && listOfKeys_ && !vesk_is_unresolved(listOfKeys_)) delete listOfKeys_;
}

// `made` is read before the lazy call so that ownership is taken only for a list made here, not
// for one that was already resolved or is persistent.
ListOfString* VeskDictionary::keys() {
    const bool made = listOfKeys_ == nullptr;
    ListOfString* k = vesk_lazy_aggregate(this, listOfKeys_);
    if (made && k && !k->isPersistent()) ownsKeys_ = true;
    return k;
}

uint32_t VeskDictionary::size() {
    ListOfString* k = keys();
    return k ? k->count() : 0;
}

void VeskDictionary::caseSensitive(bool flag) {
    caseSensitive_ = flag;
    if (index_) index_->caseSensitive = flag;
}

// The index is built once from the key list and then returned as it is; put and removeAt keep it
// in step. Null keys are skipped, so their positions are never found. Example: keys ["a","b"] give
// a→0, b→1.
VeskDictHash* VeskDictionary::rebuildIndex() {
    if (index_) return index_;
    ListOfString* k = keys();
    const uint32_t n = k ? k->count() : 0;
    index_ = new VeskDictHash(n);
    index_->caseSensitive = caseSensitive_;
    for (uint32_t i = 0; i < n; ++i)
        if (const char* key = k->at(i)) index_->insert(key, i);
    return index_;
}

// A null key gives -1 without building the index.
int32_t VeskDictionary::findIndex(const char* key) {
    if (!key) return -1;
    VeskDictHash* index = rebuildIndex();
    return index ? static_cast<int32_t>(index->findValue(key)) : -1;
}

// The key goes out of the index before the list drops it, because the index is handed the list's
// own text at position i. An out-of-range i touches neither.
void VeskDictionary::removeAt(int32_t i) {
    ListOfString* k = keys();
    if (!k || i < 0 || static_cast<uint32_t>(i) >= k->count()) return;
    rebuildIndex()->remove(k->at(static_cast<uint32_t>(i)));
    k->removeAt(i);
}

// The position is taken before the add, so a list of 3 keys gives the new key position 3. The
// list's own copy is indexed rather than the caller's pointer. A failed add, where the count is
// not 4, leaves the index unchanged and returns false.
bool VeskDictionary::appendKey(const char* key) {
    ListOfString* k = keys();
    if (!k) return false;
    VeskDictHash* index = rebuildIndex();
    const uint32_t position = k->count();
    k->add(key);
    if (k->count() != position + 1) return false;
    index->insert(k->at(position), position);
    return true;
}

void vesk_dictionary_size_error(VeskDictionary*) { vesk_report(vesk_general_messages(), 1021); }

void vesk_dictionary_value_error() { vesk_report(vesk_general_messages(), 1022); }

// ---- Typed dictionaries -------------------------------------------------------------

void DictionaryOfVeskObject::put(const char* key, VeskObject* value) {
    // New keys append the value and known keys replace it at their position. Both carry
    // VeskObject's type cell for the list's check; null values are handled by putValue.
    putValue(
        key, value, [](ListOfVeskObject* v, VeskObject* o) { v->add(o, &VeskObject::typePtr); },
        [](ListOfVeskObject* v, VeskObject* o, int32_t i) { v->putAt(o, &VeskObject::typePtr, i); });
}

// The value list is fetched only for a found key, so a lookup that misses does not make one.
VeskObject* DictionaryOfVeskObject::get(const char* key) {
    int32_t i = findIndex(key);
    ListOfVeskObject* v = i < 0 ? nullptr : listOfValues();
    return v ? static_cast<VeskObject*>(v->get(i)) : nullptr;
}

void DictionaryOfString::put(const char* key, const char* value) {
    putValue(
        key, value, [](ListOfString* v, const char* text) { v->add(text); },
        [](ListOfString* v, const char* text, int32_t i) { v->put(text, i); });
}

const char* DictionaryOfString::get(const char* key) {
    int32_t i = findIndex(key);
    ListOfString* v = i < 0 ? nullptr : listOfValues();
    return v ? v->get(i) : nullptr;
}

// ---- Registration ---------------------------------------------------------------------

namespace {

// The "listOfKeys" attribute is located by the key slot of the registered prototype.
VeskType* describeDictionary(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskDictionary>(cell);
    return vesk_describe_library_structure(cell, 1000, kVeskNodeUnset)
        ->addAttribute(&ListOfString::typePtr, "listOfKeys", p->keysSlot());
}

// One row per typed dictionary that registered successfully. It holds the type cell, its builtin
// number and the type cell of its value list, which describeTyped reads.
struct TypedRow {
    VeskTypePtr* cell;
    uint32_t builtin;
    VeskTypePtr* values;
};

// Process-wide, never freed.
VeskVectorOf<TypedRow*>& typedRows() {
    static auto* all = new VeskVectorOf<TypedRow*>;
    return *all;
}

// A cell with no row comes back as it is. A matching row sets the builtin number, the base chain
// and the "listOfValues" attribute at the prototype's value slot.
template <class D>
VeskType* describeTyped(VeskTypePtr* cell) {
    VeskType* t = cell->get();
    for (TypedRow* row : typedRows()) {
        if (row->cell != cell) continue;
        auto* p = vesk_prototype_of<D>(cell);
        t->setBuiltin(row->builtin, kVeskNodeUnset)
            ->addBase(cell, &VeskObject::typePtr, 0)
            ->addBase(cell, &VeskStructure::typePtr, 0)
            ->addBase(cell, &VeskDictionary::typePtr, 0)
            ->addBase(cell, cell, 0)
            ->addImplementationBase(&VeskDictionary::typePtr)
            ->addAttribute(row->values, "listOfValues", p->valuesSlot());
    }
    return t;
}

template <class D>
void registerTyped(const char* name, uint32_t builtin, VeskTypePtr* values) {
    // Each dictionary type has one static prototype. A row is kept only when registration
    // succeeds, so describeTyped sees only registered types.
    static D prototype;
    if (vesk_register_class(&D::typePtr, name, sizeof(D), &prototype, vesk_create_object<D>, describeTyped<D>,
                            vesk_identity_cast))
        typedRows().append(new TypedRow{&D::typePtr, builtin, values});
}

}  // namespace

void vesk_register_dictionary_base() {
    static VeskDictionary prototype;
    vesk_register_class(&VeskDictionary::typePtr, "VeskDictionary", sizeof(VeskDictionary), &prototype,
                        vesk_create_object<VeskDictionary>, describeDictionary, vesk_identity_cast);
}

void vesk_register_dictionaries() {
    // The builtin numbers are 1010 and 1040 to 1080. Each typed dictionary is paired with the list
    // type that holds its values.
    registerTyped<DictionaryOfVeskObject>("DictionaryOfVeskObject", 1010, &ListOfVeskObject::typePtr);
    registerTyped<DictionaryOfVeskDesign>("DictionaryOfVeskDesign", 1040, &ListOfVeskDesign::typePtr);
    registerTyped<DictionaryOfInteger>("DictionaryOfInteger", 1050, &ListOfInteger::typePtr);
    registerTyped<DictionaryOfFloat>("DictionaryOfFloat", 1060, &ListOfFloat::typePtr);
    registerTyped<DictionaryOfBoolean>("DictionaryOfBoolean", 1070, &ListOfBoolean::typePtr);
    registerTyped<DictionaryOfString>("DictionaryOfString", 1080, &ListOfString::typePtr);
}
