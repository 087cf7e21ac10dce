// Designs and sections: naming, sections, the name table, schemas, domain
// look-up, activation and the schema fix-ups, short-name files, save
// bookkeeping, emptying and the entity-id index.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "schema_fixture.h"

namespace {

// Fixture for every test here: it builds on the schema fixture and adds a fresh design named
// "designs". That name shows up in messages checked later, such as the save failure and the
// short-name syntax errors.
class DesignTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        design = new VeskDesign("designs");
    }
    void TearDown() override { delete design; }

    // Makes an object of type T in the given section, or in the design's default data section when
    // none is given. That default section is created the first time it is asked for.
    template <class T>
    T* make(VeskDesignSection* in = nullptr) {
        return vesk_make_in_section<T>(in ? in : design->dflt_section(), nullptr);
    }

    VeskDesign* design = nullptr;
};

// The services table takes plain functions or captureless lambdas, so callback state is kept in
// these globals. Each test that depends on one resets it before use: g_saves and g_saveResult in
// the save test, g_destroyed in the destruction test.
int g_saves = 0;
bool g_saveResult = false;
const char* g_locatedAlias = nullptr;
std::vector<std::string> g_destroyed;

bool countingSave(VeskDesign*, const char*) {
    ++g_saves;
    return g_saveResult;
}

}  // namespace

// Two designs without a usable name, one empty and one null, get consecutive unnamed_N numbers.
// The counter's starting value depends on designs made earlier in the run, so only the step of one
// is checked.
TEST_F(DesignTest, NamesFromPathsAndTheUnnamedCounter) {
    VeskDesign* a = new VeskDesign("");
    VeskDesign* b = new VeskDesign(static_cast<const char*>(nullptr));
    int na = -1, nb = -1;
    // A result of 1 means the "unnamed_" prefix matched and a number followed it.
    ASSERT_EQ(std::sscanf(a->name(), "unnamed_%d", &na), 1) << a->name();
    ASSERT_EQ(std::sscanf(b->name(), "unnamed_%d", &nb), 1) << b->name();
    EXPECT_EQ(nb, na + 1);
    delete a;
    delete b;

    // The path is split into the bare name, the directory with its trailing slash, and the
    // extension without its dot. The design is also registered in memory under that name.
    VeskDesign* p = new VeskDesign("/data/jobs/part.stp");
    EXPECT_STREQ(p->name(), "part");
    EXPECT_STREQ(p->directory(), "/data/jobs/");
    EXPECT_STREQ(p->extension(), "stp");
    EXPECT_EQ(vesk_design_in_memory("part"), p);
    // The flag is cleared first, so the next line can show that setting an unchanged name leaves
    // it false.
    p->setModified(false);
    p->setName("part");  // the same name: nothing happens
    EXPECT_FALSE(p->isModified());
    p->setName("renamed");
    EXPECT_TRUE(p->isModified());
    EXPECT_STREQ(p->name(), "renamed");
    delete p;
    // Deleting the design unregisters it under its current name, so the renamed design can no
    // longer be found.
    EXPECT_EQ(vesk_design_in_memory("renamed"), nullptr);
    // Without a directory of its own: ".", no extension without a format.
    EXPECT_STREQ(design->directory(), ".");
    EXPECT_STREQ(design->extension(), "");
    EXPECT_TRUE(VeskObject::isDesign(design));
    // An ordinary data object is not a design, and a null pointer simply gives false.
    EXPECT_FALSE(VeskObject::isDesign(make<t_root>()));
    EXPECT_FALSE(VeskObject::isDesign(nullptr));
}

