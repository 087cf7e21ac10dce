// Slot: a 2.5D machining feature whose open profile (swept_shape) is swept
// along a travel path (course_of_travel) and closed by two slot end types
// (start_condition, end_condition). Root entity instanced_feature_and_slot;
// no kind text anywhere on its paths, which name attribute roles only.
#pragma once

#include "arm/features/manufacturing_feature.h"

#define ARM_ATTRS_Slot(X)                                            \
    X(Slot, SINGLE, start_condition, stp_slot_end)                   \
    X(Slot, SINGLE, swept_shape, stp_shape_aspect)                   \
    X(Slot, SINGLE, course_of_travel, stp_path_feature_component)    \
    X(Slot, SINGLE, end_condition, stp_slot_end)

class Slot_IF : public virtual Machining_feature_IF,
                public virtual Two5d_manufacturing_feature_IF,
                public virtual Manufacturing_feature_IF,
                public virtual ARMObject {
public:
    ARM_ATTRS_Slot(ARM_DECLARE)
};

class Slot : public Slot_IF, public ArmFeatureObject {
    ARM_FEATURE_IMPLEMENT(Slot)
    ARM_ATTRS_Slot(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Slot;
