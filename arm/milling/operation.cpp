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

// The tool direction chain ends in a representation made by
// arm_factory_tool_direction_representation. op_sc_assignment finds assignments whose items set
// holds the operation through the _machining_operation select, and it has no created text. Both
// toolpath rows carry .element its_toolpath, so each toolpath gets its own sequence relationship,
// with the root as relating_method and the toolpath as related_method.
constexpr ArmNodeRow kOperationNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("tool_direction", "tool direction", "tool_direction",
                             "machining_tool_direction_representation", arm_factory_tool_direction_representation,
                             "$"),
    {.name = "op_sc_assignment", .entity = "applied_security_classification_assignment",
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = "_machining_operation",
     .element = "its_op_security_classification"},
    {.name = "toolpath_relationship", .entity = "machining_toolpath_sequence_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$", .element = "its_toolpath"},
    {.name = "toolpath", .parent = "toolpath_relationship", .entity = "machining_toolpath", .link = ArmLink::kForward,
     .attribute = "related_method", .created = "description=$;name=;consequence=;purpose=", .element = "its_toolpath"},
};

// its_toolpath is keyed by each element's relationship sequence_position, so the element at
// position 3 is found through the relationship holding 3. The security classification leaf is the
// assignment itself.
constexpr ArmAttrRow kOperationAttributes[] = {
    {.name = "its_tool_direction", .kind = ArmKind::kSingle, .leaf = "tool_direction",
     .claim = "tool_direction_property tool_direction_property_rep tool_direction"},
    {.name = "its_op_security_classification", .kind = ArmKind::kAggregate, .leaf = "op_sc_assignment",
     .claim = "root op_sc_assignment"},
    {.name = "its_toolpath", .kind = ArmKind::kAggregate, .leaf = "toolpath",
     .claim = "root toolpath_relationship toolpath", .key = "toolpath_relationship.sequence_position",
     .flags = kArmKeyed},
};

// The retract plane's item is a length measure, and the start point is a cartesian_point in a
// context representation's items. The tool is found backward, as a machining_tool whose usage set
// holds the operation through the _action_method select. Technology and machine functions pass
// null for the two name texts that ARM_STRATEGY_NODES fills, so neither is told apart by a
// relationship name.
constexpr ArmNodeRow kMachiningOperationNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("retract_plane", "retract plane", "retract_plane_rep", "representation",
                             arm_factory_representation, "$"),
    ARM_LENGTH_ITEM_NODE("retract_plane_item", "retract_plane_rep"),
    ARM_PROPERTY_CHAIN_NODES("start_point", "cut start point", "start_point_rep", "representation",
                             arm_factory_context_representation, "$"),
    {.name = "start_point_item", .parent = "start_point_rep", .entity = "cartesian_point",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
    {.name = "tool", .entity = "machining_tool", .link = ArmLink::kInverseAggregate, .attribute = "usage",
     .selects = "_action_method", .created = "description=$;name="},
    ARM_METHOD_RELATIONSHIP_NODES("technology", "machining_technology_relationship", "technology",
                                  "machining_technology", nullptr, nullptr),
    ARM_METHOD_RELATIONSHIP_NODES("machine_functions", "machining_functions_relationship", "machine_functions",
                                  "machining_functions", nullptr, nullptr),
};

// its_id has no nodes: it reads and writes the root's name attribute directly. The tool claims
// only its own node.
constexpr ArmAttrRow kMachiningOperationAttributes[] = {
    {.name = "its_machine_functions", .kind = ArmKind::kSingle, .leaf = "machine_functions",
     .claim = "machine_functions_relationship machine_functions"},
    {.name = "start_point", .kind = ArmKind::kSingle, .leaf = "start_point_item",
     .claim = "start_point_property start_point_property_rep start_point_rep start_point_item"},
    {.name = "its_tool", .kind = ArmKind::kSingle, .leaf = "tool", .claim = "tool"},
    {.name = "retract_plane", .kind = ArmKind::kSingle, .leaf = "retract_plane_item",
     .claim = "retract_plane_property retract_plane_property_rep retract_plane_rep retract_plane_item"},
    {.name = "its_technology", .kind = ArmKind::kSingle, .leaf = "technology",
     .claim = "technology_relationship technology"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

// Overcut follows the retract plane's pattern: a property chain ending in one length measure item.
constexpr ArmNodeRow kMillingMachiningOperationNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("overcut", "overcut length", "overcut_rep", "representation", arm_factory_representation,
                             "$"),
    ARM_LENGTH_ITEM_NODE("overcut_item", "overcut_rep"),
};

constexpr ArmAttrRow kMillingMachiningOperationAttributes[] = {
    {.name = "overcut_length", .kind = ArmKind::kSingle, .leaf = "overcut_item",
     .claim = "overcut_property overcut_property_rep overcut_rep overcut_item"},
};

// Approach and retract share both the relationship entity and the strategy entity. Only the
// relationship names "approach" and "retract" tell them apart on find.
constexpr ArmNodeRow kMillingTypeOperationNodes[] = {
    ARM_STRATEGY_NODES("approach", "approach", "approach_strategy", "machining_approach_retract_strategy"),
    ARM_STRATEGY_NODES("retract", "retract", "retract_strategy", "machining_approach_retract_strategy"),
};

constexpr ArmAttrRow kMillingTypeOperationAttributes[] = {
    {.name = "approach", .kind = ArmKind::kSingle, .leaf = "approach_strategy",
     .claim = "approach_relationship approach_strategy"},
    {.name = "retract", .kind = ArmKind::kSingle, .leaf = "retract_strategy",
     .claim = "retract_relationship retract_strategy"},
};

}  // namespace

// Each interface exports one fragment. ARM_MILLING_TYPE_OPERATION_FRAGMENTS lists them outermost
// first, and a class appends its own after them.
const ArmFragment kArmOperationFragment{kOperationNodes, kOperationAttributes};
const ArmFragment kArmMachiningOperationFragment{kMachiningOperationNodes, kMachiningOperationAttributes};
const ArmFragment kArmMillingMachiningOperationFragment{kMillingMachiningOperationNodes,
                                                        kMillingMachiningOperationAttributes};
const ArmFragment kArmMillingTypeOperationFragment{kMillingTypeOperationNodes, kMillingTypeOperationAttributes};
