// Facemill: the face milling cutter, a milling cutting tool with a tool
// cutting edge angle of its own.
// Root entity machining_tool, kind word "facemill"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_Facemill(X) X(Facemill, SINGLE, tool_cutting_edge_angle, stp_measure_representation_item)

class Facemill_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Facemill(ARM_DECLARE)
};

class Facemill : public Facemill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Facemill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Facemill)
    ARM_ATTRS_Facemill(ARM_IMPLEMENT) ARM_CAST_TO(Milling_cutting_tool) ARM_ATTRS_Milling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Facemill;
