// The shared rows of the compensation families: the definitions' root
// texts and the stages' subtract text.
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// Both texts are read straight off the root entity: purpose from its "purpose" attribute and
// its_id from its "name" attribute.
constexpr ArmAttrRow kDefinitionAttributes[] = {
    {.name = "purpose", .kind = ArmKind::kText, .value = "purpose"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

// The subtract chain ends in a descriptive_representation_item among the representation's items;
// its test accepts the description "subtract compensation" or "add compensation", so either text
// finds the same item.
constexpr ArmNodeRow kStageNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("subtract", "subtract", "subtract_rep", "representation", arm_factory_representation,
                             "$"),
    {.name = "subtract_item", .parent = "subtract_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",
     .tests = "description=subtract compensation|add compensation"},
};

// The subtract value is the chosen item's description, the text its test matched.
constexpr ArmAttrRow kStageAttributes[] = {
    {.name = "subtract", .kind = ArmKind::kText, .leaf = "subtract_item", .value = "description",
     .flags = kArmConstantText},
};

}  // namespace

// With no node rows of its own, this fragment reads its attributes from the root alone.
const ArmFragment kArmCompensationDefinitionFragment{{}, kDefinitionAttributes};
// Single_pass and Sequence_pass list this fragment before their own, so subtract comes first.
const ArmFragment kArmCompensationStageFragment{kStageNodes, kStageAttributes};
