// Grooving_tool: a turning tool for grooves, with the width it cuts, its
// greatest grooving depth, its corner radius and the range of axial groove
// diameters it reaches.
// Root entity machining_tool, kind word "grooving tool".
#pragma once

#include "arm/turning_tools/turning_tool.h"

#define ARM_ATTRS_Grooving_tool(X)                                                             \
    X(Grooving_tool, SINGLE, maximum_grooving_depth, stp_measure_representation_item)          \
    X(Grooving_tool, SINGLE, minimum_axial_grooving_diameter, stp_measure_representation_item) \
    X(Grooving_tool, SINGLE, cutting_width, stp_measure_representation_item)                   \
    X(Grooving_tool, SINGLE, maximum_axial_grooving_diameter, stp_measure_representation_item) \
    X(Grooving_tool, SINGLE, corner_radius, stp_measure_representation_item)

class Grooving_tool_IF : public virtual Turning_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Grooving_tool(ARM_DECLARE)
};

class Grooving_tool : public Grooving_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Grooving_tool)
    ARM_TURNING_TOOL_IMPLEMENT
    ARM_CAST_TO(Grooving_tool)
    ARM_ATTRS_Grooving_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Grooving_tool;
