// Plane_rough_milling's table: a plane_milling_operation with the axial
// cutting depth and the bottom allowance, "roughing" on every node its
// puts make, and the class's own claim orders.
#include "arm/milling/two5d_milling_operation.h"

ARM_TWO5D_MILLING_CLASS_DEF(Plane_rough_milling, Plane_milling, "plane_milling_operation", "roughing",
    "its_tool: tool;"
    "its_toolpath: root toolpath_relationship toolpath;"
    "overcut_length: " ARM_CLAIM_CHAIN("overcut", P, PR, R, I) ";"
    "its_tool_direction: tool_direction_property tool_direction_property_rep tool_direction;"
    "axial_cutting_depth: " ARM_CLAIM_CHAIN("axial", PR, R, I, P) ";"
    "its_op_security_classification: root op_sc_assignment;"
    "retract_plane: " ARM_CLAIM_CHAIN("retract_plane", I, P, PR, R) ";"
    "start_point: " ARM_CLAIM_CHAIN("start_point", R, P, PR, I) ";"
    "its_technology: technology technology_relationship;"
    "allowance_bottom: " ARM_CLAIM_CHAIN("bottom", P, R, PR, I) ";"
    "retract: retract_strategy retract_relationship;"
    "its_machining_strategy: machining_strategy machining_relationship;"
    "approach: approach_strategy approach_relationship;"
    "its_machine_functions: machine_functions_relationship machine_functions", kArmRemoveAnswersKept)
