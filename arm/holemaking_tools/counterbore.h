// Counterbore: the counterbore, a drilling cutting tool with no attribute
// of its own.
// Root entity machining_tool, kind word "counterbore"; the shared tool
// groups come from arm/tools/machining_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

class Counterbore_IF : public virtual Drilling_cutting_tool_IF, public virtual ARMObject {};

class Counterbore : public Counterbore_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Counterbore)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Counterbore)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Counterbore;
