// The parameter chain of the thread and knurl features: a property of the
// root (`parameter_shape`), its shape definition representation and a
// representation with parameters whose items carry the placement and every
// parameter item, each item told apart by its name. The chain is made once
// and shared; an item found or bound through another chain of the root
// keeps that chain as its own nodes.
#pragma once

#include "arm/features/manufacturing_feature.h"
#include "arm/features/measure_paths.h"
#include "arm/framework/arm_table_patterns.h"

// The parameter shape: found as `entity`, made as a product_definition_shape
// with an empty name and the kind text.
#define ARM_PARAMETER_SHAPE_NODE(entity, made)                                                               \
    {"parameter_shape", nullptr, entity, made, nullptr, ArmLink::kInverse, "definition",                       \
     "_shape_definition _shape_aspect", "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0}

// The definition (found as `sdr_entity`) and representation hanging from
// the node `shape`, and the placement among the representation's items.
#define ARM_PARAMETER_CHAIN_NODES(shape, sdr_entity, sdr_made)                                                  \
    {"parameter_definition", shape, sdr_entity, sdr_made, nullptr, ArmLink::kInverse, "definition",             \
     "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},                                  \
    {"parameter_representation", "parameter_definition", "shape_representation_with_parameters", nullptr,      \
     arm_factory_parameter_representation, ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, \
     nullptr, nullptr, nullptr, 0},                                                                             \
    {"placement", "parameter_representation", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, \
     "items", nullptr, nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0}

// An item named `text` among the parameter representation's items: found
// as `entity` that is also each of `types`, made as `made` with `created`.
#define ARM_PARAMETER_ITEM_NODE(name, entity, made, types, text, created, accept)                              \
    {name, "parameter_representation", entity, made, nullptr, ArmLink::kForwardAggregate, "items", nullptr,    \
     created, "name=" text, accept "name=" text, types, nullptr, 0}

// The attribute of an item: the chain from `shape`, claimed as `claim`.
#define ARM_PARAMETER_ITEM_ATTR(attr, kind, leaf, value, claim)                                                 \
    {attr, kind, leaf, value, claim, nullptr, nullptr, nullptr, nullptr, kArmMeasureSharedFlags}

// The 2.5D group on the parameter chain: the faces, the representation
// (a prefix of the placement: its put forgets the placement and the items
// in `clears`) and the placement, on the parameter shape's node `ps`.
#define ARM_PARAMETER_TWO5D_ATTRS(ps, clears)                                                                     \
    ARM_FEATURE_FACE_224E1_ATTR,                                                                              \
    {"feature_placement_rep", ArmKind::kSingle, "parameter_representation", nullptr,                          \
     "parameter_definition parameter_representation " ps, nullptr, "placement " clears, nullptr,   \
     nullptr, kArmSkipWalk},                                                                                  \
    ARM_PARAMETER_ITEM_ATTR("feature_placement", ArmKind::kSingle, "placement", nullptr,                       \
                            "parameter_definition parameter_representation " ps " placement"),       \
    ARM_FEATURE_FACE_ATTR

// A usage by the feature shape (`shape`) of a value: an aspect of the
// shape (empty name, `kind` as description), a shape_defining_relationship
// described `usage`, and the value made as `made` when missing, found
// only when it passes `leaf_accept`.
#define ARM_SHAPE_USAGE_NODES(prefix, shape, kind, usage, leaf, made, leaf_created, leaf_accept, element)                                  \
    {prefix "_aspect", shape, "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", nullptr,          \
     "name=", "description=" kind, "description=" kind, nullptr, element, 0},                                   \
    {prefix "_relationship", prefix "_aspect", "shape_defining_relationship", nullptr, nullptr, ArmLink::kInverse, \
     "related_shape_aspect", nullptr, "name=", "description=" usage, "description=" usage, nullptr, element, 0}, \
    {prefix, prefix "_relationship", leaf, made, nullptr, ArmLink::kForward, "relating_shape_aspect", nullptr,   \
     leaf_created, nullptr, leaf_accept, nullptr, element, 0}
