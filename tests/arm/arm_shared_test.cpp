// Shared design contexts, constant texts, factories and utilities: what is
// found by name, what a walk takes and what is made, entered once and
// found again; the constant-text slots; each factory's class and context;
// the hooks of the ARM classes built elsewhere; and a design of shared
// instances written and read back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arm/framework/arm_shared.h"
#include "arm/framework/plax_measures.h"
#include "arm_test_support.h"

namespace {

using CompleteContext =
    stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context;

class ArmShared : public ArmDesignTest {
protected:
    // Makes a plain geometric context of the given dimension in the design without entering it
    // under any name, so each test can lay out candidates for the shared-context lookups.
    stp_geometric_representation_context* geometric(int32_t dimension) {
        auto* c = arm_make<stp_geometric_representation_context>(design());
        c->coordinate_space_dimension(dimension);
        return c;
    }
    // Upcasts to VeskObject* so pointers of different ARM types can be compared with EXPECT_EQ and
    // so getTypePtr can be read through the common base.
    static VeskObject* obj(VeskObject* o) { return o; }
};

// ---- Contexts ------------------------------------------------------------------------

TEST_F(ArmShared, GeometricContextFallsBackToAPlainContextNeverEntered) {
    // The context gets units and a dimension but is never entered, so the find that reads only
    // entered contexts must still answer null.
    plax_set_context_units(design(), "", 3, 2, 21, 23, kPlaxMissing);  // a geometric context, not entered
    EXPECT_EQ(find_shared_geometric_context(design()), nullptr);
    // With nothing entered and no plain context present, the get-or-make call makes a plain
    // stp_representation_context rather than a geometric one.
    stp_representation_context* fallback = shared_geometric_context(design());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(obj(fallback)->getTypePtr(), &stp_representation_context::typePtr);
    EXPECT_STREQ(fallback->context_identifier(), "");
    EXPECT_STREQ(fallback->context_type(), "units not necessary");
    // A second call returns the same fallback and makes nothing more, which the exact count of one
    // plain context confirms.
    EXPECT_EQ(shared_geometric_context(design()), fallback);
    EXPECT_EQ(countExact<stp_representation_context>(design()), 1);
    EXPECT_EQ(find_shared_geometric_context(design()), nullptr);
    // The fallback is made but not entered under the geometric-context name, so the find keeps
    // answering null after it exists.
    EXPECT_EQ(design()->findObject(kArmGeometricContextName), nullptr);
}

// With two plain contexts in the design, the first made is the one returned; a null design gives
// null instead of a crash.
TEST_F(ArmShared, GeometricContextTakesTheFirstPlainContext) {
    auto* first = arm_make<stp_representation_context>(design());
    arm_make<stp_representation_context>(design());
    EXPECT_EQ(shared_geometric_context(design()), first);
    EXPECT_EQ(shared_geometric_context(nullptr), nullptr);
}

TEST_F(ArmShared, EnteredGeometricContextServesEveryFactory) {
    // Before: entered-only factories have no context, get-or-make ones the fallback.
    EXPECT_EQ(arm_new_shape_representation(design())->context_of_items(), nullptr);
    // Only the get-or-make factories reach the fallback here; the entered-only one above gets a
    // null context of items.
    stp_representation_context* fallback = arm_new_representation(design())->context_of_items();
    ASSERT_NE(fallback, nullptr);
    EXPECT_STREQ(fallback->context_type(), "units not necessary");

    stp_representation_context* c = plax_set_context_units(design(), "", 3, 2, 21, 23, kPlaxMissing);
    // Once this context is entered, both the find and the get-or-make call return it instead of
    // the plain fallback.
    set_shared_geometric_context(design(), c);
    EXPECT_EQ(find_shared_geometric_context(design()), c);
    EXPECT_EQ(shared_geometric_context(design()), c);

    // One row per factory of the list: its printable name, a wrapper that calls it, and the type
    // cell its result must carry.
    struct Case {
        const char* name;
        stp_representation* (*make)(VeskDesign*);
        VeskTypePtr* cell;
    };
// Expands each entry of the ARM_REPRESENTATION_FACTORIES list into a Case; the get-or-make flag is
// ignored because every factory must take the entered context.
#define ARM_FACTORY_CASE(type, getOrMake)                                                       \
    {#type, [](VeskDesign* d) -> stp_representation* { return arm_new_##type(d); }, &stp_##type::typePtr},
    const Case cases[] = {ARM_REPRESENTATION_FACTORIES(ARM_FACTORY_CASE)};
#undef ARM_FACTORY_CASE
    // Pins the list length, so a factory added to or dropped from the list shows up here instead
    // of being silently left out.
    EXPECT_EQ(std::size(cases), 20u);
    for (const Case& f : cases) {
        SCOPED_TRACE(f.name);
        stp_representation* r = f.make(design());
        ASSERT_NE(r, nullptr);
        // Each factory must make exactly its own class, with an empty name, the entered context
        // and no items aggregate yet.
        EXPECT_EQ(obj(r)->getTypePtr(), f.cell);
        EXPECT_STREQ(r->name(), "");
        EXPECT_EQ(r->context_of_items(), c);
        EXPECT_EQ(r->m_items, nullptr);
        // A null design must give null from every factory.
        EXPECT_EQ(f.make(nullptr), nullptr);
    }
    // These two factories are outside the list but must also take the entered context.
    EXPECT_EQ(arm_new_context_representation(design())->context_of_items(), c);
    EXPECT_EQ(arm_new_context_shape_representation(design())->context_of_items(), c);
}

TEST_F(ArmShared, GetOrMakeFactoriesAreTheDocumentedOnes) {
    std::set<std::string> getOrMake;
// Reuses the same list with the flag as a condition, collecting the names of the get-or-make
// factories only; the set must match the seven named below.
#define ARM_FACTORY_KIND(type, flag) \
    if (flag) getOrMake.insert(#type);
    ARM_REPRESENTATION_FACTORIES(ARM_FACTORY_KIND)
#undef ARM_FACTORY_KIND
    const std::set<std::string> expected = {"direction_shape_representation",
                                            "machining_dwell_time_representation",
                                            "machining_feed_speed_representation",
                                            "machining_spindle_speed_representation",
                                            "machining_tool_body_representation",
                                            "machining_toolpath_speed_profile_representation",
                                            "representation"};
    EXPECT_EQ(getOrMake, expected);
}

TEST_F(ArmShared, CompleteContextGetsItsArmObjectOnce) {
    // Static so the captureless hook lambdas can reach them; reset at once because statics outlive
    // a single run of the test.
    static int made = 0;
    static std::set<VeskObject*> attached;
    made = 0;
    attached.clear();
    // The hooks are global state, so they are saved here and restored before the test ends, so no
    // other test sees these counting lambdas.
    ArmSharedHooks saved = arm_shared_hooks();
    arm_shared_hooks().has_geometric_context = [](VeskObject* c) { return attached.count(c) != 0; };
    arm_shared_hooks().make_geometric_context = [](VeskObject* c) {
        ++made;
        attached.insert(c);
    };
    stp_representation_context* withUncertainty =
        plax_set_context_units(design(), "", 3, 2, 21, 23, 0.001);
    set_shared_geometric_context(design(), withUncertainty);
    // Entering the same context twice must make its ARM object only once: the second time
    // has_geometric_context already reports it attached, so made stays at one.
    set_shared_geometric_context(design(), withUncertainty);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(find_shared_geometric_context(design()), withUncertainty);

    // Global units without an uncertainty: entered without an ARM object.
    stp_representation_context* plain = plax_set_context_units(design(), "", 3, 2, 21, 23, kPlaxMissing);
    // The last context entered replaces the earlier one under the shared name, even though no ARM
    // object is made for it.
    set_shared_geometric_context(design(), plain);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(find_shared_geometric_context(design()), plain);  // the last one wins
    arm_shared_hooks() = saved;

    // Without hooks the context is still entered.
    set_shared_geometric_context(design(), withUncertainty);
    EXPECT_EQ(find_shared_geometric_context(design()), withUncertainty);
}

TEST_F(ArmShared, UnitlessContextTakesDimensionThreeAndEntersIt) {
    // The 2-d context comes first, so a lookup that ignored dimension would wrongly take it.
    geometric(2);
    stp_geometric_representation_context* three = geometric(3);
    // A complete complex context of dimension 3 is made after the plain 3-d one; the expected
    // answer is the plain one.
    auto* complex = arm_make<CompleteContext>(design());
    static_cast<stp_geometric_representation_context*>(complex)->coordinate_space_dimension(3);
    EXPECT_EQ(shared_unitless_3d_context(design()), three);
    // The context found is also entered under the unitless-3d name, so the repeated call below
    // answers from the entry.
    EXPECT_EQ(design()->findObject(kArmUnitless3dContextName), obj(three));
    EXPECT_EQ(shared_unitless_3d_context(design()), three);
}

TEST_F(ArmShared, UnitlessContextIsMadeBesideOtherDimensions) {
    stp_geometric_representation_context* two = geometric(2);
    // Only a 2-d context exists, so a new 3-d one is made and the 2-d one is left with its
    // dimension unchanged.
    stp_geometric_representation_context* made = shared_unitless_3d_context(design());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, two);
    EXPECT_EQ(made->coordinate_space_dimension(), 3);
    EXPECT_STREQ(made->context_identifier(), "");
    EXPECT_STREQ(made->context_type(), "units not necessary");
    EXPECT_EQ(two->coordinate_space_dimension(), 2);
    EXPECT_EQ(shared_unitless_3d_context(design()), made);
    // Exactly two geometric contexts afterwards: the repeated call reused the one it made.
    EXPECT_EQ(countExact<stp_geometric_representation_context>(design()), 2);
}

TEST_F(ArmShared, CrossSectionContextIsOfDimensionSevenUnlessSomethingElseIsEntered) {
    // An existing 3-d context does not satisfy the cross-section lookup, which makes its own
    // context of dimension 7.
    geometric(3);
    stp_geometric_representation_context* seven = shared_cross_section_context(design());
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->coordinate_space_dimension(), 7);
    EXPECT_STREQ(seven->context_type(), "cross-section parameters");
    EXPECT_EQ(shared_cross_section_context(design()), seven);

    stp_geometric_representation_context* two = geometric(2);
    // A geometric context entered under the cross-section name wins whatever its dimension.
    design()->addName(kArmCrossSectionContextName, two);
    EXPECT_EQ(shared_cross_section_context(design()), two);
    // An entry of another class counts as nothing, and nothing is made.
    design()->addName(kArmCrossSectionContextName, arm_make<stp_representation>(design()));
    // Counting every instance before and after shows that a wrong-class entry yields null without
    // anything new being made.
    const int before = countAll(design());
    EXPECT_EQ(shared_cross_section_context(design()), nullptr);
    EXPECT_EQ(countAll(design()), before);
}

TEST_F(ArmShared, ProductContextIsMadeOnceAndOthersAreNotReused) {
    // This product context is never entered, so the lookup does not reuse it and makes its own,
    // giving two in the design.
    arm_make<stp_product_context>(design());
    stp_product_context* made = shared_product_context(design());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->name(), "CNC Machining");
    EXPECT_STREQ(made->discipline_type(), "manufacturing");
    EXPECT_EQ(made->frame_of_reference(), nullptr);
    EXPECT_EQ(shared_product_context(design()), made);
    // The made context is entered under the product-context name, which is how the second call
    // finds it again.
    EXPECT_EQ(design()->findObject(kArmProductContextName), obj(made));
    EXPECT_EQ(countExact<stp_product_context>(design()), 2);
}

