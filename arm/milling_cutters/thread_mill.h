// Thread_mill: the thread milling cutter, a milling cutting tool with the
// thread it cuts (form type, size, pitch).
// Root entity machining_tool, kind word "thread mill".
#pragma once

#include "arm/milling_cutters/milling_cutter.h"

#define ARM_ATTRS_Thread_mill(X)                                          \
    X(Thread_mill, SINGLE, thread_pitch, stp_measure_representation_item) \
    X(Thread_mill, SINGLE, thread_size, stp_measure_representation_item)  \
    X(Thread_mill, TEXT, thread_form_type, char)

class Thread_mill_IF : public virtual Milling_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Thread_mill(ARM_DECLARE)
};

class Thread_mill : public Thread_mill_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Thread_mill)
    ARM_MILLING_CUTTER_IMPLEMENT
    ARM_CAST_TO(Thread_mill)
    ARM_ATTRS_Thread_mill(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Thread_mill;
