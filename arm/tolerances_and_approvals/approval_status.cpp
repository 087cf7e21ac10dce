// Approval_status's table: the status name is the root's name.
#include "arm/tolerances_and_approvals/approvals.h"

namespace {

constexpr ArmAttrRow kAttributes[] = {
    {"status_name", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
};
constexpr ArmFragment kOwn{{}, kAttributes};

}  // namespace

ARM_PLAIN_CLASS_DEF(Approval_status, "approval_status", "name=", nullptr, 0)
