// The library object: start-up from a fresh process, quiet mode, the
// banner, designs made and found through it, schema generation, the
// built-in schema "tarnbolt3_0", the fixed registration order, and the
// destruction of prototypes when a plug-in with its own copy of the
// library is unloaded.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "schema_fixture.h"
#include "vesk/directory.h"
#include "vesk/formats/oid.h"
#include "vesk/interface.h"

namespace {

// Copies a string list into a vector. A null list yields an empty vector.
std::vector<std::string> items(ListOfString* list) {
    std::vector<std::string> r;
    for (uint32_t i = 0; list && i < list->count(); ++i) r.push_back(list->get(int32_t(i)));
    return r;
}

// Library states seen by the design-created callback, in call order.
std::vector<int32_t> g_statesSeen;

// Needs a process in which nothing has started the library (ctest runs each
// test in a process of its own).
TEST(InterfaceStart, FirstUseStartsTheLibraryOnce) {
    // A state of 0 means the library has not started yet. Any other state makes the test
    // meaningless, so it is skipped.
    vesk_test_kernel_setup();
    VeskInterface& lib = vesk_interface();
    if (lib.state() != 0) GTEST_SKIP() << "an earlier test of this process started the library";
    EXPECT_FALSE(lib.isReady());
    EXPECT_FALSE(vesk_library_ready());
    EXPECT_EQ(vesk_current_design(), nullptr);

    // The database path has an empty entry and a repeated one. The expected search path keeps
    // start_a and start_b once each and puts the schema directory after them.
    ScopedEnv db("VESK_DB", "start_a;start_b;;start_a");
    ScopedEnv system("VESK_SCHEMAS", "start_system");
    // Every design made during start-up sees state 2; asking to start again
    // from there returns at once.
    VeskServices table = vesk_services();
    // The replacement is a capture-free lambda stored as a plain function pointer, so it can reach
    // the original callback only through a static variable.
    static void (*created)(VeskDesign*) = table.designCreated;
    table.designCreated = [](VeskDesign* d) {
        g_statesSeen.push_back(vesk_interface().state());
        // Calling initialize() again while start-up is under way (state 2) must return at once
        // rather than start the library a second time.
        vesk_interface().initialize();
        created(d);
    };
    VeskScopedServices services(table);

    // In quiet mode warnings and input-output messages still print, while plain messages are
    // suppressed.
    lib.quiet(true);
    VeskDesign* current = nullptr;
    std::string text = captureMessages([&] {
        // The first request for the current design starts the library and makes a design named
        // "unnamed".
        current = lib.design();
        lib.warning("still %s", "shown");
        lib.message("not shown");
        VeskMessage io{2999, kVeskInformation, "input-output notes %s", nullptr};
        vesk_report_message(vesk_io_messages(), &io, "shown");
    });
    lib.quiet(false);
    EXPECT_EQ(text, "VESK: warning: still shown\nVESK: input-output notes shown\n");

    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(lib.isReady());
    EXPECT_TRUE(vesk_library_ready());
    EXPECT_STREQ(current->name(), "unnamed");
    EXPECT_EQ(vesk_current_design(), current);
    ASSERT_NE(lib.defaultSchema(), nullptr);
    EXPECT_STREQ(lib.defaultSchema()->name(), "tarnbolt3_0");
    EXPECT_EQ(vesk_default_schema(), lib.defaultSchema());
    EXPECT_EQ(current->schema(), lib.defaultSchema());
    // Two designs are created during start-up: the built-in schema and the unnamed design. Both
    // saw state 2.
    EXPECT_EQ(g_statesSeen, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(items(lib.searchPath()), (std::vector<std::string>{"start_a", "start_b", "start_system"}));
    ListOfVeskDesign* designs = lib.designs();
    ASSERT_NE(designs, nullptr);
    // The schema design is listed before the design made from it.
    ASSERT_EQ(designs->count(), 2u);
    EXPECT_EQ(designs->at(0), lib.defaultSchema());
    EXPECT_EQ(designs->at(1), current);

    // Types can no longer be registered.
    static VeskTypePtr late;
    // Once the library is running, registering a type returns null and reports an error.
    text = captureMessages([&] { EXPECT_EQ(vesk_register_primitive(&late, "t_too_late", 4, nullptr, nullptr), nullptr); });
    EXPECT_NE(text.find("VeskTypePtrs cannot be created after VESK is initialized."), std::string::npos) << text;
}

TEST(InterfaceStart, BannerLinesAreCentredWithoutContext) {
    // Each banner line gets (80 − length) / 2 leading spaces; an 8-character line gets 36. Banner
    // lines carry no "VESK: " prefix.
    auto centred = [](const std::string& s) { return std::string((80 - s.size()) / 2, ' ') + s + "\n"; };
    std::string expected = centred("KESTROVA") + centred("System Release v15.6") + centred("") +
                           centred("Vesk object database") + centred("Copyright 1994-2025. All rights reserved.") +
                           centred("") + centred(std::string(41, '-'));
    std::string text = captureMessages([] { vesk_interface().printBanner(); });
    EXPECT_EQ(text, expected);
    // The context is back afterwards.
    text = captureMessages([] { vesk_interface().message("after"); });
    EXPECT_EQ(text, "VESK: after\n");
}

TEST(InterfaceStart, FreeTextMessagesWorkThroughTheOneReporter) {
    VeskInterface& lib = vesk_interface();
    // The library object reports through the same reporter as the free functions, with "error: "
    // and "warning: " prefixes on the matching kinds.
    EXPECT_EQ(lib.reporter(), vesk_reporter());
    std::string text = captureMessages([&] {
        lib.error("bad %d", 1);
        lib.warning("odd %s", "thing");
        lib.message("fine");
    });
    EXPECT_EQ(text, "VESK: error: bad 1\nVESK: warning: odd thing\nVESK: fine\n");
}

class InterfaceTest : public SchemaTest {};

TEST_F(InterfaceTest, NewDesignTakesItsPartsFromThePathAndBecomesCurrent) {
    VeskInterface& lib = vesk_interface();
    // The path is split into a directory with its trailing slash, a name without the extension,
    // and an extension without the dot. The new design becomes current.
    VeskDesign* d = lib.newDesign("/srv/parts/v2/gearbox.stp");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->name(), "gearbox");
    EXPECT_STREQ(d->directory(), "/srv/parts/v2/");
    EXPECT_STREQ(d->extension(), "stp");
    EXPECT_EQ(lib.design(), d);
    // Looking up loaded designs ignores case, so "GEARBOX" finds "gearbox".
    EXPECT_EQ(lib.findLoadedDesign("GEARBOX"), d);
    EXPECT_EQ(lib.findDesign("gearbox"), d);
    EXPECT_EQ(d->schema(), lib.defaultSchema());

    // When an explicit schema is given it replaces the default schema.
    VeskDesign* withSchema = lib.newDesign("shaft", schemas->test);
    EXPECT_EQ(withSchema->schema(), schemas->test);
    EXPECT_EQ(lib.design(), withSchema);

    // A destroyed current design leaves no dangling current design.
    delete withSchema;
    EXPECT_EQ(lib.design(), nullptr);
    // A deleted design can no longer be found, and the next new design becomes current.
    delete d;
    EXPECT_EQ(lib.findLoadedDesign("gearbox"), nullptr);
    VeskDesign* next = lib.newDesign("next");
    EXPECT_EQ(lib.design(), next);
}

TEST_F(InterfaceTest, GenerateSchemaMakesOrReusesTheSchemaDesign) {
    VeskInterface& lib = vesk_interface();
    // A null name is rejected with a warning and a null result.
    std::string text = captureMessages([&] { EXPECT_EQ(lib.generateSchema(nullptr, false), nullptr); });
    EXPECT_EQ(text, "VESK: warning: Generating schema - schema name must not be null.\n");

    // Every type of the schema has its domain already: nothing is generated.
    uint32_t domains = schemas->test->size();
    text = captureMessages([&] { EXPECT_EQ(lib.generateSchema("test_schema", false), schemas->test); });
    EXPECT_EQ(text, "");
    EXPECT_EQ(schemas->test->size(), domains);

    VeskDesign* fresh = nullptr;
    // A new schema design is announced with a warning, registered as loaded, and itself uses the
    // built-in schema.
    text = captureMessages([&] { fresh = lib.generateSchema("fresh_schema", false); });
    EXPECT_EQ(text, "VESK: warning: Generating schema - creating schema 'fresh_schema'.\n");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->schema(), lib.defaultSchema());
    EXPECT_EQ(lib.findLoadedDesign("fresh_schema"), fresh);

