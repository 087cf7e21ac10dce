// Run-time types: VeskType, the VeskTypePtr cells that name them, the
// process-wide registry of classes and primitive value types, completion of
// all types at the first VeskTypePtr::get, and VeskType::typecast.
//
// Generic code never uses the language's type information: it asks an
// object for its class's cell (VeskObject::getTypePtr), reads the VeskType
// through the cell and converts pointers and values with typecast. The
// value conversions of the primitive types live in vesk/primitives.cpp;
// binding a type to its schema-dictionary domain is installed by the schema
// code through vesk_set_domain_binder.
//
// Registration is explicit: each library has one ordered initialiser that
// registers its types (vesk_register_library_types for this one), never the
// order of static initialisers across files.
#pragma once

#include "vesk/base.h"
#include "vesk/refstring.h"
#include "vesk/vectors.h"

class VeskObject;
class VeskType;
class VeskTypePtr;
class VeskDomain;
class VeskDesignSection;
class VeskDesign;

// The 32-bit kind of a value, shared by run-time types, domains, attributes
// and the native codecs.
enum VeskNodeType : uint32_t {
    kVeskNodeUnset = 0,
    kVeskNodeInt = 1,
    kVeskNodeFloat = 2,
    kVeskNodeBoolean = 3,
    kVeskNodeLogical = 4,
    kVeskNodeString = 5,
    kVeskNodeOid = 6,
    kVeskNodeDouble = 7,
    kVeskNodeByte = 8,
    kVeskNodeShort = 9,
    kVeskNodeLong = 10,
    kVeskNodeUShort = 11,
    kVeskNodeUInt = 12,
    kVeskNodeULong = 13,
    kVeskNodeChar = 14,
    kVeskNodeBinary = 15,
    kVeskNodeEnum = 16,
    kVeskNodeMismatched = 17,
    kVeskNodeEntity = 18,
    kVeskNodeSelect = 19,
    kVeskNodeAggregate = 20,
    kVeskNodeDesign = 21,
    kVeskNodeObject = 22,
};

// Callbacks a class hands to registration.
// create: makes a new instance in the section (null: outside every design)
// for the domain (null: the type's own) with an initial capacity (aggregates
// only); returns its VeskObject part, null when allocation fails.
using VeskCreateFn = VeskObject* (*)(VeskDesignSection* section, VeskDomain* domain, uint32_t capacity);
// describe: declares bases, schema, attributes and enumerators of the type
// held by the cell; returns that type.
using VeskDescribeFn = VeskType* (*)(VeskTypePtr* cell);
// cast: pointer to an instance viewed as this class -> its VeskObject part.
using VeskCastFn = VeskObject* (*)(void* instance);
// conversion: value of this primitive type -> value of the target type in
// `out` (or a static cell when out is null); null when it cannot convert to
// that target. `context` is the object whose attribute is read or written.
using VeskConvertFn = void* (*)(const void* value, VeskTypePtr* target, void* out, VeskObject* context);

namespace vesk_detail {
extern bool g_typesComplete;
}

// Runs every describe callback once, in registration order, then derives
// inherited bindings, node types and qualified names. Called by
// VeskTypePtr::get; nothing happens when completion already ran or when no
// type has been registered.
void vesk_complete_types();

// A static cell holding one VeskType. The cell's address is the identity of
// the type everywhere a type is passed. Registration fills it once.
class VeskTypePtr {
public:
    constexpr VeskTypePtr() = default;
    VeskTypePtr(const VeskTypePtr&) = delete;
    VeskTypePtr& operator=(const VeskTypePtr&) = delete;

    // Hot path: after completion one flag test and one load.
    VeskType* get() {
        if (!vesk_detail::g_typesComplete) [[unlikely]]
            vesk_complete_types();
        return type_;
    }
    // The content without completing the registry (for registration code).
    VeskType* peek() const { return type_; }

private:
    friend VeskType* vesk_register_type_record(VeskTypePtr*, const char*, uint32_t);
    friend VeskType* vesk_new_unregistered_type(const char*, uint32_t);
    VeskType* type_ = nullptr;
};

