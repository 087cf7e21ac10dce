// The schema dictionary: activation, supertype and attribute orders (the
// ISO 10303-21 parameter order), overflow layout, best fit, queries and
// slot addresses.
#include <gtest/gtest.h>

#include <cstring>

#include "schema_fixture.h"
#include "vesk/arena.h"
#include "vesk/store.h"

namespace {

// Gives each test a fresh scratch schema for its domains and a separate design for their objects;
// TearDown deletes them in the reverse order of creation.
class DomainTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        schema = new VeskDesign("scratch");
        data = new VeskDesign("scratch_data");
    }
    void TearDown() override {
        delete data;
        delete schema;
    }

    // Looks up a domain by name in the built-in schema; tested() does the same in the test schema.
    VeskDomain* builtin(const char* name) { return test_domain(schemas->builtin, name); }
    VeskDomain* tested(const char* name) { return test_domain(schemas->test, name); }

    // A domain of the scratch schema with supertypes and attributes.
    VeskDomain* make(const char* name, std::initializer_list<VeskDomain*> supers,
                     std::initializer_list<std::pair<const char*, VeskDomain*>> attributes = {}) {
        // Name, supertypes and attributes are all set before anything is activated, because an
        // active domain refuses each of these edits (see EditingAndQueriesFollowTheState).
        VeskDomain* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
        d->setName(name);
        for (VeskDomain* s : supers) d->addSupertype(s);
        for (auto& a : attributes) d->addAttribute(a.first, a.second);
        return d;
    }

    VeskDesign* schema = nullptr;
    VeskDesign* data = nullptr;
};

// A linear search of every attribute, own and inherited, comparing names case-sensitively; it
// returns null when the domain has no attribute list or no name matches.
VeskAttribute* attributeNamed(VeskDomain* d, const char* name) {
    ListOfVeskAttribute* all = d->allAttributes();
    for (uint32_t i = 0; all && i < all->count(); ++i)
        if (std::strcmp(all->at(static_cast<int32_t>(i))->name(), name) == 0) return all->at(static_cast<int32_t>(i));
    return nullptr;
}

}  // namespace

