// The turning operation interfaces over the machining operation ones
// (arm/milling/operation.h): Turning_machining_operation_IF (approach,
// retract, machining strategy), the kind interfaces Threading_IF, Facing_IF
// and Contouring_IF (an allowance each, one mapping), Grooving_IF (dwell
// time, allowance, dwell revolution) and Knurling_IF (nothing of its own);
// their fragments and the macros that stamp a turning operation class.
// Classes that share a root entity differ only by the kind word their puts
// write: no search reads it.
//
// Not here: the classes (threading.h, facing.h, grooving.h, contouring.h,
// knurling.h).
#pragma once

#include "arm/milling/operation.h"

#define ARM_ATTRS_Turning_machining_operation(X)                                              \
    X(Turning_machining_operation, SINGLE, approach, stp_machining_approach_retract_strategy) \
    X(Turning_machining_operation, SINGLE, retract, stp_machining_approach_retract_strategy)  \
    X(Turning_machining_operation, SINGLE, its_machining_strategy, stp_turning_type_strategy)

#define ARM_ATTRS_Threading(X) X(Threading, SINGLE, allowance, stp_measure_representation_item)
#define ARM_ATTRS_Facing(X) X(Facing, SINGLE, allowance, stp_measure_representation_item)
#define ARM_ATTRS_Contouring(X) X(Contouring, SINGLE, allowance, stp_measure_representation_item)
#define ARM_ATTRS_Knurling(X)

#define ARM_ATTRS_Grooving(X)                                                      \
    X(Grooving, SINGLE, dwell_time, stp_machining_dwell_time_representation)       \
    X(Grooving, SINGLE, allowance, stp_measure_representation_item)                \
    X(Grooving, SINGLE, dwell_revolution, stp_machining_dwell_time_representation)

class Turning_machining_operation_IF : public virtual Machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Turning_machining_operation(ARM_DECLARE)
};

class Threading_IF : public virtual Turning_machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Threading(ARM_DECLARE)
};

class Facing_IF : public virtual Turning_machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Facing(ARM_DECLARE)
};

class Contouring_IF : public virtual Turning_machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Contouring(ARM_DECLARE)
};

class Grooving_IF : public virtual Turning_machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Grooving(ARM_DECLARE)
};

class Knurling_IF : public virtual Turning_machining_operation_IF, public virtual ARMObject {};

// The machining strategy's rows (approach and retract are the rows of
// kArmMillingTypeOperationFragment, mapped alike).
extern const ArmFragment kArmTurningOperationStrategyFragment;
// The allowance of every kind interface.
extern const ArmFragment kArmAllowanceFragment;
// The grooving dwell time and dwell revolution (alternatives of one value).
extern const ArmFragment kArmDwellFragment;

// The fragments of a turning operation, outermost interface first; a class
// appends its kind interface's.
#define ARM_TURNING_OPERATION_FRAGMENTS                                                        \
    &kArmOperationFragment, &kArmMachiningOperationFragment, &kArmMillingTypeOperationFragment, \
        &kArmTurningOperationStrategyFragment

#define ARM_TURNING_OPERATION_BINDS(X) \
    ARM_ATTRS_Operation(X) ARM_ATTRS_Machining_operation(X) ARM_ATTRS_Turning_machining_operation(X)

// A turning operation class C with the kind interface K (Threading, ...):
// its own interface C_IF over K_IF and the class over both.
#define ARM_TURNING_OPERATION_CLASS(C, K)                                                              \
    class C##_IF : public virtual K##_IF, public virtual ARMObject {};                                 \
    class C : public C##_IF, public ArmPathObject {                                                    \
        ARM_ENGINE_CLASS_DECL(C)                                                                       \
        ARM_CAST_TO(C)                                                                                 \
        ARM_CAST_TO(K)                                                                                 \
        ARM_CAST_TO(Turning_machining_operation)                                                       \
        ARM_CAST_TO(Machining_operation)                                                               \
        ARM_CAST_TO(Operation)                                                                         \
        ARM_ATTRS_##K(ARM_IMPLEMENT) ARM_ATTRS_Turning_machining_operation(ARM_IMPLEMENT)              \
            ARM_ATTRS_Machining_operation(ARM_IMPLEMENT) ARM_ATTRS_Operation(ARM_IMPLEMENT)           \
    };                                                                                                 \
    extern const ArmClassDef arm_engine_def_##C

// The table of a turning operation class C of kind interface K on `root`
// with kind word `kind`, the class's claim orders and its kind
// interface's fragments after the shared ones.
#define ARM_TURNING_OPERATION_CLASS_DEF(C, K, root_arg, kind, claims_arg, remove, ...)                             \
    namespace {                                                                                                    \
    const ArmFragment* const kFragments[] = {ARM_TURNING_OPERATION_FRAGMENTS, __VA_ARGS__};                        \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_##K(ARM_BIND_ENTRY) ARM_TURNING_OPERATION_BINDS(ARM_BIND_ENTRY)}; \
    }                                                                                                              \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = kind,                \
        .fragments = kFragments, .claims = claims_arg, .create_for_root = &C::engine_create_for_root,              \
        .options = remove};                                                                                        \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