TEST_F(ArmShared, ProductDefinitionContextReusesTheFirst) {
    // Unlike the product context, an existing product definition context is reused and entered,
    // and none is made.
    auto* existing = vesk_make_in_design<stp_product_definition_context>(design(), nullptr, "design", nullptr, "x");
    EXPECT_EQ(shared_product_definition_context(design()), existing);
    EXPECT_EQ(design()->findObject(kArmProductDefinitionContextName), obj(existing));
    EXPECT_EQ(countExact<stp_product_definition_context>(design()), 1);
}

TEST_F(ArmShared, ProductDefinitionContextIsMadeWhenNone) {
    stp_product_definition_context* made = shared_product_definition_context(design());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->name(), "CNC Machining");
    EXPECT_STREQ(made->life_cycle_stage(), "manufacturing");
    EXPECT_EQ(shared_product_definition_context(design()), made);
    EXPECT_EQ(countExact<stp_product_definition_context>(design()), 1);
}

TEST_F(ArmShared, DesignNamedOrFirst) {
    VeskDomain* contexts = stp_representation_context::typePtr.get()->domain();
    // With no stp_representation_context of any kind, the answer is null and nothing is entered
    // under the name.
    EXPECT_EQ(design_named_or_first(design(), contexts, "ctx"), nullptr);
    EXPECT_EQ(design()->findObject("ctx"), nullptr);
    // An entry of a subtype is taken as it is.
    stp_geometric_representation_context* sub = geometric(3);
    design()->addName("ctx", sub);
    // The geometric subtype entered under the name is returned as it stands.
    EXPECT_EQ(design_named_or_first(design(), contexts, "ctx"), obj(sub));
    // An entry of another domain: the first of exactly the domain, then entered.
    design()->addName("ctx", arm_make<stp_representation>(design()));
    // The entry is of another domain, and the only context present is a subtype, not exactly of
    // the domain, so nothing is taken.
    EXPECT_EQ(design_named_or_first(design(), contexts, "ctx"), nullptr);
    auto* plain = arm_make<stp_representation_context>(design());
    // Now a context exactly of the domain exists; it is returned and re-entered under the name,
    // replacing the wrong-class entry.
    EXPECT_EQ(design_named_or_first(design(), contexts, "ctx"), obj(plain));
    EXPECT_EQ(design()->findObject("ctx"), obj(plain));
}

