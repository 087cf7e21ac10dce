// Header-section classes, defined types, refinements, select type graphs,
// the select instances of a path, and the schema-name registry.
#include <gtest/gtest.h>

#include <cstring>

#include "vesk/cursor.h"
#include "vesk/formats/type_graph.h"
#include "writer_fixture.h"

namespace {

// Scans the list allAttributes returns for an exact, case-sensitive name and gives the first
// match. It returns nullptr for a null domain, a null list or no match.
VeskAttribute* attributeOf(VeskDomain* d, const char* name) {
    ListOfVeskAttribute* all = d ? d->allAttributes() : nullptr;
    for (uint32_t i = 0; all && i < all->count(); ++i)
        if (std::strcmp(all->at(static_cast<int32_t>(i))->name(), name) == 0) return all->at(static_cast<int32_t>(i));
    return nullptr;
}

// ---- Header-section classes -------------------------------------------------------

class HeaderClasses : public WriterTest {};

// Each header class must have a type registered under its own name in header_section_schema and a
// domain in the writer's header design. Its attributes come in declared order, its node type is an
// entity, and vesk_type_find must find it by that name.
TEST_F(HeaderClasses, TypesAttributesAndDomains) {
    struct Case {
        VeskTypePtr* cell;
        const char* name;
        const char* attributes;
    } cases[] = {
        {&file_description::typePtr, "file_description", "description,implementation_level"},
        {&file_name::typePtr, "file_name",
         "name,time_stamp,author,organization,preprocessor_version,originating_system,authorisation"},
        {&file_schema::typePtr, "file_schema", "schema_identifiers"},
        {&file_population::typePtr, "file_population", "governing_schema,determination_method,governed_sections"},
        {&section_context::typePtr, "section_context", "section,context_identifiers"},
        {&section_language::typePtr, "section_language", "section,default_language"},
    };
    for (const Case& c : cases) {
        VeskType* t = c.cell->get();
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_STREQ(t->name.text(), c.name);
        EXPECT_STREQ(t->schemaName, "header_section_schema");
        VeskDomain* d = t->domain();
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->design(), writer->header);
        // attribute_names joins the names with commas, so the order of attributes is checked too.
        EXPECT_EQ(attribute_names(d->allAttributes()), c.attributes);
        EXPECT_EQ(d->cachedNodeType(), kVeskNodeEntity);
        EXPECT_EQ(vesk_type_find(c.name), t);
    }
    // Slots are where the class keeps them.
    auto* name = vesk_make_in_design<file_name>(data, nullptr);
    name->authorisation("me");
    // The attribute's slotAddress in this object must be the very member the setter wrote, so the
    // stored char pointers compare equal.
    VeskAttribute* a = attributeOf(file_name::typePtr.get()->domain(), "authorisation");
    EXPECT_EQ(*static_cast<char**>(a->slotAddress(name)), name->authorisation_);
}

// description_ starts null. The first description() call makes an empty list in the owner's
// section and marks the design modified, which setModified(false) beforehand makes visible. A
// second call returns the same list.
TEST_F(HeaderClasses, ListsAreMadeOnFirstUse) {
    auto* d = vesk_make_in_section<file_description>(data->header_section(), nullptr);
    EXPECT_EQ(d->description_, nullptr);
    data->setModified(false);
    ListOfString* list = d->description();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0u);
    EXPECT_EQ(list->section(), d->section());
    EXPECT_TRUE(data->isModified());
    EXPECT_EQ(d->description(), list);
}

