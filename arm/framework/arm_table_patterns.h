// Node rows that many ARM classes repeat, as macros over their names: the
// action property of an operation or executable (a property named after
// the attribute whose definition selects the root, its property
// representation and the representation). Each expands to complete
// ArmNodeRow initialisers for a node array.
//
// Not here: the engine (arm_engine.h).
#pragma once

#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_shared.h"

// The factories of arm_shared.h in the form a node row takes.
inline VeskObject* arm_factory_product_definition(VeskDesign* d) { return arm_new_product_definition(d); }
inline VeskObject* arm_factory_representation(VeskDesign* d) { return arm_new_representation(d); }
inline VeskObject* arm_factory_context_representation(VeskDesign* d) { return arm_new_context_representation(d); }

// prefix "_property", prefix "_property_rep" and prefix "_rep" (made by the
// factory), the property named `property_name` on every put and in the
// search.
#define ARM_ACTION_PROPERTY_NODES(prefix, property_name, rep_node, rep_factory) \
    ARM_ACTION_PROPERTY_NODES_IN(prefix, property_name, rep_node, rep_factory, nullptr)

// The same rows for each element of the aggregate attribute `element`.
#define ARM_ACTION_PROPERTY_NODES_IN(prefix, property_name, rep_node, rep_factory, element)                        \
    {prefix "_property", nullptr, "action_property", nullptr, nullptr, ArmLink::kInverse, "definition",            \
     "_action_method", "description=$", "name=" property_name, "name=" property_name, nullptr, element, 0},       \
    {prefix "_property_rep", prefix "_property", "action_property_representation", nullptr, nullptr,              \
     ArmLink::kInverse, "property", nullptr, "name=;description=$", nullptr, nullptr, nullptr, element, 0},       \
    {rep_node, prefix "_property_rep", "representation", nullptr, rep_factory, ArmLink::kForward, "representation", \
     nullptr, nullptr, nullptr, nullptr, nullptr, element, 0}
