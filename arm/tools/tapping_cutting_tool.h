// Tapping_cutting_tool: a tap, given by its thread (size, pitch, form type,
// number of taper threads) beside the attributes of every milling machine
// cutting tool.
// Root entity machining_tool, kind word "tapping tool"; the shared tool groups
// come from machining_tool.h.
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_Tapping_cutting_tool_base(X)                                          \
    X(Tapping_cutting_tool_base, REAL, taper_thread_count, double)                      \
    X(Tapping_cutting_tool_base, TEXT, thread_form_type, char)                          \
    X(Tapping_cutting_tool_base, SINGLE, thread_pitch, stp_measure_representation_item) \
    X(Tapping_cutting_tool_base, SINGLE, thread_size, stp_measure_representation_item)

class Tapping_cutting_tool_base_IF : public virtual Milling_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Tapping_cutting_tool_base(ARM_DECLARE)
};

// Tapping_cutting_tool_base_IF: the thread's four tool body properties.
extern const ArmFragment kArmTappingCuttingToolBaseFragment;

class Tapping_cutting_tool_IF : public virtual Tapping_cutting_tool_base_IF, public virtual ARMObject {};

class Tapping_cutting_tool : public Tapping_cutting_tool_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tapping_cutting_tool)
    ARM_MACHINING_TOOL_IMPLEMENT
    ARM_CAST_TO(Tapping_cutting_tool_base)
    ARM_ATTRS_Tapping_cutting_tool_base(ARM_IMPLEMENT) ARM_CAST_TO(Tapping_cutting_tool)
};

extern const ArmClassDef arm_engine_def_Tapping_cutting_tool;
