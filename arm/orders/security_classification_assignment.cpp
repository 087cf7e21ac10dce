// Security_classification_assignment's table: the classification the
// assignment assigns, made with empty name and purpose. The things
// classified (the root's items) belong to no attribute.
#include "arm/orders/orders.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "classification", .entity = "security_classification", .link = ArmLink::kForward,
     .attribute = "assigned_security_classification", .created = "name=;purpose="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "classification", .kind = ArmKind::kSingle, .leaf = "classification", .claim = "classification"},
};

ARM_OWN_TABLE(Security_classification_assignment)

}  // namespace

ARM_OWN_CLASS_DEF(Security_classification_assignment, "applied_security_classification_assignment", nullptr, nullptr, 0)
