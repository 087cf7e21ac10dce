// Combined_drill_and_reamer: a reamer that also drills, with its drill
// length beside the taper length of every reamer.
// Root entity machining_tool, kind word "combined drill and reamer"; the
// shared tool groups come from arm/tools/machining_tool.h and
// holemaking_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

#define ARM_ATTRS_Combined_drill_and_reamer(X) \
    X(Combined_drill_and_reamer, SINGLE, drill_length, stp_measure_representation_item)

class Combined_drill_and_reamer_IF : public virtual Reaming_cutting_tool_base_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Combined_drill_and_reamer(ARM_DECLARE)
};

class Combined_drill_and_reamer : public Combined_drill_and_reamer_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Combined_drill_and_reamer)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Combined_drill_and_reamer)
    ARM_ATTRS_Combined_drill_and_reamer(ARM_IMPLEMENT)
    ARM_CAST_TO(Reaming_cutting_tool_base)
    ARM_ATTRS_Reaming_cutting_tool_base(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Combined_drill_and_reamer;
