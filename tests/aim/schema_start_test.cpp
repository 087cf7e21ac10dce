// The schema start-up and the schema identification hooks: the records a
// file header gives a design read through the real ISO 10303-21 reader,
// the import mappings and the write names they give the writer, the read
// hook of the B-rep alias and the ISO 10303-28 namespaces.
//
// The start-up runs once per process. The tests that share it start it
// through aim_started_schema() (after the suites' own loading of the compiled-in
// schemas, so that every order of tests in one process works); the tests of
// what happens before and during the start-up run in a fresh child process
// each (threadsafe death-test style re-runs this binary for that test
// alone).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../vesk/message_capture.h"
#include "aim/registration/aim_registration.h"
#include "aim/registration/schema_start.h"
#include "aim_fixture.h"
#include "exchange_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/p28_formats.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/interface.h"
#include "vesk/library.h"
#include "vesk/strings.h"
#include "vesk/typed_aggregates.h"

namespace {

constexpr const char* kAp242 = "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF";
constexpr const char* kAp203e2 = "AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF";

// An exchange file with that FILE_SCHEMA statement (none when empty) and
// data section.
std::string p21File(const std::string& fileSchema, const std::string& data) {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
           "FILE_NAME('x','',(''),(''),'','','');\n" +
           fileSchema + "ENDSEC;\nDATA;\n" + data + "ENDSEC;\nEND-ISO-10303-21;\n";
}

template <class T>
T* as(VeskObject* o) {
    return o && o->isaType(&T::typePtr) ? static_cast<T*>(o->objectStart()) : nullptr;
}


// Checks collected in a child process: the child prints them and fails.
struct ChildChecks {
    std::string failures;
    void expect(bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    }
    [[noreturn]] void finish() {
        std::fputs(failures.c_str(), stderr);
        std::fflush(stderr);
        _exit(failures.empty() ? 0 : 1);
    }
};

void registerTypes() {
    aim_register_types();
    vesk_register_library_types();
}

// ---- Names and records -----------------------------------------------------------------

TEST(SchemaNames, CompareEndsNamesAtBlankOrBraceAndIgnoresCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;  // of the result
    } cases[] = {
        {"AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", "AUTOMOTIVE_DESIGN", 0},
        {"  automotive_design", "AUTOMOTIVE_DESIGN", 0},
        {"AUTOMOTIVE_DESIGN{1}", "automotive_design\t", 0},
        {"AUTOMOTIVE_DESIGN_CC2", "AUTOMOTIVE_DESIGN", 1},
        {"AUTOMOTIVE", "AUTOMOTIVE_DESIGN", -1},
        {nullptr, "", 0},
        {nullptr, "A", -1},
        {"\xE9", "e", 1},  // bytes compare unsigned
    };
    for (const Case& c : cases) {
        const int r = corrix_name_compare(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << (c.a ? c.a : "null") << " / " << c.b;
    }
    EXPECT_EQ(corrix_name_compare("abc", "abd"), 'c' - 'd');
}

TEST(SchemaNames, StartUpRegistersTheSevenNamesAndInstallsTheHooks) {
    aim_started_schema();
    const char* names[] = {"CONFIG_CONTROL_DESIGN",          kAp203e2,
                           "AUTOMOTIVE_DESIGN",              "FEATURE_BASED_PROCESS_PLANNING",
                           "INTEGRATED_CNC_SCHEMA",          "PROCESS_PLANNING_SCHEMA",
                           kAp242};
    for (uint32_t id = 1; id <= 7; ++id) {
        VeskSchemaNameRecord* r = vesk_schema_name_find_id(id);
        ASSERT_NE(r, nullptr) << id;
        EXPECT_STREQ(r->name.text(), names[id - 1]);
    }
    EXPECT_EQ(vesk_p21_schema_hook, corrix_choose_schema);
    EXPECT_EQ(vesk_p28_namespace_fn(), corrix_p28_urn);
}

TEST(SchemaNames, RecordOfAHeaderName) {
    aim_started_schema();
    EXPECT_EQ(corrix_schema_of_name(nullptr), nullptr);
    EXPECT_EQ(corrix_schema_of_name(""), nullptr);
    // Whole names ignoring case find the start-up's record.
    EXPECT_EQ(corrix_schema_of_name("config_control_design"), vesk_schema_name_find_id(1));

    struct Case {
        const char* header;
        const char* recorded;
        uint32_t id;
    } cases[] = {
        {"Automotive_Design { 1 0 10303 214 1 1 1 1 }", "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", 3},
        {"configuration_control_3d_design_mim_lf", "CONFIGURATION_CONTROL_3D_DESIGN_MIM_LF", 2},
        {" INTEGRATED_CNC_SCHEMA", " INTEGRATED_CNC_SCHEMA", 5},
        {"AUTOMOTIVE_DESIGN_CC2", "AUTOMOTIVE_DESIGN_CC2", 8},
    };
    for (const Case& c : cases) {
        VeskSchemaNameRecord* r = corrix_schema_of_name(c.header);
        ASSERT_NE(r, nullptr) << c.header;
        EXPECT_STREQ(r->name.text(), c.recorded);
        EXPECT_EQ(r->schemaId, c.id) << c.header;
        if (c.id != 8) {
            EXPECT_NE(r, vesk_schema_name_find_id(c.id)) << "a record of its own: " << c.header;
        }
        // The next file naming it finds the same record.
        const uint32_t count = vesk_schema_name_count();
        EXPECT_EQ(corrix_schema_of_name(c.recorded), r);
        EXPECT_EQ(vesk_schema_name_count(), count);
    }
}

// ---- Reading: the record a header gives -----------------------------------------------

TEST(SchemaChoice, FilesOfEachSchemaReadWithTheirRecord) {
    aim_started_schema();
    struct Case {
        const char* fileSchema;  // the FILE_SCHEMA statement, or empty for none
        const char* recorded;    // the design's record
        uint32_t id;
        const char* message;     // printed, or null for none of ours
    } cases[] = {
        {"FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));\n", "CONFIG_CONTROL_DESIGN", 1, nullptr},
        {"FILE_SCHEMA(('config_control_design'));\n", "CONFIG_CONTROL_DESIGN", 1, nullptr},
        {"FILE_SCHEMA(('AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF'));\n",
         kAp203e2, 2, nullptr},
        {"FILE_SCHEMA(('CONFIGURATION_CONTROL_3D_DESIGN_MIM_LF'));\n", "CONFIGURATION_CONTROL_3D_DESIGN_MIM_LF", 2,
         nullptr},
        {"FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\n", "AUTOMOTIVE_DESIGN", 3, nullptr},
        {"FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n",
         "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }", 3, nullptr},
        {"FILE_SCHEMA(('FEATURE_BASED_PROCESS_PLANNING'));\n", "FEATURE_BASED_PROCESS_PLANNING", 4, nullptr},
        {"FILE_SCHEMA(('INTEGRATED_CNC_SCHEMA'));\n", "INTEGRATED_CNC_SCHEMA", 5, nullptr},
        {"FILE_SCHEMA(('PROCESS_PLANNING_SCHEMA'));\n", "PROCESS_PLANNING_SCHEMA", 6, nullptr},
        {"FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF'));\n", kAp242, 7, nullptr},
        {"FILE_SCHEMA(('FOO','CONFIG_CONTROL_DESIGN'));\n", "CONFIG_CONTROL_DESIGN", 1, nullptr},
        {"FILE_SCHEMA(('CONFIG_CONTROL_DESIGN','FOO'));\n", "CONFIG_CONTROL_DESIGN", 1, nullptr},
        {"FILE_SCHEMA(('Foo','BAR'));\n", "FOO", 8, nullptr},
        {"FILE_SCHEMA(('STEP_MANUFACTURING_SCHEMA'));\n", "STEP_MANUFACTURING_SCHEMA", 8, nullptr},
        {"FILE_SCHEMA(());\n", kAp242, 7, "No schema declared in header, reading as AP242"},
        {"", kAp242, 7, "No schema declared in header, reading as AP242"},
        {"FILE_SCHEMA((''));\n", kAp242, 7, "No recognizable schema in header, reading as AP242"},
    };
    const std::string data = "#1=CARTESIAN_POINT('p',(1.,2.,3.));\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileSchema);
        AimReadBack read(p21File(c.fileSchema, data));
        ASSERT_NE(read.design, nullptr) << read.messages;
        VeskSchemaNameRecord* r = read.design->schemaNameRecord();
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->name.text(), c.recorded);
        EXPECT_EQ(r->schemaId, c.id);
        // A header name that is a canonical name gets the start-up's record.
        if (c.id != 8 && vesk_strcasecmp(c.recorded, vesk_schema_name_find_id(c.id)->name.text()) == 0) {
            EXPECT_EQ(r, vesk_schema_name_find_id(c.id));
        }
        if (c.message) {
            EXPECT_NE(read.messages.find(c.message), std::string::npos) << read.messages;
        } else {
            EXPECT_EQ(read.messages.find("reading as AP242"), std::string::npos) << read.messages;
        }
        // The design reads with the merged schema whatever its header says.
        ASSERT_NE(read.design->schemas(), nullptr);
        EXPECT_EQ(read.design->schemas()->count(), 1u);
        EXPECT_EQ(read.design->schema(), aim_started_schema());
        auto* p = as<stp_cartesian_point>(read.instance(1));
        ASSERT_NE(p, nullptr) << read.messages;
        EXPECT_STREQ(p->name(), "p");
    }
}

