// Side_mill: the side and face milling cutter, a milling cutting tool with
// the width of its cutter.
// Root entity machining_tool, kind word "side mill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"

#define ARM_ATTRS_Side_mill(X) X(Side_mill, SINGLE, cutter_width, stp_measure_representation_item)

class Side_mill_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Side_mill(ARM_DECLARE)
};

class Side_mill : public Side_mill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Side_mill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(Side_mill)
    ARM_ATTRS_Side_mill(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Side_mill;