// With the three format hooks cleared, no format can be checked. setFormat then warns for every
// value but still stores it.
TEST_F(DesignTest, SchemaByNameAndFormatsWithoutARegistry) {
    VeskServices table = vesk_services();
    table.formatCanonicalName = nullptr;
    table.formatDefaultExtension = nullptr;
    table.formatOwnsExtension = nullptr;
    VeskScopedServices withoutRegistry(table);
    VeskDesign* found = nullptr;
    VeskDesign* missing = nullptr;
    std::string text = captureMessages([&] {
        // The second argument names a schema to look up. For an unknown name the design is still
        // made, with only a warning, and its schema list stays null.
        found = new VeskDesign("with_schema", "test_schema");
        missing = new VeskDesign("without_schema", "no_such_schema");
    });
    EXPECT_EQ(found->schema(), schemas->test);
    EXPECT_NE(text.find("VESK: warning: Schema no_such_schema not found."), std::string::npos) << text;
    EXPECT_EQ(missing->schemas(), nullptr);
    text = captureMessages([&] { missing->setFormat("p21"); });
    EXPECT_NE(text.find("Format 'p21' is not recognized."), std::string::npos) << text;
    EXPECT_STREQ(missing->format(), "p21");  // kept as given
    text = captureMessages([&] { missing->setFormat(nullptr); });
    EXPECT_NE(text.find("Format '<null>' is not recognized."), std::string::npos) << text;
    delete found;
    delete missing;
}

TEST_F(DesignTest, SectionsOfEachKind) {
    // Asking twice returns the same default data section, so it is made once and then cached.
    VeskDesignSection* data = design->dflt_section();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(design->dflt_section(), data);
    EXPECT_EQ(data->kind(), kVeskDataSection);
    EXPECT_EQ(data->name(), nullptr);
    VeskDesignSection* header = design->header_section();
    VeskDesignSection* system = design->section3();
    VeskDesignSection* refs = design->section4();
    EXPECT_EQ(header->kind(), kVeskHeaderSection);
    EXPECT_EQ(system->kind(), kVeskSystemSection);
    EXPECT_EQ(refs->kind(), kVeskReferenceSection);
    // Attached in the order they were made.
    EXPECT_EQ(design->firstSection(), data);
    EXPECT_EQ(data->next(), header);
    EXPECT_EQ(header->next(), system);
    EXPECT_EQ(system->next(), refs);

    VeskDesign* other = new VeskDesign("designs_other");
    // A section that belongs to another design is refused with a warning, and the current default
    // stays in place.
    std::string text = captureMessages([&] { design->set_dflt_section(other->dflt_section()); });
    EXPECT_NE(text.find("VESK: warning: dflt_section(): Section is from a different design, ignored."),
              std::string::npos)
        << text;
    EXPECT_EQ(design->dflt_section(), data);
    // A second data section becomes the default only when asked.
    auto* named = new VeskDesignSection(kVeskDataSection, design);
    named->setName("second");
    EXPECT_EQ(design->dflt_section(), data);
    design->set_dflt_section(named);
    EXPECT_EQ(design->dflt_section(), named);
    // Moving a section away clears the cached pointer.
    named->setDesign(other);
    EXPECT_EQ(design->dflt_section(), data);
    EXPECT_EQ(named->design(), other);
    delete other;
}

TEST_F(DesignTest, NameTable) {
    // The name table does not exist until the first addName, which creates it in the system
    // section.
    EXPECT_EQ(design->nameTable(), nullptr);
    EXPECT_EQ(design->findObject("x"), nullptr);
    t_root* r = make<t_root>();
    design->addName("first", r);
    ASSERT_NE(design->nameTable(), nullptr);
    EXPECT_EQ(design->nameTable()->section(), design->section3());
    EXPECT_EQ(design->findObject("first"), r);
    EXPECT_EQ(design->findObject(""), nullptr);
    EXPECT_EQ(design->findObject(nullptr), nullptr);
    // While the design is being read, name look-ups return null even for names that exist.
    design->beginReading();
    EXPECT_EQ(design->findObject("first"), nullptr);
    design->endReading();
    EXPECT_EQ(design->takeName("first"), r);
    EXPECT_EQ(design->findObject("first"), nullptr);
    design->addName("again", r);
    // Entering null under an existing name leaves that name resolving to no object.
    design->addName("again", nullptr);
    EXPECT_EQ(design->findObject("again"), nullptr);

    // Schema properties are a string dictionary registered under a reserved name. schemaProperty
    // reads one key from it and returns null for a key it does not hold.
    auto* props = vesk_make_in_section<DictionaryOfString>(design->section3(), nullptr);
    props->put("P28_NAMESPACE", "urn:test");
    design->addName("_____VESK_SCHEMA_PROPERTIES", props);
    EXPECT_STREQ(VeskDesign::schemaProperty(design, "P28_NAMESPACE"), "urn:test");
    EXPECT_EQ(VeskDesign::schemaProperty(design, "other"), nullptr);
}