// One class this class derives from, directly or indirectly.
struct VeskBaseRecord {
    VeskTypePtr* base;
    VeskTypePtr* owner;  // the class that declared the record
    int32_t offset;      // start of the complete owner instance -> base subobject
    uint8_t supertype;   // 1: EXPRESS supertype; 0: implementation base or plain base
};

// One attribute slot of a class, or one enumerator of an enumeration.
struct VeskBinding {
    VeskRefString name;  // an inherited copy shares the declaring type's string
    VeskTypePtr* valueType;
    VeskTypePtr* owner;  // the type that declared it
    // Attribute: distance from the instance's VeskObject part to the slot
    // (negative when the slot lies before it). Enumerator: its value.
    int32_t offset;
};

// The run-time description of one class or primitive value type. A plain
// record: registration and completion fill it; afterwards only the lazily
// set fields (prototype object, domain, sometimes the schema name) change.
class VeskType {
public:
    VeskRefString name;
    VeskDomain* boundDomain = nullptr;
    uint32_t size = 0;
    const char* schemaName = nullptr;  // not copied
    uint32_t builtin = 0;
    VeskNodeType nodeType = kVeskNodeUnset;
    uint8_t complex = 0;
    void* prototypeStart = nullptr;
    VeskObject* protoObject = nullptr;
    VeskTypePtr* cell = nullptr;
    VeskVectorOf<VeskBaseRecord*> bases;
    VeskVectorOf<VeskBaseRecord*> supertypes;
    VeskVectorOf<VeskBinding*> allBindings;
    VeskVectorOf<VeskBinding*> ownBindings;
    VeskVectorOf<VeskConvertFn> conversions;
    VeskCreateFn create = nullptr;
    VeskCastFn cast = nullptr;
    VeskDescribeFn describe = nullptr;
    VeskRefString qualifiedName;
    // The last class vesk_cast viewed an instance of this class as, and the
    // distance from the complete instance to that view (readers cast
    // instance after instance of one class to one attribute's class).
    VeskTypePtr* lastCastTarget = nullptr;
    ptrdiff_t lastCastOffset = 0;

    // A type with a cast callback is a class; without one, a primitive type.
    bool isClass() const { return cast != nullptr; }
    // True when the cell holds this type or the base of one of its records.
    bool isa(VeskTypePtr* cell) const;
    // The name, "<no-name>" when the type has none.
    const char* displayName() const;
    // First of all bindings owned by `owner` whose name equals `name`
    // ignoring ASCII case; null when none.
    VeskBinding* findBinding(const char* name, VeskTypePtr* owner) const;
    // The prototype's VeskObject part, computed once from the prototype
    // start; message 1054 and null when there is none.
    VeskObject* prototypeObject();
    // Pointer to an instance of this class -> its VeskObject part; null for
    // null or when the type has no cast callback; the unresolved-reference
    // marker -1 unchanged.
    VeskObject* asObject(void* instance) const;
    // A new instance made by the create callback in the section (null:
    // outside every design); message 1048 and null without create callback.
    VeskObject* newInstanceIn(VeskDesignSection* section, VeskDomain* domain, uint32_t capacity);
    // The bound schema-dictionary domain, binding it first through the
    // installed binder; null while no binder is installed.
    VeskDomain* domain();
    void forgetDomain(VeskDomain* d) {
        if (boundDomain == d) boundDomain = nullptr;
    }
    // The design in which the type's domain is looked up (binding.cpp):
    // the bound domain's design, else the design named by the schema name
    // (through an aggregate's or dictionary's element type when it has
    // none), else the current design. Null (with errors) when missing.
    VeskDesign* schemaDesign();
    // Makes and binds an empty domain for the type in the design; nothing
    // when one is bound.
    void generateDomain(VeskDesign* design);
    // Fills a generated domain that is not yet active from the type: name,
    // complex flag, node type, supertypes, one attribute per own binding,
    // value size.
    void fillDomain();

