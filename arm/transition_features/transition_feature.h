// The transition features Chamfer and Edge_round (Transition_feature_IF:
// the two features a transition lies between) and the rows they share: the
// feature paths (a shape of the root, a composite aspect of it and a
// relationship named after the attribute whose related side is the other
// feature's root) and the face sets (a property of `owner`, its
// representation and a named face_shape_representation holding the faces).
#pragma once

#include "arm/features/manufacturing_feature.h"
#include "arm/features/measure_paths.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Transition_feature(X)                           \
    X(Transition_feature, SINGLE, second_feature, stp_shape_aspect) \
    X(Transition_feature, SINGLE, first_feature, stp_shape_aspect)

#define ARM_ATTRS_Chamfer(X)                                                      \
    X(Chamfer, AGGREGATE, second_face_shape, stp_face)                            \
    X(Chamfer, SINGLE, angle_to_plane, stp_measure_representation_item)           \
    X(Chamfer, AGGREGATE, first_face_shape, stp_face)                             \
    X(Chamfer, AGGREGATE, chamfer_face, stp_face)                                 \
    X(Chamfer, SINGLE, first_offset_amount, stp_measure_representation_item)

#define ARM_ATTRS_Edge_round(X)                                                   \
    X(Edge_round, SINGLE, second_offset_amount, stp_measure_representation_item)  \
    X(Edge_round, AGGREGATE, second_face_shape, stp_face)                         \
    X(Edge_round, AGGREGATE, first_face_shape, stp_face)                          \
    X(Edge_round, SINGLE, radius, stp_measure_representation_item)                \
    X(Edge_round, AGGREGATE, edge_round_face, stp_face)                           \
    X(Edge_round, SINGLE, first_offset_amount, stp_measure_representation_item)

class Transition_feature_IF : public virtual Manufacturing_feature_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Transition_feature(ARM_DECLARE)
};

#define ARM_TRANSITION_FEATURE_CLASS(C)                                          \
    class C##_IF : public virtual Transition_feature_IF,                         \
                   public virtual Manufacturing_feature_IF,                      \
                   public virtual ARMObject {                                    \
    public:                                                                      \
        ARM_ATTRS_##C(ARM_DECLARE)                                               \
    };                                                                           \
    class C : public C##_IF, public ArmFeatureObject {                           \
        ARM_ENGINE_CLASS_DECL(C)                                                 \
        ARM_CAST_TO(C)                                                           \
        ARM_CAST_TO(Transition_feature)                                          \
        ARM_CAST_TO(Manufacturing_feature)                                       \
        ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)                           \
        ARM_ATTRS_Transition_feature(ARM_IMPLEMENT)                              \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                                             \
    };                                                                           \
    extern const ArmClassDef arm_engine_def_##C;

ARM_TRANSITION_FEATURE_CLASS(Chamfer)
ARM_TRANSITION_FEATURE_CLASS(Edge_round)

// ---- Table rows -------------------------------------------------------------------------------

// The path of first_feature or second_feature (`attr`), its relationship
// named `text`. The search takes only an instanced_feature or a transition
// feature as the value; a put without a value makes an instanced_feature,
// so that the transition finds again what its put built.
#define ARM_TRANSITION_FEATURE_NODES(attr, text)                                                                     \
    {.name = attr "_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,                         \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=$"},     \
    {.name = attr "_aspect", .parent = attr "_shape", .entity = "composite_shape_aspect", .link = ArmLink::kInverse, \
     .attribute = "of_shape", .created = "name=;description=$"},                                                     \
    {.name = attr "_relationship", .parent = attr "_aspect", .entity = "feature_component_relationship",             \
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "description=$",                    \
     .always = "name=" text, .tests = "name=" text},                                                                 \
    {.name = attr, .parent = attr "_relationship", .entity = "shape_aspect", .made = "instanced_feature",            \
     .link = ArmLink::kForward, .attribute = "related_shape_aspect",                                                 \
     .created = "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"                          \
                "characterized_object.description=$", .tests = "isa=instanced_feature|transition_feature"}

#define ARM_TRANSITION_FEATURE_ATTRS                                                \
    {.name = "second_feature", .kind = ArmKind::kSingle, .leaf = "second_feature"}, \
    {.name = "first_feature", .kind = ArmKind::kSingle, .leaf = "first_feature"}

// The elements of a face set `attr`: a property of `owner` (the root, or an
// offset node), its representation (made as `made`) and the
// face_shape_representation named `text` holding the face.
#define ARM_FACE_SET_NODES(attr, owner, made_arg, text)                                                               \
    {.name = attr "_property", .parent = owner, .entity = "property_definition", .link = ArmLink::kInverse,           \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=$",       \
     .element = attr},                                                                                                \
    {.name = attr "_definition", .parent = attr "_property", .entity = "property_definition_representation",          \
     .made = made_arg, .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition",       \
     .element = attr},                                                                                                \
    {.name = attr "_rep", .parent = attr "_definition", .entity = "face_shape_representation",                        \
     .factory = arm_factory_face_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation", \
     .always = "name=" text, .tests = "name=" text, .element = attr},                                                 \
    {.name = attr, .parent = attr "_rep", .entity = "face", .link = ArmLink::kForwardAggregate, .attribute = "items", \
     .created = "name=", .element = attr}

#define ARM_FACE_SET_ATTR(attr)                               \
    {.name = attr, .kind = ArmKind::kAggregate, .leaf = attr}
