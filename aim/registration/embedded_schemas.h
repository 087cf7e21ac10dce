// The compiled-in schema dictionary: the record types of the generated
// tables (aim_embedded_schemas.inc) and the loader that turns them into the
// schema designs "tarnbolt_extensions", "header_section_schema" and
// "step_manufacturing_schema".
#pragma once

#include <cstdint>

// One schema: its objects are those from the previous row's objectEnd (0
// for the first) up to its own; likewise its short-name pairs.
struct VeskEmbeddedSchema {
    const char* name;
    uint32_t objectEnd;
    uint32_t shortNameEnd;
    int32_t pass;  // the loading pass that makes its objects
};

// One dictionary object. `domain` >= 0: the index of a domain made in an
// earlier pass; -k: entry k of the built-in domain table.
struct VeskEmbeddedObject {
    int32_t domain;
    int16_t oidPrefix;
    uint16_t oidSerial;
    uint32_t count;    // elements of an aggregate; 0: left empty
    const char* name;  // name-table entry, or null
};

// One object value: into the attribute, or into element `index` when the
// attribute is null. `value` as VeskEmbeddedObject::domain.
struct VeskEmbeddedLink {
    uint32_t owner;
    const char* attribute;
    uint32_t index;
    int32_t value;
};

struct VeskEmbeddedString {
    uint32_t owner;
    const char* attribute;
    uint32_t index;
    const char* value;
};

struct VeskEmbeddedShortName {
    const char* longName;
    const char* shortName;
};

// Loads the three schemas into new designs of their names (each made
// current in turn; the AIM schema stays current), in two passes: the
// second makes instances of domains the first made active. Then attaches
// the AIM schema's short names. Call once, after the run-time types are
// registered; the schema start-up does so when no design of the AIM schema
// is in memory.
void vesk_embedded_schemas_load();

// Sizes of the tables, for tests.
struct VeskEmbeddedCounts {
    uint32_t schemas, objects, links, strings, shortNames, prefixes;
};
VeskEmbeddedCounts vesk_embedded_counts();
