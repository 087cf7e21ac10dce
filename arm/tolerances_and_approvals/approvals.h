// The approval classes: Approval (the approving persons and organizations,
// status, purpose and dates of an approval), Approval_status (a status
// name), Approval_date_time (when, with a role) and
// Approving_person_organization (who, in which role, signed off when). No
// class refers to another: an approval's elements are the
// approval_person_organization and approval_date_time instances that name
// it, on which the other two classes are found. Date and date-time, and
// organization and person-and-organization, are two choices of one select
// of the root: a put switches it; a put asked to unset first cuts the
// other choice.
//
// Not here: the assigned dates, times, persons and organizations
// (assignments.h).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Approval(X)                                                                   \
    X(Approval, AGGREGATE, its_approving_person_organization, stp_approval_person_organization) \
    X(Approval, SINGLE, status, stp_approval_status)                                            \
    X(Approval, TEXT, purpose, char)                                                            \
    X(Approval, AGGREGATE, date_time, stp_approval_date_time)
#define ARM_ATTRS_Approval_status(X) X(Approval_status, TEXT, status_name, char)
#define ARM_ATTRS_Approval_date_time(X)           \
    X(Approval_date_time, TEXT, role, char)       \
    X(Approval_date_time, SINGLE, date, stp_date) \
    X(Approval_date_time, SINGLE, date_time, stp_date_and_time)
#define ARM_ATTRS_Approving_person_organization(X)                               \
    X(Approving_person_organization, SINGLE, its_organization, stp_organization) \
    X(Approving_person_organization, SINGLE, approval_date, stp_date_and_time)   \
    X(Approving_person_organization, TEXT, role, char)                           \
    X(Approving_person_organization, SINGLE, its_person_organization, stp_person_and_organization)

// The table of a class of these on `root`: create_for_root(root, true)
// writes `init` into the root; its fragment is kOwn, its claim orders
// `claims`. The remove of an aggregate answers whether the element is still
// there (false once removed).
#define ARM_PLAIN_CLASS_DEF(C, root_arg, init_arg, claims_arg, remove)                                              \
    namespace {                                                                                                     \
    const ArmFragment* const kFragments[] = {&kOwn};                                                                \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_##C(ARM_BIND_ENTRY)};                                              \
    }                                                                                                               \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = "", .init = init_arg, \
        .fragments = kFragments, .claims = claims_arg, .create_for_root = &C::engine_create_for_root,               \
        .options = remove};                                                                                         \
    ARM_ENGINE_CLASS_DEF(C, kBinds)

ARM_ENGINE_PLAIN_CLASS(Approval)
ARM_ENGINE_PLAIN_CLASS(Approval_status)
ARM_ENGINE_PLAIN_CLASS(Approval_date_time)
ARM_ENGINE_PLAIN_CLASS(Approving_person_organization)