// dc inherits dr twice, through da and through db, a diamond under VeskStructure.
TEST_F(DomainTest, SupertypeAndAttributeOrders) {
    VeskDomain* entity = builtin("VeskStructure");
    VeskDomain* r = make("dr", {entity}, {{"r1", builtin("int")}});
    VeskDomain* a = make("da", {r}, {{"a1", builtin("double")}});
    VeskDomain* b = make("db", {r}, {{"b1", builtin("short")}});
    VeskDomain* c = make("dc", {a, b}, {{"c1", builtin("VeskSTR")}});
    c->activate();
    ASSERT_TRUE(c->isActive());
    // The shared ancestor once, every supertype after its own supertypes.
    EXPECT_EQ(domain_names(c->allSupertypes()), "VeskObject,VeskStructure,dr,da,db");
    // A depth-first walk from the first supertype: da, then its chain dr, VeskStructure,
    // VeskObject, and only then db, whose dr is already listed.
    EXPECT_EQ(domain_names(c->nearestSupertypes()), "da,dr,VeskStructure,VeskObject,db");
    // Parameter order: inherited attributes in the order of all supertypes.
    EXPECT_EQ(attribute_names(c->allAttributes()), "r1,a1,b1,c1");
    // Follows the nearest-supertype order: da's a1, dr's r1, db's b1, then dc's own c1.
    EXPECT_EQ(attribute_names(c->attributesBySupertype()), "a1,r1,b1,c1");
    // Supertypes queued with it are active and know their subtypes.
    EXPECT_TRUE(r->isActive());
    EXPECT_EQ(domain_names(r->allSubtypes()), "dc,da,db");  // queue order
    EXPECT_EQ(domain_names(a->directSubtypes()), "dc");
    EXPECT_TRUE(c->typeIs(r));
    EXPECT_TRUE(c->typeIs(c));
    EXPECT_FALSE(r->typeIs(c));
    EXPECT_TRUE(r->hasSubtype(c));
    // The node type comes through the supertypes, here from VeskStructure at the root of the
    // chain.
    EXPECT_EQ(c->cachedNodeType(), kVeskNodeEntity);
    // Every copy stands for its declaration and belongs to the domain.
    VeskAttribute* r1 = attributeNamed(c, "r1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->owner(), c);
    // The copy on dc still points back at the single attribute r declared, entry 0 of its own
    // list.
    EXPECT_EQ(r1->declaration(), r->declaredAttributes()->at(0));
    // forDomain and findAttribute both map a copy on one domain to the copy of the same
    // declaration on another domain.
    EXPECT_EQ(r1->forDomain(a), attributeNamed(a, "r1"));
    EXPECT_EQ(a->findAttribute(r1), attributeNamed(a, "r1"));
    EXPECT_FALSE(r1->isPersistent());
}

// Worked example for the first case: double d takes offset 0, int i offset 8, short s offset 12.
// That ends at 14, which rounds up to the 8-byte alignment for a size of 16. The second case ends
// at 3 and rounds up to 4 with alignment 2.
TEST_F(DomainTest, OverflowAttributesAreLaidOutLargestFirst) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> attributes;  // name, value domain
        std::initializer_list<int32_t> offsets;
        uint32_t size, alignment;
    } cases[] = {
        {{{"i", "int"}, {"d", "double"}, {"s", "short"}}, {8, 0, 12}, 16, 8},
        {{{"s", "short"}, {"b", "byte"}}, {0, 2}, 4, 2},
        {{{"t", "VeskSTR"}, {"l", "VeskLogical"}, {"f", "float"}}, {0, 12, 8}, 16, 8},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case needs its own name because every domain is entered in the schema's name table.
        std::string name = "overflowing" + std::to_string(n++);
        VeskDomain* d = make(name.c_str(), {builtin("VeskStructure")});
        for (auto& a : c.attributes) d->addAttribute(a.first, builtin(a.second));
        d->activate();
        ASSERT_TRUE(d->isActive()) << name;
        EXPECT_EQ(d->overflowSize(), c.size) << name;
        EXPECT_EQ(d->overflowAlignment(), c.alignment) << name;
        // The expected offsets are listed in the same order as the attributes, so one iterator
        // walks them in step.
        auto offset = c.offsets.begin();
        for (auto& a : c.attributes) {
            VeskAttribute* copy = attributeNamed(d, a.first);
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->isOverflow());
            EXPECT_EQ(copy->slotOffset(), *offset++) << name << "." << a.first;
        }
        // Objects of the domain get their block at creation.
        VeskObject* o = d->newObject(data);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->overflowBlock(), nullptr);
        // The first attribute's slot must lie exactly its offset past the start of the object's
        // block.
        auto* slot = static_cast<char*>(attributeNamed(d, c.attributes.begin()->first)->slotAddress(o));
        EXPECT_EQ(slot, reinterpret_cast<char*>(o->overflowBlock()) + *c.offsets.begin());
    }
}

