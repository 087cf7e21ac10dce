// Tolerance_zone's table: one "_geometric_tolerance" select of the root's
// defining_tolerance per element (the tolerance made with empty texts when
// none is given), and the form named by form_type.
#include "arm/datums/tolerance_zone.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "tolerance", .entity = "geometric_tolerance", .link = ArmLink::kForwardAggregate,
     .attribute = "defining_tolerance", .selects = "_geometric_tolerance", .created = "name=;description=",
     .element = "zone_for"},
    {.name = "form", .entity = "tolerance_zone_form", .link = ArmLink::kForward, .attribute = "form",
     .created = "name="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "zone_for", .kind = ArmKind::kAggregate, .leaf = "tolerance", .claim = "tolerance root"},
    {.name = "form_type", .kind = ArmKind::kText, .leaf = "form", .value = "name", .claim = "form"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Tolerance_zone(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Tolerance_zone = {
    .name = "Tolerance_zone",
    .root = "tolerance_zone",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Tolerance_zone::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Tolerance_zone, kBinds)
