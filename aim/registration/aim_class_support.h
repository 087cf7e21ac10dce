// The building blocks of the generated AIM classes: the macros that stamp a
// class's type cell, attribute slots with their getters and setters, select
// setters and aggregate bodies, so that aim_classes.h holds one short line
// per member. Behaviour lives here once; the generator only picks the macro
// per value kind.
//
// Layout rules shared by every generated class:
//  - The type cell's getTypePtr is declared here and defined in the class's
//    group source (AIM_TYPE_CELL_DEF). It is the class's first out-of-line
//    virtual function, so its vtable, and for entity classes the VTT and the
//    construction vtables of virtual inheritance, are emitted once, in that
//    source, instead of in every source that includes the classes.
//  - Constructors of entity classes are out of line for the same reason.
//  - An attribute NAME has the slot m_NAME and the getter and setter
//    ACCESSOR, which is NAME unless NAME is a C++ keyword or a member of the
//    object base classes (then NAME_, chosen by the generator).
//
// Not here: registration (aim_registration.cpp) and the classes themselves.
#pragma once

#include <cstdint>

#include "vesk/aggregate.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/typed_aggregates.h"
#include "vesk/union.h"

// ---- Type cells -------------------------------------------------------------

#define AIM_TYPE_CELL()                                                       \
public:                                                                       \
    static VeskTypePtr typePtr;                                               \
    VeskTypePtr* getTypePtr() const override;

#define AIM_TYPE_CELL_DEF(Class)                                              \
    VeskTypePtr Class::typePtr;                                               \
    VeskTypePtr* Class::getTypePtr() const { return &typePtr; }

// The create callback Class_create, defined in the class's group source so
// that the construction code of all classes does not pile up in the
// registration source. `Make` is vesk_create_object or
// vesk_create_with_capacity.
#define AIM_CREATE_DEF(Class, Make)                                           \
    VeskObject* Class##_create(VeskDesignSection* section, VeskDomain* domain, uint32_t capacity) { \
        return Make<Class>(section, domain, capacity);                        \
    }

// ---- Entity and combination classes -----------------------------------------

// The default constructor gives the class's own slots their initial values
// (the slots' member initialisers); the language builds each part of the
// supertype lattice once, for the most-derived object only.
#define AIM_ENTITY_BODY(Class)                                                \
    AIM_TYPE_CELL()                                                           \
    Class();

#define AIM_ENTITY_DEF(Class)                                                 \
    AIM_TYPE_CELL_DEF(Class)                                                  \
    Class::Class() = default;                                                 \
    AIM_CREATE_DEF(Class, vesk_create_object)

// Attribute slots. Every setter marks the instance modified, then stores.

// VeskSTR and VeskBinarySTR: a text in the string store of the design.
#define AIM_ATTR_TEXT(slot, accessor)                                         \
    VeskSTR m_##slot = nullptr;                                               \
    const char* accessor() const { return m_##slot; }                         \
    void accessor(const char* v) { vesk_store_string(this, &m_##slot, v); }

// Numbers, booleans and logicals: the value itself.
#define AIM_ATTR_VALUE(slot, accessor, T, initial)                            \
    T m_##slot = initial;                                                     \
    T accessor() const { return m_##slot; }                                   \
    void accessor(T v) {                                                      \
        this->VeskObject::modified();                                         \
        m_##slot = v;                                                         \
    }

// Enumerations: the 32-bit value of the enumeration's scoped enum; -1 (no
// value) initially.
#define AIM_ATTR_ENUM(slot, accessor, Enum)                                   \
    AIM_ATTR_VALUE(slot, accessor, Enum::Value, static_cast<Enum::Value>(kVeskUnsetEnum))

// The setter of a pointer slot.
#define AIM_POINTER_SETTER(slot, accessor, T)                                 \
    void accessor(T* v) {                                                     \
        this->VeskObject::modified();                                         \
        m_##slot = v;                                                         \
    }

// Entities, selects and aggregates that are not made on first use: a
// pointer (for an entity, to the value's part of the declared class). The
// getter gives null while the slot holds an unresolvable reference marker.
#define AIM_ATTR_REF(slot, accessor, T)                                       \
    T* m_##slot = nullptr;                                                    \
    T* accessor() { return vesk_reference_slot(this, m_##slot); }             \
    AIM_POINTER_SETTER(slot, accessor, T)

// Aggregates made on first use: the getter makes the empty aggregate in the
// owner's section when the slot is null.
#define AIM_ATTR_LAZY(slot, accessor, T)                                      \
    T* m_##slot = nullptr;                                                    \
    T* accessor() { return vesk_lazy_aggregate(this, m_##slot); }             \
    AIM_POINTER_SETTER(slot, accessor, T)

// ---- Select classes -----------------------------------------------------------

#define AIM_SELECT_BODY(Class) AIM_TYPE_CELL()
#define AIM_SELECT_DEF(Class)                                                 \
    AIM_TYPE_CELL_DEF(Class)                                                  \
    AIM_CREATE_DEF(Class, vesk_create_object)

// The setter of alternative "_NAME": chooses it by name and, only when the
// class has it, marks the select modified and stores the value (an entity
// as the pointer to its part of the alternative's class). False when the
// alternative is refused.
#define AIM_ALT(name, T)                                                      \
    bool _##name(T v) { return chooseAndStore("_" #name, v); }

// Entities, selects and aggregates: the pointer as passed (already the
// alternative class's part), stored through the one void* instantiation.
#define AIM_ALT_REF(name, T)                                                  \
    bool _##name(T* v) { return chooseAndStore<void*>("_" #name, v); }

// Texts are copied into the select's store.
#define AIM_ALT_TEXT(name)                                                    \
    bool _##name(const char* v) {                                             \
        if (!setAttribute("_" #name)) return false;                           \
        storeTextValue(v);                                                    \
        return true;                                                          \
    }

// ---- Aggregate classes ----------------------------------------------------------

// Base: the pointer form of the collection, or its enumeration form for
// enumeration elements. The element cell is read out of line so that the
// class needs no complete element class.
#define AIM_AGGREGATE(Class, Base)                                            \
    class Class : public Base {                                               \
        AIM_TYPE_CELL()                                                       \
        explicit Class(uint32_t capacity = 0) : Base(capacity) {}             \
        VeskTypePtr* getElementTypePtr() override;                            \
    };

#define AIM_AGGREGATE_DEF(Class, Element)                                     \
    AIM_TYPE_CELL_DEF(Class)                                                  \
    VeskTypePtr* Class::getElementTypePtr() { return &Element::typePtr; }     \
    AIM_CREATE_DEF(Class, vesk_create_with_capacity)

// ---- Enumerations -----------------------------------------------------------------

// An enumeration has no class; the struct only holds its type cell and the
// scoped enum of its values (0, 1, ... in declaration order; -1 no value).
#define AIM_ENUM_DEF(Enum) VeskTypePtr Enum::typePtr;

// ---- Describe callbacks of entity classes ------------------------------------------

// Opens the describe chain of an entity class: VeskObject and VeskStructure
// at the prototype's VeskObject part. `p` is the complete prototype.
template <class T>
VeskType* aim_entity_describe_start(VeskTypePtr* cell, T* p) {
    const int32_t object = vesk_base_offset<VeskObject>(p);
    return cell->get()->addBase(cell, &VeskObject::typePtr, object)->addBase(cell, &VeskStructure::typePtr, object);
}

// One supertype-lattice base at its position in the prototype `p`.
#define AIM_BASE(Base) ->addBase(cell, &Base::typePtr, vesk_base_offset<Base>(p))
