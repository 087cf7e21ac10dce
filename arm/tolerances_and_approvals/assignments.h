// The assigned date, date-and-time, person-and-organization and
// organization: each on an applied assignment root whose assignment
// supertype holds the value (assigned_date, ...) and the role (a role
// entity whose name is the role text). One family: the four differ in
// their entities, attribute names and the order of their two attributes.
// The root's items are never read or written.
//
// Not here: the approval classes (approvals.h).
#pragma once

#include "arm/tolerances_and_approvals/approvals.h"

#define ARM_ATTRS_Assigned_date(X)     \
    X(Assigned_date, TEXT, role, char) \
    X(Assigned_date, SINGLE, date_value, stp_date)
#define ARM_ATTRS_Assigned_time(X)                                   \
    X(Assigned_time, SINGLE, date_and_time_value, stp_date_and_time) \
    X(Assigned_time, TEXT, role, char)
#define ARM_ATTRS_Assigned_person(X)                                                       \
    X(Assigned_person, SINGLE, person_and_organization_value, stp_person_and_organization) \
    X(Assigned_person, TEXT, role, char)
#define ARM_ATTRS_Assigned_organization(X)                                 \
    X(Assigned_organization, SINGLE, organization_value, stp_organization) \
    X(Assigned_organization, TEXT, role, char)

ARM_ENGINE_PLAIN_CLASS(Assigned_date)
ARM_ENGINE_PLAIN_CLASS(Assigned_time)
ARM_ENGINE_PLAIN_CLASS(Assigned_person)
ARM_ENGINE_PLAIN_CLASS(Assigned_organization)

// The family's table in a class source: the value attribute `attr` is the
// root's `link` to a `value_entity` (made with `made_texts`), the role
// text the name of the root's role, a `role_entity`.
#define ARM_ASSIGNED_CLASS_DEF(C, root, attr, link_arg, value_entity, made_texts, role_entity)                \
    namespace {                                                                                               \
    constexpr ArmNodeRow kNodes[] = {                                                                         \
        {.name = "value_node", .entity = value_entity, .link = ArmLink::kForward, .attribute = link_arg,      \
         .created = made_texts},                                                                              \
        {.name = "role_node", .entity = role_entity, .link = ArmLink::kForward, .attribute = "role",          \
         .created = "name="},                                                                                 \
    };                                                                                                        \
    constexpr ArmAttrRow kAttributes[] = {                                                                    \
        {.name = attr, .kind = ArmKind::kSingle, .leaf = "value_node", .claim = "value_node"},                \
        {.name = "role", .kind = ArmKind::kText, .leaf = "role_node", .value = "name", .claim = "role_node"}, \
    };                                                                                                        \
    constexpr ArmFragment kOwn{kNodes, kAttributes};                                                          \
    }                                                                                                         \
    ARM_PLAIN_CLASS_DEF(C, root, nullptr, nullptr, 0)
