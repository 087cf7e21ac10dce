// Approval_date_time's table: the role is the name of the object role of a
// role association that names the root; date and date-time are the two
// choices of the root's date_time select.
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "role_association", .entity = "role_association", .link = ArmLink::kInverse,
     .attribute = "item_with_role", .selects = "_approval_date_time"},
    {.name = "object_role", .parent = "role_association", .entity = "object_role", .link = ArmLink::kForward,
     .attribute = "role", .created = "name=;description="},
    {.name = "date_node", .entity = "date", .link = ArmLink::kForward, .attribute = "date_time", .selects = "_date"},
    {.name = "date_and_time_node", .entity = "date_and_time", .link = ArmLink::kForward, .attribute = "date_time",
     .selects = "_date_and_time"},
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "role", .kind = ArmKind::kText, .leaf = "object_role", .value = "name",
     .claim = "role_association object_role"},
    {.name = "date", .kind = ArmKind::kSingle, .leaf = "date_node", .claim = "date_node"},
    {.name = "date_time", .kind = ArmKind::kSingle, .leaf = "date_and_time_node", .claim = "date_and_time_node"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes, "date date_time"};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approval_date_time, "approval_date_time", nullptr, nullptr, 0)
