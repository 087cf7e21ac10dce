// The 2.5D milling operations: Two5d_milling_operation_IF (the milling
// strategy) over the milling type operation interfaces of operation.h,
// the three milling interfaces with their cutting depths and allowances
// (Side_milling_IF, Plane_milling_IF, Bottom_and_side_milling_IF), and the
// six classes, a roughing and a finishing one per milling interface. The
// two classes of a pair share their root entity, their paths and their
// tests; they differ in the description their puts write ("roughing",
// "finishing"), in their type-descriptor order and in their claim orders.
// Nothing in a design tells them apart: each finds what the other wrote.
//
// The classes have no create of their own in the system they model (an
// object comes from find on an existing operation); the engine's create
// and create_for_root stay for generic callers.
//
// Not here: the strategies an operation refers to (milling_strategies/),
// the tools, technology and machine functions (plain AIM instances here).
#pragma once

#include "arm/milling/operation.h"

#define ARM_ATTRS_Two5d_milling_operation(X) \
    X(Two5d_milling_operation, SINGLE, its_machining_strategy, stp_milling_type_strategy)

#define ARM_ATTRS_Side_milling(X)                                                  \
    X(Side_milling, SINGLE, axial_cutting_depth, stp_measure_representation_item) \
    X(Side_milling, SINGLE, allowance_side, stp_measure_representation_item)      \
    X(Side_milling, SINGLE, radial_cutting_depth, stp_measure_representation_item)

#define ARM_ATTRS_Plane_milling(X)                                                  \
    X(Plane_milling, SINGLE, allowance_bottom, stp_measure_representation_item)    \
    X(Plane_milling, SINGLE, axial_cutting_depth, stp_measure_representation_item)

#define ARM_ATTRS_Bottom_and_side_milling(X)                                                  \
    X(Bottom_and_side_milling, SINGLE, allowance_bottom, stp_measure_representation_item)    \
    X(Bottom_and_side_milling, SINGLE, axial_cutting_depth, stp_measure_representation_item) \
    X(Bottom_and_side_milling, SINGLE, allowance_side, stp_measure_representation_item)      \
    X(Bottom_and_side_milling, SINGLE, radial_cutting_depth, stp_measure_representation_item)

class Two5d_milling_operation_IF : public virtual Milling_type_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Two5d_milling_operation(ARM_DECLARE)
};

class Side_milling_IF : public virtual Two5d_milling_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Side_milling(ARM_DECLARE)
};

class Plane_milling_IF : public virtual Two5d_milling_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Plane_milling(ARM_DECLARE)
};

class Bottom_and_side_milling_IF : public virtual Two5d_milling_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Bottom_and_side_milling(ARM_DECLARE)
};

class Side_rough_milling_IF : public virtual Side_milling_IF, public virtual ARMObject {};
class Side_finish_milling_IF : public virtual Side_milling_IF, public virtual ARMObject {};
class Plane_rough_milling_IF : public virtual Plane_milling_IF, public virtual ARMObject {};
class Plane_finish_milling_IF : public virtual Plane_milling_IF, public virtual ARMObject {};
class Bottom_and_side_rough_milling_IF : public virtual Bottom_and_side_milling_IF, public virtual ARMObject {};
class Bottom_and_side_finish_milling_IF : public virtual Bottom_and_side_milling_IF, public virtual ARMObject {};

// The rows of the milling strategy, and one fragment per length measure of
// the milling interfaces (each its own property chain, told apart by the
// property's name).
extern const ArmFragment kArmTwo5dMillingOperationFragment;
extern const ArmFragment kArmAxialCuttingDepthFragment;
extern const ArmFragment kArmRadialCuttingDepthFragment;
extern const ArmFragment kArmAllowanceSideFragment;
extern const ArmFragment kArmAllowanceBottomFragment;

