// Datum_defined_by_feature's table: the single datum group and the datum
// feature that a shape_aspect_relationship relates to the root (the root
// is the related side).
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "feature_relationship", .entity = "shape_aspect_relationship", .link = ArmLink::kInverse,
     .attribute = "related_shape_aspect", .created = "name=;description="},
    {.name = "datum_feature", .parent = "feature_relationship", .entity = "datum_feature", .link = ArmLink::kForward,
     .attribute = "relating_shape_aspect", .created = "name=;description="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "defined_by", .kind = ArmKind::kSingle, .leaf = "datum_feature",
     .claim = "datum_feature feature_relationship"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmSingleDatumFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_SINGLE_DATUM_BINDS ARM_ATTRS_Datum_defined_by_feature(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Datum_defined_by_feature)

extern const ArmClassDef arm_engine_def_Datum_defined_by_feature = {
    .name = "Datum_defined_by_feature",
    .root = "datum",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Datum_defined_by_feature::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Datum_defined_by_feature, kBinds)
