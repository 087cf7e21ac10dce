// The pockets, on the root entity instanced_feature_and_pocket: Pocket_IF's
// attributes are one fragment over the feature shape (its_boss, slope,
// bottom_condition, course_of_travel and the two bottom_at_path_end
// mappings) and over the placement chain of the 2.5D fragment (the two
// radii are items of the placement's representation). Closed_pocket adds
// its closed feature boundary, Open_pocket its open and wall boundaries;
// each writes its kind word ("closed rectangular", "open rectangular") on
// what it makes, and no search reads it.
#pragma once

#include "arm/features/measure_paths.h"
#include "arm/features/slot.h"

#define ARM_ATTRS_Pocket(X)                                                    \
    X(Pocket, AGGREGATE, its_boss, stp_boss_and_instanced_feature)             \
    X(Pocket, TEXT, bottom_at_path_end, char)                                  \
    X(Pocket, SINGLE, top_fillet_radius, stp_measure_representation_item)      \
    X(Pocket, SINGLE, slope, stp_taper)                                        \
    X(Pocket, SINGLE, bottom_condition, stp_pocket_bottom)                     \
    X(Pocket, SINGLE, orthogonal_radius, stp_measure_representation_item)      \
    X(Pocket, SINGLE, course_of_travel, stp_path_feature_component)            \
    X(Pocket, TEXT, bottom_at_path_end_alt, char)

#define ARM_ATTRS_Closed_pocket(X)                               \
    X(Closed_pocket, SINGLE, feature_boundary, stp_shape_aspect) \
    X(Closed_pocket, SINGLE, feature_boundary_alt, stp_rectangular_closed_profile)

#define ARM_ATTRS_Open_pocket(X)                                    \
    X(Open_pocket, SINGLE, open_boundary, stp_shape_aspect)         \
    X(Open_pocket, SINGLE, open_boundary_alt, stp_square_u_profile) \
    X(Open_pocket, SINGLE, wall_boundary, stp_shape_aspect)

class Pocket_IF : public virtual Machining_feature_IF,
                  public virtual Two5d_manufacturing_feature_IF,
                  public virtual Manufacturing_feature_IF,
                  public virtual ARMObject {
public:
    ARM_ATTRS_Pocket(ARM_DECLARE)
};

// Pocket_IF's node and attribute rows, listed after the manufacturing,
// 2.5D and feature-shape fragments.
extern const ArmFragment kArmPocketFragment;

ARM_FEATURE_GROUP_CLASS(Pocket, Closed_pocket)
ARM_FEATURE_GROUP_CLASS(Pocket, Open_pocket)

// The table of pocket C: the feature fragments, the pocket fragment and C's
// own rows (kOwn, with `alternatives`), kind `word`, claim orders `claims`.
#define ARM_POCKET_CLASS_DEF(C, word, claims, remove)                                                          \
    namespace {                                                                                                \
    const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dPocketFragment,      \
                                             &kArmMachiningFeatureShapeFragment, &kArmPocketFragment, &kOwn};  \
    constexpr ArmBindEntry kBinds[] = {                                                                        \
        ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)  \
            ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Pocket(ARM_BIND_ENTRY)                       \
                ARM_ATTRS_##C(ARM_BIND_ENTRY)};                                                                \
    }                                                                                                          \
    ARM_FEATURE_CLASS_DEF(C, "instanced_feature_and_pocket", word, claims, remove)
