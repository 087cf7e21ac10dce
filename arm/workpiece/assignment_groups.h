// Node rows of the assignment groups that come back on many ARM classes:
// people, organizations, dates, times, approvals and security
// classifications assigned to a level node (the root, a formation, a
// product) through an applied assignment whose `items` set holds a select
// of that node. Each macro expands to complete ArmNodeRow initialisers for
// an aggregate attribute's element nodes.
//
// Not here: the attribute rows (each class names the value node and its
// claims).
#pragma once

#include "arm/framework/arm_engine.h"

// One assignment node named `node` of `entity` on the level node `level`
// ("root" is nullptr) whose items member chooses `alternative`.
#define ARM_ASSIGNMENT_NODE(node, level, entity_arg, alternative, attr)                                             \
    {.name = node, .parent = level, .entity = entity_arg, .link = ArmLink::kInverseAggregate, .attribute = "items", \
     .selects = alternative, .element = attr}

// An approval assignment and the approval it assigns (the value).
#define ARM_APPROVAL_NODES(prefix, level, alternative, attr)                                            \
    ARM_ASSIGNMENT_NODE(prefix "_assignment", level, "applied_approval_assignment", alternative, attr), \
    {.name = prefix, .parent = prefix "_assignment", .entity = "approval", .link = ArmLink::kForward,   \
     .attribute = "assigned_approval", .created = "level=", .element = attr}
