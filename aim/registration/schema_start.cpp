// The schema start-up and schema identification of the AIM layer.
//
// Design notes:
//  1. Everything here is process-wide and unguarded, as the rest of the
//     library: the start-up runs once in the host's calling thread, the
//     hooks in the thread that reads or writes.
//  2. Schema ids index one table (name, write-name prefix, ISO 10303-28
//     namespace); the header names that select an id are a second table,
//     since id 2 has two.
//  3. The import mappings live in the merged schema's short-name
//     dictionary, which the ISO 10303-21 reader already consults for every
//     entity name read, so reading under an alias or short name needs no
//     hook. Writing does: a domain's write-name hook looks up
//     "WRITE <prefix><entity>" (or "SHORT ...") for the id of the section
//     being written. The entry "Import Mappings" marks a dictionary that
//     has them, so a second call adds nothing.
//  4. Schema-name records are never freed (the registry keeps them), so a
//     design may point at one for its whole life.
#include "aim/registration/schema_start.h"

#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p28_formats.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/strings.h"
#include "vesk/typed_aggregates.h"
#include "vesk/types.h"

namespace {

constexpr const char* kMergedSchema = "step_manufacturing_schema";
constexpr const char* kMappingsMarker = "Import Mappings";
constexpr const char* kDefaultUrn = "urn:oid:1.0.10303.238.1.0.1";

// Per schema id 1 to 7: the canonical name the start-up registers, the
// prefix of the mapping keys and the ISO 10303-28 namespace.
struct SchemaRow {
    const char* name;
    const char* prefix;
    const char* urn;
};

constexpr SchemaRow kSchemas[kCorrixSchemaAp242 + 1] = {
    {nullptr, nullptr, nullptr},
    {"CONFIG_CONTROL_DESIGN", "AP203 ", "urn:oid:1.0.10303.203.1.0.1"},
    {"AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF", "AP203E2 ",
     "urn:oid:1.0.10303.203.3.1.4"},
    {"AUTOMOTIVE_DESIGN", "AP214 ", "urn:oid:1.0.10303.214.3.1.1"},
    {"FEATURE_BASED_PROCESS_PLANNING", "AP224 ", "urn:oid:1.0.10303.224.3.0.1"},
    {"INTEGRATED_CNC_SCHEMA", "AP238 ", kDefaultUrn},
    {"PROCESS_PLANNING_SCHEMA", "AP240 ", "urn:oid:1.0.10303.240.1.0.1"},
    {"AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF", "AP242 ", "urn:oid:1.0.10303.242.1.0.1"},
};

// The header names that select an id, in the order they are tried.
struct HeaderName {
    const char* name;
    uint32_t id;
};

constexpr HeaderName kHeaderNames[] = {
    {"CONFIG_CONTROL_DESIGN", 1},
    {"AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF", 2},
    {"CONFIGURATION_CONTROL_3D_DESIGN_MIM_LF", 2},
    {"AUTOMOTIVE_DESIGN", 3},
    {"FEATURE_BASED_PROCESS_PLANNING", 4},
    {"INTEGRATED_CNC_SCHEMA", 5},
    {"PROCESS_PLANNING_SCHEMA", 6},
    {"AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF", 7},
};

bool isKnownId(uint32_t id) { return id >= 1 && id <= kCorrixSchemaAp242; }

// The import mappings in the order they are made. A row of schema id 0 is
// a plain alias entry (alias = entity) without write names.
struct MappingRow {
    uint32_t schemaId;
    const char* entity;
    const char* alias;
    const char* shortName;
};

constexpr const char* kBrepDomain = "advanced_brep_shape_representation";

constexpr MappingRow kMappings[] = {
    {1, "applied_approval_assignment", "cc_design_approval", "CCDSAP"},
    {1, "applied_certification_assignment", "cc_design_certification", "CCDSCR"},
    {1, "applied_contract_assignment", "cc_design_contract", "CCDSCN"},
    {1, "applied_date_and_time_assignment", "cc_design_date_and_time_assignment", "CDDATA"},
    {1, "applied_person_and_organization_assignment", "cc_design_person_and_organization_assignment", "CDPAOA"},
    {1, "applied_security_classification_assignment", "cc_design_security_classification", "CDSC"},
    {1, "applied_document_reference", "cc_design_specification_reference", "CDS"},
    {1, "product_context", "mechanical_context", "MCHCNT"},
    {1, "product_definition_context", "design_context", "DSGCNT"},
    {0, kBrepDomain, "advanced_brep_representation", nullptr},
    {4, "applied_action_assignment", "feature_based_pp_action_assignment", "FBPAA"},
    {4, "applied_action_request_assignment", "feature_based_pp_action_request_assignment", "FBPARA"},
    {4, "applied_approval_assignment", "feature_based_pp_approval_assignment", "FBP0"},
    {4, "applied_date_assignment", "feature_based_pp_date_assignment", "FBPDA"},
    {4, "applied_organization_assignment", "feature_based_pp_organization_assignment", "FBPOA"},
    {4, "applied_person_and_organization_assignment", "feature_based_pp_person_and_organization_assignment",
     "FBPPAO"},
    {4, "applied_security_classification_assignment", "feature_based_pp_security_classification_assignment",
     "FBPSCA"},
    {0, "instanced_feature", "machining_feature", nullptr},
};

// "WRITE " or "SHORT ", the id's prefix, the entity name.
std::string mappingKey(const char* kind, uint32_t id, const char* entity) {
    std::string key(kind);
    key += kSchemas[id].prefix;
    key += entity;
    return key;
}

void addMappings(VeskDesign* schema, DictionaryOfString* names) {
    names->put(kMappingsMarker, "present");
    for (const MappingRow& row : kMappings) {
        if (row.schemaId != 0) {
            corrix_add_mapping(row.schemaId, schema, row.entity, row.alias, row.shortName);
            continue;
        }
        // The alias of the B-rep shape carries no name: its reader hook
        // makes the values fill the other attributes.
        if (std::strcmp(row.entity, kBrepDomain) == 0)
            if (VeskDomain* d = vesk_find_domain(schema, kBrepDomain)) d->readHook = corrix_brep_read_attributes;
        names->put(row.alias, row.entity);
    }
}

// The AP242 record, registered when there is none.
VeskSchemaNameRecord* readingDefault() {
    if (VeskSchemaNameRecord* r = vesk_schema_name_find_id(kCorrixSchemaAp242)) return r;
    return vesk_schema_name_register(nullptr, kSchemas[kCorrixSchemaAp242].name, kCorrixSchemaAp242);
}

// The schema id of a section's record; 0 without section or record.
uint32_t sectionSchemaId(VeskDesignSection* section) {
    VeskSchemaNameRecord* record = section ? section->schemaName() : nullptr;
    return record ? record->schemaId : 0;
}

bool isBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A character of a header name as compared: 0 at its end, lower case.
int compared(unsigned char c) {
    if (c == 0 || isBlank(c) || c == '{') return 0;
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

}  // namespace

void corrix_schema_start() {
    vesk_register_p28_formats();
    corrix_complete_all_types();
    vesk_p21_schema_hook = corrix_choose_schema;
    vesk_p28_namespace_hook(corrix_p28_urn);
    corrix_merged_schema();  // a missing schema was reported; reads will be refused
    for (uint32_t id = 1; id <= kCorrixSchemaAp242; ++id)
        if (!vesk_schema_name_find_id(id)) vesk_schema_name_register(nullptr, kSchemas[id].name, id);
}

void corrix_complete_all_types() {
    // The first lookup completes every registered type; the order has no
    // effect, so the registration order serves.
    for (uint32_t i = 0; i < aim_type_count(); ++i) (void)aim_type_cell(i)->get();
}

VeskDesign* corrix_merged_schema() {
    // The library reports 1064 while it starts when no schema path is set;
    // the built-in schemas are the normal case here.
    vesk_message_debug_only(vesk_general_messages()->find(1064));
    VeskInterface& vesk = vesk_interface();
    if (!vesk.findLoadedDesign(kMergedSchema)) vesk_embedded_schemas_load();
    VeskDesign* schema = vesk.findDesign(kMergedSchema);
    if (!schema) {
        vesk.error("Can not find STEP merged compiled schema.");
        return nullptr;
    }
    DictionaryOfString* names = schema->shortNames();
    if (!names) {
        names = new (std::nothrow) DictionaryOfString;
        if (!names) return schema;  // the mappings are made at the next call
        names->caseSensitive(false);
        schema->setShortNames(names);
    }
    if (!names->get(kMappingsMarker)) addMappings(schema, names);
    return schema;
}

int corrix_name_compare(const char* a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    while (isBlank(*p)) ++p;
    while (isBlank(*q)) ++q;
    for (;; ++p, ++q) {
        const int x = compared(*p), y = compared(*q);
        if (x == 0 || x != y) return x - y;
    }
}

VeskSchemaNameRecord* corrix_schema_of_name(const char* name) {
    if (!name || !*name) return nullptr;
    if (VeskSchemaNameRecord* r = vesk_schema_name_find(name)) return r;
    uint32_t id = kCorrixSchemaUnknown;
    for (const HeaderName& h : kHeaderNames)
        if (corrix_name_compare(name, h.name) == 0) {
            id = h.id;
            break;
        }
    std::string upper(name);
    vesk_strupper(upper.data());
    return vesk_schema_name_register(nullptr, upper.c_str(), id);
}

int32_t corrix_choose_schema(VeskDesign* design, ListOfString* schemaNames) {
    VeskDesign* schema = corrix_merged_schema();
    if (!schema || !schema->isSchemaDesign() || VESK_NEVER(design == nullptr)) return 3;
    design->addSchema(schema);
    if (!schemaNames || schemaNames->count() == 0) {
        vesk_error(vesk_io_messages(), "No schema declared in header, reading as AP242");
        design->setSchemaNameRecord(readingDefault());
        return 0;
    }
    VeskSchemaNameRecord* known = nullptr;
    VeskSchemaNameRecord* unknown = nullptr;
    for (uint32_t i = 0; i < schemaNames->count(); ++i) {
        VeskSchemaNameRecord* r = corrix_schema_of_name(schemaNames->at(i));
        if (!r) continue;
        if (!known && isKnownId(r->schemaId)) known = r;
        if (!unknown && r->schemaId == kCorrixSchemaUnknown) unknown = r;
    }
    VeskSchemaNameRecord* chosen = known ? known : unknown;
    if (!chosen) {
        vesk_error(vesk_io_messages(), "No recognizable schema in header, reading as AP242");
        chosen = readingDefault();
    }
    design->setSchemaNameRecord(chosen);
    return 0;
}

void corrix_add_mapping(uint32_t schemaId, VeskDesign* schema, const char* entity, const char* alias,
                        const char* shortName) {
    DictionaryOfString* names = schema ? schema->shortNames() : nullptr;
    VeskDomain* domain = schema ? vesk_find_domain(schema, entity) : nullptr;
    if (!isKnownId(schemaId) || !domain || !names) return;
    domain->namingFunction = corrix_write_name;
    if (alias) {
        names->put(alias, entity);
        names->put(mappingKey("WRITE ", schemaId, entity).c_str(), alias);
    }
    if (shortName) {
        names->put(shortName, entity);
        names->put(mappingKey("SHORT ", schemaId, entity).c_str(), shortName);
    }
}

const char* corrix_write_name(VeskDomain* domain, VeskObject* target) {
    VeskDesign* schema = domain ? domain->design() : nullptr;
    DictionaryOfString* names = schema ? schema->shortNames() : nullptr;
    if (!names || !target) return nullptr;
    VeskDesignSection* section =
        VeskObject::isDesign(target)
            ? static_cast<VeskDesign*>(vesk_cast(target, &VeskDesign::typePtr))->dflt_section()
            : target->section();
    const uint32_t id = sectionSchemaId(section);
    if (!isKnownId(id)) return nullptr;
    const char* name = domain->name();
    if (vesk_interface().useShortNames())
        if (const char* s = names->get(mappingKey("SHORT ", id, name).c_str())) return s;
    return names->get(mappingKey("WRITE ", id, name).c_str());
}

ListOfVeskAttribute* corrix_brep_read_attributes(VeskDomain* domain, VeskObject* instance, const char* spelled) {
    if (VESK_NEVER(domain == nullptr)) return nullptr;
    const char* shortName = domain->shortName();
    if (vesk_strcasecmp(spelled, domain->name()) == 0 ||
        (shortName && *shortName && vesk_strcasecmp(spelled, shortName) == 0))
        return domain->allAttributes();
    auto* manager = static_cast<CorrixP21AttReadManager*>(
        domain->findManager(CorrixP21AttReadManager::staticTypeCode()));
    if (!manager) {
        manager = new (std::nothrow) CorrixP21AttReadManager;
        if (!manager) return nullptr;  // the reader takes the full list
        domain->addManager(manager);
        if (ListOfVeskAttribute* all = domain->allAttributes())
            for (uint32_t i = 0; i < all->count(); ++i) {
                VeskAttribute* a = all->at(static_cast<int32_t>(i));
                if (a && vesk_strcasecmp(a->name(), "name") != 0) manager->list.append(a);
            }
    }
    if (instance) instance->putString("name", 0, "");
    return &manager->list;
}

const char* corrix_p28_urn(VeskDesign* design, VeskDesign* /*schema*/) {
    const uint32_t id = sectionSchemaId(design ? design->dflt_section() : nullptr);
    if (id == 0) return kDefaultUrn;
    return isKnownId(id) ? kSchemas[id].urn : nullptr;
}
