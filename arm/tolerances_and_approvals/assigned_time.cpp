// Assigned_time's table: a date and time in a date-time role.
#include "arm/tolerances_and_approvals/assignments.h"

ARM_ASSIGNED_CLASS_DEF(Assigned_time, "applied_date_and_time_assignment", "date_and_time_value",
                       "assigned_date_and_time", "date_and_time", nullptr, "date_time_role")
