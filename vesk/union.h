// VeskUnion: the value of an EXPRESS select type. It records which
// alternative is chosen and holds that alternative's value in one 8-byte
// slot (object pointer, text pointer, double, integer ... in slot form).
//
// The alternatives are the bindings the select class declares in its
// describe callback, one per select item, named "_" + the item's name
// ("_shape_aspect"); all share the value slot (offset 0). Names are
// compared without regard to ASCII case.
//
// The schema dictionary's view: the select domain has one attribute per
// alternative, mapped to the class's alternatives by name. A select of a
// best-fit class (VeskUnion itself, no bindings) has its alternatives only
// as attributes: its choice is kept as the attribute.
//
// Also here: the operations on chains of nested selects (a select whose
// chosen value is another select). Reading and writing through attributes
// are the generic getData/putData (select.cpp).
#pragma once

#include <cstring>

#include "vesk/object.h"

class VeskUnion : public VeskObject {
public:
    VESK_TYPE_CELL()

    VeskUnion() = default;

    // A null name gives the chosen alternative's attribute; any other name
    // the select domain's attribute of that name.
    VeskAttribute* getAttribute(const char* name) override;
    // The chosen alternative's attribute, whatever the address.
    VeskAttribute* getAttributeAt(const void*) override { return chosenAttribute(); }
    // The address of the chosen-alternative field.
    void* data() override { return &chosen_; }
    // The value slot, whatever the attribute and index.
    void* slotAddress(VeskAttribute*, int32_t) override { return &value_; }
    // Reads only through the chosen alternative: any other attribute is
    // message 1074 and a failure.
    bool getData(VeskAttribute* attribute, int32_t index, void** out, VeskTypePtr* wanted) override;
    // Writes through the attribute (bound to the select's domain); on
    // success that alternative is the chosen one, holding the value.
    bool putData(VeskAttribute* attribute, int32_t index, const void* value, VeskTypePtr* given) override;
    // Walks the chosen value.
    void findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                     bool noMark) override;

    // Chooses an alternative of this select's class. The current one again:
    // no change. Another: marks the object modified, clears the value and
    // records it. Null clears the choice. An alternative the class does not
    // declare: message 1005 and false.
    virtual bool setAttribute(const VeskBinding* alternative);
    // By name: null, "$" and "NULL" clear the choice and the value; a name
    // the class does not declare is looked up among the select domain's
    // attributes (best-fit selects); an unknown name is 1005 and false.
    virtual bool setAttribute(const char* name);

    // The attribute of the select's domain for the chosen alternative; null
    // when none is chosen or the domain cannot be had.
    VeskAttribute* chosenAttribute();
    // Chooses the alternative an attribute stands for (the select domain's
    // attribute of the same declaration); null clears the choice. An
    // attribute of no alternative is message 1005 and false.
    bool chooseAttribute(VeskAttribute* attribute);

    // The class's alternative of that name (ignoring case); null when none.
    const VeskBinding* alternative(const char* name) const;
    // The class's chosen alternative; null when none is chosen or the
    // choice has no binding (best-fit selects).
    const VeskBinding* chosen() const { return chosen_; }
    // The chosen alternative's name; null when none is chosen.
    const char* chosenName() const;
    // The value type of the chosen alternative; null when none is chosen.
    VeskTypePtr* chosenType() const;
    bool hasChoice() const { return chosen_ || chosenAttribute_; }

    // The value slot read or written in the slot form of T (pointer, double,
    // int32_t ...). storeValue marks the object modified.
    template <typename T>
    T valueAs() const {
        T v;
        std::memcpy(&v, &value_, sizeof v);
        return v;
    }
    template <typename T>
    void storeValue(T v) {
        static_assert(sizeof(T) <= sizeof value_);
        modified();
        value_ = 0;
        std::memcpy(&value_, &v, sizeof v);
    }
    // The setter of a generated select class: chooses the alternative by
    // name and, only when that succeeds, stores the value.
    template <typename T>
    bool chooseAndStore(const char* alternativeName, T value) {
        if (!setAttribute(alternativeName)) return false;
        storeValue(value);
        return true;
    }
    // Stores a copy of the text in the object's store (null stores null).
    void storeTextValue(const char* text) { storeValue(storeText(text)); }
    bool hasValue() const { return value_ != 0; }

private:
    // Records the choice (binding, attribute or both; neither clears it),
    // clearing the value when it changes.
    bool choose(const VeskBinding* alternative, VeskAttribute* attribute);
    bool isChosen(const VeskBinding* alternative, VeskAttribute* attribute) const;

    const VeskBinding* chosen_ = nullptr;
    uint64_t value_ = 0;
    // The select domain's attribute of the choice, when known (always for
    // best-fit selects, whose alternatives have no binding).
    VeskAttribute* chosenAttribute_ = nullptr;
};

// ---- Chains of nested selects ----------------------------------------------------------

class VeskDomain;

// Empties the select; each select nested in it (through chosen
// alternatives whose value domain is a select) is emptied and deleted.
void vesk_select_clear(VeskUnion* select);
// A new select of the select domain holding the object, directly or
// through new nested selects, made in the object's design
// (VeskDomain::newObject: the current design when the object lies in
// none). Null when no alternative takes it.
VeskUnion* vesk_select_wrap(VeskDomain* selectDomain, VeskObject* object);
// True when a value of the domain fits an alternative of the select domain,
// directly or through nested select domains.
bool vesk_select_accepts(VeskDomain* selectDomain, VeskDomain* domain);
// The select in the chain starting at `select` that takes a value of the
// domain: the innermost that already holds an alternative of it, else the
// first that accepts it. Null when none.
VeskUnion* vesk_select_find_level(VeskUnion* select, VeskDomain* domain);
// Puts the object into the chain: clears the level found for its domain
// and stores it there, making nested selects as needed. False (the select
// unchanged) for null arguments or when no level takes it.
bool vesk_select_put_nested(VeskUnion* select, VeskObject* object);
