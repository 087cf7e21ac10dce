// The rows of Measurement_target_IF: the nominal and evaluated geometry
// ("nominal" and "evaluated" properties whose representations hold a
// geometric item), the nominal-correct text ("nominal correct" property
// over the design's constant text; the search takes "assume nominal" and
// "evaluate target") and the tolerances (an assignment of the root, found
// only with its role "tolerance", which unset keeps).
#include "arm/measurement/measurement_target.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_TARGET_ITEM_NODES(prefix, property_name, item_entity, accept)                                        \
    ARM_PROPERTY_CHAIN_NODES(prefix, property_name, prefix "_rep", "representation", arm_factory_representation, \
                             "$"),                                                                               \
    {prefix "_item", prefix "_rep", item_entity, nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,   \
     "name=", nullptr, accept, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    ARM_TARGET_ITEM_NODES("nominal", "nominal", "geometric_representation_item", nullptr),
    ARM_TARGET_ITEM_NODES("evaluated", "evaluated", "geometric_representation_item", nullptr),
    ARM_TARGET_ITEM_NODES("nominal_correct", "nominal correct", "descriptive_representation_item",
                          "description=assume nominal|evaluate target"),
    {"tolerance_assignment", nullptr, "applied_action_method_assignment", nullptr, nullptr, ArmLink::kInverse,
     "assigned_action_method", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"tolerance_role", "tolerance_assignment", "action_method_role", nullptr, nullptr, ArmLink::kForward, "role",
     nullptr, "description=$", "name=tolerance", "name=tolerance", nullptr, nullptr, kArmSideNode},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_nominal_geometry", ArmKind::kSingle, "nominal_item", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
    {"its_tolerances", ArmKind::kSingle, "tolerance_assignment", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_evaluated_geometry", ArmKind::kSingle, "evaluated_item", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"assume_nominal_correct", ArmKind::kText, "nominal_correct_item", "description", nullptr, nullptr, nullptr,
     nullptr, nullptr, kArmConstantText},
};

}  // namespace

const ArmFragment kArmMeasurementTargetFragment{kNodes, kAttributes};

#undef ARM_TARGET_ITEM_NODES
