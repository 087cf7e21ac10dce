// The pattern features (Replicate_feature_IF: the base feature that a
// pattern repeats, through a "pattern basis" relationship from the root)
// and the rows they share; their placement and own parameter items lie on
// the placement chain of parameter_chain.h. Kind word: none.
#pragma once

#include "arm/turned_features/parameter_chain.h"

#define ARM_ATTRS_Replicate_feature(X) X(Replicate_feature, SINGLE, replicate_base_feature, stp_instanced_feature)

#define ARM_ATTRS_General_pattern(X) X(General_pattern, AGGREGATE, replicate_locations, stp_axis2_placement_3d)

#define ARM_ATTRS_Rectangular_pattern(X)                                                  \
    X(Rectangular_pattern, SINGLE, number_of_columns, stp_measure_representation_item)    \
    X(Rectangular_pattern, SINGLE, its_direction, stp_direction)                          \
    X(Rectangular_pattern, AGGREGATE, missing_base_feature, stp_shape_aspect)             \
    X(Rectangular_pattern, SINGLE, row_spacing, stp_measure_representation_item)          \
    X(Rectangular_pattern, SINGLE, spacing, stp_measure_representation_item)              \
    X(Rectangular_pattern, SINGLE, row_layout_direction, stp_direction)                   \
    X(Rectangular_pattern, AGGREGATE, relocated_base_feature, stp_shape_aspect)           \
    X(Rectangular_pattern, SINGLE, number_of_rows, stp_measure_representation_item)

#define ARM_ATTRS_Circular_pattern(X)                                                     \
    X(Circular_pattern, REAL, number_of_feature, double)                                  \
    X(Circular_pattern, SINGLE, base_feature_rotation, stp_measure_representation_item)   \
    X(Circular_pattern, AGGREGATE, missing_base_feature, stp_shape_aspect)                \
    X(Circular_pattern, AGGREGATE, relocated_base_feature, stp_shape_aspect)              \
    X(Circular_pattern, SINGLE, base_feature_diameter, stp_measure_representation_item)   \
    X(Circular_pattern, SINGLE, angle_increment, stp_measure_representation_item)

class Replicate_feature_IF : public virtual Two5d_manufacturing_feature_IF,
                             public virtual Manufacturing_feature_IF,
                             public virtual ARMObject {
public:
    ARM_ATTRS_Replicate_feature(ARM_DECLARE)
};

// A pattern class C with its own attribute list.
#define ARM_PATTERN_CLASS(C)                                                     \
    class C##_IF : public virtual Replicate_feature_IF,                          \
                   public virtual Two5d_manufacturing_feature_IF,                \
                   public virtual Manufacturing_feature_IF,                      \
                   public virtual ARMObject {                                    \
    public:                                                                      \
        ARM_ATTRS_##C(ARM_DECLARE)                                               \
    };                                                                           \
    class C : public C##_IF, public ArmFeatureObject {                           \
        ARM_ENGINE_CLASS_DECL(C)                                                 \
        ARM_CAST_TO(C)                                                           \
        ARM_CAST_TO(Replicate_feature)                                           \
        ARM_CAST_TO(Two5d_manufacturing_feature)                                 \
        ARM_CAST_TO(Manufacturing_feature)                                       \
        ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)                           \
        ARM_ATTRS_Two5d_manufacturing_feature(ARM_IMPLEMENT)                     \
        ARM_ATTRS_Replicate_feature(ARM_IMPLEMENT)                               \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                                             \
    };                                                                           \
    extern const ArmClassDef arm_engine_def_##C;

ARM_PATTERN_CLASS(General_pattern)
ARM_PATTERN_CLASS(Rectangular_pattern)
ARM_PATTERN_CLASS(Circular_pattern)

