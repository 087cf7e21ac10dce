// Region's table: the manufacturing feature group, the feature placement
// (the placement chain of the 2.5D features, without a representation
// attribute of its own) and the removal volume, used by a "shape volume
// occurrence" of a shape of the root.
#include "arm/compound_features/compound_feature.h"

namespace {

VeskObject* region_parameter_representation(VeskDesign* d) { return arm_new_shape_representation_with_parameters(d); }

constexpr ArmNodeRow kNodes[] = {
    {"placement_property", nullptr, "property_definition", "product_definition_shape", nullptr, ArmLink::kInverse,
     "definition", "_shape_definition _shape_aspect", "name=orientation;description=", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"placement_sdr", "placement_property", "property_definition_representation", "shape_definition_representation",
     nullptr, ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"placement_rep", "placement_sdr", "shape_representation_with_parameters", nullptr,
     region_parameter_representation, ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, 0},
    {"placement", "placement_rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0},
    {"volume_shape", nullptr, "product_definition_shape", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"volume_occurrence", "volume_shape", "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", nullptr,
     "name=", "description=shape volume occurrence", "description=shape volume occurrence", nullptr, nullptr, 0},
    {"volume_usage", "volume_occurrence", "shape_defining_relationship", nullptr, nullptr, ArmLink::kInverse,
     "related_shape_aspect", nullptr, "name=", "description=volume shape usage", "description=volume shape usage",
     nullptr, nullptr, 0},
    {"removal_volume", "volume_usage", "shape_aspect", nullptr, nullptr, ArmLink::kForward, "relating_shape_aspect",
     nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"removal_volume", ArmKind::kSingle, "removal_volume", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"feature_placement", ArmKind::kSingle, "placement", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Region(ARM_BIND_ENTRY)};

}  // namespace

ARM_FEATURE_CLASS_DEF(Region, "instanced_feature_and_removal_volume", "",
                           "feature_placement: placement placement_sdr placement_rep placement_property;"
                           "explicit_representation: explicit_item explicit_rep explicit_property explicit_sdr root;"
                           "removal_volume: removal_volume volume_shape volume_occurrence volume_usage;"
                           "its_workpiece: workpiece_shape workpiece",
                           kArmRemoveAnswersKept)
