// Knurling's table: the turning operation fragments with the empty kind word,
// and the class's claim orders.
#include "arm/turning_operations/knurling.h"

// Eleven claim entries, one for each shared turning operation attribute. No kind fragment follows
// kArmRemoveAnswersKept, so the table has no allowance or dwell entry, and because
// ARM_ATTRS_Knurling is empty its binds are only the shared ones. its_machining_strategy is
// claimed machining_strategy first, the reverse of the strategy fragment row's claim.
ARM_TURNING_OPERATION_CLASS_DEF(Knurling, Knurling, "knurling_turning_operation", "",
    "its_op_security_classification: root op_sc_assignment;"
    "its_toolpath: toolpath root toolpath_relationship;"
    "retract: retract_strategy retract_relationship;"
    "its_tool: tool;"
    "retract_plane: retract_plane_property_rep retract_plane_item retract_plane_rep retract_plane_property;"
    "its_machining_strategy: machining_strategy strategy_relationship;"
    "start_point: start_point_property_rep start_point_item start_point_property start_point_rep;"
    "approach: approach_relationship approach_strategy;"
    "its_technology: technology_relationship technology;"
    "its_tool_direction: tool_direction_property_rep tool_direction tool_direction_property;"
    "its_machine_functions: machine_functions_relationship machine_functions", kArmRemoveAnswersKept)
