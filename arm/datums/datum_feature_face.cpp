// Datum_feature_face's table: the workpiece (the root's of_shape), and the
// faces in the items of a shape representation of a property of the root.
// The property chain belongs to the object, the faces to the elements:
// removing the last face forgets the chain, so that the next face builds a
// new one.
#include "arm/datums/datum_feature_face.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_ITS_WORKPIECE_NODES,
    {"face_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "description=;name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"face_pdr", "face_property", "property_definition_representation", "shape_definition_representation", nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    // Found among shape representations only; bind takes any.
    {"face_rep", "face_pdr", "representation", nullptr, arm_factory_shape_representation, ArmLink::kForward,
     "used_representation", nullptr, nullptr, nullptr, "isa=shape_representation", nullptr, nullptr, 0},
    {"face", "face_rep", "advanced_face", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr, "name=",
     nullptr, nullptr, nullptr, "its_face", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_workpiece", ArmKind::kSingle, "workpiece", nullptr, "workpiece_shape workpiece", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_face", ArmKind::kAggregate, "face", nullptr, "face_property face_pdr face root face_rep", nullptr, nullptr,
     nullptr, kArmInverseItsFace, kArmForgetOnEmpty},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Datum_feature_face(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Datum_feature_face = {
    "Datum_feature_face", "datum_feature", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Datum_feature_face::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept};

ARM_ENGINE_CLASS_DEF(Datum_feature_face, kBinds)
