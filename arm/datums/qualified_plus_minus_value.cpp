// Qualified_plus_minus_value's table: three qualifiers of the root, each
// through its own value_qualifier select; the limits are told apart by the
// uncertainty's measure_name, written on every put and compared whole.
#include "arm/datums/plus_minus_values.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"precision", nullptr, "precision_qualifier", nullptr, nullptr, ArmLink::kForwardAggregate, "qualifiers",
     "_precision_qualifier", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"upper_uncertainty", nullptr, "standard_uncertainty", nullptr, nullptr, ArmLink::kForwardAggregate, "qualifiers",
     "_uncertainty_qualifier", "description=", "measure_name=upper limit", "measure_name=upper limit", nullptr,
     nullptr, 0},
    {"lower_uncertainty", nullptr, "standard_uncertainty", nullptr, nullptr, ArmLink::kForwardAggregate, "qualifiers",
     "_uncertainty_qualifier", "description=", "measure_name=lower limit", "measure_name=lower limit", nullptr,
     nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"significant_digits", ArmKind::kInteger, "precision", "precision_value", "precision", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"upper_limit", ArmKind::kReal, "upper_uncertainty", "uncertainty_value", "upper_uncertainty", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"lower_limit", ArmKind::kReal, "lower_uncertainty", "uncertainty_value", "lower_uncertainty", nullptr, nullptr,
     nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Plus_minus_value(ARM_BIND_ENTRY) ARM_ATTRS_Qualified_plus_minus_value(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Qualified_plus_minus_value = {
    "Qualified_plus_minus_value", "qualified_representation_item", "", nullptr, kFragments, nullptr, nullptr,
    nullptr, &Qualified_plus_minus_value::engine_create_for_root, nullptr};

ARM_ENGINE_CLASS_DEF(Qualified_plus_minus_value, kBinds)