// The fragments of each milling interface, in node order: the milling type
// operation's, the strategy, then the depths and allowances.
#define ARM_TWO5D_MILLING_OPERATION_FRAGMENTS ARM_MILLING_TYPE_OPERATION_FRAGMENTS, &kArmTwo5dMillingOperationFragment
#define ARM_SIDE_MILLING_FRAGMENTS                                                                   \
    ARM_TWO5D_MILLING_OPERATION_FRAGMENTS, &kArmAxialCuttingDepthFragment, &kArmRadialCuttingDepthFragment, \
        &kArmAllowanceSideFragment
#define ARM_PLANE_MILLING_FRAGMENTS \
    ARM_TWO5D_MILLING_OPERATION_FRAGMENTS, &kArmAxialCuttingDepthFragment, &kArmAllowanceBottomFragment
#define ARM_BOTTOM_AND_SIDE_MILLING_FRAGMENTS                                                        \
    ARM_TWO5D_MILLING_OPERATION_FRAGMENTS, &kArmAxialCuttingDepthFragment, &kArmRadialCuttingDepthFragment, \
        &kArmAllowanceSideFragment, &kArmAllowanceBottomFragment

// The bind entries and the implementations of a milling interface `M`
// (Side_milling, Plane_milling, Bottom_and_side_milling) and everything
// above it.
#define ARM_TWO5D_MILLING_BINDS(M, X) \
    ARM_ATTRS_##M(X) ARM_ATTRS_Two5d_milling_operation(X) ARM_MILLING_TYPE_OPERATION_BINDS(X)
#define ARM_TWO5D_MILLING_IMPLEMENT(M)                                              \
    ARM_CAST_TO(M)                                                                  \
    ARM_CAST_TO(Two5d_milling_operation)                                            \
    ARM_ATTRS_##M(ARM_IMPLEMENT) ARM_ATTRS_Two5d_milling_operation(ARM_IMPLEMENT) \
        ARM_MILLING_TYPE_OPERATION_IMPLEMENT

// One class `C` on the milling interface `M`.
#define ARM_TWO5D_MILLING_CLASS(C, M)                   \
    class C : public C##_IF, public ArmPathObject {     \
        ARM_ENGINE_CLASS_DECL(C)                        \
        ARM_CAST_TO(C)                                  \
        ARM_TWO5D_MILLING_IMPLEMENT(M)                  \
    };                                                  \
    extern const ArmClassDef arm_engine_def_##C;

ARM_TWO5D_MILLING_CLASS(Side_rough_milling, Side_milling)
ARM_TWO5D_MILLING_CLASS(Side_finish_milling, Side_milling)
ARM_TWO5D_MILLING_CLASS(Plane_rough_milling, Plane_milling)
ARM_TWO5D_MILLING_CLASS(Plane_finish_milling, Plane_milling)
ARM_TWO5D_MILLING_CLASS(Bottom_and_side_rough_milling, Bottom_and_side_milling)
ARM_TWO5D_MILLING_CLASS(Bottom_and_side_finish_milling, Bottom_and_side_milling)

// A class's table on the milling interface `M`: its name, root, kind text
// and claim orders. Its symbols carry the class's name, so that the class
// sources of this folder can be built as one unit. The root texts are
// those the engine's create writes (the empty texts).
#define ARM_FRAGMENTS_Side_milling ARM_SIDE_MILLING_FRAGMENTS
#define ARM_FRAGMENTS_Plane_milling ARM_PLANE_MILLING_FRAGMENTS
#define ARM_FRAGMENTS_Bottom_and_side_milling ARM_BOTTOM_AND_SIDE_MILLING_FRAGMENTS
#define ARM_TWO5D_MILLING_CLASS_DEF(C, M, root_arg, kind, claims_arg, remove)                       \
    namespace {                                                                                     \
    const ArmFragment* const kFragments_##C[] = {ARM_FRAGMENTS_##M};                                \
    constexpr ArmBindEntry kBinds_##C[] = {ARM_TWO5D_MILLING_BINDS(M, ARM_BIND_ENTRY)};             \
    }                                                                                               \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = kind, \
        .init = kArmMethodInitTexts, .fragments = kFragments_##C, .claims = claims_arg,             \
        .create_for_root = &C::engine_create_for_root, .options = remove};                          \
    ARM_ENGINE_CLASS_DEF(C, kBinds_##C)
