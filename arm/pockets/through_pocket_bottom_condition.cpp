// Through_pocket_bottom_condition: a pocket through the part; planar_radius only.
#include "arm/pockets/pocket_bottoms.h"

namespace {
const ArmFragment* const kFragments[] = {&kArmPocketPlanarRadiusFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Pocket_bottom_condition(ARM_BIND_ENTRY)};
}  // namespace

ARM_MEASURE_CLASS_DEF(Through_pocket_bottom_condition, "pocket_bottom", "through",
                      "planar_radius: radius_sdr radius_rep radius_item radius_property", kFragments, kBinds)
