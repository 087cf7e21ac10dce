// The attribute group every turning tool on the root machining_tool shares,
// Turning_machine_cutting_tool_IF, as an interface and a table fragment:
//   cutting_edge    one machining_cutting_component, tied to the root by an
//                   action_resource_relationship (single-valued, unlike
//                   the milling tools' aggregate of edges)
//   hand_of_tool    a "tool body" property whose text item is named
//                   "hand of cut", like a milling tool's hand of cut
//   the five lengths functional_length, f_dimension,
//                   minimum_cutting_diameter, a_dimension_on_f and
//                   a_dimension_on_lf, each a "tool body" property
// Machining_tool_IF (its_id, its_usage) comes from arm/tools/
// machining_tool.h. A turning tool's text items start without a text (a
// milling tool's start with its kind word).
//
// Turning tools have no root of their own: the root's resource kind that a
// milling tool's creation writes is not written (the class's init and
// init_make are empty); they are made over an existing machining_tool by
// find and read by populate.
//
// Not here: the turning tool classes (arm/turning_tools/, one source each).
#pragma once

#include "arm/tools/machining_tool.h"
#include "arm/tools/tool_claim_orders.h"

#define ARM_ATTRS_Turning_machine_cutting_tool(X)                                                      \
    X(Turning_machine_cutting_tool, SINGLE, functional_length, stp_measure_representation_item)        \
    X(Turning_machine_cutting_tool, SINGLE, minimum_cutting_diameter, stp_measure_representation_item) \
    X(Turning_machine_cutting_tool, SINGLE, a_dimension_on_f, stp_measure_representation_item)         \
    X(Turning_machine_cutting_tool, SINGLE, cutting_edge, stp_machining_cutting_component)             \
    X(Turning_machine_cutting_tool, SINGLE, a_dimension_on_lf, stp_measure_representation_item)        \
    X(Turning_machine_cutting_tool, SINGLE, f_dimension, stp_measure_representation_item)              \
    X(Turning_machine_cutting_tool, TEXT, hand_of_tool, char)

class Turning_machine_cutting_tool_IF : public virtual Machining_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Turning_machine_cutting_tool(ARM_DECLARE)
};

#define ARM_TURNING_TOOL_IMPLEMENT              \
    ARM_CAST_TO(Machining_tool)                 \
    ARM_CAST_TO(Turning_machine_cutting_tool)   \
    ARM_ATTRS_Machining_tool(ARM_IMPLEMENT)     \
    ARM_ATTRS_Turning_machine_cutting_tool(ARM_IMPLEMENT)

#define ARM_TURNING_TOOL_BINDS \
    ARM_ATTRS_Machining_tool(ARM_BIND_ENTRY) ARM_ATTRS_Turning_machine_cutting_tool(ARM_BIND_ENTRY)

// Text items of the turning tools: made without a text; the search's tests.
#define ARM_TOOL_ITEM_CREATED_TURNING_HAND nullptr
#define ARM_TOOL_ITEM_ACCEPT_TURNING_HAND "description=left|right|neutral;"
#define ARM_TOOL_ITEM_CREATED_KNURL nullptr
#define ARM_TOOL_ITEM_ACCEPT_KNURL "description=straight|diagonal|diamond;"

// Turning_machine_cutting_tool_IF's nodes and attributes.
extern const ArmFragment kArmTurningMachineCuttingToolFragment;

// The table of a turning tool class C on machining_tool with its kind word,
// its fragments (kFragments), its claim orders and its bind entries
// (kBinds), then its class-level operations.
#define ARM_TURNING_TOOL_CLASS_DEF(C, word, claims_arg)                                                     \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = "machining_tool", .kind_text = word, \
        .fragments = kFragments, .claims = claims_arg, .create_for_root = &C::engine_create_for_root};      \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
