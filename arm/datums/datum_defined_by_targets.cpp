// Datum_defined_by_targets's table: the single datum group, the rule
// description in the root's description and one shape_aspect_relationship
// per datum target (the root is the related side).
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"target_relationship", nullptr, "shape_aspect_relationship", nullptr, nullptr, ArmLink::kInverse,
     "related_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr, "defined_by", 0},
    {"target", "target_relationship", "datum_target", nullptr, nullptr, ArmLink::kForward, "relating_shape_aspect",
     nullptr, "name=;description=;target_id=", nullptr, nullptr, nullptr, "defined_by", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"defined_by", ArmKind::kAggregate, "target", nullptr, "root target_relationship target", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"rule_description", ArmKind::kText, nullptr, "description", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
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
    "Datum_defined_by_targets", "datum", "", nullptr, kFragments, kClaims, nullptr, nullptr,
    &Datum_defined_by_targets::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept};

ARM_ENGINE_CLASS_DEF(Datum_defined_by_targets, kBinds)
