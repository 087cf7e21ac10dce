// Spherical_cap's table: the radius and the internal angle are measure
// items of the placement's representation, named "radius" and "internal
// angle"; the depth has a property chain of its own.
#include "arm/caps_steps_faces/caps_steps_faces.h"

namespace {

// Both items are made in placement_rep: the radius as a length measure and the internal angle as a
// plane angle measure. They are told apart by the names passed in the last argument.
constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "placement_rep", kArmLengthItem, "length_measure_with_unit", "radius"),
    ARM_MEASURED_VALUE_ITEM_NODE("angle_item", "placement_rep", kArmAngleItem, "plane_angle_measure_with_unit",
                                 "internal angle"),
};

// Both rows use kArmMeasureSharedFlags and claim the whole placement chain. This puts them on the
// representation that feature_placement owns, so they have no chain of their own.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "radius", .kind = ArmKind::kSingle, .leaf = "radius_item",
     .claim = "placement_rep placement_property placement_sdr radius_item", .flags = kArmMeasureSharedFlags},
    {.name = "internal_angle", .kind = ArmKind::kSingle, .leaf = "angle_item",
     .claim = "placement_rep placement_property placement_sdr angle_item", .flags = kArmMeasureSharedFlags},
};

// This is the last entry of the class's kFragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// A put of feature_placement_rep forgets both measure items together with the placement. Depth
// comes from kArmMachiningFeatureFragment, whose claim adds depth_property, where the other three
// classes claim feature_shape instead.
ARM_CAPS_STEPS_FACES_TWO5D(Spherical_cap, "placement radius_item angle_item")

ARM_CAPS_STEPS_FACES_CLASS_DEF(Spherical_cap, "instanced_feature_and_spherical_cap", kTwo5d_Spherical_cap, kArmMachiningFeatureFragment,
                               "depth: depth_surface depth_property depth_sdr depth_rep;"
                               "explicit_representation: explicit_property explicit_sdr root explicit_item explicit_rep;"
                               "its_workpiece: workpiece workpiece_shape;"
                               "scra_applied_to_face: applied_face applied_relationship;"
                               "feature_placement: placement placement_rep placement_property placement_sdr;"
                               "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1", kArmRemoveAnswersKept)
