// The schema dictionary: VeskDomain (one EXPRESS type) and VeskAttribute
// (one attribute of it), the lists that hold them, and node-type helpers.
//
// A domain starts as stored data (name, direct supertypes, declared
// attributes: its three registered attributes) and becomes usable only
// after activation, which derives its complete supertype and subtype
// lists, its complete attribute list (one non-persistent copy per
// attribute, in ISO 10303-21 parameter order), binds it to the run-time
// type of its class (or a best-fit class) and lays out the attributes that
// have no member in that class in an overflow block.
//
// States: 0 new -> 1 prepared -> 2 queued -> 3 active. Editing needs a
// state below 3 (message 1023); queries need 3 (message 1024).
//
// Not here: binding run-time types to domains (binding.cpp), defined types,
// refinements and select type graphs (schema extensions).
#pragma once

#include "vesk/aggregate.h"
#include "vesk/object.h"

class VeskDesign;
class VeskDomain;
class VeskAttribute;
class ListOfVeskDomain;
class ListOfVeskAttribute;

// Opaque records of the schema extensions.
class VeskRefined;
struct VeskTypeGraph;

// Frees a select domain's type graph with the domain; installed by the
// schema extensions when they build their first graph.
extern void (*vesk_type_graph_deleter)(VeskTypeGraph* graph);

// writer/reader hooks a schema start-up may set on a domain.
using VeskNamingFn = const char* (*)(VeskDomain* domain, VeskObject* object);
using VeskAttributeListFn = ListOfVeskAttribute* (*)(VeskDomain* domain, VeskObject* object, const char* name);
using VeskReadHookFn = ListOfVeskAttribute* (*)(VeskDomain* domain, VeskObject* instance, const char* keyword);

class VeskAttribute : public VeskStructure {
public:
    VESK_TYPE_CELL()
    // The object's own slot queries stay callable beside the attribute's
    // (slotType(), slotAddress(object)) below.
    using VeskObject::slotAddress;
    using VeskObject::slotType;

    VeskAttribute() = default;

    const char* name() const { return name_; }
    // The value domain; null when none (or not resolvable).
    VeskDomain* domain() const;
    void setDomain(VeskDomain* d);
    VeskDomain* owner() const { return owner_; }
    VeskAttribute* declaration() const { return declaration_ ? declaration_ : const_cast<VeskAttribute*>(this); }
    bool isOverflow() const { return overflow_; }
    int32_t slotOffset() const { return slotOffset_; }
    const VeskBinding* binding() const { return binding_; }
    VeskRefined* refinement() const { return refinement_; }
    // `derived`: the refinement gives no new domain (redeclared as derived).
    void setRefinement(VeskRefined* r, bool derived = false) {
        refinement_ = r;
        derived_ = r && derived;
    }
    VeskObject* definedType() const;
    void setDefinedType(VeskObject* t) { definedType_ = t; }

    // The declaration's optional flag. Setting a different value on a
    // persistent attribute sets its design's schema-changed flag.
    bool isOptional() const;
    void setOptional(bool flag);
    // True when a refinement redeclares the attribute as derived.
    bool isDerived() const { return derived_; }

    // Value domain's node type, or 17 (mismatched) when the class binding's
    // value type has another kind (other than 22). Cached.
    VeskNodeType nodeType();
    // The value domain's type cell, computed on first use; message 1045 and
    // null without a value domain.
    VeskTypePtr* slotType();
    VeskTypePtr* resolveSlotType();
    // The stored value as an object, through the value type's cast.
    VeskObject* asObject(void* slotValue);
    // Where the value lives in `object`: its overflow block plus the offset
    // for an overflow attribute (the block is taken from the design's store
    // when the object has none yet), else the object's VeskObject part plus
    // the offset. Outside every design an overflow attribute gives the
    // warning "Attempt to find overflow attribute of a non-persistent
    // object" and null.
    void* slotAddress(VeskObject* object);
    // The value size of the declaration's value domain.
    uint32_t valueSize() const;
    // This attribute when it is a copy owned by d, else d's copy of it.
    VeskAttribute* forDomain(VeskDomain* d);

    char** nameSlot() { return &name_; }
    VeskDomain** domainSlot() { return &domain_; }

private:
    friend class VeskDomain;
    friend struct VeskDomainActivation;

