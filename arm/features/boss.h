// The bosses: Rectangular_boss, Circular_boss and Complex_boss, on the root
// entity boss_and_instanced_feature. Boss_IF's slope (a taper "angle
// taper") and boss_height (a path component "linear") are one fragment;
// each class adds its its_boundary and its kind word ("rectangular",
// "circular", "complex"), which the make steps write and no search reads.
// Every find callback takes any boss_and_instanced_feature: only
// its_boundary tells the kinds apart.
#pragma once

#include "arm/features/slot.h"

#define ARM_ATTRS_Boss(X)                                 \
    X(Boss, SINGLE, slope, stp_taper)                     \
    X(Boss, SINGLE, boss_height, stp_path_feature_component)

#define ARM_ATTRS_Rectangular_boss(X) X(Rectangular_boss, SINGLE, its_boundary, stp_rectangular_closed_profile)
#define ARM_ATTRS_Circular_boss(X) X(Circular_boss, SINGLE, its_boundary, stp_circular_closed_profile)
#define ARM_ATTRS_Complex_boss(X) X(Complex_boss, SINGLE, its_boundary, stp_shape_aspect)

class Boss_IF : public virtual Machining_feature_IF,
                public virtual Two5d_manufacturing_feature_IF,
                public virtual Manufacturing_feature_IF,
                public virtual ARMObject {
public:
    ARM_ATTRS_Boss(ARM_DECLARE)
};

// Node and attribute rows of slope and boss_height (through the feature
// shape of kArmMachiningFeatureShapeFragment, listed before it).
extern const ArmFragment kArmBossFragment;

ARM_FEATURE_GROUP_CLASS(Boss, Rectangular_boss)
ARM_FEATURE_GROUP_CLASS(Boss, Circular_boss)
ARM_FEATURE_GROUP_CLASS(Boss, Complex_boss)

// The table of boss C: the feature and boss fragments and C's
// its_boundary nodes (kNodes) with `boundary_claim`, kind `word`.
#define ARM_BOSS_CLASS_DEF(C, word, boundary_claim, claims, remove)                                               \
    namespace {                                                                                                   \
    constexpr ArmAttrRow kAttributes[] = {{.name = "its_boundary", .kind = ArmKind::kSingle, .leaf = "boundary",  \
                                           .claim = boundary_claim, .flags = kArmFeatureShapeFlags}};             \
    constexpr ArmFragment kOwn{kNodes, kAttributes};                                                              \
    const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,        \
                                             &kArmMachiningFeatureShapeFragment, &kArmBossFragment,               \
                                             &kOwn};                                                              \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)                            \
                                           ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)                  \
                                               ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY)                        \
                                                   ARM_ATTRS_Boss(ARM_BIND_ENTRY) ARM_ATTRS_##C(ARM_BIND_ENTRY)}; \
    }                                                                                                             \
    ARM_FEATURE_CLASS_DEF(C, "boss_and_instanced_feature", word, claims, remove)
