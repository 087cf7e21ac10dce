// The approach and retract strategies on a
// machining_approach_retract_strategy root: the interfaces
// (Approach_retract_strategy_IF with the tool orientation that all share,
// Plunge_strategy_IF and Air_strategy_IF without attributes, and each
// class's own), the seven classes, and the tool orientation's rows.
// Every class writes its kind text ("plunge ramp", ...) into the
// descriptions of what its puts make and tests it nowhere, so each class
// reads the measures of the others wherever the property names agree. No
// class makes its root: an object comes from find on an existing instance.
//
// Not here: the operations that name a strategy (their approach and
// retract attributes refer to the root instance).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_measure_patterns.h"

#define ARM_ATTRS_Approach_retract_strategy(X) \
    X(Approach_retract_strategy, SINGLE, tool_orientation, stp_direction)

#define ARM_ATTRS_Plunge_ramp(X) X(Plunge_ramp, SINGLE, angle, stp_plane_angle_measure_with_unit)

#define ARM_ATTRS_Plunge_helix(X)                                    \
    X(Plunge_helix, SINGLE, radius, stp_measure_representation_item) \
    X(Plunge_helix, SINGLE, angle, stp_plane_angle_measure_with_unit)

#define ARM_ATTRS_Plunge_zigzag(X)                                  \
    X(Plunge_zigzag, SINGLE, width, stp_measure_representation_item) \
    X(Plunge_zigzag, SINGLE, angle, stp_plane_angle_measure_with_unit)

#define ARM_ATTRS_Ap_retract_angle(X)                                            \
    X(Ap_retract_angle, SINGLE, travel_length, stp_measure_representation_item) \
    X(Ap_retract_angle, SINGLE, angle, stp_plane_angle_measure_with_unit)

#define ARM_ATTRS_Ap_retract_tangent(X) X(Ap_retract_tangent, SINGLE, radius, stp_measure_representation_item)

#define ARM_ATTRS_Along_path(X) X(Along_path, AGGREGATE, path, stp_machining_toolpath)

class Approach_retract_strategy_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Approach_retract_strategy(ARM_DECLARE)
};

class Plunge_strategy_IF : public virtual Approach_retract_strategy_IF, public virtual ARMObject {};
class Air_strategy_IF : public virtual Approach_retract_strategy_IF, public virtual ARMObject {};

class Plunge_ramp_IF : public virtual Plunge_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Plunge_ramp(ARM_DECLARE)
};
class Plunge_toolaxis_IF : public virtual Plunge_strategy_IF, public virtual ARMObject {};
class Plunge_helix_IF : public virtual Plunge_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Plunge_helix(ARM_DECLARE)
};
class Plunge_zigzag_IF : public virtual Plunge_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Plunge_zigzag(ARM_DECLARE)
};
class Ap_retract_angle_IF : public virtual Air_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Ap_retract_angle(ARM_DECLARE)
};
class Ap_retract_tangent_IF : public virtual Air_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Ap_retract_tangent(ARM_DECLARE)
};
class Along_path_IF : public virtual Approach_retract_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Along_path(ARM_DECLARE)
};

// The tool orientation's rows: a "tool orientation" property whose
// representation (context by lookup alone) holds a direction.
extern const ArmFragment kArmApproachRetractStrategyFragment;

// A class on the strategy root: its interface `C_IF` over `family`
// (Plunge_strategy or Air_strategy; nothing for Along_path, which stands on
// Approach_retract_strategy_IF alone) with the attribute list `attrs`.
#define ARM_APPROACH_STRATEGY_CLASS(C, family_casts, attrs) \
    class C : public C##_IF, public ArmPathObject {          \
        ARM_ENGINE_CLASS_DECL(C)                             \
        ARM_CAST_TO(C)                                       \
        ARM_CAST_TO(Approach_retract_strategy)               \
        family_casts                                         \
        ARM_ATTRS_Approach_retract_strategy(ARM_IMPLEMENT)   \
        attrs(ARM_IMPLEMENT)                                 \
    };                                                       \
    extern const ArmClassDef arm_engine_def_##C;

#define ARM_NO_ATTRS(X)

ARM_APPROACH_STRATEGY_CLASS(Plunge_ramp, ARM_CAST_TO(Plunge_strategy), ARM_ATTRS_Plunge_ramp)
ARM_APPROACH_STRATEGY_CLASS(Plunge_toolaxis, ARM_CAST_TO(Plunge_strategy), ARM_NO_ATTRS)
ARM_APPROACH_STRATEGY_CLASS(Plunge_helix, ARM_CAST_TO(Plunge_strategy), ARM_ATTRS_Plunge_helix)
ARM_APPROACH_STRATEGY_CLASS(Plunge_zigzag, ARM_CAST_TO(Plunge_strategy), ARM_ATTRS_Plunge_zigzag)
ARM_APPROACH_STRATEGY_CLASS(Ap_retract_angle, ARM_CAST_TO(Air_strategy), ARM_ATTRS_Ap_retract_angle)
ARM_APPROACH_STRATEGY_CLASS(Ap_retract_tangent, ARM_CAST_TO(Air_strategy), ARM_ATTRS_Ap_retract_tangent)
ARM_APPROACH_STRATEGY_CLASS(Along_path, , ARM_ATTRS_Along_path)

// A class's table from its own rows (`own`, a fragment after the tool
// orientation's, or nothing), its interface's attribute list, kind text and
// claim orders; its removes answer as `remove` says (an ArmClassOption).
#define ARM_APPROACH_STRATEGY_CLASS_DEF(C, kind, own, attrs, claims_arg, remove)                              \
    namespace {                                                                                               \
    const ArmFragment* const kFragments[] = {&kArmApproachRetractStrategyFragment, own};                      \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Approach_retract_strategy(ARM_BIND_ENTRY)                    \
                                           attrs(ARM_BIND_ENTRY)};                                            \
    }                                                                                                         \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = "machining_approach_retract_strategy", \
        .kind_text = kind, .fragments = kFragments, .claims = claims_arg,                                     \
        .create_for_root = &C::engine_create_for_root, .options = remove};                                    \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