    char* name_ = nullptr;            // attribute "name"
    VeskDomain* domain_ = nullptr;    // attribute "domain"; may be the unresolved marker
    VeskDomain* owner_ = nullptr;
    VeskAttribute* declaration_ = nullptr;  // null: itself
    bool overflow_ = false;
    int32_t slotOffset_ = 0;
    VeskTypePtr* valueType_ = nullptr;
    const VeskBinding* binding_ = nullptr;
    VeskNodeType nodeType_ = kVeskNodeUnset;
    bool optional_ = false;
    VeskObject* definedType_ = nullptr;
    VeskRefined* refinement_ = nullptr;
    bool derived_ = false;
};

class VeskDomain : public VeskStructure {
public:
    VESK_TYPE_CELL()

    VeskDomain() = default;
    // Sets the name and adds the first supertype when they are not null.
    VeskDomain(const char* name, VeskDomain* firstSupertype);
    // Frees the derived lists and attribute copies, clears the back link of
    // every extent of the domain and unbinds its run-time type.
    ~VeskDomain() override;

    // ---- Editing (message 1023 and null/false once active) -------------
    bool setName(const char* name);
    VeskDomain* addSupertype(VeskDomain* d);
    // A new persistent attribute in the domain's section; returns the domain.
    VeskDomain* addAttribute(const char* name, VeskDomain* valueDomain);
    // Changing the flag of a persistent domain sets its design's
    // schema-changed flag.
    void setComplex(bool flag);
    void setAbstract(bool flag);
    void setShortName(const char* s) { shortName_ = s; }

    // ---- Stored data ----------------------------------------------------
    const char* name() const { return name_; }
    const char* shortName() const { return shortName_; }
    // The stored lists, made on first need in the domain's section.
    ListOfVeskDomain* supertypes();
    ListOfVeskAttribute* attributes();
    // The same without making them: null when there are none yet.
    ListOfVeskDomain* directSupertypes() const {
        return vesk_is_unresolved(listOfSuper_) ? nullptr : listOfSuper_;
    }
    ListOfVeskAttribute* declaredAttributes() const {
        return vesk_is_unresolved(listOfAttribute_) ? nullptr : listOfAttribute_;
    }
    bool isComplex() const { return complex_; }
    bool isAbstract() const { return abstract_; }

    // ---- State ----------------------------------------------------------
    int32_t state() const { return state_; }
    bool isActive() const { return state_ == 3; }
    // isActive with message 1024 when not.
    bool checkActive();
    // Two-phase activation of this domain and everything it needs.
    void activate() override;
    // State 0 -> 1 for this domain, its supertypes and attribute domains.
    void prepare();

    // ---- Queries (1024 and false/null when not active) ------------------
    bool typeIs(VeskDomain* d);
    bool hasSubtype(VeskDomain* d);
    bool isCompatible(VeskDomain* d);
    VeskAttribute* findTypeAttribute(const char* name);
    VeskAttribute* findAttribute(VeskAttribute* a);
    VeskAttribute* attributeForValueDomain(VeskDomain* d);
    // A new object of the domain's class in the design's default section
    // (the current design when null). Null with 1024 when not active, 1026
    // for a primitive domain, 1048 without a create callback.
    VeskObject* newObject(VeskDesign* design, uint32_t capacity = 0);
    VeskObject* newObjectInCurrentDesign(uint32_t capacity = 0) { return newObject(nullptr, capacity); }
    // True when the type has no cast callback (no type: true).
    bool isPrimitive() const;

    // Derived lists (null before activation).
    ListOfVeskDomain* allSupertypes() const { return allSupers_; }
    ListOfVeskDomain* allSubtypes() const { return allSubs_; }
    ListOfVeskDomain* directSubtypes() const { return directSubs_; }
    ListOfVeskDomain* nearestSupertypes() const { return nearestSupers_; }
    ListOfVeskAttribute* allAttributes() const { return allAttributes_; }
    ListOfVeskAttribute* attributesBySupertype() const { return bySupertype_; }

    // ---- Node type and layout -------------------------------------------
    // code != 0 sets it; 0 computes it from the first supertype.
    VeskNodeType nodeType(VeskNodeType code);
    VeskNodeType cachedNodeType() const { return nodeType_; }
    VeskTypePtr* typeCell() const { return type_; }
    VeskType* type() const { return type_ ? type_->get() : nullptr; }
    void bindType(VeskTypePtr* cell) { type_ = cell; }
    bool needsBestFit() const { return needsBestFit_; }
    uint32_t overflowSize() const { return overflowSize_; }
    uint32_t overflowAlignment() const { return overflowAlignment_; }
    uint32_t valueSize() const { return valueSize_; }
    void setValueSize(uint32_t n) { valueSize_ = n; }

