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
#define ARM_ACTION_PROPERTY_NODES_IN(prefix, property_name, rep_node, rep_factory, element_arg)                     \
    {.name = prefix "_property", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition", \
     .selects = "_action_method", .created = "description=$", .always = "name=" property_name,                      \
     .tests = "name=" property_name, .element = element_arg},                                                       \
    {.name = prefix "_property_rep", .parent = prefix "_property", .entity = "action_property_representation",      \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=;description=$", .element = element_arg}, \
    {.name = rep_node, .parent = prefix "_property_rep", .entity = "representation", .factory = rep_factory,        \
     .link = ArmLink::kForward, .attribute = "representation", .element = element_arg}

// An action property chain whose texts and representation entity the
// caller gives: prefix "_property" (description `text` when made, named
// `property_name` on every put and in the search), prefix "_property_rep"
// (empty name, description `text`) and `rep_node` of `rep_entity` made by
// the factory. `text` is "$" for the class's kind text or a fixed word.
#define ARM_PROPERTY_CHAIN_NODES(prefix, property_name, rep_node, rep_entity, rep_factory, text)                    \
    {.name = prefix "_property", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition", \
     .selects = "_action_method", .created = "description=" text, .always = "name=" property_name,                  \
     .tests = "name=" property_name},                                                                               \
    {.name = prefix "_property_rep", .parent = prefix "_property", .entity = "action_property_representation",      \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=;description=" text},                     \
    {.name = rep_node, .parent = prefix "_property_rep", .entity = rep_entity, .factory = rep_factory,              \
     .link = ArmLink::kForward, .attribute = "representation"}

// The setup an executable names: "setup_process" (a process named
// "setup" whose chosen method is the root), "setup_association", the
// product definition "setup_definition" and its formation "setup", made
// with the description `formation_text` ("$" or empty).
#define ARM_SETUP_NODES(formation_text)                                                                    \
    {.name = "setup_process", .entity = "product_definition_process", .link = ArmLink::kInverse,           \
     .attribute = "chosen_method", .created = "identification=;description=$", .always = "name=setup",     \
     .tests = "name=setup"},                                                                               \
    {.name = "setup_association", .parent = "setup_process", .entity = "process_product_association",      \
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description=$"},                 \
    {.name = "setup_definition", .parent = "setup_association", .entity = "product_definition",            \
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "defined_product", \
     .selects = "_product_definition"},                                                                    \
    {.name = "setup", .parent = "setup_definition", .entity = "product_definition_formation",              \
     .link = ArmLink::kForward, .attribute = "formation", .created = "id=;description=" formation_text}

// A claim order over the four nodes of a property chain `prefix` (the
// names the two macros above give): P the property, PR the property
// representation, R the representation, I the item ("_item").
#define ARM_CHAIN_NODE_P "_property"
#define ARM_CHAIN_NODE_PR "_property_rep"
#define ARM_CHAIN_NODE_R "_rep"
#define ARM_CHAIN_NODE_I "_item"
#define ARM_CLAIM_CHAIN(prefix, a, b, c, d)                                                              \
    prefix ARM_CHAIN_NODE_##a " " prefix ARM_CHAIN_NODE_##b " " prefix ARM_CHAIN_NODE_##c " " prefix \
        ARM_CHAIN_NODE_##d

// A method joined to the root by a relationship whose relating_method is
// the root: prefix "_relationship" (empty name, the kind text as
// description; `every`/`accept` the relationship's fixed name, or null)
// and `leaf` of `method`, made with the kind text and empty other texts.
#define ARM_METHOD_RELATIONSHIP_NODES(prefix, relationship, leaf, method, every, accept) \
    ARM_METHOD_RELATIONSHIP_NODES_IN(prefix, relationship, leaf, method, every, accept, nullptr)

// The same rows for each element of the aggregate attribute `element`.
#define ARM_METHOD_RELATIONSHIP_NODES_IN(prefix, relationship, leaf, method, every, accept, element_arg)            \
    {.name = prefix "_relationship", .entity = relationship, .link = ArmLink::kInverse,                             \
     .attribute = "relating_method", .created = "name=;description=$", .always = every, .tests = accept,            \
     .element = element_arg},                                                                                       \
    {.name = leaf, .parent = prefix "_relationship", .entity = method, .link = ArmLink::kForward,                   \
     .attribute = "related_method", .created = "description=$;purpose=;consequence=;name=", .element = element_arg}

// An action property named `property_name` whose representation (made by
// the shared factory) holds the value item: prefix "_property",
// prefix "_property_rep", prefix "_rep" and prefix "_item", an
// `item_entity` made with `item_texts`. A put that holds no path makes a
// representation and item of its own (no shared constant).
#define ARM_PROPERTY_ITEM_NODES(prefix, property_name, item_entity, item_texts)                                  \
    ARM_ACTION_PROPERTY_NODES(prefix, property_name, prefix "_rep", arm_factory_representation),                 \
    {.name = prefix "_item", .parent = prefix "_rep", .entity = item_entity, .link = ArmLink::kForwardAggregate, \
     .attribute = "items", .created = item_texts}

// The factories of the representation entities that chains make, in the
// form a node row takes.
inline VeskObject* arm_factory_tool_axis_representation(VeskDesign* d) { return arm_new_tool_axis_representation(d); }
inline VeskObject* arm_factory_cross_section_representation(VeskDesign* d) {
    return arm_new_cross_section_representation(d);
}
inline VeskObject* arm_factory_tool_direction_representation(VeskDesign* d) {
    return arm_new_machining_tool_direction_representation(d);
}
inline VeskObject* arm_factory_shape_representation(VeskDesign* d) { return arm_new_shape_representation(d); }
inline VeskObject* arm_factory_parameter_representation(VeskDesign* d) {
    return arm_new_shape_representation_with_parameters(d);
}
inline VeskObject* arm_factory_face_shape_representation(VeskDesign* d) { return arm_new_face_shape_representation(d); }
inline VeskObject* arm_factory_feed_speed_representation(VeskDesign* d) {
    return arm_new_machining_feed_speed_representation(d);
}
inline VeskObject* arm_factory_speed_profile_representation(VeskDesign* d) {
    return arm_new_machining_toolpath_speed_profile_representation(d);
}
inline VeskObject* arm_factory_spindle_speed_representation(VeskDesign* d) {
    return arm_new_machining_spindle_speed_representation(d);
}
inline VeskObject* arm_factory_dwell_time_representation(VeskDesign* d) {
    return arm_new_machining_dwell_time_representation(d);
}
