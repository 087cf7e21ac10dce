// The attribute groups that every tool class on the root machining_tool
// shares, as interfaces and table fragments reused by name:
//   Machining_tool_IF               its_usage, its_id (and the root's
//                                   resource kind "milling cutting tool")
//   Milling_machine_cutting_tool_IF its_cutting_edges and the five tool
//                                   body properties of every cutter
//   Milling_cutting_tool_IF         edge_radius, number_of_effective_teeth
//   Drilling_cutting_tool_IF        point_angle
// A tool class lists the fragments of its interfaces, adds its own tool
// body properties with ARM_TOOL_BODY_NODES / ARM_TOOL_BODY_ATTR and gives
// the node "tool_kind" as its init_make. The kind word ("endmill", ...)
// is the class's kind text: every node the class makes carries it.
//
// Recognition reads no kind word: every tool class accepts every
// machining_tool and recognises the tool body properties that another tool
// class made under the same attribute words. Which class stands over a
// given root is the caller's choice.
//
// Not here: the tool classes (one source each in arm/tools/).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Machining_tool(X)                              \
    X(Machining_tool, SINGLE, its_usage, stp_machining_tool_usage) \
    X(Machining_tool, TEXT, its_id, char)

#define ARM_ATTRS_Milling_machine_cutting_tool(X)                                              \
    X(Milling_machine_cutting_tool, TEXT, coolant_through_tool, char)                         \
    X(Milling_machine_cutting_tool, SINGLE, effective_cutting_diameter, stp_measure_representation_item) \
    X(Milling_machine_cutting_tool, SINGLE, overall_assembly_length, stp_measure_representation_item)    \
    X(Milling_machine_cutting_tool, TEXT, hand_of_cut, char)                                  \
    X(Milling_machine_cutting_tool, AGGREGATE, its_cutting_edges, stp_machining_cutting_component)       \
    X(Milling_machine_cutting_tool, SINGLE, maximum_depth_of_cut, stp_measure_representation_item)

#define ARM_ATTRS_Milling_cutting_tool(X)                                           \
    X(Milling_cutting_tool, SINGLE, edge_radius, stp_measure_representation_item)   \
    X(Milling_cutting_tool, REAL, number_of_effective_teeth, double)

#define ARM_ATTRS_Drilling_cutting_tool(X) \
    X(Drilling_cutting_tool, SINGLE, point_angle, stp_measure_representation_item)

class Machining_tool_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Machining_tool(ARM_DECLARE)
};

class Milling_machine_cutting_tool_IF : public virtual Machining_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Milling_machine_cutting_tool(ARM_DECLARE)
};

class Milling_cutting_tool_IF : public virtual Milling_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Milling_cutting_tool(ARM_DECLARE)
};

class Drilling_cutting_tool_IF : public virtual Milling_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Drilling_cutting_tool(ARM_DECLARE)
};

// The casts and implementations every tool class has.
#define ARM_MACHINING_TOOL_IMPLEMENT                   \
    ARM_CAST_TO(Machining_tool)                        \
    ARM_CAST_TO(Milling_machine_cutting_tool)          \
    ARM_ATTRS_Machining_tool(ARM_IMPLEMENT)            \
    ARM_ATTRS_Milling_machine_cutting_tool(ARM_IMPLEMENT)

#define ARM_MACHINING_TOOL_BINDS \
    ARM_ATTRS_Machining_tool(ARM_BIND_ENTRY) ARM_ATTRS_Milling_machine_cutting_tool(ARM_BIND_ENTRY)

// ---- Tool body properties ------------------------------------------------------------
//
// One attribute held as a "tool body" resource_property of the root, a
// resource_property_representation named with the attribute words, a
// machining_tool_body_representation and the value item, itself named with
// the words. Nothing but the root is shared between two properties.

inline VeskObject* arm_factory_tool_body_representation(VeskDesign* d) {
    return arm_new_machining_tool_body_representation(d);
}
inline VeskObject* arm_factory_count_item(VeskDesign* d) { return arm_new_count_measure_item(d); }

// The value item kinds: the entity the search asks for, the entity made
// (null: that one), the factory that makes it instead (a count item in the
// design's count unit), further types the search asks for.
#define ARM_TOOL_LENGTH                                                                                 \
    "measure_representation_item", "length_measure_with_unit_and_measure_representation_item", nullptr, \
        "length_measure_with_unit"
#define ARM_TOOL_ANGLE                                                                                       \
    "measure_representation_item", "measure_representation_item_and_plane_angle_measure_with_unit", nullptr, \
        "plane_angle_measure_with_unit"
#define ARM_TOOL_COUNT "measure_representation_item", nullptr, nullptr, nullptr
#define ARM_TOOL_COUNT_UNIT "measure_representation_item", nullptr, arm_factory_count_item, nullptr
#define ARM_TOOL_TEXT "descriptive_representation_item", nullptr, nullptr, nullptr

