// Approving_person_organization's table: organization and
// person-and-organization are the two choices of the root's
// person_organization select; the role is the text of its approval role;
// the approval date is the date and time of a date-and-time assignment
// whose items name the root and whose role is named "sign off" (a role
// kept when the date is unset, and used again by the next put).
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "organization_node", .entity = "organization", .link = ArmLink::kForward,
     .attribute = "person_organization", .selects = "_organization", .created = "id=;name=;description="},
    {.name = "sign_off_assignment", .entity = "applied_date_and_time_assignment", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_approval_person_organization"},
    {.name = "sign_off_role", .parent = "sign_off_assignment", .entity = "date_time_role", .link = ArmLink::kForward,
     .attribute = "role", .always = "name=sign off", .tests = "name=sign off", .flags = kArmSideNode},
    {.name = "sign_off_date", .parent = "sign_off_assignment", .entity = "date_and_time", .link = ArmLink::kForward,
     .attribute = "assigned_date_and_time"},
    {.name = "approval_role", .entity = "approval_role", .link = ArmLink::kForward, .attribute = "role",
     .created = "role="},
    {.name = "person_organization_node", .entity = "person_and_organization", .link = ArmLink::kForward,
     .attribute = "person_organization", .selects = "_person_and_organization"},
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_organization", .kind = ArmKind::kSingle, .leaf = "organization_node", .claim = "organization_node"},
    {.name = "approval_date", .kind = ArmKind::kSingle, .leaf = "sign_off_date",
     .claim = "sign_off_date sign_off_role sign_off_assignment"},
    {.name = "role", .kind = ArmKind::kText, .leaf = "approval_role", .value = "role", .claim = "approval_role"},
    {.name = "its_person_organization", .kind = ArmKind::kSingle, .leaf = "person_organization_node",
     .claim = "person_organization_node"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes, "its_organization its_person_organization"};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approving_person_organization, "approval_person_organization", nullptr, nullptr, 0)
