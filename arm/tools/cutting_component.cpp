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

#define ARM_COMPONENT_PROPERTY_NODES(name, words, made, unit)                                                    \
    {name "_property", nullptr, "resource_property", nullptr, nullptr, ArmLink::kInverse, "resource",              \
     "_action_resource", "description=", "name=" words, "name=" words, nullptr, nullptr, 0},                        \
    {name "_property_rep", name "_property", "resource_property_representation", nullptr, nullptr,                \
     ArmLink::kInverse, "property", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},         \
    {name "_rep", name "_property_rep", "representation", nullptr, arm_factory_representation, ArmLink::kForward,  \
     "representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},                                  \
    {name, name "_rep", "measure_representation_item", made, nullptr, ArmLink::kForwardAggregate, "items", nullptr, \
     "name=", "name?=", nullptr, unit, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"edge_kind", nullptr, "action_resource_type", nullptr, nullptr, ArmLink::kForward, "kind", nullptr, nullptr,
     "name=milling cutting edge", nullptr, nullptr, nullptr, 0},
    ARM_COMPONENT_PROPERTY_NODES("length", "functional length",
                                 "length_measure_with_unit_and_measure_representation_item",
                                 "length_measure_with_unit"),
    {"material", nullptr, "material_designation", nullptr, nullptr, ArmLink::kInverseAggregate, "definitions",
     "_characterized_object", "name=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_COMPONENT_PROPERTY_NODES("life", "expected life", "measure_representation_item_and_time_measure_with_unit",
                                 "time_measure_with_unit"),
    {"technology_requirement", nullptr, "requirement_for_action_resource", nullptr, nullptr,
     ArmLink::kInverseAggregate, "resources", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"requirement_kind", "technology_requirement", "resource_requirement_type", nullptr, nullptr, ArmLink::kForward,
     "kind", nullptr, "description=", "name=cutting component", "name=cutting component", nullptr, nullptr,
     kArmSideNode},
    {"technology", "technology_requirement", "machining_technology", nullptr, nullptr, ArmLink::kForwardAggregate,
     "operations", "_action_method", "name=;description=;consequence=;purpose=", nullptr, nullptr, nullptr, nullptr,
     0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_material", ArmKind::kSingle, "material", nullptr, "material", nullptr, nullptr, nullptr, nullptr, 0},
    {"expected_tool_life", ArmKind::kSingle, "life", nullptr, "life_property life_property_rep life_rep life",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"its_technology", ArmKind::kSingle, "technology", nullptr, "technology_requirement technology requirement_kind",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"tool_functional_length", ArmKind::kSingle, "length", nullptr,
     "length_property length_property_rep length_rep length", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Cutting_component(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Cutting_component = {
    "Cutting_component",
    "machining_cutting_component",
    "",
    "characterized_object.name=;action_resource.description=;action_resource.name=;characterized_object.description=",
    kFragments,
    nullptr,
    "edge_kind",
    "edge_kind",
    &Cutting_component::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Cutting_component, kBinds)

Cutting_component_IF* Cutting_component::find_attached(VeskObject* instance) {
    ARMObject* o = arm_engine_find_attached(&arm_engine_def_Cutting_component, instance);
    return o ? o->cast_to_Cutting_component_IF() : nullptr;
}

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_COMPONENT_PROPERTY_NODES
