// Plunge_helix's table: the tool orientation, the helix's "plunge radius"
// and its "plunge angle".
#include "arm/strategies/approach_retract_strategy.h"

namespace {
// "plunge angle" is the same property name Plunge_ramp and Plunge_zigzag use, so a helix reads the
// angle a ramp or zigzag wrote on the same root, and the other way round.
constexpr ArmNodeRow kNodes[] = {ARM_LENGTH_MEASURE_NODES("radius", "plunge radius"),
                                 ARM_ANGLE_MEASURE_NODES("angle", "plunge angle")};
constexpr ArmAttrRow kAttributes[] = {ARM_PROPERTY_ITEM_ATTRIBUTE("radius", "radius"),
                                      ARM_PROPERTY_ITEM_ATTRIBUTE("angle", "angle")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

// Three claim entries, one per attribute, joined by the ";" literals; 0 sets no remove option.
ARM_APPROACH_STRATEGY_CLASS_DEF(Plunge_helix, "plunge helix", &kOwn, ARM_ATTRS_Plunge_helix,
                                ARM_PROPERTY_CLAIMS("radius", "radius", _rep, _property, _item, _property_rep) ";"
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _property, _property_rep,
                                                    _rep, _item) ";"
                                ARM_PROPERTY_CLAIMS("angle", "angle", _item, _rep, _property_rep, _property), 0)
