// Conical_hole_bottom's table: tip angle and tip radius, items "tip angle"
// (a plane angle) and "tip radius" in one chain whose property has an empty
// name and the kind text "conical"; its search and bind take only a
// shape_definition_representation between property and representation.
#include "arm/features/hole_bottoms.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("tip", "", "shape_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("angle_item", "tip_rep", kArmAngleItem,
                                 "plane_angle_measure_with_unit", "tip angle"),
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "tip_rep", kArmLengthItem,
                                 "length_measure_with_unit", "tip radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "tip_angle", .kind = ArmKind::kSingle, .leaf = "angle_item",
     .claim = "tip_property tip_rep tip_sdr angle_item", .flags = kArmMeasureSharedFlags},
    {.name = "tip_radius", .kind = ArmKind::kSingle, .leaf = "radius_item",
     .claim = "tip_property tip_rep radius_item tip_sdr", .flags = kArmMeasureSharedFlags},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Conical_hole_bottom(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Conical_hole_bottom, "hole_bottom", "conical", nullptr, kFragments, kBinds)
