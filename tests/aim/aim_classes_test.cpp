// The AIM class template on chosen classes: initial values, lazy and plain
// aggregate getters, unresolved references, a part reporting its
// most-derived class, combination bases, same-named attributes of two
// supertypes, renamed accessors, the initialising constructors, and
// aggregates nested in aggregates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "aim_fixture.h"
#include "vesk/design.h"

namespace {

// Each test gets a fresh scratch as a fixture member, and aim_test_setup runs before every test
// body; instances a test makes with new are handed to that scratch through adopt.
class AimClassesTest : public testing::Test {
protected:
    void SetUp() override { aim_test_setup(); }
    AimScratch scratch;
};

// Lists the display names of a type's base records in the order `bases` holds them, so a
// comparison against an expected vector checks both the order and that no class appears twice.
std::vector<std::string> baseNames(VeskType* t) {
    std::vector<std::string> r;
    for (VeskBaseRecord* b : t->bases) r.push_back(b->base->get()->displayName());
    return r;
}

// Casts the marker from vesk_unresolved_marker to a slot's pointer type so it can be stored
// straight into a member such as m_of_shape; the tests put nullptr back before they end.
template <class T>
T* unresolved() {
    return static_cast<T*>(vesk_unresolved_marker());
}

// Fresh slots read as their kind's initial value: enumerations -1, integers, logicals and reals
// zero, and texts, references and aggregates null, so an unset name is null rather than an empty
// text.
TEST_F(AimClassesTest, NewInstancesHoldInitialValues) {
    auto* unit = scratch.make<stp_si_unit>();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(static_cast<int32_t>(unit->prefix()), -1);
    EXPECT_EQ(static_cast<int32_t>(unit->name()), -1);
    EXPECT_EQ(unit->dimensions(), nullptr);

    auto* ref = scratch.make<stp_datum_reference>();
    EXPECT_EQ(ref->precedence(), 0);
    EXPECT_EQ(ref->referenced_datum(), nullptr);

    auto* aspect = scratch.make<stp_shape_aspect>();
    EXPECT_EQ(aspect->product_definitional(), 0);
    EXPECT_EQ(aspect->name(), nullptr);
    EXPECT_EQ(aspect->of_shape(), nullptr);

    auto* exps = scratch.make<stp_dimensional_exponents>();
    EXPECT_EQ(exps->luminous_intensity_exponent(), 0.0);
}

// points() makes the list only while m_points is null; making it marks the design modified, and
// the new list is empty and lies in the polyline's own section.
TEST_F(AimClassesTest, LazyGetterMakesOneAggregateInTheOwnersSection) {
    auto* line = scratch.make<stp_polyline>();
    EXPECT_EQ(line->m_points, nullptr);
    scratch.design()->setModified(false);
    ListOfstp_cartesian_point* points = line->points();
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(scratch.design()->isModified());
    EXPECT_EQ(points->section(), scratch.section());
    EXPECT_EQ(points->count(), 0u);
    // The second call finds it and changes nothing.
    scratch.design()->setModified(false);
    EXPECT_EQ(line->points(), points);
    EXPECT_EQ(line->m_points, points);
    EXPECT_FALSE(scratch.design()->isModified());

    // A set aggregate is returned as it is, wherever it lies.
    auto* other = new ListOfstp_cartesian_point(0);
    scratch.adopt(other);
    // The modified flag is still false from the check after the second getter call, so this
    // expectation shows that the setter alone marks the design.
    line->points(other);
    EXPECT_TRUE(scratch.design()->isModified());
    EXPECT_EQ(line->points(), other);
}

// A polyline made with new belongs to no design, yet its lazy getter still makes a list; that list
// is outside every design as well, so the test adopts it too.
TEST_F(AimClassesTest, LazyGetterOutsideEveryDesignMakesAnAggregateOutsideToo) {
    auto* line = new stp_polyline;
    scratch.adopt(line);
    ListOfstp_cartesian_point* points = line->points();
    ASSERT_NE(points, nullptr);
    scratch.adopt(points);
    EXPECT_EQ(points->design(), nullptr);
    EXPECT_EQ(line->points(), points);
}

TEST_F(AimClassesTest, PlainAggregateGetterMakesNothing) {
    // person.middle_names is not made on first use.
    auto* person = scratch.make<stp_person>();
    // The getter returns the slot as it stands, and the slot stays null after the call.
    EXPECT_EQ(person->middle_names(), nullptr);
    EXPECT_EQ(person->m_middle_names, nullptr);
}

// A reference slot holding the marker reads as null through its getter, although the slot itself
// is left unchanged.
TEST_F(AimClassesTest, UnresolvedReferencesReadAsNull) {
    auto* aspect = scratch.make<stp_shape_aspect>();
    aspect->m_of_shape = unresolved<stp_product_definition_shape>();
    EXPECT_EQ(aspect->of_shape(), nullptr);
    aspect->m_of_shape = nullptr;

    // A lazy getter makes nothing for a marker and leaves it in place.
    auto* line = scratch.make<stp_polyline>();
    line->m_points = unresolved<ListOfstp_cartesian_point>();
    EXPECT_EQ(line->points(), nullptr);
    EXPECT_EQ(line->m_points, unresolved<ListOfstp_cartesian_point>());
    line->m_points = nullptr;
}

// The instance is reached through its cartesian_point part; the part still reports the
// via_arc_point type, and objectStart gives the address of the whole instance, not of the part.
TEST_F(AimClassesTest, APartReportsTheMostDerivedClass) {
    auto* via = scratch.make<stp_via_arc_point>();
    ASSERT_NE(via, nullptr);
    stp_cartesian_point* part = via;
    VeskObject* object = part;
    EXPECT_EQ(part->getTypePtr(), &stp_via_arc_point::typePtr);
    EXPECT_EQ(object->objectStart(), static_cast<void*>(via));
    EXPECT_TRUE(object->isaType(&stp_point::typePtr));
    // The run-time cast from the instance to its part agrees with the language's.
    EXPECT_EQ(vesk_cast(object, &stp_cartesian_point::typePtr), static_cast<void*>(part));
    EXPECT_EQ(vesk_cast(object, &stp_representation_item::typePtr),
              static_cast<void*>(static_cast<stp_representation_item*>(via)));
}

// The combination's base records name every class of its lattice once, each shared ancestor
// included, while supertypes holds only the two direct parents in declaration order; the
// combination declares no attributes of its own.
TEST_F(AimClassesTest, CombinationRecordsItsLatticeOnce) {
    VeskType* t = stp_boss_and_instanced_feature::typePtr.get();
    EXPECT_EQ(baseNames(t), (std::vector<std::string>{"VeskObject", "VeskStructure", "characterized_object",
                                                      "feature_definition", "boss", "shape_aspect",
                                                      "instanced_feature"}));
    ASSERT_EQ(t->supertypes.count, 2u);
    EXPECT_EQ(t->supertypes[0]->base, &stp_boss::typePtr);
    EXPECT_EQ(t->supertypes[1]->base, &stp_instanced_feature::typePtr);
    EXPECT_EQ(t->complex, 1);
    EXPECT_EQ(t->ownBindings.count, 0u);

    // The polyline's lattice, as its describe callback passes it.
    EXPECT_EQ(baseNames(stp_polyline::typePtr.get()),
              (std::vector<std::string>{"VeskObject", "VeskStructure", "representation_item",
                                        "geometric_representation_item", "curve", "bounded_curve"}));
}

// Both supertypes declare "name", so each accessor is called qualified by its class; findBinding
// with an owner picks the matching binding, and reading each slot raw from the VeskObject start
// shows the two texts never share storage.
TEST_F(AimClassesTest, SameNamedAttributesOfTwoSupertypesAreQualified) {
    auto* f = scratch.make<stp_boss_and_instanced_feature>();
    f->stp_characterized_object::name("object name");
    f->stp_shape_aspect::name("aspect name");
    EXPECT_STREQ(f->stp_characterized_object::name(), "object name");
    EXPECT_STREQ(f->stp_shape_aspect::name(), "aspect name");
    // Two bindings named "name", one per owner, each on its own slot.
    VeskType* t = stp_boss_and_instanced_feature::typePtr.get();
    VeskBinding* a = t->findBinding("name", &stp_characterized_object::typePtr);
    VeskBinding* b = t->findBinding("name", &stp_shape_aspect::typePtr);
    ASSERT_TRUE(a && b);
    // Binding offsets count from the VeskObject part, so the raw reads start there rather than at
    // the combination pointer.
    char* obj = reinterpret_cast<char*>(static_cast<VeskObject*>(f));
    EXPECT_STREQ(*reinterpret_cast<char**>(obj + a->offset), "object name");
    EXPECT_STREQ(*reinterpret_cast<char**>(obj + b->offset), "aspect name");
}

// operator, class and union are C++ keywords, so the accessors and the enumerator carry a trailing
// underscore, while the binding and enumerator names stay as in EXPRESS.
TEST_F(AimClassesTest, RenamedAccessorsKeepTheExpressNames) {
    auto* result = scratch.make<stp_boolean_result>();
    result->operator_(stp_boolean_operator::Value::union_);
    EXPECT_EQ(result->operator_(), stp_boolean_operator::Value::union_);
    EXPECT_STREQ(stp_boolean_operator::typePtr.get()->enumeratorName(static_cast<int32_t>(result->operator_())),
                 "union");
    EXPECT_NE(stp_boolean_result::typePtr.get()->findBinding("operator", &stp_boolean_result::typePtr), nullptr);

    auto* doc = scratch.make<stp_document_with_class>();
    doc->class_("drawing");
    EXPECT_STREQ(doc->class_(), "drawing");

    // "size" would override the object's element count; the accessor is size_.
    auto* ps = scratch.make<stp_presentation_size>();
    auto* box = scratch.make<stp_planar_box>();
    ps->size_(box);
    EXPECT_EQ(ps->size_(), box);
    EXPECT_EQ(ps->size(), 1u);  // VeskObject::size: the object's entries
    EXPECT_NE(stp_presentation_size::typePtr.get()->findBinding("size", &stp_presentation_size::typePtr), nullptr);
}

// vesk_make_in_section takes the attributes in declaration order after the section and a second
// argument; an empty text is stored as a non-null "", and a null aggregate argument leaves the
// slot null.
TEST_F(AimClassesTest, InitialisingConstructors) {
    VeskDesignSection* in = scratch.section();
    auto* point = vesk_make_in_section<stp_cartesian_point>(in, nullptr, "", nullptr);
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->name(), nullptr);
    EXPECT_STREQ(point->name(), "");
    EXPECT_EQ(point->m_coordinates, nullptr);
    EXPECT_EQ(point->getTypePtr(), &stp_cartesian_point::typePtr);
    EXPECT_EQ(point->section(), in);

