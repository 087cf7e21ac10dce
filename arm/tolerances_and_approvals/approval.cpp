// Approval's table: its approving persons and organizations and its dates
// (the instances whose authorized_approval or dated_approval names the
// root), its status and its purpose (the root's level).
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"approving", nullptr, "approval_person_organization", nullptr, nullptr, ArmLink::kInverse,
     "authorized_approval", nullptr, nullptr, nullptr, nullptr, nullptr,
     "its_approving_person_organization", 0},
    {"status_node", nullptr, "approval_status", nullptr, nullptr, ArmLink::kForward, "status",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"dated", nullptr, "approval_date_time", nullptr, nullptr, ArmLink::kInverse, "dated_approval",
     nullptr, nullptr, nullptr, nullptr, nullptr, "date_time", 0},
};
constexpr ArmAttrRow kAttributes[] = {
    {"its_approving_person_organization", ArmKind::kAggregate, "approving", nullptr,
     "root approving", nullptr, nullptr, nullptr, nullptr, 0},
    {"status", ArmKind::kSingle, "status_node", nullptr, "status_node", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"purpose", ArmKind::kText, nullptr, "level", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"date_time", ArmKind::kAggregate, "dated", nullptr, "root dated", nullptr, nullptr, nullptr,
     nullptr, 0},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approval, "approval", "level=", nullptr, kArmRemoveAnswersKept)
