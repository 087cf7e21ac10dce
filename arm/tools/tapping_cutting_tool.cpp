// Tapping_cutting_tool's table: the shared tool groups with the kind word "tapping tool", then the
// thread's tool body properties of Tapping_cutting_tool_base_IF, which the combined drill and tap
// shares.
#include "arm/tools/tapping_cutting_tool.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("thread_form_type", "thread form type", ARM_TOOL_TEXT, TEXT),
    ARM_TOOL_BODY_NODES("thread_size", "thread size", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("thread_pitch", "thread pitch", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("taper_thread_count", "taper thread count", ARM_TOOL_COUNT, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_COUNT(taper_thread_count),
    ARM_TOOL_BODY_TEXT(thread_form_type),
    ARM_TOOL_BODY_MEASURE(thread_pitch),
    ARM_TOOL_BODY_MEASURE(thread_size),
};

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmTappingCuttingToolBaseFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Tapping_cutting_tool_base(ARM_BIND_ENTRY)};

}  // namespace

const ArmFragment kArmTappingCuttingToolBaseFragment{kNodes, kAttributes};

ARM_MACHINING_TOOL_CLASS_DEF(Tapping_cutting_tool, "tapping tool",
                             "its_cutting_edges: root edge_relationship edge_component", kArmRemoveAnswersKept)
