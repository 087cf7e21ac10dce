// Spherical_hole_bottom's table: the radius, an item named "radius" in a
// chain whose property reads "radius" / "spherical".
#include "arm/features/hole_bottoms.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("radius", "radius", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "radius_rep", kArmLengthItem,
                                 "length_measure_with_unit", "radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "radius", .kind = ArmKind::kSingle, .leaf = "radius_item",
     .claim = "radius_rep radius_property radius_sdr radius_item"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Spherical_hole_bottom(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Spherical_hole_bottom, "hole_bottom", "spherical", nullptr, kFragments,
                      kBinds)
