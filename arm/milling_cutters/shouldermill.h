// Shouldermill: the shoulder milling cutter, a milling cutting tool with
// no attribute of its own and no tool cutting edge angle.
// Root entity machining_tool, kind word "shoulder mill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"

class Shouldermill_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {};

class Shouldermill : public Shouldermill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Shouldermill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(Shouldermill)
};

extern const ArmClassDef arm_engine_def_Shouldermill;
