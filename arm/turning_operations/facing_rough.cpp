// Facing_rough's table: the turning operation fragments and the allowance with
// kind word "roughing", and the class's claim orders.
#include "arm/turning_operations/facing.h"

// Same root, fragments and option as Facing_finish, so apart from the kind word only the claim
// orders differ. For instance, op_sc_assignment is claimed before root here but after it in
// Facing_finish, and the toolpath entry starts with root. The allowance entry begins with
// allowance_rep and allowance_property_rep, so the representation side is claimed before
// allowance_property.
ARM_TURNING_OPERATION_CLASS_DEF(Facing_rough, Facing, "facing_turning_operation", "roughing",
    "its_tool: tool;"
    "retract: retract_strategy retract_relationship;"
    "its_toolpath: root toolpath toolpath_relationship;"
    "allowance: allowance_rep allowance_property_rep allowance_item allowance_property;"
    "its_tool_direction: tool_direction_property tool_direction tool_direction_property_rep;"
    "its_machining_strategy: strategy_relationship machining_strategy;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "its_technology: technology_relationship technology;"
    "approach: approach_strategy approach_relationship;"
    "retract_plane: retract_plane_property_rep retract_plane_property retract_plane_item retract_plane_rep;"
    "start_point: start_point_property start_point_property_rep start_point_item start_point_rep;"
    "its_op_security_classification: op_sc_assignment root", kArmRemoveAnswersKept,
    &kArmAllowanceFragment)
