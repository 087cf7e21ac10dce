// Defined_marking (root instanced_feature_and_marking): a text machined
// into the workpiece. Its font name, special instructions, character height
// and spacing are items of the placement's representation with parameters
// (parameter_chain.h), beside the "orientation" item; the text, the depth
// and the applied shape have paths of their own.
#pragma once

#include "arm/turned_features/parameter_chain.h"

#define ARM_ATTRS_Marking(X)                                         \
    X(Marking, SINGLE, text, stp_descriptive_representation_item)    \
    X(Marking, SINGLE, applied_to_shape, stp_product_definition_shape)

#define ARM_ATTRS_Defined_marking(X)                                                    \
    X(Defined_marking, SINGLE, character_height, stp_measure_representation_item)       \
    X(Defined_marking, SINGLE, special_instructions, stp_descriptive_representation_item) \
    X(Defined_marking, SINGLE, font_name, stp_descriptive_representation_item)          \
    X(Defined_marking, SINGLE, character_spacing, stp_measure_representation_item)

class Marking_IF : public virtual Machining_feature_IF,
                   public virtual Two5d_manufacturing_feature_IF,
                   public virtual Manufacturing_feature_IF,
                   public virtual ARMObject {
public:
    ARM_ATTRS_Marking(ARM_DECLARE)
};

class Defined_marking_IF : public virtual Marking_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Defined_marking(ARM_DECLARE)
};

class Defined_marking : public Defined_marking_IF, public ArmFeatureObject {
    ARM_FEATURE_IMPLEMENT(Defined_marking)
    ARM_CAST_TO(Marking)
    ARM_ATTRS_Marking(ARM_IMPLEMENT)
    ARM_ATTRS_Defined_marking(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Defined_marking;
