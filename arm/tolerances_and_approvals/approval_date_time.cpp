// Approval_date_time's table: the role is the name of the object role of a
// role association that names the root; date and date-time are the two
// choices of the root's date_time select.
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"role_association", nullptr, "role_association", nullptr, nullptr, ArmLink::kInverse,
     "item_with_role", "_approval_date_time", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"object_role", "role_association", "object_role", nullptr, nullptr, ArmLink::kForward, "role",
     nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"date_node", nullptr, "date", nullptr, nullptr, ArmLink::kForward, "date_time", "_date",
     nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"date_and_time_node", nullptr, "date_and_time", nullptr, nullptr, ArmLink::kForward,
     "date_time", "_date_and_time", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kAttributes[] = {
    {"role", ArmKind::kText, "object_role", "name", "role_association object_role", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"date", ArmKind::kSingle, "date_node", nullptr, "date_node", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"date_time", ArmKind::kSingle, "date_and_time_node", nullptr, "date_and_time_node", nullptr,
     nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kOwn{kNodes, kAttributes, "date date_time"};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approval_date_time, "approval_date_time", nullptr, nullptr, 0)
