// The compiled-in schema dictionary loaded into its three schema designs:
// the counts of objects, domains, attributes and links the tables promise,
// and what activation and the short names make of them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "aim/registration/embedded_schemas.h"
#include "aim_counts.h"
#include "aim_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/interface.h"
#include "vesk/services.h"

namespace {

struct DesignCounts {
    // Tallies from one cursor pass over one design.
    std::map<std::string, uint32_t> byClass;  // objects per class
    uint32_t elements = 0;                    // filled aggregate elements (links)
    uint32_t objectValues = 0;                // set object attributes (links)
    // Used to find objects with OID 0 and, once merged across designs, OIDs shared between
    // designs.
    std::set<uint32_t> oids;
};

// Looks up an already loaded design by name; loaded() itself does not load anything.
VeskDesign* loaded(const char* name) { return vesk_interface().findLoadedDesign(name); }

// Counts objects by class name, and counts links. A pointer list adds its non-null elements, a
// domain adds one link each for a set supertype list and a set declared-attribute list, and an
// attribute adds one for a set domain.
DesignCounts countOf(VeskDesign* design) {
    DesignCounts c;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next()) {
        VeskType* t = o->getTypePtr()->get();
        ++c.byClass[t->name.text()];
        c.oids.insert(o->oid());
        if (auto* a = dynamic_cast<VeskPtrList*>(o)) {
            for (uint32_t i = 0; i < a->count(); ++i) c.elements += a->getRaw(i) != nullptr;
        } else if (auto* d = dynamic_cast<VeskDomain*>(o)) {
            c.objectValues += (d->directSupertypes() != nullptr) + (d->declaredAttributes() != nullptr);
        } else if (auto* at = dynamic_cast<VeskAttribute*>(o)) {
            c.objectValues += at->domain() != nullptr;
        }
    }
    return c;
}

class EmbeddedSchemas : public ::testing::Test {
protected:
    // Runs once for the suite and keeps the messages that loading the schemas returned; a later
    // test expects them to be empty.
    static void SetUpTestSuite() { log_ = &aim_schema_setup(); }
    static const std::string* log_;
};
const std::string* EmbeddedSchemas::log_ = nullptr;

// The sizes of the compiled-in tables: schemas, objects, links, strings and short names.
TEST_F(EmbeddedSchemas, TablesHaveTheirSizes) {
    const VeskEmbeddedCounts n = vesk_embedded_counts();
    EXPECT_EQ(n.schemas, 3u);
    EXPECT_EQ(n.objects, 13178u);
    EXPECT_EQ(n.links, 18980u);
    EXPECT_EQ(n.strings, 7382u);
    EXPECT_EQ(n.shortNames, kAimShortNameCount);
}

TEST_F(EmbeddedSchemas, LoadsQuietlyAndLeavesTheAimSchemaCurrent) {
    EXPECT_EQ(*log_, "");
    // After loading, the current design must be the AIM schema's design.
    EXPECT_EQ(vesk_current_design(), loaded("step_manufacturing_schema"));
}

TEST_F(EmbeddedSchemas, DesignsHoldTheStatedObjects) {
    struct Expect {
        const char* name;
        uint32_t attributes, attributeLists, domainLists, domains, defTypes, refined;
    };
    const Expect table[] = {
        {"tarnbolt_extensions", 131, 127, 127, 127, 0, 0},
        {"header_section_schema", 17, 7, 6, 6, 0, 0},
        {"step_manufacturing_schema", 4266, 2719, 2720, 2718, 117, 90},
    };
    // Collects OIDs from all three designs, so any OID shared between designs leaves fewer than
    // 13178 distinct values.
    std::set<uint32_t> allOids;
    uint32_t objects = 0;
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        VeskDesign* d = loaded(e.name);
        ASSERT_NE(d, nullptr);
        DesignCounts c = countOf(d);
        EXPECT_EQ(c.byClass["VeskAttribute"], e.attributes);
        EXPECT_EQ(c.byClass["ListOfVeskAttribute"], e.attributeLists);
        EXPECT_EQ(c.byClass["ListOfVeskDomain"], e.domainLists);
        EXPECT_EQ(c.byClass["VeskDomain"], e.domains);
        EXPECT_EQ(c.byClass["VeskDefType"], e.defTypes);
        EXPECT_EQ(c.byClass["VeskRefined"], e.refined);
        uint32_t total = 0;
        for (auto& [cls, n] : c.byClass) total += n;
        objects += total;
        EXPECT_EQ(c.oids.count(0u), 0u) << "every object has an OID";
        allOids.insert(c.oids.begin(), c.oids.end());
    }
    // The three designs together must hold every compiled-in object.
    EXPECT_EQ(objects, 13178u);
    EXPECT_EQ(allOids.size(), 13178u) << "no two objects share an OID";
}

