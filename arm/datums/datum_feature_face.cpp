// Datum_feature_face's table: the workpiece (the root's of_shape), and the
// faces in the items of a shape representation of a property of the root.
// The property chain belongs to the object, the faces to the elements:
// removing the last face forgets the chain, so that the next face builds a
// new one.
#include "arm/datums/datum_feature_face.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_ITS_WORKPIECE_NODES,
    {.name = "face_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "description=;name="},
    {.name = "face_pdr", .parent = "face_property", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition"},
    // Found among shape representations only; bind takes any.
    {.name = "face_rep", .parent = "face_pdr", .entity = "representation", .factory = arm_factory_shape_representation,
     .link = ArmLink::kForward, .attribute = "used_representation", .tests = "isa=shape_representation"},
    {.name = "face", .parent = "face_rep", .entity = "advanced_face", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=", .element = "its_face"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece", .claim = "workpiece_shape workpiece"},
    {.name = "its_face", .kind = ArmKind::kAggregate, .leaf = "face",
     .claim = "face_property face_pdr face root face_rep", .back_pointer = kArmInverseItsFace,
     .flags = kArmForgetOnEmpty},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Datum_feature_face(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Datum_feature_face = {
    .name = "Datum_feature_face",
    .root = "datum_feature",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Datum_feature_face::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Datum_feature_face, kBinds)
