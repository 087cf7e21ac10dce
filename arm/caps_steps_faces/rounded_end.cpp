// Rounded_end's table: a partial circular boundary and a linear course of
// travel, each an occurrence of the feature shape that depth hangs on.
#include "arm/caps_steps_faces/caps_steps_faces.h"

namespace {

// Both usages hang on the feature shape through a shape_defining_relationship made with an empty
// name. The boundary is a partial_circular_profile. The course is a path_feature_component whose
// description "linear" is both set and passed as the test.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_USAGE_NODES("boundary", "partial circular boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "partial_circular_profile", nullptr, "name=;description=",
                            nullptr, nullptr),
    ARM_FEATURE_USAGE_NODES("course", "course of travel occurrence", "shape_defining_relationship", "name=",
                            "description=path feature component usage", "path_feature_component", nullptr, "name=",
                            "description=linear", "description=linear"),
};

// Both rows carry kArmFeatureShapeFlags and claim feature_shape, so the boundary and course share
// that node with depth. Only the order of nodes differs between the two claims.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "partial_circular_boundary", .kind = ArmKind::kSingle, .leaf = "boundary",
     .claim = "boundary feature_shape boundary_occurrence boundary_usage", .flags = kArmFeatureShapeFlags},
    {.name = "course_of_travel", .kind = ArmKind::kSingle, .leaf = "course",
     .claim = "course_occurrence course_usage feature_shape course", .flags = kArmFeatureShapeFlags},
};

// This is the last entry of the class's kFragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// There is no ARM_CAPS_STEPS_FACES_TWO5D here because none of Rounded_end's own items live in the
// placement chain. The class takes kArmTwo5dFeatureSharedChainFragment directly, together with
// kArmMachiningFeatureShapeFragment for depth.
ARM_CAPS_STEPS_FACES_CLASS_DEF(Rounded_end, "instanced_feature_and_rounded_end", kArmTwo5dFeatureSharedChainFragment, kArmMachiningFeatureShapeFragment,
                               "depth: depth_sdr feature_shape depth_surface depth_rep;"
                               "scra_applied_to_face: applied_relationship applied_face;"
                               "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                               "feature_placement: placement placement_rep placement_sdr placement_property;"
                               "explicit_representation: root explicit_rep explicit_property explicit_sdr explicit_item;"
                               "its_workpiece: workpiece workpiece_shape", kArmRemoveAnswersKept)