    auto* ratios = scratch.make<ListOfDouble>();
    ratios->add(1.0);
    // The ratios list is stored as given, so the getter returns the very pointer passed in.
    auto* dir = vesk_make_in_section<stp_direction>(in, nullptr, "z", ratios);
    EXPECT_STREQ(dir->name(), "z");
    EXPECT_EQ(dir->direction_ratios(), ratios);

    auto* app = scratch.make<stp_application_context>();
    auto* pc = vesk_make_in_section<stp_product_context>(in, nullptr, "part", app, "mechanical");
    EXPECT_STREQ(pc->name(), "part");
    EXPECT_EQ(pc->frame_of_reference(), app);
    EXPECT_STREQ(pc->discipline_type(), "mechanical");

    auto* pdc = vesk_make_in_section<stp_product_definition_context>(in, nullptr, "design", app, "manufacturing");
    EXPECT_STREQ(pdc->name(), "design");
    EXPECT_EQ(pdc->frame_of_reference(), app);
    EXPECT_STREQ(pdc->life_cycle_stage(), "manufacturing");

    // The seven exponents are passed in declaration order, so with 1 to 7 passed, the getters in
    // that order must read back 1.0 to 7.0.
    auto* exps = vesk_make_in_section<stp_dimensional_exponents>(in, nullptr, 1, 2, 3, 4, 5, 6, 7);
    const double got[] = {exps->length_exponent(),
                          exps->mass_exponent(),
                          exps->time_exponent(),
                          exps->electric_current_exponent(),
                          exps->thermodynamic_temperature_exponent(),
                          exps->amount_of_substance_exponent(),
                          exps->luminous_intensity_exponent()};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], i + 1.0);

    // Outside every design the texts go to the global store.
    auto* loose = new stp_cartesian_point("p", nullptr);
    // The loose point lies in no design, so the scratch adopts it.
    scratch.adopt(loose);
    EXPECT_STREQ(loose->name(), "p");
}

