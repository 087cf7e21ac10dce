// Plunge_toolaxis's table: the tool orientation alone.
#include "arm/strategies/approach_retract_strategy.h"

// The empty own argument leaves kFragments with the tool orientation's rows alone, and
// ARM_NO_ATTRS adds nothing to kBinds.
ARM_APPROACH_STRATEGY_CLASS_DEF(Plunge_toolaxis, "plunge toolaxis", , ARM_NO_ATTRS,
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _property, _rep, _item,
                                                    _property_rep), 0)
