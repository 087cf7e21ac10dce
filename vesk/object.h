// VeskObject, the root of every object the database keeps, VeskStructure,
// the base of entity classes, and the manager records chained to objects.
//
// What lives here: the fields every object carries (managers, extent links,
// entity number), the virtual operations with their default
// reports (message 1035 for an operation a class does not support), manager
// lookup, comments and object identifiers held by managers, the
// pending-creation stack the constructor takes its extent from, the memory
// operators (every object's memory comes from vesk_object_alloc: a design's
// arena or the heap), and the helpers generated classes use to register
// and create themselves (create and cast callbacks, offsets read from
// prototypes, exception-safe construction).
//
// Declared here, defined beside their subsystems: generic attribute access
// and the typed accessors (access.cpp), the printout (display.cpp), the
// walk of references, reachability and moves between designs (reach.cpp),
// usedin (usedin.cpp) and references used by slots (external.cpp).
//
// Not here: extents (extent.h), sections and designs (design.h), domains
// and attributes (domain.h).
#pragma once

#include <new>
#include <utility>

#include "vesk/arena.h"
#include "vesk/base.h"
#include "vesk/types.h"
#include "vesk/refstring.h"
#include "vesk/vectors.h"

class VeskAttribute;
class VeskCursor;
class VeskDesign;
class VeskDesignSection;
class VeskDomain;
class VeskExtent;
class ListOfVeskAttribute;
class ListOfVeskObject;
class VeskAggregate;
class VeskReference;

// Manager type codes fixed by the library; codes from 11 are handed out at
// run time (VeskManager::newTypeCode). 1, 3, 5 and 6 are never used.
enum : uint32_t {
    kVeskDesignManagerCode = 2,
    kVeskExternalManagerCode = 4,
    kVeskCommentManagerCode = 7,
    kVeskRefcountManagerCode = 8,
    kVeskOIDManagerCode = 9,  // reserved: identifiers are a field of the object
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
    // when it is the one on top of the pending-creation stack: the object
    // joins the extent and, for an active entity domain with overflow
    // attributes, gets its overflow block from the design's store.
    VeskObject();
    VeskObject(const VeskObject&) = delete;
    VeskObject& operator=(const VeskObject&) = delete;
    // Leaves its extent, then destroys every attached manager in chain order.
    virtual ~VeskObject();

    // Memory of every object comes from vesk_object_alloc (heap for a plain
    // new-expression); delete gives it back to its arena or the heap.
    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    static void* operator new(size_t, void* where) noexcept { return where; }
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;
    static void operator delete(void*, void*) noexcept {}

    // The attribute of that name among all attributes of the object's
    // domain, ignoring case; a null or empty name gives the first. Null with
    // message 1046 without a domain, 1024 when the domain is not active.
    virtual VeskAttribute* getAttribute(const char* name);
    // The attribute stored at that address inside the object. Base: message
    // 1035 "getAttribute()" and null.
    virtual VeskAttribute* getAttributeAt(const void* slot);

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
    // The value type of the attribute's slots. Base: the attribute's own
    // (VeskAttribute::slotType); message 1043 and the "Unknown" type's cell
    // for a null attribute.
    virtual VeskTypePtr* slotType(VeskAttribute* attribute);

