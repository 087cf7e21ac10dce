// Assigned_person's table: a person in an organization, in a person and
// organization role.
#include "arm/tolerances_and_approvals/assignments.h"

ARM_ASSIGNED_CLASS_DEF(Assigned_person, "applied_person_and_organization_assignment",
                       "person_and_organization_value", "assigned_person_and_organization",
                       "person_and_organization", nullptr, "person_and_organization_role")
