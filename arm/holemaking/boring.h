// The boring-type operations on a boring_operation root: Boring (kind text
// "boring") and Reaming ("reaming"). They have the same attributes, read
// each other's paths, and differ only in their kind texts, their class
// orders and their claim orders.
#pragma once

#include "arm/holemaking/drilling_type_operation.h"

class Boring_IF : public virtual Boring_operation_IF, public virtual ARMObject {};
class Reaming_IF : public virtual Boring_operation_IF, public virtual ARMObject {};

#define ARM_BORING_OPERATION_FRAGMENTS ARM_DRILLING_TYPE_OPERATION_FRAGMENTS, &kArmBoringOperationFragment
#define ARM_BORING_OPERATION_BINDS(X) ARM_DRILLING_TYPE_OPERATION_BINDS(X) ARM_ATTRS_Boring_operation(X)
#define ARM_BORING_OPERATION_IMPLEMENT    \
    ARM_CAST_TO(Boring_operation)         \
    ARM_DRILLING_TYPE_OPERATION_IMPLEMENT \
    ARM_ATTRS_Boring_operation(ARM_IMPLEMENT)

class Boring : public Boring_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Boring)
    ARM_CAST_TO(Boring)
    ARM_BORING_OPERATION_IMPLEMENT
};

class Reaming : public Reaming_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Reaming)
    ARM_CAST_TO(Reaming)
    ARM_BORING_OPERATION_IMPLEMENT
};

extern const ArmClassDef arm_engine_def_Boring;
extern const ArmClassDef arm_engine_def_Reaming;