    // ---- Generic attribute access (access.cpp) --------------------------
    // Reads the value of the attribute (bound to the object's domain) at the
    // index, converted to `wanted` (null: the slot's own type). On success
    // *out points at the value: the slot itself when no conversion was
    // needed, else a static result valid until the next conversion. An
    // unresolved reference is resolved first. False with *out null on
    // failure (1043 null attribute, 1006 attribute not in the domain).
    virtual bool getData(VeskAttribute* attribute, int32_t index, void** out, VeskTypePtr* wanted);
    // Writes the value of type `given` into the attribute's slot at the
    // index (-1: after the last element), converting it to the slot's type;
    // strings are copied into the object's store. False on failure (1043,
    // 1006, 1013 wrong class, 1069 the unresolved marker given).
    virtual bool putData(VeskAttribute* attribute, int32_t index, const void* value, VeskTypePtr* given);
    // Prints the object to standard output (display.cpp).
    virtual void display();
    // Walk of references (reach.cpp): appends to `result` the objects this
    // one refers to that are of `domain` (null: every object) and, while
    // depth > 0, walks them with depth - 1. Unless followForeign, references
    // into other designs and unresolved ones are not followed. Unless noMark,
    // objects already marked in the innermost mark set are not walked again.
    // Base: nothing.
    virtual void findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                             bool noMark);

    // The name of the class's run-time type ("<no-name>" when it has none).
    const char* typeName() const;
    // True when the object's class is that class or derives from it.
    bool isaType(VeskTypePtr* cell) const;

    // Extent, section and design: null for an object outside every design.
    VeskExtent* extent() const { return extent_; }
    VeskDesignSection* section() const;
    VeskDesign* design() const;
    bool isPersistent() const { return extent_ != nullptr; }
    // Neighbours in the extent (oldest first).
    VeskObject* previousInExtent() const { return prev_; }
    VeskObject* nextInExtent() const { return next_; }
    // Marks the object's design modified; nothing outside every design.
    void modified();
    // True for an object in no extent that carries a design manager.
    static bool isDesign(const VeskObject* object);

    // True when the object's domain is that domain or one of its subtypes
    // (1024 when the object's domain is not active); false without a domain.
    bool isa(VeskDomain* domain);
    // All attributes of the object's domain, inherited ones first; null
    // without an active domain (with the message of getAttribute).
    ListOfVeskAttribute* allAttributes();

    int32_t entityNumber() const { return entityNumber_; }
    void setEntityNumber(int32_t n) { entityNumber_ = n; }
    // The block of the object's overflow attributes (extent.cpp); null
    // when it has none. It rides on a manager: objects whose attributes all
    // have class slots (every early-bound object) carry nothing for it.
    uint64_t* overflowBlock() const;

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
    // The object's identifier index (oid.h); 0 when none. It is a field,
    // not a manager: the native formats read it for every object.
    uint32_t oid() const { return oid_; }
    // Sets the identifier and moves the object's entry in its design's
    // identifier table.
    void setOid(uint32_t id);
    // Gives an object without an identifier its first one, telling no one:
    // for the caller that enters the object in its design's identifier
    // table itself.
    void assignOid(uint32_t id) { oid_ = id; }

    // Mark the object modified, then write the value into the slot.
    void storeDouble(double* slot, double value);
    void storeInt(int32_t* slot, int32_t value);
    // Copies the text with its terminator into the string store of the
    // object's design (the global string store outside every design).
    // Null gives null.
    char* storeText(const char* text);

    // ---- Typed accessors (access.cpp) -----------------------------------
    // Each wraps getData or putData with a fixed type. A failed read gives
    // 0, false, null or 0.0. By-name forms look the attribute up with
    // getAttribute (a null name: the first attribute) and report 1005 when
    // there is none; element forms (...At) use the first attribute of the
    // domain, which for an aggregate is its element attribute.
    VeskObject* getObject(VeskAttribute* attribute, int32_t index);
    bool putObjectAttr(VeskAttribute* attribute, int32_t index, VeskObject* value);
    VeskObject* getObjectByName(const char* name, int32_t index = 0);
    bool putObjectByName(const char* name, int32_t index, VeskObject* value);
    const char* getStringAttr(VeskAttribute* attribute, int32_t index = 0);
    bool putStringAttr(VeskAttribute* attribute, int32_t index, const char* text);
    const char* getString(const char* name, int32_t index = 0);
    bool putString(const char* name, int32_t index, const char* text);
    bool putStringAt(int32_t index, const char* text);
    const char* getBinaryAttr(VeskAttribute* attribute, int32_t index = 0);
    bool putBinaryAttr(VeskAttribute* attribute, int32_t index, const char* bits);
    int32_t getIntegerAttr(VeskAttribute* attribute, int32_t index = 0);
    bool putIntegerAttr(VeskAttribute* attribute, int32_t index, int32_t value);
    double getDoubleAttr(VeskAttribute* attribute, int32_t index = 0);
    bool putDoubleAttr(VeskAttribute* attribute, int32_t index, double value);
    double getDoubleAt(int32_t index);
    double getFloatAttr(VeskAttribute* attribute, int32_t index = 0);
    uint8_t getLogicalAttr(VeskAttribute* attribute, int32_t index = 0);
    bool putLogicalAttr(VeskAttribute* attribute, int32_t index, uint8_t value);
    uint8_t getBooleanAttr(VeskAttribute* attribute, int32_t index = 0);

    // True when the value holds its kind's unset marker (a failed read
    // counts as unset for strings, binaries and references).
    bool isUnset(VeskAttribute* attribute, int32_t index = 0);
    // True when the reference slot holds the unresolved marker or an object
    // of another design.
    bool isForeignRef(VeskAttribute* attribute, int32_t index = 0);
    // Resolves the slot when it holds the unresolved marker, through the
    // object's external records; true when the slot holds no marker
    // afterwards. 1055 outside every design.
    bool resolveExternal(void* slot, VeskAttribute* attribute, int32_t index);
    // Generated getters: resolves a slot of the object found by its address
    // and gives the slot's content afterwards; null when the marker stays.
    void* resolveSlot(void* slot);

    // ---- Referrers, reachability, moves ---------------------------------
    // The objects of this object's design, of the domain (null: every
    // entity), that refer to this object through the attribute (null: any),
    // appended to `result` (null: a new ListOfVeskObject outside every
    // design); see usedin.h.
    VeskAggregate* usedin(VeskDomain* domain, VeskAttribute* attribute, VeskAggregate* result);
    // The objects reachable from this one (findObjects with a fresh mark
    // set), each once; a new list outside every design when none is given.
    ListOfVeskObject* findReachable(ListOfVeskObject* result, int32_t depth, bool followForeign);
    // Moves this object, and while depth > 0 the objects reachable from it
    // to depth - 1, into the design's default section. Designs themselves
    // are never moved. True.
    bool moveToDesign(VeskDesign* design, int32_t depth, bool followForeign);
    // The reference (external.h) the slot uses; null when none.
    VeskReference* referenceAt(VeskAttribute* attribute, int32_t index);

