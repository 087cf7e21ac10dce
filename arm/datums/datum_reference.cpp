// Datum_reference's table: the precedence on the root, and the datum the
// root refers to, made with empty texts when none is given.
#include "arm/datums/datum_reference.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "datum", .entity = "datum", .link = ArmLink::kForward, .attribute = "referenced_datum",
     .created = "name=;identification=;description="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "precedence", .kind = ArmKind::kInteger, .value = "precedence"},
    {.name = "referenced_datum", .kind = ArmKind::kSingle, .leaf = "datum", .claim = "datum"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Datum_reference(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Datum_reference = {
    .name = "Datum_reference",
    .root = "datum_reference",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Datum_reference::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Datum_reference, kBinds)
