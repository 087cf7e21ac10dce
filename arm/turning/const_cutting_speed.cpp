// Const_cutting_speed's table: the surface speed and the greatest
// rotational speed, two named measure items in the root's own items.
#include "arm/turning/spindle_speeds.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_SPEED_ITEM_NODE("speed_item", "surface speed"),
    ARM_SPEED_ITEM_NODE("max_speed_item", "maximum rotational speed"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"max_speed", ArmKind::kSingle, "max_speed_item", nullptr, "max_speed_item", nullptr, nullptr, nullptr, nullptr, 0},
    {"speed", ArmKind::kSingle, "speed_item", nullptr, "speed_item", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Const_cutting_speed(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Const_cutting_speed = {
    "Const_cutting_speed",
    "machining_spindle_speed_representation",
    nullptr,
    nullptr,
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Const_cutting_speed::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Const_cutting_speed, kBinds)
