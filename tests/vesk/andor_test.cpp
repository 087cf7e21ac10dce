// Combination domains: reduction to the most specific members, finding an
// existing combination, making one (name, supertypes, flag, design,
// refinements), and the empty set.
#include <gtest/gtest.h>

#include <string>

#include "schema_fixture.h"
#include "vesk/andor.h"

namespace {

// A schema design holding a chain representation_item, geometric_representation_item,
// cartesian_point, each a subtype of the one before, and two unrelated domains a and B, each with
// one int attribute, all activated.
class AndorTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        schema = new VeskDesign("andor_schema");
        schema->setSchemaDesign(true);
        VeskDomain* entity = test_domain(schemas->builtin, "VeskStructure");
        r = make("representation_item", entity, "id");
        g = make("geometric_representation_item", r, "dim");
        c = make("cartesian_point", g, "coordinates");
        a = make("a", entity, "x");
        b = make("B", entity, "y");
        for (VeskDomain* d : {r, g, c, a, b}) d->activate();
    }
    void TearDown() override { delete schema; }

    VeskDomain* make(const char* name, VeskDomain* super, const char* attribute) {
        // The domain is made in the fixture's schema design, then named and given a supertype and
        // its attribute.
        VeskDomain* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
        d->setName(name);
        d->addSupertype(super);
        d->addAttribute(attribute, test_domain(schemas->builtin, "int"));
        return d;
    }
    // Builds a heap list of the given domains in order; the caller deletes it.
    static ListOfVeskDomain* set(std::initializer_list<VeskDomain*> members) {
        auto* l = new ListOfVeskDomain(0);
        for (VeskDomain* d : members) l->append(d);
        return l;
    }

    VeskDesign* schema = nullptr;
    VeskDomain *r = nullptr, *g = nullptr, *c = nullptr, *a = nullptr, *b = nullptr;
};

}  // namespace

// r and g are supertypes of c, so only c is a leaf; the combination of the chain is c itself,
// nothing is made and the schema keeps its size.
TEST_F(AndorTest, AChainOfSupertypesReducesToItsLastMember) {
    ListOfVeskDomain* members = set({r, c, g});
    ListOfVeskDomain leaves(0);
    vesk_andor_leaf_domains(members, &leaves);
    EXPECT_EQ(domain_names(&leaves), "cartesian_point");
    const uint32_t before = schema->size();
    int32_t made = -1;
    EXPECT_EQ(vesk_andor_domain(members, nullptr, &made), c);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(schema->size(), before);
    delete members;
}

// Members unrelated by subtyping get one combination domain. Its name joins the members sorted
// ignoring case, and it is a subtype of each member and inherits all their attributes.
TEST_F(AndorTest, UnrelatedTypesGetOneCombinationWhateverTheOrder) {
    ListOfVeskDomain* first = set({b, a});
    int32_t made = -1;
    VeskDomain* both = vesk_andor_domain(first, nullptr, &made);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_STREQ(both->name(), "a_and_B");  // sorted ignoring case
    EXPECT_TRUE(both->isComplex());
    EXPECT_TRUE(both->isActive());
    EXPECT_EQ(domain_names(both->directSupertypes()), "a,B");
    EXPECT_EQ(attribute_names(both->allAttributes()), "x,y");
    EXPECT_EQ(both->design(), schema);
    EXPECT_EQ(schema->findObject("a_and_B"), both);
    EXPECT_TRUE(both->typeIs(a) && both->typeIs(b));

    // Duplicates and order do not matter: {a, b, a} reduces to a and B and finds the same
    // combination, with made 0.
    ListOfVeskDomain* second = set({a, b, a});
    EXPECT_EQ(vesk_andor_domain(second, nullptr, &made), both);
    EXPECT_EQ(made, 0);
    ListOfVeskDomain out(0);
    // vesk_andor_find also fills out with the reduced members, in the sorted order.
    EXPECT_EQ(vesk_andor_find(second, &out, schema), both);
    EXPECT_EQ(domain_names(&out), "a,B");
    // Asked for another design, the combination of this one is not it.
    VeskDesign* elsewhere = new VeskDesign("andor_elsewhere");
    EXPECT_EQ(vesk_andor_find(second, &out, elsewhere), nullptr);
    // ... and what is made lies in the first member's design, the given
    // design not being a schema.
    VeskDomain* again = vesk_andor_domain(second, elsewhere, &made);
    EXPECT_EQ(made, 1);
    EXPECT_NE(again, both);
    EXPECT_EQ(again->design(), schema);
    // The default form.
    EXPECT_EQ(vesk_andor_domain_default(nullptr, second), both);
    delete elsewhere;
    delete first;
    delete second;
}

// When the given design is a schema design, the new combination is made in it, in its default
// section.
TEST_F(AndorTest, AGivenSchemaDesignHoldsTheNewCombination) {
    VeskDesign* other = new VeskDesign("andor_other_schema");
    other->setSchemaDesign(true);
    ListOfVeskDomain* members = set({c, a});
    VeskDomain* made = vesk_andor_domain(members, other, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->design(), other);
    EXPECT_STREQ(made->name(), "a_and_cartesian_point");
    EXPECT_EQ(made->section(), other->dflt_section());
    delete members;
    delete other;
}

// A refinement on a member's attribute is carried to the combination's own copy of that attribute,
// which is then derived; an attribute without one stays without.
TEST_F(AndorTest, RefinementsCarryOverToTheCombination) {
    static int record;  // the records are the schema extensions'; only the pointer travels here
    auto* refined = reinterpret_cast<VeskRefined*>(&record);
    VeskAttribute* y = b->allAttributes()->at(0);
    y->setRefinement(refined, true);
    ListOfVeskDomain* members = set({a, b});
    VeskDomain* both = vesk_andor_domain(members, nullptr, nullptr);
    ASSERT_NE(both, nullptr);
    VeskAttribute* own = both->findAttribute(y);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->refinement(), refined);
    EXPECT_TRUE(own->isDerived());
    ASSERT_NE(both->findAttribute(a->allAttributes()->at(0)), nullptr);
    EXPECT_EQ(both->findAttribute(a->allAttributes()->at(0))->refinement(), nullptr);
    delete members;
}

// An empty set finds nothing and empties the given out list, which held a before; domain reports
// made 0 and make gives null.
TEST_F(AndorTest, AnEmptySetGivesNothing) {
    ListOfVeskDomain empty(0);
    ListOfVeskDomain out(0);
    out.append(a);
    EXPECT_EQ(vesk_andor_find(&empty, &out, nullptr), nullptr);
    EXPECT_EQ(out.count(), 0u);
    int32_t made = -1;
    EXPECT_EQ(vesk_andor_domain(&empty, nullptr, &made), nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(vesk_andor_make(&empty, nullptr), nullptr);
}