    // Describe operations; each returns this type so that calls chain.
    VeskType* addBase(VeskTypePtr* own, VeskTypePtr* base, int32_t offset);
    VeskType* addImplementationBase(VeskTypePtr* base);
    VeskType* addSupertype(VeskTypePtr* base);
    VeskType* setSchema(const char* schema);
    VeskType* setAbstractCombination();
    VeskType* setBuiltin(uint32_t number, VeskNodeType node);
    // `storage` is the slot's address inside the prototype; the binding keeps
    // its distance from the prototype's VeskObject part.
    VeskType* addAttribute(VeskTypePtr* valueType, const char* attrName, const void* storage);
    // The same with an explicit offset (select alternatives share offset 0).
    VeskType* addAttributeAt(VeskTypePtr* valueType, const char* attrName, int32_t offset);
    VeskType* addEnumerator(const char* enumName, int32_t value);

    // Converts `value` of this type to the target type. Class source: value
    // is a pointer to an instance viewed as this class; the result is the
    // same instance viewed as the target class. Primitive source: value
    // points at a value; the result points at the converted value in `out`
    // (or a static scratch cell). Null when the cast cannot be done (with a
    // warning, or messages 1029/1030 for unsupported value sizes).
    void* typecast(void* value, VeskTypePtr* target, void* out = nullptr, VeskObject* context = nullptr);

    // Enumerator value -> name: the entry at that index when its value
    // matches, else the first binding with that value; null when none.
    const char* enumeratorName(int32_t value) const;
    // True when an enumerator has that value (same search as above).
    bool hasEnumeratorValue(int32_t value) const;
};

// Registration. Refused with message 1065 once the library is ready
// (nothing changes, result null). Returns the new type.
VeskType* vesk_register_class(VeskTypePtr* cell, const char* name, uint32_t size, VeskObject* prototype,
                              VeskCreateFn create, VeskDescribeFn describe, VeskCastFn cast);
VeskType* vesk_register_primitive(VeskTypePtr* cell, const char* name, uint32_t size, VeskDescribeFn describe,
                                  VeskConvertFn convert);
// The common first steps of both (also used by classes that register
// themselves): refuses after start-up, records the cell, makes the type and
// indexes its name.
VeskType* vesk_register_type_record(VeskTypePtr* cell, const char* name, uint32_t size);

// A type made at run time for one domain (a best-fit enumeration): a new
// cell holding a new type with that name and size, in no list and no name
// index, allowed after start-up. Never freed.
VeskType* vesk_new_unregistered_type(const char* name, uint32_t size);

// Exact (case-sensitive) lookup of a registered or qualified name; null when
// none. The _nocase form ignores ASCII case (the latest registration wins
// among names that differ only in case).
VeskType* vesk_type_find(const char* name);
VeskType* vesk_type_find_nocase(const char* name);
// The type list in registration order.
uint32_t vesk_type_count();
VeskType* vesk_type_at(uint32_t position);

// Readiness of the library: once set, registrations are refused. The library
// object's start-up sets it; tests may clear it again.
bool vesk_library_ready();
void vesk_library_set_ready(bool ready);

// Seam for the schema dictionary: how a type finds its domain on first need.
using VeskDomainBinder = VeskDomain* (*)(VeskType* type);
VeskDomainBinder vesk_set_domain_binder(VeskDomainBinder binder);
// The schema dictionary's binder (binding.cpp), installed by the library's
// initialiser.
VeskDomain* vesk_bind_type_domain(VeskType* type);
// Makes, fills and activates in the design the domains of every registered
// type whose schema name is `schemaName` (exact), in registration order:
// the three passes of schema generation.
void vesk_generate_domains(VeskDesign* design, const char* schemaName);

// The object's class type through getTypePtr, then typecast of its start to
// the target; null for a null object.
void* vesk_cast(VeskObject* object, VeskTypePtr* target);
// Cast callback of classes whose VeskObject part is at their start.
VeskObject* vesk_identity_cast(void* instance);
// a when it is not null, else b.
const char* vesk_str_or(const char* a, const char* b);

// The unresolved-reference marker: all bits set.
inline void* vesk_unresolved_marker() { return reinterpret_cast<void*>(~uintptr_t{0}); }
inline bool vesk_is_unresolved(const void* p) { return p == vesk_unresolved_marker(); }
