// Bottom_and_side_rough_milling's table: a bottom_and_side_milling_operation
// with both cutting depths and both allowances, "roughing" on every node
// its puts make, and the class's own claim orders.
#include "arm/milling/two5d_milling_operation.h"

// This class has the same attributes as the finish class, listed in another sequence, with its own
// suffix order in each ARM_CLAIM_CHAIN entry. Here its_op_security_classification claims
// op_sc_assignment before root, and its_toolpath starts at toolpath. its_machine_functions starts
// at the relationship, the reverse of the finish class. As elsewhere, the last entry carries no
// trailing semicolon, so the joined string ends on a claim.
ARM_TWO5D_MILLING_CLASS_DEF(Bottom_and_side_rough_milling, Bottom_and_side_milling,
    "bottom_and_side_milling_operation", "roughing",
    "axial_cutting_depth: " ARM_CLAIM_CHAIN("axial", I, PR, R, P) ";"
    "retract: retract_relationship retract_strategy;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    "retract_plane: " ARM_CLAIM_CHAIN("retract_plane", R, I, P, PR) ";"
    "start_point: " ARM_CLAIM_CHAIN("start_point", P, R, PR, I) ";"
    "its_tool: tool;"
    "allowance_bottom: " ARM_CLAIM_CHAIN("bottom", R, I, P, PR) ";"
    "its_technology: technology technology_relationship;"
    "its_tool_direction: tool_direction tool_direction_property tool_direction_property_rep;"
    "approach: approach_relationship approach_strategy;"
    "its_machining_strategy: machining_strategy machining_relationship;"
    "its_op_security_classification: op_sc_assignment root;"
    "radial_cutting_depth: " ARM_CLAIM_CHAIN("radial", I, R, P, PR) ";"
    "overcut_length: " ARM_CLAIM_CHAIN("overcut", I, PR, R, P) ";"
    "its_toolpath: toolpath root toolpath_relationship;"
    "allowance_side: " ARM_CLAIM_CHAIN("side", P, R, PR, I), kArmRemoveAnswersKept)
