// The profile features on the root entity instanced_feature_and_outside_profile:
// Profile_feature_IF (the swept shape, a linear path component) and
// Shape_profile_IF (the floor and the removal direction), the five shape
// profiles (partial circular, circular closed, general, rectangular closed
// and open) and the general outside profile.
//
// Every class takes every instanced_feature_and_outside_profile: what tells
// the kinds apart is the description of the boundary occurrence, a shape
// aspect of the feature shape through which the swept shape, the floor and
// the class's own boundary hang ("closed rectangular boundary occurrence",
// ...). The searches test that text and the puts write it; the classes'
// kind text is empty. The general outside profile has no boundary
// occurrence: its swept shape hangs under an aspect "outside boundary" of
// its own.
//
// Not here: the 2D profiles that the boundaries hold (their own classes).
#pragma once

#include "arm/features/manufacturing_feature.h"

#define ARM_ATTRS_Profile_feature(X) X(Profile_feature, SINGLE, profile_swept_shape, stp_path_feature_component)

#define ARM_ATTRS_Shape_profile(X)                             \
    X(Shape_profile, SINGLE, floor_condition, stp_profile_floor) \
    X(Shape_profile, SINGLE, removal_direction, stp_direction)

#define ARM_ATTRS_Partial_circular_shape_profile(X) \
    X(Partial_circular_shape_profile, SINGLE, open_boundary, stp_partial_circular_profile)
#define ARM_ATTRS_Circular_closed_shape_profile(X) \
    X(Circular_closed_shape_profile, SINGLE, closed_boundary, stp_circular_closed_profile)
#define ARM_ATTRS_General_shape_profile(X) X(General_shape_profile, SINGLE, profile_boundary, stp_shape_aspect)
#define ARM_ATTRS_Rectangular_closed_shape_profile(X) \
    X(Rectangular_closed_shape_profile, SINGLE, closed_boundary, stp_rectangular_closed_profile)
#define ARM_ATTRS_Rectangular_open_shape_profile(X) \
    X(Rectangular_open_shape_profile, SINGLE, open_boundary, stp_square_u_profile)
#define ARM_ATTRS_General_outside_profile(X) X(General_outside_profile, SINGLE, feature_boundary, stp_shape_aspect)

class Profile_feature_IF : public virtual Machining_feature_IF,
                           public virtual Two5d_manufacturing_feature_IF,
                           public virtual Manufacturing_feature_IF,
                           public virtual ARMObject {
public:
    ARM_ATTRS_Profile_feature(ARM_DECLARE)
};

class Shape_profile_IF : public virtual Profile_feature_IF,
                         public virtual Machining_feature_IF,
                         public virtual Two5d_manufacturing_feature_IF,
                         public virtual Manufacturing_feature_IF,
                         public virtual ARMObject {
public:
    ARM_ATTRS_Shape_profile(ARM_DECLARE)
};

// A shape profile C: its interface with its boundary attribute, and the
// class over the feature engine object.
#define ARM_SHAPE_PROFILE_CLASS(C)                                    \
    class C##_IF : public virtual Shape_profile_IF,                   \
                   public virtual Profile_feature_IF,                 \
                   public virtual Machining_feature_IF,               \
                   public virtual Two5d_manufacturing_feature_IF,     \
                   public virtual Manufacturing_feature_IF,           \
                   public virtual ARMObject {                         \
    public:                                                           \
        ARM_ATTRS_##C(ARM_DECLARE)                                    \
    };                                                                \
    class C : public C##_IF, public ArmFeatureObject {                \
        ARM_FEATURE_IMPLEMENT(C)                                      \
        ARM_CAST_TO(Profile_feature)                                  \
        ARM_CAST_TO(Shape_profile)                                    \
        ARM_ATTRS_Profile_feature(ARM_IMPLEMENT)                      \
        ARM_ATTRS_Shape_profile(ARM_IMPLEMENT)                        \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                                  \
    };                                                                \
    extern const ArmClassDef arm_engine_def_##C;

ARM_SHAPE_PROFILE_CLASS(Partial_circular_shape_profile)
ARM_SHAPE_PROFILE_CLASS(Circular_closed_shape_profile)
ARM_SHAPE_PROFILE_CLASS(General_shape_profile)
ARM_SHAPE_PROFILE_CLASS(Rectangular_closed_shape_profile)
ARM_SHAPE_PROFILE_CLASS(Rectangular_open_shape_profile)