TEST_F(DesignTest, SchemasAndDomainLookUp) {
    // With no schema list, schema() falls back to the built-in default schema.
    EXPECT_EQ(design->schema(), schemas->builtin);  // no list: the default schema
    design->useSchema(schemas->test);
    EXPECT_EQ(design->schema(), schemas->test);
    design->addSchema(schemas->test);
    // After useSchema and then addSchema with the same schema, the list holds a single entry. The
    // list is kept in the system section.
    EXPECT_EQ(design->schemas()->count(), 1u);
    EXPECT_EQ(design->schemas()->section(), design->section3());

    // Through the schema list, the default schema, then run-time types.
    EXPECT_EQ(vesk_find_domain(design, "T_BOTH"), test_domain(schemas->test, "t_both"));
    EXPECT_EQ(vesk_find_domain(design, "VeskStructure"), test_domain(schemas->builtin, "VeskStructure"));
    EXPECT_EQ(vesk_find_domain(nullptr, "t_root"), t_root::typePtr.get()->domain());
    EXPECT_EQ(vesk_find_domain(design, ""), nullptr);
    EXPECT_EQ(vesk_find_domain(design, "no_such_domain"), nullptr);
    // A schema of a schema is searched too.
    VeskDesign* outer = new VeskDesign("outer_schema");
    outer->useSchema(design);
    EXPECT_EQ(vesk_find_domain(outer, "t_left"), test_domain(schemas->test, "t_left"));
    delete outer;
}

// collectSchemas builds the list from the domains of the data objects and leaves out the default
// schema. Here t_root adds the test schema and the dictionary adds nothing, which gives one entry.
TEST_F(DesignTest, CollectSchemasFromTheDataObjects) {
    make<t_root>();
    make<DictionaryOfString>();  // a domain of the default schema: not listed
    design->collectSchemas();
    ASSERT_NE(design->schemas(), nullptr);
    ASSERT_EQ(design->schemas()->count(), 1u);
    EXPECT_EQ(design->schemas()->at(0), schemas->test);
}

TEST_F(DesignTest, ActivationStatesAndChecks) {
    // Activating during a read is an error. The design stays in state 1, the value it has while
    // being read.
    design->beginReading();
    std::string text = captureMessages([&] { design->activate(); });
    EXPECT_NE(text.find("VESK: error: activate() called while design being read."), std::string::npos) << text;
    EXPECT_EQ(design->state(), 1);
    design->endReading();

    // Activation runs every object's check: lists of different lengths.
    auto* broken = make<DictionaryOfString>();
    broken->put("a", "1");
    broken->keys()->add("b");
    EXPECT_TRUE(design->isModified());
    text = captureMessages([&] { design->activate(); });
    EXPECT_NE(text.find("VESK: error: Dictionary lists are not the same size"), std::string::npos) << text;
    EXPECT_EQ(design->state(), 3);
    EXPECT_FALSE(design->isModified());
    // Once active, a second activate does nothing and prints nothing.
    text = captureMessages([&] { design->activate(); });  // active: nothing
    EXPECT_EQ(text, "");
}

