// The 2D profile classes and the linear travel path: the closed profiles
// (circular, rectangular, general, n-gon), the open ones (general, linear,
// partial circular, rounded U, square U, vee, tee) and Linear_path. Each
// carries the placement group of profile.h; the measures lie beside the
// placement in the profile representation, except the square U's depth
// and the general profiles' curves (chains of their own) and the travel
// path's direction.
//
// Not here: the placement group and the row macros (profile.h).
#pragma once

#include "arm/profiles/profile.h"

// Each ARM_ATTRS_ list is an X-macro, one row per attribute giving class, kind, attribute name and
// value type. The same list is expanded with ARM_DECLARE in the interface, ARM_IMPLEMENT in the
// class and ARM_BIND_ENTRY in each .cpp's bind table, so a row added or removed here changes all
// three together. The circular profile carries one measure, its diameter.
#define ARM_ATTRS_Circular_closed_profile(X) \
    X(Circular_closed_profile, SINGLE, diameter, stp_measure_representation_item)
// Two measures, each a stp_measure_representation_item; bind tables expand in this row order,
// width before length.
#define ARM_ATTRS_Rectangular_closed_profile(X)                                          \
    X(Rectangular_closed_profile, SINGLE, profile_width, stp_measure_representation_item) \
    X(Rectangular_closed_profile, SINGLE, profile_length, stp_measure_representation_item)
// The path shape representation and the representation item within it that holds the closed curve;
// unlike the measures, these are not measure items.
#define ARM_ATTRS_General_closed_profile(X)                                                      \
    X(General_closed_profile, SINGLE, closed_profile_shape_rep, stp_path_shape_representation) \
    X(General_closed_profile, SINGLE, closed_profile_shape, stp_representation_item)
// The open counterpart of the general closed profile: a path shape representation and its curve
// item.
#define ARM_ATTRS_General_profile(X)                                            \
    X(General_profile, SINGLE, its_profile_rep, stp_path_shape_representation) \
    X(General_profile, SINGLE, its_profile, stp_representation_item)
// A straight open profile with a single length measure.
#define ARM_ATTRS_Linear_profile(X) X(Linear_profile, SINGLE, profile_length, stp_measure_representation_item)
// Sweep angle and radius, both measure items.
#define ARM_ATTRS_Partial_circular_profile(X)                                       \
    X(Partial_circular_profile, SINGLE, sweep_angle, stp_measure_representation_item) \
    X(Partial_circular_profile, SINGLE, radius, stp_measure_representation_item)
// Width and depth of the rounded U, both measure items.
#define ARM_ATTRS_Rounded_u_profile(X)                                 \
    X(Rounded_u_profile, SINGLE, width, stp_measure_representation_item) \
    X(Rounded_u_profile, SINGLE, depth, stp_measure_representation_item)
// Six measures; the row order here differs from the node order in square_u_profile.cpp, and bind
// entries follow this order.
#define ARM_ATTRS_Square_u_profile(X)                                         \
    X(Square_u_profile, SINGLE, second_radius, stp_measure_representation_item) \
    X(Square_u_profile, SINGLE, first_radius, stp_measure_representation_item)  \
    X(Square_u_profile, SINGLE, first_angle, stp_measure_representation_item)   \
    X(Square_u_profile, SINGLE, width, stp_measure_representation_item)         \
    X(Square_u_profile, SINGLE, second_angle, stp_measure_representation_item)  \
    X(Square_u_profile, SINGLE, depth, stp_measure_representation_item)
// Five measures of the vee; the rows are not in node order, and bind entries follow this list.
#define ARM_ATTRS_Vee_profile(X)                                              \
    X(Vee_profile, SINGLE, second_side_length, stp_measure_representation_item) \
    X(Vee_profile, SINGLE, tilt_angle, stp_measure_representation_item)         \
    X(Vee_profile, SINGLE, first_side_length, stp_measure_representation_item)  \
    X(Vee_profile, SINGLE, profile_angle, stp_measure_representation_item)      \
    X(Vee_profile, SINGLE, profile_radius, stp_measure_representation_item)
// Eight measures: two angles and six lengths.
#define ARM_ATTRS_Tee_profile(X)                                           \
    X(Tee_profile, SINGLE, second_offset, stp_measure_representation_item)   \
    X(Tee_profile, SINGLE, cross_bar_width, stp_measure_representation_item) \
    X(Tee_profile, SINGLE, first_angle, stp_measure_representation_item)     \
    X(Tee_profile, SINGLE, width, stp_measure_representation_item)           \
    X(Tee_profile, SINGLE, radius, stp_measure_representation_item)          \
    X(Tee_profile, SINGLE, first_offset, stp_measure_representation_item)    \
    X(Tee_profile, SINGLE, second_angle, stp_measure_representation_item)    \
    X(Tee_profile, SINGLE, cross_bar_depth, stp_measure_representation_item)
