// Binding run-time types to schema domains: where a type looks, what it
// finds or generates, and how it fails.
#include <gtest/gtest.h>

#include <cstring>

#include "schema_fixture.h"

namespace {

// Adds a helper that builds bare schema designs the binding code can find by name.
class BindingTest : public SchemaTest {
protected:
    // A schema design with a name table (binding looks names up in it).
    VeskDesign* schemaNamed(const char* name) {
        // Binding looks names up in the design's name table, so one t_root object is registered as
        // "marker"; the caller deletes the design.
        auto* d = new VeskDesign(name);
        auto* marker = vesk_make_in_design<t_root>(d, nullptr);
        d->addName("marker", marker);
        return d;
    }
};

}  // namespace

// An aggregate type binds in the design of its element's schema: the t_root list in the test
// schema, the integer list in the built-in one.
TEST_F(BindingTest, AggregatesLookInTheirElementsSchema) {
    VeskDomain* list = ListOft_root::typePtr.get()->domain();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->design(), schemas->test);
    EXPECT_EQ(ListOfListOft_root::typePtr.get()->domain()->design(), schemas->test);
    VeskDomain* ints = ListOfInteger::typePtr.get()->domain();
    ASSERT_NE(ints, nullptr);
    EXPECT_EQ(ints->design(), schemas->builtin);
    EXPECT_EQ(ListOfInteger::typePtr.get()->schemaDesign(), schemas->builtin);
    EXPECT_EQ(attribute_names(list->allAttributes()), "t_root");
    EXPECT_EQ(list->cachedNodeType(), kVeskNodeAggregate);
}

TEST_F(BindingTest, ANestedBuiltInListSwitchesToTheExtensionsSchema) {
    VeskType* t = ListOfListOfDouble::typePtr.get();
    // With no design named tarnbolt_extensions yet, the lookup switches the type's schema name,
    // prints both errors and returns null.
    std::string text = captureMessages([&] { EXPECT_EQ(t->domain(), nullptr); });
    EXPECT_STREQ(t->schemaName, "tarnbolt_extensions");
    EXPECT_NE(text.find("VESK: error: Couldn't open schema 'tarnbolt_extensions'"), std::string::npos) << text;
    EXPECT_NE(text.find("VESK: error: Could not acquire domain tarnbolt_extensions[ListOfListOfdouble]"),
              std::string::npos)
        << text;
    VeskDesign* extensions = schemaNamed("tarnbolt_extensions");
    // Once a design of that name exists, the same type generates its domain there.
    text = captureMessages([&] { ASSERT_NE(t->domain(), nullptr); });
    EXPECT_NE(text.find("Generating domain  tarnbolt_extensions - ListOfListOfdouble."), std::string::npos) << text;
    EXPECT_EQ(t->domain()->design(), extensions);
    EXPECT_TRUE(t->domain()->isActive());
    delete extensions;
    // Deleting the design clears the type's bound domain, so no dangling pointer stays behind.
    EXPECT_EQ(t->boundDomain, nullptr);  // forgotten with its domain
}

TEST_F(BindingTest, AMissingSchemaFailsEachTime) {
    VeskType* t = t_orphan::typePtr.get();
    // A failed lookup is not remembered: each call tries again and prints both errors again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string text = captureMessages([&] { EXPECT_EQ(t->domain(), nullptr); });
        EXPECT_NE(text.find("Couldn't open schema 'missing_schema'"), std::string::npos) << text;
        EXPECT_NE(text.find("Could not acquire domain missing_schema[t_orphan]"), std::string::npos) << text;
    }
    // Made in a design without a domain: the extent has none, the object
    // lies in the design all the same.
    auto* data = new VeskDesign("orphans");
    t_orphan* o = nullptr;
    // Making the object prints the same binding errors; they are captured so they do not reach the
    // test output.
    captureMessages([&] { o = vesk_make_in_design<t_orphan>(data, nullptr); });
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->design(), data);
    EXPECT_EQ(o->extent()->domain, nullptr);
    delete data;
}

