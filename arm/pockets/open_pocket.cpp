// Open_pocket's own rows: open_boundary and wall_boundary take any of the
// six open profiles described "boundary" or "wall boundary";
// open_boundary_alt a square U profile under an "open boundary
// occurrence". The two open boundaries are one value's two forms. A put
// without a value makes an open_path_profile, so that it is found again.
#include "arm/pockets/pocket.h"

namespace {

// The open_boundary and wall paths share this list of six open profile kinds. Both also append the
// description alternatives "boundary|wall boundary", so a profile described either way meets
// either path's test.
#define ARM_OPEN_POCKET_PROFILES \
    "isa=tee_profile|open_path_profile|partial_circular_profile|square_u_profile|vee_profile|rounded_u_profile"

// open_boundary and wall make an open_path_profile when no value is given. Wall sits under its own
// "wall boundary occurrence" with relationship description "wall boundary usage". The open_alt
// path is made as a square_u_profile and has no test string.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_USAGE_NODES("open_boundary", "boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "shape_aspect", "open_path_profile", "name=",
                            "description=boundary",
                            ARM_OPEN_POCKET_PROFILES ";description=boundary|wall boundary"),
    ARM_FEATURE_USAGE_NODES("open_alt", "open boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "square_u_profile", nullptr, "name=;description=$", nullptr,
                            nullptr),
    ARM_FEATURE_USAGE_NODES("wall", "wall boundary occurrence", "shape_defining_relationship", "name=",
                            "description=wall boundary usage", "shape_aspect", "open_path_profile", "name=",
                            "description=wall boundary",
                            ARM_OPEN_POCKET_PROFILES ";description=boundary|wall boundary"),
};
// Each attribute claims the occurrence, usage and profile nodes of its own path over the feature
// shape.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "open_boundary", .kind = ArmKind::kSingle, .leaf = "open_boundary",
     .claim = "open_boundary_occurrence feature_shape open_boundary_usage open_boundary",
     .flags = kArmFeatureShapeFlags},
    {.name = "open_boundary_alt", .kind = ArmKind::kSingle, .leaf = "open_alt",
     .claim = "feature_shape open_alt_occurrence open_alt_usage open_alt", .flags = kArmFeatureShapeFlags},
    {.name = "wall_boundary", .kind = ArmKind::kSingle, .leaf = "wall",
     .claim = "wall_usage wall feature_shape wall_occurrence", .flags = kArmFeatureShapeFlags},
};
// Only open_boundary and open_boundary_alt are alternatives; wall_boundary stands alone.
constexpr ArmFragment kOwn{kNodes, kAttributes, "open_boundary open_boundary_alt"};

#undef ARM_OPEN_POCKET_PROFILES

}  // namespace

// The kind word is "open rectangular". The claim orders here differ from Closed_pocket's for the
// same inherited attributes, since each class gives its own.
ARM_POCKET_CLASS_DEF(Open_pocket, "open rectangular",
                     "its_boss: feature_shape root boss_usage boss boss_component;"
                     "bottom_at_path_end: feature_shape end_relationship end_occurrence;"
                     "its_workpiece: workpiece_shape workpiece;"
                     "explicit_representation: root explicit_property explicit_sdr explicit_item explicit_rep;"
                     "top_fillet_radius: placement_rep placement_sdr fillet_item placement_property;"
                     "scra_applied_to_face: applied_face applied_relationship;"
                     "orthogonal_radius: placement_rep placement_sdr orthogonal_item placement_property;"
                     "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                     "bottom_condition: bottom_occurrence bottom_usage feature_shape bottom;"
                     "bottom_at_path_end_alt: alt_bottom alt_relationship alt_property feature_shape alt_occurrence "
                     "alt_sdr alt_rep alt_item;"
                     "slope: slope_usage feature_shape slope slope_occurrence;"
                     "feature_placement: placement_rep placement_sdr placement placement_property;"
                     "depth: depth_surface feature_shape depth_rep depth_sdr", kArmRemoveAnswersKept)
