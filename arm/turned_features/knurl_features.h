// Straight_knurl: a turned knurl feature (root
// instanced_feature_and_turned_knurl, kind "straight") whose placement and
// six measures share the parameter chain of parameter_chain.h; the base
// feature and the partial profile hang from the same parameter shape.
#pragma once

#include "arm/turned_features/parameter_chain.h"

#define ARM_ATTRS_Knurl(X)                                               \
    X(Knurl, SINGLE, diametral_pitch, stp_measure_representation_item)   \
    X(Knurl, SINGLE, major_diameter, stp_measure_representation_item)    \
    X(Knurl, SINGLE, root_fillet, stp_measure_representation_item)       \
    X(Knurl, SINGLE, partial_profile, stp_applied_area)                  \
    X(Knurl, SINGLE, base_feature, stp_instanced_feature)                \
    X(Knurl, REAL, number_of_teeth, double)                              \
    X(Knurl, SINGLE, nominal_diameter, stp_measure_representation_item)  \
    X(Knurl, SINGLE, tooth_depth, stp_measure_representation_item)

class Turning_feature_IF : public virtual Two5d_manufacturing_feature_IF,
                           public virtual Manufacturing_feature_IF,
                           public virtual ARMObject {};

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
