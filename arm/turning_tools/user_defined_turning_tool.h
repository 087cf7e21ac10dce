// User_defined_turning_tool: a turning tool that a user describes, with
// the turning tool attributes and an identifier (a "tool body" text item
// named "tool identifier").
// Root entity machining_tool, kind word "user defined turning tool".
#pragma once

#include "arm/turning_tools/turning_tool.h"

#define ARM_ATTRS_User_defined_turning_tool(X) X(User_defined_turning_tool, TEXT, identifier, char)

class User_defined_turning_tool_IF : public virtual Turning_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_User_defined_turning_tool(ARM_DECLARE)
};

class User_defined_turning_tool : public User_defined_turning_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(User_defined_turning_tool)
    ARM_TURNING_TOOL_IMPLEMENT
    ARM_CAST_TO(User_defined_turning_tool)
    ARM_ATTRS_User_defined_turning_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_User_defined_turning_tool;
