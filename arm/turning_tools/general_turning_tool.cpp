// General_turning_tool's table: the turning tool groups with the kind word
// "general turning tool" and its claim orders.
#include "arm/turning_tools/general_turning_tool.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmTurningMachineCuttingToolFragment};

constexpr ArmBindEntry kBinds[] = {ARM_TURNING_TOOL_BINDS};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_tool, P, B, I, R) "; " ARM_TOOL_CLAIM(functional_length, R, B, P, I) "; "
    ARM_TOOL_CLAIM(f_dimension, P, R, B, I) "; " ARM_TOOL_CLAIM(minimum_cutting_diameter, P, B, R, I) "; "
    ARM_USAGE_CLAIM_UR "; cutting_edge: cutting_edge_relationship cutting_edge; "
    ARM_TOOL_CLAIM(a_dimension_on_lf, I, R, P, B) "; " ARM_TOOL_CLAIM(a_dimension_on_f, R, P, B, I);

}  // namespace

ARM_TURNING_TOOL_CLASS_DEF(General_turning_tool, "general turning tool", kClaims)