// t_both has a class whose members hold every attribute, so nothing needs a block and each
// attribute carries a binding to its member.
TEST_F(DomainTest, ClassMembersNeedNoOverflow) {
    VeskDomain* both = tested("t_both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->overflowSize(), 0u);
    EXPECT_EQ(both->type(), t_both::typePtr.get());
    t_both object;
    for (const char* name : {"root_id", "weight", "label", "side", "extra"}) {
        VeskAttribute* a = attributeNamed(both, name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isOverflow()) << name;
        ASSERT_NE(a->binding(), nullptr) << name;
    }
    EXPECT_EQ(attributeNamed(both, "label")->slotAddress(&object), static_cast<void*>(&object.label));
    EXPECT_EQ(attributeNamed(both, "root_id")->slotAddress(&object), static_cast<void*>(&object.root_id));
    EXPECT_EQ(object.getAttributeAt(&object.side), attributeNamed(both, "side"));
    // One past root_id's address is not the start of any member, so the lookup gives null and
    // reports the offset.
    std::string text = captureMessages([&] { EXPECT_EQ(object.getAttributeAt(&object.root_id + 1), nullptr); });
    EXPECT_NE(text.find("getAttribute: Domain 't_both' has no attribute at offset"), std::string::npos) << text;
    // A null name yields the first attribute. Names are matched without regard to case, so "LABEL"
    // finds label.
    EXPECT_EQ(object.getAttribute(static_cast<const char*>(nullptr)), attributeNamed(both, "root_id"));
    EXPECT_EQ(object.getAttribute("LABEL"), attributeNamed(both, "label"));
    EXPECT_TRUE(object.isa(tested("t_left")));
    EXPECT_FALSE(object.isa(tested("t_multi")));
    // Returns the attribute whose value domain is double, which on t_both is weight.
    EXPECT_EQ(both->attributeForValueDomain(builtin("double")), attributeNamed(both, "weight"));
    // A member whose value domain is a supertype of the one asked for.
    VeskDomain* sel = tested("t_select");
    // _t_root matches because t_both is a subtype of its value domain t_root. No choice takes an
    // int, so that lookup gives null.
    EXPECT_EQ(sel->attributeForValueDomain(tested("t_both")), attributeNamed(sel, "_t_root"));
    EXPECT_EQ(sel->attributeForValueDomain(builtin("int")), nullptr);
}

// With no class to bind to, every alternative shares offset 0. The slot takes the size and
// alignment of the largest one: the double's 8 outweighs the int's 4.
TEST_F(DomainTest, SelectWithoutClassSharesOneSlot) {
    VeskDomain* sel = make("dsel", {builtin("VeskUnion")}, {{"_a", builtin("double")}, {"_b", builtin("int")}});
    std::string text = captureMessages([&] { sel->activate(); });
    ASSERT_TRUE(sel->isActive());
    EXPECT_EQ(sel->cachedNodeType(), kVeskNodeSelect);
    EXPECT_EQ(sel->typeCell(), &VeskUnion::typePtr);
    // No best-fit message appears, because the domain stays on the generic VeskUnion class.
    EXPECT_EQ(text.find("Best-fit class is"), std::string::npos) << text;  // a generic class
    EXPECT_EQ(sel->overflowSize(), 8u);
    EXPECT_EQ(sel->overflowAlignment(), 8u);
    EXPECT_EQ(attributeNamed(sel, "_a")->slotOffset(), 0);
    EXPECT_EQ(attributeNamed(sel, "_b")->slotOffset(), 0);
}

// Without a class, activation builds a 4-byte enumeration type whose enumerators are numbered in
// declaration order: red 0, green 1, blue 2.
TEST_F(DomainTest, EnumerationWithoutClassGetsItsOwnType) {
    VeskDomain* colour = make("colour", {builtin("VeskEnum")},
                              {{"red", builtin("int")}, {"green", builtin("int")}, {"blue", builtin("int")}});
    colour->activate();
    ASSERT_TRUE(colour->isActive());
    VeskType* t = colour->type();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nodeType, kVeskNodeEnum);
    EXPECT_EQ(t->size, 4u);
    EXPECT_EQ(colour->valueSize(), 4u);
    EXPECT_STREQ(t->enumeratorName(0), "red");
    EXPECT_STREQ(t->enumeratorName(2), "blue");
    // The lookup ignores case, so "GREEN" gives 1.
    EXPECT_EQ(vesk_enum_value("GREEN", colour->typeCell()), 1);
    EXPECT_EQ(t->boundDomain, colour);
}

// t_left's class holds the inherited attributes, and only the new int extra2 goes to overflow,
// giving a 4-byte block.
TEST_F(DomainTest, BestFitTakesTheNearestClassAndLaysOutTheRest) {
    VeskDomain* mine = make("my_left", {tested("t_left")}, {{"extra2", builtin("int")}});
    std::string text = captureMessages([&] { mine->activate(); });
    EXPECT_NE(text.find("VESK: scratch.my_left: Best-fit class is \"t_left\"."), std::string::npos) << text;
    EXPECT_EQ(mine->type(), t_left::typePtr.get());
    EXPECT_FALSE(attributeNamed(mine, "label")->isOverflow());
    VeskAttribute* extra = attributeNamed(mine, "extra2");
    EXPECT_TRUE(extra->isOverflow());
    EXPECT_EQ(mine->overflowSize(), 4u);

    VeskObject* o = mine->newObject(data);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isaType(&t_left::typePtr));
    EXPECT_EQ(o->extent()->domain, mine);
    // vesk_cast reaches the t_left part of the object, so the label attribute's slot can be
    // compared with the member's own address.
    auto* left = static_cast<t_left*>(vesk_cast(o, &t_left::typePtr));
    EXPECT_EQ(attributeNamed(mine, "label")->slotAddress(o), static_cast<void*>(&left->label));
    // extra2 is the only overflow attribute, so its slot is the start of the block.
    auto* value = static_cast<int32_t*>(o->slotAddress(extra, 0));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(static_cast<void*>(value), static_cast<void*>(o->overflowBlock()));

    // Both supertypes have classes, so the choice is ambiguous; here t_left, the first listed, is
    // taken.
    VeskDomain* two = make("two_sided", {tested("t_left"), tested("t_right")});
    text = captureMessages([&] { two->activate(); });
    EXPECT_NE(text.find("scratch.two_sided: Several possible best-fit classes."), std::string::npos) << text;
    EXPECT_EQ(two->type(), t_left::typePtr.get());
}