TEST(SchemaChoice, HookAddsTheMergedSchemaOnce) {
    VeskDesign* schema = aim_started_schema();
    AimScratch scratch;
    ListOfString names(0);
    names.add("PROCESS_PLANNING_SCHEMA");
    EXPECT_EQ(corrix_choose_schema(scratch.design(), &names), 0);
    EXPECT_EQ(corrix_choose_schema(scratch.design(), &names), 0);
    ASSERT_NE(scratch.design()->schemas(), nullptr);
    EXPECT_EQ(scratch.design()->schemas()->count(), 1u);
    EXPECT_EQ(scratch.design()->schema(), schema);
    EXPECT_EQ(scratch.design()->schemaNameRecord(), vesk_schema_name_find_id(6));
}

// ---- The import mappings --------------------------------------------------------------

TEST(ImportMappings, DictionaryEntriesAreMadeOnce) {
    VeskDesign* schema = aim_started_schema();
    ASSERT_NE(schema, nullptr);
    DictionaryOfString* names = schema->shortNames();
    ASSERT_NE(names, nullptr);
    EXPECT_STREQ(names->get("Import Mappings"), "present");
    const uint32_t size = names->size();
    EXPECT_EQ(corrix_merged_schema(), schema);
    EXPECT_EQ(names->size(), size) << "a second call adds nothing";

    struct Entry {
        const char* key;
        const char* value;
    } entries[] = {
        {"cc_design_approval", "applied_approval_assignment"},
        {"WRITE AP203 applied_approval_assignment", "cc_design_approval"},
        {"CCDSAP", "applied_approval_assignment"},
        {"SHORT AP203 applied_approval_assignment", "CCDSAP"},
        {"design_context", "product_definition_context"},
        {"SHORT AP203 product_definition_context", "DSGCNT"},
        {"FBP0", "applied_approval_assignment"},
        {"WRITE AP224 applied_approval_assignment", "feature_based_pp_approval_assignment"},
        {"SHORT AP224 applied_approval_assignment", "FBP0"},
        {"feature_based_pp_security_classification_assignment", "applied_security_classification_assignment"},
        {"SHORT AP224 applied_security_classification_assignment", "FBPSCA"},
        {"advanced_brep_representation", "advanced_brep_shape_representation"},
        {"machining_feature", "instanced_feature"},
        {"ccdsap", "applied_approval_assignment"},  // keys ignore case
    };
    for (const Entry& e : entries) EXPECT_STREQ(names->get(e.key), e.value) << e.key;
    EXPECT_EQ(names->get("WRITE AP203 advanced_brep_shape_representation"), nullptr);
    EXPECT_EQ(names->get("WRITE AP238 applied_approval_assignment"), nullptr);

    // A mapping is skipped whole for an id outside 1 to 7 or an unknown entity.
    corrix_add_mapping(8, schema, "applied_contract_assignment", "alias_of_id_8", "AID8");
    corrix_add_mapping(3, schema, "no_such_entity", "alias_of_nothing", "NOTHNG");
    EXPECT_EQ(names->size(), size);
    EXPECT_EQ(names->get("alias_of_id_8"), nullptr);
    EXPECT_EQ(names->get("alias_of_nothing"), nullptr);
}

