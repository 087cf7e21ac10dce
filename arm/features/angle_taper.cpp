// Angle_taper's table: the angle, a plane angle item named "taper angle" in
// a chain whose property reads "taper angle" / "angle taper".
#include "arm/features/tapers.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("angle", "taper angle", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("angle_item", "angle_rep", kArmAngleItem,
                                 "plane_angle_measure_with_unit", "taper angle"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "angle", .kind = ArmKind::kSingle, .leaf = "angle_item",
     .claim = "angle_property angle_item angle_sdr angle_rep"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Angle_taper(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Angle_taper, "taper", "angle taper", nullptr, kFragments, kBinds)
