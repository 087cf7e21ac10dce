// ARM objects and the records the ARM layer attaches to AIM instances.
//
// An ARM object is an application-level view of a small graph of AIM
// instances. It is a manager (KVModule) attached to its root AIM instance,
// which owns it and destroys it with its other managers. Here: KVModule
// (owned instances, creation number, the fifteen operations every class
// implements), ARMObject (KVModule plus one null-returning cast per ARM type
// and per concrete class), the marks record ARMGcInfo, the save-time owner
// record ARMComponentManager, ownership and the claim closure, and the link
// tests that the attribute operations of every class use.
//
// How a class plugs in:
//  - `T_IF` derives virtually from ARMObject (and from its supertype
//    interfaces); the concrete `T` derives from `T_IF` and implements the
//    fourteen pure operations of KVModule.
//  - `manager_type()` answers arm_class_code(position of T in the class
//    list, arm_registry.h); so every class, built or not, owns its row's
//    code and the ARM type test (arm_is_arm_code) knows it.
//  - `T` overrides `cast_to_<I>_IF()` for each interface it implements and
//    `cast_to_class_T()`; code holding an ARMObject reaches T only through
//    them (no run-time type information).
//  - `create_for_root` constructs T on the root, calls arm_attach_object
//    (marks the root, optional init strings, attaches last) and returns it.
//  - To give the ARM schema its find callback and type descriptor, add
//    ARM_BUILT_CLASS(T) to arm_built_classes.inc and define
//    `const ArmClassHooks arm_class_hooks_T` (arm_registry.h).
//
// Not here: the class list, codes and ARM schema (arm_registry.h),
// collections and the cursor (arm_collection.h), reports, numbering and
// save (arm_save.h).
#pragma once

#include <cstdint>
#include <vector>

#include "vesk/aggregate.h"
#include "vesk/object.h"
#include "vesk/refstring.h"
#include "vesk/typed_aggregates.h"

class VeskAttribute;
class VeskDomain;

// Every ARM interface class and every concrete ARM class, declared so that
// ARMObject's casts can name them.
#define ARM_TYPE(Name, abstract) class Name##_IF;
#include "arm/framework/arm_class_list.inc"
#define ARM_CLASS(Name, position, root) class Name;
#include "arm/framework/arm_class_list.inc"

// The base of every ARM object: a manager on its root AIM instance.
class KVModule : public VeskManager {
public:
    // Takes the next creation number.
    KVModule();
    // Releases the owned list's buffer; the instances listed stay.
    ~KVModule() override;

    // The manager chain's code is the class's ARM code.
    uint32_t typeCode() const final { return manager_type(); }

    // ---- The operations every ARM class implements ----------------------
    virtual uint32_t manager_type() const = 0;
    // Prints the object's lines to standard output.
    virtual void display() = 0;
    // The ARM type name in upper case.
    virtual const char* type_name() const = 0;
    virtual VeskRefString report() = 0;
    // The root AIM instance; null after detach or when its root is gone.
    virtual VeskObject* root() = 0;
    virtual bool static_flag() = 0;
    virtual void get_aim_objects(VeskPtrSet& set) = 0;
    virtual void register_components() = 0;
    virtual void claim_objects() = 0;
    virtual void get_extra_objects(VeskPtrSet& set) = 0;
    virtual void refresh() = 0;
    virtual void detach() = 0;
    virtual int populate() = 0;
    virtual int populate(bool strict) = 0;

    // ---- Ownership (used at save) ---------------------------------------
    // Owns obj unless some ARM object does already: gives obj a component
    // record naming this object and appends it to `owned`. No entity or
    // ARM-root test. Nothing for null.
    void take_ownership(VeskObject* obj);
    // take_ownership of an entity instance that carries no ARM object and
    // has no owner yet; a component record is made in any case. Nothing
    // for null.
    void claim_object(VeskObject* obj);
    // Gives each entry of a path list (root first) to the ARM object of the
    // nearest ARM root before it; ARM roots themselves get no record.
    // Entries are objects (ListOfVeskObject and the like); null is skipped.
    void add_components(VeskAggregate* list);
    // Appends the report to the root's comment; nothing without a root.
    void comment_root();

    // The AIM instances this object owns, in the order they were taken;
    // rebuilt at every save. Outside every design; filling it marks nothing.
    ListOfVeskObject owned{0};
    int32_t creation_number;
};

