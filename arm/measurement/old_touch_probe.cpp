// Old_touch_probe's table: the identifier item in the root's own items
// (any descriptive item is taken; one the class makes is named "touch
// probe").
#include "arm/measurement/old_touch_probe.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"id_item", nullptr, "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=touch probe;description=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_id", ArmKind::kText, "id_item", "description", "id_item", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Old_touch_probe(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Old_touch_probe = {
    "Old_touch_probe",
    "representation",
    "",
    "name=touch probe",
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Old_touch_probe::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Old_touch_probe, kBinds)
