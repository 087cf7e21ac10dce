// Datum_reference's table: the precedence on the root, and the datum the
// root refers to, made with empty texts when none is given.
#include "arm/datums/datum_reference.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"datum", nullptr, "datum", nullptr, nullptr, ArmLink::kForward, "referenced_datum", nullptr,
     "name=;identification=;description=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"precedence", ArmKind::kInteger, nullptr, "precedence", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"referenced_datum", ArmKind::kSingle, "datum", nullptr, "datum", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Datum_reference(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Datum_reference = {
    "Datum_reference", "datum_reference", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Datum_reference::engine_create_for_root, nullptr};

ARM_ENGINE_CLASS_DEF(Datum_reference, kBinds)
