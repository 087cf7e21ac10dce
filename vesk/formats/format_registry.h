// The process-wide registry of exchange-file formats, format detection from
// the first bytes of a file, reading a design from a stream or file, and
// the save road: a design is written into a unique temporary file beside
// the target and only a complete, checked write replaces the target.
//
// Not here: the streams (streams.h), the writers and readers of the
// formats, and the zip containers (zip_container.h).
#pragma once

#include "vesk/base.h"
#include "vesk/formats/streams.h"

class VeskDesign;
class ListOfString;

// Reader: the design read from the stream, null on failure.
using VeskFormatReader = VeskDesign* (*)(VeskInputStream* stream);
// Writer: 0 on success, nonzero on failure.
using VeskFormatWriter = int (*)(VeskDesign* design, VeskOutputStream* stream);

// One row of the registry. Rows are static data, never freed; a reader or
// writer may be null (the format cannot be read or written).
struct VeskFormat {
    const char* name;        // the row's own name
    const char* extension;   // default file extension, without the dot
    const char* extensions;  // the extensions it claims, ";"-separated
    VeskFormatReader reader;
    VeskFormatWriter writer;
    uint32_t flags;          // bit 0: binary file ("wb"), else text ("w")
};

// Every registry function first runs the one-time set-up: the built-in rows
// "step", "step-zip", "zip", "vesktxt", "veskbin", "xml" with their
// extensions, and the aliases "default", "p21" (step), "p21-zip"
// (step-zip), "standard_3.0", "standard", "binary" (veskbin), "vesk_r3.0",
// "vesk" (vesktxt). Names and extensions are looked up ignoring ASCII case.

// Enters the row under the name (replacing what was there); returns the
// row registered before under that name, or null.
VeskFormat* vesk_format_register(const char* name, VeskFormat* row);
// The row of the name or alias; null when none.
VeskFormat* vesk_format_find(const char* name);
// Records the format name for each non-empty item of the ";"-separated
// extension list, after the formats that claimed it before. Nothing for a
// null or empty format name or a null list.
void vesk_format_extensions(const char* format, const char* extensionList);
// The ";"-separated list of formats claiming the extension; null when none.
const char* vesk_extension_formats(const char* extension);
// The first format name a detector gives for the first bytes of a file
// ("p21", "zip", "veskbin", "vesktxt", "xml"); null for none, null bytes
// or count 0.
const char* vesk_format_detect(const uint8_t* bytes, uint64_t count);
const char* vesk_detect_p21(const uint8_t* bytes, uint64_t count);
const char* vesk_detect_zip(const uint8_t* bytes, uint64_t count);
const char* vesk_detect_native(const uint8_t* bytes, uint64_t count);
const char* vesk_detect_xml(const uint8_t* bytes, uint64_t count);
// The extension a design of the format should get: null when the format
// is unknown or has no default extension; the format's default when the
// extension is null or empty, or registered to other formats only; null
// (keep the extension) when it is unregistered or belongs to the format.
const char* vesk_default_extension(const char* extension, const char* format);
// True when one item of the ";"-separated list equals the name exactly
// (case counts); false when either is null or empty.
bool vesk_list_contains(const char* list, const char* name);
// The extensions tried when a design is looked up by name: "vesk", "vsk",
// "exg", "stp", "step", "p21", "pdes", "ifc". Made on first use.
ListOfString* vesk_design_extensions();

// Reading. The design read by the reader of the detected format, or null:
// an empty source gives null without a message; an undetected format
// reports "Could not determine format of file", a format without reader
// "No reader for format '%s'". A design without format name gets the
// row's own name (a file detected as "p21" is recorded as "step").
VeskDesign* vesk_read_stream(VeskInputStream* stream);
// Opens the file (message 2034 when it cannot be opened), reads it through
// a stream named after the file's base name, closes it.
VeskDesign* vesk_read_file(const char* path);

// Saving. Writes the design with the writer of the format (null: the
// design's format, else "default") to the path; missing parts of the path
// come from the design (name, directory, extension), then "unnamed" and
// the format's default extension. Returns 0 on success, nonzero on
// failure; a null design returns 0 and writes nothing.
//
// The write goes to a temporary file created exclusively beside the
// target ("name.%%%" and a unique suffix), so saves cannot collide. Every
// write, the final flush, the sync and the close are checked; on any
// failure the temporary file is removed, message 2037 "Unable to save
// file: %s" names the target, and the target is left as it was. A complete
// write replaces the target in one atomic rename (failure: 2036, the
// temporary file removed). Other messages: "No writer for format '%s'",
// 2034 when the temporary file cannot be created.
int vesk_save_design(VeskDesign* design, const char* path, const char* format);
// The same road to exactly the file `target` (no part of it is filled in
// from the design or the format): "noext", "x.xml" or ".hidden" are written
// as named. The temporary file is ".%%%" and a unique suffix in the
// target's folder. An empty target is refused with 2037.
int vesk_save_design_at(VeskDesign* design, const char* target, const char* format);
// Before the text format writes a design: recollects the schemas it uses
// and saves every modified one other than itself and the default schema,
// with the warning "Saving schema '%s'.". Returns 0.
int vesk_save_modified_schemas(VeskDesign* design);

// The services hooks this code fills (vesk_install_format_services, declared
// in vesk/library.h): formatCanonicalName, formatDefaultExtension,
// formatOwnsExtension, saveDesign (vesk_save_design with the design's
// format), readFile (vesk_read_file), initHeader, schemaFixups,
// definedTypeShortName; and the ISO 10303-21 writer's reference hooks
// (vesk_p21_install_reference_hooks).