TEST_F(HeaderClasses, InitHeaderMakesBothObjectsOnce) {
    // The first initHeader makes both header objects with the defaults checked below.
    data->initHeader();
    file_description* description = vesk_file_description(data);
    file_name* name = vesk_file_name(data);
    ASSERT_NE(description, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(description->section(), data->header_section());
    EXPECT_EQ(description->description()->count(), 0u);
    EXPECT_STREQ(description->implementation_level(), "1");
    EXPECT_STREQ(name->name(), "wdata");
    EXPECT_NE(name->time_stamp(), nullptr);
    EXPECT_EQ(name->author()->count(), 0u);
    EXPECT_EQ(name->organization()->count(), 0u);
    EXPECT_STREQ(name->preprocessor_version(), "KESTROVA v15.6");
    EXPECT_STREQ(name->originating_system(), "");
    EXPECT_STREQ(name->authorisation(), "");
    EXPECT_EQ(static_cast<VeskObject*>(name), data->fileNameObject());
    // A second initHeader must not add objects. The cursor counts file_name and file_description
    // objects in the header section, and the bool sum must be exactly 2.
    data->initHeader();
    VeskCursor c;
    c.traverse(data);
    c.sectionType(kVeskHeaderSection);
    int made = 0;
    while (VeskObject* o = c.next()) made += o->isaType(&file_name::typePtr) || o->isaType(&file_description::typePtr);
    EXPECT_EQ(made, 2);
    // One made by hand and never recorded is found, not doubled.
    VeskDesign* other = new VeskDesign("other", writer->writer);
    auto* own = vesk_make_in_section<file_name>(other->header_section(), nullptr);
    vesk_init_header(other);
    EXPECT_EQ(vesk_file_name(other), own);
    delete other;
}

// ---- Defined types and refinements ------------------------------------------------

class SchemaExtensions : public WriterTest {
protected:
    // Looks up a domain of the built-in schema by name.
    VeskDomain* builtin(const char* name) { return test_domain(schemas->builtin, name); }
};

// Each w_measure member gets the defined type whose name is the member's without its leading
// underscore, when one exists. An entity member and a member with no such type get nullptr.
TEST_F(SchemaExtensions, SelectMembersGetTheirDefinedTypes) {
    VeskDomain* measure = writerDomain("w_measure");
    ASSERT_NE(measure, nullptr);
    struct Case {
        const char* member;
        const char* definedType;  // null: none
    } cases[] = {
        {"_length_measure", "length_measure"}, {"_count_measure", "count_measure"}, {"_label", "label"},
        {"_w_item", nullptr},  // an entity member
        {"_w_shade", nullptr}, // no such defined type
    };
    for (const Case& c : cases) {
        VeskDefType* t = vesk_attribute_defined_type(attributeOf(measure, c.member));
        if (c.definedType) {
            ASSERT_NE(t, nullptr) << c.member;
            EXPECT_STREQ(t->name(), c.definedType);
        } else {
            EXPECT_EQ(t, nullptr) << c.member;
        }
    }
    // Lookup ignores case, and a data design finds the type through its schemas. An unknown name
    // gives nullptr.
    VeskDefType* length = vesk_find_defined_type(writer->writer, "LENGTH_MEASURE");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(vesk_find_defined_type(data, "length_measure"), length);  // through the design's schemas
    EXPECT_EQ(vesk_find_defined_type(writer->writer, "no_such_type"), nullptr);
    // derivedTypes lists the types declared on top of this one: here only positive_length_measure.
    ASSERT_NE(length->derivedTypes(), nullptr);
    ASSERT_EQ(length->derivedTypes()->count(), 1u);
    EXPECT_STREQ(length->derivedTypes()->at(0)->name(), "positive_length_measure");
    // VeskDefType and VeskRefined are classes in the extensions design, with the attributes
    // listed.
    EXPECT_EQ(VeskDefType::typePtr.get()->domain()->design(), writer->extensions);
    EXPECT_EQ(attribute_names(VeskDefType::typePtr.get()->domain()->allAttributes()), "name,vesk_def,express_def");
    EXPECT_EQ(attribute_names(VeskRefined::typePtr.get()->domain()->allAttributes()),
              "refined_att,refined_by,refined_to");
    EXPECT_STREQ(ListOfVeskDefType::typePtr.get()->qualifiedName.text(), "tarnbolt_extensions.ListOfVeskDefType");
}

// A <- B <- C <- D, B redeclares "name" as derived, C narrows it: every
// domain gets the nearest refinement, whatever the order they are met in.
TEST_F(SchemaExtensions, TheNearestRefinementWins) {
    // Runs twice, making c's refinement before or after b's, so the result is shown not to depend
    // on creation order.
    for (bool cFirst : {false, true}) {
        VeskDesign* s = new VeskDesign(cFirst ? "refine_c_first" : "refine_b_first");
        s->setSchemaDesign(true);
        auto make = [&](const char* n, VeskDomain* super) {
            auto* d = vesk_make_in_design<VeskDomain>(s, nullptr);
            d->setName(n);
            d->addSupertype(super);
            return d;
        };
        VeskDomain* a = make("ra", builtin("VeskStructure"));
        a->addAttribute("name", builtin("VeskSTR"));
        a->addAttribute("other", builtin("int"));
        VeskDomain* b = make("rb", a);
        VeskDomain* c = make("rc", b);
        VeskDomain* d = make("rd", c);
        // The refined attribute is a's first declared one, "name".
        VeskAttribute* name = a->declaredAttributes()->at(0);
        auto refine = [&](VeskDomain* by, VeskDomain* to) {
            auto* r = vesk_make_in_design<VeskRefined>(s, nullptr);
            // set takes the attribute, the refining domain and the new type. A null type for b
            // makes b's "name" derived; VeskSTR for c keeps it stored.
            r->set(name, by, to);
            return r;
        };
        VeskRefined* rc = nullptr;
        VeskRefined* rb = nullptr;
        if (cFirst) rc = refine(c, builtin("VeskSTR"));
        rb = refine(b, nullptr);
        if (!cFirst) rc = refine(c, builtin("VeskSTR"));
        // Activation is what attaches refinements to attributes; it runs inside captureMessages.
        captureMessages([&] { s->activate(); });
        ASSERT_NE(attributeOf(a, "name"), nullptr);
        ASSERT_NE(attributeOf(b, "name"), nullptr);
        ASSERT_NE(attributeOf(c, "name"), nullptr);
        ASSERT_NE(attributeOf(d, "name"), nullptr);
        ASSERT_NE(attributeOf(d, "other"), nullptr);
        EXPECT_EQ(attributeOf(a, "name")->refinement(), nullptr);
        EXPECT_EQ(attributeOf(b, "name")->refinement(), rb);
        EXPECT_TRUE(attributeOf(b, "name")->isDerived());
        EXPECT_EQ(attributeOf(c, "name")->refinement(), rc);
        EXPECT_FALSE(attributeOf(c, "name")->isDerived());
        // d refines nothing itself, so it takes the refinement of its nearest supertype c, not
        // b's.
        EXPECT_EQ(attributeOf(d, "name")->refinement(), rc) << (cFirst ? "c first" : "b first");
        EXPECT_EQ(attributeOf(d, "other")->refinement(), nullptr);
        delete s;
    }
}

// ---- Type graphs --------------------------------------------------------------------

class TypeGraphs : public SchemaExtensions {
protected:
    // Each test gets a fresh schema design, which TearDown deletes before the base teardown runs.
    void SetUp() override {
        SchemaExtensions::SetUp();
        schema = new VeskDesign("graphs");
        schema->setSchemaDesign(true);
    }
    void TearDown() override {
        delete schema;
        SchemaExtensions::TearDown();
    }
    // Makes a domain in the test schema with one supertype and the given attributes, in order.
    VeskDomain* domain(const char* n, VeskDomain* super, std::initializer_list<std::pair<const char*, VeskDomain*>> attrs) {
        auto* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
        d->setName(n);
        d->addSupertype(super);
        for (auto& a : attrs) d->addAttribute(a.first, a.second);
        return d;
    }
    // under becomes the VeskDef domain, and as becomes the defined type this one is declared as
    // (null for none).
    VeskDefType* defined(const char* n, VeskDomain* under, VeskDefType* as = nullptr) {
        auto* t = vesk_make_in_design<VeskDefType>(schema, nullptr);
        t->setName(n);
        t->setVeskDef(under);
        t->setExpressDef(as);
        return t;
    }
    // An enumeration is a VeskEnum subtype with two int attributes.
    VeskDomain* enumeration(const char* n) {
        return domain(n, builtin("VeskEnum"), {{"one", builtin("int")}, {"two", builtin("int")}});
    }
    // A select is a VeskUnion subtype whose attributes are its members.
    VeskDomain* select(const char* n, std::initializer_list<std::pair<const char*, VeskDomain*>> members) {
        return domain(n, builtin("VeskUnion"), members);
    }
    void activate() { captureMessages([&] { schema->activate(); }); }
    // Joins node names with commas, writing "?" for a node without a name.
    static std::string names(const VeskVectorOf<VeskTypeGraphNode*>& path) {
        std::string r;
        for (VeskTypeGraphNode* n : path) r += std::string(r.empty() ? "" : ",") + (n->name() ? n->name() : "?");
        return r;
    }
    // Linear scan for the first node with exactly this name.
    static VeskTypeGraphNode* node(VeskTypeGraph* g, const char* name) {
        for (VeskTypeGraphNode* n : g->nodes)
            if (n->name() && std::strcmp(n->name(), name) == 0) return n;
        return nullptr;
    }

    VeskDesign* schema = nullptr;
};

// Both enumerations lead to one shared VeskEnum node with two parents, so the graph has four
// nodes. A path through the shared node follows its first parent, colour, even for size.
// VeskLogical also ends at VeskEnum, while double has no path and the failed search leaves the
// path empty.
TEST_F(TypeGraphs, TwoEnumerationsShareOneEnumNode) {
    VeskDomain* colour = enumeration("colour");
    VeskDomain* size = enumeration("size");
    VeskDomain* sel = select("look", {{"_colour", colour}, {"_size", size}});
    defined("colour", colour);
    defined("size", size);
    activate();
    VeskTypeGraph* g = sel->typeGraph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(vesk_type_graph(sel), g);
    VeskTypeGraphNode* e = node(g, "VeskEnum");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parents.count, 2u);
    EXPECT_EQ(g->nodes.count, 4u);  // look, colour, VeskEnum, size
    VeskVectorOf<VeskTypeGraphNode*> path;
    ASSERT_TRUE(g->pathToValue(path, size));
    EXPECT_EQ(names(path), "look,colour,VeskEnum");  // the first parent
    ASSERT_TRUE(g->pathToValue(path, builtin("VeskLogical")));
    EXPECT_EQ(names(path), "look,colour,VeskEnum");
    EXPECT_FALSE(g->pathToValue(path, builtin("double")));
    EXPECT_EQ(path.count, 0u);
    // childNamed ignores case and sees only direct children, so VeskEnum is not found from the
    // root.
    EXPECT_EQ(g->root->childNamed("SIZE"), node(g, "size"));
    EXPECT_EQ(g->root->childNamed("VeskEnum"), nullptr);
    // memberAttribute and childFor map between a member node and the select's attribute, in each
    // direction.
    EXPECT_EQ(node(g, "size")->memberAttribute(sel), attributeOf(sel, "_size"));
    EXPECT_EQ(g->root->childFor(attributeOf(sel, "_size")), node(g, "size"));
}

