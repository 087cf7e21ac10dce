// Step_drill: a drill whose body has steps, each with its length and its
// diameter: two aggregates of length items, each element a member of a
// list item ("step lengths", "step diameters") in a tool body property of
// its own. The two collections are independent: nothing pairs the n-th
// length with the n-th diameter but their places.
// Root entity machining_tool, kind word "step drill"; the shared tool
// groups come from arm/tools/machining_tool.h.
#pragma once

#include "arm/holemaking_tools/holemaking_tool.h"

#define ARM_ATTRS_Step_drill(X)                                              \
    X(Step_drill, AGGREGATE, step_length, stp_measure_representation_item) \
    X(Step_drill, AGGREGATE, diameters, stp_measure_representation_item)

class Step_drill_IF : public virtual Drilling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Step_drill(ARM_DECLARE)
};

class Step_drill : public Step_drill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Step_drill)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Step_drill)
    ARM_ATTRS_Step_drill(ARM_IMPLEMENT)
    ARM_CAST_TO(Drilling_cutting_tool)
    ARM_ATTRS_Drilling_cutting_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Step_drill;
