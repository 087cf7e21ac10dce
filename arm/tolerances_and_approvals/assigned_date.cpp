// Assigned_date's table: a date in a date role.
#include "arm/tolerances_and_approvals/assignments.h"

ARM_ASSIGNED_CLASS_DEF(Assigned_date, "applied_date_assignment", "date_value", "assigned_date",
                       "date", nullptr, "date_role")
