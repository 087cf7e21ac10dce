// Toolpath_feature: a machining feature given by the toolpath that
// machines it rather than by a shape of its own; root entity
// instanced_feature, kind text "toolpath". The exporter makes one per
// design (its_id "default") as the feature of every workingstep.
#pragma once

#include "arm/features/manufacturing_feature.h"

class Toolpath_feature_IF : public virtual Machining_feature_IF,
                            public virtual Two5d_manufacturing_feature_IF,
                            public virtual Manufacturing_feature_IF,
                            public virtual ARMObject {};

class Toolpath_feature : public Toolpath_feature_IF, public ArmFeatureObject {
    ARM_ENGINE_CLASS_DECL(Toolpath_feature)
    ARM_CAST_TO(Toolpath_feature)
    ARM_CAST_TO(Machining_feature)
    ARM_CAST_TO(Two5d_manufacturing_feature)
    ARM_CAST_TO(Manufacturing_feature)

    ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Two5d_manufacturing_feature(ARM_IMPLEMENT)
    ARM_ATTRS_Machining_feature(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Toolpath_feature;
