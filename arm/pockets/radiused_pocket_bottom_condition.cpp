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
    {"center_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"center_sdr", "center_property", "property_definition_representation", "shape_definition_representation",
     nullptr, ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmNoReachTest},
    {"center_rep", "center_sdr", "location_shape_representation", nullptr, arm_factory_location_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, "name=pocket bottom radius location",
     "name=pocket bottom radius location", nullptr, nullptr, 0},
    {"center_point", "center_rep", "cartesian_point", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kAttributes[] = {
    {"planar_radius", ArmKind::kSingle, "radius_item", nullptr, "radius_item radius_property radius_sdr radius_rep",
     "radius_item", nullptr, nullptr, nullptr, kArmMeasureSharedFlags},
    {"floor_radius", ArmKind::kSingle, "floor_item", nullptr, "radius_property radius_sdr floor_item radius_rep",
     "floor_item", nullptr, nullptr, nullptr, kArmMeasureSharedFlags},
    {"floor_radius_center_rep", ArmKind::kSingle, "center_rep", nullptr, "center_property center_sdr center_rep",
     "center_property", "center_point", nullptr, nullptr, kArmSkipWalk},
    {"floor_radius_center", ArmKind::kSingle, "center_point", nullptr,
     "center_rep center_point center_sdr center_property", "center_property", nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Pocket_bottom_condition(ARM_BIND_ENTRY) ARM_ATTRS_Radiused_pocket_bottom_condition(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Radiused_pocket_bottom_condition, "pocket_bottom", "radiused", nullptr, kFragments, kBinds)
