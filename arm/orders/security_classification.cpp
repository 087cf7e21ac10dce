// Security_classification's table: the people and the dates and times
// are assignments whose items hold the root, one per element; the
// approval the assigned approval of an approval assignment of the root;
// the level a security_classification_level; the description the root's
// purpose. No text is tested.
#include "arm/orders/orders.h"

namespace {

#define ARM_CLASSIFIED_BY(name_arg, entity_arg, element_arg)                                           \
    {.name = name_arg, .entity = entity_arg, .link = ArmLink::kInverseAggregate, .attribute = "items", \
     .selects = "_security_classification", .element = element_arg}

constexpr ArmNodeRow kNodes[] = {
    ARM_CLASSIFIED_BY("time_assignment", "applied_date_and_time_assignment", "time"),
    ARM_CLASSIFIED_BY("approval_assignment", "applied_approval_assignment", nullptr),
    {.name = "approval", .parent = "approval_assignment", .entity = "approval", .link = ArmLink::kForward,
     .attribute = "assigned_approval", .created = "level="},
    ARM_CLASSIFIED_BY("person_assignment", "applied_person_and_organization_assignment", "person"),
    {.name = "level", .entity = "security_classification_level", .link = ArmLink::kForward,
     .attribute = "security_level", .created = "name="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "time", .kind = ArmKind::kAggregate, .leaf = "time_assignment", .claim = "time_assignment root"},
    {.name = "its_approval", .kind = ArmKind::kSingle, .leaf = "approval", .claim = "approval_assignment approval"},
    {.name = "person", .kind = ArmKind::kAggregate, .leaf = "person_assignment", .claim = "root person_assignment"},
    {.name = "description", .kind = ArmKind::kText, .value = "purpose"},
    {.name = "classification_level", .kind = ArmKind::kText, .leaf = "level", .value = "name", .claim = "level"},
};

ARM_OWN_TABLE(Security_classification)

}  // namespace

ARM_OWN_CLASS_DEF(Security_classification, "security_classification", nullptr, nullptr, kArmRemoveAnswersKept)

#undef ARM_CLASSIFIED_BY
