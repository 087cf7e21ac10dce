// The 2.5D features Spherical_cap, Rounded_end, Step and Planar_face, each
// on its own root entity. Their eight feature attributes are the shared
// feature fragments; the placement property is made with empty texts and
// the placement keeps a chain found elsewhere as its own
// (kArmTwo5dFeatureSharedChainFragment). The cap's depth has a chain of
// its own; the other three hang depth and their own values on one feature
// shape. Every remove of an aggregate element answers whether the element
// is still there (kArmRemoveAnswersKept).
//
// Not here: the profiles, paths and bosses their attributes hold (their
// own classes; these classes make and find only the root instances).
#pragma once

#include "arm/features/manufacturing_feature.h"
#include "arm/features/measure_paths.h"

#define ARM_ATTRS_Spherical_cap(X)                                 \
    X(Spherical_cap, SINGLE, radius, stp_measure_representation_item) \
    X(Spherical_cap, SINGLE, internal_angle, stp_measure_representation_item)

#define ARM_ATTRS_Rounded_end(X)                                                   \
    X(Rounded_end, SINGLE, partial_circular_boundary, stp_partial_circular_profile) \
    X(Rounded_end, SINGLE, course_of_travel, stp_path_feature_component)

#define ARM_ATTRS_Step(X)                                           \
    X(Step, AGGREGATE, its_boss, stp_boss_and_instanced_feature)    \
    X(Step, SINGLE, open_boundary, stp_path_feature_component)      \
    X(Step, SINGLE, wall_boundary, stp_vee_profile)

#define ARM_ATTRS_Planar_face(X)                                            \
    X(Planar_face, SINGLE, removal_boundary, stp_linear_profile)            \
    X(Planar_face, AGGREGATE, its_boss, stp_boss_and_instanced_feature)     \
    X(Planar_face, SINGLE, removal_direction, stp_direction)                \
    X(Planar_face, SINGLE, removal_depth, stp_measure_representation_item)  \
    X(Planar_face, SINGLE, course_of_travel, stp_path_feature_component)    \
    X(Planar_face, SINGLE, face_boundary, stp_shape_aspect)


ARM_MACHINING_FEATURE_CLASS(Spherical_cap)
ARM_MACHINING_FEATURE_CLASS(Rounded_end)
ARM_MACHINING_FEATURE_CLASS(Step)
ARM_MACHINING_FEATURE_CLASS(Planar_face)

// The 2.5D rows of a class C whose own items share the placement's chain:
// a put of feature_placement_rep forgets them (`clears`, "placement ...")
// with the placement. Defines kTwo5d_C.
#define ARM_CAPS_STEPS_FACES_TWO5D(C, clears)                                                                \
    namespace {                                                                                              \
    constexpr ArmNodeRow kTwo5dNodes_##C[] = {ARM_TWO5D_NODES("name=;description=$")};                       \
    constexpr ArmAttrRow kTwo5dAttributes_##C[] = {ARM_TWO5D_ATTRIBUTES(clears, kArmFeatureShapeFlags)};     \
    constexpr ArmFragment kTwo5d_##C{kTwo5dNodes_##C, kTwo5dAttributes_##C};                                 \
    }

// The table of feature C on `root`: the feature fragments with `two5d` and
// `depth` (the 2.5D and machining fragments C takes) and C's own rows
// (kOwn), its claim orders.
#define ARM_CAPS_STEPS_FACES_CLASS_DEF(C, root, two5d, depth, claims, remove)                                \
    namespace {                                                                                              \
    const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &two5d, &depth, &kOwn};     \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)                       \
                                           ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)             \
                                               ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY)                   \
                                                   ARM_ATTRS_##C(ARM_BIND_ENTRY)};                           \
    }                                                                                                        \
    ARM_FEATURE_CLASS_DEF_OPTIONS(C, root, "", claims, nullptr, remove)
