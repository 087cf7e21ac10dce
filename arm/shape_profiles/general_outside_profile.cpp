// General_outside_profile's table: a profile feature with a swept shape
// under an aspect "outside boundary" of its own (cut from the feature
// shape by unset) and any of eleven 2D profiles, described "outside
// boundary" too, under a "boundary occurrence". A put without a value makes a
// general closed profile (closed_path_profile), which the search takes
// back (a plain shape aspect would be set and never found again).
#include "arm/shape_profiles/shape_profile.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "outside_aspect", .parent = "feature_shape", .entity = "shape_aspect", .link = ArmLink::kInverse,
     .attribute = "of_shape", .created = "name=", .always = "description=outside boundary",
     .tests = "description=outside boundary"},
    ARM_PROFILE_SWEPT_SHAPE_NODES("outside_aspect"),
    ARM_FEATURE_USAGE_NODES("boundary", "boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "shape_aspect", "closed_path_profile", "name=",
                            "description=outside boundary",
                            "isa=tee_profile|open_path_profile|linear_profile|circular_closed_profile|"
                            "partial_circular_profile|square_u_profile|vee_profile|closed_path_profile|"
                            "ngon_closed_profile|rounded_u_profile|rectangular_closed_profile;"
                            "description=outside boundary"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "profile_swept_shape", .kind = ArmKind::kSingle, .leaf = "swept",
     .claim = "swept_usage swept outside_aspect feature_shape", .flags = kArmFeatureShapeFlags},
    {.name = "feature_boundary", .kind = ArmKind::kSingle, .leaf = "boundary",
     .claim = "boundary_usage boundary boundary_occurrence feature_shape", .flags = kArmFeatureShapeFlags},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,
                                         &kArmMachiningFeatureShapeFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Profile_feature(ARM_BIND_ENTRY)
            ARM_ATTRS_General_outside_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_FEATURE_CLASS_DEF_OPTIONS(General_outside_profile, "instanced_feature_and_outside_profile", "",
                              "profile_swept_shape: swept_usage swept feature_shape outside_aspect;"
                              "depth: depth_rep depth_sdr depth_surface feature_shape;"
                              "feature_placement: placement_sdr placement placement_property placement_rep;"
                              "scra_applied_to_face: applied_relationship applied_face;"
                              "explicit_representation: explicit_sdr explicit_item root explicit_property explicit_rep;"
                              "its_workpiece: workpiece_shape workpiece;"
                              "feature_boundary: boundary_usage boundary boundary_occurrence feature_shape;"
                              "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1",
                              "feature_shape outside_aspect", kArmRemoveAnswersKept)
