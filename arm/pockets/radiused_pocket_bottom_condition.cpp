// Radiused_pocket_bottom_condition: planar_radius ("radius") and
// floor_radius ("pocket bottom radius") are two items of one chain whose
// property has an empty name; the centre is a point in a location
// representation "pocket bottom radius location" of a second chain, and
// floor_radius_center_rep is that chain without the point. Unset of a
// radius unlinks its item and keeps the chain for the other radius.
#include "arm/pockets/pocket_bottoms.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("radius", "", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "radius_rep", kArmLengthItem, "length_measure_with_unit", "radius"),
    ARM_MEASURED_VALUE_ITEM_NODE("floor_item", "radius_rep", kArmLengthItem, "length_measure_with_unit",
                                 "pocket bottom radius"),
    {.name = "center_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description=$"},
    {.name = "center_sdr", .parent = "center_property", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "center_rep", .parent = "center_sdr", .entity = "location_shape_representation",
     .factory = arm_factory_location_representation, .link = ArmLink::kForward, .attribute = "used_representation",
     .always = "name=pocket bottom radius location", .tests = "name=pocket bottom radius location"},
    {.name = "center_point", .parent = "center_rep", .entity = "cartesian_point", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "planar_radius", .kind = ArmKind::kSingle, .leaf = "radius_item",
     .claim = "radius_item radius_property radius_sdr radius_rep", .cut = "radius_item",
     .flags = kArmMeasureSharedFlags},
    {.name = "floor_radius", .kind = ArmKind::kSingle, .leaf = "floor_item",
     .claim = "radius_property radius_sdr floor_item radius_rep", .cut = "floor_item", .flags = kArmMeasureSharedFlags},
    {.name = "floor_radius_center_rep", .kind = ArmKind::kSingle, .leaf = "center_rep",
     .claim = "center_property center_sdr center_rep", .cut = "center_property", .clears = "center_point",
     .flags = kArmSkipWalk},
    {.name = "floor_radius_center", .kind = ArmKind::kSingle, .leaf = "center_point",
     .claim = "center_rep center_point center_sdr center_property", .cut = "center_property"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Pocket_bottom_condition(ARM_BIND_ENTRY) ARM_ATTRS_Radiused_pocket_bottom_condition(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Radiused_pocket_bottom_condition, "pocket_bottom", "radiused", nullptr, kFragments, kBinds)
