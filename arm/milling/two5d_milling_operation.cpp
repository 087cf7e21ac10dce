// The tables of the 2.5D milling interfaces: the milling strategy, a
// strategy relationship named "machining" whose related_method is a
// milling_type_strategy; and the cutting depths and allowances, each an
// action property of its own name whose representation holds a length
// measure item, the shape of the overcut length.
#include "arm/milling/two5d_milling_operation.h"

namespace {

constexpr ArmNodeRow kTwo5dStrategyNodes[] = {
    ARM_STRATEGY_NODES("machining", "machining", "machining_strategy", "milling_type_strategy"),
};

constexpr ArmAttrRow kTwo5dStrategyAttributes[] = {
    {.name = "its_machining_strategy", .kind = ArmKind::kSingle, .leaf = "machining_strategy",
     .claim = "machining_relationship machining_strategy"},
};

// One length measure: the chain `prefix`_property (named `word`),
// _property_rep, _rep and _item; claimed in path order unless the class
// says otherwise.
#define ARM_LENGTH_CHAIN_NODES(prefix, word)                                                                 \
    ARM_PROPERTY_CHAIN_NODES(prefix, word, prefix "_rep", "representation", arm_factory_representation, "$"), \
        ARM_LENGTH_ITEM_NODE(prefix "_item", prefix "_rep")
#define ARM_LENGTH_CHAIN_ATTR(attr, prefix)                                              \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix "_item",                     \
     .claim = prefix "_property " prefix "_property_rep " prefix "_rep " prefix "_item"}

constexpr ArmNodeRow kTwo5dAxialNodes[] = {ARM_LENGTH_CHAIN_NODES("axial", "axial cutting depth")};
constexpr ArmAttrRow kTwo5dAxialAttributes[] = {ARM_LENGTH_CHAIN_ATTR("axial_cutting_depth", "axial")};
constexpr ArmNodeRow kTwo5dRadialNodes[] = {ARM_LENGTH_CHAIN_NODES("radial", "radial cutting depth")};
constexpr ArmAttrRow kTwo5dRadialAttributes[] = {ARM_LENGTH_CHAIN_ATTR("radial_cutting_depth", "radial")};
constexpr ArmNodeRow kTwo5dSideNodes[] = {ARM_LENGTH_CHAIN_NODES("side", "allowance side")};
constexpr ArmAttrRow kTwo5dSideAttributes[] = {ARM_LENGTH_CHAIN_ATTR("allowance_side", "side")};
constexpr ArmNodeRow kTwo5dBottomNodes[] = {ARM_LENGTH_CHAIN_NODES("bottom", "allowance bottom")};
constexpr ArmAttrRow kTwo5dBottomAttributes[] = {ARM_LENGTH_CHAIN_ATTR("allowance_bottom", "bottom")};

}  // namespace

const ArmFragment kArmTwo5dMillingOperationFragment{kTwo5dStrategyNodes, kTwo5dStrategyAttributes};
const ArmFragment kArmAxialCuttingDepthFragment{kTwo5dAxialNodes, kTwo5dAxialAttributes};
const ArmFragment kArmRadialCuttingDepthFragment{kTwo5dRadialNodes, kTwo5dRadialAttributes};
const ArmFragment kArmAllowanceSideFragment{kTwo5dSideNodes, kTwo5dSideAttributes};
const ArmFragment kArmAllowanceBottomFragment{kTwo5dBottomNodes, kTwo5dBottomAttributes};

// This file's own table macros end here (class sources compile in batches).
#undef ARM_LENGTH_CHAIN_NODES
#undef ARM_LENGTH_CHAIN_ATTR
