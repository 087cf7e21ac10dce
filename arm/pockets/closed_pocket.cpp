// Closed_pocket's own rows: feature_boundary takes one of the four closed
// profiles described "boundary", feature_boundary_alt a rectangular closed
// profile under a "closed boundary occurrence". A put without a value makes
// a closed_path_profile, so that it is found again. The two boundaries are
// one value's two forms.
#include "arm/pockets/pocket.h"

namespace {

// Under "boundary occurrence" the boundary path accepts any of four closed profile kinds with
// description "boundary". It names closed_path_profile as the entity to make. The rectangular
// alternative under "closed boundary occurrence" is made as a rectangular_closed_profile and gives
// no test string of its own.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_USAGE_NODES("boundary", "boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "shape_aspect", "closed_path_profile", "name=",
                            "description=boundary",
                            "isa=circular_closed_profile|closed_path_profile|ngon_closed_profile|"
                            "rectangular_closed_profile;description=boundary"),
    ARM_FEATURE_USAGE_NODES("closed_alt", "closed boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "rectangular_closed_profile", nullptr,
                            "name=;description=$", nullptr, nullptr),
};
// Both boundaries hang off the feature shape with kArmFeatureShapeFlags. Each claim lists the
// occurrence, usage and profile nodes of its own usage path.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "feature_boundary", .kind = ArmKind::kSingle, .leaf = "boundary",
     .claim = "boundary_occurrence feature_shape boundary_usage boundary", .flags = kArmFeatureShapeFlags},
    {.name = "feature_boundary_alt", .kind = ArmKind::kSingle, .leaf = "closed_alt",
     .claim = "closed_alt_usage closed_alt feature_shape closed_alt_occurrence", .flags = kArmFeatureShapeFlags},
};
// The third argument names feature_boundary and feature_boundary_alt as alternatives, the two
// forms of one value.
constexpr ArmFragment kOwn{kNodes, kAttributes, "feature_boundary feature_boundary_alt"};

}  // namespace

// ARM_POCKET_CLASS_DEF builds kFragments and kBinds from the kOwn above and writes "closed
// rectangular" as the kind word. The string fixes the claim order of every inherited attribute.
ARM_POCKET_CLASS_DEF(Closed_pocket, "closed rectangular",
                     "slope: slope_usage feature_shape slope_occurrence slope;"
                     "scra_applied_to_face: applied_face applied_relationship;"
                     "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                     "course_of_travel: course_occurrence course_usage course feature_shape;"
                     "bottom_at_path_end_alt: alt_relationship alt_property alt_sdr alt_occurrence feature_shape "
                     "alt_item alt_rep alt_bottom;"
                     "explicit_representation: root explicit_rep explicit_property explicit_sdr explicit_item;"
                     "top_fillet_radius: placement_property placement_rep placement_sdr fillet_item;"
                     "bottom_at_path_end: end_occurrence end_relationship feature_shape;"
                     "feature_placement: placement placement_property placement_rep placement_sdr;"
                     "orthogonal_radius: placement_property orthogonal_item placement_rep placement_sdr;"
                     "its_workpiece: workpiece workpiece_shape;"
                     "its_boss: root boss_usage feature_shape boss_component boss;"
                     "depth: depth_sdr depth_surface depth_rep feature_shape;"
                     "bottom_condition: bottom_occurrence bottom feature_shape bottom_usage", kArmRemoveAnswersKept)
