// Tapered_reamer: a reamer with its taper angle (a plane angle of the tool
// body) beside the taper length of every reamer.
// Root entity machining_tool, kind word "tapered reamer"; the shared tool
// groups come from arm/tools/machining_tool.h and holemaking_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

#define ARM_ATTRS_Tapered_reamer(X) X(Tapered_reamer, SINGLE, taper_angle, stp_measure_representation_item)

class Tapered_reamer_IF : public virtual Reaming_cutting_tool_base_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Tapered_reamer(ARM_DECLARE)
};

class Tapered_reamer : public Tapered_reamer_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tapered_reamer)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Tapered_reamer)
    ARM_ATTRS_Tapered_reamer(ARM_IMPLEMENT)
    ARM_CAST_TO(Reaming_cutting_tool_base)
    ARM_ATTRS_Reaming_cutting_tool_base(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Tapered_reamer;
