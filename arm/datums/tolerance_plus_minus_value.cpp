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
    {"lower_bound", nullptr, "measure_with_unit", nullptr, nullptr, ArmLink::kForward, "lower_bound", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"upper_bound", nullptr, "measure_with_unit", nullptr, nullptr, ArmLink::kForward, "upper_bound", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"upper_qualification", "upper_bound", "measure_qualification", nullptr, nullptr, ArmLink::kInverse,
     "qualified_measure", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"lower_qualification", "lower_bound", "measure_qualification", nullptr, nullptr, ArmLink::kInverse,
     "qualified_measure", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"precision", "lower_qualification", "precision_qualifier", nullptr, nullptr, ArmLink::kForwardAggregate,
     "qualifiers", "_precision_qualifier", nullptr, nullptr, nullptr, nullptr, nullptr, 0, "upper_qualification"},
};

constexpr uint32_t kBoundFlags =
    kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides | kArmSharedPrefix;

constexpr ArmAttrRow kAttributes[] = {
    {"significant_digits", ArmKind::kInteger, "precision", "precision_value",
     "lower_bound lower_qualification precision upper_bound upper_qualification", "upper_qualification", nullptr,
     nullptr, nullptr, kBoundFlags, "upper_bound upper_qualification lower_bound lower_qualification precision"},
    {"upper_limit", ArmKind::kSingle, "upper_bound", nullptr, "upper_bound", "upper_bound", nullptr, nullptr, nullptr,
     kBoundFlags},
    {"lower_limit", ArmKind::kSingle, "lower_bound", nullptr, "lower_bound", "lower_bound", nullptr, nullptr, nullptr,
     kBoundFlags},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Plus_minus_value(ARM_BIND_ENTRY) ARM_ATTRS_Tolerance_plus_minus_value(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Tolerance_plus_minus_value = {
    "Tolerance_plus_minus_value", "tolerance_value", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Tolerance_plus_minus_value::engine_create_for_root, nullptr};

ARM_ENGINE_CLASS_DEF(Tolerance_plus_minus_value, kBinds)
