// The property classes: a hand-written file recognised as the mappings
// say, what the puts build and reuse, the shared prefix of the partial
// area, the surface-finish flag, and the group's exchange file written and
// recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_back_pointer.h"
#include "arm/properties/properties.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

class ArmProperties : public ArmClassTest {
protected:
    ArmProperties() : ArmClassTest("properties.stp") {}
    void TearDown() override {
        delete back_;
        ArmClassTest::TearDown();
    }
    static VeskObject* obj(VeskObject* o) { return o; }
    VeskDesign* back_ = nullptr;
};

// ---- A file written by hand ------------------------------------------------------------------

TEST_F(ArmProperties, AHandWrittenFileIsRecognised) {
    back_ = arm_read_fixture("properties_hand.stp");
    ASSERT_NE(back_, nullptr);
    auto n = [&](int32_t k) { return arm_numbered(back_, k); };

    auto* pp = arm_attach<Part_property>(n(1));
    ASSERT_NE(pp, nullptr);
    pp->populate(false);
    EXPECT_EQ(obj(pp->get_property_characteristic()), n(7));

    auto* p = arm_attach<Property>(n(10));
    ASSERT_NE(p, nullptr);
    p->populate(false);
    EXPECT_EQ(obj(p->get_part_property_characteristic()), n(12));
    EXPECT_EQ(obj(p->get_process_characteristic()), n(16));
    EXPECT_EQ(obj(p->get_material_characteristic()), n(16));
    EXPECT_EQ(obj(p->get_surface_property_characteristic()), n(18));
    EXPECT_EQ(obj(p->get_property_characteristic()), n(20));
    EXPECT_EQ(obj(p->get_property_description()), n(22));
    ASSERT_EQ(p->size_property_representation(), 3u);
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(arm_element_value<VeskObject>(p->get_property_representation_element(i)), n(25 + int32_t(i)));

    auto* t = arm_attach<Surface_texture_parameter>(n(30));
    ASSERT_NE(t, nullptr);
    t->populate(false);
    EXPECT_EQ(obj(t->get_its_value()), n(32));
    EXPECT_STREQ(t->get_parameter_name(), "Ra");
    EXPECT_STREQ(t->get_measuring_method(), "stylus");
    EXPECT_EQ(obj(t->get_applied_to()), n(37));
    const uint32_t code = arm_back_pointer_code(kArmInverseSurfaceTextureAppliedTo);
    ASSERT_NE(arm_back_pointers(code, n(37)), nullptr);
    EXPECT_EQ(arm_back_pointers(code, n(37))->count(), 1u);

    auto* area = arm_attach<Partial_area_definition>(n(40));
    ASSERT_NE(area, nullptr);
    area->populate(false);
    EXPECT_EQ(obj(area->get_placement()), n(50));  // the later prefix
    EXPECT_FALSE(area->isset_maximum_length());     // not a length measure
    // Not through the placement's prefix: the relaxed search gives the
    // length a prefix of its own.
    ListOfVeskObject list(0);
    EXPECT_EQ(path(area->get_effective_length_path(&list)), (Path{n(40), n(41), n(42), n(43), n(46)}));
    auto* strict = arm_attach<Partial_area_definition>(n(40));
    ASSERT_NE(strict, nullptr);
    strict->populate(true);
    EXPECT_FALSE(strict->isset_effective_length());
    auto* lengths = arm_attach<Partial_area_definition>(n(40));
    ASSERT_NE(lengths, nullptr);
    EXPECT_TRUE(lengths->find_effective_length(false));
    EXPECT_EQ(obj(lengths->get_effective_length()), n(46));
    EXPECT_TRUE(lengths->find_placement(false));  // prefers the held prefix
    EXPECT_EQ(obj(lengths->get_placement()), n(44));

    auto* sp = arm_attach<Surface_property>(n(60));
    ASSERT_NE(sp, nullptr);
    sp->populate(false);
    EXPECT_TRUE(sp->isset_is_surface_finish());
    EXPECT_EQ(obj(sp->get_owner_workpiece()), n(61));
    EXPECT_FALSE(sp->isset_owner_shape_aspect());
    EXPECT_EQ(sp->size_surface_characteristics(), 2u);
    EXPECT_EQ(sp->size_specifications(), 1u);
    EXPECT_EQ(sp->size_related_properties(), 1u);  // the one without a related property is passed over
    auto* other = arm_attach<Surface_property>(n(80));
    ASSERT_NE(other, nullptr);
    other->populate(false);
    EXPECT_FALSE(other->isset_is_surface_finish());
    EXPECT_EQ(obj(other->get_owner_shape_aspect()), n(20));
    EXPECT_FALSE(other->isset_owner_workpiece());
}

