// Tee_profile: a T given by two angles and six lengths, eight items beside
// the placement.
#include "arm/profiles/profiles.h"

namespace {

// Two angle nodes and six length nodes. Node names use underscores, while the item name texts use
// spaces (for example "cross bar width"), and the macro chosen sets the kind of measure item.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_ANGLE_NODE("first_angle_item", "first angle"),
    ARM_PROFILE_ANGLE_NODE("second_angle_item", "second angle"),
    ARM_PROFILE_LENGTH_NODE("cross_bar_width_item", "cross bar width"),
    ARM_PROFILE_LENGTH_NODE("cross_bar_depth_item", "cross bar depth"),
    ARM_PROFILE_LENGTH_NODE("radius_item", "radius"),
    ARM_PROFILE_LENGTH_NODE("width_item", "width"),
    ARM_PROFILE_LENGTH_NODE("first_offset_item", "first offset"),
    ARM_PROFILE_LENGTH_NODE("second_offset_item", "second offset"),
};
// The placement row must name all eight measure item nodes. The measure rows follow the row order
// of ARM_ATTRS_Tee_profile rather than kNodes, and each leaf matches a node name above.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags,
                                     "first_angle_item second_angle_item cross_bar_width_item "
                                     "cross_bar_depth_item radius_item width_item first_offset_item "
                                     "second_offset_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("second_offset", "second_offset_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("cross_bar_width", "cross_bar_width_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("first_angle", "first_angle_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("width", "width_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("radius", "radius_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("first_offset", "first_offset_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("second_angle", "second_angle_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("cross_bar_depth", "cross_bar_depth_item"),
};
// Pairs this file's nodes with its attributes.
constexpr ArmFragment kOwn{kNodes, kAttributes};
// The only fragment, since profiles take no executable fragment.
const ArmFragment* const kFragments[] = {&kOwn};
// Bind entries: the Profile attributes, then the eight Tee_profile rows.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Tee_profile(ARM_BIND_ENTRY)};

}  // namespace

// Nine claims, the placement and the eight measures. The first_offset, second_angle and
// second_offset claims end in P I, while the rest end in P or R P.
ARM_MEASURE_CLASS_DEF(Tee_profile, "tee_profile", "",
                      ARM_PROFILE_CLAIMS("first_angle", "first_angle_item", L, R, I, P)
                          ARM_PROFILE_CLAIMS("width", "width_item", I, L, R, P)
                              ARM_PROFILE_CLAIMS("placement", "placement_item", L, I, R, P)
                                  ARM_PROFILE_CLAIMS("radius", "radius_item", L, R, I, P)
                                      ARM_PROFILE_CLAIMS("cross_bar_depth", "cross_bar_depth_item", I, L, R, P)
                                          ARM_PROFILE_CLAIMS("cross_bar_width", "cross_bar_width_item", I, L, R, P)
                                              ARM_PROFILE_CLAIMS("first_offset", "first_offset_item", L, R, P, I)
                                                  ARM_PROFILE_CLAIMS("second_angle", "second_angle_item", L, R, P, I)
                                                      ARM_PROFILE_CLAIMS("second_offset", "second_offset_item",
                                                                         L, R, P, I),
                      kFragments, kBinds)
