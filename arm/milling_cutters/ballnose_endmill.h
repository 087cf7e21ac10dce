// Ballnose_endmill: the ball-nose end mill, an end mill (tool cutting edge
// angle) with no attribute of its own.
// Root entity machining_tool, kind word "ballnose endmill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"
#include "arm/tools/endmill.h"

class Ballnose_endmill_IF : public virtual Endmill_base_IF, public virtual ARMObject {};

class Ballnose_endmill : public Ballnose_endmill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Ballnose_endmill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(Endmill_base)
    ARM_ATTRS_Endmill_base(ARM_IMPLEMENT)
    ARM_CAST_TO(Ballnose_endmill)
};

extern const ArmClassDef arm_engine_def_Ballnose_endmill;
