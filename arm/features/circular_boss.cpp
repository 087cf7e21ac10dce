// Circular_boss's table: a circular_closed_profile boundary (or a
// subtype's), kind word "circular".
#include "arm/features/boss.h"

namespace {

// With prefix "boundary" these rows give boundary_occurrence (described "circular profile
// occurrence"), boundary_usage (a shape_defining_relationship described "profile usage") and the
// circular_closed_profile itself; its made texts "name=;description=$" give a new profile the kind
// word "circular" as its description.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_USAGE_NODES("boundary", "circular profile occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "circular_closed_profile", nullptr, "name=;description=$",
                            nullptr, nullptr),
};

}  // namespace

// Each "attribute: nodes" entry gives that attribute's claim order for this class; the four-node
// string before them lists the boundary chain's nodes, from occurrence to profile.
ARM_BOSS_CLASS_DEF(Circular_boss, "circular", "boundary_occurrence boundary_usage feature_shape boundary",
                   "scra_applied_to_face: applied_face applied_relationship;"
                   "depth: depth_surface feature_shape depth_rep depth_sdr;"
                   "explicit_representation: explicit_sdr explicit_property root explicit_item explicit_rep;"
                   "its_workpiece: workpiece_shape workpiece;"
                   "boss_height: boss_height feature_shape boss_height_occurrence boss_height_usage;"
                   "slope: slope feature_shape slope_usage slope_occurrence;"
                   "feature_placement: placement_sdr placement placement_property placement_rep;"
                   "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1", kArmRemoveAnswersKept)