// The four nodes of the property `name` (node names name "_property",
// name "_property_rep", name "_body" and name, the value item). `accept`
// is the item's further test ("description=left|right|neutral" or "").
#define ARM_TOOL_BODY_NODES(name, words, item, accept) ARM_TOOL_BODY_NODES_(name, words, item, accept)
#define ARM_TOOL_BODY_NODES_(name_arg, words, entity_arg, made_arg, factory_arg, types_arg, accept)                   \
    {.name = name_arg "_property", .entity = "resource_property", .link = ArmLink::kInverse, .attribute = "resource", \
     .selects = "_action_resource", .created = "description=$", .always = "name=tool body",                           \
     .tests = "name=tool body"},                                                                                      \
    {.name = name_arg "_property_rep", .parent = name_arg "_property", .entity = "resource_property_representation",  \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=" words ";description=$"},                  \
    {.name = name_arg "_body", .parent = name_arg "_property_rep", .entity = "machining_tool_body_representation",    \
     .factory = arm_factory_tool_body_representation, .link = ArmLink::kForward, .attribute = "representation"},      \
    {.name = name_arg, .parent = name_arg "_body", .entity = entity_arg, .made = made_arg, .factory = factory_arg,    \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = ARM_TOOL_ITEM_CREATED_##accept,             \
     .always = "name=" words, .tests = ARM_TOOL_ITEM_ACCEPT_##accept "name=" words, .types = types_arg}

// Item texts: a text item starts with the kind word as its description
// (put then writes the value); the search's value tests (first, so that a
// generic caller finds the allowed texts as the first test's choices).
#define ARM_TOOL_ITEM_CREATED_NONE nullptr
#define ARM_TOOL_ITEM_ACCEPT_NONE ""
#define ARM_TOOL_ITEM_CREATED_TEXT "description=$"
#define ARM_TOOL_ITEM_ACCEPT_TEXT ""
#define ARM_TOOL_ITEM_CREATED_HAND "description=$"
#define ARM_TOOL_ITEM_ACCEPT_HAND "description=left|right|neutral;"
#define ARM_TOOL_ITEM_CREATED_COOLANT "description=$"
#define ARM_TOOL_ITEM_ACCEPT_COOLANT "description=supported|not supported;"
#define ARM_TOOL_ITEM_CREATED_RETRACT "description=$"
#define ARM_TOOL_ITEM_ACCEPT_RETRACT "description=permitted|forbidden;"

// The attribute row of the property `name`: single-valued for a measure,
// kText for a text (the item's description), kReal for a count (the
// item's value component).
#define ARM_TOOL_BODY_MEASURE(name_arg)                                                       \
    {.name = #name_arg, .kind = ArmKind::kSingle, .leaf = #name_arg,                          \
     .claim = #name_arg "_property " #name_arg "_property_rep " #name_arg "_body " #name_arg}
#define ARM_TOOL_BODY_TEXT(name_arg)                                                          \
    {.name = #name_arg, .kind = ArmKind::kText, .leaf = #name_arg, .value = "description",    \
     .claim = #name_arg "_property " #name_arg "_property_rep " #name_arg "_body " #name_arg}
#define ARM_TOOL_BODY_COUNT(name_arg)                                                                         \
    {.name = #name_arg, .kind = ArmKind::kReal, .leaf = #name_arg, .value = "value_component/_count_measure", \
     .claim = #name_arg "_property " #name_arg "_property_rep " #name_arg "_body " #name_arg}

// Machining_tool_IF: the resource kind node "tool_kind" (init_make), its_usage
// and its_id.
extern const ArmFragment kArmMachiningToolFragment;
// Milling_machine_cutting_tool_IF: the five tool body properties and the
// cutting edges (an action_resource_relationship per component).
extern const ArmFragment kArmMillingMachineCuttingToolFragment;
// Milling_cutting_tool_IF with its count item made in the design's count
// unit (edge_radius, number_of_effective_teeth).
extern const ArmFragment kArmMillingCuttingToolFragment;
// Drilling_cutting_tool_IF (point_angle).
extern const ArmFragment kArmDrillingCuttingToolFragment;
// tool_cutting_edge_angle, which Endmill_base_IF and Facemill_IF declare.
extern const ArmFragment kArmToolCuttingEdgeAngleFragment;

// The table of a tool class C on machining_tool with its kind word, its
// fragments (kFragments), per-class claim orders (or nullptr) and its bind
// entries (kBinds), then its class-level operations.
#define ARM_MACHINING_TOOL_CLASS_DEF(C, word, claims_arg, remove)                                                 \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = "machining_tool", .kind_text = word,       \
        .init = "name=;description=$", .fragments = kFragments, .claims = claims_arg, .claim_first = "tool_kind", \
        .init_make = "tool_kind", .create_for_root = &C::engine_create_for_root, .options = remove};              \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