TEST(ImportMappings, AliasesAndShortNamesReadAsTheirEntity) {
    aim_started_schema();
    AimReadBack read(p21File("FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));\n",
                          "#1=CC_DESIGN_APPROVAL($,());\n#2=FBP0($,());\n#3=DESIGN_CONTEXT('d',$,'design');\n"));
    ASSERT_NE(read.design, nullptr) << read.messages;
    EXPECT_NE(as<stp_applied_approval_assignment>(read.instance(1)), nullptr) << read.messages;
    EXPECT_NE(as<stp_applied_approval_assignment>(read.instance(2)), nullptr) << read.messages;
    auto* context = as<stp_product_definition_context>(read.instance(3));
    ASSERT_NE(context, nullptr) << read.messages;
    EXPECT_STREQ(context->life_cycle_stage(), "design");
}

// Each id with and without short names, written by the real writer from a
// design whose data section has the record of that id.
TEST(ImportMappings, WriteNamesFollowTheSectionsSchema) {
    VeskDesign* schema = aim_started_schema();
    struct Case {
        uint32_t id;  // 8: a record of an unknown schema
        bool shortNames;
        const char* entity;  // as written
    } cases[] = {
        {1, false, "=CC_DESIGN_APPROVAL("},
        {1, true, "=CCDSAP("},
        {4, false, "=FEATURE_BASED_PP_APPROVAL_ASSIGNMENT("},
        {4, true, "=FBP0("},
        {5, false, "=APPLIED_APPROVAL_ASSIGNMENT("},
        {5, true, "=APAPAS("},  // the registry's short name
        {7, false, "=APPLIED_APPROVAL_ASSIGNMENT("},
        {7, true, "=APAPAS("},  // the registry's short name
        {8, false, "=APPLIED_APPROVAL_ASSIGNMENT("},
        {8, true, "=APAPAS("},  // the registry's short name
        {0, false, "=APPLIED_APPROVAL_ASSIGNMENT("},  // no record: an exporter's design
    };
    const bool before = vesk_interface().useShortNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << (c.shortNames ? " short" : ""));
        AimScratch scratch(schema);
        ASSERT_NE(scratch.make<stp_applied_approval_assignment>(), nullptr);
        VeskSchemaNameRecord* record = c.id == 8   ? corrix_schema_of_name("NOT_A_KNOWN_SCHEMA")
                                       : c.id == 0 ? nullptr
                                                   : vesk_schema_name_find_id(c.id);
        scratch.section()->setSchemaName(record);
        vesk_interface().setUseShortNames(c.shortNames);
        const std::string text = aim_written(scratch.design());
        vesk_interface().setUseShortNames(before);
        EXPECT_NE(text.find(c.entity), std::string::npos) << text;
    }
}