// KVModule plus the casts. Every cast answers null here; a class overrides
// those to its own class and to every interface it implements.
class ARMObject : public KVModule {
public:
#define ARM_TYPE(Name, abstract) \
    virtual Name##_IF* cast_to_##Name##_IF() { return nullptr; }
#include "arm/framework/arm_class_list.inc"
#define ARM_CLASS_CAST(Name) \
    virtual Name* cast_to_class_##Name() { return nullptr; }
#include "arm/framework/arm_class_list.inc"
};

// The two marks of an AIM instance; both only ever go from 0 to 1. Kept on
// the instance for its lifetime; nothing reads them.
class ARMGcInfo : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    uint8_t arm_root = 0;
    uint8_t path_node = 0;
};

// The owner of an AIM instance while its design is prepared for saving.
// At most one per instance; removed before and after every save.
class ARMComponentManager : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    // A save makes one per instance it meets (a million for a long
    // toolpath): records come from a pool that is given back whole once
    // the last record goes.
    static void* operator new(size_t size);
    static void operator delete(void* memory) noexcept;
    KVModule* owner = nullptr;
    // The claim closure's visited mark: the instance has been expanded in
    // this save (records are made afresh for every save).
    bool expanded = false;
};

// The creation number the next KVModule takes (1 at load, never reset).
int32_t arm_next_creation_number();

// The ARM object of exactly that code attached to obj (the first in its
// chain); null for null obj, a code of no ARM class, or none attached.
KVModule* arm_find_arm_object(VeskObject* obj, uint32_t code);
// True when some manager of obj's chain has an ARM code. False for null.
bool arm_has_arm_object(VeskObject* obj);
// The first manager of obj's chain with an ARM code, as its KVModule; null
// when none (or for null).
KVModule* arm_first_arm_object(VeskObject* obj);
// The manager as an ARM object when its code is an ARM code, else null.
KVModule* arm_as_arm_object(VeskManager* manager);

// The shared end of every class's create_for_root and find: marks the root
// as an ARM root and attaches the object as the root's last manager. The
// class writes its init strings into the root before. Nothing for a null
// object or root.
void arm_attach_object(KVModule* object, VeskObject* root);

// obj's ARMGcInfo, made and attached last when missing; null for null.
ARMGcInfo* arm_gc_info(VeskObject* obj);
void arm_mark_root(VeskObject* obj);
void arm_mark_path_node(VeskObject* obj);
// obj's component record, made and attached last when missing; null for
// null.
ARMComponentManager* arm_component_record(VeskObject* obj);

// Gives every ARM object, in the given (creation) order, the instances its
// root and owned instances reach through references that nobody owns yet.
// One visited mark for the whole closure (on the component records): each
// instance is expanded once, by the first object that reaches it. The walk
// stops at ARM roots. Run it once per save, after the records were reset.
void arm_claim_closure(const std::vector<KVModule*>& objects);

// ---- Link tests of mapping paths -----------------------------------------

// True when obj is an entity, select or aggregate instance.
bool arm_is_entity(VeskObject* obj);
bool arm_is_select(VeskObject* obj);
bool arm_is_aggregate(VeskObject* obj);
// True when the aggregate's elements are objects (entities, selects or
// aggregates), not numbers, texts or enumerations.
bool arm_has_object_elements(VeskAggregate* aggregate);
// Element i as a whole object (an unresolved reference resolved); null
// beyond the end or when the elements are no objects.
VeskObject* arm_element(VeskAggregate* aggregate, uint32_t i);
// The value a select holds when its chosen alternative is object-valued,
// as a whole object; null when nothing is chosen or the value is no object.
VeskObject* arm_select_value(VeskObject* select);

// Adds every element of the list to the set, in order, as whole objects
// (an AIM aggregate stores its elements as its element class's view);
// the set refuses duplicates. Nothing for a null list.
void arm_add_all(VeskPtrSet& set, VeskAggregate* list);

// The object a chain of selects finally holds, or obj itself when it is no
// select; null when a select in the chain holds no object.
VeskObject* arm_select_final_object(VeskObject* obj);
// True when some element of the aggregate, through selects, is target.
bool arm_aggregate_contains(VeskObject* aggregate, VeskObject* target);
// True when obj leads to target through selects and exactly depth levels
// of aggregates.
bool arm_path_reaches(VeskObject* obj, VeskObject* target, int depth);
// Cuts every select and aggregate link through which holder reaches
// target; true when holder itself is (or selects) the target.
bool arm_unlink(VeskObject* holder, VeskObject* target);
// True when the attribute's values are objects (node type above 17).
bool arm_attribute_is_entity(VeskAttribute* attribute);