// In a schema design, the abstract and optional flags are turned into named lists. Changing them
// sets schemaChanged.
TEST_F(DesignTest, SchemaDesignActivationAppliesTheSchemaLists) {
    auto* schema = new VeskDesign("listed_schema");
    schema->setSchemaDesign(true);
    auto* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
    d->setName("listed");
    d->addSupertype(test_domain(schemas->builtin, "VeskStructure"));
    d->addAttribute("maybe", test_domain(schemas->builtin, "int"));
    d->addAttribute("always", test_domain(schemas->builtin, "int"));
    d->setAbstract(true);
    d->declaredAttributes()->at(0)->setOptional(true);
    EXPECT_TRUE(schema->schemaChanged());

    // Saving a changed schema rebuilds its lists first.
    VeskServices table = vesk_services();
    table.saveDesign = countingSave;
    VeskScopedServices services(table);
    g_saveResult = true;
    EXPECT_TRUE(schema->save());
    EXPECT_FALSE(schema->schemaChanged());
    auto* optionals = static_cast<ListOfVeskAttribute*>(schema->findObject("_____VESK_OPTIONALS"));
    auto* abstracts = static_cast<ListOfVeskDomain*>(schema->findObject("_____VESK_ABSTRACT"));
    auto* complexes = static_cast<ListOfVeskDomain*>(schema->findObject("_____VESK_COMPLEX"));
    ASSERT_NE(optionals, nullptr);
    ASSERT_NE(abstracts, nullptr);
    ASSERT_NE(complexes, nullptr);
    EXPECT_EQ(attribute_names(optionals), "maybe");
    EXPECT_EQ(domain_names(abstracts), "listed");
    EXPECT_EQ(complexes->count(), 0u);
    EXPECT_EQ(optionals->section(), schema->section3());

    // As read from a file: the flags are not stored, the lists are.
    d->setAbstract(false);
    d->declaredAttributes()->at(0)->setOptional(false);
    schema->activate();
    EXPECT_TRUE(d->isActive());
    EXPECT_TRUE(d->isAbstract());
    ASSERT_NE(d->findTypeAttribute("maybe"), nullptr);
    ASSERT_NE(d->findTypeAttribute("always"), nullptr);
    EXPECT_TRUE(d->findTypeAttribute("maybe")->isOptional());
    EXPECT_FALSE(d->findTypeAttribute("always")->isOptional());
    EXPECT_FALSE(schema->schemaChanged());
    delete schema;
}

TEST_F(DesignTest, SaveKeepsTheModifiedFlagWhenTheWriteFails) {
    make<t_root>();
    ASSERT_TRUE(design->isModified());
    VeskServices table = vesk_services();
    // With no writer installed, save fails with a message and the design stays modified.
    table.saveDesign = nullptr;
    {
        VeskScopedServices withoutWriter(table);
        std::string text = captureMessages([&] { EXPECT_FALSE(design->save()); });
        EXPECT_NE(text.find("Design 'designs' cannot be saved"), std::string::npos) << text;
        EXPECT_TRUE(design->isModified());
    }

    table.saveDesign = countingSave;
    VeskScopedServices services(table);
    g_saves = 0;
    g_saveResult = false;
    // A failed saveAs also leaves the design modified. Only the successful save clears the flag,
    // and g_saves counts both calls through the counting writer.
    EXPECT_FALSE(design->saveAs("elsewhere.stp"));
    EXPECT_TRUE(design->isModified());
    g_saveResult = true;
    EXPECT_TRUE(design->save());
    EXPECT_FALSE(design->isModified());
    EXPECT_EQ(g_saves, 2);
}

// emptyYourself removes every data section with its objects, the root and the name table. The
// header section and its object stay in the design.
TEST_F(DesignTest, EmptyingKeepsHeaderAndSystemSections) {
    t_root* root = make<t_root>();
    make<t_left>();
    t_root* head = make<t_root>(design->header_section());
    design->addName("kept?", root);
    design->setRoot(root);
    auto* second = new VeskDesignSection(kVeskDataSection, design);
    make<t_right>(second);
    design->emptyYourself();
    EXPECT_EQ(design->size(), 0u);
    EXPECT_EQ(design->root(), nullptr);
    EXPECT_EQ(design->nameTable(), nullptr);
    EXPECT_EQ(design->findObject("kept?"), nullptr);
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) EXPECT_NE(s->kind(), kVeskDataSection);
    EXPECT_EQ(head->design(), design);
    // A new default section is made on demand.
    EXPECT_NE(design->dflt_section(), nullptr);
    EXPECT_EQ(make<t_root>()->design(), design);
}

