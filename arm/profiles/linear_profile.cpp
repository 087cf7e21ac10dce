// Linear_profile: a straight segment given by its length, an item
// "profile length" (a blank, not an underscore) beside the placement.
#include "arm/profiles/profiles.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("length_item", "profile length"),
};
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "length_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("profile_length", "length_item"),
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Linear_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Linear_profile, "linear_profile", "",
                      ARM_PROFILE_CLAIMS("profile_length", "length_item", I, P, R, L)
                          ARM_PROFILE_CLAIMS("placement", "placement_item", P, R, I, L),
                      kFragments, kBinds)
