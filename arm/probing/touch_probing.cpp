// The rows of Touch_probing_IF: the measured offset.
#include "arm/probing/probing.h"

namespace {

// The measured offset is an expression_representation_item among the items of the chain's
// representation node measured_offset_rep, made with an empty name, so the leaf sits one level
// below the chain's representation.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("measured_offset", "measured offset", "measured_offset_rep", "representation",
                             arm_factory_context_representation, "$"),
    {.name = "measured_offset", .parent = "measured_offset_rep", .entity = "expression_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

// Single-valued, read and written at the leaf node of the same name; the fragment defines no class
// of its own.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "measured_offset", .kind = ArmKind::kSingle, .leaf = "measured_offset"},
};

}  // namespace

const ArmFragment kArmTouchProbingFragment{kNodes, kAttributes};
