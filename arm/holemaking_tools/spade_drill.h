// Spade_drill: the spade drill, a drilling cutting tool with no attribute
// of its own.
// Root entity machining_tool, kind word "spade drill"; the shared tool
// groups come from arm/tools/machining_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

class Spade_drill_IF : public virtual Drilling_cutting_tool_IF, public virtual ARMObject {};

class Spade_drill : public Spade_drill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Spade_drill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Spade_drill)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Spade_drill;
