// Plunge_ramp's table: the tool orientation and the ramp's "plunge angle".
#include "arm/strategies/approach_retract_strategy.h"

namespace {
// Same "plunge angle" property as Plunge_helix and Plunge_zigzag, so an angle put through any of
// the three is read by the others.
constexpr ArmNodeRow kNodes[] = {ARM_ANGLE_MEASURE_NODES("angle", "plunge angle")};
constexpr ArmAttrRow kAttributes[] = {ARM_PROPERTY_ITEM_ATTRIBUTE("angle", "angle")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

// Both claim entries form one string through the ";" literal; 0 sets no remove option.
ARM_APPROACH_STRATEGY_CLASS_DEF(Plunge_ramp, "plunge ramp", &kOwn, ARM_ATTRS_Plunge_ramp,
                                ARM_PROPERTY_CLAIMS("angle", "angle", _property, _rep, _item, _property_rep) ";"
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _property_rep, _item,
                                                    _property, _rep), 0)
