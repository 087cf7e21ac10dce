// Assigned_organization's table: an organization (made with empty id, name
// and description) in an organization role.
#include "arm/tolerances_and_approvals/assignments.h"

ARM_ASSIGNED_CLASS_DEF(Assigned_organization, "applied_organization_assignment",
                       "organization_value", "assigned_organization", "organization",
                       "id=;name=;description=", "organization_role")
