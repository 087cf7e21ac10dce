// The styled models, the annotation face association, the feature face
// and the callout: a hand-written file recognised as the mappings say,
// what the puts build and reuse, and the group's exchange file written and
// recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_back_pointer.h"
#include "arm/presentation/presentation.h"
#include "arm/workpiece/workpiece.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

// Fixture over ArmClassTest with "presentation.stp" as its file; back_ holds a design read from a
// fixture or handed back by the golden check.
class ArmPresentation : public ArmClassTest {
protected:
    ArmPresentation() : ArmClassTest("presentation.stp") {}
    // back_ is deleted before the base tear down, and stays null in tests that read nothing, where
    // the delete does nothing.
    void TearDown() override {
        delete back_;
        ArmClassTest::TearDown();
    }
    // Returns its argument as a VeskObject*, so EXPECT_EQ compares a typed getter's result with an
    // object from n() as pointers of one type.
    static VeskObject* obj(VeskObject* o) { return o; }
    VeskDesign* back_ = nullptr;
};

// ---- A file written by hand ------------------------------------------------------------------

TEST_F(ArmPresentation, AHandWrittenFileIsRecognised) {
    // The expectations below use entity numbers of this hand-written file.
    back_ = arm_read_fixture("presentation_hand.stp");
    ASSERT_NE(back_, nullptr);
    // Maps an entity number of the read file to its object; back_ is captured by reference.
    auto n = [&](int32_t k) { return arm_numbered(back_, k); };

    auto* dm = arm_attach<Styled_draughting_model>(n(1));
    ASSERT_NE(dm, nullptr);
    dm->populate(false);
    EXPECT_STREQ(dm->get_model_id(), "DM-2");
    EXPECT_STREQ(dm->get_description(), "front view");
    EXPECT_STREQ(dm->get_version_id(), "v3");  // the role "Version" is not the version
    // Two face associations are read, the first being the association at #10.
    ASSERT_EQ(dm->size_face_associations(), 2u);
    EXPECT_EQ(arm_element_value<VeskObject>(dm->get_face_associations_element(0)), n(10));
    // #1 is no root for the geometric model class, though the draughting model takes it.
    EXPECT_EQ(Styled_geometric_model::find(n(1)), nullptr);

    auto* shaded = arm_attach<Styled_shaded_model>(n(20));
    ASSERT_NE(shaded, nullptr);
    shaded->populate(false);
    EXPECT_STREQ(shaded->get_version_id(), "v3");
    // The shaded model carries a version but no model id.
    EXPECT_FALSE(shaded->isset_model_id());

    auto* a = arm_attach<Annotation_face_association>(n(10));
    ASSERT_NE(a, nullptr);
    a->populate(false);
    EXPECT_EQ(obj(a->get_annotation_item()), n(11));
    ASSERT_EQ(a->size_face_items(), 2u);
    EXPECT_EQ(arm_element_value<VeskObject>(a->get_face_items_element(1)), n(14));
    // An association at #16 with nothing under it: populate reports 0 and no face item is read.
    auto* bare = arm_attach<Annotation_face_association>(n(16));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->populate(false), 0);
    EXPECT_EQ(bare->size_face_items(), 0u);

    // #30 serves as root both for the feature face here and for the callout below.
    auto* f = arm_attach<Scra_feature_face>(n(30));
    ASSERT_NE(f, nullptr);
    f->populate(false);
    EXPECT_EQ(obj(f->get_its_face()), n(33));

    auto* c = arm_attach<Callout>(n(30));
    ASSERT_NE(c, nullptr);
    c->populate(false);
    EXPECT_EQ(obj(c->get_its_workpiece()), n(42));
    EXPECT_STREQ(c->get_its_id(), "pocket wall");
    ASSERT_EQ(c->size_explicit_representation(), 2u);
    EXPECT_EQ(arm_element_value<VeskObject>(c->get_explicit_representation_element(0)), n(38));
    EXPECT_EQ(arm_element_value<VeskObject>(c->get_explicit_representation_element(1)), n(40));
    // After populate, #40 has exactly one back pointer of the callout's explicit representation
    // inverse.
    const uint32_t code = arm_back_pointer_code(kArmCalloutInverseExplicitRepresentation);
    ASSERT_NE(arm_back_pointers(code, n(40)), nullptr);
    EXPECT_EQ(arm_back_pointers(code, n(40))->count(), 1u);
    // The callout at #50 finds no workpiece.
    auto* other = arm_attach<Callout>(n(50));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->find_its_workpiece(false));
}

// ---- Behaviour the mappings add --------------------------------------------------------------------

// A version put makes the assignment and a role "version"; after unset the
// next put makes a new assignment; a null model id builds nothing.
TEST_F(ArmPresentation, AStyledModelsVersionHasItsRole) {
    auto* m = arm_attach<Styled_geometric_model>(
        make<stp_mechanical_design_geometric_presentation_representation>());
    ASSERT_NE(m, nullptr);
    // Two puts before any unset share one assignment and one role.
    m->put_version_id("1");
    m->put_version_id("2");
    EXPECT_EQ(countExact<stp_applied_identification_assignment>(design_), 1);
    EXPECT_EQ(countExact<stp_identification_role>(design_), 1);
    // After unset, the next put makes a second assignment rather than reusing the first.
    m->unset_version_id();
    m->put_version_id("3");
    EXPECT_EQ(countExact<stp_applied_identification_assignment>(design_), 2);
    EXPECT_STREQ(m->get_version_id(), "3");
    // A null model id builds no id attribute.
    m->put_model_id(nullptr);
    EXPECT_EQ(countExact<stp_id_attribute>(design_), 0);
    // The report lists only the version with its value '3'; the model id, left unset, is absent.
    EXPECT_STREQ(m->report().text(),
                 "***********************************************\n"
                 " * Application object: STYLED_GEOMETRIC_MODEL (#0)\n"
                 " * VERSION_ID: #0, #0, ['3']\n ");
}

