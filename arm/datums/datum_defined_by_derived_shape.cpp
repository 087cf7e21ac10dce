// Datum_defined_by_derived_shape's table: the single datum group on a
// datum_and_derived_shape_aspect root, and one
// shape_aspect_deriving_relationship per shape aspect the datum is derived
// from (the root is the relating side, unlike the other datums' paths).
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"deriving_relationship", nullptr, "shape_aspect_deriving_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr, "derived_from", 0},
    {"derived_shape", "deriving_relationship", "shape_aspect", nullptr, nullptr, ArmLink::kForward,
     "related_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr, "derived_from", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"derived_from", ArmKind::kAggregate, "derived_shape", nullptr, "derived_shape deriving_relationship root",
     nullptr, nullptr, nullptr, nullptr, 0},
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
    "Datum_defined_by_derived_shape", "datum_and_derived_shape_aspect", "", nullptr, kFragments, kClaims, nullptr,
    nullptr, &Datum_defined_by_derived_shape::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept};

ARM_ENGINE_CLASS_DEF(Datum_defined_by_derived_shape, kBinds)
