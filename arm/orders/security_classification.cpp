// Security_classification's table: the people and the dates and times
// are assignments whose items hold the root, one per element; the
// approval the assigned approval of an approval assignment of the root;
// the level a security_classification_level; the description the root's
// purpose. No text is tested.
#include "arm/orders/orders.h"

namespace {

#define ARM_CLASSIFIED_BY(name, entity, element)                                                               \
    {name, nullptr, entity, nullptr, nullptr, ArmLink::kInverseAggregate, "items", "_security_classification",  \
     nullptr, nullptr, nullptr, nullptr, element, 0}

constexpr ArmNodeRow kNodes[] = {
    ARM_CLASSIFIED_BY("time_assignment", "applied_date_and_time_assignment", "time"),
    ARM_CLASSIFIED_BY("approval_assignment", "applied_approval_assignment", nullptr),
    {"approval", "approval_assignment", "approval", nullptr, nullptr, ArmLink::kForward, "assigned_approval",
     nullptr, "level=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_CLASSIFIED_BY("person_assignment", "applied_person_and_organization_assignment", "person"),
    {"level", nullptr, "security_classification_level", nullptr, nullptr, ArmLink::kForward, "security_level",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"time", ArmKind::kAggregate, "time_assignment", nullptr, "time_assignment root", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_approval", ArmKind::kSingle, "approval", nullptr, "approval_assignment approval", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"person", ArmKind::kAggregate, "person_assignment", nullptr, "root person_assignment", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"description", ArmKind::kText, nullptr, "purpose", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"classification_level", ArmKind::kText, "level", "name", "level", nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Security_classification)

}  // namespace

ARM_OWN_CLASS_DEF(Security_classification, "security_classification", nullptr, nullptr, kArmRemoveAnswersKept)

#undef ARM_CLASSIFIED_BY
