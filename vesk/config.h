// Configuration: the library's few settings, taken from environment
// variables and from the Windows registry, never from a file of its own.
//
// The registry is read through VeskRegistry. The built-in implementation has
// no registry (every key fails to open), so on Linux only the environment
// and the defaults apply; tests install an in-memory registry.
//
// The reporter's own variables (VESK_DEBUG, VESK_LOG) are read in
// messages.cpp; the design directory that uses the search path lives
// elsewhere.
#pragma once

#include "vesk/base.h"

enum class VeskRegistryRoot { CurrentUser, LocalMachine };
enum class VeskRegistryView { Default, Bits32, Bits64 };

// Access to a registry. Keys are opened for reading values only.
class VeskRegistry {
public:
    virtual ~VeskRegistry() = default;
    // An open key, or null when the key path cannot be opened in that view.
    virtual void* openKey(VeskRegistryRoot root, const char* keyPath, VeskRegistryView view) = 0;
    // A null value name asks for the key's default (unnamed) value. With a
    // null buffer, stores the value's size in bytes in *size; otherwise reads
    // at most *size bytes into the buffer and stores the count read. False
    // when the value is missing or cannot be read.
    virtual bool queryValue(void* key, const char* valueName, char* buffer, uint32_t* size) = 0;
    virtual void closeKey(void* key) = 0;
};

// Installs the registry that configuration reads use; null restores the
// built-in one. Returns the previous.
VeskRegistry* vesk_set_registry(VeskRegistry* registry);

// Registry key of the run-time package, under both roots.
constexpr const char* kVeskDefaultRegistryKey = "SOFTWARE\\Orlavin, Inc.\\Vantrel\\15";
// Registry key of the development kit (not changed by VESK_REGKEY).
constexpr const char* kVeskKitRegistryKey = "SOFTWARE\\Orlavin, Inc.\\Kestrova\\15";
// Design search path when nothing else gives one: directories separated by ';'.
constexpr const char* kVeskDefaultDbPath = ".;./schemas";

// The text of a registry value, or null when no key opens or the value
// cannot be read. The key is opened in the default view, else the 32-bit
// view, else the 64-bit view; only the first key that opens is asked. The
// answer lies in one process-wide buffer freed by the next registry read:
// copy it before reading again. Nothing is reported.
const char* vesk_registry_value(VeskRegistryRoot root, const char* keyPath,
                                const char* valueName);

// The kept value; else VESK_REGKEY; else kVeskDefaultRegistryKey.
const char* vesk_registry_key();
// The kept value; else VESK_DB; else the registry value "VESK_DB" under the
// registry key (current user, then local machine); else kVeskDefaultDbPath.
const char* vesk_db_path();
// The directory of the run-time package's compiled schemas, or null when
// none is found (then nothing is kept and the next call searches again).
const char* vesk_system_schema_path();
// Replace the kept value by a copy of the text; null clears it so that the
// next request computes it again.
void vesk_set_registry_key(const char* text);
void vesk_set_db_path(const char* text);
void vesk_set_system_schema_path(const char* text);

// directory + suffix when that names an existing directory, else null. A null
// directory tests the suffix alone. The text lies in a process-wide buffer
// until the next call.
const char* vesk_existing_dir(const char* directory, const char* suffix);

// The search text of the design directory: the design search path, then ';'
// and the system schema directory when that is known and not empty. When
// there is none, reports message 1064 (information). The text lies in a
// process-wide buffer until the next call.
const char* vesk_design_search_text();
