// The shared rows of the compensation families: the definitions' root
// texts and the stages' subtract text.
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmAttrRow kDefinitionAttributes[] = {
    {"purpose", ArmKind::kText, nullptr, "purpose", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kStageNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("subtract", "subtract", "subtract_rep", "representation", arm_factory_representation,
                             "$"),
    {"subtract_item", "subtract_rep", "descriptive_representation_item", nullptr, nullptr,
     ArmLink::kForwardAggregate, "items", nullptr, "name=", nullptr,
     "description=subtract compensation|add compensation", nullptr, nullptr, 0},
};

constexpr ArmAttrRow kStageAttributes[] = {
    {"subtract", ArmKind::kText, "subtract_item", "description", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmConstantText},
};

}  // namespace

const ArmFragment kArmCompensationDefinitionFragment{{}, kDefinitionAttributes};
const ArmFragment kArmCompensationStageFragment{kStageNodes, kStageAttributes};