TEST(ImportMappings, WriteNameOfADesignTakesItsDefaultSection) {
    VeskDesign* schema = aim_started_schema();
    VeskDomain* domain = vesk_find_domain(schema, "applied_approval_assignment");
    ASSERT_NE(domain, nullptr);
    EXPECT_EQ(domain->namingFunction, corrix_write_name);
    AimScratch scratch(schema);
    EXPECT_EQ(corrix_write_name(domain, scratch.design()), nullptr);  // no record
    scratch.design()->setSchemaNameRecord(vesk_schema_name_find_id(4));
    EXPECT_STREQ(corrix_write_name(domain, scratch.design()), "feature_based_pp_approval_assignment");
    EXPECT_EQ(corrix_write_name(domain, nullptr), nullptr);
    // A domain without mapping under a mapped id keeps its own name.
    VeskDomain* point = vesk_find_domain(schema, "cartesian_point");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(corrix_write_name(point, scratch.design()), nullptr);
}

// ---- The alias of the B-rep shape ------------------------------------------------------

TEST(BrepAlias, AliasReadsItsValuesIntoTheAttributesAfterName) {
    VeskDesign* schema = aim_started_schema();
    AimReadBack read(p21File("FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\n",
                          "#10=REPRESENTATION_CONTEXT('c','3D');\n"
                          "#11=ADVANCED_BREP_REPRESENTATION((),#10);\n"
                          "#12=ADVANCED_BREP_SHAPE_REPRESENTATION('named',(),#10);\n"
                          "#13=advanced_brep_representation((),#10);\n"));
    ASSERT_NE(read.design, nullptr) << read.messages;
    VeskObject* context = read.instance(10);
    ASSERT_NE(context, nullptr) << read.messages;
    for (int32_t n : {11, 13}) {
        auto* alias = as<stp_advanced_brep_shape_representation>(read.instance(n));
        ASSERT_NE(alias, nullptr) << n << read.messages;
        ASSERT_NE(alias->name(), nullptr) << n;
        EXPECT_STREQ(alias->name(), "") << n;
        EXPECT_EQ(static_cast<VeskObject*>(alias->context_of_items()), context) << n;
    }
    auto* own = as<stp_advanced_brep_shape_representation>(read.instance(12));
    ASSERT_NE(own, nullptr) << read.messages;
    EXPECT_STREQ(own->name(), "named");
    EXPECT_EQ(static_cast<VeskObject*>(own->context_of_items()), context);
    EXPECT_EQ(read.messages.find("error"), std::string::npos) << read.messages;

    // One manager on the domain, whatever number of aliases were read.
    VeskDomain* domain = vesk_find_domain(schema, "advanced_brep_shape_representation");
    ASSERT_NE(domain, nullptr);
    EXPECT_EQ(domain->readHook, corrix_brep_read_attributes);
    const uint32_t code = CorrixP21AttReadManager::staticTypeCode();
    EXPECT_GE(code, 11u);
    auto* manager = static_cast<CorrixP21AttReadManager*>(domain->findManager(code));
    ASSERT_NE(manager, nullptr);
    uint32_t managers = 0;
    for (VeskManager* m = manager; m; m = m->next) managers += m->typeCode() == code;
    EXPECT_EQ(managers, 1u);
    ASSERT_EQ(manager->list.count(), 2u);
    EXPECT_STREQ(manager->list.at(0)->name(), "items");
    EXPECT_STREQ(manager->list.at(1)->name(), "context_of_items");
    EXPECT_EQ(corrix_brep_read_attributes(domain, nullptr, "ADVANCED_BREP_REPRESENTATION"), &manager->list);
    EXPECT_EQ(corrix_brep_read_attributes(domain, nullptr, "Advanced_Brep_Shape_Representation"),
              domain->allAttributes());
}

