// The turning features: Turning_feature_IF, which every turned feature
// implements; the revolved features (Revolved_flat, Groove,
// General_revolution, root instanced_feature_and_revolved_profile) and the
// outer rounds (Outer_diameter, Outer_diameter_to_shoulder, root
// instanced_feature_and_outer_round), with the rows they share: the
// placement chain of parameter_chain.h (placement shape, its definition and
// the representation with parameters that holds the placement and the
// measures, each item told apart by its name), the material side, and the
// profile paths of the revolved features. The kind word is written, never
// tested, so the classes on one root read each other's shared attributes.
#pragma once

#include "arm/turned_features/parameter_chain.h"

class Turning_feature_IF : public virtual Two5d_manufacturing_feature_IF,
                           public virtual Manufacturing_feature_IF,
                           public virtual ARMObject {};

#define ARM_ATTRS_Revolved_feature(X)                                                             \
    X(Revolved_feature, SINGLE, radius, stp_length_measure_with_unit_and_measure_representation_item) \
    X(Revolved_feature, SINGLE, material_side, stp_direction)

#define ARM_ATTRS_Outer_round(X)

#define ARM_ATTRS_Revolved_flat(X) X(Revolved_flat, SINGLE, flat_edge_shape, stp_linear_profile)
#define ARM_ATTRS_Groove(X) X(Groove, SINGLE, sweep, stp_shape_aspect)
#define ARM_ATTRS_General_revolution(X) X(General_revolution, SINGLE, outer_edge_profile, stp_open_path_profile)

#define ARM_ATTRS_Outer_diameter(X)                                                                                \
    X(Outer_diameter, SINGLE, diameter_at_placement, stp_length_measure_with_unit_and_measure_representation_item) \
    X(Outer_diameter, SINGLE, reduced_size, stp_taper)                                                             \
    X(Outer_diameter, SINGLE, feature_length, stp_length_measure_with_unit_and_measure_representation_item)

#define ARM_ATTRS_Outer_diameter_to_shoulder(X)                                                       \
    X(Outer_diameter_to_shoulder, SINGLE, diameter_at_placement,                                      \
      stp_length_measure_with_unit_and_measure_representation_item)                                   \
    X(Outer_diameter_to_shoulder, SINGLE, v_shape_boundary, stp_vee_profile)

class Revolved_feature_IF : public virtual Turning_feature_IF,
                            public virtual Two5d_manufacturing_feature_IF,
                            public virtual Manufacturing_feature_IF,
                            public virtual ARMObject {
public:
    ARM_ATTRS_Revolved_feature(ARM_DECLARE)
};

class Outer_round_IF : public virtual Turning_feature_IF,
                       public virtual Two5d_manufacturing_feature_IF,
                       public virtual Manufacturing_feature_IF,
                       public virtual ARMObject {};

// A turning feature class C of the group G (Revolved_feature, Outer_round,
// Knurl).
#define ARM_TURNING_FEATURE_CLASS(G, C)                                \
    class C##_IF : public virtual G##_IF, public virtual ARMObject {   \
    public:                                                            \
        ARM_ATTRS_##C(ARM_DECLARE)                                     \
    };                                                                 \
    class C : public C##_IF, public ArmFeatureObject {                 \
        ARM_ENGINE_CLASS_DECL(C)                                       \
        ARM_CAST_TO(C)                                                 \
        ARM_CAST_TO(G)                                                 \
        ARM_CAST_TO(Turning_feature)                                   \
        ARM_CAST_TO(Two5d_manufacturing_feature)                       \
        ARM_CAST_TO(Manufacturing_feature)                             \
        ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)                 \
        ARM_ATTRS_Two5d_manufacturing_feature(ARM_IMPLEMENT)           \
        ARM_ATTRS_##G(ARM_IMPLEMENT)                                   \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                                   \
    };                                                                 \
    extern const ArmClassDef arm_engine_def_##C;

