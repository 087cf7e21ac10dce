// Side_rough_milling's table: a side_milling_operation with the axial and
// radial cutting depths and the side allowance, "roughing" on every node
// its puts make, and the class's own claim orders.
#include "arm/milling/two5d_milling_operation.h"

ARM_TWO5D_MILLING_CLASS_DEF(Side_rough_milling, Side_milling, "side_milling_operation", "roughing",
    "its_tool_direction: tool_direction_property tool_direction_property_rep tool_direction;"
    "retract_plane: " ARM_CLAIM_CHAIN("retract_plane", PR, P, R, I) ";"
    "start_point: " ARM_CLAIM_CHAIN("start_point", R, P, PR, I) ";"
    "its_tool: tool;"
    "its_technology: technology technology_relationship;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    "overcut_length: " ARM_CLAIM_CHAIN("overcut", I, PR, P, R) ";"
    "approach: approach_relationship approach_strategy;"
    "retract: retract_strategy retract_relationship;"
    "its_machining_strategy: machining_relationship machining_strategy;"
    "axial_cutting_depth: " ARM_CLAIM_CHAIN("axial", R, PR, I, P) ";"
    "radial_cutting_depth: " ARM_CLAIM_CHAIN("radial", PR, P, R, I) ";"
    "allowance_side: " ARM_CLAIM_CHAIN("side", PR, R, I, P) ";"
    "its_toolpath: root toolpath toolpath_relationship;"
    "its_op_security_classification: root op_sc_assignment", kArmRemoveAnswersKept)
