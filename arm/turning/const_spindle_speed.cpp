// Const_spindle_speed's table: the rotational speed, a measure item named
// "rotational speed" in the root's own items.
#include "arm/turning/spindle_speeds.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_SPEED_ITEM_NODE("rot_speed_item", "rotational speed"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "rot_speed", .kind = ArmKind::kSingle, .leaf = "rot_speed_item", .claim = "rot_speed_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Const_spindle_speed(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Const_spindle_speed = {
    .name = "Const_spindle_speed",
    .root = "machining_spindle_speed_representation",
    .fragments = kFragments,
    .create_for_root = &Const_spindle_speed::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Const_spindle_speed, kBinds)
