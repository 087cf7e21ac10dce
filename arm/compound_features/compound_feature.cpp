// Compound_feature's table: the feature groups and the elements, each a
// composite aspect of one shape of the root (shared by every element,
// forgotten with the last) related to an element feature. The search takes
// only an instanced feature or a transition feature; an element made
// without a value gets an instanced_feature, so that the feature finds
// again what it built.
#include "arm/compound_features/compound_feature.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "elements_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
    {.name = "elements_composite", .parent = "elements_shape", .entity = "composite_shape_aspect",
     .link = ArmLink::kInverse, .attribute = "of_shape", .created = "name=;description=", .element = "elements"},
    {.name = "elements_relationship", .parent = "elements_composite", .entity = "feature_component_relationship",
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "name=;description=",
     .element = "elements"},
    {.name = "elements", .parent = "elements_relationship", .entity = "shape_aspect", .made = "instanced_feature",
     .link = ArmLink::kForward, .attribute = "related_shape_aspect",
     .created = "shape_aspect.name=;shape_aspect.description=;characterized_object.name=;"
                "characterized_object.description=", .tests = "isa=instanced_feature|transition_feature",
     .element = "elements"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "elements", .kind = ArmKind::kAggregate, .leaf = "elements", .flags = kArmForgetOnEmpty},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Compound_feature(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Compound_feature = {
    .name = "Compound_feature",
    .root = "compound_feature_and_instanced_feature",
    .kind_text = "",
    .fragments = kFragments,
    .claims = "elements: elements elements_composite root elements_shape elements_relationship;"
              "its_workpiece: workpiece_shape workpiece;"
              "explicit_representation: explicit_property root explicit_sdr explicit_rep explicit_item;"
              "feature_placement: placement_rep placement_sdr placement_property placement;"
              "scra_applied_to_face: applied_face applied_relationship;"
              "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1",
    .claim_first = "elements_shape",
    .create_for_root = &Compound_feature::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Compound_feature, kBinds)
