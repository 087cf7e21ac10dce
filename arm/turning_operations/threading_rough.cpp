// Threading_rough's table: the turning operation fragments and the allowance
// with kind word "roughing", and the class's claim orders.
#include "arm/turning_operations/threading.h"

// Same root, fragments and option as Threading_finish, so apart from the kind word only the claim
// orders differ. Here its_machining_strategy follows the strategy fragment row,
// strategy_relationship first. The allowance entry moves allowance_item to second place:
// allowance_property, allowance_item, allowance_property_rep, allowance_rep. The security
// classification entry claims op_sc_assignment before root.
ARM_TURNING_OPERATION_CLASS_DEF(Threading_rough, Threading, "threading_turning_operation", "roughing",
    "its_tool: tool;"
    "allowance: allowance_property allowance_item allowance_property_rep allowance_rep;"
    "its_machining_strategy: strategy_relationship machining_strategy;"
    "its_tool_direction: tool_direction_property_rep tool_direction_property tool_direction;"
    "its_toolpath: toolpath_relationship toolpath root;"
    "its_technology: technology technology_relationship;"
    "retract: retract_relationship retract_strategy;"
    "start_point: start_point_property start_point_rep start_point_item start_point_property_rep;"
    "retract_plane: retract_plane_property_rep retract_plane_property retract_plane_rep retract_plane_item;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    "its_op_security_classification: op_sc_assignment root;"
    "approach: approach_relationship approach_strategy", kArmRemoveAnswersKept,
    &kArmAllowanceFragment)
