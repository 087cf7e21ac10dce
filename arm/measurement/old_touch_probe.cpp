// Old_touch_probe's table: the identifier item in the root's own items
// (any descriptive item is taken; one the class makes is named "touch
// probe").
#include "arm/measurement/old_touch_probe.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "id_item", .entity = "descriptive_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=touch probe;description="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_id", .kind = ArmKind::kText, .leaf = "id_item", .value = "description", .claim = "id_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Old_touch_probe(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Old_touch_probe = {
    .name = "Old_touch_probe",
    .root = "representation",
    .kind_text = "",
    .init = "name=touch probe",
    .fragments = kFragments,
    .create_for_root = &Old_touch_probe::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Old_touch_probe, kBinds)