// The domain takes the entity class's name but is a select, so it stays on VeskUnion and is marked
// as needing a best fit.
TEST_F(DomainTest, KindMismatchWithANamedClassBestFits) {
    // A select named like an entity class: the class cannot hold it.
    VeskDomain* d = make("t_root", {builtin("VeskUnion")}, {{"_x", builtin("int")}});
    std::string text = captureMessages([&] { d->activate(); });
    EXPECT_NE(text.find("VESK: warning: scratch.t_root: Will best-fit, I/O type mismatch."), std::string::npos) << text;
    EXPECT_EQ(d->typeCell(), &VeskUnion::typePtr);
    EXPECT_TRUE(d->needsBestFit());
}

// Before activation the state is 0. Queries and object creation are refused, each with an error
// saying the domain is not active.
TEST_F(DomainTest, EditingAndQueriesFollowTheState) {
    VeskDomain* d = make("dstate", {builtin("VeskStructure")}, {{"first", builtin("int")}, {"name", builtin("VeskSTR")}});
    EXPECT_EQ(d->state(), 0);
    std::string text = captureMessages([&] {
        EXPECT_FALSE(d->typeIs(d));
        EXPECT_EQ(d->findTypeAttribute("name"), nullptr);
        EXPECT_EQ(d->newObject(data), nullptr);
    });
    EXPECT_NE(text.find("VESK: error: Domain 'dstate' is not active."), std::string::npos) << text;
    d->activate();
    // An empty or null name gives the first attribute. Names are matched without regard to case,
    // and an unknown name gives null.
    ASSERT_NE(d->findTypeAttribute(""), nullptr);
    ASSERT_NE(d->findTypeAttribute(nullptr), nullptr);
    ASSERT_NE(d->findTypeAttribute("NAME"), nullptr);
    EXPECT_EQ(d->findTypeAttribute("")->name(), std::string("first"));
    EXPECT_EQ(d->findTypeAttribute(nullptr)->name(), std::string("first"));
    EXPECT_EQ(d->findTypeAttribute("NAME")->name(), std::string("name"));
    EXPECT_EQ(d->findTypeAttribute("none"), nullptr);
    // Once the domain is active, renaming, adding an attribute and adding a supertype are all
    // refused, and the name table and attribute list are left as they were.
    text = captureMessages([&] {
        EXPECT_FALSE(d->setName("renamed"));
        EXPECT_EQ(d->addAttribute("late", builtin("int")), nullptr);
        EXPECT_EQ(d->addSupertype(builtin("VeskObject")), nullptr);
    });
    EXPECT_NE(text.find("VESK: error: Domain 'dstate' is active."), std::string::npos) << text;
    EXPECT_STREQ(d->name(), "dstate");
    EXPECT_EQ(schema->findObject("dstate"), d);
    EXPECT_EQ(schema->findObject("renamed"), nullptr);
    EXPECT_EQ(attribute_names(d->allAttributes()), "first,name");

    // A primitive domain such as int cannot make objects.
    text = captureMessages([&] { EXPECT_EQ(builtin("int")->newObject(data), nullptr); });
    EXPECT_NE(text.find("Domain 'int' is a primitive type."), std::string::npos) << text;
}

TEST_F(DomainTest, RenamingMovesTheNameTableEntry) {
    VeskDomain* d = make("before", {builtin("VeskStructure")});
    EXPECT_EQ(schema->findObject("before"), d);
    // Clearing the flag first shows that the rename itself marks the schema modified.
    schema->setModified(false);
    EXPECT_TRUE(d->setName("after"));
    EXPECT_EQ(schema->findObject("before"), nullptr);
    EXPECT_EQ(schema->findObject("after"), d);
    EXPECT_TRUE(schema->isModified());
}

