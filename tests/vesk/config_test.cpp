// Configuration: environment before registry before defaults, the registry's
// root and view order, kept values, and the system schema directory search.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "message_capture.h"
#include "vesk/config.h"

namespace {

// An in-memory registry that records every key it is asked to open.
class FakeRegistry : public VeskRegistry {
public:
    using Values = std::map<std::string, std::string>;  // "" is the default value

    // Stores a value under its (root, view, key) triple; an empty name is the key's default value,
    // which queryValue looks up when given a null value name.
    void put(VeskRegistryRoot root, VeskRegistryView view, const std::string& key,
             const std::string& name, const std::string& value) {
        keys[{root, view, key}][name] = value;
    }
    // Records every attempt, misses included, as a label such as "HKCU/32 <key>", so tests can
    // compare the exact order of roots and views tried. A miss returns null and is not counted; a
    // hit hands out the key's Values map as the handle and raises the open count.
    void* openKey(VeskRegistryRoot root, const char* keyPath, VeskRegistryView view) override {
        opened.push_back(label(root, view) + " " + keyPath);
        auto found = keys.find({root, view, keyPath});
        if (found == keys.end()) return nullptr;
        ++open;
        return &found->second;
    }
    // Two-call protocol: a null buffer asks only for the size, terminator included, so "from 64"
    // reports 8. With a buffer, too small a *size fails; otherwise the terminated text is copied
    // and *size is set to the bytes written.
    bool queryValue(void* key, const char* valueName, char* buffer, uint32_t* size) override {
        auto* values = static_cast<Values*>(key);
        auto found = values->find(valueName ? valueName : "");
        if (found == values->end()) return false;
        // failReads fails only the filling call, so the code under test sees the size query
        // succeed and then the read fail.
        if (failReads && buffer) return false;
        // Stored as string values are: with their terminator.
        uint32_t bytes = static_cast<uint32_t>(found->second.size() + 1);
        if (!buffer) {
            *size = bytes;
            return true;
        }
        if (*size < bytes) return false;
        std::memcpy(buffer, found->second.c_str(), bytes);
        *size = bytes;
        return true;
    }
    // Only lowers the count; TearDown expects it back at zero, so every key that openKey returned
    // must be closed.
    void closeKey(void*) override { --open; }

    // Any root other than CurrentUser is labelled HKLM.
    static std::string label(VeskRegistryRoot root, VeskRegistryView view) {
        std::string text = root == VeskRegistryRoot::CurrentUser ? "HKCU" : "HKLM";
        switch (view) {
            case VeskRegistryView::Default: return text + "/default";
            case VeskRegistryView::Bits32: return text + "/32";
            case VeskRegistryView::Bits64: return text + "/64";
        }
        return text;
    }

    // Keyed by root, view and key path together, so the same path can hold different values per
    // view.
    std::map<std::tuple<VeskRegistryRoot, VeskRegistryView, std::string>, Values> keys;
    std::vector<std::string> opened;
    int open = 0;  // keys opened and not yet closed
    // Set by a test to make every later filling read fail.
    bool failReads = false;
};

// Null-safe text for comparisons with std::string.
std::string str(const char* text) { return text ? text : "(null)"; }

constexpr VeskRegistryRoot kUser = VeskRegistryRoot::CurrentUser;
constexpr VeskRegistryRoot kMachine = VeskRegistryRoot::LocalMachine;
constexpr VeskRegistryView kDefault = VeskRegistryView::Default;
constexpr VeskRegistryView k32 = VeskRegistryView::Bits32;
constexpr VeskRegistryView k64 = VeskRegistryView::Bits64;

// SetUp clears kept values before installing the fake registry and keeps the registry it replaced;
// env_ gives each of the eight configuration variables a null value for the test's duration.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearKept();
        vesk_messages_reset_for_tests();
        // vesk_set_registry returns the registry it replaces, which TearDown puts back.
        previous_ = vesk_set_registry(&registry_);
    }
    void TearDown() override {
        // Checked before the fake is uninstalled, while registry_ still holds the count.
        EXPECT_EQ(registry_.open, 0) << "a registry key was left open";
        vesk_set_registry(previous_);
        clearKept();
        vesk_messages_reset_for_tests();
    }
    // Passing null to each setter drops its kept value, so the next query looks up its sources
    // again.
    static void clearKept() {
        vesk_set_registry_key(nullptr);
        vesk_set_db_path(nullptr);
        vesk_set_system_schema_path(nullptr);
    }
    // Returned as std::string so it can be joined into the expected "HKCU/default <key>" labels.
    std::string key() const { return kVeskDefaultRegistryKey; }

    FakeRegistry registry_;
    VeskRegistry* previous_ = nullptr;
    ScopedEnv env_[8] = {{"VESK_REGKEY", nullptr},    {"VESK_DB", nullptr},
                         {"VESK_SCHEMAS", nullptr},   {"VESK_RUNTIME", nullptr},
                         {"VESK_SYSTEM_DB", nullptr}, {"VESK", nullptr},
                         {"VESK_DEBUG", nullptr},     {"VESK_LOG", nullptr}};
};