TEST_F(EmbeddedSchemas, LinksOfEveryDomainAndAttributeAreStored) {
    // Named links to domains' lists and attributes' domains: 2 per domain and
    // 1 per attribute; element links: 8,556 across the three designs.
    uint32_t named = 0, elements = 0;
    for (const char* name : {"tarnbolt_extensions", "header_section_schema", "step_manufacturing_schema"}) {
        DesignCounts c = countOf(loaded(name));
        named += c.objectValues;
        elements += c.elements;
    }
    // Domains are 127 + 6 + 2718 = 2851 with two links each, and attributes are 131 + 17 + 4266 =
    // 4414 with one link each.
    EXPECT_EQ(named, 2u * 2851u + 4414u);
    EXPECT_EQ(elements, 8556u);
}

// Gives null when no object has that name or the object is not a domain; the named schema must
// already be loaded.
VeskDomain* domainOf(const char* schema, const char* name) {
    VeskObject* o = loaded(schema)->findObject(name);
    return o ? dynamic_cast<VeskDomain*>(o) : nullptr;
}

// Joins the names of all attributes with single spaces, giving an empty string when the list is
// null or empty.
std::string attributeNames(VeskDomain* d) {
    std::string s;
    ListOfVeskAttribute* all = d->allAttributes();
    for (uint32_t i = 0; all && i < all->count(); ++i) s += std::string(s.empty() ? "" : " ") + all->at(i)->name();
    return s;
}

TEST_F(EmbeddedSchemas, DomainsAreActiveWithInheritedAttributesFirst) {
    VeskDomain* point = domainOf("step_manufacturing_schema", "cartesian_point");
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(point->isActive());
    ASSERT_EQ(point->directSupertypes()->count(), 1u);
    EXPECT_STREQ(point->directSupertypes()->at(0)->name(), "point");
    // The inherited "name" comes before the declared "coordinates".
    EXPECT_EQ(attributeNames(point), "name coordinates");
    EXPECT_STREQ(point->shortName(), "crtpnt");
    EXPECT_STREQ(point->declaredAttributes()->at(0)->domain()->name(), "ListOfdouble");

    VeskDomain* si = domainOf("step_manufacturing_schema", "si_unit");
    ASSERT_NE(si, nullptr);
    EXPECT_EQ(attributeNames(si), "dimensions prefix name");
    // The first attribute of si_unit is derived.
    EXPECT_TRUE(si->allAttributes()->at(0)->isDerived());

    VeskDomain* fileName = domainOf("header_section_schema", "file_name");
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(attributeNames(fileName),
              "name time_stamp author organization preprocessor_version originating_system authorisation");
}

TEST_F(EmbeddedSchemas, FlagListsBecomeFlags) {
    VeskDomain* lang = domainOf("header_section_schema", "section_language");
    ASSERT_NE(lang, nullptr);
    // The first attribute of section_language is optional and the second is not.
    EXPECT_TRUE(lang->allAttributes()->at(0)->isOptional());
    EXPECT_FALSE(lang->allAttributes()->at(1)->isOptional());
    EXPECT_TRUE(domainOf("step_manufacturing_schema", "length_unit_and_si_unit")->isComplex());
    EXPECT_TRUE(domainOf("step_manufacturing_schema", "action_assignment")->isAbstract());
    EXPECT_FALSE(domainOf("step_manufacturing_schema", "cartesian_point")->isAbstract());
}

TEST_F(EmbeddedSchemas, AttributesMayTakeDomainsOfTheExtensionSchema) {
    VeskDomain* surface = domainOf("step_manufacturing_schema", "rational_b_spline_surface");
    ASSERT_NE(surface, nullptr);
    VeskAttribute* w = surface->declaredAttributes()->at(0);
    EXPECT_STREQ(w->name(), "weights_data");
    ASSERT_NE(w->domain(), nullptr);
    EXPECT_STREQ(w->domain()->name(), "ListOfListOfDouble");
    // The attribute's domain belongs to the extension design, not the AIM design.
    EXPECT_EQ(w->domain()->design(), loaded("tarnbolt_extensions"));
}

}  // namespace
