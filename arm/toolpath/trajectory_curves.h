// The curve and deviation attributes that the two trajectory classes on a
// machining_toolpath share (cutter location and cutter contact): the basic
// curve, tool axis, tool reference direction and surface normal, each a
// bounded curve in a representation of an action property of the root,
// and the path and tool axis maximum deviations. The classes differ in the
// name of the surface normal's representation attribute, which each adds
// with ARM_SURFACE_NORMAL_REP, and in what else they carry.
//
// Not here: the toolpath and trajectory fragments (toolpath.h).
#pragma once

#include "arm/framework/arm_engine.h"

// The nodes of all six paths; claim orders are in the attribute rows.
extern const ArmFragment kArmTrajectoryCurvesFragment;

// The surface normal's representation under the class's attribute name.
#define ARM_SURFACE_NORMAL_REP(attr)                                                    \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = "surface_normal_rep",              \
     .claim = "surface_normal_property surface_normal_property_rep surface_normal_rep", \
     .clears = "surface_normal_curve", .flags = kArmSkipWalk}