// Both directories must be absent on this machine, since the null system schema path expected here
// relies on that.
TEST_F(ConfigTest, NothingSetGivesTheDefaults) {
    EXPECT_STREQ(vesk_registry_key(), "SOFTWARE\\Orlavin, Inc.\\Vantrel\\15");
    EXPECT_STREQ(vesk_db_path(), ".;./schemas");
    ASSERT_FALSE(std::filesystem::exists("/runtime/schemas"));
    ASSERT_FALSE(std::filesystem::exists("/system_db/schemas"));
    EXPECT_EQ(vesk_system_schema_path(), nullptr);
    MessageCapture out;
    EXPECT_STREQ(vesk_design_search_text(), ".;./schemas");
    EXPECT_EQ(out.text(), "VESK: Using built-in schemas, no runtime schema path.\n");
}

// With message 1064 debug-only nothing is printed; a system schema path is appended after ';', and
// setting "" counts as having none.
TEST_F(ConfigTest, SearchTextHidesTheNoticeWhenDebugOnly) {
    vesk_message_debug_only(vesk_general_messages()->find(1064));
    MessageCapture out;
    EXPECT_STREQ(vesk_design_search_text(), ".;./schemas");
    EXPECT_EQ(out.text(), "");
    vesk_set_system_schema_path("/opt/pkg/schemas");
    EXPECT_STREQ(vesk_design_search_text(), ".;./schemas;/opt/pkg/schemas");
    vesk_set_system_schema_path("");
    EXPECT_STREQ(vesk_design_search_text(), ".;./schemas");
}

// Only the 64 view holds the key, so HKCU is opened as default, 32 and then 64; the HKLM query
// finds no key in any view and gives null.
TEST_F(ConfigTest, RegistryTriesViewsInOrderUnderOneRoot) {
    registry_.put(kUser, k64, key(), "VESK_DB", "from 64");
    EXPECT_STREQ(vesk_registry_value(kUser, key().c_str(), "VESK_DB"), "from 64");
    std::vector<std::string> expected = {"HKCU/default " + key(), "HKCU/32 " + key(),
                                         "HKCU/64 " + key()};
    EXPECT_EQ(registry_.opened, expected);
    EXPECT_EQ(vesk_registry_value(kMachine, key().c_str(), "VESK_DB"), nullptr);
}

// Only the first key that opens is asked: a key without the value in the
// default view ends the search under that root.
TEST_F(ConfigTest, FirstKeyThatOpensIsTheOnlyOneAsked) {
    // HKCU's default view opens but lacks VESK_DB, so HKCU/32 is never opened; HKLM has no
    // default-view key, so its 32 view is tried and answers.
    registry_.put(kUser, kDefault, key(), "other", "x");
    registry_.put(kUser, k32, key(), "VESK_DB", "wrong view");
    registry_.put(kMachine, k32, key(), "VESK_DB", "machine");
    EXPECT_STREQ(vesk_db_path(), "machine");
    std::vector<std::string> expected = {"HKCU/default " + key(), "HKLM/default " + key(),
                                         "HKLM/32 " + key()};
    EXPECT_EQ(registry_.opened, expected);
}

