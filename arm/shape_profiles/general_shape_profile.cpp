// General_shape_profile's table: any of ten 2D profiles described
// "boundary" under the occurrence "complex boundary occurrence". A put
// without a value makes a general closed profile (closed_path_profile),
// which the search takes back (a plain shape aspect would be set and never
// found again).
#include "arm/shape_profiles/shape_profile.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_SHAPE_PROFILE_BOUNDARY_NODES(
    "complex boundary occurrence", "shape_aspect", "closed_path_profile", "name=", "description=boundary",
    "isa=tee_profile|open_path_profile|circular_closed_profile|partial_circular_profile|square_u_profile|"
    "vee_profile|closed_path_profile|ngon_closed_profile|rectangular_closed_profile|rounded_u_profile;"
    "description=boundary")};

}  // namespace

ARM_SHAPE_PROFILE_CLASS_DEF(General_shape_profile, "profile_boundary",
                            "boundary_usage boundary boundary_occurrence feature_shape",
                            "feature_shape boundary_occurrence",
                            "depth: depth_rep depth_sdr depth_surface feature_shape;"
                            "profile_swept_shape: swept_usage swept boundary_occurrence feature_shape;"
                            "scra_applied_to_face: applied_relationship applied_face;"
                            "its_workpiece: workpiece workpiece_shape;"
                            "floor_condition: floor floor_usage boundary_occurrence feature_shape;"
                            "feature_placement: placement_rep placement_sdr placement placement_property;"
                            "explicit_representation: explicit_property explicit_item explicit_sdr root explicit_rep;"
                            "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                            "removal_direction: direction_link direction direction_rep feature_shape", kArmRemoveAnswersKept)
