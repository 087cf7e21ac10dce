// Circular_closed_profile: a circle given by its diameter, an item
// "diameter" beside the placement.
#include "arm/profiles/profiles.h"

namespace {

// Shared placement chain with an empty property name; the diameter is a length item named
// "diameter" in the same representation's items.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("diameter_item", "diameter"),
};
// A put of placement_rep forgets placement_item and diameter_item, the items that lay in the old
// representation.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "diameter_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("diameter", "diameter_item"),
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Circular_closed_profile(ARM_BIND_ENTRY)};

}  // namespace

// Empty kind text; L, P, I, R expands diameter to "diameter: profile_sdr profile_property
// diameter_item profile_rep;".
ARM_MEASURE_CLASS_DEF(Circular_closed_profile, "circular_closed_profile", "",
                      ARM_PROFILE_CLAIMS("diameter", "diameter_item", L, P, I, R)
                          ARM_PROFILE_CLAIMS("placement", "placement_item", L, P, I, R),
                      kFragments, kBinds)
