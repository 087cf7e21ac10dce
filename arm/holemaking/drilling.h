// The drilling operations on a drilling_operation root: Drilling (kind
// text "drilling") and Multistep_drilling ("multistep drilling"), which
// adds the dwell at each step, the first depth, the depth of each step and
// the retract distance. Neither class makes its root: an object comes from
// find on an existing instance. Both finds take every drilling_operation,
// and each class reads what the other wrote.
#pragma once

#include "arm/holemaking/drilling_type_operation.h"

#define ARM_ATTRS_Multistep_drilling(X)                                                 \
    X(Multistep_drilling, SINGLE, dwell_time_step, stp_measure_representation_item)     \
    X(Multistep_drilling, SINGLE, first_depth, stp_measure_representation_item)         \
    X(Multistep_drilling, SINGLE, depth_of_step, stp_measure_representation_item)       \
    X(Multistep_drilling, SINGLE, retract_distance, stp_measure_representation_item)

class Drilling_IF : public virtual Drilling_operation_IF, public virtual ARMObject {};

class Multistep_drilling_IF : public virtual Drilling_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Multistep_drilling(ARM_DECLARE)
};

class Drilling : public Drilling_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Drilling)
    ARM_CAST_TO(Drilling)
    ARM_CAST_TO(Drilling_operation)
    ARM_DRILLING_TYPE_OPERATION_IMPLEMENT
};

class Multistep_drilling : public Multistep_drilling_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Multistep_drilling)
    ARM_CAST_TO(Multistep_drilling)
    ARM_CAST_TO(Drilling_operation)
    ARM_DRILLING_TYPE_OPERATION_IMPLEMENT
    ARM_ATTRS_Multistep_drilling(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Drilling;
extern const ArmClassDef arm_engine_def_Multistep_drilling;
