// The library's typed aggregates: one class per aggregate kind and element
// type (integer, real in both precisions, boolean, string, binary, object),
// the lists of the library's own object classes, and ListOfVeskType.
//
// Value members store their elements in place (VeskValueForm); string and
// binary members store text pointers to copies in the string store of the
// aggregate's design (VeskStringForm); object members are pointer forms.
// Fresh slots are zero (0, 0.0, false, null) for every member.
#pragma once

#include <cstddef>
#include <cstring>

#include "vesk/aggregate.h"
#include "vesk/primitives.h"
#include "vesk/union.h"

// Text elements: pointers to copies in the string store of the aggregate's
// design (the global string store outside every design). Null texts are
// never stored.
template <class Kind>
class VeskStringForm : public Kind {
public:
    // The object form of add stays callable beside the text form below.
    using VeskAggregate::add;

    explicit VeskStringForm(uint32_t capacity = 0) : Kind(capacity) {
        this->initBuffer(capacity, Kind::kStartsFull);
    }
    uint32_t elementSize() override { return sizeof(char*); }
    uint8_t* _allocateElements(uint32_t n) override { return vesk_aggregate_alloc(this, n, sizeof(char*), 0); }

    // The element; null when the index is not below the count.
    const char* get(int32_t index) const {
        return index >= 0 && static_cast<uint32_t>(index) < this->count_ ? texts()[index] : nullptr;
    }
    // The element without a bound check; the index must be below the count.
    const char* at(uint32_t index) const { return texts()[index]; }
    // Stores a copy at the index (-1: the end), growing to index + 1 first
    // when needed; the previous copy stays in the store.
    void put(const char* text, int32_t index = -1) {
        if (!text) return;
        if (index == -1) index = static_cast<int32_t>(this->count_);
        if (index < 0) return;
        if (static_cast<uint32_t>(index) >= this->count_ && !this->resize(static_cast<uint32_t>(index) + 1, -1))
            return;
        vesk_store_string(this, texts() + index, text);
    }
    void add(const char* text) {
        if (!text || !this->resize(this->count_ + 1, -1)) return;
        vesk_store_string(this, texts() + this->count_ - 1, text);
    }
    // A null text stores nothing, as above (and is no null object).
    void add(std::nullptr_t) {}
    // First element with the same pointer or the same bytes; null elements
    // never match; -1 for a null text or none.
    int32_t find(const char* text) const {
        if (!text) return -1;
        for (uint32_t i = 0; i < this->count_; ++i) {
            const char* e = texts()[i];
            if (e && (e == text || std::strcmp(e, text) == 0)) return static_cast<int32_t>(i);
        }
        return -1;
    }
    bool contains(const char* text) const { return find(text) != -1; }
    // What a dictionary of strings asks before storing a value.
    bool allowsValue(const char* text) const { return text != nullptr; }

private:
    char** texts() const { return reinterpret_cast<char**>(this->elements_); }
};

template <class Kind> using VeskIntegerForm = VeskValueForm<Kind, int32_t>;
template <class Kind> using VeskDoubleForm = VeskValueForm<Kind, double>;
template <class Kind> using VeskFloatForm = VeskValueForm<Kind, float>;
template <class Kind> using VeskBooleanForm = VeskValueForm<Kind, VeskBoolean>;

#define VESK_LIBRARY_AGGREGATE(Class, Base, ElementCell) \
    class Class : public Base {                          \
        VESK_TYPED_AGGREGATE_BODY(Class, Base, ElementCell) \
    };

#define VESK_LIBRARY_AGGREGATES_OF_KIND(Word, Kind, PtrKind)                                   \
    VESK_LIBRARY_AGGREGATE(Word##Integer, VeskIntegerForm<Kind>, &vesk_int_type)             \
    VESK_LIBRARY_AGGREGATE(Word##Double, VeskDoubleForm<Kind>, &vesk_double_type)            \
    VESK_LIBRARY_AGGREGATE(Word##Boolean, VeskBooleanForm<Kind>, &vesk_boolean_type)         \
    VESK_LIBRARY_AGGREGATE(Word##Float, VeskFloatForm<Kind>, &vesk_float_type)               \
    VESK_LIBRARY_AGGREGATE(Word##String, VeskStringForm<Kind>, &vesk_str_type)               \
    VESK_LIBRARY_AGGREGATE(Word##Binary, VeskStringForm<Kind>, &vesk_binary_str_type)        \
    VESK_LIBRARY_AGGREGATE(Word##VeskObject, PtrKind, &VeskObject::typePtr)

VESK_LIBRARY_AGGREGATES_OF_KIND(SetOf, VeskSet, VeskPtrSet)
VESK_LIBRARY_AGGREGATES_OF_KIND(BagOf, VeskBag, VeskPtrBag)
VESK_LIBRARY_AGGREGATES_OF_KIND(ArrayOf, VeskArray, VeskPtrArray)
VESK_LIBRARY_AGGREGATES_OF_KIND(ListOf, VeskList, VeskPtrList)
VESK_LIBRARY_AGGREGATE(ListOfVeskUnion, VeskPtrList, &VeskUnion::typePtr)
VESK_LIBRARY_AGGREGATE(ListOfVeskStructure, VeskPtrList, &VeskStructure::typePtr)
// The run-time types themselves (a working list; element type "Unknown").
VESK_LIBRARY_AGGREGATE(ListOfVeskType, VeskPtrList, &vesk_unknown_type)

#undef VESK_LIBRARY_AGGREGATES_OF_KIND
#undef VESK_LIBRARY_AGGREGATE

// Registers ListOfVeskType (after "VeskType") and then the typed aggregates
// in their fixed order ("SetOfint" ... "ListOfVeskStructure").
void vesk_register_typed_aggregates();
