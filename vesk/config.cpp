// Configuration values: environment first, then the registry, then defaults.
//
// Each computed value (registry key, design search path, system schema
// directory) is kept in a process-wide string once found, so the
// environment and the registry are read once per value; the setters replace
// or clear a kept value. The registry answer buffer is separate and is freed
// by the next registry read, which is why every lookup here copies an answer
// before it reads again. Nothing is guarded.
#include "vesk/config.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "vesk/files.h"
#include "vesk/messages.h"
#include "vesk/refstring.h"

namespace {

// The registry of a platform that has none.
class VeskNoRegistry : public VeskRegistry {
public:
    void* openKey(VeskRegistryRoot, const char*, VeskRegistryView) override { return nullptr; }
    bool queryValue(void*, const char*, char*, uint32_t*) override { return false; }
    void closeKey(void*) override {}
};

VeskRegistry*& installedRegistry() {
    static VeskRegistry* installed = nullptr;
    return installed;
}

VeskRegistry* currentRegistry() {
    static VeskNoRegistry none;
    VeskRegistry* r = installedRegistry();
    return r ? r : &none;
}

VeskRefString gRegistryKey;
VeskRefString gDbPath;
VeskRefString gSystemSchemaPath;
std::unique_ptr<char[]> gRegistryAnswer;

// An answer found or not, copied out of the registry's answer buffer.
struct Found {
    bool present = false;
    std::string text;
};

Found fromText(const char* text) {
    Found f;
    if (text) {
        f.present = true;
        f.text = text;
    }
    return f;
}

// The value under the key: current user first, then local machine.
Found registryEitherRoot(const char* keyPath, const char* valueName) {
    for (VeskRegistryRoot root : {VeskRegistryRoot::CurrentUser, VeskRegistryRoot::LocalMachine}) {
        Found f = fromText(vesk_registry_value(root, keyPath, valueName));
        if (f.present) return f;
    }
    return {};
}

Found environmentOrRegistry(const char* variable, const char* valueName) {
    Found f = fromText(std::getenv(variable));
    return f.present ? f : registryEitherRoot(vesk_registry_key(), valueName);
}

const char* keep(VeskRefString& kept, const std::string& text) {
    kept.assign(text.c_str());
    return kept.text();
}

}  // namespace

VeskRegistry* vesk_set_registry(VeskRegistry* r) {
    VeskRegistry* previous = currentRegistry();
    installedRegistry() = r;
    return previous;
}

const char* vesk_registry_value(VeskRegistryRoot root, const char* keyPath,
                                const char* valueName) {
    gRegistryAnswer.reset();
    if (!keyPath) return nullptr;
    VeskRegistry* reg = currentRegistry();
    void* key = nullptr;
    for (VeskRegistryView view :
         {VeskRegistryView::Default, VeskRegistryView::Bits32, VeskRegistryView::Bits64}) {
        key = reg->openKey(root, keyPath, view);
        if (key) break;
    }
    if (!key) return nullptr;
    uint32_t size = 0;
    if (!reg->queryValue(key, valueName, nullptr, &size)) {
        reg->closeKey(key);
        return nullptr;
    }
    std::unique_ptr<char[]> answer(new char[size + 1]);
    uint32_t read = size;
    bool ok = reg->queryValue(key, valueName, answer.get(), &read);
    reg->closeKey(key);
    if (!ok) return nullptr;
    answer[read <= size ? read : size] = '\0';
    gRegistryAnswer = std::move(answer);
    return gRegistryAnswer.get();
}

const char* vesk_registry_key() {
    if (gRegistryKey.isNull()) {
        const char* env = std::getenv("VESK_REGKEY");
        gRegistryKey.assign(env ? env : kVeskDefaultRegistryKey);
    }
    return gRegistryKey.text();
}

const char* vesk_db_path() {
    if (gDbPath.isNull()) {
        Found f = environmentOrRegistry("VESK_DB", "VESK_DB");
        gDbPath.assign(f.present ? f.text.c_str() : kVeskDefaultDbPath);
    }
    return gDbPath.text();
}

const char* vesk_system_schema_path() {
    if (!gSystemSchemaPath.isNull()) return gSystemSchemaPath.text();

    Found f = environmentOrRegistry("VESK_SCHEMAS", "schemas");
    if (f.present) return keep(gSystemSchemaPath, f.text);

    // A run-time package root holds its schemas in "schemas".
    f = environmentOrRegistry("VESK_RUNTIME", nullptr);
    if (f.present) {
        bool endsWithSeparator = !f.text.empty() && f.text.back() == '/';
        return keep(gSystemSchemaPath, f.text + (endsWithSeparator ? "schemas" : "/schemas"));
    }

    f = fromText(std::getenv("VESK_SYSTEM_DB"));
    if (!f.present) f = registryEitherRoot(kVeskKitRegistryKey, "VESK_SYSTEM_DB");
    if (f.present) return keep(gSystemSchemaPath, f.text);

    // Installation roots; these are taken only when the directory exists.
    const char* key = vesk_registry_key();
    Found roots[3] = {fromText(vesk_registry_value(VeskRegistryRoot::CurrentUser, key, "VESK")),
                      fromText(vesk_registry_value(VeskRegistryRoot::LocalMachine, key, "VESK")),
                      fromText(std::getenv("VESK"))};
    for (const char* suffix : {"/runtime/schemas", "/system_db/schemas"}) {
        for (const Found& root : roots) {
            const char* dir = vesk_existing_dir(root.present ? root.text.c_str() : nullptr, suffix);
            if (dir) return keep(gSystemSchemaPath, dir);
        }
    }
    return nullptr;
}

void vesk_set_registry_key(const char* text) { gRegistryKey.assign(text); }
void vesk_set_db_path(const char* text) { gDbPath.assign(text); }
void vesk_set_system_schema_path(const char* text) { gSystemSchemaPath.assign(text); }

const char* vesk_existing_dir(const char* directory, const char* suffix) {
    static VeskRefString result;
    std::string path = directory ? directory : "";
    if (suffix) path += suffix;
    result.assign(path.c_str());
    return vesk_is_dir(result.text()) ? result.text() : nullptr;
}

const char* vesk_design_search_text() {
    static VeskRefString result;
    std::string text = vesk_db_path();
    const char* system = vesk_system_schema_path();
    if (!system)
        vesk_report(vesk_general_messages(), 1064);
    else if (*system)
        text.append(";").append(system);
    result.assign(text.c_str());
    return result.text();
}
