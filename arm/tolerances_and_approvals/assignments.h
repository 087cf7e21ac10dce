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
#define ARM_ASSIGNED_CLASS_DEF(C, root, attr, link, value_entity, made_texts, role_entity)        \
    namespace {                                                                                   \
    constexpr ArmNodeRow kNodes[] = {                                                             \
        {"value_node", nullptr, value_entity, nullptr, nullptr, ArmLink::kForward, link, nullptr, \
         made_texts, nullptr, nullptr, nullptr, nullptr, 0},                                      \
        {"role_node", nullptr, role_entity, nullptr, nullptr, ArmLink::kForward, "role", nullptr, \
         "name=", nullptr, nullptr, nullptr, nullptr, 0},                                         \
    };                                                                                            \
    constexpr ArmAttrRow kAttributes[] = {                                                        \
        {attr, ArmKind::kSingle, "value_node", nullptr, "value_node", nullptr, nullptr, nullptr,  \
         nullptr, 0},                                                                             \
        {"role", ArmKind::kText, "role_node", "name", "role_node", nullptr, nullptr, nullptr,     \
         nullptr, 0},                                                                             \
    };                                                                                            \
    constexpr ArmFragment kOwn{kNodes, kAttributes};                                              \
    }                                                                                             \
    ARM_PLAIN_CLASS_DEF(C, root, nullptr, nullptr, 0)