    // ---- Extents and hooks ---------------------------------------------
    VeskExtent* firstExtent() const { return extents_; }
    void setFirstExtent(VeskExtent* e) { extents_ = e; }
    VeskTypeGraph* typeGraph() const { return typeGraph_; }
    void setTypeGraph(VeskTypeGraph* g) { typeGraph_ = g; }
    VeskAggregate* refinedList() const { return refinedList_; }
    void setRefinedList(VeskAggregate* l) { refinedList_ = l; }
    VeskNamingFn namingFunction = nullptr;
    VeskAttributeListFn attributeListFunction = nullptr;
    VeskReadHookFn readHook = nullptr;

    char** nameSlot() { return &name_; }
    ListOfVeskDomain** superSlot() { return &listOfSuper_; }
    ListOfVeskAttribute** attributeSlot() { return &listOfAttribute_; }

private:
    friend struct VeskDomainActivation;

    char* name_ = nullptr;                          // attribute "name"
    ListOfVeskDomain* listOfSuper_ = nullptr;       // attribute "listOfSuper"
    ListOfVeskAttribute* listOfAttribute_ = nullptr;  // attribute "listOfAttribute"
    int32_t state_ = 0;
    bool needsBestFit_ = false;
    VeskNodeType nodeType_ = kVeskNodeUnset;
    VeskTypePtr* type_ = nullptr;
    ListOfVeskDomain* allSupers_ = nullptr;
    ListOfVeskDomain* allSubs_ = nullptr;
    ListOfVeskDomain* directSubs_ = nullptr;
    ListOfVeskAttribute* allAttributes_ = nullptr;
    ListOfVeskAttribute* bySupertype_ = nullptr;
    ListOfVeskDomain* nearestSupers_ = nullptr;
    uint32_t overflowSize_ = 0;
    uint32_t overflowAlignment_ = 0;
    uint32_t valueSize_ = 8;
    bool complex_ = false;
    bool abstract_ = false;
    VeskAggregate* refinedList_ = nullptr;
    VeskTypeGraph* typeGraph_ = nullptr;
    const char* shortName_ = nullptr;  // not copied
    int32_t stamp_ = 0;
    VeskExtent* extents_ = nullptr;
    VeskTypePtr* ownType_ = nullptr;  // a best-fit enumeration type made for this domain
};

class ListOfVeskDomain : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfVeskDomain, VeskPtrList, &VeskDomain::typePtr)
public:
    VeskDomain* at(int32_t i) { return static_cast<VeskDomain*>(get(i)); }
    void append(VeskDomain* d) { add(d, &VeskDomain::typePtr); }
    bool holds(const VeskDomain* d) const { return VeskPtrList::find(const_cast<VeskDomain*>(d)) >= 0; }
};

class ListOfVeskAttribute : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfVeskAttribute, VeskPtrList, &VeskAttribute::typePtr)
public:
    VeskAttribute* at(int32_t i) { return static_cast<VeskAttribute*>(get(i)); }
    void append(VeskAttribute* a) { add(a, &VeskAttribute::typePtr); }
};

// Node type of a domain: the cached one, computed when 0.
VeskNodeType vesk_domain_node_type(VeskDomain* d);
inline bool vesk_is_entity(VeskDomain* d) { return d && vesk_domain_node_type(d) == kVeskNodeEntity; }
inline bool vesk_is_select(VeskDomain* d) { return d && vesk_domain_node_type(d) == kVeskNodeSelect; }
inline bool vesk_is_aggregate(VeskDomain* d) { return d && vesk_domain_node_type(d) == kVeskNodeAggregate; }
VeskNodeType vesk_attribute_node_type(VeskAttribute* a);
inline bool vesk_attribute_is_integer(VeskAttribute* a) { return vesk_attribute_node_type(a) == kVeskNodeInt; }
inline bool vesk_attribute_is_real(VeskAttribute* a) { return vesk_attribute_node_type(a) == kVeskNodeDouble; }
inline bool vesk_attribute_is_string(VeskAttribute* a) { return vesk_attribute_node_type(a) == kVeskNodeString; }
// The I/O name of a node type ("integer", "real", "entity" ...).
const char* vesk_node_type_io_name(uint32_t nodeType);

// The name of a named object of the library: a domain's, an attribute's
// or a design's; null for any other object or null.
const char* vesk_name_of(VeskObject* named);

// Registers VeskAttribute and VeskDomain.
void vesk_register_schema_classes();