// ---- Behaviour the mappings add --------------------------------------------------------------------

// A characteristic's put names a given definition; a material keeps its
// texts; the shape aspect switches a product definition owner's select.
TEST_F(ArmProperties, APropertysPutsNameTheirCharacteristics) {
    auto* root = make<stp_property_definition>();
    auto* p = arm_attach<Property>(root);
    ASSERT_NE(p, nullptr);
    auto* given = make<stp_property_definition>();
    given->name("mine");
    p->put_part_property_characteristic(given, false);
    EXPECT_STREQ(given->name(), "part property");
    auto* material = make<stp_material_property>();
    material->name("steel");
    p->put_material_characteristic(material, false);
    EXPECT_STREQ(material->name(), "steel");
    p->put_property_description(nullptr, false);
    p->put_property_description(nullptr, false);
    EXPECT_EQ(countExact<stp_applied_document_reference>(design_), 1);
    p->new_property_representation_element(nullptr);
    p->new_property_representation_element(nullptr);
    EXPECT_EQ(countExact<stp_representation>(design_), 2);
    p->put_property_characteristic(nullptr, false);
    p->unset_property_characteristic();
    EXPECT_EQ(root->definition(), nullptr);
}

// its_value and parameter_name share one item: a new value moves the name;
// unsetting either takes the item out of the root's items.
TEST_F(ArmProperties, TheValueAndTheParameterNameShareTheirItem) {
    auto* root = make<stp_surface_texture_representation>();
    auto* t = arm_attach<Surface_texture_parameter>(root);
    ASSERT_NE(t, nullptr);
    t->put_parameter_name("Ra");
    VeskObject* first = t->get_its_value();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(arm_view_as<stp_representation_item>(first)->name(), "Ra");
    t->put_its_value(nullptr, false);
    EXPECT_NE(obj(t->get_its_value()), first);
    EXPECT_STREQ(t->get_parameter_name(), "");
    EXPECT_EQ(root->items()->count(), 2u);
    t->unset_parameter_name();
    EXPECT_FALSE(t->isset_its_value());
    auto* aspect = make<stp_shape_aspect>();
    auto* second = make<stp_shape_aspect>();
    t->put_applied_to(aspect, false);
    t->put_applied_to(second, false);
    const uint32_t code = arm_back_pointer_code(kArmInverseSurfaceTextureAppliedTo);
    EXPECT_EQ(arm_back_pointers(code, aspect)->count(), 0u);
    EXPECT_EQ(arm_back_pointers(code, second)->count(), 1u);
    EXPECT_FALSE(t->bind_applied_to(as_list({root, root, second})));
}

