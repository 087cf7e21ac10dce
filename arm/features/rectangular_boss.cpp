// Rectangular_boss's table: a rectangular_closed_profile boundary, kind
// word "rectangular".
#include "arm/features/boss.h"

namespace {

// One usage named "boundary", whose value is a rectangular_closed_profile. As in Slot's
// swept_shape, the relationship's name goes in the separate fourth argument ("name="), and the
// fixed text holds only "description=profile usage". The value's pattern contains "description=$",
// the form that these tables use elsewhere to write the kind text.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_USAGE_NODES("boundary", "rectangular profile occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "rectangular_closed_profile", nullptr, "name=;description=$",
                            nullptr, nullptr),
};

}  // namespace

// The third argument is the boundary's claim, in the same four-name form as Slot's attributes. The
// long string gives, for each inherited attribute, the nodes it claims; slope and boss_height
// appear here but not in Slot or Round_hole.
ARM_BOSS_CLASS_DEF(Rectangular_boss, "rectangular", "boundary_occurrence feature_shape boundary_usage boundary",
                   "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                   "its_workpiece: workpiece_shape workpiece;"
                   "scra_applied_to_face: applied_relationship applied_face;"
                   "slope: slope_usage slope feature_shape slope_occurrence;"
                   "boss_height: boss_height feature_shape boss_height_usage boss_height_occurrence;"
                   "explicit_representation: explicit_rep explicit_property explicit_sdr explicit_item root;"
                   "depth: depth_rep feature_shape depth_surface depth_sdr;"
                   "feature_placement: placement_rep placement_property placement_sdr placement", kArmRemoveAnswersKept)