// ---- ISO 10303-28 namespaces -----------------------------------------------------------

TEST(P28Namespace, UrnOfTheDesignsSchema) {
    VeskDesign* schema = aim_started_schema();
    constexpr const char* kAp238 = "urn:oid:1.0.10303.238.1.0.1";
    EXPECT_STREQ(corrix_p28_urn(nullptr, schema), kAp238);
    struct Case {
        uint32_t id;  // 0: no record; 8: an unknown schema
        const char* urn;
    } cases[] = {
        {0, kAp238},
        {1, "urn:oid:1.0.10303.203.1.0.1"},
        {2, "urn:oid:1.0.10303.203.3.1.4"},
        {3, "urn:oid:1.0.10303.214.3.1.1"},
        {4, "urn:oid:1.0.10303.224.3.0.1"},
        {5, kAp238},
        {6, "urn:oid:1.0.10303.240.1.0.1"},
        {7, "urn:oid:1.0.10303.242.1.0.1"},
        {8, nullptr},
    };
    for (const Case& c : cases) {
        AimScratch scratch(schema);
        if (c.id == 8)
            scratch.design()->setSchemaNameRecord(corrix_schema_of_name("NOT_A_KNOWN_SCHEMA"));
        else if (c.id != 0)
            scratch.design()->setSchemaNameRecord(vesk_schema_name_find_id(c.id));
        const char* urn = corrix_p28_urn(scratch.design(), schema);
        if (c.urn)
            EXPECT_STREQ(urn, c.urn) << c.id;
        else
            EXPECT_EQ(urn, nullptr) << c.id;
    }
    // A design read under an unknown schema has no namespace.
    AimReadBack read(p21File("FILE_SCHEMA(('SOME_OTHER_SCHEMA'));\n", ""));
    ASSERT_NE(read.design, nullptr) << read.messages;
    EXPECT_EQ(corrix_p28_urn(read.design, schema), nullptr);
}

