// The compound holes Counterbore_hole and Countersunk_hole (root
// composite_hole_and_instanced_feature): round holes and a taper tied to
// the feature shape, which depth uses too, each through a composite aspect
// of the shape and a relationship named after the hole. The two classes on
// one root keep apart through those names only.
#pragma once

#include "arm/features/manufacturing_feature.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Counterbore_hole(X)                                          \
    X(Counterbore_hole, SINGLE, larger_hole, stp_instanced_feature_and_round_hole) \
    X(Counterbore_hole, SINGLE, smaller_hole, stp_instanced_feature_and_round_hole)

#define ARM_ATTRS_Countersunk_hole(X)                                                         \
    X(Countersunk_hole, SINGLE, scra_tapered_hole, stp_instanced_feature_and_round_hole)      \
    X(Countersunk_hole, SINGLE, constant_diameter_hole, stp_instanced_feature_and_round_hole) \
    X(Countersunk_hole, SINGLE, scra_constant_diameter_hole, stp_instanced_feature_and_round_hole) \
    X(Countersunk_hole, SINGLE, taper, stp_taper)

ARM_MACHINING_FEATURE_CLASS(Counterbore_hole)
ARM_MACHINING_FEATURE_CLASS(Countersunk_hole)

// A usage by the feature shape: a composite aspect of it, a relationship
// named `word` whose `composite_role` is the composite, and the value on its
// `value_role` side (made as `made`, with `made_texts`).
#define ARM_COMPOSITE_USAGE_NODES(attr, word, composite_role, value_role, leaf, made, made_texts)                 \
    {attr "_composite", "feature_shape", "composite_shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", \
     nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},                                     \
    {attr "_relationship", attr "_composite", "feature_component_relationship", nullptr, nullptr,               \
     ArmLink::kInverse, composite_role, nullptr, "description=$", "name=" word, "name=" word, nullptr, nullptr, 0}, \
    {attr, attr "_relationship", leaf, made, nullptr, ArmLink::kForward, value_role, nullptr, made_texts, nullptr, \
     nullptr, nullptr, nullptr, 0}

// A round hole value, made with the kind word in both its parts.
#define ARM_ROUND_HOLE_USAGE_NODES(attr, word, composite_role, value_role)                                       \
    ARM_COMPOSITE_USAGE_NODES(attr, word, composite_role, value_role, "instanced_feature_and_round_hole", nullptr, \
                              "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"       \
                              "characterized_object.description=$")

#define ARM_COMPOSITE_USAGE_ATTR(attr) \
    {attr, ArmKind::kSingle, attr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags}
