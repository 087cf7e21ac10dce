// Datum_defined_by_targets's table: the single datum group, the rule
// description in the root's description and one shape_aspect_relationship
// per datum target (the root is the related side).
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "target_relationship", .entity = "shape_aspect_relationship", .link = ArmLink::kInverse,
     .attribute = "related_shape_aspect", .created = "name=;description=", .element = "defined_by"},
    {.name = "target", .parent = "target_relationship", .entity = "datum_target", .link = ArmLink::kForward,
     .attribute = "relating_shape_aspect", .created = "name=;description=;target_id=", .element = "defined_by"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "defined_by", .kind = ArmKind::kAggregate, .leaf = "target", .claim = "root target_relationship target"},
    {.name = "rule_description", .kind = ArmKind::kText, .value = "description"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmSingleDatumFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_SINGLE_DATUM_BINDS ARM_ATTRS_Datum_defined_by_targets(ARM_BIND_ENTRY)};

constexpr const char* kClaims = "its_workpiece: workpiece workpiece_shape";

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Datum_defined_by_targets)

extern const ArmClassDef arm_engine_def_Datum_defined_by_targets = {
    .name = "Datum_defined_by_targets",
    .root = "datum",
    .kind_text = "",
    .fragments = kFragments,
    .claims = kClaims,
    .create_for_root = &Datum_defined_by_targets::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Datum_defined_by_targets, kBinds)