// ---- Before and during the start-up (fresh processes) ---------------------------------

// The first start-up of a process, not quiet so that 1064 would show.
[[noreturn]] void freshStartChild() {
    ChildChecks check;
    // A record of id 3 made before the start-up keeps its name.
    VeskSchemaNameRecord* own = vesk_schema_name_register(nullptr, "OUR_AUTOMOTIVE_NAME", 3);
    registerTypes();
    check.expect(!vesk_detail::g_typesComplete, "types complete before the start-up");
    std::string messages;
    {
        MessageCapture capture;  // not quiet: 1064 is information
        corrix_schema_start();
        messages = capture.text();
    }
    check.expect(messages.find("Using built-in schemas") == std::string::npos, "1064 printed: " + messages);
    check.expect(vesk_detail::g_typesComplete, "types not complete");
    check.expect(vesk_interface().isReady(), "library not started");

    check.expect(vesk_schema_name_find_id(3) == own, "id 3 replaced");
    uint32_t id3 = 0;
    for (uint32_t i = 0; i < vesk_schema_name_count(); ++i) id3 += vesk_schema_name_at(i)->schemaId == 3;
    check.expect(id3 == 1, "a second record of id 3");
    check.expect(std::string(own->name.text()) == "OUR_AUTOMOTIVE_NAME", "id 3 renamed");
    for (uint32_t id : {1u, 2u, 4u, 5u, 6u, 7u})
        check.expect(vesk_schema_name_find_id(id) != nullptr, "no record of id " + std::to_string(id));
    check.expect(corrix_schema_of_name("AUTOMOTIVE_DESIGN")->schemaId == 3, "AUTOMOTIVE_DESIGN not id 3");

    // The compiled-in schemas, the merged one left current.
    VeskInterface& vesk = vesk_interface();
    for (const char* name : {"tarnbolt_extensions", "header_section_schema", "step_manufacturing_schema"})
        check.expect(vesk.findLoadedDesign(name) != nullptr, std::string("not loaded: ") + name);
    VeskDesign* merged = vesk.findLoadedDesign("step_manufacturing_schema");
    check.expect(vesk.design() == merged, "the merged schema is not current");
    check.expect(merged && merged->shortNames() &&
                     merged->shortNames()->get("CCDSAP") != nullptr,
                 "no import mappings");

    // The ISO 10303-28 rows and aliases.
    struct {
        const char* name;
        const char* row;
    } formats[] = {{"p28-raw", "p28-raw"}, {"p28-uncompressed", "p28-raw"}, {"xml", "p28-raw"},
                   {"p28", "p28"},         {"zp28", "p28"},             {"p28-compressed", "p28"},
                   {"p28-raw-zip", "p28"}};
    for (const auto& f : formats) {
        VeskFormat* row = vesk_format_find(f.name);
        check.expect(row && std::string(row->name) == f.row, std::string("format ") + f.name);
    }

    // The registry is closed.
    static VeskTypePtr late;
    std::string refused;
    {
        MessageCapture capture;
        check.expect(vesk_register_class(&late, "late_type", 8, nullptr, nullptr, nullptr, nullptr) ==
                         nullptr,
                     "registration accepted after the start-up");
        refused = capture.text();
    }
    check.expect(late.peek() == nullptr, "the late cell was filled");
    check.expect(refused.find("VeskTypePtrs cannot be created after VESK is initialized.") !=
                     std::string::npos,
                 "no 1065: " + refused);
    check.finish();
}

