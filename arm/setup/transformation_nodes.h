// Node rows of a placement given by an item defined transformation, which
// the workpiece setup (its origin) and the assembly component (its two
// orientations) share: a product definition shape of the root
// relationship, its context dependent shape representation, the
// relationship with transformation it names and that relationship's item
// defined transformation. The placements hang from the last.
#pragma once

#include "arm/framework/arm_engine.h"

// The selects from a property definition to the root relationship.
#define ARM_SHAPE_TO_ROOT_RELATIONSHIP "_characterized_product_definition _product_definition_relationship"

#define ARM_ITEM_TRANSFORMATION_NODES(shape, rep, relationship, transformation)                                    \
    {.name = shape, .entity = "product_definition_shape", .link = ArmLink::kInverse, .attribute = "definition",    \
     .selects = ARM_SHAPE_TO_ROOT_RELATIONSHIP, .created = "name=;description="},                                  \
    {.name = rep, .parent = shape, .entity = "context_dependent_shape_representation", .link = ArmLink::kInverse,  \
     .attribute = "represented_product_relation"},                                                                 \
    {.name = relationship, .parent = rep,                                                                          \
     .entity = "representation_relationship_with_transformation_and_shape_representation_relationship",            \
     .link = ArmLink::kForward, .attribute = "representation_relation", .created = "name=;description="},          \
    {.name = transformation, .parent = relationship, .entity = "item_defined_transformation",                      \
     .link = ArmLink::kForward, .attribute = "transformation_operator", .selects = "_item_defined_transformation", \
     .created = "name=;description="}
