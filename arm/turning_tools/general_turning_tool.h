// General_turning_tool: a turning tool with the turning tool attributes
// alone (cutting edge, hand, the five lengths, id and usage).
// Root entity machining_tool, kind word "general turning tool".
#pragma once

#include "arm/turning_tools/turning_tool.h"

class General_turning_tool_IF : public virtual Turning_machine_cutting_tool_IF, public virtual ARMObject {};

class General_turning_tool : public General_turning_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(General_turning_tool)
    ARM_TURNING_TOOL_IMPLEMENT
    ARM_CAST_TO(General_turning_tool)
};

extern const ArmClassDef arm_engine_def_General_turning_tool;