    // A file of the name on the search path is noted and ignored.
    ScratchDir scratch;
    // An empty .exg file is enough for the name to be found on the search path.
    std::ofstream(scratch / "found_schema.exg") << "";
    std::vector<std::string> saved = items(lib.searchPath());
    lib.designDirectory()->setSearchPath(scratch.path().c_str());
    text = captureMessages([&] { EXPECT_NE(lib.generateSchema("found_schema", false), nullptr); });
    std::string restored;
    // Joining with a trailing ';' rebuilds the semicolon-separated form of the path. Restoring it
    // keeps the scratch directory out of later tests.
    for (const std::string& dir : saved) restored += dir + ";";
    lib.designDirectory()->setSearchPath(restored.c_str());
    EXPECT_EQ(text, "VESK: warning: Generating schema - ignoring schema 'found_schema' is in search path.\n");
}

TEST_F(InterfaceTest, TheBuiltInSchemaNamesItsDomainsAndNumbers) {
    VeskDesign* builtin = vesk_interface().defaultSchema();
    struct Alias {
        const char* name;
        VeskTypePtr* type;
    };
    // Several names can point to one domain. For example, "String" and "STR" both name the domain
    // of vesk_str_type.
    const Alias aliases[] = {
        {"Undefined", &VeskObject::typePtr},        {"String", &vesk_str_type},
        {"STR", &vesk_str_type},                    {"Integer", &vesk_int_type},
        {"VeskInteger", &vesk_int_type},            {"Boolean", &vesk_boolean_type},
        {"BOOL", &vesk_boolean_type},               {"VeskBoolean", &vesk_boolean_type},
        {"Float", &vesk_float_type},                {"Real", &vesk_double_type},
        {"VeskReal", &vesk_double_type},            {"Binary", &vesk_binary_str_type},
        {"LOGICAL", &vesk_logical_type},            {"VeskLogical", &vesk_logical_type},
        {"ListOfString", &ListOfString::typePtr},   {"ListOfInteger", &ListOfInteger::typePtr},
        {"ListOfBoolean", &ListOfBoolean::typePtr}, {"ListOfLogical", &ListOfBoolean::typePtr},
        {"ListOfFloat", &ListOfFloat::typePtr},     {"ListOfReal", &ListOfDouble::typePtr},
        {"ListOfBinary", &ListOfBinary::typePtr},   {"SetOfLogical", &SetOfBoolean::typePtr},
        {"SetOfReal", &SetOfDouble::typePtr},       {"BagOfString", &BagOfString::typePtr},
        {"BagOfLogical", &BagOfBoolean::typePtr},   {"ArrayOfInteger", &ArrayOfInteger::typePtr},
        {"ArrayOfBinary", &ArrayOfBinary::typePtr},
    };
    // Names that are only aliases (not a domain's own name) follow the table.
    std::vector<std::string> expectedOrder;
    // A name counts as an alias when it differs from the type name of its own domain.
    auto isAlias = [&](const char* key) {
        return std::any_of(std::begin(aliases), std::end(aliases), [&](const Alias& a) {
            return std::strcmp(a.name, key) == 0 && std::strcmp(a.name, a.type->get()->name.text()) != 0;
        });
    };
    for (const Alias& a : aliases) {
        VeskObject* named = builtin->findObject(a.name);
        ASSERT_NE(named, nullptr) << a.name;
        EXPECT_EQ(named, a.type->get()->domain()) << a.name;
        if (isAlias(a.name)) expectedOrder.push_back(a.name);
    }
    std::vector<std::string> order;
    // The name table must list the aliases in the same relative order as the table above.
    // Registering the built-ins must also leave the schema unmodified.
    ListOfString* keys = builtin->nameTable()->keys();
    for (uint32_t i = 0; i < keys->count(); ++i)
        if (isAlias(keys->get(int32_t(i)))) order.push_back(keys->get(int32_t(i)));
    EXPECT_EQ(order, expectedOrder);
    EXPECT_FALSE(builtin->isModified());

    // Built-in domains carry their numbers as identifiers.
    VeskDomain* ofDomains = VeskDomain::typePtr.get()->domain();
    ASSERT_NE(ofDomains, nullptr);
    EXPECT_EQ(ofDomains->design(), builtin);
    EXPECT_EQ(ofDomains->oid(), 610u);
    EXPECT_EQ(builtin->findById(610), ofDomains);
    EXPECT_EQ(builtin->findById(1), vesk_int_type.get()->domain());
    EXPECT_EQ(builtin->findById(1080), DictionaryOfString::typePtr.get()->domain());
}

