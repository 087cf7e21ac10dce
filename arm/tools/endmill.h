// Endmill: the end mill, a milling cutting tool with a tool cutting edge angle
// (Endmill_base_IF) beside the attributes of every milling cutting tool.
// Root entity machining_tool, kind word "endmill"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_Endmill_base(X) X(Endmill_base, SINGLE, tool_cutting_edge_angle, stp_measure_representation_item)

class Endmill_base_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Endmill_base(ARM_DECLARE)
};

class Endmill_IF : public virtual Endmill_base_IF, public virtual ARMObject {};

class Endmill : public Endmill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Endmill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Endmill_base)
    ARM_ATTRS_Endmill_base(ARM_IMPLEMENT) ARM_CAST_TO(Endmill) ARM_CAST_TO(Milling_cutting_tool)
        ARM_ATTRS_Milling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Endmill;