// ---- Constant texts ---------------------------------------------------------------------

class ConstantText : public ArmShared {
protected:
    // The two in/out slots constant_text_item fills: the representation and its descriptive item,
    // both null unless a test sets them.
    struct Slots {
        VeskObject* representation = nullptr;
        VeskObject* item = nullptr;
    };
    // Copies the slots in, lets constant_text_item update them, and returns the result, so a test
    // can pass earlier slots without disturbing them.
    Slots put(const char* text, Slots s) {
        constant_text_item(design(), text, &s.representation, &s.item);
        return s;
    }
    Slots put(const char* text) { return put(text, Slots()); }
    // Null when the slot does not hold a descriptive representation item, so tests can check the
    // text of any slot.
    static const char* description(VeskObject* item) {
        auto* d = arm_view_as<stp_descriptive_representation_item>(item);
        return d ? d->description() : nullptr;
    }
    // A representation holding the items, as another writer might make it.
    stp_representation* holding(std::initializer_list<const char*> texts) {
        // Made with no name entered, so constant_text_item can only find it by walking the
        // design's representations.
        auto* r = arm_make<stp_representation>(design());
        for (const char* t : texts) {
            auto* item = arm_make<stp_descriptive_representation_item>(design());
            item->description(t);
            r->items()->add(static_cast<stp_representation_item*>(item), &stp_representation_item::typePtr);
        }
        return r;
    }
};

