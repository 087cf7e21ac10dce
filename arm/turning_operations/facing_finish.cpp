// Facing_finish's table: the turning operation fragments and the allowance
// with kind word "finishing", and the class's claim orders.
#include "arm/turning_operations/facing.h"

// Twelve claim entries: the eleven shared turning operation attributes and the allowance, with no
// dwell entries since kArmAllowanceFragment is the only kind fragment appended. The toolpath entry
// claims toolpath before root. The allowance entry starts at allowance_item, where the fragment
// row starts at allowance_property. Apart from the kind word and these orders, the table matches
// Facing_rough's.
ARM_TURNING_OPERATION_CLASS_DEF(Facing_finish, Facing, "facing_turning_operation", "finishing",
    "its_tool: tool;"
    "retract: retract_relationship retract_strategy;"
    "its_toolpath: toolpath root toolpath_relationship;"
    "allowance: allowance_item allowance_property allowance_property_rep allowance_rep;"
    "its_tool_direction: tool_direction tool_direction_property_rep tool_direction_property;"
    "its_machining_strategy: strategy_relationship machining_strategy;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "its_technology: technology technology_relationship;"
    "approach: approach_strategy approach_relationship;"
    "retract_plane: retract_plane_property_rep retract_plane_property retract_plane_item retract_plane_rep;"
    "start_point: start_point_rep start_point_property_rep start_point_property start_point_item;"
    "its_op_security_classification: root op_sc_assignment", kArmRemoveAnswersKept,
    &kArmAllowanceFragment)
