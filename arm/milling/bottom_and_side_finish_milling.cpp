// Bottom_and_side_finish_milling's table: a bottom_and_side_milling_operation
// with both cutting depths and both allowances, "finishing" on every node
// its puts make, and the class's own claim orders.
#include "arm/milling/two5d_milling_operation.h"

// Entries are "attribute: claim order" strings joined by semicolons, and the last entry has no
// trailing semicolon. Each ARM_CLAIM_CHAIN entry names a chain prefix and gives its four suffixes
// in the order this class claims them. The plain entries list node names outright. Several orders
// differ from the rough class and from operation.cpp: approach claims approach_strategy before
// approach_relationship, and its_op_security_classification claims root first.
ARM_TWO5D_MILLING_CLASS_DEF(Bottom_and_side_finish_milling, Bottom_and_side_milling,
    "bottom_and_side_milling_operation", "finishing",
    "its_tool_direction: tool_direction tool_direction_property tool_direction_property_rep;"
    "retract_plane: " ARM_CLAIM_CHAIN("retract_plane", PR, P, R, I) ";"
    "start_point: " ARM_CLAIM_CHAIN("start_point", PR, R, I, P) ";"
    "its_tool: tool;"
    "its_technology: technology technology_relationship;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "overcut_length: " ARM_CLAIM_CHAIN("overcut", P, PR, R, I) ";"
    "approach: approach_strategy approach_relationship;"
    "retract: retract_relationship retract_strategy;"
    "its_machining_strategy: machining_strategy machining_relationship;"
    "axial_cutting_depth: " ARM_CLAIM_CHAIN("axial", PR, P, I, R) ";"
    "radial_cutting_depth: " ARM_CLAIM_CHAIN("radial", PR, P, R, I) ";"
    "allowance_bottom: " ARM_CLAIM_CHAIN("bottom", P, R, I, PR) ";"
    "allowance_side: " ARM_CLAIM_CHAIN("side", P, R, I, PR) ";"
    "its_toolpath: root toolpath toolpath_relationship;"
    "its_op_security_classification: root op_sc_assignment", kArmRemoveAnswersKept)
