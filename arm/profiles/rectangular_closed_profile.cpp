// Rectangular_closed_profile: a rectangle given by its width and length,
// items "width" and "length" beside the placement.
#include "arm/profiles/profiles.h"

namespace {

// The placement group plus one length item node per measure; the second argument is the item's
// name text.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("width_item", "width"),
    ARM_PROFILE_LENGTH_NODE("length_item", "length"),
};
// The placement row lists the measure item node names, space-separated; each measure attribute
// then reads the node named as its leaf.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "width_item length_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("profile_width", "width_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("profile_length", "length_item"),
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Rectangular_closed_profile(ARM_BIND_ENTRY)};

}  // namespace

// Claims pair each attribute with its leaf node and an order of the letters P, I, L and R. Here
// the placement uses P I L R and both measures use P L I R.
ARM_MEASURE_CLASS_DEF(Rectangular_closed_profile, "rectangular_closed_profile", "",
                      ARM_PROFILE_CLAIMS("placement", "placement_item", P, I, L, R)
                          ARM_PROFILE_CLAIMS("profile_width", "width_item", P, L, I, R)
                              ARM_PROFILE_CLAIMS("profile_length", "length_item", P, L, I, R),
                      kFragments, kBinds)
