// Revolved_flat's table: the revolved feature rows and the flat edge
// profile, a linear_profile described "flat edge shape"; kind word "flat".
#include "arm/turned_features/turning_feature.h"

namespace {

// The revolved feature rows, then the profile rows for flat_edge_shape. The profile is searched as
// linear_profile, with no separate made type and no extra test text. Only a linear_profile
// carrying the fixed descriptions is taken.
constexpr ArmNodeRow kNodes[] = {
    ARM_REVOLVED_FEATURE_NODES,
    ARM_TURNING_PROFILE_NODES("flat_edge_shape", "flat edge shape", "flat edge shape occurrence", "linear_profile",
                              nullptr, ""),
};

// The shared revolved feature attributes, plus one profile attribute on the flat_edge_shape leaf.
constexpr ArmAttrRow kAttributes[] = {ARM_REVOLVED_FEATURE_ATTRS, ARM_TURNING_PROFILE_ATTR("flat_edge_shape")};

// Pairs the node and attribute rows into this class's own fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature fragment comes first and this class's own fragment second.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Bind entries for the four interface levels, from Manufacturing_feature down to Revolved_flat.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Revolved_feature(ARM_BIND_ENTRY) ARM_ATTRS_Revolved_flat(ARM_BIND_ENTRY)};

}  // namespace

// Each "attribute: nodes" entry names the nodes that the attribute claims. The flat_edge_shape
// entry lists its four profile nodes in this class's own order.
ARM_FEATURE_CLASS_DEF(Revolved_flat, "instanced_feature_and_revolved_profile", "flat",
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                      "radius: parameter_definition radius_item parameter_shape parameter_representation;"
                      "its_workpiece: workpiece workpiece_shape;"
                      "feature_placement: parameter_definition parameter_shape parameter_representation placement;"
                      "material_side: material_shape material_definition material_representation material_side;"
                      "flat_edge_shape: flat_edge_shape_usage flat_edge_shape flat_edge_shape_property "
                      "flat_edge_shape_occurrence;"
                      "scra_applied_to_face: applied_face applied_relationship;"
                      "explicit_representation: explicit_property explicit_sdr explicit_rep explicit_item root",
                           kArmRemoveAnswersKept)