ARM_TURNING_FEATURE_CLASS(Revolved_feature, Revolved_flat)
ARM_TURNING_FEATURE_CLASS(Revolved_feature, Groove)
ARM_TURNING_FEATURE_CLASS(Revolved_feature, General_revolution)
ARM_TURNING_FEATURE_CLASS(Outer_round, Outer_diameter)
ARM_TURNING_FEATURE_CLASS(Outer_round, Outer_diameter_to_shoulder)

// ---- Table rows ------------------------------------------------------------------------------

inline VeskObject* arm_factory_direction_shape_representation(VeskDesign* d) {
    return arm_new_direction_shape_representation(d);
}

// The placement chain found as `shape` and `definition` (any property
// definition and its representation, or the narrower types), the faces,
// and a length item `name` named `text` in the chain's representation.
#define ARM_TURNING_CHAIN_NODES(shape, definition)                                                      \
    ARM_PARAMETER_SHAPE_NODE(shape, "product_definition_shape"),                                        \
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", definition, "shape_definition_representation"),        \
    ARM_FEATURE_FACE_NODES
#define ARM_TURNING_LENGTH_NODE(name, text) \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", kArmLengthItem, "length_measure_with_unit", text, nullptr, "")
#define ARM_TURNING_ITEM_ATTR(attr, item) ARM_PARAMETER_ITEM_ATTR(attr, ArmKind::kSingle, item, nullptr, nullptr)

// The material side: its own shape, a plain property_definition_representation,
// the "removal direction" representation and the direction among its items.
#define ARM_TURNING_MATERIAL_SIDE_NODES                                                                              \
    {.name = "material_shape", .entity = "property_definition", .made = "product_definition_shape",                  \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_shape_definition _shape_aspect",             \
     .created = "name=;description=$"},                                                                              \
    {.name = "material_definition", .parent = "material_shape", .entity = "property_definition_representation",      \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},                       \
    {.name = "material_representation", .parent = "material_definition", .entity = "direction_shape_representation", \
     .factory = arm_factory_direction_shape_representation, .link = ArmLink::kForward,                               \
     .attribute = "used_representation", .always = "name=removal direction", .tests = "name=removal direction"},     \
    {.name = "material_side", .parent = "material_representation", .entity = "direction",                            \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="}

// The rows every revolved feature has, with its own profile nodes `own`.
#define ARM_REVOLVED_FEATURE_NODES                                      \
    ARM_TURNING_CHAIN_NODES("property_definition", "property_definition_representation"), \
    ARM_TURNING_MATERIAL_SIDE_NODES,                                    \
    ARM_TURNING_LENGTH_NODE("radius_item", "radius")

#define ARM_REVOLVED_FEATURE_ATTRS                                               \
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "radius_item"),                 \
    ARM_TURNING_ITEM_ATTR("radius", "radius_item"),                              \
    {.name = "material_side", .kind = ArmKind::kSingle, .leaf = "material_side"}

// A profile path of a revolved feature: its own shape (described `shape`
// when made), an occurrence described `occurrence`, the "profile usage"
// relationship and the profile `leaf` (made as `made`), described `shape`
// on every put and found only with that description and `isa`.
#define ARM_TURNING_PROFILE_NODES(prefix, shape, occurrence, leaf, made_arg, isa)                                     \
    {.name = prefix "_property", .entity = "product_definition_shape", .link = ArmLink::kInverse,                     \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=" shape}, \
    {.name = prefix "_occurrence", .parent = prefix "_property", .entity = "shape_aspect", .link = ArmLink::kInverse, \
     .attribute = "of_shape", .created = "name=", .always = "description=" occurrence,                                \
     .tests = "description=" occurrence},                                                                             \
    {.name = prefix "_usage", .parent = prefix "_occurrence", .entity = "shape_defining_relationship",                \
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "name=",                              \
     .always = "description=profile usage", .tests = "description=profile usage"},                                    \
    {.name = prefix, .parent = prefix "_usage", .entity = leaf, .made = made_arg, .link = ArmLink::kForward,          \
     .attribute = "relating_shape_aspect", .created = "name=", .always = "description=" shape,                        \
     .tests = "description=" shape isa}

#define ARM_TURNING_PROFILE_ATTR(attr)                     \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = attr}
