// Vee_profile: two sides, the angle between them, the radius at their
// meeting and the tilt, five items beside the placement.
#include "arm/profiles/profiles.h"

namespace {

// Node names are shortened (angle_item for profile_angle, tilt_item for tilt_angle,
// first_side_item for first_side_length), so the attribute rows map each attribute to its leaf
// explicitly.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("radius_item", "profile radius"),
    ARM_PROFILE_ANGLE_NODE("angle_item", "profile angle"),
    ARM_PROFILE_ANGLE_NODE("tilt_item", "tilt angle"),
    ARM_PROFILE_LENGTH_NODE("first_side_item", "first side length"),
    ARM_PROFILE_LENGTH_NODE("second_side_item", "second side length"),
};
// Rows follow ARM_ATTRS_Vee_profile order; a leaf that names no node in kNodes would find no item.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags,
                                     "radius_item angle_item tilt_item first_side_item second_side_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("second_side_length", "second_side_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("tilt_angle", "tilt_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("first_side_length", "first_side_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("profile_angle", "angle_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("profile_radius", "radius_item"),
};
// The fragment is built from kNodes and kAttributes above.
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
// Profile attributes, then the five vee measures.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Vee_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Vee_profile, "vee_profile", "",
                      ARM_PROFILE_CLAIMS("profile_angle", "angle_item", P, L, R, I)
                          ARM_PROFILE_CLAIMS("second_side_length", "second_side_item", P, I, L, R)
                              ARM_PROFILE_CLAIMS("profile_radius", "radius_item", P, I, L, R)
                                  ARM_PROFILE_CLAIMS("placement", "placement_item", P, L, R, I)
                                      ARM_PROFILE_CLAIMS("first_side_length", "first_side_item", P, I, L, R)
                                          ARM_PROFILE_CLAIMS("tilt_angle", "tilt_item", P, I, L, R),
                      kFragments, kBinds)