TEST_F(ConstantText, SameTextTwiceMakesOnePair) {
    Slots a = put("roughing");
    ASSERT_NE(a.representation, nullptr);
    ASSERT_NE(a.item, nullptr);
    auto* rep = arm_view_as<stp_representation>(a.representation);
    // The pair is named "constant" on both sides and the representation takes the shared geometric
    // context.
    EXPECT_STREQ(rep->name(), "constant");
    EXPECT_EQ(rep->items()->count(), 1u);
    EXPECT_EQ(rep->context_of_items(), shared_geometric_context(design()));
    auto* item = arm_view_as<stp_descriptive_representation_item>(a.item);
    EXPECT_STREQ(item->name(), "constant");
    EXPECT_STREQ(item->description(), "roughing");
    // Each half of the pair is entered under a name built from the text, which is how later calls
    // with empty slots find it.
    EXPECT_EQ(design()->findObject("__KVMOD_CONST_DRI_REP_roughing"), a.representation);
    EXPECT_EQ(design()->findObject("__KVMOD_CONST_DRI_roughing"), a.item);

    const int before = countAll(design());
    Slots b = put("roughing");
    EXPECT_EQ(b.representation, a.representation);
    EXPECT_EQ(b.item, a.item);
    // Passing the slots already holding the pair finds the same pair; the instance count shows
    // neither call made anything.
    Slots c = put("roughing", a);  // both slots already hold the pair
    EXPECT_EQ(c.representation, a.representation);
    EXPECT_EQ(countAll(design()), before);
    EXPECT_EQ(countExact<stp_descriptive_representation_item>(design()), 1);
}

