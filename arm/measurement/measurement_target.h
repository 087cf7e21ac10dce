// The measurement targets on a machining_measurement_target root:
// Measurement_target_IF with its four attributes (nominal and evaluated
// geometry, each an item under a named action property; whether the
// nominal geometry is assumed correct, a constant text; the tolerances, an
// action method assignment of the root whose role is "tolerance"), and the
// three classes that implement it alike: Measurement_target and the
// elementary and planar surface targets. They differ only in the kind text
// their puts write, their attribute orders and their claim orders; no
// search reads a description, so each reads what the others wrote.
//
// Not here: the measurement evaluations that name a target.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Measurement_target(X)                                                  \
    X(Measurement_target, SINGLE, its_nominal_geometry, stp_geometric_representation_item)   \
    X(Measurement_target, SINGLE, its_tolerances, stp_applied_action_method_assignment)      \
    X(Measurement_target, SINGLE, its_evaluated_geometry, stp_geometric_representation_item) \
    X(Measurement_target, TEXT, assume_nominal_correct, char)

class Measurement_target_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Measurement_target(ARM_DECLARE)
};

class Elementary_surface_measurement_target_IF : public virtual Measurement_target_IF, public virtual ARMObject {};
class Planar_surface_measurement_target_IF : public virtual Measurement_target_IF, public virtual ARMObject {};

// The rows of the four attributes; "$" texts take the class's kind text.
extern const ArmFragment kArmMeasurementTargetFragment;

// A class on the target root; `casts` the casts beyond the class's own
// and Measurement_target_IF.
#define ARM_MEASUREMENT_TARGET_CLASS(C, casts)           \
    class C : public C##_IF, public ArmPathObject {      \
        ARM_ENGINE_CLASS_DECL(C)                         \
        ARM_CAST_TO(Measurement_target)                  \
        casts                                            \
        ARM_ATTRS_Measurement_target(ARM_IMPLEMENT)      \
    };                                                   \
    extern const ArmClassDef arm_engine_def_##C;

ARM_MEASUREMENT_TARGET_CLASS(Measurement_target, )
ARM_MEASUREMENT_TARGET_CLASS(Elementary_surface_measurement_target, ARM_CAST_TO(Elementary_surface_measurement_target))
ARM_MEASUREMENT_TARGET_CLASS(Planar_surface_measurement_target, ARM_CAST_TO(Planar_surface_measurement_target))

// A class's table from its kind text and claim orders; its bind callbacks
// take any object that implements Measurement_target_IF.
#define ARM_MEASUREMENT_TARGET_CLASS_DEF(C, kind, claims_arg)                                          \
    namespace {                                                                                        \
    const ArmFragment* const kFragments[] = {&kArmMeasurementTargetFragment};                          \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Measurement_target(ARM_BIND_ENTRY)};                  \
    }                                                                                                  \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = "machining_measurement_target", \
        .kind_text = kind, .fragments = kFragments, .claims = claims_arg,                              \
        .create_for_root = &C::engine_create_for_root};                                                \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
