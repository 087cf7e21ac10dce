// Counterbore_hole's table: the feature groups with the feature shape, and
// the larger and smaller holes, named "large hole" and "small hole"; kind
// word "counterbore".
#include "arm/compound_features/compound_holes.h"

namespace {

// Both holes put the composite on the relating side and the hole on the related side. Only the
// relationship names "large hole" and "small hole" tell them apart.
constexpr ArmNodeRow kNodes[] = {
    ARM_ROUND_HOLE_USAGE_NODES("larger_hole", "large hole", "relating_shape_aspect", "related_shape_aspect"),
    ARM_ROUND_HOLE_USAGE_NODES("smaller_hole", "small hole", "relating_shape_aspect", "related_shape_aspect"),
};

// Each attribute is a single value whose leaf is the node of the same name, with the feature-shape
// flags.
constexpr ArmAttrRow kAttributes[] = {
    ARM_COMPOSITE_USAGE_ATTR("larger_hole"),
    ARM_COMPOSITE_USAGE_ATTR("smaller_hole"),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

// The machining feature shape fragment supplies the "feature_shape" node, which every usage chain
// here and depth hang from.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,
                                         &kArmMachiningFeatureShapeFragment, &kOwn};

// The bind groups follow the fragment order, with Counterbore_hole's own two last.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Counterbore_hole(ARM_BIND_ENTRY)};

}  // namespace

// The root is shared with Countersunk_hole. Each hole's claim covers the feature shape and its own
// composite, relationship and value nodes.
ARM_FEATURE_CLASS_DEF(
    Counterbore_hole, "composite_hole_and_instanced_feature", "counterbore",
    "smaller_hole: feature_shape smaller_hole smaller_hole_composite smaller_hole_relationship;"
    "scra_applied_to_face: applied_relationship applied_face;"
    "depth: feature_shape depth_sdr depth_surface depth_rep;"
    "its_workpiece: workpiece_shape workpiece;"
    "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
    "feature_placement: placement placement_sdr placement_rep placement_property;"
    "explicit_representation: explicit_item root explicit_rep explicit_property explicit_sdr;"
    "larger_hole: larger_hole larger_hole_composite feature_shape larger_hole_relationship",
    kArmRemoveAnswersKept)
