// The freeform milling operations: Freeform_operation_IF (the machining
// strategy) over the milling type operation interfaces, and the three
// classes on a freeform_milling_operation root, which differ only in the
// description their puts write: Freeform_operation (the empty text),
// Freeform_rough_milling ("roughing"), Freeform_finish_milling
// ("finishing"). Nothing in a design tells them apart; the finds of all
// three succeed on one root alike.
#pragma once

#include "arm/milling/operation.h"

#define ARM_ATTRS_Freeform_operation(X) \
    X(Freeform_operation, SINGLE, its_machining_strategy, stp_freeform_milling_strategy)

class Freeform_operation_IF : public virtual Milling_type_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Freeform_operation(ARM_DECLARE)
};

class Freeform_rough_milling_IF : public virtual Freeform_operation_IF, public virtual ARMObject {};
class Freeform_finish_milling_IF : public virtual Freeform_operation_IF, public virtual ARMObject {};

// The machining strategy's rows.
extern const ArmFragment kArmFreeformOperationFragment;

// The fragments and the bind entries of the three classes.
#define ARM_FREEFORM_OPERATION_FRAGMENTS ARM_MILLING_TYPE_OPERATION_FRAGMENTS, &kArmFreeformOperationFragment
#define ARM_FREEFORM_OPERATION_BINDS(X) ARM_ATTRS_Freeform_operation(X) ARM_MILLING_TYPE_OPERATION_BINDS(X)
#define ARM_FREEFORM_OPERATION_IMPLEMENT \
    ARM_CAST_TO(Freeform_operation)      \
    ARM_ATTRS_Freeform_operation(ARM_IMPLEMENT) ARM_MILLING_TYPE_OPERATION_IMPLEMENT

class Freeform_operation : public Freeform_operation_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Freeform_operation)
    ARM_FREEFORM_OPERATION_IMPLEMENT
};

class Freeform_rough_milling : public Freeform_rough_milling_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Freeform_rough_milling)
    ARM_CAST_TO(Freeform_rough_milling)
    ARM_FREEFORM_OPERATION_IMPLEMENT
};

class Freeform_finish_milling : public Freeform_finish_milling_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Freeform_finish_milling)
    ARM_CAST_TO(Freeform_finish_milling)
    ARM_FREEFORM_OPERATION_IMPLEMENT
};

extern const ArmClassDef arm_engine_def_Freeform_operation;
extern const ArmClassDef arm_engine_def_Freeform_rough_milling;
extern const ArmClassDef arm_engine_def_Freeform_finish_milling;
