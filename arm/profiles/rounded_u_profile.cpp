// Rounded_u_profile: a U with a rounded bottom, items "width" and "depth"
// beside the placement.
#include "arm/profiles/profiles.h"

namespace {

// Two length item nodes, whose item names are "width" and "depth".
constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("width_item", "width"),
    ARM_PROFILE_LENGTH_NODE("depth_item", "depth"),
};
// The space-separated list must use the node names of kNodes exactly: width_item and depth_item.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "width_item depth_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("width", "width_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("depth", "depth_item"),
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
// Profile attributes come first and then this class's own, each in its ARM_ATTRS row order from
// profiles.h.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Rounded_u_profile(ARM_BIND_ENTRY)};

}  // namespace

// The claims list depth, placement and width in that order. Depth and width share the order I P R
// L, while the placement uses P R L I.
ARM_MEASURE_CLASS_DEF(Rounded_u_profile, "rounded_u_profile", "",
                      ARM_PROFILE_CLAIMS("depth", "depth_item", I, P, R, L)
                          ARM_PROFILE_CLAIMS("placement", "placement_item", P, R, L, I)
                              ARM_PROFILE_CLAIMS("width", "width_item", I, P, R, L),
                      kFragments, kBinds)