TEST_F(InterfaceTest, LibraryTypesRegisterInTheirFixedOrder) {
    const char* order[] = {
        "Unknown",          "VoidPtr",           "VeskHashEntry",          "VeskDictHashEntry",
        "double",           "VeskSTR",           "VeskObject",             "VeskUnion",
        "VeskStructure",    "VeskAggregate",     "VeskEnumArray",          "VeskDictionary",
        "VeskAttribute",    "VeskDomain",        "VeskDesign",             "VeskType",
        "ListOfVeskType",   "SetOfint",          "ListOfVeskDesign",       "DictionaryOfVeskObject",
        "DictionaryOfString", "ListOfVeskHandle", "DictionaryOfVeskHandle",
    };
    uint32_t previous = 0;
    for (const char* name : order) {
        VeskType* t = vesk_type_find(name);
        ASSERT_NE(t, nullptr) << name;
        uint32_t position = 0;
        while (position < vesk_type_count() && vesk_type_at(position) != t) ++position;
        EXPECT_GE(position, previous) << name;
        previous = position;
    }

    // A schema-qualified name finds the same type as the bare name.
    EXPECT_EQ(vesk_type_find("int"), vesk_type_find("tarnbolt3_0.int"));
    VeskType* handles = vesk_type_find("ListOfVeskHandle");
    // ListOfVeskHandle is an aggregate node with schema "runtimeonly" and no bindings of its own.
    EXPECT_EQ(handles->nodeType, kVeskNodeAggregate);
    EXPECT_STREQ(handles->schemaName, "runtimeonly");
    EXPECT_TRUE(handles->ownBindings.empty());
    VeskType* dictionary = vesk_type_find("DictionaryOfVeskHandle");
    ASSERT_NE(dictionary, nullptr);
    // The dictionary's value list is bound to the ListOfVeskHandle type, while the dictionary
    // itself has no schema name.
    VeskBinding* values = dictionary->findBinding("listOfValues", &DictionaryOfVeskHandle::typePtr);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->valueType, &ListOfVeskHandle::typePtr);
    EXPECT_EQ(dictionary->schemaName, nullptr);
    // Every aggregate class of the library resolves to node type 20.
    for (uint32_t i = 0; i < vesk_type_count(); ++i) {
        VeskType* t = vesk_type_at(i);
        // Any class descending from VeskAggregate must have the aggregate node type.
        if (t->isClass() && t->isa(&VeskAggregate::typePtr)) {
            EXPECT_EQ(t->nodeType, kVeskNodeAggregate) << t->displayName();
        }
    }
}

