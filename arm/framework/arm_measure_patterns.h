// Node and attribute rows of measures hung on an ARM object's root by a
// named action property (root <- action_property (definition) <-
// action_property_representation (property) -> representation -> item in
// its items): length and plane-angle items in a plain representation, and
// the claim orders classes give such paths.
//
// Not here: measures whose lower nodes carry names of their own (the
// hole-making dwell times, holemaking/drilling_type_operation.h).
#pragma once

#include "arm/framework/arm_table_patterns.h"

// A measure item in the items of `parent`: held as `entity`, made as
// `made`, required to be every entity of `types` too; `every` and
// `accept` its fixed name (or null), an empty name when made otherwise.
#define ARM_MEASURE_ITEM_NODE(name_arg, parent_arg, entity_arg, made_arg, types_arg, created_arg, every) \
    {.name = name_arg, .parent = parent_arg, .entity = entity_arg, .made = made_arg,                     \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = created_arg, .always = every,  \
     .tests = every, .types = types_arg}

// A length measure hung on the root by the action property `property_name`
// (the kind text in its descriptions): prefix "_property",
// "_property_rep", "_rep" (a plain representation) and "_item".
#define ARM_LENGTH_MEASURE_NODES(prefix, property_name)                                                           \
    ARM_PROPERTY_CHAIN_NODES(prefix, property_name, prefix "_rep", "representation", arm_factory_representation, "$"), \
    ARM_MEASURE_ITEM_NODE(prefix "_item", prefix "_rep", "measure_representation_item",                            \
                          "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit",  \
                          "name=", nullptr)

// A plane angle measure: as ARM_LENGTH_MEASURE_NODES with a plane angle
// item.
#define ARM_ANGLE_MEASURE_NODES(prefix, property_name)                                                            \
    ARM_PROPERTY_CHAIN_NODES(prefix, property_name, prefix "_rep", "representation", arm_factory_representation, "$"), \
    ARM_MEASURE_ITEM_NODE(prefix "_item", prefix "_rep", "measure_representation_item",                            \
                          "measure_representation_item_and_plane_angle_measure_with_unit",                        \
                          "plane_angle_measure_with_unit", "name=", nullptr)

// A ratio measure: as ARM_LENGTH_MEASURE_NODES with a ratio item.
#define ARM_RATIO_MEASURE_NODES(prefix, property_name)                                                            \
    ARM_PROPERTY_CHAIN_NODES(prefix, property_name, prefix "_rep", "representation", arm_factory_representation, "$"), \
    ARM_MEASURE_ITEM_NODE(prefix "_item", prefix "_rep", "measure_representation_item",                            \
                          "measure_representation_item_and_ratio_measure_with_unit", "ratio_measure_with_unit",    \
                          "name=", nullptr)

// The single-valued attribute of a four-node property chain whose nodes
// are prefix "_property", "_property_rep", "_rep" and "_item".
#define ARM_PROPERTY_ITEM_ATTRIBUTE(attr, prefix)                                        \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix "_item",                     \
     .claim = prefix "_property " prefix "_property_rep " prefix "_rep " prefix "_item"}

// A class's claim order of such an attribute, by node suffix:
// ARM_PROPERTY_CLAIMS("cutting_depth", "cutting_depth", _rep, _property, _item, _property_rep); join
// several with ";".
#define ARM_CLAIM_NODE(prefix, suffix) " " prefix #suffix
#define ARM_PROPERTY_CLAIMS(attr, prefix, a, b, c, d) \
    attr ":" ARM_CLAIM_NODE(prefix, a) ARM_CLAIM_NODE(prefix, b) ARM_CLAIM_NODE(prefix, c) ARM_CLAIM_NODE(prefix, d)