TEST_F(ConstantText, DifferentTextsAndLetterCaseMakeDifferentPairs) {
    // Lookups go by exact text, so a difference in letter case alone gives a separate pair.
    Slots a = put("finish"), b = put("Finish"), c = put("roughing");
    EXPECT_NE(a.item, b.item);
    EXPECT_NE(a.representation, c.representation);
    EXPECT_STREQ(description(b.item), "Finish");
    EXPECT_EQ(countExact<stp_descriptive_representation_item>(design()), 3);
    EXPECT_EQ(countExact<stp_representation>(design()), 3);
}

TEST_F(ConstantText, ARepresentationWithTwoItemsIsNeverTaken) {
    // A representation of two items is not a constant-text pair even when one item matches, so a
    // new one-item representation is made.
    stp_representation* two = holding({"drill", "other"});
    Slots s = put("drill");
    EXPECT_NE(s.representation, obj(two));
    EXPECT_EQ(countExact<stp_representation>(design()), 2);
}

TEST_F(ConstantText, AForeignSingleItemRepresentationIsFoundByItsText) {
    // The one-item representation of another text is skipped; the one-item representation of the
    // same text is taken.
    holding({"other"});
    stp_representation* one = holding({"drill"});
    Slots s = put("drill");
    EXPECT_EQ(s.representation, obj(one));
    EXPECT_STREQ(description(s.item), "drill");
    // The found representation is then entered under the text's name, as if it had been made here.
    EXPECT_EQ(design()->findObject("__KVMOD_CONST_DRI_REP_drill"), obj(one));
}

TEST_F(ConstantText, ASlotItemOfAnotherTextIsDropped) {
    Slots old = put("roughing");
    // The slot item holds "roughing", not "finishing", so it is dropped and a fresh pair for the
    // new text is made.
    Slots s = put("finishing", old);
    EXPECT_NE(s.item, old.item);
    EXPECT_NE(s.representation, old.representation);
    EXPECT_STREQ(description(s.item), "finishing");
    // And an existing pair for the new text is found, not made again.
    const int before = countAll(design());
    // Going back to the first text with the new pair in the slots finds the old pair by its names
    // rather than making a third.
    Slots back = put("roughing", s);
    EXPECT_EQ(back.item, old.item);
    EXPECT_EQ(back.representation, old.representation);
    EXPECT_EQ(countAll(design()), before);
}

TEST_F(ConstantText, ASlotItemWithoutItsRepresentationGetsOne) {
    // An item already holding the text but belonging to no representation, set into the item slot
    // alone.
    auto* item = arm_make<stp_descriptive_representation_item>(design());
    item->description("probe");
    Slots s;
    s.item = item;
    s = put("probe", s);
    // The slot's item is kept and a representation is made holding exactly that item.
    EXPECT_EQ(s.item, obj(item));
    auto* rep = arm_view_as<stp_representation>(s.representation);
    ASSERT_NE(rep, nullptr);
    ASSERT_EQ(rep->items()->count(), 1u);
    EXPECT_EQ(obj(static_cast<stp_representation_item*>(rep->items()->get(0))), obj(item));
    // With a candidate of the text elsewhere, the representation holding the
    // slot's own item wins.
    holding({"probe"});
    Slots again;
    again.item = item;
    again = put("probe", again);
    EXPECT_EQ(again.representation, s.representation);
}

TEST_F(ConstantText, RepresentationSlotAloneFindsItsItem) {
    Slots a = put("spot");
    // Takes away the item's name entry, so the item can only be reached through the representation
    // in the slot.
    design()->takeName("__KVMOD_CONST_DRI_spot");
    Slots s;
    s.representation = a.representation;
    s = put("spot", s);
    // The item is found inside the representation and entered under its name again.
    EXPECT_EQ(s.item, a.item);
    EXPECT_EQ(design()->findObject("__KVMOD_CONST_DRI_spot"), a.item);
}

