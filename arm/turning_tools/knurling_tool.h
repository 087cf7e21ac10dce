// Knurling_tool: a turning tool that rolls a knurl, with its cutting
// length, angle and pitch and the pattern it rolls ("straight",
// "diagonal" or "diamond").
// Root entity machining_tool, kind word "knurling tool".
#pragma once

#include "arm/turning_tools/turning_tool.h"

#define ARM_ATTRS_Knurling_tool(X)                                            \
    X(Knurling_tool, SINGLE, cutting_length, stp_measure_representation_item) \
    X(Knurling_tool, SINGLE, pitch, stp_measure_representation_item)          \
    X(Knurling_tool, TEXT, knurl_pattern, char)                               \
    X(Knurling_tool, SINGLE, angle, stp_measure_representation_item)

class Knurling_tool_IF : public virtual Turning_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Knurling_tool(ARM_DECLARE)
};

class Knurling_tool : public Knurling_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Knurling_tool)
    ARM_TURNING_TOOL_IMPLEMENT
    ARM_CAST_TO(Knurling_tool)
    ARM_ATTRS_Knurling_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Knurling_tool;