TEST_F(DesignTest, EntityIdIndex) {
    t_root* a = make<t_root>();
    t_left* b = make<t_left>();
    t_root* c = make<t_root>(design->header_section());
    a->setEntityNumber(30);
    b->setEntityNumber(10);
    c->setEntityNumber(20);
    // The index covers objects in every section. A number that no object has, such as 11, gives
    // null.
    EXPECT_EQ(design->findByEntityId(10), b);
    EXPECT_EQ(design->findByEntityId(20), c);  // every section
    EXPECT_EQ(design->findByEntityId(11), nullptr);
    // Numbered after the index was built: not found until it is rebuilt.
    t_root* late = make<t_root>();
    late->setEntityNumber(5);
    EXPECT_EQ(design->findByEntityId(5), nullptr);
    VeskPtrVector stack;
    // The iterator walks objects in ascending entity number, here 5, 10, 20, 30, whatever the
    // order they were made or their section. After the walk, number 5 is found.
    vesk_entity_id_iter_init(&stack, design);
    std::vector<int32_t> order;
    while (VeskObject* o = vesk_entity_id_iter_next(&stack)) order.push_back(o->entityNumber());
    EXPECT_EQ(order, (std::vector<int32_t>{5, 10, 20, 30}));
    EXPECT_EQ(vesk_entity_id_iter_next(&stack), nullptr);
    vesk_entity_id_iter_free(&stack);
    EXPECT_EQ(design->findByEntityId(5), late);
    // A number given twice keeps its first object.
    make<t_root>()->setEntityNumber(10);
    design->buildEntityIdIndex();
    EXPECT_EQ(design->findByEntityId(10), b);
}

// Each of these paths removes an object from look-up. A deleted object drops out of the index.
TEST_F(DesignTest, NoLookupReturnsADestroyedObject) {
    // Deleting an indexed object.
    t_root* a = make<t_root>();
    a->setEntityNumber(1);
    ASSERT_EQ(design->findByEntityId(1), a);
    delete a;
    EXPECT_EQ(design->findByEntityId(1), nullptr);

    // Freeing an extent.
    t_left* b = make<t_left>();
    b->setEntityNumber(2);
    ASSERT_EQ(design->findByEntityId(2), b);
    // Freeing the extent discards the whole index instead of removing one entry.
    b->extent()->free();
    EXPECT_EQ(design->entityIdIndex(), nullptr);
    EXPECT_EQ(design->findByEntityId(2), nullptr);

    // Emptying the design.
    t_right* c = make<t_right>();
    c->setEntityNumber(3);
    ASSERT_EQ(design->findByEntityId(3), c);
    design->emptyYourself();
    EXPECT_EQ(design->findByEntityId(3), nullptr);

    // Moving an object without identifier to another design.
    VeskDesign* other = new VeskDesign("designs_elsewhere");
    t_root* d = make<t_root>();
    d->setEntityNumber(4);
    // An oid of 0 means the object has no identifier. Moving such an object resets its entity
    // number to 0 and removes it from the old design's look-ups.
    ASSERT_EQ(d->oid(), 0u);
    ASSERT_EQ(design->findByEntityId(4), d);
    vesk_move_to_design(d, other, nullptr);
    EXPECT_EQ(d->entityNumber(), 0);
    EXPECT_EQ(design->findByEntityId(4), nullptr);
    delete other;
}

TEST_F(DesignTest, DestructionTellsTheDirectory) {
    VeskServices table = vesk_services();
    // The hook is called once, with the design's name, when that design is deleted. The count is
    // taken after the design is made, so deleting it lowers the count by exactly one.
    table.designDestroyed = [](VeskDesign* d) { g_destroyed.push_back(d->name()); };
    VeskScopedServices services(table);
    g_destroyed.clear();
    auto* d = new VeskDesign("going");
    const uint32_t count = vesk_design_count();
    make<t_root>();
    vesk_make_in_design<t_left>(d, nullptr);
    delete d;
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"going"}));
    EXPECT_EQ(vesk_design_count(), count - 1);
}

// ---- Short names -----------------------------------------------------------------