// Mended: a null text leaves the attribute unset instead of crashing.
TEST_F(ConstantText, NullTextClearsTheSlots) {
    Slots a = put("roughing");
    const int before = countAll(design());
    // A null text empties both slots and makes nothing.
    Slots s = put(nullptr, a);
    EXPECT_EQ(s.representation, nullptr);
    EXPECT_EQ(s.item, nullptr);
    EXPECT_EQ(countAll(design()), before);
    // Null slot pointers are accepted; with nowhere to write, the call does nothing visible.
    constant_text_item(design(), "x", nullptr, nullptr);  // no slots: nothing
    // An empty text is an ordinary text: it gets a pair whose description is the empty string.
    Slots empty = put("");
    EXPECT_STREQ(description(empty.item), "");
}

// ---- Builders ------------------------------------------------------------------------------

TEST_F(ArmShared, FixedPatternBuilders) {
    stp_product_definition* pd = arm_new_product_definition(design());
    EXPECT_STREQ(pd->id(), "");
    EXPECT_EQ(pd->description(), nullptr);
    // A product definition takes the shared product definition context as its frame of reference.
    EXPECT_EQ(pd->frame_of_reference(), shared_product_definition_context(design()));

    stp_representation* axis = arm_new_tool_axis_representation(design());
    EXPECT_STREQ(axis->name(), "tool axis");
    // Both builders take their fixed shared contexts, compared as VeskObject* since the declared
    // types differ.
    EXPECT_EQ(obj(axis->context_of_items()), obj(shared_unitless_3d_context(design())));
    stp_representation* section = arm_new_cross_section_representation(design());
    EXPECT_STREQ(section->name(), "");
    EXPECT_EQ(obj(section->context_of_items()), obj(shared_cross_section_context(design())));

    stp_measure_representation_item* teeth = arm_new_count_measure_item(design());
    ASSERT_NE(teeth, nullptr);
    EXPECT_EQ(obj(teeth)->getTypePtr(), &stp_measure_representation_item::typePtr);
    EXPECT_EQ(teeth->name(), nullptr);
    EXPECT_EQ(teeth->value_component(), nullptr);
    // The count item gets no value and no name; only its unit is set, to the design's count unit.
    EXPECT_EQ(plax_select_unit_object(teeth->unit_component()), plax_unit_entity(design(), kPlaxCount));

    stp_make_from_usage_option* option = arm_new_make_from_usage_option(design());
    EXPECT_STREQ(option->id(), "");
    EXPECT_STREQ(option->name(), "");
    EXPECT_STREQ(option->description(), "");
    EXPECT_STREQ(option->ranking_rationale(), "");
    EXPECT_EQ(option->ranking(), 0);
    stp_measure_with_unit* quantity = option->quantity();
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(obj(quantity)->getTypePtr(), &stp_measure_with_unit::typePtr);
    EXPECT_STREQ(quantity->value_component()->chosenName(), "_count_measure");
    // The usage option's quantity is a plain measure with unit holding a count measure and the
    // count unit.
    EXPECT_EQ(plax_measure_value(quantity, 1), 1.0);
    EXPECT_STREQ(plax_measure_unit_name(quantity), "count");
    // The count item and the option's quantity share a single count unit rather than each making
    // its own.
    EXPECT_EQ(countExact<stp_context_dependent_unit>(design()), 1);  // one count unit for both

    stp_product_definition* workpiece = arm_new_workpiece_definition(design());
    EXPECT_STREQ(workpiece->description(), "Workpiece definition");
    EXPECT_EQ(workpiece->id(), nullptr);
    // A workpiece definition shares the product definition context with the plain product
    // definition above.
    EXPECT_EQ(workpiece->frame_of_reference(), pd->frame_of_reference());

    stp_product_context* pc = shared_product_context(design());
    // True only when the product's frame of reference is a one-element set holding the shared
    // product context.
    auto holdsSharedContext = [&](stp_product* p) {
        SetOfstp_product_context* set = p->frame_of_reference();
        return set && set->count() == 1 && set->get(0) == static_cast<void*>(pc);
    };
    stp_machining_project* project = arm_new_machining_project(design());
    EXPECT_STREQ(project->name(), "");
    EXPECT_TRUE(holdsSharedContext(project));
    stp_machining_setup* setup = arm_new_machining_setup(design());
    EXPECT_TRUE(holdsSharedContext(setup));
    // Each product has its own frame-of-reference set even though the set holds the same context.
    EXPECT_NE(project->frame_of_reference(), setup->frame_of_reference());
    stp_product* product = arm_new_ap238_product(design());
    EXPECT_STREQ(product->name(), "AP-238");
    EXPECT_STREQ(product->description(), "");
    EXPECT_EQ(product->id(), nullptr);
    EXPECT_TRUE(holdsSharedContext(product));
    // All three products share one product context.
    EXPECT_EQ(countExact<stp_product_context>(design()), 1);

    // The unary plus turns each captureless lambda into a plain function pointer, so the
    // initializer list has one element type.
    for (auto make : {+[](VeskDesign* d) -> VeskObject* { return arm_new_product_definition(d); },
                      +[](VeskDesign* d) -> VeskObject* { return arm_new_make_from_usage_option(d); },
                      +[](VeskDesign* d) -> VeskObject* { return arm_new_count_measure_item(d); },
                      +[](VeskDesign* d) -> VeskObject* { return arm_new_ap238_product(d); },
                      +[](VeskDesign* d) -> VeskObject* { return arm_new_tool_axis_representation(d); }})
        EXPECT_EQ(make(nullptr), nullptr);
}

