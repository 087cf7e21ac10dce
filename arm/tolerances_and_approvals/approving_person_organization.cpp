// Approving_person_organization's table: organization and
// person-and-organization are the two choices of the root's
// person_organization select; the role is the text of its approval role;
// the approval date is the date and time of a date-and-time assignment
// whose items name the root and whose role is named "sign off" (a role
// kept when the date is unset, and used again by the next put).
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"organization_node", nullptr, "organization", nullptr, nullptr, ArmLink::kForward,
     "person_organization", "_organization", "id=;name=;description=", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"sign_off_assignment", nullptr, "applied_date_and_time_assignment", nullptr, nullptr,
     ArmLink::kInverseAggregate, "items", "_approval_person_organization", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0},
    {"sign_off_role", "sign_off_assignment", "date_time_role", nullptr, nullptr, ArmLink::kForward,
     "role", nullptr, nullptr, "name=sign off", "name=sign off", nullptr, nullptr, kArmSideNode},
    {"sign_off_date", "sign_off_assignment", "date_and_time", nullptr, nullptr, ArmLink::kForward,
     "assigned_date_and_time", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"approval_role", nullptr, "approval_role", nullptr, nullptr, ArmLink::kForward, "role",
     nullptr, "role=", nullptr, nullptr, nullptr, nullptr, 0},
    {"person_organization_node", nullptr, "person_and_organization", nullptr, nullptr,
     ArmLink::kForward, "person_organization", "_person_and_organization", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kAttributes[] = {
    {"its_organization", ArmKind::kSingle, "organization_node", nullptr, "organization_node",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"approval_date", ArmKind::kSingle, "sign_off_date", nullptr,
     "sign_off_date sign_off_role sign_off_assignment", nullptr, nullptr, nullptr, nullptr, 0},
    {"role", ArmKind::kText, "approval_role", "role", "approval_role", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_person_organization", ArmKind::kSingle, "person_organization_node", nullptr,
     "person_organization_node", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmFragment kOwn{kNodes, kAttributes, "its_organization its_person_organization"};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approving_person_organization, "approval_person_organization", nullptr, nullptr, 0)
