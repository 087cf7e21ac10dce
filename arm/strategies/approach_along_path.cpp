// Along_path's table: the tool orientation and the toolpaths to follow,
// each tied to the root by a machining_toolpath_sequence_relationship of
// its own. Unlike an operation's toolpaths these carry no key: the
// relationship's sequence position is neither written nor read.
#include "arm/strategies/approach_retract_strategy.h"

namespace {
constexpr ArmNodeRow kNodes[] = {
    {.name = "path_relationship", .entity = "machining_toolpath_sequence_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$", .element = "path"},
    {.name = "path_toolpath", .parent = "path_relationship", .entity = "machining_toolpath", .link = ArmLink::kForward,
     .attribute = "related_method", .created = "description=$;purpose=;consequence=;name=", .element = "path"},
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "path", .kind = ArmKind::kAggregate, .leaf = "path_toolpath",
     .claim = "path_toolpath path_relationship root"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
}  // namespace

ARM_APPROACH_STRATEGY_CLASS_DEF(Along_path, "along path", &kOwn, ARM_ATTRS_Along_path,
                                ARM_PROPERTY_CLAIMS("tool_orientation", "orientation", _property_rep, _property,
                                                    _rep, _item), kArmRemoveAnswersKept)