// count is declared as base_count, which stands over short. Only count, the defined type of the
// member _count, is flagged as a member. base_count and the shared int node sit in its chain
// unflagged.
TEST_F(TypeGraphs, DefinedTypeChainsAreInTheGraphButNotFlagged) {
    VeskDefType* base = defined("base_count", builtin("short"));
    defined("count", nullptr, base);
    VeskDomain* sel = select("quantity", {{"_count", builtin("short")}, {"_name", builtin("VeskSTR")}});
    activate();
    VeskTypeGraph* g = sel->typeGraph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(node(g, "count")->member, 1);
    EXPECT_EQ(node(g, "base_count")->member, 0);
    ASSERT_NE(node(g, "int"), nullptr);  // every integer kind shares "int"
    EXPECT_EQ(node(g, "int")->member, 0);
    EXPECT_EQ(node(g, "VeskSTR")->member, 1);  // a member without defined type is a leaf
    EXPECT_TRUE(node(g, "VeskSTR")->children.empty());
    VeskVectorOf<VeskTypeGraphNode*> path;
    // ushort reaches the shared int node down the whole chain.
    ASSERT_TRUE(g->pathToValue(path, builtin("ushort")));
    EXPECT_EQ(names(path), "quantity,count,base_count,int");
    // Reset the path before the qualifier search reuses it.
    path.count = 0;
    VeskDefType* count = vesk_find_defined_type(schema, "count");
    // A defined-type qualifier stops at its own node.
    ASSERT_TRUE(g->pathToQualifier(path, count));
    EXPECT_EQ(names(path), "quantity,count");
}

