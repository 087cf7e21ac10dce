// The five hole bottom conditions, on the root entity hole_bottom:
// Through_bottom_condition and Flat_hole_bottom without attributes, and the
// measured blind bottoms Flat_with_radius_hole_bottom (corner_radius),
// Spherical_hole_bottom (radius) and Conical_hole_bottom (tip_angle and
// tip_radius in one chain). None writes on the hole_bottom itself; every
// find callback takes any hole_bottom.
#pragma once

#include "arm/features/measure_paths.h"

// Each X(class, kind, name, type) row is expanded by ARM_DECLARE in the interface, by
// ARM_IMPLEMENT in the engine class and by ARM_BIND_ENTRY in the class's .cpp, so its name must
// equal the name of an attribute row there.
#define ARM_ATTRS_Flat_with_radius_hole_bottom(X) \
    X(Flat_with_radius_hole_bottom, SINGLE, corner_radius, stp_measure_representation_item)
#define ARM_ATTRS_Spherical_hole_bottom(X) X(Spherical_hole_bottom, SINGLE, radius, stp_measure_representation_item)
// Two measure items; the .cpp hangs both under the same tip_rep.
#define ARM_ATTRS_Conical_hole_bottom(X)                                          \
    X(Conical_hole_bottom, SINGLE, tip_angle, stp_measure_representation_item)    \
    X(Conical_hole_bottom, SINGLE, tip_radius, stp_measure_representation_item)

// Virtual bases keep one ARMObject and one Hole_bottom_condition_IF in each diamond, such as
// Flat_hole_bottom_IF reaching Hole_bottom_condition_IF both directly and through
// Blind_bottom_condition_IF.
class Hole_bottom_condition_IF : public virtual ARMObject {};
class Blind_bottom_condition_IF : public virtual Hole_bottom_condition_IF, public virtual ARMObject {};

class Through_bottom_condition_IF : public virtual Hole_bottom_condition_IF, public virtual ARMObject {};
class Flat_hole_bottom_IF : public virtual Blind_bottom_condition_IF,
                            public virtual Hole_bottom_condition_IF,
                            public virtual ARMObject {};
class Flat_with_radius_hole_bottom_IF : public virtual Blind_bottom_condition_IF,
                                        public virtual Hole_bottom_condition_IF,
                                        public virtual ARMObject {
public:
    ARM_ATTRS_Flat_with_radius_hole_bottom(ARM_DECLARE)
};
class Spherical_hole_bottom_IF : public virtual Blind_bottom_condition_IF,
                                 public virtual Hole_bottom_condition_IF,
                                 public virtual ARMObject {
public:
    ARM_ATTRS_Spherical_hole_bottom(ARM_DECLARE)
};
class Conical_hole_bottom_IF : public virtual Blind_bottom_condition_IF,
                               public virtual Hole_bottom_condition_IF,
                               public virtual ARMObject {
public:
    ARM_ATTRS_Conical_hole_bottom(ARM_DECLARE)
};

// Not a blind bottom, so it is written out instead of using ARM_BLIND_BOTTOM_CLASS and casts only
// to Hole_bottom_condition; its table definition is declared at the end.
class Through_bottom_condition : public Through_bottom_condition_IF, public ArmPathObject {
    ARM_VALUE_CLASS_IMPLEMENT(Through_bottom_condition)
    ARM_CAST_TO(Hole_bottom_condition)
};

// C##_IF must be declared above; the variadic part carries the class's ARM_IMPLEMENT expansions,
// and the extern def is what ARM_MEASURE_CLASS_DEF defines in C's .cpp.
#define ARM_BLIND_BOTTOM_CLASS(C, ...)              \
    class C : public C##_IF, public ArmPathObject { \
        ARM_VALUE_CLASS_IMPLEMENT(C)                \
        ARM_CAST_TO(Blind_bottom_condition)         \
        ARM_CAST_TO(Hole_bottom_condition)          \
        __VA_ARGS__                                 \
    };                                              \
    extern const ArmClassDef arm_engine_def_##C;

// Passes nothing, matching the empty fragment and bind lists of its table.
ARM_BLIND_BOTTOM_CLASS(Flat_hole_bottom)
ARM_BLIND_BOTTOM_CLASS(Flat_with_radius_hole_bottom, ARM_ATTRS_Flat_with_radius_hole_bottom(ARM_IMPLEMENT))
ARM_BLIND_BOTTOM_CLASS(Spherical_hole_bottom, ARM_ATTRS_Spherical_hole_bottom(ARM_IMPLEMENT))
ARM_BLIND_BOTTOM_CLASS(Conical_hole_bottom, ARM_ATTRS_Conical_hole_bottom(ARM_IMPLEMENT))

extern const ArmClassDef arm_engine_def_Through_bottom_condition;
