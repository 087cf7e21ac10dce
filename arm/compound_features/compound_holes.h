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
#define ARM_COMPOSITE_USAGE_NODES(attr, word, composite_role, value_role, leaf, made_arg, made_texts)            \
    {.name = attr "_composite", .parent = "feature_shape", .entity = "composite_shape_aspect",                   \
     .link = ArmLink::kInverse, .attribute = "of_shape", .created = "name=;description=$"},                      \
    {.name = attr "_relationship", .parent = attr "_composite", .entity = "feature_component_relationship",      \
     .link = ArmLink::kInverse, .attribute = composite_role, .created = "description=$", .always = "name=" word, \
     .tests = "name=" word},                                                                                     \
    {.name = attr, .parent = attr "_relationship", .entity = leaf, .made = made_arg, .link = ArmLink::kForward,  \
     .attribute = value_role, .created = made_texts}

// A round hole value, made with the kind word in both its parts.
#define ARM_ROUND_HOLE_USAGE_NODES(attr, word, composite_role, value_role)                                       \
    ARM_COMPOSITE_USAGE_NODES(attr, word, composite_role, value_role, "instanced_feature_and_round_hole", nullptr, \
                              "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"       \
                              "characterized_object.description=$")

#define ARM_COMPOSITE_USAGE_ATTR(attr)                                                     \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = attr, .flags = kArmFeatureShapeFlags}