// An aggregate of aggregates has one own binding named after its element list type and typed as
// that list; elements are added with the type they are stored under.
TEST_F(AimClassesTest, AggregatesNestInAggregates) {
    VeskType* outerType = ListOfListOfstp_cartesian_point::typePtr.get();
    ASSERT_EQ(outerType->ownBindings.count, 1u);
    EXPECT_STREQ(outerType->ownBindings[0]->name.text(), "ListOfcartesian_point");
    EXPECT_EQ(outerType->ownBindings[0]->valueType, &ListOfstp_cartesian_point::typePtr);

    auto* outer = scratch.make<ListOfListOfstp_cartesian_point>();
    auto* inner = scratch.make<ListOfstp_cartesian_point>();
    auto* p1 = scratch.make<stp_cartesian_point>();
    auto* p2 = scratch.make<stp_via_arc_point>();
    inner->add(p1, &stp_cartesian_point::typePtr);
    // p2 is added through its cartesian_point part, so get(1) returns that part's address, which
    // differs from a plain cast of p2's own pointer to void.
    inner->add(static_cast<stp_cartesian_point*>(p2), &stp_cartesian_point::typePtr);
    outer->add(inner, &ListOfstp_cartesian_point::typePtr);
    ASSERT_EQ(outer->count(), 1u);
    auto* back = static_cast<ListOfstp_cartesian_point*>(outer->get(0));
    EXPECT_EQ(back, inner);
    EXPECT_EQ(back->getElementTypePtr(), &stp_cartesian_point::typePtr);
    EXPECT_EQ(static_cast<stp_cartesian_point*>(back->get(1)), static_cast<stp_cartesian_point*>(p2));
    EXPECT_EQ(outer->getElementTypePtr(), &ListOfstp_cartesian_point::typePtr);

    // Over a library aggregate, and over an enumeration.
    EXPECT_EQ(ListOfListOfDouble::typePtr.get()->ownBindings[0]->valueType, &ListOfDouble::typePtr);
    // An aggregate over an enumeration is a VeskEnumSet whose single binding is named after the
    // enumeration; its elements are the enumerators' int32 values.
    VeskType* mods = SetOfstp_geometric_tolerance_modifier::typePtr.get();
    EXPECT_STREQ(mods->ownBindings[0]->name.text(), "stp_geometric_tolerance_modifier");
    EXPECT_TRUE(mods->isa(&VeskEnumSet::typePtr));
    auto* set = scratch.make<SetOfstp_geometric_tolerance_modifier>();
    const int32_t mmr = static_cast<int32_t>(stp_geometric_tolerance_modifier::Value::maximum_material_requirement);
    set->add(mmr);
    EXPECT_EQ(set->get(0), vesk_enum_value("maximum_material_requirement", &stp_geometric_tolerance_modifier::typePtr));
    EXPECT_EQ(set->get(1), -1);  // no element: no value
}

}  // namespace