// Both roots hold the value in the default view; the current user's is taken.
TEST_F(ConfigTest, CurrentUserBeforeLocalMachine) {
    registry_.put(kUser, kDefault, key(), "VESK_DB", "user");
    registry_.put(kMachine, kDefault, key(), "VESK_DB", "machine");
    EXPECT_STREQ(vesk_db_path(), "user");
}

// The environment answers without a single registry key being opened.
TEST_F(ConfigTest, EnvironmentBeforeRegistryAndValuesAreKept) {
    registry_.put(kUser, kDefault, key(), "VESK_DB", "registry");
    {
        ScopedEnv db("VESK_DB", "a;b");
        EXPECT_STREQ(vesk_db_path(), "a;b");
        EXPECT_TRUE(registry_.opened.empty());
    }
    EXPECT_STREQ(vesk_db_path(), "a;b");  // kept, the environment is not read again
    vesk_set_db_path("mine");
    EXPECT_STREQ(vesk_db_path(), "mine");
    // Clearing the kept value makes the next query read again; VESK_DB is unset by now, so the
    // registry answers.
    vesk_set_db_path(nullptr);
    EXPECT_STREQ(vesk_db_path(), "registry");
}

// The default value is read by passing a null name; a missing name, a null key path and a failing
// read each give null.
TEST_F(ConfigTest, RegistryAnswerIsTerminatedAndFailuresAreNull) {
    registry_.put(kUser, kDefault, key(), "", "default value");
    EXPECT_STREQ(vesk_registry_value(kUser, key().c_str(), nullptr), "default value");
    EXPECT_EQ(vesk_registry_value(kUser, key().c_str(), "missing"), nullptr);
    EXPECT_EQ(vesk_registry_value(kUser, nullptr, "x"), nullptr);
    registry_.failReads = true;
    EXPECT_EQ(vesk_registry_value(kUser, key().c_str(), nullptr), nullptr);
}

// VESK_REGKEY replaces the ordinary key, so the HKCU entry under the default key is never
// consulted, while the system schema value is still read from kVeskKitRegistryKey.
TEST_F(ConfigTest, RegistryKeyVariableMovesEveryLookupButTheKits) {
    ScopedEnv regkey("VESK_REGKEY", "SOFTWARE\\Mine");
    registry_.put(kMachine, kDefault, "SOFTWARE\\Mine", "VESK_DB", "moved");
    registry_.put(kUser, kDefault, key(), "VESK_DB", "not asked");
    registry_.put(kMachine, kDefault, kVeskKitRegistryKey, "VESK_SYSTEM_DB", "/kit/db");
    EXPECT_STREQ(vesk_registry_key(), "SOFTWARE\\Mine");
    EXPECT_STREQ(vesk_db_path(), "moved");
    EXPECT_STREQ(vesk_system_schema_path(), "/kit/db");
}

