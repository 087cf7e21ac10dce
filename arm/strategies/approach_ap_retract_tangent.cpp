// Ap_retract_tangent's table: the tool orientation and the "travel radius".
#include "arm/strategies/approach_retract_strategy.h"

namespace {
// Its property name "travel radius" differs from Plunge_helix's "plunge radius", so the two radii
// are not shared by name.
constexpr ArmNodeRow kNodes[] = {ARM_LENGTH_MEASURE_NODES("radius", "travel radius")};
constexpr ArmAttrRow kAttributes[] = {ARM_PROPERTY_ITEM_ATTRIBUTE("radius", "radius")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

// The radius claim entry joins the tool orientation's through the ";" literal into one claims
// string; 0 leaves the remove option unset.
ARM_APPROACH_STRATEGY_CLASS_DEF(Ap_retract_tangent, "approach retract tangent", &kOwn,
                                ARM_ATTRS_Ap_retract_tangent,
                                ARM_PROPERTY_CLAIMS("radius", "radius", _rep, _property_rep, _item, _property) ";"
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _rep, _item, _property_rep,
                                                    _property), 0)
