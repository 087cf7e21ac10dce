// The technology and machine-function interfaces that milling and turning
// share: Technology_IF with feedrate and feedrate_reference, and the
// attribute-free Machine_functions_IF; the node rows of their property
// chains as macros, and the Technology_IF fragment that each technology
// class lists first among its table fragments.
//
// Not here: the classes (milling_technology.h, milling_machine_functions.h).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Technology(X)                                      \
    X(Technology, SINGLE, feedrate, stp_measure_representation_item) \
    X(Technology, TEXT, feedrate_reference, char)

class Technology_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Technology(ARM_DECLARE)
};

class Machine_functions_IF : public virtual ARMObject {};

// A measure attribute of a technology: an action property named `ap_word`
// on the root, its property representation named `apr_word` when made, a
// representation of `rep_entity` named `rep_word` and a measure item named
// `item_word` in its items (names written at every put and compared by the
// search). `item_made` and `item_types` give the entity made for a null
// item and the further entities the search requires (null for none).
#define ARM_MEASURE_PROPERTY_NODES(prefix, ap_word, apr_word, rep_entity, rep_factory, rep_word, item_made,            \
                                   item_types, item_word)                                                              \
    {.name = prefix "_ap", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition",          \
     .selects = "_action_method", .created = "description=$", .always = "name=" ap_word, .tests = "name=" ap_word},    \
    {.name = prefix "_apr", .parent = prefix "_ap", .entity = "action_property_representation",                        \
     .link = ArmLink::kInverse, .attribute = "property", .created = "description=$;name=" apr_word},                   \
    {.name = prefix "_rep", .parent = prefix "_apr", .entity = rep_entity, .factory = rep_factory,                     \
     .link = ArmLink::kForward, .attribute = "representation", .always = "name=" rep_word, .tests = "name=" rep_word}, \
    {.name = prefix "_item", .parent = prefix "_rep", .entity = "measure_representation_item", .made = item_made,      \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" item_word,                            \
     .tests = "name=" item_word, .types = item_types}

// A text attribute held as the design's constant text pair: an action
// property named `word`, its property representation, and the pair's
// representation and descriptive item, whose description must be one of
// `choices` ("a|b") for the search to take it.
#define ARM_CONSTANT_TEXT_NODES(prefix, word, choices)                                                              \
    ARM_ACTION_PROPERTY_NODES(prefix, word, prefix "_rep", arm_factory_representation),                             \
    {.name = prefix "_item", .parent = prefix "_rep", .entity = "descriptive_representation_item",                  \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .tests = "description=" choices}

// The attribute row of such a text attribute; `claim` lists its nodes in
// the class's claim order.
#define ARM_CONSTANT_TEXT_ATTR(name_arg, claim_arg)                                                                  \
    {.name = name_arg, .kind = ArmKind::kText, .leaf = name_arg "_item", .value = "description", .claim = claim_arg, \
     .flags = kArmConstantText}

// The attribute `name` over the four nodes of its action property chain
// (suffixes "_property", "_property_rep", "_rep", "_item"), claimed in the
// order the suffixes a b c d give: a constant text, or a single item.
#define ARM_CHAIN_TEXT_ATTR(name, a, b, c, d) \
    ARM_CONSTANT_TEXT_ATTR(#name, #name a " " #name b " " #name c " " #name d)
#define ARM_CHAIN_ITEM_ATTR(name_arg, a, b, c, d)                            \
    {.name = #name_arg, .kind = ArmKind::kSingle, .leaf = #name_arg "_item", \
     .claim = #name_arg a " " #name_arg b " " #name_arg c " " #name_arg d}

// A single item of `entity` in the representation of an action property
// (prefix "_property", "_property_rep", "_rep", "_item"), the
// representation made by `rep_factory`, the item made with an empty name.
#define ARM_PROPERTY_ITEM_NODES_BY(prefix, word, rep_factory, entity_arg)                                       \
    ARM_ACTION_PROPERTY_NODES(prefix, word, prefix "_rep", rep_factory),                                        \
    {.name = prefix "_item", .parent = prefix "_rep", .entity = entity_arg, .link = ArmLink::kForwardAggregate, \
     .attribute = "items", .created = "name="}

// Writes the text as the description of an axis clamping element's
// descriptive item (the machine functions' text elements); gives the
// element, null for null.
ArmPathElement* arm_set_element_text(ArmPathElement* element, const char* text);

// The nodes and attributes of Technology_IF (feedrate, feedrate_reference);
// "$" texts take the class's kind text.
extern const ArmFragment kArmTechnologyFragment;