// The first face item makes the shared shape aspect; the second reuses it;
// after the last goes, the next makes a new one and re-points the root.
TEST_F(ArmPresentation, FaceItemsShareOneShapeAspect) {
    auto* root = make<stp_draughting_model_item_association>();
    auto* a = arm_attach<Annotation_face_association>(root);
    ASSERT_NE(a, nullptr);
    // Both new elements come with a null value, and the two share one shape aspect.
    ArmPathElement* first = a->new_face_items_element(nullptr);
    a->new_face_items_element(nullptr);
    EXPECT_EQ(countExact<stp_shape_aspect>(design_), 1);
    a->clear_face_items();
    a->new_face_items_element(nullptr);
    EXPECT_EQ(countExact<stp_shape_aspect>(design_), 1);  // clear keeps the node
    // Removing the only element returns false here; the new element after it makes a second shape
    // aspect.
    ASSERT_FALSE(a->remove_face_items_element(a->get_face_items_element(0)));  // removed
    a->new_face_items_element(nullptr);
    EXPECT_EQ(countExact<stp_shape_aspect>(design_), 2);
    (void)first;
    auto* item = make<stp_representation_item>();
    // A put with a given item and then a null put: the null put makes a new item, so two stand in
    // the design.
    a->put_annotation_item(item, false);
    a->put_annotation_item(nullptr, false);
    EXPECT_EQ(countExact<stp_representation_item>(design_), 2);
    // Binding an element to a list holding only the root fails.
    EXPECT_FALSE(a->bind_face_items_element(as_list({root})));
}

// Two callouts on one workpiece share its shape; unset clears only the
// callout's of_shape.
TEST_F(ArmPresentation, CalloutsShareTheWorkpiecesShape) {
    auto* workpiece = Workpiece::create(design_);
    auto* definition = arm_view_as<stp_product_definition>(workpiece->root());
    auto* first = arm_attach<Callout>(make<stp_shape_aspect>());
    ASSERT_NE(first, nullptr);
    auto* second = arm_attach<Callout>(make<stp_shape_aspect>());
    ASSERT_NE(second, nullptr);
    // Both callouts are put on one product definition; the of_shape of the two roots is then one
    // shape.
    first->put_its_workpiece(definition, false);
    second->put_its_workpiece(definition, false);
    auto* shape = arm_view_as<stp_shape_aspect>(first->root())->of_shape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(second->root())->of_shape(), shape);
    // Unset clears only the first callout's of_shape; the workpiece still gives the same shape
    // definition.
    first->unset_its_workpiece();
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(first->root())->of_shape(), nullptr);
    EXPECT_EQ(obj(workpiece->get_shape_definition()), obj(shape));
    // A new explicit representation element adds one back pointer to its value, and its removal
    // takes it away again.
    ArmPathElement* e = first->new_explicit_representation_element(nullptr);
    VeskObject* item = e->value();
    const uint32_t code = arm_back_pointer_code(kArmCalloutInverseExplicitRepresentation);
    EXPECT_EQ(arm_back_pointers(code, item)->count(), 1u);
    first->remove_explicit_representation_element(e);
    EXPECT_EQ(arm_back_pointers(code, item)->count(), 0u);
}

// A second face put writes the chain to the root again with a new select.
TEST_F(ArmPresentation, AFacePutReusesThePropertyChain) {
    auto* f = arm_attach<Scra_feature_face>(make<stp_shape_aspect>());
    ASSERT_NE(f, nullptr);
    // Two face puts: one property definition, with a new face shape representation for each put.
    f->put_its_face(nullptr, false);
    f->put_its_face(nullptr, false);
    EXPECT_EQ(countExact<stp_property_definition>(design_), 1);
    EXPECT_EQ(countExact<stp_face_shape_representation>(design_), 2);
    EXPECT_TRUE(f->isset_its_face());
    f->unset_its_face();
    // After unset, a find on the same object finds no face.
    EXPECT_FALSE(f->find_its_face(false));
}

// ---- The exchange file ------------------------------------------------------------------------

TEST_F(ArmPresentation, TheFileIsWrittenAndRecognised) {
    // One built instance of each of the six classes gives a root and its class def for the
    // recognition check.
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Styled_draughting_model, &arm_engine_def_Styled_geometric_model,
                                   &arm_engine_def_Styled_shaded_model, &arm_engine_def_Annotation_face_association,
                                   &arm_engine_def_Scra_feature_face, &arm_engine_def_Callout})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    // Writes the design to dir_/file_, compares it with the golden "presentation.stp" and checks
    // each root is recognised; back_ is passed by address, so a design given there is deleted in
    // TearDown.
    arm_expect_golden_and_recognised(design_, dir_ / file_, "presentation.stp", roots, &back_);
}

}  // namespace