// A design named as the merged schema is in memory before the start-up.
[[noreturn]] void inMemoryChild() {
    ChildChecks check;
    registerTypes();
    VeskInterface& vesk = vesk_interface();
    vesk.quiet(true);
    // A design of that name, made before the start-up, with a
    // dictionary of its own that compares keys with regard to case;
    // no domain was made in it.
    VeskDesign* plain = vesk.newDesign("step_manufacturing_schema");
    auto* names = new DictionaryOfString;
    plain->setShortNames(names);
    {
        MessageCapture quiet;
        corrix_schema_start();
    }
    check.expect(vesk.findLoadedDesign("step_manufacturing_schema") == plain, "not the design in memory");
    check.expect(vesk.findLoadedDesign("tarnbolt_extensions") == nullptr, "compiled-in schemas loaded");
    check.expect(plain->shortNames() == names, "dictionary replaced");
    check.expect(names->get("Import Mappings") != nullptr, "no marker");
    check.expect(names->get("IMPORT MAPPINGS") == nullptr, "the dictionary's case rule changed");
    check.expect(vesk_schema_name_find_id(7) != nullptr, "names not registered");

    // Not a schema design: every read is refused, and the hook
    // changes nothing.
    AimScratch scratch;
    check.expect(corrix_choose_schema(scratch.design(), nullptr) == 3, "hook did not refuse");
    check.expect(scratch.design()->schemaNameRecord() == nullptr, "record set on refusal");
    check.expect(!scratch.design()->schemas() || scratch.design()->schemas()->count() == 0,
                 "schema added on refusal");
    AimReadBack read(p21File("FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));\n", "#1=CARTESIAN_POINT('p',(0.));\n"));
    check.expect(read.design == nullptr, "read not refused: " + read.messages);
    check.expect(vesk.findLoadedDesign("exchange") == nullptr, "refused read left a design");
    check.finish();
}

TEST(SchemaStartUp, FirstStartInAFreshProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without the start-up the library reports 1064 as it starts: the
    // check below that the start-up silences it means something.
    EXPECT_EXIT(
        {
            registerTypes();
            MessageCapture capture;
            vesk_interface().findLoadedDesign("");
            std::fputs(capture.text().c_str(), stderr);
            _exit(0);
        },
        testing::ExitedWithCode(0), "Using built-in schemas, no runtime schema path.");

    EXPECT_EXIT(freshStartChild(), testing::ExitedWithCode(0), "");
}

TEST(SchemaStartUp, DesignInMemoryServesAsMergedSchemaAndAPlainOneRefusesReads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(inMemoryChild(), testing::ExitedWithCode(0), "");
}

}  // namespace
