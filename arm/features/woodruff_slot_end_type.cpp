// Woodruff_slot_end_type's table: the radius, an item named "radius" in a
// chain whose property reads "radius" / "woodruff".
#include "arm/features/slot_end_types.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("radius", "radius", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "radius_rep", kArmLengthItem,
                                 "length_measure_with_unit", "radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "radius", .kind = ArmKind::kSingle, .leaf = "radius_item",
     .claim = "radius_sdr radius_property radius_rep radius_item"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Woodruff_slot_end_type(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Woodruff_slot_end_type, "slot_end", "woodruff", nullptr, kFragments, kBinds)
