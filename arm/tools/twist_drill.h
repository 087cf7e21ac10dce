// Twist_drill: the twist drill, a drilling cutting tool (point angle).
// Root entity machining_tool, kind word "twist drill"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

class Twist_drill_base_IF : public virtual Drilling_cutting_tool_IF, public virtual ARMObject {};

class Twist_drill_IF : public virtual Twist_drill_base_IF, public virtual ARMObject {};

class Twist_drill : public Twist_drill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Twist_drill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Twist_drill_base)
    ARM_CAST_TO(Twist_drill)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Twist_drill;
