// Spotdrill: the spot drill, a drilling cutting tool (point angle) without
// the twist drill's base interface.
// Root entity machining_tool, kind word "spot drill"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

class Spotdrill_IF : public virtual Drilling_cutting_tool_IF, public virtual ARMObject {};

class Spotdrill : public Spotdrill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Spotdrill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Spotdrill)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Spotdrill;
