// The rows of the styled models' identifier (an id_attribute that
// selects the root), description (a description_attribute that selects
// it) and version (the assigned id of an identification assignment whose
// items hold the root, with a role "version"; the role is no node of the
// version's path, but the search takes only an assignment whose role is
// named so).
#include "arm/presentation/presentation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "id_attribute", .entity = "id_attribute", .link = ArmLink::kInverse, .attribute = "identified_item",
     .selects = "_representation", .created = "attribute_value="},
    {.name = "description_attribute", .entity = "description_attribute", .link = ArmLink::kInverse,
     .attribute = "described_item", .selects = "_representation", .created = "attribute_value="},
    {.name = "version_assignment", .entity = "applied_identification_assignment", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_representation", .created = "assigned_id="},
    {.name = "version_role", .parent = "version_assignment", .entity = "identification_role",
     .link = ArmLink::kForward, .attribute = "role", .created = "description=", .always = "name=version",
     .tests = "name=version", .flags = kArmSideNode},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "model_id", .kind = ArmKind::kText, .leaf = "id_attribute", .value = "attribute_value",
     .claim = "id_attribute"},
    {.name = "description", .kind = ArmKind::kText, .leaf = "description_attribute", .value = "attribute_value",
     .claim = "description_attribute"},
    {.name = "version_id", .kind = ArmKind::kText, .leaf = "version_assignment", .value = "assigned_id",
     .claim = "version_role version_assignment"},
};

}  // namespace

const ArmFragment kArmStyledModelFragment{kNodes, kAttributes};
