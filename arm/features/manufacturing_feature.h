// The feature interfaces that every machining feature class implements:
// Manufacturing_feature_IF (identifier, workpiece, explicit shape items),
// Two5d_manufacturing_feature_IF (placement and the faces the feature is
// applied to) and Machining_feature_IF (the depth surface); their table
// fragments; and ArmFeatureObject, the engine object whose its_workpiece put
// takes the workpiece's own shape node instead of making one.
//
// Not here: the feature classes themselves (toolpath_feature.h, ...).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Manufacturing_feature(X)                                                             \
    X(Manufacturing_feature, AGGREGATE, explicit_representation, stp_geometric_representation_item)    \
    X(Manufacturing_feature, SINGLE, its_workpiece, stp_product_definition)                            \
    X(Manufacturing_feature, TEXT, its_id, char)

#define ARM_ATTRS_Two5d_manufacturing_feature(X)                                                                 \
    X(Two5d_manufacturing_feature, SINGLE, scra_applied_to_face_224e1, stp_shape_aspect)                         \
    X(Two5d_manufacturing_feature, SINGLE, feature_placement_rep, stp_shape_representation_with_parameters)      \
    X(Two5d_manufacturing_feature, SINGLE, feature_placement, stp_axis2_placement_3d)                            \
    X(Two5d_manufacturing_feature, SINGLE, scra_applied_to_face, stp_shape_aspect)

#define ARM_ATTRS_Machining_feature(X) X(Machining_feature, SINGLE, depth, stp_elementary_surface)

class Manufacturing_feature_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Manufacturing_feature(ARM_DECLARE)
};

class Two5d_manufacturing_feature_IF : public virtual Manufacturing_feature_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Two5d_manufacturing_feature(ARM_DECLARE)
};

class Machining_feature_IF : public virtual Two5d_manufacturing_feature_IF,
                             public virtual Manufacturing_feature_IF,
                             public virtual ARMObject {
public:
    ARM_ATTRS_Machining_feature(ARM_DECLARE)
};

// The back-pointer class kept on every explicit_representation value.
inline constexpr char kArmInverseExplicitRepresentation[] = "Manufacturing_feature_IF::Inverse_explicit_representation";

// Node and attribute rows of the three interfaces; "$" texts take the
// class's kind text. A class lists the fragments of the interfaces it
// implements; claim orders are the classes' own.
extern const ArmFragment kArmManufacturingFeatureFragment;
extern const ArmFragment kArmTwo5dFeatureFragment;
extern const ArmFragment kArmMachiningFeatureFragment;

// The engine object of the feature classes. its_workpiece's shape node is
// never made by the feature: the put takes the shape node of the Workpiece
// over the given product definition (workpiece_shape), making that
// Workpiece and its shape when missing. A null workpiece gets a new
// workpiece definition (and Workpiece) of its own.
class ArmFeatureObject : public ArmPathObject {
public:
    using ArmEngineBase = ArmFeatureObject;
    ArmFeatureObject(const ArmClassDef* def, VeskObject* root) : ArmPathObject(def, root) {}

protected:
    void before_put(int a) override;
};