TEST_F(BindingTest, ASchemaLackingTheDomainGetsOneGenerated) {
    // The design holds no t_gen domain, so binding warns, generates one from the class and
    // registers it in the design under the class name.
    VeskDesign* gen = schemaNamed("gen_schema");
    VeskDomain* d = nullptr;
    std::string text = captureMessages([&] { d = t_gen::typePtr.get()->domain(); });
    ASSERT_NE(d, nullptr);
    EXPECT_NE(text.find("VESK: warning: VeskDomain 'gen_schema[t_gen]' not found"), std::string::npos) << text;
    EXPECT_NE(text.find("VESK: warning: Generating domain  gen_schema - t_gen."), std::string::npos) << text;
    EXPECT_EQ(d->design(), gen);
    EXPECT_EQ(gen->findObject("t_gen"), d);
    EXPECT_TRUE(d->isActive());
    EXPECT_EQ(domain_names(d->directSupertypes()), "t_root");
    // The generated domain inherits t_root's attributes and adds the class's own g after them.
    EXPECT_EQ(attribute_names(d->allAttributes()), "root_id,weight,g");
    EXPECT_EQ(d->type(), t_gen::typePtr.get());
    EXPECT_EQ(d->overflowSize(), 0u);
    // Objects made now lie in its extents.
    t_gen* o = vesk_make_in_design<t_gen>(gen, nullptr);
    EXPECT_EQ(o->extent()->domain, d);
    delete gen;
    EXPECT_EQ(t_gen::typePtr.get()->boundDomain, nullptr);
}

TEST_F(BindingTest, AFoundDomainIsCheckedAgainstTheClass) {
    VeskDesign* gen = schemaNamed("gen_schema");
    auto* d = vesk_make_in_design<VeskDomain>(gen, nullptr);
    // The domain is named in upper case and still found, and it lacks the class member g.
    d->setName("T_GEN");  // names are compared without regard to case
    d->addSupertype(test_domain(schemas->test, "t_root"));
    d->addAttribute("other", test_domain(schemas->builtin, "int"));
    captureMessages([&] { d->activate(); });  // best fit: t_root
    VeskDomain* bound = nullptr;
    std::string text = captureMessages([&] { bound = t_gen::typePtr.get()->domain(); });
    EXPECT_EQ(bound, d);
    EXPECT_EQ(text.find("Generating domain"), std::string::npos) << text;
    // The missing attribute costs only a warning; the found domain is bound and nothing is
    // generated.
    EXPECT_NE(text.find("VESK: warning: VeskType t_gen: No attribute named 'g' in domain T_GEN, ignored."),
              std::string::npos)
        << text;
    delete gen;
}

TEST_F(BindingTest, ADictionaryWithoutValueListLooksInTheCurrentDesign) {
    VeskDesign* current = schemaNamed("current_design");
    vesk_test_set_current_design(current);
    VeskDomain* d = nullptr;
    std::string text = captureMessages([&] { d = t_dict::typePtr.get()->domain(); });
    // The current design is reset before the checks so a failing assertion cannot leave it
    // pointing at a design deleted below.
    vesk_test_set_current_design(nullptr);
    EXPECT_NE(text.find("VESK: warning: Dictionary instance variable 't_dict::listOfValues' not found"),
              std::string::npos)
        << text;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->design(), current);
    delete current;
}

TEST_F(BindingTest, BuiltInDomainsCarryTheirNumbers) {
    // Built-in domains come with fixed object numbers, checked here as they stand.
    VeskDomain* d = ListOfVeskDomain::typePtr.get()->domain();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->design(), schemas->builtin);
    EXPECT_EQ(d->oid(), 1120u);
    EXPECT_EQ(VeskDomain::typePtr.get()->domain()->oid(), 610u);
    // Every domain of the built-in schema lies in the extent of VeskDomain.
    VeskCursor c;
    // The cursor visits every object in the built-in design, so each domain found must have
    // VeskDomain's domain as its extent's domain.
    c.traverse(schemas->builtin);
    uint32_t domains = 0;
    while (VeskObject* o = c.next())
        if (o->isaType(&VeskDomain::typePtr)) {
            ++domains;
            EXPECT_EQ(o->extent()->domain, VeskDomain::typePtr.get()->domain()) << static_cast<VeskDomain*>(o)->name();
        }
    EXPECT_GT(domains, 50u);
}