// The base feature: a "pattern basis" relationship whose relating side is
// the root and whose related side is the base feature (an instanced
// feature; one made here has empty texts).
#define ARM_REPLICATE_BASE_NODES                                                                                   \
    {"basis_relationship", nullptr, "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse,         \
     "relating_shape_aspect", nullptr, "description=", "name=pattern basis", "name=pattern basis", nullptr, nullptr, \
     0},                                                                                                           \
    {"base_feature", "basis_relationship", "instanced_feature", nullptr, nullptr, ArmLink::kForward,               \
     "related_shape_aspect", nullptr,                                                                              \
     "shape_aspect.name=;shape_aspect.description=;characterized_object.name=;characterized_object.description=",  \
     nullptr, nullptr, nullptr, nullptr, 0}

#define ARM_REPLICATE_BASE_ATTR \
    {"replicate_base_feature", ArmKind::kSingle, "base_feature", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0}

// The relocated and missing copies of a circular or rectangular pattern:
// one shape of the root ("pattern_shape", shared by the elements of both
// aggregates and forgotten with the last element of either) whose base
// aspect is related to a modified_pattern ("base pattern"), which is
// related to the copy ("modified pattern"); a membership relates the base
// aspect to the same copy, an offset membership for a relocated copy, an
// omit membership for a missing one. The path closes on the copy (its
// second link is a join), in the order of the element's nodes. The two
// patterns lay the membership out differently: the circular one's relocated
// copy and the rectangular one's missing copy take it just before the copy
// (ARM_PATTERN_MEMBERSHIP_LAST_NODES), the other two right after the base
// aspect (ARM_PATTERN_MEMBERSHIP_FIRST_NODES); the path, and with it
// display, report, bind, claims and numbering, follows that order.
#define ARM_PATTERN_SHAPE_NODE                                                                                     \
    {"pattern_shape", nullptr, "product_definition_shape", nullptr, nullptr, ArmLink::kInverse, "definition",       \
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0}

#define ARM_PATTERN_COPY_BASE_NODE(P, attr)                                                                        \
    {P "_base", "pattern_shape", "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", nullptr,          \
     "name=;description=", nullptr, nullptr, nullptr, attr, 0}
#define ARM_PATTERN_BASE_RELATIONSHIP_NODE(P, parent, link, attr)                                                  \
    {P "_base_relationship", parent, "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse, link,   \
     nullptr, "name=", "description=base pattern", "description=base pattern", nullptr, attr, 0},                 \
    {P "_modified", P "_base_relationship", "modified_pattern", nullptr, nullptr, ArmLink::kForward,               \
     "relating_shape_aspect", nullptr, "name=;description=", nullptr, nullptr, nullptr, attr, 0},                  \
    {P "_modified_relationship", P "_modified", "feature_component_relationship", nullptr, nullptr,                \
     ArmLink::kInverse, "relating_shape_aspect", nullptr, "name=", "description=modified pattern",                 \
     "description=modified pattern", nullptr, attr, 0}

// Base aspect, base pattern relationship, modified_pattern, modified
// pattern relationship, `membership` (an entity), copy.
#define ARM_PATTERN_MEMBERSHIP_LAST_NODES(P, attr, membership)                                                     \
    ARM_PATTERN_COPY_BASE_NODE(P, attr),                                                                           \
    ARM_PATTERN_BASE_RELATIONSHIP_NODE(P, P "_base", "related_shape_aspect", attr),                                \
    {P "_membership", P "_modified_relationship", membership, nullptr, nullptr, ArmLink::kInverse,                 \
     "relating_shape_aspect@" P "_base", nullptr, "name=;description=", nullptr, nullptr, nullptr, attr, 0},       \
    {attr, P "_membership", "shape_aspect", nullptr, nullptr, ArmLink::kForward, "related_shape_aspect", nullptr,  \
     "name=;description=", nullptr, "join=" P "_modified_relationship.related_shape_aspect", nullptr, attr, 0}

// Base aspect, `membership`, base pattern relationship, modified_pattern,
// modified pattern relationship, copy.
#define ARM_PATTERN_MEMBERSHIP_FIRST_NODES(P, attr, membership)                                                    \
    ARM_PATTERN_COPY_BASE_NODE(P, attr),                                                                           \
    {P "_membership", P "_base", membership, nullptr, nullptr, ArmLink::kInverse, "relating_shape_aspect", nullptr, \
     "name=;description=", nullptr, nullptr, nullptr, attr, 0},                                                    \
    ARM_PATTERN_BASE_RELATIONSHIP_NODE(P, P "_membership", "related_shape_aspect@" P "_base", attr),               \
    {attr, P "_modified_relationship", "shape_aspect", nullptr, nullptr, ArmLink::kForward, "related_shape_aspect", \
     nullptr, "name=;description=", nullptr, "join=" P "_membership.related_shape_aspect", nullptr, attr, 0}

#define ARM_PATTERN_COPY_ATTR(attr)                                                                   \
    {attr, ArmKind::kAggregate, attr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,           \
     kArmFeatureShapeFlags | kArmForgetOnEmpty}

// A measure item `name` named `text` on the placement chain.
#define ARM_PATTERN_ITEM_NODE(name, made, text, measure) \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", made, measure, text, nullptr, "")
#define ARM_PATTERN_ITEM_ATTR(attr, leaf) ARM_PARAMETER_ITEM_ATTR(attr, ArmKind::kSingle, leaf, nullptr, nullptr)
