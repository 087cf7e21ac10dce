// The design directory: every design in memory by name, and the design
// search path on which design files are found by name. Asking for a design
// by name takes it from memory or finds its file on the search path (trying
// the design extensions in a fixed order), reads it through the installed
// reader (services.h) and registers the result. At start-up the directory
// builds the library's own schema design "tarnbolt3_0".
//
// Names are compared ignoring ASCII case. Two designs of one name can be in
// memory; only the first registered is found by name. While a file is read
// its design name maps to the reading placeholder, so that a read that
// needs a design of its own name (a cycle) is seen and refused.
//
// Not here: the file primitives and path functions (files.h), the format
// registry, readers and writers.
#pragma once

#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/refstring.h"

// Directory, base name and extension of a design file.
struct VeskDesignFileInfo {
    VeskRefString directory;  // with its final separator; null when none
    VeskRefString name;       // without directory and extension
    VeskRefString extension;  // without the dot; null when none
};

// The extensions tried, in this order, for a design name without one.
constexpr const char* kVeskDesignExtensions[] = {"vesk", "vsk", "exg", "stp", "step", "p21", "pdes", "ifc"};

class VeskDesignDirectory {
public:
    VeskDesignDirectory() = default;
    VeskDesignDirectory(const VeskDesignDirectory&) = delete;
    VeskDesignDirectory& operator=(const VeskDesignDirectory&) = delete;

    // Start-up: the designs dictionary, the search path from the
    // configuration (message 1064 when there is no system schema
    // directory), the reading placeholder and "tarnbolt3_0".
    void init();

    // The design registered under the name (ignoring case); null when none.
    VeskDesign* find(const char* name);
    // The designs in memory (the reading placeholder included while a read
    // runs); null before init.
    ListOfVeskDesign* designs();
    // Re-registers the design under its current name: every name it had is
    // dropped; another design (not the placeholder) registered under the
    // name keeps it, with the warning "Design named '%s' already exists".
    void rename(VeskDesign* design);
    // Drops every name under which exactly this design is registered.
    void forget(VeskDesign* design);

    // Replaces the search path by the non-empty items of a ';'-separated
    // list, without duplicates (exact comparison); null empties it.
    void setSearchPath(const char* text);
    // The directories in search order; null before init.
    ListOfString* searchPath() { return searchPath_; }
    // The first directory of the search path; null when it is empty.
    const char* firstSearchDirectory();

    // The path of an existing design file: an absolute name that exists is
    // taken as it is; otherwise each directory of the list (or "." for an
    // empty or null list) with the extension, or with each design extension
    // in order when none is given. The path is kept in `path`; null (and
    // `path` null) when none exists or the name is null or empty.
    const char* findFile(ListOfString* directories, const char* name, const char* extension, VeskRefString* path);
    // Splits the path; a directory part is searched alone, else the search
    // path. On success fills the information from the path found and
    // returns it (a record made here when `info` is null belongs to the
    // caller); null when no file is found.
    VeskDesignFileInfo* locate(const char* path, VeskDesignFileInfo* info);
    // True when a design of that name is in memory or its file is found.
    bool exists(const char* name);

    // Reads a design file and registers it under the alias's name (the
    // file's own by default), with the alias's directory and extension, and
    // activates it. A design of that name in memory is returned after
    // warning 1036; one being read is a cycle: error 1067 and null. Null
    // when the reader fails (its name is unregistered again).
    VeskDesign* read(const VeskDesignFileInfo& file, const VeskDesignFileInfo* alias = nullptr);
    // The design registered under the alias (the name when no alias is
    // given), else the one read from the name's file on the search path.
    // A design of that name being read gives error 1068 and null; a file
    // that is not found gives null without a message.
    VeskDesign* load(const char* name, const char* alias = nullptr);

    // The stand-in registered under a name while its file is read.
    VeskDesign* placeholder() const { return placeholder_; }

private:
    // Unregisters the name when it maps to the placeholder.
    void dropPlaceholder(const char* name);

    DictionaryOfVeskDesign* designs_ = nullptr;
    ListOfString* searchPath_ = nullptr;
    VeskDesign* placeholder_ = nullptr;
};

// Builds the schema design "tarnbolt3_0": made as the library's default
// schema, the domain of VeskDomain first, then the domains of every type of
// that schema, then the name-table aliases of the primitive and aggregate
// domains ("String", "Integer", "ListOfReal", ...).
void vesk_init_tarnbolt_types(VeskDesignDirectory* directory);

// Working classes registered for the directory; nothing makes instances.
class ListOfVeskHandle : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfVeskHandle, VeskPtrList, &vesk_unknown_type)
};

class DictionaryOfVeskHandle : public VeskTypedDictionary<ListOfVeskHandle> {
public:
    VESK_TYPE_CELL()
};

// Registers ListOfVeskHandle and DictionaryOfVeskHandle.
void vesk_register_directory_classes();
