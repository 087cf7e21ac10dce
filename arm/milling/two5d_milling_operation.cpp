// The tables of the 2.5D milling interfaces: the milling strategy, a
// strategy relationship named "machining" whose related_method is a
// milling_type_strategy; and the cutting depths and allowances, each an
// action property of its own name whose representation holds a length
// measure item, the shape of the overcut length.
#include "arm/milling/two5d_milling_operation.h"

namespace {

constexpr ArmNodeRow kStrategyNodes[] = {
    ARM_STRATEGY_NODES("machining", "machining", "machining_strategy", "milling_type_strategy"),
};

constexpr ArmAttrRow kStrategyAttributes[] = {
    {"its_machining_strategy", ArmKind::kSingle, "machining_strategy", nullptr,
     "machining_relationship machining_strategy", nullptr, nullptr, nullptr, nullptr, 0},
};

// One length measure: the chain `prefix`_property (named `word`),
// _property_rep, _rep and _item; claimed in path order unless the class
// says otherwise.
#define ARM_LENGTH_CHAIN_NODES(prefix, word)                                                                 \
    ARM_PROPERTY_CHAIN_NODES(prefix, word, prefix "_rep", "representation", arm_factory_representation, "$"), \
        ARM_LENGTH_ITEM_NODE(prefix "_item", prefix "_rep")
#define ARM_LENGTH_CHAIN_ATTR(attr, prefix)                                                                      \
    {attr, ArmKind::kSingle, prefix "_item", nullptr,                                                             \
     prefix "_property " prefix "_property_rep " prefix "_rep " prefix "_item", nullptr, nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kAxialNodes[] = {ARM_LENGTH_CHAIN_NODES("axial", "axial cutting depth")};
constexpr ArmAttrRow kAxialAttributes[] = {ARM_LENGTH_CHAIN_ATTR("axial_cutting_depth", "axial")};
constexpr ArmNodeRow kRadialNodes[] = {ARM_LENGTH_CHAIN_NODES("radial", "radial cutting depth")};
constexpr ArmAttrRow kRadialAttributes[] = {ARM_LENGTH_CHAIN_ATTR("radial_cutting_depth", "radial")};
constexpr ArmNodeRow kSideNodes[] = {ARM_LENGTH_CHAIN_NODES("side", "allowance side")};
constexpr ArmAttrRow kSideAttributes[] = {ARM_LENGTH_CHAIN_ATTR("allowance_side", "side")};
constexpr ArmNodeRow kBottomNodes[] = {ARM_LENGTH_CHAIN_NODES("bottom", "allowance bottom")};
constexpr ArmAttrRow kBottomAttributes[] = {ARM_LENGTH_CHAIN_ATTR("allowance_bottom", "bottom")};

}  // namespace

const ArmFragment kArmTwo5dMillingOperationFragment{kStrategyNodes, kStrategyAttributes};
const ArmFragment kArmAxialCuttingDepthFragment{kAxialNodes, kAxialAttributes};
const ArmFragment kArmRadialCuttingDepthFragment{kRadialNodes, kRadialAttributes};
const ArmFragment kArmAllowanceSideFragment{kSideNodes, kSideAttributes};
const ArmFragment kArmAllowanceBottomFragment{kBottomNodes, kBottomAttributes};
