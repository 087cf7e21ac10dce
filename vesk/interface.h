// VeskInterface: the one library object. It starts the library on first
// use and owns the current design, the default schema "tarnbolt3_0", the
// design directory and the object-identifier table; it offers quiet mode,
// free-text messages, the banner, and making, finding and loading designs.
//
// States: 0 not started -> 2 starting -> 3 ready, within one call of
// initialize; there is no way back. Every operation marked "starts" runs
// initialize first; quiet mode, the reporter and the free-text messages
// work before the start. A call made while start-up runs returns at once.
//
// The object exists from load time (all fields zero) and is never
// destroyed. Nothing is guarded: the library is used from one thread.
//
// Not here: the directory (directory.h), identifiers (formats/oid.h).
#pragma once

#include "vesk/base.h"

class ListOfString;
class ListOfVeskDesign;
class VeskDesign;
class VeskDesignDirectory;
class VeskOIDTable;
class VeskReporter;

// Version texts of the library.
constexpr const char* kVeskKitLine = "KESTROVA";
constexpr const char* kVeskReleaseLine = "System Release v15.6";
constexpr const char* kVeskPreprocessorVersion = "KESTROVA v15.6";

class VeskInterface {
public:
    constexpr VeskInterface() = default;
    VeskInterface(const VeskInterface&) = delete;
    VeskInterface& operator=(const VeskInterface&) = delete;

    // ---- Before the start ------------------------------------------------
    // Minimum printed severity of the general messages: 2 when true, 0 when
    // false; the input-output messages are untouched.
    void quiet(bool flag);
    // The reporter (made on first use with the "VESK" trace at its bottom).
    VeskReporter* reporter();
    // Free-text messages of severity error, warning and information.
    void error(const char* format, ...) VESK_PRINTF(2, 3);
    void warning(const char* format, ...) VESK_PRINTF(2, 3);
    void message(const char* format, ...) VESK_PRINTF(2, 3);
    bool isReady() const { return state_ == 3; }
    int32_t state() const { return state_; }
    // Asks the writers for the domains' short names; false unless set.
    bool useShortNames() const { return shortNames_; }
    void setUseShortNames(bool flag) { shortNames_ = flag; }
    // Prints the banner, centred, as information messages without context.
    void printBanner();

    // ---- Start ------------------------------------------------------------
    // Completes the run-time types, makes the identifier table and the
    // design directory (which makes "tarnbolt3_0" and the search path), then
    // the current design "unnamed"; marks the library ready.
    void initialize();

    // ---- Operations that start the library --------------------------------
    VeskDesign* design();
    VeskDesignDirectory* designDirectory();
    VeskDesign* defaultSchema();
    VeskOIDTable* oidTable();
    // In memory, else loaded from the search path; null when neither.
    VeskDesign* findDesign(const char* name);
    // In memory only; null when not.
    VeskDesign* findLoadedDesign(const char* name);
    // A new empty design named after the path (directory and extension
    // from it), using the schema when given, made current. Null (the current
    // design unchanged) when it cannot be allocated.
    VeskDesign* newDesign(const char* nameOrPath, VeskDesign* schema = nullptr);
    // The text form "0x" + 40 hexadecimal digits to an index (an unknown
    // prefix is added); false for a malformed text.
    bool parseOid(const char* text, uint32_t* id);
    // The text form of an index into a buffer of at least 43 bytes; false
    // when the index names no prefix.
    bool formatOid(uint32_t id, char* buffer);
    // The designs in memory; the directories of the search path in order.
    ListOfVeskDesign* designs();
    ListOfString* searchPath();
    // Builds (or completes) the schema design of that name from the
    // registered types whose schema name is exactly the name; saves it when
    // asked. Null after warning 1033 for a null name.
    VeskDesign* generateSchema(const char* name, bool save);

    // A design is being destroyed: the current design or the default schema
    // it was becomes null rather than dangling.
    void designDestroyed(VeskDesign* design);
    // Set by the directory's start-up.
    void setDefaultSchema(VeskDesign* schema) { defaultSchema_ = schema; }
    // What the service hooks read: the fields, without starting.
    VeskDesign* currentDesignField() const { return current_; }
    VeskDesign* defaultSchemaField() const { return defaultSchema_; }
    VeskDesignDirectory* directoryField() const { return directory_; }
    VeskOIDTable* oidTableField() const { return oidTable_; }

private:
    VeskDesign* current_ = nullptr;
    VeskDesign* defaultSchema_ = nullptr;
    VeskDesignDirectory* directory_ = nullptr;
    int32_t state_ = 0;
    VeskOIDTable* oidTable_ = nullptr;
    bool shortNames_ = false;
};

// The library object.
VeskInterface& vesk_interface();

// Installs the library object's, the directory's and the identifiers'
// hooks in the services table (services.h); the library's ordered
// initialiser calls it.
void vesk_install_library_services();
