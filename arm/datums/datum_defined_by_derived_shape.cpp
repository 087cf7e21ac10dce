// Datum_defined_by_derived_shape's table: the single datum group on a
// datum_and_derived_shape_aspect root, and one
// shape_aspect_deriving_relationship per shape aspect the datum is derived
// from (the root is the relating side, unlike the other datums' paths).
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "deriving_relationship", .entity = "shape_aspect_deriving_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_shape_aspect", .created = "name=;description=", .element = "derived_from"},
    {.name = "derived_shape", .parent = "deriving_relationship", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "related_shape_aspect", .created = "name=;description=", .element = "derived_from"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "derived_from", .kind = ArmKind::kAggregate, .leaf = "derived_shape",
     .claim = "derived_shape deriving_relationship root"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmSingleDatumFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_SINGLE_DATUM_BINDS ARM_ATTRS_Derived_geometry(ARM_BIND_ENTRY)};

constexpr const char* kClaims = "its_workpiece: workpiece_shape workpiece";

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Datum_defined_by_derived_shape)

extern const ArmClassDef arm_engine_def_Datum_defined_by_derived_shape = {
    .name = "Datum_defined_by_derived_shape",
    .root = "datum_and_derived_shape_aspect",
    .kind_text = "",
    .fragments = kFragments,
    .claims = kClaims,
    .create_for_root = &Datum_defined_by_derived_shape::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Datum_defined_by_derived_shape, kBinds)