// Each row sets up one source of the system schema directory together with
// every later source; the earliest one wins.
TEST_F(ConfigTest, SystemSchemaDirectoryFirstSourceWins) {
    // Rows with a null variable are stored in the registry under valueName; "" is the key's
    // default value.
    struct Source {
        const char* variable;  // or null for a registry value
        const char* value;
        VeskRegistryRoot root;
        const char* valueName;
        const char* expected;
    };
    std::string k = key();
    const Source sources[] = {
        {"VESK_SCHEMAS", "/no/such/dir", kUser, nullptr, "/no/such/dir"},
        {nullptr, "/user/schemas", kUser, "schemas", "/user/schemas"},
        {nullptr, "/machine/schemas", kMachine, "schemas", "/machine/schemas"},
        {"VESK_RUNTIME", "/pkg/", kUser, nullptr, "/pkg/schemas"},
        {nullptr, "/rt-user", kUser, "", "/rt-user/schemas"},
        {nullptr, "/rt-machine/", kMachine, "", "/rt-machine/schemas"},
        {"VESK_SYSTEM_DB", "/sysdb", kUser, nullptr, "/sysdb"},
    };
    constexpr size_t n = sizeof sources / sizeof sources[0];
    // For each row the registry is fresh, the kept path is cleared, and that row plus every later
    // one is set up, so each row must beat all rows after it. Row 3, for example, sets
    // VESK_RUNTIME "/pkg/" with three later sources and must give "/pkg/schemas", the trailing
    // separator not doubled.
    for (size_t first = 0; first < n; ++first) {
        // Each iteration's registry and ScopedEnv objects are destroyed at its end, so no row's
        // sources carry over into the next.
        FakeRegistry fresh;
        vesk_set_registry(&fresh);
        vesk_set_system_schema_path(nullptr);
        std::vector<std::unique_ptr<ScopedEnv>> vars;
        for (size_t i = first; i < n; ++i) {
            const Source& s = sources[i];
            if (s.variable)
                vars.push_back(std::make_unique<ScopedEnv>(s.variable, s.value));
            else
                fresh.put(s.root, kDefault, k, s.valueName, s.value);
        }
        const char* found = vesk_system_schema_path();
        EXPECT_STREQ(found, sources[first].expected) << "row " << first;
        // Switched back before fresh is destroyed, so the installed registry never points at a
        // destroyed local, and TearDown checks registry_.
        vesk_set_registry(&registry_);
    }
}

TEST_F(ConfigTest, RuntimeRootWithoutSeparatorGetsOne) {
    ScopedEnv runtime("VESK_RUNTIME", "/pkg");
    EXPECT_STREQ(vesk_system_schema_path(), "/pkg/schemas");
}

// Three installation roots, from HKCU, HKLM and VESK; each counts only if its derived directory
// exists. Removing the winning directory and clearing the kept path shows the order: machine
// runtime, then environment runtime, then user system_db.
TEST_F(ConfigTest, InstallationRootsMustExistAndRuntimeComesFirst) {
    ScratchDir user, machine, env;
    std::filesystem::create_directories(user / "system_db/schemas");
    std::filesystem::create_directories(machine / "runtime/schemas");
    std::filesystem::create_directories(env / "runtime/schemas");
    registry_.put(kUser, kDefault, key(), "VESK", user.path());
    registry_.put(kMachine, kDefault, key(), "VESK", machine.path());
    ScopedEnv vesk("VESK", env.path().c_str());
    EXPECT_EQ(str(vesk_system_schema_path()), machine / "runtime/schemas");

    std::filesystem::remove_all(machine / "runtime");
    vesk_set_system_schema_path(nullptr);
    EXPECT_EQ(str(vesk_system_schema_path()), env / "runtime/schemas");

    std::filesystem::remove_all(env / "runtime");
    vesk_set_system_schema_path(nullptr);
    EXPECT_EQ(str(vesk_system_schema_path()), user / "system_db/schemas");

    std::filesystem::remove_all(user / "system_db");
    vesk_set_system_schema_path(nullptr);
    // With no directory left the answer is null, and a null answer is not kept.
    EXPECT_EQ(vesk_system_schema_path(), nullptr);
    // Nothing was kept, so a later source is found at the next request.
    ScopedEnv schemas("VESK_SCHEMAS", "/late");
    EXPECT_STREQ(vesk_system_schema_path(), "/late");
}

// vesk_existing_dir joins base and suffix and returns the result only when it names a directory; a
// null base uses the suffix alone, and a regular file gives null.
TEST_F(ConfigTest, ExistingDirAppendsTheSuffix) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "sub");
    EXPECT_EQ(str(vesk_existing_dir(dir.path().c_str(), "/sub")), dir / "sub");
    EXPECT_EQ(vesk_existing_dir(dir.path().c_str(), "/none"), nullptr);
    EXPECT_EQ(str(vesk_existing_dir(nullptr, dir.path().c_str())), dir.path());
    std::filesystem::path file = dir / "file";
    std::ofstream(file.string()) << "x";
    EXPECT_EQ(vesk_existing_dir(dir.path().c_str(), "/file"), nullptr);
}

}  // namespace
