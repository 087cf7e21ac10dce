// Named_unit's table: any named_unit, no attributes.
#include "arm/units/units.h"

namespace {

// Both spans are empty, so a Named_unit has no nodes, attributes or bind entries over any
// named_unit.
const std::span<const ArmFragment* const> kFragments{};
constexpr std::span<const ArmBindEntry> kBinds{};

}  // namespace

// No claims are given, and the kind text is empty.
extern const ArmClassDef arm_engine_def_Named_unit = {
    .name = "Named_unit",
    .root = "named_unit",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Named_unit::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Named_unit, kBinds)
