// Planar_pocket_bottom_condition: a flat pocket floor; planar_radius only.
#include "arm/pockets/pocket_bottoms.h"

namespace {
// A flat floor adds no rows; the planar radius fragment is all it has.
const ArmFragment* const kFragments[] = {&kArmPocketPlanarRadiusFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Pocket_bottom_condition(ARM_BIND_ENTRY)};
}  // namespace

// The kind is "planar" under pocket_bottom, with planar_radius's claim order over its four nodes.
ARM_MEASURE_CLASS_DEF(Planar_pocket_bottom_condition, "pocket_bottom", "planar",
                      "planar_radius: radius_item radius_rep radius_property radius_sdr", kFragments, kBinds)
