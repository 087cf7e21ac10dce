// Security_classification_assignment's table: the classification the
// assignment assigns, made with empty name and purpose. The things
// classified (the root's items) belong to no attribute.
#include "arm/orders/orders.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"classification", nullptr, "security_classification", nullptr, nullptr, ArmLink::kForward,
     "assigned_security_classification", nullptr, "name=;purpose=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"classification", ArmKind::kSingle, "classification", nullptr, "classification", nullptr, nullptr, nullptr,
     nullptr, 0},
};

ARM_OWN_TABLE(Security_classification_assignment)

}  // namespace

ARM_OWN_CLASS_DEF(Security_classification_assignment, "applied_security_classification_assignment", nullptr, nullptr, 0)
