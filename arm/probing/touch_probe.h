// Touch_probe: the machining tool that probes the workpiece, with the
// overall length of its assembly and the radius of its ball as tool body
// properties, besides the usage and identifier of every machining tool.
// Root entity machining_tool; objects come from find over an existing
// tool (any machining tool is taken).
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_Touch_probe(X)                                           \
    X(Touch_probe, SINGLE, ball_radius, stp_measure_representation_item)   \
    X(Touch_probe, SINGLE, overall_assembly_length, stp_measure_representation_item)

class Touch_probe_IF : public virtual Machining_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Touch_probe(ARM_DECLARE)
};

class Touch_probe : public Touch_probe_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Touch_probe)
    ARM_CAST_TO(Touch_probe)
    ARM_CAST_TO(Machining_tool)

    ARM_ATTRS_Touch_probe(ARM_IMPLEMENT)
    ARM_ATTRS_Machining_tool(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Touch_probe;
