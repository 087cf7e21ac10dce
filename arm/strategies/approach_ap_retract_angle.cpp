// Ap_retract_angle's table: the tool orientation, the "travel length" and
// the "travel angle" (which no plunge strategy reads).
#include "arm/strategies/approach_retract_strategy.h"

namespace {
// The second text names the property; the first is the node prefix that the attribute rows and
// claims below refer to.
constexpr ArmNodeRow kNodes[] = {ARM_ANGLE_MEASURE_NODES("angle", "travel angle"),
                                 ARM_LENGTH_MEASURE_NODES("travel_length", "travel length")};
// Attribute rows keep the interface's order, travel length before angle, though the node rows list
// the angle first.
constexpr ArmAttrRow kAttributes[] = {ARM_PROPERTY_ITEM_ATTRIBUTE("travel_length", "travel_length"),
                                      ARM_PROPERTY_ITEM_ATTRIBUTE("angle", "angle")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

// The three claim entries become one string through the ";" literals; 0 sets no remove option,
// where Along_path passes kArmRemoveAnswersKept.
ARM_APPROACH_STRATEGY_CLASS_DEF(Ap_retract_angle, "approach retract angle", &kOwn,
                                ARM_ATTRS_Ap_retract_angle,
                                ARM_PROPERTY_CLAIMS("travel_length", "travel_length", _item, _property, _rep,
                                                    _property_rep) ";"
                                ARM_PROPERTY_CLAIMS("angle", "angle", _property_rep, _property, _rep, _item) ";"
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _property_rep, _item,
                                                    _property, _rep), 0)
