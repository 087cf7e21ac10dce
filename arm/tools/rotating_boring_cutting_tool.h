// Rotating_boring_cutting_tool: a boring tool, a milling machine cutting
// tool that tells whether it may retract while cutting.
// Root entity machining_tool, kind word "boring tool"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_Rotating_boring_cutting_tool(X) \
    X(Rotating_boring_cutting_tool, TEXT, retract_movement_forbidden, char)

class Rotating_boring_cutting_tool_IF : public virtual Milling_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Rotating_boring_cutting_tool(ARM_DECLARE)
};

class Rotating_boring_cutting_tool : public Rotating_boring_cutting_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Rotating_boring_cutting_tool)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Rotating_boring_cutting_tool)
    ARM_ATTRS_Rotating_boring_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Rotating_boring_cutting_tool;
