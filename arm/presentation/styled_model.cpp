// The rows of the styled models' identifier (an id_attribute that
// selects the root), description (a description_attribute that selects
// it) and version (the assigned id of an identification assignment whose
// items hold the root, with a role "version"; the role is no node of the
// version's path, but the search takes only an assignment whose role is
// named so).
#include "arm/presentation/presentation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"id_attribute", nullptr, "id_attribute", nullptr, nullptr, ArmLink::kInverse, "identified_item",
     "_representation", "attribute_value=", nullptr, nullptr, nullptr, nullptr, 0},
    {"description_attribute", nullptr, "description_attribute", nullptr, nullptr, ArmLink::kInverse,
     "described_item", "_representation", "attribute_value=", nullptr, nullptr, nullptr, nullptr, 0},
    {"version_assignment", nullptr, "applied_identification_assignment", nullptr, nullptr,
     ArmLink::kInverseAggregate, "items", "_representation", "assigned_id=", nullptr, nullptr, nullptr, nullptr, 0},
    {"version_role", "version_assignment", "identification_role", nullptr, nullptr, ArmLink::kForward, "role",
     nullptr, "description=", "name=version", "name=version", nullptr, nullptr, kArmSideNode},
};

constexpr ArmAttrRow kAttributes[] = {
    {"model_id", ArmKind::kText, "id_attribute", "attribute_value", "id_attribute", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"description", ArmKind::kText, "description_attribute", "attribute_value", "description_attribute", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"version_id", ArmKind::kText, "version_assignment", "assigned_id", "version_role version_assignment", nullptr,
     nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmStyledModelFragment{kNodes, kAttributes};
