// Partial_circular_profile: an arc given by its radius and sweep angle,
// items "radius" and "sweep angle" beside the placement.
#include "arm/profiles/profiles.h"

namespace {

// Two measure items sit beside the placement in profile_rep: the sweep as a plane angle item, the
// radius as a length item.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_ANGLE_NODE("sweep_item", "sweep angle"),
    ARM_PROFILE_LENGTH_NODE("radius_item", "radius"),
};
// A put of placement_rep forgets the placement and both measure items; every row uses the shared
// flags, so each keeps a chain found through another property as its own nodes.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "sweep_item radius_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("sweep_angle", "sweep_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("radius", "radius_item"),
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Partial_circular_profile(ARM_BIND_ENTRY)};

}  // namespace

// The three claim strings join into one text; e.g. sweep_angle with P, L, I, R expands to
// "sweep_angle: profile_property profile_sdr sweep_item profile_rep;".
ARM_MEASURE_CLASS_DEF(Partial_circular_profile, "partial_circular_profile", "",
                      ARM_PROFILE_CLAIMS("radius", "radius_item", P, I, L, R)
                          ARM_PROFILE_CLAIMS("placement", "placement_item", P, L, R, I)
                              ARM_PROFILE_CLAIMS("sweep_angle", "sweep_item", P, L, I, R),
                      kFragments, kBinds)
