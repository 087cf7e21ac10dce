// Offset_vector's table: per element, a compound representation item of
// the root's items named after the attribute (written on every make,
// tested by the search) whose item_element list holds the expression
// item, the element's value.
#include "arm/setup/offset_vector.h"

namespace {

#define ARM_OFFSET_NODES(attr)                                                                                  \
    {attr "_compound", nullptr, "compound_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,   \
     "items", nullptr, nullptr, "name=" attr, "name=" attr, nullptr, attr, 0},                                   \
    {attr "_expression", attr "_compound", "expression_representation_item", nullptr, nullptr,                  \
     ArmLink::kForwardAggregate, "item_element", "_list_representation_item", "name=", nullptr, nullptr, nullptr, \
     attr, kArmSelectedAggregate}

constexpr ArmNodeRow kNodes[] = {
    ARM_OFFSET_NODES("rotate"),
    ARM_OFFSET_NODES("translate"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"rotate", ArmKind::kAggregate, "rotate_expression", nullptr, "rotate_compound root rotate_expression", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"translate", ArmKind::kAggregate, "translate_expression", nullptr,
     "translate_expression translate_compound root", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Offset_vector(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Offset_vector = {
    "Offset_vector", "machining_offset_vector_representation", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Offset_vector::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Offset_vector, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_OFFSET_NODES