// number_of_sides is the only row of kind REAL, held as a plain double and not as a measure item.
// The two diameters are measure items; the misspelt name stands as written and must match wherever
// it is bound.
#define ARM_ATTRS_Ngon_profile(X)                                                \
    X(Ngon_profile, SINGLE, diameter_across, stp_measure_representation_item)     \
    X(Ngon_profile, REAL, number_of_sides, double)                                \
    X(Ngon_profile, SINGLE, diameter_circmscribed, stp_measure_representation_item)
// distance is a measure item, while its_direction is an stp_direction rather than a measure.
#define ARM_ATTRS_Linear_path(X)                                      \
    X(Linear_path, SINGLE, distance, stp_measure_representation_item) \
    X(Linear_path, SINGLE, its_direction, stp_direction)

// Builds C##_IF on kind##_IF and ARMObject, both inherited virtually so that ARMObject reached
// through several interfaces is one base. The body declares C's attributes through ARM_DECLARE.
// The macro is undefined after its last use, so it stays local to this header.
#define ARM_PROFILE_INTERFACE(C, kind)                               \
    class C##_IF : public virtual kind##_IF, public virtual ARMObject { \
    public:                                                          \
        ARM_ATTRS_##C(ARM_DECLARE)                                   \
    };

// The second argument picks the parent interface: four closed profiles, seven open ones, and
// Linear_path under Travel_path.
ARM_PROFILE_INTERFACE(Circular_closed_profile, Closed_profile)
ARM_PROFILE_INTERFACE(Rectangular_closed_profile, Closed_profile)
ARM_PROFILE_INTERFACE(General_closed_profile, Closed_profile)
ARM_PROFILE_INTERFACE(Ngon_profile, Closed_profile)
ARM_PROFILE_INTERFACE(General_profile, Open_profile)
ARM_PROFILE_INTERFACE(Linear_profile, Open_profile)
ARM_PROFILE_INTERFACE(Partial_circular_profile, Open_profile)
ARM_PROFILE_INTERFACE(Rounded_u_profile, Open_profile)
ARM_PROFILE_INTERFACE(Square_u_profile, Open_profile)
ARM_PROFILE_INTERFACE(Vee_profile, Open_profile)
ARM_PROFILE_INTERFACE(Tee_profile, Open_profile)
ARM_PROFILE_INTERFACE(Linear_path, Travel_path)
#undef ARM_PROFILE_INTERFACE

ARM_PROFILE_CLASS(Circular_closed_profile, Closed_profile, ARM_ATTRS_Circular_closed_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Rectangular_closed_profile, Closed_profile, ARM_ATTRS_Rectangular_closed_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(General_closed_profile, Closed_profile, ARM_ATTRS_General_closed_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Ngon_profile, Closed_profile, ARM_ATTRS_Ngon_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(General_profile, Open_profile, ARM_ATTRS_General_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Linear_profile, Open_profile, ARM_ATTRS_Linear_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Partial_circular_profile, Open_profile, ARM_ATTRS_Partial_circular_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Rounded_u_profile, Open_profile, ARM_ATTRS_Rounded_u_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Vee_profile, Open_profile, ARM_ATTRS_Vee_profile(ARM_IMPLEMENT))
ARM_PROFILE_CLASS(Tee_profile, Open_profile, ARM_ATTRS_Tee_profile(ARM_IMPLEMENT))

ARM_PROFILE_CLASS(Square_u_profile, Open_profile, ARM_ATTRS_Square_u_profile(ARM_IMPLEMENT))

class Linear_path : public Linear_path_IF, public ArmPathObject {
    // Linear_path is written out by hand rather than through ARM_PROFILE_CLASS. It is a value
    // class with a cast to Travel_path, and it implements both the Travel_path attribute list and
    // its own.
    ARM_VALUE_CLASS_IMPLEMENT(Linear_path)
    ARM_CAST_TO(Travel_path)
    ARM_ATTRS_Travel_path(ARM_IMPLEMENT)
    ARM_ATTRS_Linear_path(ARM_IMPLEMENT)
};
// Declares the class definition for Linear_path; the profile classes get theirs from
// ARM_MEASURE_CLASS_DEF in their own .cpp files.
extern const ArmClassDef arm_engine_def_Linear_path;
