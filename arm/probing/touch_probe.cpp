// Touch_probe's table: the machining tool rows and two tool body lengths
// ("overall assembly length", "ball radius"); kind text "touch probe". It
// writes no resource kind and no root texts: its objects come from find.
#include "arm/probing/touch_probe.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("overall_assembly_length", "overall assembly length", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("ball_radius", "ball radius", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(overall_assembly_length),
    ARM_TOOL_BODY_MEASURE(ball_radius),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Touch_probe(ARM_BIND_ENTRY) ARM_ATTRS_Machining_tool(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Touch_probe = {
    .name = "Touch_probe",
    .root = "machining_tool",
    .kind_text = "touch probe",
    .fragments = kFragments,
    .create_for_root = &Touch_probe::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Touch_probe, kBinds)
