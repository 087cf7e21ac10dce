// The schema start-up of the AIM layer and the schema identification that
// the exchange-file readers and writers reach through hooks: which of the
// known application-protocol schemas a file header names (schema ids 1 to
// 8), the import mappings of entity names written and read under an
// application protocol's naming, the read hook of the alias of
// "advanced_brep_shape_representation", and the ISO 10303-28 namespace of a
// design.
//
// Not here: the registration of the AIM types (aim_registration.h) and the
// compiled-in schema dictionary (embedded_schemas.h).
#pragma once

#include <cstdint>

#include "vesk/domain.h"
#include "vesk/object.h"

class ListOfString;
class VeskDesign;
struct VeskSchemaNameRecord;

// Schema ids: 1 "CONFIG_CONTROL_DESIGN" (AP203), 2 AP203 edition 2,
// 3 "AUTOMOTIVE_DESIGN" (AP214), 4 "FEATURE_BASED_PROCESS_PLANNING" (AP224),
// 5 "INTEGRATED_CNC_SCHEMA" (AP238), 6 "PROCESS_PLANNING_SCHEMA" (AP240),
// 7 AP242 (the reading default), 8 any other name; 0 counts as no id.
constexpr uint32_t kCorrixSchemaAp242 = 7;
constexpr uint32_t kCorrixSchemaUnknown = 8;

// Readies the library for data of "step_manufacturing_schema": registers
// the ISO 10303-28 formats, completes the run-time types, installs the
// readers' schema hook (corrix_choose_schema) and the ISO 10303-28
// namespace hook (corrix_p28_urn), brings the merged schema into memory
// with its import mappings, and registers the schema names of ids 1 to 7
// that are not registered yet. Once per process, after quiet mode and
// before the first design is made; its first design lookup starts the
// library, which closes the type registry (message 1065 from then on).
// A missing merged schema is reported and every later read is refused.
void corrix_schema_start();

// One VeskTypePtr::get per AIM type cell, in registration order; the first
// lookup of the process completes every registered type.
void corrix_complete_all_types();

// The schema design "step_manufacturing_schema": the one in memory, else
// the compiled-in schemas loaded; its short-name dictionary made when it
// has none and given the import mappings once (marked by the entry
// "Import Mappings"). Null, after the error "Can not find STEP merged
// compiled schema.", when it can be neither found nor loaded. Runs at every
// file read.
VeskDesign* corrix_merged_schema();

// Compares two header schema names: leading white space skipped, white
// space or "{" ending a name, letters compared in lower case; null reads as
// empty. 0 when equal, else the difference of the first differing
// characters as compared (unsigned bytes).
int corrix_name_compare(const char* a, const char* b);

// The schema-name record of a header schema name: the registered record of
// that whole name (case ignored), else a new one with the name upper-cased
// and the id of the known name it equals under corrix_name_compare (8 when
// none). Null for a null or empty name.
VeskSchemaNameRecord* corrix_schema_of_name(const char* name);

// The readers' schema hook: adds the merged schema to the design being
// read and gives the design the record of the first header name of ids 1
// to 7, else of the first of id 8, else (with an error of the input-output
// messages) the AP242 record. 0 to read on; 3, changing nothing, when the
// merged schema is missing or has no domains (or the design is null).
int32_t corrix_choose_schema(VeskDesign* design, ListOfString* schemaNames);

// One import mapping of schema id 1 to 7: the domain of `entity` (searched
// from `schema`) gets the write-name hook, and the schema's short-name
// dictionary the entries alias = entity, "WRITE <prefix><entity>" = alias,
// shortName = entity, "SHORT <prefix><entity>" = shortName (alias and short
// name may be null). Nothing for another id, an unknown entity or a schema
// without short-name dictionary.
void corrix_add_mapping(uint32_t schemaId, VeskDesign* schema, const char* entity, const char* alias,
                        const char* shortName);

// The write-name hook: the name an instance of the domain (or a design) is
// written under in the application protocol of its section's schema-name
// record (the design's default section for a design): the mapping's short
// name when short names are on and there is one, else its alias. Null (the
// domain's own name) for ids outside 1 to 7, unmapped domains, or a null
// target.
const char* corrix_write_name(VeskDomain* domain, VeskObject* target);

// The read hook of "advanced_brep_shape_representation": the domain's
// attribute list for an instance spelled as the domain's name or short
// name; for any other spelling (the alias "advanced_brep_representation",
// which carries no name) the attributes other than "name", with the
// instance's name set to the empty string.
ListOfVeskAttribute* corrix_brep_read_attributes(VeskDomain* domain, VeskObject* instance, const char* spelled);

// Kept on the domain by corrix_brep_read_attributes: the attribute list it
// hands the reader, made once.
class CorrixP21AttReadManager : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    ListOfVeskAttribute list{0};  // outside every design
};

// The ISO 10303-28 namespace hook: the namespace URN of the schema id of
// the design's default section's record; AP238's for no design or no
// record (or id 0); null for an unknown schema (id 8). The schema design is
// not used.
const char* corrix_p28_urn(VeskDesign* design, VeskDesign* schema);
