// Plane_finish_milling's table: a plane_milling_operation with the axial
// cutting depth and the bottom allowance, "finishing" on every node its
// puts make, and the class's own claim orders.
#include "arm/milling/two5d_milling_operation.h"

ARM_TWO5D_MILLING_CLASS_DEF(Plane_finish_milling, Plane_milling, "plane_milling_operation", "finishing",
    "its_tool_direction: tool_direction tool_direction_property_rep tool_direction_property;"
    "retract_plane: " ARM_CLAIM_CHAIN("retract_plane", PR, P, I, R) ";"
    "start_point: " ARM_CLAIM_CHAIN("start_point", R, P, PR, I) ";"
    "its_tool: tool;"
    "its_technology: technology technology_relationship;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "overcut_length: " ARM_CLAIM_CHAIN("overcut", P, PR, R, I) ";"
    "approach: approach_strategy approach_relationship;"
    "retract: retract_strategy retract_relationship;"
    "its_machining_strategy: machining_relationship machining_strategy;"
    "axial_cutting_depth: " ARM_CLAIM_CHAIN("axial", I, PR, P, R) ";"
    "allowance_bottom: " ARM_CLAIM_CHAIN("bottom", PR, I, P, R) ";"
    "its_toolpath: root toolpath toolpath_relationship;"
    "its_op_security_classification: root op_sc_assignment", kArmRemoveAnswersKept)
