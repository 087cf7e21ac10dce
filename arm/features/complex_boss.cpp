// Complex_boss's table: a boundary found only as a closed_path_profile or
// an ngon_closed_profile (bind takes any shape_aspect), kind word
// "complex". A put without a value makes a closed_path_profile, so that a
// fresh object finds the boundary again.
#include "arm/features/boss.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_USAGE_NODES("boundary", "enclosed profile occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "shape_aspect", "closed_path_profile", "name=;description=$",
                            nullptr, "isa=closed_path_profile|ngon_closed_profile"),
};

}  // namespace

ARM_BOSS_CLASS_DEF(Complex_boss, "complex", "boundary_occurrence boundary_usage boundary feature_shape",
                   "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                   "boss_height: boss_height_occurrence feature_shape boss_height_usage boss_height;"
                   "depth: depth_sdr depth_rep feature_shape depth_surface;"
                   "slope: slope_occurrence feature_shape slope slope_usage;"
                   "feature_placement: placement_property placement placement_rep placement_sdr;"
                   "its_workpiece: workpiece_shape workpiece;"
                   "explicit_representation: explicit_property explicit_sdr explicit_rep root explicit_item;"
                   "scra_applied_to_face: applied_face applied_relationship", kArmRemoveAnswersKept)
