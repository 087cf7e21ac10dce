// The tables of the operation interfaces. The tool's usage set holds the
// operation; technology and machine functions hang from relationships
// whose relating_method is the operation; start point, retract plane, tool
// direction and overcut are action properties; approach and retract are
// strategy relationships told apart by their names; the toolpaths are
// sequence relationships whose positions are the keys, and security
// classifications are assignments whose items hold the operation.
#include "arm/milling/operation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kOperationNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("tool_direction", "tool direction", "tool_direction",
                             "machining_tool_direction_representation", arm_factory_tool_direction_representation,
                             "$"),
    {"op_sc_assignment", nullptr, "applied_security_classification_assignment", nullptr, nullptr,
     ArmLink::kInverseAggregate, "items", "_machining_operation", nullptr, nullptr, nullptr, nullptr,
     "its_op_security_classification", 0},
    {"toolpath_relationship", nullptr, "machining_toolpath_sequence_relationship", nullptr, nullptr,
     ArmLink::kInverse, "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, "its_toolpath", 0},
    {"toolpath", "toolpath_relationship", "machining_toolpath", nullptr, nullptr, ArmLink::kForward, "related_method",
     nullptr, "description=$;name=;consequence=;purpose=", nullptr, nullptr, nullptr, "its_toolpath", 0},
};

constexpr ArmAttrRow kOperationAttributes[] = {
    {"its_tool_direction", ArmKind::kSingle, "tool_direction", nullptr,
     "tool_direction_property tool_direction_property_rep tool_direction", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_op_security_classification", ArmKind::kAggregate, "op_sc_assignment", nullptr, "root op_sc_assignment",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"its_toolpath", ArmKind::kAggregate, "toolpath", nullptr, "root toolpath_relationship toolpath", nullptr, nullptr,
     "toolpath_relationship.sequence_position", nullptr, kArmKeyed},
};

constexpr ArmNodeRow kMachiningOperationNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("retract_plane", "retract plane", "retract_plane_rep", "representation",
                             arm_factory_representation, "$"),
    ARM_LENGTH_ITEM_NODE("retract_plane_item", "retract_plane_rep"),
    ARM_PROPERTY_CHAIN_NODES("start_point", "cut start point", "start_point_rep", "representation",
                             arm_factory_context_representation, "$"),
    {"start_point_item", "start_point_rep", "cartesian_point", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"tool", nullptr, "machining_tool", nullptr, nullptr, ArmLink::kInverseAggregate, "usage", "_action_method",
     "description=$;name=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_METHOD_RELATIONSHIP_NODES("technology", "machining_technology_relationship", "technology",
                                  "machining_technology", nullptr, nullptr),
    ARM_METHOD_RELATIONSHIP_NODES("machine_functions", "machining_functions_relationship", "machine_functions",
                                  "machining_functions", nullptr, nullptr),
};

constexpr ArmAttrRow kMachiningOperationAttributes[] = {
    {"its_machine_functions", ArmKind::kSingle, "machine_functions", nullptr,
     "machine_functions_relationship machine_functions", nullptr, nullptr, nullptr, nullptr, 0},
    {"start_point", ArmKind::kSingle, "start_point_item", nullptr,
     "start_point_property start_point_property_rep start_point_rep start_point_item", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_tool", ArmKind::kSingle, "tool", nullptr, "tool", nullptr, nullptr, nullptr, nullptr, 0},
    {"retract_plane", ArmKind::kSingle, "retract_plane_item", nullptr,
     "retract_plane_property retract_plane_property_rep retract_plane_rep retract_plane_item", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"its_technology", ArmKind::kSingle, "technology", nullptr, "technology_relationship technology", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kMillingMachiningOperationNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("overcut", "overcut length", "overcut_rep", "representation", arm_factory_representation,
                             "$"),
    ARM_LENGTH_ITEM_NODE("overcut_item", "overcut_rep"),
};

constexpr ArmAttrRow kMillingMachiningOperationAttributes[] = {
    {"overcut_length", ArmKind::kSingle, "overcut_item", nullptr,
     "overcut_property overcut_property_rep overcut_rep overcut_item", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kMillingTypeOperationNodes[] = {
    ARM_STRATEGY_NODES("approach", "approach", "approach_strategy", "machining_approach_retract_strategy"),
    ARM_STRATEGY_NODES("retract", "retract", "retract_strategy", "machining_approach_retract_strategy"),
};

constexpr ArmAttrRow kMillingTypeOperationAttributes[] = {
    {"approach", ArmKind::kSingle, "approach_strategy", nullptr, "approach_relationship approach_strategy", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"retract", ArmKind::kSingle, "retract_strategy", nullptr, "retract_relationship retract_strategy", nullptr,
     nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmOperationFragment{kOperationNodes, kOperationAttributes};
const ArmFragment kArmMachiningOperationFragment{kMachiningOperationNodes, kMachiningOperationAttributes};
const ArmFragment kArmMillingMachiningOperationFragment{kMillingMachiningOperationNodes,
                                                        kMillingMachiningOperationAttributes};
const ArmFragment kArmMillingTypeOperationFragment{kMillingTypeOperationNodes, kMillingTypeOperationAttributes};
