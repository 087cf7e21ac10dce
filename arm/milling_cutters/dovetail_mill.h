// Dovetail_mill: the dovetail cutter, a milling cutting tool with the
// included angle of its cone. No end mill: it has no tool cutting edge
// angle.
// Root entity machining_tool, kind word "dovetail mill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"

#define ARM_ATTRS_Dovetail_mill(X) X(Dovetail_mill, SINGLE, included_angle, stp_measure_representation_item)

class Dovetail_mill_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Dovetail_mill(ARM_DECLARE)
};

class Dovetail_mill : public Dovetail_mill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Dovetail_mill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(Dovetail_mill)
    ARM_ATTRS_Dovetail_mill(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Dovetail_mill;
