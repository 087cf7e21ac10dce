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
    {.name = prefix "_item", .parent = prefix "_rep", .entity = item_entity, .link = ArmLink::kForwardAggregate, \
     .attribute = "items", .created = "name=", .tests = accept}

constexpr ArmNodeRow kNodes[] = {
    ARM_TARGET_ITEM_NODES("nominal", "nominal", "geometric_representation_item", nullptr),
    ARM_TARGET_ITEM_NODES("evaluated", "evaluated", "geometric_representation_item", nullptr),
    ARM_TARGET_ITEM_NODES("nominal_correct", "nominal correct", "descriptive_representation_item",
                          "description=assume nominal|evaluate target"),
    {.name = "tolerance_assignment", .entity = "applied_action_method_assignment", .link = ArmLink::kInverse,
     .attribute = "assigned_action_method"},
    {.name = "tolerance_role", .parent = "tolerance_assignment", .entity = "action_method_role",
     .link = ArmLink::kForward, .attribute = "role", .created = "description=$", .always = "name=tolerance",
     .tests = "name=tolerance", .flags = kArmSideNode},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_nominal_geometry", .kind = ArmKind::kSingle, .leaf = "nominal_item"},
    {.name = "its_tolerances", .kind = ArmKind::kSingle, .leaf = "tolerance_assignment"},
    {.name = "its_evaluated_geometry", .kind = ArmKind::kSingle, .leaf = "evaluated_item"},
    {.name = "assume_nominal_correct", .kind = ArmKind::kText, .leaf = "nominal_correct_item", .value = "description",
     .flags = kArmConstantText},
};

}  // namespace

const ArmFragment kArmMeasurementTargetFragment{kNodes, kAttributes};

#undef ARM_TARGET_ITEM_NODES
