// The seams through which designs, domains and objects reach the parts of
// the library that live elsewhere: the library object (start-up, current
// design, default schema), the design directory, the format registry and
// save, object identifiers, the header-section classes and the schema
// extensions (defined types, refinements, select type graphs).
//
// Each hook may be null; the fallback written beside it applies. The
// owners of those parts install their functions at start-up; tests install
// what they need and restore the previous table (VeskScopedServices).
#pragma once

#include "vesk/base.h"

class VeskDesign;
class VeskObject;

struct VeskServices {
    // ---- Library object -------------------------------------------------
    // Starts the library when it has not been started. Null: nothing.
    void (*startLibrary)();
    // The current design (operations without an explicit design). Null: none.
    VeskDesign* (*currentDesign)();
    // The default schema "tarnbolt3_0". Null: none.
    VeskDesign* (*defaultSchema)();

    // ---- Design directory -----------------------------------------------
    // The design of that name, in memory or loaded from the design search
    // path. Null hook: the designs in memory only (vesk_design_in_memory).
    VeskDesign* (*findDesign)(const char* name);
    // The design took a new name (oldName may be null): register it under
    // the new one. Null: nothing.
    void (*designNamed)(VeskDesign* design, const char* oldName);
    // The design is being destroyed: forget it. Null: nothing.
    void (*designDestroyed)(VeskDesign* design);
    // First directory of the design search path. Null hook or result: none.
    const char* (*firstSearchDirectory)();
    // Path of the file name.extension on the design search path, null when
    // none. Null hook: never found.
    const char* (*locateDesignFile)(const char* name, const char* extension);

    // ---- Formats and save -----------------------------------------------
    // Canonical name of a registered format, null when unknown. Null hook:
    // every format is unknown.
    const char* (*formatCanonicalName)(const char* name);
    // Default extension of a registered format; null when none.
    const char* (*formatDefaultExtension)(const char* format);
    // True when the extension belongs to the format.
    bool (*formatOwnsExtension)(const char* format, const char* extension);
    // Writes the design (file name null: its own directory, name and
    // extension); true on success. Null hook: the save fails.
    bool (*saveDesign)(VeskDesign* design, const char* fileName);
    // Prints the design in the library's text format. Null: nothing.
    void (*displayDesign)(VeskDesign* design);

    // ---- Header-section objects -----------------------------------------
    // Makes the design's file_description and file_name objects when it has
    // none. Null: nothing.
    void (*initHeader)(VeskDesign* design);

    // ---- Object identifiers ---------------------------------------------
    // A persistent design was made / is destroyed: its identifier
    // allocation records. Null: nothing.
    void (*designCreated)(VeskDesign* design);
    void (*designReleased)(VeskDesign* design);
    // A persistent object's identifier changed from oldId to newId (either
    // may be 0): move its entry in the identifier table. Null: nothing.
    void (*oidChanged)(VeskObject* object, uint32_t oldId, uint32_t newId);
    // An object with a nonzero identifier moves between designs (either may
    // be null): remove it from the old design's table, resolve a clash in
    // the new one (message 1059), enter it. Null: nothing.
    void (*oidChangesDesign)(VeskObject* object, VeskDesign* from, VeskDesign* to);
    // The object of that identifier in the design. Null hook: none.
    VeskObject* (*findById)(VeskDesign* design, uint32_t id);

    // ---- Schema extensions ----------------------------------------------
    // After a schema design's activation: defined types of select
    // alternatives, refinements and select type graphs. Null: nothing.
    void (*schemaFixups)(VeskDesign* design);
    // Gives the design's first defined type named longName (ignoring case)
    // the short name unless it has one; true when such a type exists.
    bool (*definedTypeShortName)(VeskDesign* design, const char* longName, const char* shortName);
    // The schema design of that name as a file header names it. Null hook:
    // findDesign.
    VeskDesign* (*findSchemaByName)(const char* name);
};

// The process-wide table, all null at load.
VeskServices& vesk_services();

// Wrappers with the fallbacks above.
void vesk_start_library();
VeskDesign* vesk_current_design();
VeskDesign* vesk_default_schema();

// Installs a table for the life of the scope (tests, embedding hosts).
class VeskScopedServices {
public:
    explicit VeskScopedServices(const VeskServices& table) : saved_(vesk_services()) { vesk_services() = table; }
    VeskScopedServices(const VeskScopedServices&) = delete;
    VeskScopedServices& operator=(const VeskScopedServices&) = delete;
    ~VeskScopedServices() { vesk_services() = saved_; }

private:
    VeskServices saved_;
};
