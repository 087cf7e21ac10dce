// The ARM type registry: the ARM class list (274 classes in one fixed
// order, from arm_class_list.inc), the manager type code of each class, the
// ARM type test, the type descriptors and the ARM schema
// "ap238_arm_schema", and the three container classes registered with the
// object database ahead of the AIM types.
//
// Every row of the class list exists from the start. A row whose class is
// not built yet has a code, a root domain and a descriptor named after it
// with its attribute records, but no find and no bind callbacks. A built
// class gives its behaviour through ArmClassHooks (see arm_built_classes.inc).
//
// Not here: ARM objects themselves (arm_object.h).
#pragma once

#include <cstdint>

#include "vesk/aggregate.h"
#include "vesk/dictionary.h"

class ARMObject;
class VeskDomain;
class VeskObject;
class VeskTypePtr;

// ---- The class list ----------------------------------------------------------

// One row of the class list.
struct ArmClassRow {
    const char* name;       // as written, "Woodruff_slot_end_type"
    const char* type_name;  // upper case, "WOODRUFF_SLOT_END_TYPE"
    uint32_t position;      // 1 to 274
    const char* root_entity;
    VeskTypePtr* root_cell;  // the root entity's AIM class
    uint32_t first_attribute;  // into arm_attribute_row
    uint32_t attribute_count;
    uint32_t first_interface;  // into arm_interface_name
    uint32_t interface_count;
};
struct ArmAttributeRow {
    const char* name;
    uint8_t aggregate;  // 1 for an aggregate attribute
};

constexpr uint32_t kArmClassCount = 274;
constexpr uint32_t kArmTypeCount = 360;

// Row of the position (1 to 274); null outside.
const ArmClassRow* arm_class_row(uint32_t position);
// Position of the class of that name (exact spelling); 0 when none.
uint32_t arm_class_position(const char* name);
// Attribute row i of the whole table (rows of a class are consecutive, in
// type-descriptor order); null beyond the end.
const ArmAttributeRow* arm_attribute_row(uint32_t i);
// Interface name i of the whole table ("Workplan_IF"; each class's own
// first, then its supertype interfaces nearest first); null beyond the end.
const char* arm_interface_name(uint32_t i);
// The 360 ARM type names in cast order, with whether each is abstract.
const char* arm_type_name(uint32_t i);
bool arm_type_is_abstract(uint32_t i);

// ---- Codes and the ARM type test ---------------------------------------------

// The manager type code of the class at the position: taken from
// VeskManager::newTypeCode at the first call and then kept. 0 for a
// position outside 1 to 274. Every class's manager_type answers this.
uint32_t arm_class_code(uint32_t position);

// The root domain of the class whose code is `code`, walking the list in
// order and taking the codes of the rows it passes; null for 0 and for
// codes of no ARM class. Called once with 0 at start-up, it hands out the
// codes in list order. Null as well while the root entity's domain cannot
// be had (no schema); arm_is_arm_code answers the type test without it.
VeskDomain* arm_root_domain_of_type(uint32_t code);
// The ARM type test: true when an ARM class has the code. After the first
// full pass (arm_root_domain_of_type(0)) one table lookup.
bool arm_is_arm_code(uint32_t code);
// Position of the class that has the code; 0 when none.
uint32_t arm_position_of_code(uint32_t code);

// ---- Type descriptors and the ARM schema -------------------------------------

class ARMObject;
class VeskAggregate;

// One attribute of a type descriptor. Not a database object.
struct ARMProperty {
    const char* name;  // not copied
    uint8_t aggregate;
    // Casts the object to the class's own interface (or, where the class
    // says so, only to the declaring one) and binds the attribute from the
    // path; false for null, an object of another class, a failed cast or a
    // refused path. Null for a class that is not built yet.
    bool (*bind)(ARMObject* object, VeskAggregate* path);
};

// The type descriptor of one class: one ARMProperty per attribute in
// type-descriptor order. Made outside every design; lives for the process.
class ListOfARMProperty : public VeskPtrList {
public:
    VESK_TYPE_CELL()
    explicit ListOfARMProperty(uint32_t capacity = 0) : VeskPtrList(capacity) {}
    ~ListOfARMProperty() override;
    // The untyped element ("Unknown"): the records are no database objects.
    VeskTypePtr* getElementTypePtr() override;
    ARMProperty* at(uint32_t i) { return static_cast<ARMProperty*>(getRaw(i)); }
    // Appends a record (the list takes it) without marking anything.
    void append(const char* attribute, uint8_t aggregate, bool (*bind)(ARMObject*, VeskAggregate*));

    const char* name = nullptr;  // not copied
    ARMObject* (*find)(VeskObject* obj) = nullptr;
};

// The descriptors of the schema, value i belonging to key i.
class ListOfARMType : public VeskPtrList {
public:
    VESK_TYPE_CELL()
    explicit ListOfARMType(uint32_t capacity = 0) : VeskPtrList(capacity) {}
    VeskTypePtr* getElementTypePtr() override;
    ListOfARMProperty* at(uint32_t i) { return static_cast<ListOfARMProperty*>(getRaw(i)); }
};

// ARM class name -> type descriptor.
class DictionaryOfARMType : public VeskTypedDictionary<ListOfARMType> {
public:
    VESK_TYPE_CELL()
    // Appends or replaces; a null descriptor reports 1022 (a present key is
    // removed). Appending marks no design modified.
    void put(const char* name, ListOfARMProperty* descriptor);
    // The descriptor of the name; null when absent.
    ListOfARMProperty* get(const char* name);
    // The value list, made when missing.
    ListOfARMType* values() { return listOfValues(); }
};

// The ARM schema: made on the first call of arm_schema, kept for the
// process, never changed afterwards.
struct ARMSchema {
    const char* name = "ap238_arm_schema";
    DictionaryOfARMType types;  // outside every design, keys case-insensitive
};

// The singleton, built on the first call: every class's descriptor in list
// order. Needs the registered types (arm_register_types and the rest).
ARMSchema* arm_schema();

// The descriptor of the class at the position: the built class's own
// (its hooks), else one made from the table without callbacks; built once.
// Null outside 1 to 274.
ListOfARMProperty* arm_type_descriptor(uint32_t position);

// What a built class gives the registry.
struct ArmClassHooks {
    ARMObject* (*find)(VeskObject* obj);
    ListOfARMProperty* (*type_descriptor)();
};

// Registers "ListOfARMProperty", "ListOfARMType" and "DictionaryOfARMType"
// with the object database: the ARM layer's one ordered initialiser. Call
// it once at start-up before aim_register_types; a second call does
// nothing. False when the registry refused a class (message 1065 once the
// library is ready).
bool arm_register_types();