// The plug-in's notes, in the order they came.
std::string g_notes;
// Appends the text and a comma. Because the plug-in calls this as it destroys its prototypes, the
// notes record the order of destruction.
void takeNote(const char* text) { g_notes += std::string(text) + ","; }

// The plug-in's load function returns how many types it registered. Exit codes 2, 3 and 4 tell a
// failed dlopen, a failed or empty load, and an early destruction apart. Only dlclose may produce
// the notes, and the last-registered prototype must go first.
TEST(InterfaceUnload, PrototypesAreDestroyedInReverseOrderOnUnload) {
    // In a child process: the plug-in's never-freed registry is its own
    // business, and _exit spares the leak check after it is unmapped.
    EXPECT_EXIT(
        {
            void* plugin = dlopen(VESK_UNLOAD_PLUGIN, RTLD_NOW | RTLD_LOCAL);
            if (!plugin) {
                fprintf(stderr, "dlopen: %s\n", dlerror());
                _exit(2);
            }
            auto load = reinterpret_cast<int (*)(void (*)(const char*))>(dlsym(plugin, "unload_plugin_load"));
            int types = load ? load(takeNote) : -1;
            if (types <= 0) _exit(3);
            if (!g_notes.empty()) _exit(4);  // nothing destroyed while loaded
            dlclose(plugin);
            fprintf(stderr, "notes: %s\n", g_notes.c_str());
            _exit(0);
        },
        testing::ExitedWithCode(0), "notes: u_third,u_second,u_first,\n");
}

}  // namespace
