// Flat_with_radius_hole_bottom's table: the corner radius, an item named
// "corner radius" in a chain whose property reads "corner radius" /
// "flat with radius".
#include "arm/features/hole_bottoms.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("corner", "corner radius", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("corner_item", "corner_rep", kArmLengthItem,
                                 "length_measure_with_unit", "corner radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "corner_radius", .kind = ArmKind::kSingle, .leaf = "corner_item",
     .claim = "corner_sdr corner_rep corner_property corner_item"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Flat_with_radius_hole_bottom(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Flat_with_radius_hole_bottom, "hole_bottom", "flat with radius", nullptr,
                      kFragments, kBinds)