private:
    friend class VeskExtent;
    friend void vesk_move_to_extent(VeskObject*, VeskExtent*);

    VeskManager* managers_;
    VeskExtent* extent_;
    VeskObject* prev_;
    VeskObject* next_;
    int32_t entityNumber_;
    uint32_t oid_;  // sits in what would be padding: objects do not grow
};

// The base of every entity class. Adds no data.
class VeskStructure : public VeskObject {
public:
    VESK_TYPE_CELL()
    // Walks every object-valued attribute of the domain.
    void findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                     bool noMark) override;
    // The attribute of the object's domain that has a slot of its own at
    // that address; message 1044 and null when none.
    VeskAttribute* getAttributeAt(const void* slot) override;
    // The attribute's slot (VeskAttribute::slotAddress), the index ignored.
    // Null with 1043 for a null attribute, 1056 for an overflow attribute of
    // an object outside every design.
    void* slotAddress(VeskAttribute* attribute, int32_t index) override;
};

// Describe-callback start shared by the library's structure classes whose
// VeskObject part is at their start: built-in number and node type, bases
// VeskObject and VeskStructure, and VeskStructure as implementation base or
// (asSupertype) as EXPRESS supertype. Returns the type.
VeskType* vesk_describe_library_structure(VeskTypePtr* cell, uint32_t builtin, VeskNodeType node,
                                          bool asSupertype = false);

// The object's domain: its extent's, else its class type's; null when none.
VeskDomain* vesk_object_domain(const VeskObject* object);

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

// The allocator create callbacks use in place of the plain allocator: the
// memory comes from the arena of the section's design, and the object is
// announced for the extent of its domain (the class type's when null) in the
// section. Outside every design (null section) it is heap memory and
// nothing is announced. Returns null when allocation fails.
void* vesk_new_in_section(size_t size, VeskDesignSection* section, VeskDomain* domain, VeskTypePtr* cell);
// vesk_new_in_section with the design's default data section.
void* vesk_new_in_design(size_t size, VeskDesign* design, VeskDomain* domain, VeskTypePtr* cell);