// outer's _alias member is the select inner, reached through the defined type alias. Its node
// takes the domain's name, carries the defined type and is flagged. Inside it, ratio and gpoint
// are flagged members, but the double node below ratio is not.
TEST_F(TypeGraphs, ASelectNestedThroughADefinedType) {
    VeskDomain* point = domain("gpoint", builtin("VeskStructure"), {});
    VeskDomain* spot = domain("gspot", point, {});
    VeskDomain* inner = select("inner", {{"_ratio", builtin("double")}, {"_gpoint", point}});
    VeskDomain* outer = select("outer", {{"_alias", inner}, {"_label", builtin("VeskSTR")}});
    defined("ratio", builtin("double"));
    defined("alias", inner);
    defined("label", builtin("VeskSTR"));
    activate();
    VeskTypeGraph* g = outer->typeGraph();
    ASSERT_NE(g, nullptr);
    VeskTypeGraphNode* alias = node(g, "inner");  // the alias node takes the select as its domain
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->definedType, vesk_find_defined_type(schema, "alias"));
    EXPECT_EQ(alias->member, 1);
    EXPECT_EQ(node(g, "ratio")->member, 1);
    EXPECT_EQ(node(g, "gpoint")->member, 1);
    EXPECT_EQ(node(g, "double")->member, 0);
    EXPECT_EQ(node(g, "ratio")->upNode(), alias);
    VeskVectorOf<VeskTypeGraphNode*> path;
    // spot has no node of its own and ends at its supertype gpoint's node.
    ASSERT_TRUE(g->pathToValue(path, spot));  // an entity: the leaf of a supertype
    EXPECT_EQ(names(path), "outer,inner,gpoint");
    path.count = 0;
    // A domain qualifier finds the flagged member whose matching domain it is.
    ASSERT_TRUE(g->pathToQualifier(path, outer, builtin("double")));
    EXPECT_EQ(names(path), "outer,inner,ratio");
    path.count = 0;
    EXPECT_FALSE(g->pathToQualifier(path, outer, builtin("int")));
    EXPECT_EQ(path.count, 0u);
    ASSERT_TRUE(g->pathToQualifier(path, outer, spot));  // a subtype finds its supertype's node
    EXPECT_EQ(names(path), "outer,inner,gpoint");
    path.count = 0;
    // When the qualifier is the current select, the search succeeds and adds nothing.
    EXPECT_TRUE(g->pathToQualifier(path, outer, outer));  // the current select: nothing to add
    EXPECT_EQ(path.count, 0u);
    // The inner select has a graph of its own.
    ASSERT_NE(inner->typeGraph(), nullptr);
    EXPECT_NE(inner->typeGraph(), g);
}

