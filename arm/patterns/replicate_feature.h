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
#define ARM_REPLICATE_BASE_NODES                                                                          \
    {.name = "basis_relationship", .entity = "feature_component_relationship", .link = ArmLink::kInverse, \
     .attribute = "relating_shape_aspect", .created = "description=", .always = "name=pattern basis",     \
     .tests = "name=pattern basis"},                                                                      \
    {.name = "base_feature", .parent = "basis_relationship", .entity = "instanced_feature",               \
     .link = ArmLink::kForward, .attribute = "related_shape_aspect",                                      \
     .created = "shape_aspect.name=;shape_aspect.description=;characterized_object.name=;"                \
                "characterized_object.description="}

#define ARM_REPLICATE_BASE_ATTR                                                          \
    {.name = "replicate_base_feature", .kind = ArmKind::kSingle, .leaf = "base_feature"}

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
#define ARM_PATTERN_SHAPE_NODE                                                                                 \
    {.name = "pattern_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,                 \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description="}

#define ARM_PATTERN_COPY_BASE_NODE(P, attr)                                                             \
    {.name = P "_base", .parent = "pattern_shape", .entity = "shape_aspect", .link = ArmLink::kInverse, \
     .attribute = "of_shape", .created = "name=;description=", .element = attr}
#define ARM_PATTERN_BASE_RELATIONSHIP_NODE(P, parent_arg, link_arg, attr)                                        \
    {.name = P "_base_relationship", .parent = parent_arg, .entity = "feature_component_relationship",           \
     .link = ArmLink::kInverse, .attribute = link_arg, .created = "name=", .always = "description=base pattern", \
     .tests = "description=base pattern", .element = attr},                                                      \
    {.name = P "_modified", .parent = P "_base_relationship", .entity = "modified_pattern",                      \
     .link = ArmLink::kForward, .attribute = "relating_shape_aspect", .created = "name=;description=",           \
     .element = attr},                                                                                           \
    {.name = P "_modified_relationship", .parent = P "_modified", .entity = "feature_component_relationship",    \
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "name=",                        \
     .always = "description=modified pattern", .tests = "description=modified pattern", .element = attr}

// Base aspect, base pattern relationship, modified_pattern, modified
// pattern relationship, `membership` (an entity), copy.
#define ARM_PATTERN_MEMBERSHIP_LAST_NODES(P, attr, membership)                                                       \
    ARM_PATTERN_COPY_BASE_NODE(P, attr),                                                                             \
    ARM_PATTERN_BASE_RELATIONSHIP_NODE(P, P "_base", "related_shape_aspect", attr),                                  \
    {.name = P "_membership", .parent = P "_modified_relationship", .entity = membership, .link = ArmLink::kInverse, \
     .attribute = "relating_shape_aspect@" P "_base", .created = "name=;description=", .element = attr},             \
    {.name = attr, .parent = P "_membership", .entity = "shape_aspect", .link = ArmLink::kForward,                   \
     .attribute = "related_shape_aspect", .created = "name=;description=",                                           \
     .tests = "join=" P "_modified_relationship.related_shape_aspect", .element = attr}

// Base aspect, `membership`, base pattern relationship, modified_pattern,
// modified pattern relationship, copy.
#define ARM_PATTERN_MEMBERSHIP_FIRST_NODES(P, attr, membership)                                               \
    ARM_PATTERN_COPY_BASE_NODE(P, attr),                                                                      \
    {.name = P "_membership", .parent = P "_base", .entity = membership, .link = ArmLink::kInverse,           \
     .attribute = "relating_shape_aspect", .created = "name=;description=", .element = attr},                 \
    ARM_PATTERN_BASE_RELATIONSHIP_NODE(P, P "_membership", "related_shape_aspect@" P "_base", attr),          \
    {.name = attr, .parent = P "_modified_relationship", .entity = "shape_aspect", .link = ArmLink::kForward, \
     .attribute = "related_shape_aspect", .created = "name=;description=",                                    \
     .tests = "join=" P "_membership.related_shape_aspect", .element = attr}

#define ARM_PATTERN_COPY_ATTR(attr)                                                                               \
    {.name = attr, .kind = ArmKind::kAggregate, .leaf = attr, .flags = kArmFeatureShapeFlags | kArmForgetOnEmpty}

// A measure item `name` named `text` on the placement chain.
#define ARM_PATTERN_ITEM_NODE(name, made, text, measure) \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", made, measure, text, nullptr, "")
#define ARM_PATTERN_ITEM_ATTR(attr, leaf) ARM_PARAMETER_ITEM_ATTR(attr, ArmKind::kSingle, leaf, nullptr, nullptr)
