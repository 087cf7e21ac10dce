// Tapered_drill: a twist drill whose body is tapered, with its taper angle
// (a plane angle of the tool body).
// Root entity machining_tool, kind word "tapered drill"; the shared tool
// groups come from arm/tools/machining_tool.h, the twist drill's base
// interface from arm/tools/twist_drill.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"
#include "arm/tools/twist_drill.h"

#define ARM_ATTRS_Tapered_drill(X) X(Tapered_drill, SINGLE, taper_angle, stp_measure_representation_item)

class Tapered_drill_IF : public virtual Twist_drill_base_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Tapered_drill(ARM_DECLARE)
};

class Tapered_drill : public Tapered_drill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tapered_drill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Tapered_drill)
    ARM_ATTRS_Tapered_drill(ARM_IMPLEMENT)
    ARM_CAST_TO(Twist_drill_base)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Tapered_drill;