class General_outside_profile_IF : public virtual Profile_feature_IF,
                                   public virtual Machining_feature_IF,
                                   public virtual Two5d_manufacturing_feature_IF,
                                   public virtual Manufacturing_feature_IF,
                                   public virtual ARMObject {
public:
    ARM_ATTRS_General_outside_profile(ARM_DECLARE)
};

class General_outside_profile : public General_outside_profile_IF, public ArmFeatureObject {
    ARM_FEATURE_IMPLEMENT(General_outside_profile)
    ARM_CAST_TO(Profile_feature)
    ARM_ATTRS_Profile_feature(ARM_IMPLEMENT)
    ARM_ATTRS_General_outside_profile(ARM_IMPLEMENT)
};
extern const ArmClassDef arm_engine_def_General_outside_profile;

// The swept shape under the aspect `parent`: prefix "swept_usage" (the
// relationship named "profile swept shape") and "swept" (the path
// component, "linear" on every put and in the search).
#define ARM_PROFILE_SWEPT_SHAPE_NODES(parent_arg)                                                                     \
    {.name = "swept_usage", .parent = parent_arg, .entity = "shape_defining_relationship", .link = ArmLink::kInverse, \
     .attribute = "related_shape_aspect",                                                                             \
     .always = "name=profile swept shape;description=path feature component usage",                                   \
     .tests = "name=profile swept shape;description=path feature component usage"},                                   \
    {.name = "swept", .parent = "swept_usage", .entity = "path_feature_component", .link = ArmLink::kForward,         \
     .attribute = "relating_shape_aspect", .created = "name=", .always = "description=linear",                        \
     .tests = "description=linear"}

// Shape_profile_IF's rows with the swept shape: the swept shape and the
// floor hang under the class's "boundary_occurrence" (kArmShapeProfile
// boundary rows), the removal direction under the feature shape of
// kArmMachiningFeatureShapeFragment. Claim orders are the classes'.
extern const ArmFragment kArmShapeProfileFragment;

// The boundary occurrence described `occurrence` and the class's boundary
// under it: "boundary_usage" ("profile usage") and "boundary" of `leaf`
// (made as `made` for a null value, with `leaf_created`; `leaf_every`
// written on every put, `leaf_accept` the search's tests).
#define ARM_SHAPE_PROFILE_BOUNDARY_NODES(occurrence, leaf, made_arg, leaf_created, leaf_every, leaf_accept)         \
    {.name = "boundary_occurrence", .parent = "feature_shape", .entity = "shape_aspect", .link = ArmLink::kInverse, \
     .attribute = "of_shape", .created = "name=", .always = "description=" occurrence,                              \
     .tests = "description=" occurrence},                                                                           \
    {.name = "boundary_usage", .parent = "boundary_occurrence", .entity = "shape_defining_relationship",            \
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "name=",                            \
     .always = "description=profile usage", .tests = "description=profile usage"},                                  \
    {.name = "boundary", .parent = "boundary_usage", .entity = leaf, .made = made_arg, .link = ArmLink::kForward,   \
     .attribute = "relating_shape_aspect", .created = leaf_created, .always = leaf_every, .tests = leaf_accept}

// The table of shape profile C: its boundary `attr` (the nodes of
// kBoundaryNodes, claimed in `boundary_claim`), its claim orders and the
// nodes it claims first.
#define ARM_SHAPE_PROFILE_CLASS_DEF(C, attr, boundary_claim, claim_first, claims, remove)                      \
    namespace {                                                                                                \
    constexpr ArmAttrRow kAttributes[] = {{.name = attr, .kind = ArmKind::kSingle, .leaf = "boundary",         \
                                           .claim = boundary_claim, .flags = kArmFeatureShapeFlags}};          \
    constexpr ArmFragment kOwn{kNodes, kAttributes};                                                           \
    const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,     \
                                             &kArmMachiningFeatureShapeFragment, &kArmShapeProfileFragment,    \
                                             &kOwn};                                                           \
    constexpr ArmBindEntry kBinds[] = {                                                                        \
        ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)  \
            ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Profile_feature(ARM_BIND_ENTRY)              \
                ARM_ATTRS_Shape_profile(ARM_BIND_ENTRY) ARM_ATTRS_##C(ARM_BIND_ENTRY)};                        \
    }                                                                                                          \
    ARM_FEATURE_CLASS_DEF_OPTIONS(C, "instanced_feature_and_outside_profile", "", claims, claim_first, remove)
