// Scra_feature_face's table: the face is the used representation of a
// property definition representation of a property that selects the
// shape aspect. Every put writes both definitions again; no text is
// tested.
#include "arm/presentation/presentation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

inline VeskObject* scra_face_factory(VeskDesign* d) { return arm_new_face_shape_representation(d); }

constexpr ArmNodeRow kNodes[] = {
    {"face_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},
    {"face_pdr", "face_property", "property_definition_representation", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},
    {"face", "face_pdr", "face_shape_representation", nullptr, scra_face_factory, ArmLink::kForward,
     "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_face", ArmKind::kSingle, "face", nullptr, "face_pdr face face_property", nullptr, nullptr, nullptr,
     nullptr, 0},
};

ARM_OWN_TABLE(Scra_feature_face)

}  // namespace

ARM_OWN_CLASS_DEF(Scra_feature_face, "shape_aspect", nullptr, nullptr, 0)
