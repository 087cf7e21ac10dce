// Scra_feature_face's table: the face is the used representation of a
// property definition representation of a property that selects the
// shape aspect. Every put writes both definitions again; no text is
// tested.
#include "arm/presentation/presentation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

inline VeskObject* scra_face_factory(VeskDesign* d) { return arm_new_face_shape_representation(d); }

constexpr ArmNodeRow kNodes[] = {
    {.name = "face_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description=", .flags = kArmNoReachTest},
    {.name = "face_pdr", .parent = "face_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "face", .parent = "face_pdr", .entity = "face_shape_representation", .factory = scra_face_factory,
     .link = ArmLink::kForward, .attribute = "used_representation"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_face", .kind = ArmKind::kSingle, .leaf = "face", .claim = "face_pdr face face_property"},
};

ARM_OWN_TABLE(Scra_feature_face)

}  // namespace

ARM_OWN_CLASS_DEF(Scra_feature_face, "shape_aspect", nullptr, nullptr, 0)
