// Tolerance_zone's table: one "_geometric_tolerance" select of the root's
// defining_tolerance per element (the tolerance made with empty texts when
// none is given), and the form named by form_type.
#include "arm/datums/tolerance_zone.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"tolerance", nullptr, "geometric_tolerance", nullptr, nullptr, ArmLink::kForwardAggregate, "defining_tolerance",
     "_geometric_tolerance", "name=;description=", nullptr, nullptr, nullptr, "zone_for", 0},
    {"form", nullptr, "tolerance_zone_form", nullptr, nullptr, ArmLink::kForward, "form", nullptr, "name=", nullptr,
     nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"zone_for", ArmKind::kAggregate, "tolerance", nullptr, "tolerance root", nullptr, nullptr, nullptr, nullptr, 0},
    {"form_type", ArmKind::kText, "form", "name", "form", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Tolerance_zone(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Tolerance_zone = {
    "Tolerance_zone", "tolerance_zone", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Tolerance_zone::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept};

ARM_ENGINE_CLASS_DEF(Tolerance_zone, kBinds)
