// Qualified_plus_minus_value's table: three qualifiers of the root, each
// through its own value_qualifier select; the limits are told apart by the
// uncertainty's measure_name, written on every put and compared whole.
#include "arm/datums/plus_minus_values.h"

namespace {

// The precision node has no text to write or test; each uncertainty is created with an empty
// description, and both are reached straight from the root's qualifiers.
constexpr ArmNodeRow kNodes[] = {
    {.name = "precision", .entity = "precision_qualifier", .link = ArmLink::kForwardAggregate,
     .attribute = "qualifiers", .selects = "_precision_qualifier"},
    {.name = "upper_uncertainty", .entity = "standard_uncertainty", .link = ArmLink::kForwardAggregate,
     .attribute = "qualifiers", .selects = "_uncertainty_qualifier", .created = "description=",
     .always = "measure_name=upper limit", .tests = "measure_name=upper limit"},
    {.name = "lower_uncertainty", .entity = "standard_uncertainty", .link = ArmLink::kForwardAggregate,
     .attribute = "qualifiers", .selects = "_uncertainty_qualifier", .created = "description=",
     .always = "measure_name=lower limit", .tests = "measure_name=lower limit"},
};

// Each value is a field of its leaf, and each claim names only that leaf, since every chain is one
// step long. Both limits read uncertainty_value, so only their leaves tell them apart.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "significant_digits", .kind = ArmKind::kInteger, .leaf = "precision", .value = "precision_value",
     .claim = "precision"},
    {.name = "upper_limit", .kind = ArmKind::kReal, .leaf = "upper_uncertainty", .value = "uncertainty_value",
     .claim = "upper_uncertainty"},
    {.name = "lower_limit", .kind = ArmKind::kReal, .leaf = "lower_uncertainty", .value = "uncertainty_value",
     .claim = "lower_uncertainty"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// Only its own fragment: significant_digits is kept in this table and not in a shared group.
const ArmFragment* const kFragments[] = {&kOwn};

// Binds both lists, so significant_digits, declared on Plus_minus_value_IF, binds beside the two
// limits.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Plus_minus_value(ARM_BIND_ENTRY) ARM_ATTRS_Qualified_plus_minus_value(ARM_BIND_ENTRY)};

}  // namespace

// No claim orders and no options are set.
extern const ArmClassDef arm_engine_def_Qualified_plus_minus_value = {
    .name = "Qualified_plus_minus_value",
    .root = "qualified_representation_item",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Qualified_plus_minus_value::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Qualified_plus_minus_value, kBinds)
