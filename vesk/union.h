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
// alternative, mapped to the class's alternatives by name.
//
// Not here: reading and writing through schema-dictionary attributes,
// selects of best-fit classes (whose alternatives exist only as attributes)
// and the chains of nested selects.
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

    // Chooses an alternative of this select's class. The current one again:
    // no change. Another: marks the object modified, clears the value and
    // records it. Null clears the choice. An alternative the class does not
    // declare: message 1005 and false.
    virtual bool setAttribute(const VeskBinding* alternative);
    // By name: null, "$" and "NULL" clear the choice and the value; an
    // unknown name is message 1005 and false.
    virtual bool setAttribute(const char* name);

    // Schema view of the choice. The choice is kept as the class's
    // alternative record; the select domain's attributes map to it by name.
    // The attribute of the select's domain for the chosen alternative; null
    // when none is chosen or the domain cannot be had.
    VeskAttribute* chosenAttribute();
    // Chooses the alternative an attribute stands for (null clears the
    // choice); an attribute naming no alternative of the class is message
    // 1005 and false.
    bool chooseAttribute(VeskAttribute* attribute);

    // The class's alternative of that name (ignoring case); null when none.
    const VeskBinding* alternative(const char* name) const;
    const VeskBinding* chosen() const { return chosen_; }
    // The chosen alternative's name; null when none is chosen.
    const char* chosenName() const { return chosen_ ? chosen_->name.text() : nullptr; }
    // The value type of the chosen alternative; null when none is chosen.
    VeskTypePtr* chosenType() const { return chosen_ ? chosen_->valueType : nullptr; }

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
    const VeskBinding* chosen_ = nullptr;
    uint64_t value_ = 0;
};
