// Side_finish_milling's table: a side_milling_operation with the axial and
// radial cutting depths and the side allowance, "finishing" on every node
// its puts make, and the class's own claim orders.
#include "arm/milling/two5d_milling_operation.h"

ARM_TWO5D_MILLING_CLASS_DEF(Side_finish_milling, Side_milling, "side_milling_operation", "finishing",
    "start_point: " ARM_CLAIM_CHAIN("start_point", I, R, P, PR) ";"
    "overcut_length: " ARM_CLAIM_CHAIN("overcut", I, P, R, PR) ";"
    "its_machining_strategy: machining_relationship machining_strategy;"
    "its_technology: technology_relationship technology;"
    "allowance_side: " ARM_CLAIM_CHAIN("side", PR, P, I, R) ";"
    "radial_cutting_depth: " ARM_CLAIM_CHAIN("radial", R, PR, P, I) ";"
    "approach: approach_relationship approach_strategy;"
    "retract: retract_strategy retract_relationship;"
    "its_op_security_classification: root op_sc_assignment;"
    "retract_plane: " ARM_CLAIM_CHAIN("retract_plane", R, PR, P, I) ";"
    "its_tool: tool;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    "axial_cutting_depth: " ARM_CLAIM_CHAIN("axial", P, PR, R, I) ";"
    "its_toolpath: toolpath_relationship root toolpath;"
    "its_tool_direction: tool_direction_property tool_direction_property_rep tool_direction", kArmRemoveAnswersKept)
