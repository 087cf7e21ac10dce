// Const_cutting_speed's table: the surface speed and the greatest
// rotational speed, two named measure items in the root's own items.
#include "arm/turning/spindle_speeds.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_SPEED_ITEM_NODE("speed_item", "surface speed"),
    ARM_SPEED_ITEM_NODE("max_speed_item", "maximum rotational speed"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "max_speed", .kind = ArmKind::kSingle, .leaf = "max_speed_item", .claim = "max_speed_item"},
    {.name = "speed", .kind = ArmKind::kSingle, .leaf = "speed_item", .claim = "speed_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Const_cutting_speed(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Const_cutting_speed = {
    .name = "Const_cutting_speed",
    .root = "machining_spindle_speed_representation",
    .fragments = kFragments,
    .create_for_root = &Const_cutting_speed::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Const_cutting_speed, kBinds)
