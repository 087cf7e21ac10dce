// Rectangular_closed_shape_profile's table: a rectangular closed boundary
// under the occurrence "closed rectangular boundary occurrence".
#include "arm/shape_profiles/shape_profile.h"

namespace {

// Of the three rows the macro gives, the boundary here is a rectangular_closed_profile, given an
// empty name and description when made. It has no per-put text and no test, and no entity is named
// for a put without a value.
constexpr ArmNodeRow kNodes[] = {ARM_SHAPE_PROFILE_BOUNDARY_NODES("closed rectangular boundary occurrence",
                                                                  "rectangular_closed_profile", nullptr,
                                                                  "name=;description=", nullptr, nullptr)};

}  // namespace

// closed_boundary, the one attribute of the class's own, is read from the "boundary" node. The
// other nine attributes, from depth to its_workpiece, each carry a claim order here, and those of
// the floor and swept shape end at the boundary occurrence and the feature shape.
ARM_SHAPE_PROFILE_CLASS_DEF(Rectangular_closed_shape_profile, "closed_boundary",
                            "boundary_usage boundary boundary_occurrence feature_shape",
                            "boundary_occurrence feature_shape",
                            "scra_applied_to_face: applied_relationship applied_face;"
                            "removal_direction: direction direction_rep direction_link feature_shape;"
                            "depth: depth_sdr depth_rep depth_surface feature_shape;"
                            "explicit_representation: root explicit_item explicit_property explicit_rep explicit_sdr;"
                            "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                            "floor_condition: floor_usage floor boundary_occurrence feature_shape;"
                            "feature_placement: placement placement_rep placement_sdr placement_property;"
                            "profile_swept_shape: swept_usage swept boundary_occurrence feature_shape;"
                            "its_workpiece: workpiece_shape workpiece", kArmRemoveAnswersKept)
