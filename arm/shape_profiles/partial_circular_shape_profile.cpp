// Partial_circular_shape_profile's table: an open partial circular
// boundary under the occurrence "partial circular boundary occurrence".
#include "arm/shape_profiles/shape_profile.h"

namespace {

// The boundary is a partial_circular_profile, the open kind, made with an empty name and
// description. With no always or tests text, any partial_circular_profile found under the "profile
// usage" relationship answers the search.
constexpr ArmNodeRow kNodes[] = {ARM_SHAPE_PROFILE_BOUNDARY_NODES(
    "partial circular boundary occurrence", "partial_circular_profile", nullptr, "name=;description=", nullptr, nullptr)};

}  // namespace

// open_boundary reads the "boundary" node, and its claim runs from the boundary up through the
// usage and occurrence to the feature shape. Here the occurrence is claimed before the feature
// shape, while the other nine attributes take their orders from the semicolon list.
ARM_SHAPE_PROFILE_CLASS_DEF(Partial_circular_shape_profile, "open_boundary",
                            "boundary boundary_usage boundary_occurrence feature_shape",
                            "boundary_occurrence feature_shape",
                            "depth: depth_rep depth_sdr depth_surface feature_shape;"
                            "scra_applied_to_face: applied_face applied_relationship;"
                            "explicit_representation: root explicit_sdr explicit_item explicit_rep explicit_property;"
                            "removal_direction: direction_rep direction_link direction feature_shape;"
                            "profile_swept_shape: swept_usage swept boundary_occurrence feature_shape;"
                            "its_workpiece: workpiece_shape workpiece;"
                            "floor_condition: floor floor_usage boundary_occurrence feature_shape;"
                            "feature_placement: placement_property placement_rep placement_sdr placement;"
                            "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1", kArmRemoveAnswersKept)
