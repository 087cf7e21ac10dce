// Cutting_component's table: the edge kind node (init_make), the material
// (a material_designation whose definitions name the root), the functional
// length and expected life (resource properties "functional length" and
// "expected life" of the root, each with a representation holding the
// measure item) and the technology (a requirement of the kind "cutting
// component" whose resources hold the root and whose operations name the
// machining_technology).
#include "arm/tools/cutting_component.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// One measured property of the root: a resource_property reached through its "resource" attribute,
// restricted to _action_resource and tested for the name words (e.g. "functional length"), then
// its property representation, the representation and the measure item among its items, made as
// made_arg and searched with the unit type.
#define ARM_COMPONENT_PROPERTY_NODES(name_arg, words, made_arg, unit)                                                 \
    {.name = name_arg "_property", .entity = "resource_property", .link = ArmLink::kInverse, .attribute = "resource", \
     .selects = "_action_resource", .created = "description=", .always = "name=" words, .tests = "name=" words},      \
    {.name = name_arg "_property_rep", .parent = name_arg "_property", .entity = "resource_property_representation",  \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=;description="},                            \
    {.name = name_arg "_rep", .parent = name_arg "_property_rep", .entity = "representation",                         \
     .factory = arm_factory_representation, .link = ArmLink::kForward, .attribute = "representation"},                \
    {.name = name_arg, .parent = name_arg "_rep", .entity = "measure_representation_item", .made = made_arg,          \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .always = "name?=", .types = unit}

// edge_kind follows the root's "kind" and always carries the name "milling cutting edge"; the
// material is a material_designation that lists the root in "definitions"; the technology chain
// starts at a requirement that lists the root in "resources", with the kind node as a side node
// tested for "cutting component" and the machining_technology found in its operations.
constexpr ArmNodeRow kNodes[] = {
    {.name = "edge_kind", .entity = "action_resource_type", .link = ArmLink::kForward, .attribute = "kind",
     .always = "name=milling cutting edge"},
    ARM_COMPONENT_PROPERTY_NODES("length", "functional length",
                                 "length_measure_with_unit_and_measure_representation_item",
                                 "length_measure_with_unit"),
    {.name = "material", .entity = "material_designation", .link = ArmLink::kInverseAggregate,
     .attribute = "definitions", .selects = "_characterized_object", .created = "name="},
    ARM_COMPONENT_PROPERTY_NODES("life", "expected life", "measure_representation_item_and_time_measure_with_unit",
                                 "time_measure_with_unit"),
    {.name = "technology_requirement", .entity = "requirement_for_action_resource", .link = ArmLink::kInverseAggregate,
     .attribute = "resources", .created = "name=;description="},
    {.name = "requirement_kind", .parent = "technology_requirement", .entity = "resource_requirement_type",
     .link = ArmLink::kForward, .attribute = "kind", .created = "description=", .always = "name=cutting component",
     .tests = "name=cutting component", .flags = kArmSideNode},
    {.name = "technology", .parent = "technology_requirement", .entity = "machining_technology",
     .link = ArmLink::kForwardAggregate, .attribute = "operations", .selects = "_action_method",
     .created = "name=;description=;consequence=;purpose="},
};

// its_technology also claims the side node requirement_kind, so the kind belongs to the
// technology; its_material claims only its one node.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_material", .kind = ArmKind::kSingle, .leaf = "material", .claim = "material"},
    {.name = "expected_tool_life", .kind = ArmKind::kSingle, .leaf = "life",
     .claim = "life_property life_property_rep life_rep life"},
    {.name = "its_technology", .kind = ArmKind::kSingle, .leaf = "technology",
     .claim = "technology_requirement technology requirement_kind"},
    {.name = "tool_functional_length", .kind = ArmKind::kSingle, .leaf = "length",
     .claim = "length_property length_property_rep length_rep length"},
};

// The class has this fragment alone and shares no groups with other classes.
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

// One bind entry per attribute of the header's list, four in all.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Cutting_component(ARM_BIND_ENTRY)};

}  // namespace

// The kind text is empty, so "$" has nothing to take; init names the root's characterized_object
// and action_resource parts separately; edge_kind is both the first claim and the init_make node,
// as tool_kind is for the tool classes.
extern const ArmClassDef arm_engine_def_Cutting_component = {
    .name = "Cutting_component",
    .root = "machining_cutting_component",
    .kind_text = "",
    .init = "characterized_object.name=;action_resource.description=;action_resource.name=;"
            "characterized_object.description=",
    .fragments = kFragments,
    .claim_first = "edge_kind",
    .init_make = "edge_kind",
    .create_for_root = &Cutting_component::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Cutting_component, kBinds)

Cutting_component_IF* Cutting_component::find_attached(VeskObject* instance) {
    // The engine looks the instance up under this class's definition alone.
    ARMObject* o = arm_engine_find_attached(&arm_engine_def_Cutting_component, instance);
    // The attached object is returned through its interface cast; nothing attached gives null.
    return o ? o->cast_to_Cutting_component_IF() : nullptr;
}

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_COMPONENT_PROPERTY_NODES