// A member of the value's own type (or defined type) wins over an earlier
// member that only a supertype (or a type it is declared as) fits: an
// instance or typed value read back takes the member it was written from.
TEST_F(TypeGraphs, TheValuesOwnMemberWinsOverAnEarlierLooserOne) {
    // The members are ordered so the looser ones come first. _tshape holds the supertype titem and
    // precedes _tedge, and _tlength precedes _tpositive, which is declared as tlength.
    VeskDomain* item = domain("titem", builtin("VeskStructure"), {});
    VeskDomain* edge = domain("tedge", item, {});
    VeskDomain* subEdge = domain("tsubedge", edge, {});
    VeskDomain* inner = select("tinner", {{"_titem", item}});
    VeskDefType* length = defined("tlength", builtin("double"));
    defined("tshape", inner);
    defined("tpositive", builtin("double"), length);
    VeskDomain* outer = select("touter", {{"_tshape", inner}, {"_tlength", builtin("double")},
                                          {"_tedge", edge}, {"_tpositive", builtin("double")}});
    activate();
    VeskTypeGraph* g = outer->typeGraph();
    ASSERT_NE(g, nullptr);
    VeskVectorOf<VeskTypeGraphNode*> path;
    // edge picks its own member even though the earlier _tshape path would also fit.
    ASSERT_TRUE(g->pathToValue(path, edge));
    EXPECT_EQ(names(path), "touter,tedge");
    // The path is not reset, yet it holds only the new result. subEdge has no member of its own,
    // so it goes through tinner to titem.
    ASSERT_TRUE(g->pathToValue(path, subEdge));  // no own member: the first supertype's
    EXPECT_EQ(names(path), "touter,tinner,titem");
    path.count = 0;
    // tpositive takes its own member, and tlength takes _tlength even though tpositive is declared
    // as tlength.
    ASSERT_TRUE(g->pathToQualifier(path, vesk_find_defined_type(schema, "tpositive")));
    EXPECT_EQ(names(path), "touter,tpositive");
    path.count = 0;
    ASSERT_TRUE(g->pathToQualifier(path, length));
    EXPECT_EQ(names(path), "touter,tlength");
}

