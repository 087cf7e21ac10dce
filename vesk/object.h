// VeskObject, the root of every object the database keeps, VeskStructure,
// the base of entity classes, and the manager records chained to objects.
//
// What lives here: the fields every object carries (managers, extent links,
// overflow block, entity number), the virtual operations with their default
// reports (message 1035 for an operation a class does not support), manager
// lookup, comments and object identifiers held by managers, the
// pending-creation stack the constructor takes its extent from, and the
// helpers generated classes use to register themselves (create and cast
// callbacks, offsets read from prototypes).
//
// Not here: extents, sections and designs (an object's extent stays null
// until those exist), generic attribute access and domains.
#pragma once

#include <new>

#include "vesk/base.h"
#include "vesk/types.h"
#include "vesk/refstring.h"
#include "vesk/vectors.h"

class VeskAttribute;
class VeskDesign;
class VeskDesignSection;
class VeskDomain;
class VeskExtent;

// Manager type codes fixed by the library; codes from 11 are handed out at
// run time (VeskManager::newTypeCode). 1, 3, 5 and 6 are never used.
enum : uint32_t {
    kVeskDesignManagerCode = 2,
    kVeskExternalManagerCode = 4,
    kVeskCommentManagerCode = 7,
    kVeskRefcountManagerCode = 8,
    kVeskOIDManagerCode = 9,
    kVeskMarkManagerCode = 10,
    kVeskFirstRuntimeManagerCode = 11,
};

// A small record attached to an object in a singly linked chain. Destroying
// the object destroys its managers.
class VeskManager {
public:
    VeskManager() = default;
    VeskManager(const VeskManager&) = delete;
    VeskManager& operator=(const VeskManager&) = delete;
    virtual ~VeskManager() = default;
    virtual uint32_t typeCode() const { return 0; }

    // Process-wide counter starting at 11: each call returns the next code.
    static uint32_t newTypeCode();

    VeskManager* next = nullptr;
};

// In a manager class with a run-time code: the code is taken at the first
// call and kept for the life of the process.
#define VESK_RUNTIME_MANAGER_CODE()                                          \
    static uint32_t staticTypeCode() {                                       \
        static uint32_t code = 0;                                            \
        if (code == 0) code = VeskManager::newTypeCode();                    \
        return code;                                                         \
    }                                                                        \
    uint32_t typeCode() const override { return staticTypeCode(); }

class VeskCommentManager : public VeskManager {
public:
    uint32_t typeCode() const override { return kVeskCommentManagerCode; }
    VeskRefString text;
};

class VeskOIDManager : public VeskManager {
public:
    explicit VeskOIDManager(uint32_t id) : oid(id) {}
    uint32_t typeCode() const override { return kVeskOIDManagerCode; }
    uint32_t oid;
};

// In every class: its own static cell and the override that returns it.
#define VESK_TYPE_CELL()                                                     \
    static VeskTypePtr typePtr;                                              \
    VeskTypePtr* getTypePtr() const override { return &typePtr; }

class VeskObject {
public:
    static VeskTypePtr typePtr;
    // The cell of the object's class.
    virtual VeskTypePtr* getTypePtr() const { return &typePtr; }

    // Zeroes every field, then takes the extent announced for this address
    // when it is the one on top of the pending-creation stack.
    VeskObject();
    VeskObject(const VeskObject&) = delete;
    VeskObject& operator=(const VeskObject&) = delete;
    // Destroys every attached manager in chain order.
    virtual ~VeskObject();

    // The start of the complete object this VeskObject part belongs to.
    virtual void* objectStart();
    // Number of values: `entries` unless a class says otherwise.
    virtual uint32_t size();
    // Grows or shrinks to `count` elements, opening or closing the gap at
    // `position` (-1: the end). Base: message 1035 "size()" and false.
    virtual bool resize(uint32_t count, int32_t position);
    // Base: message 1035 "capacity()" and false / 1.
    virtual bool capacity(uint32_t count);
    virtual uint32_t capacity();
    // Base: the instance size recorded in the class's run-time type.
    virtual uint32_t elementSize();
    // Base: 1.
    virtual uint32_t entries();
    virtual bool isSame(VeskObject* other);
    // Base: nothing.
    virtual void activate();
    // Base: message 1035 "data()" and null.
    virtual void* data();
    // Address of the value's storage. Base: message 1035 "slotAddress()"
    // and null.
    virtual void* slotAddress(VeskAttribute* attribute, int32_t index);

    // The name of the class's run-time type ("<no-name>" when it has none).
    const char* typeName() const;
    // True when the object's class is that class or derives from it.
    bool isaType(VeskTypePtr* cell) const;

    // Extent, section and design: null for an object outside every design.
    VeskExtent* extent() const { return extent_; }
    VeskDesignSection* section() const;
    VeskDesign* design() const;
    bool isPersistent() const { return extent_ != nullptr; }
    // Marks the object's design modified; nothing outside every design.
    void modified();

