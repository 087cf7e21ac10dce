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
#define ARM_PARAMETER_SHAPE_NODE(entity_arg, made_arg)                                                          \
    {.name = "parameter_shape", .entity = entity_arg, .made = made_arg, .link = ArmLink::kInverse,              \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=$"}

// The definition (found as `sdr_entity`) and representation hanging from
// the node `shape`, and the placement among the representation's items.
#define ARM_PARAMETER_CHAIN_NODES(shape, sdr_entity, sdr_made)                                          \
    {.name = "parameter_definition", .parent = shape, .entity = sdr_entity, .made = sdr_made,           \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},          \
    {.name = "parameter_representation", .parent = "parameter_definition",                              \
     .entity = "shape_representation_with_parameters", .factory = arm_factory_parameter_representation, \
     .link = ArmLink::kForward, .attribute = "used_representation"},                                    \
    {.name = "placement", .parent = "parameter_representation", .entity = "axis2_placement_3d",         \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=orientation",            \
     .tests = "name=orientation"}

// An item named `text` among the parameter representation's items: found
// as `entity` that is also each of `types`, made as `made` with `created`.
#define ARM_PARAMETER_ITEM_NODE(name_arg, entity_arg, made_arg, types_arg, text, created_arg, accept)          \
    {.name = name_arg, .parent = "parameter_representation", .entity = entity_arg, .made = made_arg,           \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = created_arg, .always = "name=" text, \
     .tests = accept "name=" text, .types = types_arg}

// The attribute of an item: the chain from `shape`, claimed as `claim_arg`.
#define ARM_PARAMETER_ITEM_ATTR(attr, kind_arg, leaf_arg, value_arg, claim_arg)                                 \
    {.name = attr, .kind = kind_arg, .leaf = leaf_arg, .value = value_arg, .claim = claim_arg,                  \
     .flags = kArmMeasureSharedFlags}

// The 2.5D group on the parameter chain: the faces, the representation
// (a prefix of the placement: its put forgets the placement and the items
// in `clears`) and the placement, on the parameter shape's node `ps`. The
// representation's unset cuts the shape off the root, also where other
// paths (profiles, usages, depth) hang from that shape: they go with it.
#define ARM_PARAMETER_TWO5D_ATTRS(ps, clears_arg)                                                     \
    ARM_FEATURE_FACE_224E1_ATTR,                                                                      \
    {.name = "feature_placement_rep", .kind = ArmKind::kSingle, .leaf = "parameter_representation",   \
     .claim = "parameter_definition parameter_representation " ps, .cut = ps,                         \
     .clears = "placement " clears_arg, .flags = kArmSkipWalk},                                       \
    ARM_PARAMETER_ITEM_ATTR("feature_placement", ArmKind::kSingle, "placement", nullptr,              \
                            "parameter_definition parameter_representation " ps " placement"),        \
    ARM_FEATURE_FACE_ATTR

// A usage by the feature shape (`shape`) of a value: an aspect of the
// shape (empty name, `kind` as description), a shape_defining_relationship
// described `usage`, and the value made as `made` when missing, found
// only when it passes `leaf_accept`.
#define ARM_SHAPE_USAGE_NODES(prefix, shape, kind, usage, leaf, made_arg, leaf_created, leaf_accept, element_arg)   \
    {.name = prefix "_aspect", .parent = shape, .entity = "shape_aspect", .link = ArmLink::kInverse,                \
     .attribute = "of_shape", .created = "name=", .always = "description=" kind, .tests = "description=" kind,      \
     .element = element_arg},                                                                                       \
    {.name = prefix "_relationship", .parent = prefix "_aspect", .entity = "shape_defining_relationship",           \
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "name=",                            \
     .always = "description=" usage, .tests = "description=" usage, .element = element_arg},                        \
    {.name = prefix, .parent = prefix "_relationship", .entity = leaf, .made = made_arg, .link = ArmLink::kForward, \
     .attribute = "relating_shape_aspect", .created = leaf_created, .tests = leaf_accept, .element = element_arg}
