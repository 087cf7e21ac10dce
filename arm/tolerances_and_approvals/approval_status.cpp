// Approval_status's table: the status name is the root's name.
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmAttrRow kAttributes[] = {
    {.name = "status_name", .kind = ArmKind::kText, .value = "name"},
};
constexpr ArmFragment kOwn{{}, kAttributes};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approval_status, "approval_status", "name=", nullptr, 0)
