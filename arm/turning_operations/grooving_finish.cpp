// Grooving_finish's table: the turning operation fragments, the allowance and
// the dwells with kind word "finishing", and the class's claim orders.
#include "arm/turning_operations/grooving.h"

// Fourteen claim entries: the eleven shared attributes plus allowance and the two dwells of
// kArmDwellFragment. The dwell_time entry turns the fragment row's order around, claiming the
// dwell time representation before its property representation and property. The dwell_revolution
// entry keeps the row's order, property first. Apart from the kind word and the claim orders, the
// table matches Grooving_rough's and Cutting_in's.
ARM_TURNING_OPERATION_CLASS_DEF(Grooving_finish, Grooving, "grooving_turning_operation", "finishing",
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "its_op_security_classification: root op_sc_assignment;"
    "its_tool_direction: tool_direction_property_rep tool_direction tool_direction_property;"
    "dwell_time: dwell_time dwell_time_property_rep dwell_time_property;"
    "its_technology: technology technology_relationship;"
    "retract_plane: retract_plane_property retract_plane_rep retract_plane_property_rep retract_plane_item;"
    "approach: approach_relationship approach_strategy;"
    "allowance: allowance_property_rep allowance_item allowance_rep allowance_property;"
    "retract: retract_strategy retract_relationship;"
    "its_toolpath: root toolpath_relationship toolpath;"
    "dwell_revolution: dwell_revolution_property dwell_revolution_property_rep dwell_revolution;"
    "its_machining_strategy: strategy_relationship machining_strategy;"
    "start_point: start_point_property start_point_item start_point_property_rep start_point_rep;"
    "its_tool: tool", kArmRemoveAnswersKept,
    &kArmAllowanceFragment, &kArmDwellFragment)
