// Exchange files as other systems write them, generated for the CAD-like
// table: the two shapes of real files on which the reader was slowest.
//  - Another application protocol: instances of entity types outside our
//    schema (finite-element nodes and elements, as an analysis system
//    writes them), each referring to two cartesian points that are ours.
//    The reader reports every unknown instance, one message each, and
//    skips it.
//  - Small instances whose strings hold raw 8-bit bytes (ISO 8859-1 names
//    that were never escaped): points, directions and colours of about 50
//    bytes each, many with such a name.
// Both are written by the benchmark's emitter (no escapes; the 8-bit bytes
// go into the file as they are), numbered from #1 in file order.
#pragma once

#include <cstdint>

namespace vesk_bench {

// The schema of the other protocol's file, and the entity types outside
// our schema it uses.
constexpr const char* kOtherProtocolSchema = "AP209_MULTIDISCIPLINARY_ANALYSIS_AND_DESIGN_MIM_LF";
constexpr uint32_t kOtherProtocolUnknownTypes = 4;

struct ForeignFile {
    uint64_t bytes = 0;
    uint64_t instances = 0;  // every instance of the data section
    uint64_t unknown = 0;    // of them, of entity types outside our schema
};

// Writes the other protocol's file with `unknown` instances outside our
// schema (and two points for each). False with errno set on failure (a
// partial file is removed).
bool writeOtherProtocolFile(const char* path, uint64_t unknown, ForeignFile* file);

// Writes `instances` small instances under AUTOMOTIVE_DESIGN, two of three
// with a raw 8-bit byte in their name. False with errno set on failure.
bool writeEightBitFile(const char* path, uint64_t instances, ForeignFile* file);

}  // namespace vesk_bench
