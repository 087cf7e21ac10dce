// The pattern features (Replicate_feature_IF: the base feature that a
// pattern repeats, through a "pattern basis" relationship from the root)
// and the rows they share; their placement and own parameter items lie on
// the placement chain of parameter_chain.h. Kind word: none.
#pragma once

#include "arm/turned_features/parameter_chain.h"

#define ARM_ATTRS_Replicate_feature(X) X(Replicate_feature, SINGLE, replicate_base_feature, stp_instanced_feature)

#define ARM_ATTRS_General_pattern(X) X(General_pattern, AGGREGATE, replicate_locations, stp_axis2_placement_3d)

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