    int32_t entityNumber() const { return entityNumber_; }
    void setEntityNumber(int32_t n) { entityNumber_ = n; }
    uint64_t* overflowBlock() const { return overflow_; }

    // Managers.
    VeskManager* managers() const { return managers_; }
    // The first manager whose code equals `code`, null when none.
    VeskManager* findManager(uint32_t code) const;
    // Appends at the end of the chain. Precondition: m->next is null.
    void addManager(VeskManager* m);
    // Unlinks and destroys the first manager of that code; later ones stay.
    void removeManager(uint32_t code);

    // Comment text held by the comment manager; null when none.
    const char* comment() const;
    void setComment(const char* text);
    // Identifier held by the first VeskOIDManager; 0 when none.
    uint32_t oid() const;
    void setOid(uint32_t id);

    // Mark the object modified, then write the value into the slot.
    void storeDouble(double* slot, double value);
    void storeInt(int32_t* slot, int32_t value);
    // Copies the text with its terminator into the string store of the
    // object's design (the global string store outside every design).
    // Null gives null.
    char* storeText(const char* text);

private:
    VeskManager* managers_;
    VeskExtent* extent_;
    VeskObject* prev_;
    VeskObject* next_;
    uint64_t* overflow_;
    int32_t entityNumber_;
};

// The base of every entity class. Adds no data.
class VeskStructure : public VeskObject {
public:
    VESK_TYPE_CELL()
};

// Copies the text into the object's store, writes the copy into the slot and
// marks the object modified; a null text stores null. Returns the copy.
char* vesk_store_string(VeskObject* object, char** slot, const char* text);

// Object comments (the comment manager, code 7).
// A null or empty text on an object without comment manager does nothing;
// otherwise the manager is made when missing and given the text (null
// releases it; the manager stays).
void vesk_set_comment(VeskObject* object, const char* text);
const char* vesk_comment(const VeskObject* object);

// ---- Creation -------------------------------------------------------------

// The allocator create callbacks use in place of the plain allocator.
// Outside every design (null section) it is plain memory. Returns null when
// allocation fails.
void* vesk_new_in_section(size_t size, VeskDesignSection* section, VeskDomain* domain, VeskTypePtr* cell);

// Announces that the VeskObject part of the next object to be constructed
// lies at `objectPart` and belongs in `extent` (null: no extent). At most 255
// announcements may be pending; the next reports the fatal message 1062.
void vesk_announce_creation(void* objectPart, VeskExtent* extent);
// Number of announcements not yet taken by a constructor.
uint32_t vesk_pending_creations();

// Create callback of a class with a default constructor.
template <class T>
VeskObject* vesk_create_object(VeskDesignSection* section, VeskDomain* domain, uint32_t) {
    void* memory = vesk_new_in_section(sizeof(T), section, domain, &T::typePtr);
    if (!memory) return nullptr;
    return static_cast<VeskObject*>(new (memory) T());
}

// Create callback of a class constructed with a capacity (aggregates).
template <class T>
VeskObject* vesk_create_with_capacity(VeskDesignSection* section, VeskDomain* domain, uint32_t capacity) {
    void* memory = vesk_new_in_section(sizeof(T), section, domain, &T::typePtr);
    if (!memory) return nullptr;
    return static_cast<VeskObject*>(new (memory) T(capacity));
}

// Cast callback of a class whose VeskObject part is a virtual base (AIM
// entity and combination classes): the instance, viewed as T, to its
// VeskObject part. The language finds the virtual base; one instantiation
// per class stands for the single function of a layout-reading build.
template <class T>
VeskObject* vesk_structure_cast(void* instance) {
    return instance ? static_cast<VeskObject*>(static_cast<T*>(instance)) : nullptr;
}

// Distance from the start of a complete instance to its Base subobject, read
// from the prototype; what describe callbacks pass to VeskType::addBase.
// Holds whatever the layout: virtual and multiple inheritance included.
template <class Base, class T>
int32_t vesk_base_offset(T* complete) {
    const Base* part = complete;
    return static_cast<int32_t>(reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(complete));
}

// The complete prototype of the type held by the cell, as T (its start).
template <class T>
T* vesk_prototype_of(VeskTypePtr* cell) {
    return static_cast<T*>(cell->get()->prototypeStart);
}

// The getter of a reference attribute of a generated class (entity, select
// or aggregate not made on first use): the slot's content. A slot holding
// the unresolved-reference marker gives null until external references can
// be resolved; `owner` is the instance whose slot it is.
template <class T>
T* vesk_reference_slot(VeskObject* owner, T*& slot) {
    (void)owner;
    if (vesk_is_unresolved(slot)) return nullptr;
    return slot;
}
