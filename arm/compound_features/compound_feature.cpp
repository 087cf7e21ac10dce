// Compound_feature's table: the feature groups and the elements, each a
// composite aspect of one shape of the root (shared by every element,
// forgotten with the last) related to an element feature. The search takes
// only an instanced feature or a transition feature; an element made
// without a value gets an instanced_feature, so that the feature finds
// again what it built.
#include "arm/compound_features/compound_feature.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"elements_shape", nullptr, "product_definition_shape", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"elements_composite", "elements_shape", "composite_shape_aspect", nullptr, nullptr, ArmLink::kInverse,
     "of_shape", nullptr, "name=;description=", nullptr, nullptr, nullptr, "elements", 0},
    {"elements_relationship", "elements_composite", "feature_component_relationship", nullptr, nullptr,
     ArmLink::kInverse, "relating_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr,
     "elements", 0},
    {"elements", "elements_relationship", "shape_aspect", "instanced_feature", nullptr, ArmLink::kForward,
     "related_shape_aspect", nullptr,
     "shape_aspect.name=;shape_aspect.description=;characterized_object.name=;characterized_object.description=",
     nullptr, "isa=instanced_feature|transition_feature", nullptr, "elements", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"elements", ArmKind::kAggregate, "elements", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmForgetOnEmpty},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Compound_feature(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Compound_feature = {
    "Compound_feature",
    "compound_feature_and_instanced_feature",
    "",
    nullptr,
    kFragments,
    "elements: elements elements_composite root elements_shape elements_relationship;"
    "its_workpiece: workpiece_shape workpiece;"
    "explicit_representation: explicit_property root explicit_sdr explicit_rep explicit_item;"
    "feature_placement: placement_rep placement_sdr placement_property placement;"
    "scra_applied_to_face: applied_face applied_relationship;"
    "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1",
    "elements_shape",
    nullptr,
    &Compound_feature::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Compound_feature, kBinds)
