// Threading_finish's table: the turning operation fragments and the allowance
// with kind word "finishing", and the class's claim orders.
#include "arm/turning_operations/threading.h"

// Twelve claim entries: the eleven shared turning operation attributes and the allowance of
// kArmAllowanceFragment, the only kind fragment appended. Like Knurling, it claims
// machining_strategy before strategy_relationship, opposite to the strategy fragment row. Its
// allowance entry matches the fragment row's order exactly, from allowance_property to
// allowance_item.
ARM_TURNING_OPERATION_CLASS_DEF(Threading_finish, Threading, "threading_turning_operation", "finishing",
    "its_tool: tool;"
    "allowance: allowance_property allowance_property_rep allowance_rep allowance_item;"
    "its_machining_strategy: machining_strategy strategy_relationship;"
    "its_tool_direction: tool_direction_property_rep tool_direction_property tool_direction;"
    "its_toolpath: toolpath_relationship root toolpath;"
    "its_technology: technology_relationship technology;"
    "retract: retract_strategy retract_relationship;"
    "start_point: start_point_property_rep start_point_rep start_point_item start_point_property;"
    "retract_plane: retract_plane_rep retract_plane_item retract_plane_property retract_plane_property_rep;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "its_op_security_classification: root op_sc_assignment;"
    "approach: approach_strategy approach_relationship", kArmRemoveAnswersKept,
    &kArmAllowanceFragment)
