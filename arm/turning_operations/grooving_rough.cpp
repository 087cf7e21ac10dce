// Grooving_rough's table: the turning operation fragments, the allowance and
// the dwells with kind word "roughing", and the class's claim orders.
#include "arm/turning_operations/grooving.h"

// The same fourteen attributes as Grooving_finish, listed in another sequence and with other node
// orders. Here both dwells are claimed representation first: dwell_time runs dwell_time,
// dwell_time_property_rep, dwell_time_property, and dwell_revolution runs dwell_revolution,
// dwell_revolution_property_rep, dwell_revolution_property, each the reverse of its row in
// kArmDwellFragment. The toolpath entry claims root first, then toolpath, then
// toolpath_relationship.
ARM_TURNING_OPERATION_CLASS_DEF(Grooving_rough, Grooving, "grooving_turning_operation", "roughing",
    "dwell_time: dwell_time dwell_time_property_rep dwell_time_property;"
    "its_technology: technology technology_relationship;"
    "allowance: allowance_property_rep allowance_item allowance_property allowance_rep;"
    "its_toolpath: root toolpath toolpath_relationship;"
    "its_machining_strategy: strategy_relationship machining_strategy;"
    "dwell_revolution: dwell_revolution dwell_revolution_property_rep dwell_revolution_property;"
    "retract: retract_relationship retract_strategy;"
    "its_tool_direction: tool_direction tool_direction_property tool_direction_property_rep;"
    "retract_plane: retract_plane_property retract_plane_item retract_plane_rep retract_plane_property_rep;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "start_point: start_point_property start_point_property_rep start_point_rep start_point_item;"
    "its_tool: tool;"
    "approach: approach_relationship approach_strategy;"
    "its_op_security_classification: root op_sc_assignment", kArmRemoveAnswersKept,
    &kArmAllowanceFragment, &kArmDwellFragment)
