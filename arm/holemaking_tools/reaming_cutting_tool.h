// Reaming_cutting_tool: the reamer, a milling machine cutting tool with its
// taper length (Reaming_cutting_tool_base_IF) and no attribute of its own.
// Root entity machining_tool, kind word "reamer"; the shared tool groups
// come from arm/tools/machining_tool.h and holemaking_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

class Reaming_cutting_tool_IF : public virtual Reaming_cutting_tool_base_IF, public virtual ARMObject {};

class Reaming_cutting_tool : public Reaming_cutting_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Reaming_cutting_tool)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Reaming_cutting_tool)
    ARM_CAST_TO(Reaming_cutting_tool_base)
    ARM_ATTRS_Reaming_cutting_tool_base(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Reaming_cutting_tool;
