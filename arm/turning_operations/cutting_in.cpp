// Cutting_in's table: the turning operation fragments, the allowance and the
// dwells with kind word "cutting in", and the class's claim orders.
#include "arm/turning_operations/grooving.h"

// Fourteen claim entries, one per attribute: the eleven shared turning operation ones plus
// allowance from kArmAllowanceFragment and dwell_time and dwell_revolution from kArmDwellFragment.
// Each entry shown for these fragments reuses the fragment row's nodes in this class's own order.
// For example, allowance here runs allowance_rep, allowance_property, allowance_property_rep,
// allowance_item, while the row's claim starts with allowance_property. Apart from the kind word
// and these orders, the table matches Grooving_finish's and Grooving_rough's.
ARM_TURNING_OPERATION_CLASS_DEF(Cutting_in, Grooving, "grooving_turning_operation", "cutting in",
    "its_toolpath: root toolpath_relationship toolpath;"
    "allowance: allowance_rep allowance_property allowance_property_rep allowance_item;"
    "approach: approach_strategy approach_relationship;"
    "its_tool: tool;"
    "its_technology: technology_relationship technology;"
    "its_op_security_classification: root op_sc_assignment;"
    "retract_plane: retract_plane_property_rep retract_plane_property retract_plane_rep retract_plane_item;"
    "its_machining_strategy: strategy_relationship machining_strategy;"
    "retract: retract_relationship retract_strategy;"
    "dwell_time: dwell_time dwell_time_property dwell_time_property_rep;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "start_point: start_point_property_rep start_point_item start_point_property start_point_rep;"
    "dwell_revolution: dwell_revolution_property_rep dwell_revolution dwell_revolution_property;"
    "its_tool_direction: tool_direction_property_rep tool_direction tool_direction_property", kArmRemoveAnswersKept,
    &kArmAllowanceFragment, &kArmDwellFragment)
