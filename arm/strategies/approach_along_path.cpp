// Along_path's table: the tool orientation and the toolpaths to follow,
// each tied to the root by a machining_toolpath_sequence_relationship of
// its own. Unlike an operation's toolpaths these carry no key: the
// relationship's sequence position is neither written nor read.
#include "arm/strategies/approach_retract_strategy.h"

namespace {
constexpr ArmNodeRow kNodes[] = {
    {"path_relationship", nullptr, "machining_toolpath_sequence_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, "path", 0},
    {"path_toolpath", "path_relationship", "machining_toolpath", nullptr, nullptr, ArmLink::kForward,
     "related_method", nullptr, "description=$;purpose=;consequence=;name=", nullptr, nullptr, nullptr, "path", 0},
};
constexpr ArmAttrRow kAttributes[] = {
    {"path", ArmKind::kAggregate, "path_toolpath", nullptr, "path_toolpath path_relationship root", nullptr, nullptr,
     nullptr, nullptr, 0},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

ARM_APPROACH_STRATEGY_CLASS_DEF(Along_path, "along path", &kOwn, ARM_ATTRS_Along_path,
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _property_rep, _property,
                                                    _rep, _item), kArmRemoveAnswersKept)
