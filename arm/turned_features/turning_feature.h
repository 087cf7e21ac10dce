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
#define ARM_TURNING_MATERIAL_SIDE_NODES                                                                          \
    {"material_shape", nullptr, "property_definition", "product_definition_shape", nullptr, ArmLink::kInverse,     \
     "definition", "_shape_definition _shape_aspect", "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0}, \
    {"material_definition", "material_shape", "property_definition_representation", nullptr, nullptr,             \
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},    \
    {"material_representation", "material_definition", "direction_shape_representation", nullptr,                 \
     arm_factory_direction_shape_representation, ArmLink::kForward, "used_representation", nullptr, nullptr,     \
     "name=removal direction", "name=removal direction", nullptr, nullptr, 0},                                    \
    {"material_side", "material_representation", "direction", nullptr, nullptr, ArmLink::kForwardAggregate,       \
     "items", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0}

// The rows every revolved feature has, with its own profile nodes `own`.
#define ARM_REVOLVED_FEATURE_NODES                                      \
    ARM_TURNING_CHAIN_NODES("property_definition", "property_definition_representation"), \
    ARM_TURNING_MATERIAL_SIDE_NODES,                                    \
    ARM_TURNING_LENGTH_NODE("radius_item", "radius")

#define ARM_REVOLVED_FEATURE_ATTRS                                          \
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "radius_item"),            \
    ARM_TURNING_ITEM_ATTR("radius", "radius_item"),                         \
    {"material_side", ArmKind::kSingle, "material_side", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0}

// A profile path of a revolved feature: its own shape (described `shape`
// when made), an occurrence described `occurrence`, the "profile usage"
// relationship and the profile `leaf` (made as `made`), described `shape`
// on every put and found only with that description and `isa`.
#define ARM_TURNING_PROFILE_NODES(prefix, shape, occurrence, leaf, made, isa)                                      \
    {prefix "_property", nullptr, "product_definition_shape", nullptr, nullptr, ArmLink::kInverse, "definition",    \
     "_shape_definition _shape_aspect", "name=;description=" shape, nullptr, nullptr, nullptr, nullptr, 0},         \
    {prefix "_occurrence", prefix "_property", "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape",      \
     nullptr, "name=", "description=" occurrence, "description=" occurrence, nullptr, nullptr, 0},                  \
    {prefix "_usage", prefix "_occurrence", "shape_defining_relationship", nullptr, nullptr, ArmLink::kInverse,    \
     "related_shape_aspect", nullptr, "name=", "description=profile usage", "description=profile usage", nullptr,  \
     nullptr, 0},                                                                                                  \
    {prefix, prefix "_usage", leaf, made, nullptr, ArmLink::kForward, "relating_shape_aspect", nullptr, "name=",    \
     "description=" shape, "description=" shape isa, nullptr, nullptr, 0}

#define ARM_TURNING_PROFILE_ATTR(attr) \
    {attr, ArmKind::kSingle, attr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0}
