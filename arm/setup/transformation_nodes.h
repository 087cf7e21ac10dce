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
    {shape, nullptr, "product_definition_shape", nullptr, nullptr, ArmLink::kInverse, "definition",                  \
     ARM_SHAPE_TO_ROOT_RELATIONSHIP, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},                 \
    {rep, shape, "context_dependent_shape_representation", nullptr, nullptr, ArmLink::kInverse,                     \
     "represented_product_relation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},                    \
    {relationship, rep, "representation_relationship_with_transformation_and_shape_representation_relationship",   \
     nullptr, nullptr, ArmLink::kForward, "representation_relation", nullptr, "name=;description=", nullptr,         \
     nullptr, nullptr, nullptr, 0},                                                                                \
    {transformation, relationship, "item_defined_transformation", nullptr, nullptr, ArmLink::kForward,              \
     "transformation_operator", "_item_defined_transformation", "name=;description=", nullptr, nullptr, nullptr,   \
     nullptr, 0}
