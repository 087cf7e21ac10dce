// Countersink: the countersink, a drilling cutting tool with its minimum
// cutting diameter and maximum usable length (two lengths of the tool
// body).
// Root entity machining_tool, kind word "countersink"; the shared tool
// groups come from arm/tools/machining_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

#define ARM_ATTRS_Countersink(X)                                                  \
    X(Countersink, SINGLE, minimum_cutting_diameter, stp_measure_representation_item) \
    X(Countersink, SINGLE, maximum_usable_length, stp_measure_representation_item)

class Countersink_IF : public virtual Drilling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Countersink(ARM_DECLARE)
};

class Countersink : public Countersink_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Countersink)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Countersink)
    ARM_ATTRS_Countersink(ARM_IMPLEMENT)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Countersink;
