// What the milling cutters of this folder share beyond arm/tools/
// machining_tool.h: the implementations, casts and bind entries of a
// milling cutting tool (Machining_tool_IF, Milling_machine_cutting_tool_IF,
// Milling_cutting_tool_IF).
//
// Every cutter here writes the same patterns as the end mill with its own
// kind word and differs from the others only in the order in which it
// visits its attributes (the class list's) and claims their nodes (its
// `claims` string). No cutter has a root of its own: they are made over an
// existing machining_tool by find and read by populate.
//
// Not here: the shared fragments themselves (arm/tools/machining_tool.h)
// and Endmill_base_IF (arm/tools/endmill.h).
#pragma once

#include "arm/tools/machining_tool.h"
#include "arm/tools/tool_claim_orders.h"

#define ARM_MILLING_CUTTER_IMPLEMENT    \
    ARM_MACHINING_TOOL_IMPLEMENT        \
    ARM_CAST_TO(Milling_cutting_tool)   \
    ARM_ATTRS_Milling_cutting_tool(ARM_IMPLEMENT)

#define ARM_MILLING_CUTTER_BINDS ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Milling_cutting_tool(ARM_BIND_ENTRY)

// The fragments of a milling cutting tool, and of an end mill (with the
// tool cutting edge angle of Endmill_base_IF).
#define ARM_MILLING_CUTTER_FRAGMENTS \
    &kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment, &kArmMillingCuttingToolFragment
#define ARM_END_MILL_FRAGMENTS ARM_MILLING_CUTTER_FRAGMENTS, &kArmToolCuttingEdgeAngleFragment