// One attribute without a value domain stops activation, which leaves the state at 2 and the
// domain inactive.
TEST_F(DomainTest, AttributeWithoutValueDomainStopsActivation) {
    VeskDomain* d = make("broken", {builtin("VeskStructure")}, {{"ok", builtin("int")}, {"lost", nullptr}});
    std::string text = captureMessages([&] { d->activate(); });
    EXPECT_NE(text.find("VESK: error: Attribute broken.lost has no domain"), std::string::npos) << text;
    EXPECT_EQ(d->state(), 2);
    EXPECT_FALSE(d->isActive());
}

TEST_F(DomainTest, NodeTypeComesFromTheFirstSupertype) {
    VeskDomain* top = make("orphan_top", {});
    VeskDomain* below = make("orphan_below", {top});
    // orphan_top has no supertypes, so the node type cannot be found and the value passed in comes
    // back.
    std::string text = captureMessages([&] { EXPECT_EQ(below->nodeType(kVeskNodeUnset), kVeskNodeUnset); });
    EXPECT_NE(text.find("VeskDomain 'orphan_top' has no super types."), std::string::npos) << text;
    VeskDomain* agg = make("my_list", {builtin("VeskPtrList")});
    // A domain below VeskPtrList is an aggregate. The node-type names below are the ones used for
    // I/O.
    EXPECT_EQ(vesk_domain_node_type(agg), kVeskNodeAggregate);
    EXPECT_STREQ(vesk_node_type_io_name(kVeskNodeDouble), "real");
    EXPECT_STREQ(vesk_node_type_io_name(kVeskNodeObject), "entity");
    EXPECT_STREQ(vesk_node_type_io_name(kVeskNodeOid), "unknown");
}

TEST_F(DomainTest, OverflowSlotsOfObjectsWithoutBlocks) {
    VeskDomain* mine = make("late_left", {tested("t_left")}, {{"extra3", builtin("double")}});
    mine->activate();
    VeskAttribute* extra = attributeNamed(mine, "extra3");
    ASSERT_TRUE(extra->isOverflow());

    // Outside every design there is no block to give.
    auto* loose = new t_left;
    std::string text = captureMessages([&] {
        EXPECT_EQ(extra->slotAddress(loose), nullptr);
        EXPECT_EQ(loose->slotAddress(extra, 0), nullptr);
    });
    EXPECT_NE(text.find("warning: Attempt to find overflow attribute of a non-persistent object"), std::string::npos)
        << text;
    EXPECT_NE(text.find("error: Non-persistent object, slotAddress of t_left.extra3 not available"), std::string::npos)
        << text;

    // Moved into a design after construction: the block is taken on first
    // use, from the design's store, never a bogus address.
    vesk_move_to_design(loose, data, mine);
    EXPECT_EQ(loose->overflowBlock(), nullptr);
    auto* value = static_cast<double*>(loose->slotAddress(extra, 0));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(static_cast<void*>(value), static_cast<void*>(loose->overflowBlock()));
    *value = 2.5;
    EXPECT_EQ(*static_cast<double*>(extra->slotAddress(loose)), 2.5);
    delete loose;
}

// Activating d enters it among t_root's subtypes, and deleting its design takes it out again, so
// the count drops by exactly one.
TEST_F(DomainTest, DestroyingASchemaLeavesOtherSchemasConsistent) {
    VeskDesign* other = new VeskDesign("short_lived");
    VeskDomain* d = vesk_make_in_design<VeskDomain>(other, nullptr);
    d->setName("short_lived_entity");
    d->addSupertype(tested("t_root"));
    d->activate();
    EXPECT_TRUE(tested("t_root")->hasSubtype(d));
    const uint32_t before = tested("t_root")->allSubtypes()->count();
    delete other;
    EXPECT_EQ(tested("t_root")->allSubtypes()->count(), before - 1);
    EXPECT_EQ(tested("t_root")->allSubtypes()->VeskPtrList::find(d), -1);
}

