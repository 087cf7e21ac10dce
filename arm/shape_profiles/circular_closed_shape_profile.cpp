// Circular_closed_shape_profile's table: a circular closed boundary under
// the occurrence "closed circular boundary occurrence".
#include "arm/shape_profiles/shape_profile.h"

namespace {

// The boundary row is a circular_closed_profile made with an empty name and description. It has no
// text written on each put and no tests, so the search takes any such profile under the "profile
// usage" relationship, and no other entity is named for a put without a value.
constexpr ArmNodeRow kNodes[] = {ARM_SHAPE_PROFILE_BOUNDARY_NODES(
    "closed circular boundary occurrence", "circular_closed_profile", nullptr, "name=;description=", nullptr, nullptr)};

}  // namespace

// closed_boundary claims the usage, boundary, occurrence and feature shape. The semicolon list
// gives the claim order of the nine inherited attributes, including the swept shape and the floor,
// which hang under the same occurrence.
ARM_SHAPE_PROFILE_CLASS_DEF(Circular_closed_shape_profile, "closed_boundary",
                            "boundary_usage boundary boundary_occurrence feature_shape",
                            "feature_shape boundary_occurrence",
                            "floor_condition: floor_usage floor boundary_occurrence feature_shape;"
                            "scra_applied_to_face: applied_relationship applied_face;"
                            "depth: depth_rep depth_surface depth_sdr feature_shape;"
                            "feature_placement: placement placement_sdr placement_rep placement_property;"
                            "profile_swept_shape: swept swept_usage boundary_occurrence feature_shape;"
                            "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                            "explicit_representation: explicit_rep explicit_item explicit_property explicit_sdr root;"
                            "its_workpiece: workpiece workpiece_shape;"
                            "removal_direction: direction direction_rep direction_link feature_shape", kArmRemoveAnswersKept)