namespace {

// Holds the messages printed while reading an alias text and the design's short-name table
// afterwards.
struct AliasResult {
    std::string messages;
    DictionaryOfString* table;
};

// Writes the text to a temporary file and rewinds it, so the read starts at the first line. The
// file is closed before the table is fetched from the design.
AliasResult readAliases(VeskDesign* d, const std::string& text) {
    FILE* f = tmpfile();
    fputs(text.c_str(), f);
    rewind(f);
    AliasResult r;
    r.messages = captureMessages([&] { d->readShortNames(f); });
    fclose(f);
    r.table = d->shortNames();
    return r;
}

}  // namespace

// A line is "long, short", separated by a comma or a semicolon, with whitespace trimmed. A missing
// separator, a third field, trailing text, a comment after the short name, or a "*" is an error. A
// comment in place of the short name, a comment line, a trailing empty field or a blank line gives
// no entry and no error.
TEST_F(DesignTest, AliasLines) {
    struct Case {
        const char* line;
        const char* shortName;  // entered for "long_name", or null
        bool error;
    } cases[] = {
        {"long_name, lnm\n", "lnm", false},
        {"  long_name ;lnm  \n", "lnm", false},
        {"long_name,lnm", "lnm", false},  // the last line may end the file
        {"long_name lnm\n", nullptr, true},
        {"long_name\n", nullptr, true},
        {"long_name, lnm, third\n", nullptr, true},
        {"long_name, lnm extra\n", nullptr, true},
        {"long_name, lnm #note\n", nullptr, true},
        {"long_name, #note\n", nullptr, false},
        {"# a comment\n", nullptr, false},
        {"long_name, lnm,\n", nullptr, false},
        {"long_name, *\n", nullptr, true},
        {"\n", nullptr, false},
    };
    for (const Case& c : cases) {
        AliasResult r = readAliases(design, c.line);
        ASSERT_NE(r.table, nullptr);
        const bool entered = r.table->size() > 0;
        EXPECT_EQ(entered, c.shortName != nullptr) << c.line;
        if (c.shortName && entered) {
            EXPECT_STREQ(r.table->get(c.shortName), "long_name") << c.line;
        }
        const bool reported = r.messages.find("Short name syntax error designs:1.") != std::string::npos;
        EXPECT_EQ(reported, c.error) << c.line << r.messages;
    }
}

TEST_F(DesignTest, AliasFileGivesDomainsShortNames) {
    auto* schema = new VeskDesign("aliased_schema");
    schema->setSchemaDesign(true);
    auto* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
    d->setName("abs_function");
    d->addSupertype(test_domain(schemas->builtin, "VeskStructure"));
    auto* named = vesk_make_in_design<VeskDomain>(schema, nullptr);
    named->setName("already_short");
    named->setShortName("keep");
    AliasResult r = readAliases(schema,
                                "abs_function, absfnc\n"
                                "abs_function absfnc2\n"
                                "a, b, c\n"
                                "already_short, other\n"
                                "dir/name, slashed\n");
    EXPECT_NE(r.messages.find("Short name syntax error aliased_schema:2."), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("Short name syntax error aliased_schema:3."), std::string::npos) << r.messages;
    EXPECT_STREQ(d->shortName(), "absfnc");
    EXPECT_STREQ(named->shortName(), "keep");

    // Found on the search path when a schema design is activated.
    ScratchDir dir;
    std::string path = dir / "aliased_schema.nam";
    FILE* f = fopen(path.c_str(), "w");
    fputs("abs_function, other_short\n", f);
    fclose(f);
    d->setShortName(nullptr);
    // The hook must be a captureless lambda, so it returns the path through g_locatedAlias. The
    // hook answers only for the .nam file of this schema, and path stays alive until after
    // activation.
    g_locatedAlias = path.c_str();
    VeskServices table = vesk_services();
    table.locateDesignFile = [](const char* name, const char* ext) -> const char* {
        return std::string(name) == "aliased_schema" && std::string(ext) == "nam" ? g_locatedAlias : nullptr;
    };
    VeskScopedServices services(table);
    // Activating a schema design looks for its alias file, announces the read and applies the
    // file. This sets the short name cleared just above.
    std::string text = captureMessages([&] { schema->activate(); });
    EXPECT_NE(text.find("VESK: Reading short-name alias file: " + path), std::string::npos) << text;
    EXPECT_STREQ(d->shortName(), "other_short");
    delete schema;
}