// The select's alternatives are listed as its attributes, in declaration order.
TEST_F(DomainTest, SelectChoicesSeenAsAttributes) {
    VeskDomain* sel = tested("t_select");
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(attribute_names(sel->allAttributes()), "_t_root,_length,_label");
    auto* s = vesk_make_in_design<t_select>(data, nullptr);
    // Until something is chosen, there is no chosen attribute and a null name finds nothing.
    EXPECT_EQ(s->chosenAttribute(), nullptr);
    EXPECT_EQ(s->getAttribute(static_cast<const char*>(nullptr)), nullptr);
    ASSERT_TRUE(s->chooseAndStore("_length", 2.5));
    EXPECT_EQ(s->chosenAttribute(), attributeNamed(sel, "_length"));
    // Once _length is chosen, a null name and a null address both resolve to the chosen attribute.
    EXPECT_EQ(s->getAttribute(static_cast<const char*>(nullptr)), attributeNamed(sel, "_length"));
    EXPECT_EQ(s->getAttributeAt(nullptr), attributeNamed(sel, "_length"));
    EXPECT_EQ(s->getAttribute("_LABEL"), attributeNamed(sel, "_label"));
    EXPECT_TRUE(s->chooseAttribute(attributeNamed(sel, "_label")));
    EXPECT_STREQ(s->chosenName(), "_label");
    EXPECT_FALSE(s->hasValue());  // a new alternative clears the value
    // An attribute of another domain is not one of the select's alternatives, so choosing it
    // fails. Choosing null clears the choice.
    std::string text = captureMessages([&] { EXPECT_FALSE(s->chooseAttribute(attributeNamed(tested("t_root"), "weight"))); });
    EXPECT_NE(text.find("Attribute t_select.weight not found."), std::string::npos) << text;
    EXPECT_TRUE(s->chooseAttribute(nullptr));
    EXPECT_EQ(s->chosen(), nullptr);
}

// A VeskList made without a domain has no attribute to give its element size, so it reports 0 with
// a message.
TEST_F(DomainTest, PlainAggregatesTakeTheirElementSizeFromTheDomain) {
    VeskList plain(0);
    std::string text = captureMessages([&] { EXPECT_EQ(plain.elementSize(), 0u); });
    EXPECT_NE(text.find("Aggregate class 'VeskList' has no attribute"), std::string::npos) << text;
    // A list domain with one int attribute gives its objects an element size of 4.
    VeskDomain* list = make("int_list", {builtin("VeskList")}, {{"int", builtin("int")}});
    list->activate();
    auto* typed = vesk_make_in_design<VeskList>(data, list, 0u);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->extent()->domain, list);
    EXPECT_EQ(typed->elementSize(), 4u);
}

// The overflow block is held by a manager made in the design's arena: other
// managers live beside it, and deleting the object gives everything back.
TEST_F(DomainTest, AnOverflowBlockGoesWithItsObject) {
    VeskDomain* mine = make("held_left", {tested("t_left")}, {{"extra4", builtin("int")}});
    captureMessages([&] { mine->activate(); });
    VeskAttribute* extra = attributeNamed(mine, "extra4");
    ASSERT_TRUE(extra->isOverflow());
    // Arena counts are taken relative to this baseline, since the design may already hold blocks.
    const uint64_t live = vesk_arena_live(data->arena());
    VeskObject* o = mine->newObject(data);
    ASSERT_NE(o, nullptr);
    uint64_t* block = o->overflowBlock();
    ASSERT_NE(block, nullptr);
    o->setComment("kept apart");
    o->setOid(77);
    *static_cast<int32_t*>(o->slotAddress(extra, 0)) = 41;
    // Setting the comment and OID leaves the block where it was, and the value written through the
    // slot lies at its start.
    EXPECT_EQ(o->overflowBlock(), block);
    EXPECT_STREQ(o->comment(), "kept apart");
    EXPECT_EQ(o->oid(), 77u);
    EXPECT_EQ(*reinterpret_cast<int32_t*>(block), 41);
    // The object, its holder, and the OID table's cells for OID 77, which
    // come from the design's arena and stay with the table.
    EXPECT_EQ(vesk_arena_live(data->arena()), live + 3);
    delete o;
    // Deleting the object gives back the object and its holder, so 3 - 2 leaves only the OID
    // table's cells.
    EXPECT_EQ(vesk_arena_live(data->arena()), live + 1);
}