// Either unset takes the shared item out of the root's items and keeps it
// (get still answers it, and the next put links it again); a null name
// unsets the name alone; a bind onto a second item gives the attribute its
// own node, which its path and isset follow while get keeps the shared one.
TEST_F(ArmProperties, TheSharedValueItemOutlivesUnsetsAndBinds) {
    auto* root = make<stp_surface_texture_representation>();
    ARMObject* t_found = Surface_texture_parameter::find(root);
    ASSERT_NE(t_found, nullptr);
    auto* t = t_found->cast_to_class_Surface_texture_parameter();
    t->put_parameter_name("Ra");
    VeskObject* item = t->get_its_value();
    ASSERT_NE(item, nullptr);
    for (bool name : {false, true}) {
        if (name) t->unset_parameter_name();
        else t->unset_its_value();
        EXPECT_EQ(obj(t->get_its_value()), item) << name;
        EXPECT_FALSE(t->isset_its_value()) << name;
        EXPECT_FALSE(t->isset_parameter_name()) << name;
        EXPECT_EQ(root->items()->count(), 0u) << name;
        t->put_parameter_name("Rz");
        EXPECT_EQ(obj(t->get_its_value()), item) << name;
        EXPECT_TRUE(t->isset_its_value()) << name;
        EXPECT_EQ(root->items()->count(), 1u) << name;
    }
    EXPECT_EQ(countExact<stp_measure_representation_item>(design_), 1);

    t->put_parameter_name(nullptr);
    EXPECT_FALSE(t->isset_parameter_name());
    EXPECT_TRUE(t->isset_its_value());
    EXPECT_EQ(obj(t->get_its_value()), item);
    EXPECT_EQ(root->items()->count(), 1u);
    t->put_parameter_name("Ra");

    auto* second = make<stp_measure_representation_item>();
    second->name("Rq");
    root->items()->add(second);
    ASSERT_TRUE(t->bind_its_value(as_list({root, second})));
    EXPECT_EQ(obj(t->get_its_value()), item);
    ListOfVeskObject list(0);
    EXPECT_EQ(path(t->get_its_value_path(&list)), (Path{root, second}));
    EXPECT_STREQ(t->get_parameter_name(), "Ra");
    ASSERT_TRUE(t->bind_parameter_name(as_list({root, second})));
    EXPECT_EQ(path(t->get_parameter_name_path(&list)), (Path{root, second}));
    EXPECT_STREQ(t->get_parameter_name(), "Ra");
    // The unset takes the shared item off and forgets the own node.
    t->unset_its_value();
    EXPECT_FALSE(t->isset_its_value());
    EXPECT_EQ(obj(t->get_its_value()), item);
    EXPECT_EQ(root->items()->count(), 1u);
    EXPECT_TRUE(t->isset_parameter_name());  // through its own node, still an item
}

// The three items of a partial area share one representation; a given
// placement is renamed; unsetting one leaves the others.
TEST_F(ArmProperties, APartialAreasItemsShareOneRepresentation) {
    auto* area = arm_attach<Partial_area_definition>(make<stp_applied_area>());
    ASSERT_NE(area, nullptr);
    auto* placement = make<stp_axis2_placement_3d>();
    placement->name("mine");
    area->put_placement(placement, false);
    area->put_maximum_length(nullptr, false);
    area->put_effective_length(nullptr, false);
    EXPECT_STREQ(placement->name(), "orientation");
    EXPECT_EQ(countExact<stp_shape_representation_with_parameters>(design_), 1);
    EXPECT_EQ(countExact<stp_property_definition>(design_), 1);
    area->unset_placement();
    EXPECT_TRUE(area->isset_maximum_length());
    EXPECT_TRUE(area->isset_effective_length());
}

// The flag reads the root's texts; another description clears it.
TEST_F(ArmProperties, TheSurfaceFinishFlagIsTheRootsTwoTexts) {
    auto* root = make<stp_property_definition>();
    root->name("surface property");
    root->description("surface finish");
    auto* sp = arm_attach<Surface_property>(root);
    ASSERT_NE(sp, nullptr);
    EXPECT_TRUE(sp->isset_is_surface_finish());
    sp->put_description("rough");
    EXPECT_FALSE(sp->isset_is_surface_finish());
    sp->set_is_surface_finish();
    EXPECT_STREQ(root->description(), "surface finish");
    sp->unset_is_surface_finish();
    EXPECT_FALSE(sp->isset_description());
    EXPECT_STREQ(root->name(), "surface property");
    // An owner put with unset first displaces the other owner.
    sp->put_owner_workpiece(nullptr, false);
    EXPECT_TRUE(sp->isset_owner_workpiece());
    sp->put_owner_shape_aspect(nullptr, true);
    EXPECT_FALSE(sp->isset_owner_workpiece());
    EXPECT_TRUE(sp->isset_owner_shape_aspect());
}

// ---- The exchange file ------------------------------------------------------------------------

TEST_F(ArmProperties, TheFileIsWrittenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Part_property, &arm_engine_def_Property,
                                   &arm_engine_def_Surface_texture_parameter, &arm_engine_def_Partial_area_definition,
                                   &arm_engine_def_Surface_property})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / file_, "properties.stp", roots, &back_);
}

}  // namespace
