// Rectangular_open_shape_profile's table: a square U boundary under the
// occurrence "open rectangular boundary occurrence".
#include "arm/shape_profiles/shape_profile.h"

namespace {

// The boundary is a square_u_profile, matching stp_square_u_profile in the header's attribute
// list. It is made with an empty name and description and carries no always or tests text, so the
// search does not check its description.
constexpr ArmNodeRow kNodes[] = {ARM_SHAPE_PROFILE_BOUNDARY_NODES(
    "open rectangular boundary occurrence", "square_u_profile", nullptr, "name=;description=", nullptr, nullptr)};

}  // namespace

// The class is registered over instanced_feature_and_outside_profile with empty kind text, so only
// the "open rectangular boundary occurrence" description separates it. open_boundary claims the
// boundary first, and the list orders the claims of the nine other attributes.
ARM_SHAPE_PROFILE_CLASS_DEF(Rectangular_open_shape_profile, "open_boundary",
                            "boundary boundary_usage boundary_occurrence feature_shape",
                            "boundary_occurrence feature_shape",
                            "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                            "profile_swept_shape: swept_usage swept boundary_occurrence feature_shape;"
                            "removal_direction: direction direction_rep direction_link feature_shape;"
                            "depth: depth_rep depth_surface depth_sdr feature_shape;"
                            "scra_applied_to_face: applied_relationship applied_face;"
                            "explicit_representation: explicit_property explicit_rep explicit_item root explicit_sdr;"
                            "floor_condition: floor_usage floor boundary_occurrence feature_shape;"
                            "its_workpiece: workpiece_shape workpiece;"
                            "feature_placement: placement_rep placement placement_property placement_sdr", kArmRemoveAnswersKept)