// The instances a path needs, in the writer schema's compiled selects.
TEST_F(SchemaExtensions, SelectInstancesOfAPath) {
    // The ratio_value path has three nodes. vesk_select_path_build makes the outer w_measure and
    // inner w_ratio instances in data, with outer choosing _w_ratio holding inner and inner
    // choosing _ratio_value.
    VeskDomain* measure = writerDomain("w_measure");
    VeskTypeGraph* g = vesk_type_graph(measure);
    ASSERT_NE(g, nullptr);
    VeskVectorOf<VeskTypeGraphNode*> path;
    ASSERT_TRUE(g->pathToQualifier(path, vesk_find_defined_type(writer->writer, "ratio_value")));
    ASSERT_EQ(path.count, 3u);
    VeskObject* outer = nullptr;
    VeskObject* inner = nullptr;
    ASSERT_TRUE(vesk_select_path_build(data, path, &outer, &inner));
    ASSERT_TRUE(outer->isaType(&w_measure::typePtr));
    ASSERT_TRUE(inner->isaType(&w_ratio::typePtr));
    auto* m = static_cast<w_measure*>(outer);
    auto* r = static_cast<w_ratio*>(inner);
    EXPECT_STREQ(m->chosenName(), "_w_ratio");
    EXPECT_EQ(m->valueAs<void*>(), static_cast<void*>(r));
    EXPECT_STREQ(r->chosenName(), "_ratio_value");
    EXPECT_EQ(outer->design(), data);

    path.count = 0;
    // A path through one select makes one instance, given as both outer and inner, choosing
    // _length_measure.
    ASSERT_TRUE(g->pathToValue(path, test_domain(schemas->builtin, "double")));
    ASSERT_TRUE(vesk_select_path_build(data, path, &outer, &inner));
    EXPECT_EQ(outer, inner);
    EXPECT_STREQ(static_cast<w_measure*>(outer)->chosenName(), "_length_measure");

    // An empty path fails and sets both outputs to nullptr.
    VeskVectorOf<VeskTypeGraphNode*> empty;
    EXPECT_FALSE(vesk_select_path_build(data, empty, &outer, &inner));
    EXPECT_EQ(outer, nullptr);
    EXPECT_EQ(inner, nullptr);
}

// ---- Schema names -------------------------------------------------------------------------

TEST(SchemaNames, RegisteredInOrderAndFoundFirst) {
    // Records are appended in order of registration. With a null record the registry supplies one;
    // a given record is used as is. Name lookup ignores case and returns the first match, so a
    // wins. Lookup by id finds b, and an index past the end gives nullptr.
    const uint32_t before = vesk_schema_name_count();
    VeskSchemaNameRecord* a = vesk_schema_name_register(nullptr, "Twice_Registered", 5);
    // Static because the registry keeps the pointer after the test ends.
    static VeskSchemaNameRecord own;  // records are never freed
    VeskSchemaNameRecord* b = vesk_schema_name_register(&own, "TWICE_REGISTERED", 6);
    EXPECT_EQ(b, &own);
    EXPECT_EQ(vesk_schema_name_count(), before + 2);
    EXPECT_EQ(vesk_schema_name_at(before), a);
    EXPECT_EQ(vesk_schema_name_at(before + 1), b);
    EXPECT_EQ(vesk_schema_name_find("twice_registered"), a);
    EXPECT_EQ(vesk_schema_name_find_id(6), b);
    EXPECT_EQ(vesk_schema_name_find("nobody"), nullptr);
    EXPECT_EQ(vesk_schema_name_at(before + 2), nullptr);
    EXPECT_STREQ(b->name.text(), "TWICE_REGISTERED");
    EXPECT_EQ(b->reserved, 0u);
}

}  // namespace
