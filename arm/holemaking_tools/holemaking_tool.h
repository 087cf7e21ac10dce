// What the drills, countersinks, counterbores, reamers and the combined
// drill-and-tap share beyond machining_tool.h:
//   Reaming_cutting_tool_base_IF  taper_length (the three reamers)
//   taper_angle                   a plane angle of the tool body, declared by
//                                 Tapered_drill_IF and Tapered_reamer_IF
//   drill_length                  a length of the tool body, declared by
//                                 Combined_drill_and_reamer_IF and
//                                 Combined_drill_and_tap_IF
// and the claim-order spelling every class of this folder uses: each class
// claims the four nodes of a tool body property in an order of its own.
//
// Not here: the classes (one source each in this folder), the groups of
// every tool (arm/tools/machining_tool.h).
#pragma once

#include "arm/tools/machining_tool.h"

#define ARM_ATTRS_Reaming_cutting_tool_base(X) \
    X(Reaming_cutting_tool_base, SINGLE, taper_length, stp_measure_representation_item)

class Reaming_cutting_tool_base_IF : public virtual Milling_machine_cutting_tool_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Reaming_cutting_tool_base(ARM_DECLARE)
};

// Reaming_cutting_tool_base_IF: taper_length.
extern const ArmFragment kArmHoleTaperLengthFragment;
// taper_angle: the plane angle item "taper angle".
extern const ArmFragment kArmHoleTaperAngleFragment;
// drill_length: the length item "drill length".
extern const ArmFragment kArmHoleDrillLengthFragment;

// One item of a class's claim orders: the four nodes of the tool body
// property `attr` in the order given by the letters P (property), R
// (property representation), B (body representation) and L (leaf),
// followed by the separator:
//   ARM_HOLE_CLAIM(point_angle, R, P, L, B)
#define ARM_HOLE_NODE_P "_property"
#define ARM_HOLE_NODE_R "_property_rep"
#define ARM_HOLE_NODE_B "_body"
#define ARM_HOLE_NODE_L ""
#define ARM_HOLE_CLAIM(attr, a, b, c, d)                                                              \
    #attr ": " #attr ARM_HOLE_NODE_##a " " #attr ARM_HOLE_NODE_##b " " #attr ARM_HOLE_NODE_##c " " #attr \
        ARM_HOLE_NODE_##d "; "
// The claim items of its_usage and of a cutting edge, by their nodes' roles.
#define ARM_HOLE_CLAIM_USAGE_FIRST "its_usage: usage usage_requirement; "
#define ARM_HOLE_CLAIM_REQUIREMENT_FIRST "its_usage: usage_requirement usage; "
#define ARM_HOLE_CLAIM_EDGES(a, b, c) "its_cutting_edges: " ARM_HOLE_EDGE_##a " " ARM_HOLE_EDGE_##b " " ARM_HOLE_EDGE_##c "; "
#define ARM_HOLE_EDGE_REL "edge_relationship"
#define ARM_HOLE_EDGE_COMP "edge_component"
#define ARM_HOLE_EDGE_ROOT "root"
// its_id claims nothing: it closes every list (the list takes no trailing
// separator).
#define ARM_HOLE_CLAIM_END "its_id:"
