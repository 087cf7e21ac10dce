// What the drills, countersinks, counterbores, reamers and the combined
// drill-and-tap share beyond machining_tool.h:
//   Reaming_cutting_tool_base_IF  taper_length (the three reamers)
//   taper_angle                   a plane angle of the tool body, declared by
//                                 Tapered_drill_IF and Tapered_reamer_IF
//   drill_length                  a length of the tool body, declared by
//                                 Combined_drill_and_reamer_IF and
//                                 Combined_drill_and_tap_IF
// Each class of this folder claims the nodes of every attribute in an order
// of its own, spelt with arm/tools/tool_claim_orders.h.
//
// Not here: the classes (one source each in this folder), the groups of
// every tool (arm/tools/machining_tool.h).
#pragma once

#include "arm/tools/machining_tool.h"
#include "arm/tools/tool_claim_orders.h"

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
