// Flat_slot_end_type's table: two corner radii, items "first radius" and
// "second radius" in one chain whose property has an empty name and the
// kind text "flat" (it belongs to neither radius alone).
#include "arm/features/slot_end_types.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("flat", "", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("first_item", "flat_rep", kArmLengthItem,
                                 "length_measure_with_unit", "first radius"),
    ARM_MEASURED_VALUE_ITEM_NODE("second_item", "flat_rep", kArmLengthItem,
                                 "length_measure_with_unit", "second radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "corner_radius1", .kind = ArmKind::kSingle, .leaf = "first_item",
     .claim = "flat_property flat_sdr flat_rep first_item", .flags = kArmMeasureSharedFlags},
    {.name = "corner_radius2", .kind = ArmKind::kSingle, .leaf = "second_item",
     .claim = "flat_property flat_sdr flat_rep second_item", .flags = kArmMeasureSharedFlags},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Flat_slot_end_type(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Flat_slot_end_type, "slot_end", "flat", nullptr, kFragments, kBinds)
