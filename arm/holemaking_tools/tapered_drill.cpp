// Tapered_drill's table: the shared tool groups with the kind word
// "tapered drill", the taper angle and the class's claim orders.
#include "arm/holemaking_tools/tapered_drill.h"

namespace {

// The taper angle fragment is shared from holemaking_tool.cpp rather than built here.
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment, &kArmHoleTaperAngleFragment};

// The Tapered_drill list adds only taper_angle, after the drilling cutting tool's attributes.
constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Tapered_drill(ARM_BIND_ENTRY)};

// The taper angle is claimed among the shared attributes, in its own node order.
constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_cut, R, P, I, B) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, P, B, R, I) "; "
    ARM_EDGE_CLAIM(COMP, REL, ROOT) "; "
    ARM_TOOL_CLAIM(point_angle, P, B, I, R) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, P, R, B, I) "; "
    ARM_TOOL_CLAIM(taper_angle, B, I, P, R) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, P, I, R) "; "
    ARM_USAGE_CLAIM_RU "; "
    ARM_TOOL_CLAIM(coolant_through_tool, I, P, R, B);

}  // namespace

// The kind word "tapered drill" is what distinguishes this class from the other tools sharing the
// machining_tool root.
ARM_MACHINING_TOOL_CLASS_DEF(Tapered_drill, "tapered drill", kClaims, kArmRemoveAnswersKept)