TEST_F(ArmShared, WorkpieceShapeThroughTheWorkpieceHooks) {
    ArmSharedHooks saved = arm_shared_hooks();
    // With no workpiece_of hook no shape can be looked up or stored.
    arm_shared_hooks().workpiece_of = nullptr;
    stp_product_definition* root = arm_new_workpiece_definition(design());
    // Seeded with a non-null value (its own address) so the check below proves workpiece_shape
    // wrote null.
    stp_product_definition_shape* out = reinterpret_cast<stp_product_definition_shape*>(&out);
    workpiece_shape(design(), root, &out);
    EXPECT_EQ(out, nullptr);  // no Workpiece hooks

    // Static for the same reason as the counters above: the hooks are captureless lambdas; this
    // map stands in for the workpiece's stored shape.
    static std::map<void*, stp_product_definition_shape*> shapes;
    shapes.clear();
    arm_shared_hooks().workpiece_of = [](VeskObject* r) -> void* { return r; };
    arm_shared_hooks().workpiece_shape_definition = [](void* w) { return shapes.count(w) ? shapes[w] : nullptr; };
    arm_shared_hooks().put_workpiece_shape_definition = [](void* w, stp_product_definition_shape* s) {
        shapes[w] = s;
    };
    workpiece_shape(design(), root, &out);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out->name(), "");
    EXPECT_STREQ(out->description(), "");
    stp_product_definition_shape* again = nullptr;
    // The second call finds the shape stored through put_workpiece_shape_definition, so exactly
    // one shape exists afterwards.
    workpiece_shape(design(), root, &again);
    EXPECT_EQ(again, out);
    EXPECT_EQ(countExact<stp_product_definition_shape>(design()), 1);
    arm_shared_hooks() = saved;
}

// ---- Utilities --------------------------------------------------------------------------------

TEST_F(ArmShared, TransformationRelationshipsAndMeasureItems) {
    // A relationship with transformation, alone or in the complex with a shape representation
    // relationship, is a transformation relationship; a plain relationship and null are not.
    EXPECT_FALSE(is_not_transformation_relationship(
        arm_make<stp_representation_relationship_with_transformation>(design())));
    EXPECT_FALSE(is_not_transformation_relationship(
        arm_make<stp_representation_relationship_with_transformation_and_shape_representation_relationship>(
            design())));
    EXPECT_TRUE(is_not_transformation_relationship(arm_make<stp_representation_relationship>(design())));
    EXPECT_TRUE(is_not_transformation_relationship(nullptr));

    auto* rep = arm_make<stp_representation>(design());
    // An empty representation has no measure items.
    EXPECT_TRUE(has_no_measure_items(rep));
    EXPECT_NE(rep->m_items, nullptr);  // read through the getter
    rep->items()->add(static_cast<stp_representation_item*>(arm_make<stp_descriptive_representation_item>(design())),
                      &stp_representation_item::typePtr);
    // A descriptive item is not a measure item; only adding a measure changes the answer.
    EXPECT_TRUE(has_no_measure_items(rep));
    rep->items()->add(static_cast<stp_representation_item*>(plax_measure(design(), 2, 2)),
                      &stp_representation_item::typePtr);
    EXPECT_FALSE(has_no_measure_items(rep));
}

