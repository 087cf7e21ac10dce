// What a schema design holds beyond its domains and the exchange-file
// readers and writers need: the defined types (VeskDefType) and attribute
// refinements (VeskRefined) of the library's schema "tarnbolt_extensions",
// their lists, the fix-ups that link them into the domains once a schema
// design is active, and the process-wide registry of schema names.
//
// Not here: the type graphs of select domains (type_graph.h) and the
// combination domains of complex instances.
#pragma once

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/refstring.h"

// ---- Schema names ------------------------------------------------------------

// One (schema name, schema id) record. Ids: 1 "CONFIG_CONTROL_DESIGN",
// 2 AP203 edition 2, 3 "AUTOMOTIVE_DESIGN", 4 "FEATURE_BASED_PROCESS_PLANNING",
// 5 AP238, 6 AP240, 7 AP242, 8 any other recognised name, 0 a name met in a
// file without recognition. Records are never freed.
struct VeskSchemaNameRecord {
    VeskRefString name;
    uint32_t reserved = 0;
    uint32_t schemaId = 0;
};
using VeskSchemaName = VeskSchemaNameRecord;

// Sets the record's name (a copy) and id and appends it to the registry; a
// null record gets a new one. A name already present is appended again.
// Returns the record.
VeskSchemaNameRecord* vesk_schema_name_register(VeskSchemaNameRecord* record, const char* name, uint32_t schemaId);
// The first record whose name equals `name` ignoring ASCII case; null when none.
VeskSchemaNameRecord* vesk_schema_name_find(const char* name);
// The first record with that id; null when none.
VeskSchemaNameRecord* vesk_schema_name_find_id(uint32_t schemaId);
// The registry in registration order.
uint32_t vesk_schema_name_count();
VeskSchemaNameRecord* vesk_schema_name_at(uint32_t position);

// ---- Short names --------------------------------------------------------------

// The library object's short-names switch (VeskInterface::useShortNames):
// true asks the exchange-file writers to write each domain's and defined
// type's short name in place of its name. Off from load.
bool vesk_use_short_names();
void vesk_set_use_short_names(bool on);

// ---- Defined types and refinements -------------------------------------------

class ListOfVeskDefType;
class ListOfVeskRefined;

// One EXPRESS defined type of a schema design.
class VeskDefType : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()

    VeskDefType() = default;
    // Destroys the transient list of derived defined types.
    ~VeskDefType() override;
    // Enters the type in its design's list of defined types and, when it is
    // declared as another defined type, in that type's derived list.
    void activate() override;

    const char* name() const { return name_; }
    void setName(const char* name) { vesk_store_string(this, &name_, name); }
    // The underlying domain; null when unset or unresolved.
    VeskDomain* veskDef() const { return vesk_is_unresolved(veskDef_) ? nullptr : veskDef_; }
    void setVeskDef(VeskDomain* d) {
        modified();
        veskDef_ = d;
    }
    // The defined type this one is declared as; null when none.
    VeskDefType* expressDef() const { return vesk_is_unresolved(expressDef_) ? nullptr : expressDef_; }
    void setExpressDef(VeskDefType* t) {
        modified();
        expressDef_ = t;
    }
    // The defined types declared as this one (not saved); null until one is.
    ListOfVeskDefType* derivedTypes() const { return derived_; }
    // The short name, not copied; null when none.
    const char* shortName() const { return shortName_; }
    void setShortName(const char* s) { shortName_ = s; }
    // The short name when short names are on and there is one, else the name.
    const char* writtenName() const;

    char** nameSlot() { return &name_; }
    VeskDomain** veskDefSlot() { return &veskDef_; }
    VeskDefType** expressDefSlot() { return &expressDef_; }

private:
    char* name_ = nullptr;               // attribute "name"
    VeskDomain* veskDef_ = nullptr;      // attribute "vesk_def"
    VeskDefType* expressDef_ = nullptr;  // attribute "express_def"
    ListOfVeskDefType* derived_ = nullptr;
    const char* shortName_ = nullptr;
};

// One attribute refinement: `refinedBy` narrows the inherited attribute
// `refinedAtt` to `refinedTo`, or redeclares it as derived (refinedTo null).
class VeskRefined : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()

    VeskRefined() = default;
    // Enters the refinement in its declaring domain's list of refinements.
    void activate() override;

    VeskAttribute* refinedAtt() const { return vesk_is_unresolved(refinedAtt_) ? nullptr : refinedAtt_; }
    VeskDomain* refinedBy() const { return vesk_is_unresolved(refinedBy_) ? nullptr : refinedBy_; }
    VeskDomain* refinedTo() const { return vesk_is_unresolved(refinedTo_) ? nullptr : refinedTo_; }
    void set(VeskAttribute* att, VeskDomain* by, VeskDomain* to) {
        modified();
        refinedAtt_ = att;
        refinedBy_ = by;
        refinedTo_ = to;
    }
    // Redeclared as derived: no narrower domain.
    bool isDerived() const { return refinedTo_ == nullptr; }

    VeskAttribute** refinedAttSlot() { return &refinedAtt_; }
    VeskDomain** refinedBySlot() { return &refinedBy_; }
    VeskDomain** refinedToSlot() { return &refinedTo_; }

private:
    VeskAttribute* refinedAtt_ = nullptr;  // attribute "refined_att"
    VeskDomain* refinedBy_ = nullptr;      // attribute "refined_by"
    VeskDomain* refinedTo_ = nullptr;      // attribute "refined_to"
};

class ListOfVeskDefType : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfVeskDefType, VeskPtrList, &VeskDefType::typePtr)
public:
    VeskDefType* at(uint32_t i) { return static_cast<VeskDefType*>(getRaw(i)); }
};

class ListOfVeskRefined : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfVeskRefined, VeskPtrList, &VeskRefined::typePtr)
public:
    VeskRefined* at(uint32_t i) { return static_cast<VeskRefined*>(getRaw(i)); }
};

// The defined type an attribute's declaration carries; null when none.
VeskDefType* vesk_attribute_defined_type(const VeskAttribute* attribute);

// The defined type of that name (ignoring ASCII case) in a schema design,
// else searched through the design's schemas in order; null when none.
VeskDefType* vesk_find_defined_type(VeskDesign* design, const char* name);

// After a schema design's objects are active: gives the member attributes
// of its select domains whose value is not an entity the defined type named
// after them ("_length_measure" -> "length_measure"), points the attributes
// of refining domains and their subtypes at the refinements, and builds the
// type graph of every select domain that has none. The services hook
// `schemaFixups`.
void vesk_schema_fixups(VeskDesign* design);

// Gives the design's first defined type named longName (ignoring case) the
// short name unless it has one; true when such a type exists. The services
// hook `definedTypeShortName`.
bool vesk_defined_type_short_name(VeskDesign* design, const char* longName, const char* shortName);

// Registers VeskDefType, ListOfVeskDefType, VeskRefined, ListOfVeskRefined.
void vesk_register_schema_extension_classes();
