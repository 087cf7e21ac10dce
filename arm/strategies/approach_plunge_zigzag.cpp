// Plunge_zigzag's table: the tool orientation, the zigzag's "plunge width"
// and its "plunge angle".
#include "arm/strategies/approach_retract_strategy.h"

namespace {
// The angle shares "plunge angle" with Plunge_helix and Plunge_ramp; of the seven classes only
// this one uses "plunge width".
constexpr ArmNodeRow kNodes[] = {ARM_ANGLE_MEASURE_NODES("angle", "plunge angle"),
                                 ARM_LENGTH_MEASURE_NODES("width", "plunge width")};
// Attribute rows follow the interface's order, width then angle, while the node rows put the angle
// first.
constexpr ArmAttrRow kAttributes[] = {ARM_PROPERTY_ITEM_ATTRIBUTE("width", "width"),
                                      ARM_PROPERTY_ITEM_ATTRIBUTE("angle", "angle")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

// Three claim entries, one per attribute, joined into one string by the ";" literals; 0 sets no
// remove option.
ARM_APPROACH_STRATEGY_CLASS_DEF(Plunge_zigzag, "plunge zigzag", &kOwn, ARM_ATTRS_Plunge_zigzag,
                                ARM_PROPERTY_CLAIMS("width", "width", _property_rep, _rep, _property, _item) ";"
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _item, _property, _rep,
                                                    _property_rep) ";"
                                ARM_PROPERTY_CLAIMS("angle", "angle", _item, _property, _property_rep, _rep), 0)