TEST_F(ArmShared, UnitLabelAndElementTypeNameOfAPath) {
    // Builds a path of the nodes and returns its unit label, with a null text shown as "<null>";
    // the initial "stale" shows that the label is always overwritten.
    auto label = [](std::initializer_list<VeskObject*> nodes) {
        VeskPtrList path;
        for (VeskObject* n : nodes) path.addTransient(n);
        VeskRefString out("stale");
        unit_label(out, nullptr, path);
        return std::string(out.text() ? out.text() : "<null>");
    };
    VeskObject* root = arm_make<stp_representation>(design());
    EXPECT_EQ(label({root, arm_make<stp_conversion_based_unit>(design())}), "unnamed conversion unit");
    // A measure with unit is not a unit, so it gets the unknown-label placeholder, as an empty
    // path does.
    EXPECT_EQ(label({root, arm_make<stp_length_measure_with_unit>(design())}), "????");
    EXPECT_EQ(label({root, plax_unit_entity(design(), 28)}), "millimetre/minute");
    EXPECT_EQ(label({root, plax_unit_entity(design(), 2)}), "millimetre");
    EXPECT_EQ(label({}), "????");

    VeskPtrList path;
    path.addTransient(root);
    path.addTransient(plax_unit_entity(design(), 5));
    VeskRefString out;
    // The name of the path's last element type is written, here a complex unit's combined type
    // name.
    element_type_name(out, nullptr, path);
    EXPECT_STREQ(out.text(), "conversion_based_unit_and_length_unit");
    VeskPtrList empty;
    // The same string is reused, so the empty answer also shows the earlier text is cleared.
    element_type_name(out, nullptr, empty);
    EXPECT_STREQ(out.text(), "");
}

// ---- Through the exchange file -------------------------------------------------------------------

TEST_F(ArmShared, SharedInstancesReadBack) {
    // An uncertainty is given this time, so the written file must carry a distance accuracy value.
    set_shared_geometric_context(design(), plax_set_context_units(design(), "", 3, 2, 21, 23, 0.01));
    VeskObject* rep = nullptr;
    VeskObject* item = nullptr;
    // The apostrophe and double quotes test the writer's escaping: in the file the apostrophe is
    // doubled and the double quotes stay as they are.
    constant_text_item(design(), "it's \"roughing\"", &rep, &item);
    arm_new_tool_axis_representation(design());
    arm_new_cross_section_representation(design());
    arm_new_make_from_usage_option(design());
    arm_new_ap238_product(design());
    arm_new_workpiece_definition(design());
    arm_new_machining_feed_speed_representation(design())->items()->add(
        static_cast<stp_representation_item*>(plax_measure(design(), 120, 28)), &stp_representation_item::typePtr);

    std::string text;
    VeskDesign* back = arm_write_and_read(design(), &text);
    ASSERT_NE(back, nullptr);
    // Every class must come back in the same number it was written.
    EXPECT_EQ(arm_class_counts(back), arm_class_counts(design()));
    EXPECT_NE(text.find("DESCRIPTIVE_REPRESENTATION_ITEM('constant','it''s \"roughing\"')"), std::string::npos)
        << text;
    EXPECT_NE(text.find("PRODUCT_CONTEXT('CNC Machining',$,'manufacturing')"), std::string::npos);
    EXPECT_NE(text.find("'DISTANCE_ACCURACY_VALUE'"), std::string::npos);
    EXPECT_NE(text.find("=GEOMETRIC_REPRESENTATION_CONTEXT('','cross-section parameters',7);"), std::string::npos);
    // The read design is the caller's to delete.
    delete back;
}

}  // namespace
