// The knurl features (root instanced_feature_and_turned_knurl): straight,
// diagonal, diamond and tool knurls, whose placement and measures share the
// parameter chain of parameter_chain.h; the base feature and the partial
// profile hang from the same parameter shape. The classes differ in their
// kind word, their helix angles and their claim orders.
#pragma once

#include "arm/turned_features/turning_feature.h"

#define ARM_ATTRS_Knurl(X)                                               \
    X(Knurl, SINGLE, diametral_pitch, stp_measure_representation_item)   \
    X(Knurl, SINGLE, major_diameter, stp_measure_representation_item)    \
    X(Knurl, SINGLE, root_fillet, stp_measure_representation_item)       \
    X(Knurl, SINGLE, partial_profile, stp_applied_area)                  \
    X(Knurl, SINGLE, base_feature, stp_instanced_feature)                \
    X(Knurl, REAL, number_of_teeth, double)                              \
    X(Knurl, SINGLE, nominal_diameter, stp_measure_representation_item)  \
    X(Knurl, SINGLE, tooth_depth, stp_measure_representation_item)

class Knurl_IF : public virtual Turning_feature_IF,
                 public virtual Two5d_manufacturing_feature_IF,
                 public virtual Manufacturing_feature_IF,
                 public virtual ARMObject {
public:
    ARM_ATTRS_Knurl(ARM_DECLARE)
};

class Straight_knurl_IF : public virtual Knurl_IF, public virtual ARMObject {};

class Straight_knurl : public Straight_knurl_IF, public ArmFeatureObject {
    ARM_ENGINE_CLASS_DECL(Straight_knurl)
    ARM_CAST_TO(Straight_knurl)
    ARM_CAST_TO(Knurl)
    ARM_CAST_TO(Turning_feature)
    ARM_CAST_TO(Two5d_manufacturing_feature)
    ARM_CAST_TO(Manufacturing_feature)
    ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Two5d_manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Knurl(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Straight_knurl;

#define ARM_ATTRS_Diagonal_knurl(X) X(Diagonal_knurl, SINGLE, helix_angle, stp_measure_representation_item)

// The second angle's group comes first in the interface.
#define ARM_ATTRS_Diamond_knurl(X)                                        \
    X(Diamond_knurl, SINGLE, helix2_angle, stp_measure_representation_item) \
    X(Diamond_knurl, SINGLE, helix1_angle, stp_measure_representation_item)

#define ARM_ATTRS_Tool_knurl(X)

ARM_TURNING_FEATURE_CLASS(Knurl, Diagonal_knurl)
ARM_TURNING_FEATURE_CLASS(Knurl, Diamond_knurl)
ARM_TURNING_FEATURE_CLASS(Knurl, Tool_knurl)

// ---- The table rows the diagonal, diamond and tool knurls share ------------------------
// Their usages (base feature, partial profile) write the kind word into the
// aspect they make and test only the relationship's description and the
// value's type; claims are the classes' own (class claim strings).

#define ARM_KNURL_USAGE_NODES(prefix, usage, leaf, made_arg, leaf_created, leaf_accept)                             \
    {.name = prefix "_aspect", .parent = "parameter_shape", .entity = "shape_aspect", .link = ArmLink::kInverse,    \
     .attribute = "of_shape", .created = "name=;description=$"},                                                    \
    {.name = prefix "_relationship", .parent = prefix "_aspect", .entity = "shape_defining_relationship",           \
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "name=",                            \
     .always = "description=" usage, .tests = "description=" usage},                                                \
    {.name = prefix, .parent = prefix "_relationship", .entity = leaf, .made = made_arg, .link = ArmLink::kForward, \
     .attribute = "relating_shape_aspect", .created = leaf_created, .tests = leaf_accept}

#define ARM_KNURL_LENGTH_NODE(name, text) \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", kArmLengthItem, "length_measure_with_unit", text, nullptr, "")
#define ARM_KNURL_ANGLE_NODE(name, text)                                                                         \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", kArmAngleItem, "plane_angle_measure_with_unit", \
                            text, nullptr, "")

// Every node but the helix items. The base feature put without a value
// makes a knurl root, so that the feature finds again what its put built.
#define ARM_KNURL_NODES                                                                                        \
    ARM_PARAMETER_SHAPE_NODE("product_definition_shape", nullptr),                                             \
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "shape_definition_representation", nullptr),                  \
    ARM_FEATURE_FACE_NODES,                                                                                    \
    ARM_KNURL_ANGLE_NODE("diametral_pitch_item", "diametral pitch"),                                           \
    ARM_KNURL_LENGTH_NODE("major_diameter_item", "major diameter"),                                            \
    ARM_KNURL_LENGTH_NODE("root_fillet_item", "root fillet"),                                                  \
    ARM_PARAMETER_ITEM_NODE("number_of_teeth_item", "measure_representation_item", nullptr, nullptr,          \
                            "number of teeth", nullptr, ""),                                                   \
    ARM_KNURL_LENGTH_NODE("nominal_diameter_item", "nominal diameter"),                                        \
    ARM_KNURL_LENGTH_NODE("tooth_depth_item", "tooth depth"),                                                  \
    ARM_KNURL_USAGE_NODES("partial_profile", "applied area usage", "applied_area", nullptr, "name=;description=$", \
                          nullptr),                                                                            \
    ARM_KNURL_USAGE_NODES("base_feature", "applied shape", "instanced_feature",                                \
                          "instanced_feature_and_turned_knurl",                                                \
                          "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"          \
                          "characterized_object.description=$",                                                \
                          "isa=revolved_profile|outer_round|turned_knurl")

#define ARM_KNURL_ITEM(attr) ARM_PARAMETER_ITEM_ATTR(attr, ArmKind::kSingle, attr "_item", nullptr, nullptr)

// The 2.5D and Knurl_IF attributes; `helix_items` the helix item nodes the
// placement representation's put forgets too.
#define ARM_KNURL_ATTRS(helix_items)                                                                                  \
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape",                                                                      \
                              "diametral_pitch_item major_diameter_item root_fillet_item number_of_teeth_item "       \
                              "nominal_diameter_item tooth_depth_item " helix_items),                                 \
    ARM_KNURL_ITEM("diametral_pitch"), ARM_KNURL_ITEM("major_diameter"), ARM_KNURL_ITEM("root_fillet"),               \
    {.name = "partial_profile", .kind = ArmKind::kSingle, .leaf = "partial_profile", .flags = kArmFeatureShapeFlags}, \
    {.name = "base_feature", .kind = ArmKind::kSingle, .leaf = "base_feature", .flags = kArmFeatureShapeFlags},       \
    ARM_PARAMETER_ITEM_ATTR("number_of_teeth", ArmKind::kReal, "number_of_teeth_item",                                \
                            "value_component/_count_measure", nullptr),                                               \
    ARM_KNURL_ITEM("nominal_diameter"), ARM_KNURL_ITEM("tooth_depth")

// Claim orders: the parameter chain's nodes as "pd" (definition), "ps"
// (shape), "pr" (representation) and "it" (the item) spelled out.
#define ARM_KNURL_CLAIM_DSRI(attr) attr ": parameter_definition parameter_shape parameter_representation " attr "_item;"
#define ARM_KNURL_CLAIM_DISR(attr) attr ": parameter_definition " attr "_item parameter_shape parameter_representation;"
#define ARM_KNURL_CLAIM_IDSR(attr) attr ": " attr "_item parameter_definition parameter_shape parameter_representation;"
