// Grooving_tool's table: the turning tool groups with the kind word
// "grooving tool", its five lengths and its claim orders.
#include "arm/turning_tools/grooving_tool.h"

namespace {

// Each row makes a grooving length a "tool body" property with the given item name. The last
// argument, NONE here, is the slot that the hand and knurl rows fill with TURNING_HAND or KNURL,
// whose created and accept macros turning_tool.h defines.
constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("cutting_width", "cutting width", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("maximum_grooving_depth", "maximum grooving depth", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("corner_radius", "corner radius", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("maximum_axial_grooving_diameter", "maximum axial grooving diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("minimum_axial_grooving_diameter", "minimum axial grooving diameter", ARM_TOOL_LENGTH, NONE),
};

// Each row is an attribute that reads the node of the same name above. The rows follow the order
// of ARM_ATTRS_Grooving_tool, not the order of kNodes.
constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(maximum_grooving_depth),
    ARM_TOOL_BODY_MEASURE(minimum_axial_grooving_diameter),
    ARM_TOOL_BODY_MEASURE(cutting_width),
    ARM_TOOL_BODY_MEASURE(maximum_axial_grooving_diameter),
    ARM_TOOL_BODY_MEASURE(corner_radius),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The machining tool group comes first, then the turning group, then this class's own rows.
// ARM_TURNING_TOOL_CLASS_DEF reads this array by the name kFragments, so it must keep that name.
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmTurningMachineCuttingToolFragment, &kOwn};

// ARM_TURNING_TOOL_BINDS adds the Machining_tool and turning group entries ahead of the grooving
// ones. The class-def macro takes the array by the name kBinds.
constexpr ArmBindEntry kBinds[] = {ARM_TURNING_TOOL_BINDS ARM_ATTRS_Grooving_tool(ARM_BIND_ENTRY)};

// The adjacent literals join into one string of "attribute: nodes" entries. Each "; " between them
// is needed, because without it two entries would run together. cutting_edge lists its nodes as
// "cutting_edge cutting_edge_relationship", the reverse of the turning fragment's claim.
constexpr const char* kClaims =
    "cutting_edge: cutting_edge cutting_edge_relationship; " ARM_TOOL_CLAIM(maximum_axial_grooving_diameter, P, R, I, B)
    "; " ARM_TOOL_CLAIM(a_dimension_on_lf, P, B, R, I) "; " ARM_TOOL_CLAIM(cutting_width, P, R, B, I) "; "
    ARM_TOOL_CLAIM(f_dimension, I, P, R, B) "; " ARM_USAGE_CLAIM_UR "; " ARM_TOOL_CLAIM(corner_radius, R, P, I, B) "; "
    ARM_TOOL_CLAIM(minimum_axial_grooving_diameter, R, I, P, B) "; " ARM_TOOL_CLAIM(a_dimension_on_f, R, I, P, B) "; "
    ARM_TOOL_CLAIM(functional_length, P, B, R, I) "; " ARM_TOOL_CLAIM(hand_of_tool, P, R, I, B) "; "
    ARM_TOOL_CLAIM(minimum_cutting_diameter, P, I, B, R) "; " ARM_TOOL_CLAIM(maximum_grooving_depth, P, I, B, R);

}  // namespace

// Defines arm_engine_def_Grooving_tool on machining_tool with the kind text "grooving tool", then
// the engine class over kBinds.
ARM_TURNING_TOOL_CLASS_DEF(Grooving_tool, "grooving tool", kClaims)
