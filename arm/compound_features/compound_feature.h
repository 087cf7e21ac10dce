// Compound_feature (root compound_feature_and_instanced_feature), a 2.5D
// feature made of element features, and Region (root
// instanced_feature_and_removal_volume), a manufacturing feature given by a
// removal volume and a placement of its own.
#pragma once

#include "arm/features/manufacturing_feature.h"
#include "arm/framework/arm_table_patterns.h"

// X-macro list of class, kind, attribute name and value type, expanded by ARM_DECLARE,
// ARM_IMPLEMENT and ARM_BIND_ENTRY. The table in compound_feature.cpp has a row of the same name,
// elements.
#define ARM_ATTRS_Compound_feature(X) X(Compound_feature, AGGREGATE, elements, stp_shape_aspect)

// Region's two single attributes; region.cpp gives each a table row and a node of the same name.
#define ARM_ATTRS_Region(X)                                      \
    X(Region, SINGLE, removal_volume, stp_shape_aspect)          \
    X(Region, SINGLE, feature_placement, stp_axis2_placement_3d)

// The bases are virtual, so a base that several feature interfaces share appears only once in a
// Compound_feature.
class Compound_feature_IF : public virtual Two5d_manufacturing_feature_IF,
                            public virtual Manufacturing_feature_IF,
                            public virtual ARMObject {
public:
    ARM_ATTRS_Compound_feature(ARM_DECLARE)
};

// Implements the three attribute lists that compound_feature.cpp binds, in the same order.
class Compound_feature : public Compound_feature_IF, public ArmFeatureObject {
    ARM_ENGINE_CLASS_DECL(Compound_feature)
    ARM_CAST_TO(Compound_feature)
    ARM_CAST_TO(Two5d_manufacturing_feature)
    ARM_CAST_TO(Manufacturing_feature)
    ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Two5d_manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Compound_feature(ARM_IMPLEMENT)
};

// Region has no 2.5D base, so region.cpp builds its placement chain itself.
class Region_IF : public virtual Manufacturing_feature_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Region(ARM_DECLARE)
};

class Region : public Region_IF, public ArmFeatureObject {
    ARM_ENGINE_CLASS_DECL(Region)
    ARM_CAST_TO(Region)
    ARM_CAST_TO(Manufacturing_feature)
    ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Region(ARM_IMPLEMENT)
};

// Both definitions are given in compound_feature.cpp and region.cpp.
extern const ArmClassDef arm_engine_def_Compound_feature;
extern const ArmClassDef arm_engine_def_Region;
