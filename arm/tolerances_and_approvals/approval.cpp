// Approval's table: its approving persons and organizations and its dates
// (the instances whose authorized_approval or dated_approval names the
// root), its status and its purpose (the root's level).
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "approving", .entity = "approval_person_organization", .link = ArmLink::kInverse,
     .attribute = "authorized_approval", .element = "its_approving_person_organization"},
    {.name = "status_node", .entity = "approval_status", .link = ArmLink::kForward, .attribute = "status",
     .created = "name="},
    {.name = "dated", .entity = "approval_date_time", .link = ArmLink::kInverse, .attribute = "dated_approval",
     .element = "date_time"},
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_approving_person_organization", .kind = ArmKind::kAggregate, .leaf = "approving",
     .claim = "root approving"},
    {.name = "status", .kind = ArmKind::kSingle, .leaf = "status_node", .claim = "status_node"},
    {.name = "purpose", .kind = ArmKind::kText, .value = "level"},
    {.name = "date_time", .kind = ArmKind::kAggregate, .leaf = "dated", .claim = "root dated"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approval, "approval", "level=", nullptr, kArmRemoveAnswersKept)
