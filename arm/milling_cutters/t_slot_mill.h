// T_slot_mill: the tee slot milling cutter, a milling cutting tool with the
// width it cuts.
// Root entity machining_tool, kind word "tee slot mill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"

#define ARM_ATTRS_T_slot_mill(X) X(T_slot_mill, SINGLE, cutting_width, stp_measure_representation_item)

class T_slot_mill_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_T_slot_mill(ARM_DECLARE)
};

class T_slot_mill : public T_slot_mill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(T_slot_mill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(T_slot_mill)
    ARM_ATTRS_T_slot_mill(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_T_slot_mill;
