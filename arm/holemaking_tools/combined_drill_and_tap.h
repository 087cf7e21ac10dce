// Combined_drill_and_tap: a tap that also drills, given by the tap's
// thread (Tapping_cutting_tool_base_IF) and its drill length.
// Root entity machining_tool, kind word "combined drill and tap"; the
// shared tool groups come from arm/tools/machining_tool.h, the thread's
// from arm/tools/tapping_cutting_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"
#include "arm/tools/tapping_cutting_tool.h"

#define ARM_ATTRS_Combined_drill_and_tap(X) \
    X(Combined_drill_and_tap, SINGLE, drill_length, stp_measure_representation_item)

class Combined_drill_and_tap_IF : public virtual Tapping_cutting_tool_base_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Combined_drill_and_tap(ARM_DECLARE)
};

class Combined_drill_and_tap : public Combined_drill_and_tap_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Combined_drill_and_tap)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Combined_drill_and_tap)
    ARM_ATTRS_Combined_drill_and_tap(ARM_IMPLEMENT)
    ARM_CAST_TO(Tapping_cutting_tool_base)
    ARM_ATTRS_Tapping_cutting_tool_base(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Combined_drill_and_tap;
