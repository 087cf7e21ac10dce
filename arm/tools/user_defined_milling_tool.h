// User_defined_milling_tool: a milling machine cutting tool given by free
// dimensions (corner radius and its centre, taper and tip angles) and an
// identifier text; the exporter's tool for every kind no other class fits.
// Root entity machining_tool, kind word "user defined milling tool"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_User_defined_milling_tool(X)                                                             \
    X(User_defined_milling_tool, SINGLE, corner_radius_center_vertical, stp_measure_representation_item)   \
    X(User_defined_milling_tool, SINGLE, corner_radius_center_horizontal, stp_measure_representation_item) \
    X(User_defined_milling_tool, SINGLE, tip_outer_angle, stp_measure_representation_item)                 \
    X(User_defined_milling_tool, TEXT, identifier, char)                                                   \
    X(User_defined_milling_tool, SINGLE, corner_radius, stp_measure_representation_item)                   \
    X(User_defined_milling_tool, SINGLE, taper_angle, stp_measure_representation_item)

class User_defined_milling_tool_IF : public virtual Milling_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_User_defined_milling_tool(ARM_DECLARE)
};

class User_defined_milling_tool : public User_defined_milling_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(User_defined_milling_tool)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(User_defined_milling_tool)
    ARM_ATTRS_User_defined_milling_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_User_defined_milling_tool;
