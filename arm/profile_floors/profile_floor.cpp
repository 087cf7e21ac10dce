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
    {"orientation_item", "floor_param_rep", "descriptive_representation_item", nullptr, nullptr,
     ArmLink::kForwardAggregate, "items", nullptr, nullptr, "name=shape profile floor orientation",
     "description=shape profile end|shape profile start;name=shape profile floor orientation", nullptr, nullptr, 0},
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "floor_param_rep", kArmLengthItem, "length_measure_with_unit",
                                 "radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {"start_or_end", ArmKind::kText, "orientation_item", "description", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmMeasureSharedFlags},
    {"floor_radius", ArmKind::kSingle, "radius_item", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmMeasureSharedFlags},
};

}  // namespace

extern const ArmFragment kArmProfileFloorFragment{kNodes, kAttributes};
