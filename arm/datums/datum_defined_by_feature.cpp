// Datum_defined_by_feature's table: the single datum group and the datum
// feature that a shape_aspect_relationship relates to the root (the root
// is the related side).
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"feature_relationship", nullptr, "shape_aspect_relationship", nullptr, nullptr, ArmLink::kInverse,
     "related_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"datum_feature", "feature_relationship", "datum_feature", nullptr, nullptr, ArmLink::kForward,
     "relating_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"defined_by", ArmKind::kSingle, "datum_feature", nullptr, "datum_feature feature_relationship", nullptr, nullptr,
     nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmSingleDatumFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_SINGLE_DATUM_BINDS ARM_ATTRS_Datum_defined_by_feature(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Datum_defined_by_feature)

extern const ArmClassDef arm_engine_def_Datum_defined_by_feature = {
    "Datum_defined_by_feature", "datum", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Datum_defined_by_feature::engine_create_for_root, nullptr};

ARM_ENGINE_CLASS_DEF(Datum_defined_by_feature, kBinds)
