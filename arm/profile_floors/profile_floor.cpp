// start_or_end and floor_radius of the profile floors: two items of one
// parameter representation, the orientation text ("shape profile start" or
// "shape profile end", the only texts the search takes) as the description
// of a descriptive item, and a length item "radius".
#include "arm/profile_floors/profile_floors.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_CHAIN_NODES("floor_param", "name=;description=$", "shape_definition_representation",
                            "shape_representation_with_parameters", arm_factory_parameter_representation, nullptr,
                            nullptr),
    {.name = "orientation_item", .parent = "floor_param_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=shape profile floor orientation",
     .tests = "description=shape profile end|shape profile start;name=shape profile floor orientation"},
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "floor_param_rep", kArmLengthItem, "length_measure_with_unit",
                                 "radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "start_or_end", .kind = ArmKind::kText, .leaf = "orientation_item", .value = "description",
     .flags = kArmMeasureSharedFlags},
    {.name = "floor_radius", .kind = ArmKind::kSingle, .leaf = "radius_item", .flags = kArmMeasureSharedFlags},
};

}  // namespace

extern const ArmFragment kArmProfileFloorFragment{kNodes, kAttributes};
