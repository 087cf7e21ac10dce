// Offset_vector's table: per element, a compound representation item of
// the root's items named after the attribute (written on every make,
// tested by the search) whose item_element list holds the expression
// item, the element's value.
#include "arm/setup/offset_vector.h"

namespace {

#define ARM_OFFSET_NODES(attr)                                                                                \
    {.name = attr "_compound", .entity = "compound_representation_item", .link = ArmLink::kForwardAggregate,  \
     .attribute = "items", .always = "name=" attr, .tests = "name=" attr, .element = attr},                   \
    {.name = attr "_expression", .parent = attr "_compound", .entity = "expression_representation_item",      \
     .link = ArmLink::kForwardAggregate, .attribute = "item_element", .selects = "_list_representation_item", \
     .created = "name=", .element = attr, .flags = kArmSelectedAggregate}

constexpr ArmNodeRow kNodes[] = {
    ARM_OFFSET_NODES("rotate"),
    ARM_OFFSET_NODES("translate"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "rotate", .kind = ArmKind::kAggregate, .leaf = "rotate_expression",
     .claim = "rotate_compound root rotate_expression"},
    {.name = "translate", .kind = ArmKind::kAggregate, .leaf = "translate_expression",
     .claim = "translate_expression translate_compound root"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Offset_vector(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Offset_vector = {
    .name = "Offset_vector",
    .root = "machining_offset_vector_representation",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Offset_vector::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Offset_vector, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_OFFSET_NODES
