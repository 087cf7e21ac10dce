// The four pocket bottom conditions, on the root entity pocket_bottom:
// Planar, Through and General share planar_radius (a length item "radius"
// in a chain whose property is named "radius"); Radiused keeps its
// planar_radius and floor_radius as two items of one chain, and the centre
// of the floor radius in a location representation of a second chain;
// General adds the floor face. Each writes its kind text as the
// description of the properties it makes and nothing reads it back, so
// every class's find takes any pocket_bottom.
#pragma once

#include "arm/features/measure_paths.h"

#define ARM_ATTRS_Pocket_bottom_condition(X) \
    X(Pocket_bottom_condition, SINGLE, planar_radius, stp_measure_representation_item)
#define ARM_ATTRS_Radiused_pocket_bottom_condition(X)                                                  \
    X(Radiused_pocket_bottom_condition, SINGLE, floor_radius, stp_measure_representation_item)         \
    X(Radiused_pocket_bottom_condition, SINGLE, floor_radius_center_rep, stp_location_shape_representation) \
    X(Radiused_pocket_bottom_condition, SINGLE, floor_radius_center, stp_cartesian_point)
#define ARM_ATTRS_General_pocket_bottom_condition(X) \
    X(General_pocket_bottom_condition, SINGLE, shape, stp_face_shape_representation)

class Pocket_bottom_condition_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Pocket_bottom_condition(ARM_DECLARE)
};
class Planar_pocket_bottom_condition_IF : public virtual Pocket_bottom_condition_IF, public virtual ARMObject {};
class Through_pocket_bottom_condition_IF : public virtual Pocket_bottom_condition_IF, public virtual ARMObject {};
class Radiused_pocket_bottom_condition_IF : public virtual Pocket_bottom_condition_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Radiused_pocket_bottom_condition(ARM_DECLARE)
};
class General_pocket_bottom_condition_IF : public virtual Pocket_bottom_condition_IF, public virtual ARMObject {
public:
    ARM_ATTRS_General_pocket_bottom_condition(ARM_DECLARE)
};

#define ARM_POCKET_BOTTOM_CLASS(C, ...)             \
    class C : public C##_IF, public ArmPathObject { \
        ARM_VALUE_CLASS_IMPLEMENT(C)                \
        ARM_CAST_TO(Pocket_bottom_condition)        \
        ARM_ATTRS_Pocket_bottom_condition(ARM_IMPLEMENT) \
        __VA_ARGS__                                 \
    };                                              \
    extern const ArmClassDef arm_engine_def_##C;

ARM_POCKET_BOTTOM_CLASS(Planar_pocket_bottom_condition)
ARM_POCKET_BOTTOM_CLASS(Through_pocket_bottom_condition)
ARM_POCKET_BOTTOM_CLASS(Radiused_pocket_bottom_condition, ARM_ATTRS_Radiused_pocket_bottom_condition(ARM_IMPLEMENT))
ARM_POCKET_BOTTOM_CLASS(General_pocket_bottom_condition, ARM_ATTRS_General_pocket_bottom_condition(ARM_IMPLEMENT))

// planar_radius of Planar, Through and General: nodes radius_property,
// radius_sdr, radius_rep and radius_item; each class gives its claim order.
extern const ArmFragment kArmPocketPlanarRadiusFragment;

inline VeskObject* arm_factory_location_representation(VeskDesign* d) { return arm_new_location_shape_representation(d); }