// Announces that the VeskObject part of the next object to be constructed
// lies at `objectPart` and belongs in `extent` (null: no extent); `memory`
// is the start of the allocation (the object part when null). At most 255
// announcements may be pending; the next reports the fatal message 1062.
void vesk_announce_creation(void* objectPart, VeskExtent* extent, void* memory = nullptr);
// Removes every pending announcement made for the allocation at `memory`
// (a constructor failed before taking it).
void vesk_withdraw_creation(void* memory);
// Number of announcements not yet taken by a constructor.
uint32_t vesk_pending_creations();
// Reports that constructing an object of the class failed (the memory and
// any announcement are already gone).
void vesk_report_construction_failure(VeskTypePtr* cell);

// Constructs a T in memory from vesk_new_in_section. When the constructor
// throws, the announcement is withdrawn, the memory given back (an object
// part that had joined its extent left it while unwinding), the failure
// reported, and the result is null: no announcement outlives a failed
// constructor and no exception leaves the library.
template <class T, class... Args>
T* vesk_construct(void* memory, Args&&... args) noexcept {
    if (!memory) return nullptr;
    try {
        return ::new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        vesk_withdraw_creation(memory);
        VeskObject::operator delete(memory);
        vesk_report_construction_failure(&T::typePtr);
        return nullptr;
    }
}

// Allocates in the section and constructs; null on failure.
template <class T, class... Args>
T* vesk_make_in_section(VeskDesignSection* section, VeskDomain* domain, Args&&... args) noexcept {
    return vesk_construct<T>(vesk_new_in_section(sizeof(T), section, domain, &T::typePtr),
                             std::forward<Args>(args)...);
}
template <class T, class... Args>
T* vesk_make_in_design(VeskDesign* design, VeskDomain* domain, Args&&... args) noexcept {
    return vesk_construct<T>(vesk_new_in_design(sizeof(T), design, domain, &T::typePtr),
                             std::forward<Args>(args)...);
}

// Create callback of a class with a default constructor.
template <class T>
VeskObject* vesk_create_object(VeskDesignSection* section, VeskDomain* domain, uint32_t) {
    return static_cast<VeskObject*>(vesk_make_in_section<T>(section, domain));
}

// Create callback of a class constructed with a capacity (aggregates).
template <class T>
VeskObject* vesk_create_with_capacity(VeskDesignSection* section, VeskDomain* domain, uint32_t capacity) {
    return static_cast<VeskObject*>(vesk_make_in_section<T>(section, domain, capacity));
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

// Describe-callback start of an entity class whose VeskObject part is a
// virtual base (header classes, schema extensions, generated schema
// classes): bases VeskObject and VeskStructure at the prototype's VeskObject
// part, then the class itself at 0. Returns the type.
template <class T>
VeskType* vesk_describe_entity_start(VeskTypePtr* cell) {
    T* prototype = vesk_prototype_of<T>(cell);
    const int32_t objectPart = vesk_base_offset<VeskObject>(prototype);
    return cell->get()
        ->addBase(cell, &VeskObject::typePtr, objectPart)
        ->addBase(cell, &VeskStructure::typePtr, objectPart)
        ->addBase(cell, cell, 0);
}

// Registers an entity class of that pattern with its static prototype (one
// per class, destroyed at exit), its default-constructor create callback
// and the virtual-base cast. Returns the type (null when refused).
template <class T>
VeskType* vesk_register_entity_class(const char* name, VeskDescribeFn describe) {
    static T prototype;
    return vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_object<T>, describe,
                               vesk_structure_cast<T>);
}

// The getter of a reference attribute of a generated class (entity, select
// or aggregate not made on first use): the slot's content. A slot holding
// the unresolved-reference marker is resolved first (VeskObject::resolveSlot);
// null when it stays unresolved. `owner` is the instance whose slot it is.
template <class T>
T* vesk_reference_slot(VeskObject* owner, T*& slot) {
    if (vesk_is_unresolved(slot)) return static_cast<T*>(owner->resolveSlot(static_cast<void*>(&slot)));
    return slot;
}
