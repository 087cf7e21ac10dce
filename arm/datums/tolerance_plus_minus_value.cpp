// Tolerance_plus_minus_value's table: the limits are the root's bounds;
// the significant digits one precision qualifier in the qualifiers of two
// measure qualifications, one of each bound. Its path runs over both
// bounds (a listed path joined at the precision qualifier), so the bounds
// are shared with the limits: each attribute keeps a bound it found or was
// bound to elsewhere as its own (override), and a put starts from the
// shared bounds again.
#include "arm/datums/plus_minus_values.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "lower_bound", .entity = "measure_with_unit", .link = ArmLink::kForward, .attribute = "lower_bound"},
    {.name = "upper_bound", .entity = "measure_with_unit", .link = ArmLink::kForward, .attribute = "upper_bound"},
    {.name = "upper_qualification", .parent = "upper_bound", .entity = "measure_qualification",
     .link = ArmLink::kInverse, .attribute = "qualified_measure", .created = "name=;description="},
    {.name = "lower_qualification", .parent = "lower_bound", .entity = "measure_qualification",
     .link = ArmLink::kInverse, .attribute = "qualified_measure", .created = "name=;description="},
    {.name = "precision", .parent = "lower_qualification", .entity = "precision_qualifier",
     .link = ArmLink::kForwardAggregate, .attribute = "qualifiers", .selects = "_precision_qualifier",
     .held_also_by = "upper_qualification"},
};

constexpr uint32_t kBoundFlags =
    kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides | kArmSharedPrefix;

constexpr ArmAttrRow kAttributes[] = {
    {.name = "significant_digits", .kind = ArmKind::kInteger, .leaf = "precision", .value = "precision_value",
     .claim = "lower_bound lower_qualification precision upper_bound upper_qualification",
     .cut = "upper_qualification", .flags = kBoundFlags,
     .path = "upper_bound upper_qualification lower_bound lower_qualification precision"},
    {.name = "upper_limit", .kind = ArmKind::kSingle, .leaf = "upper_bound", .claim = "upper_bound",
     .cut = "upper_bound", .flags = kBoundFlags},
    {.name = "lower_limit", .kind = ArmKind::kSingle, .leaf = "lower_bound", .claim = "lower_bound",
     .cut = "lower_bound", .flags = kBoundFlags},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Plus_minus_value(ARM_BIND_ENTRY) ARM_ATTRS_Tolerance_plus_minus_value(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Tolerance_plus_minus_value = {
    .name = "Tolerance_plus_minus_value",
    .root = "tolerance_value",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Tolerance_plus_minus_value::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Tolerance_plus_minus_value, kBinds)
