// Profiled_end_mill: the profiled end mill (a form cutter), an end mill (tool cutting edge angle) with no
// attribute of its own.
// Root entity machining_tool, kind word "profiled endmill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"
#include "arm/tools/endmill.h"

class Profiled_end_mill_IF : public virtual Endmill_base_IF, public virtual ARMObject {};

class Profiled_end_mill : public Profiled_end_mill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Profiled_end_mill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(Endmill_base)
    ARM_ATTRS_Endmill_base(ARM_IMPLEMENT)
    ARM_CAST_TO(Profiled_end_mill)
};

extern const ArmClassDef arm_engine_def_Profiled_end_mill;
