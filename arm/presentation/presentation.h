// The presentation and shape-aspect classes: the three styled models (an
// identifier, a description and a version on a presentation
// representation; the draughting model also lists the associations that
// use it), Annotation_face_association (an annotation item tied to the
// faces of one shape aspect), Scra_feature_face (the face representation
// of a shape aspect) and Callout (an identified shape aspect of a
// workpiece with its explicit shape items). Objects come from find over
// existing roots.
#pragma once

#include "aim_classes.h"
#include "arm/features/manufacturing_feature.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Styled_model(X)            \
    X(Styled_model, TEXT, model_id, char)    \
    X(Styled_model, TEXT, description, char) \
    X(Styled_model, TEXT, version_id, char)
#define ARM_ATTRS_Styled_draughting_model(X) \
    X(Styled_draughting_model, AGGREGATE, face_associations, stp_draughting_model_item_association)
#define ARM_ATTRS_Annotation_face_association(X)                                    \
    X(Annotation_face_association, SINGLE, annotation_item, stp_representation_item) \
    X(Annotation_face_association, AGGREGATE, face_items, stp_geometric_item_specific_usage)
#define ARM_ATTRS_Scra_feature_face(X) X(Scra_feature_face, SINGLE, its_face, stp_face_shape_representation)
#define ARM_ATTRS_Callout(X)                                                          \
    X(Callout, AGGREGATE, explicit_representation, stp_geometric_representation_item) \
    X(Callout, SINGLE, its_workpiece, stp_product_definition)                           \
    X(Callout, TEXT, its_id, char)

class Styled_model_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Styled_model(ARM_DECLARE)
};
class Styled_draughting_model_IF : public virtual Styled_model_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Styled_draughting_model(ARM_DECLARE)
};
class Styled_geometric_model_IF : public virtual Styled_model_IF, public virtual ARMObject {};
class Styled_shaded_model_IF : public virtual Styled_model_IF, public virtual ARMObject {};

class Styled_draughting_model : public Styled_draughting_model_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Styled_draughting_model)
    ARM_CAST_TO(Styled_draughting_model)
    ARM_CAST_TO(Styled_model)
    ARM_ATTRS_Styled_model(ARM_IMPLEMENT)
    ARM_ATTRS_Styled_draughting_model(ARM_IMPLEMENT)
};
#define ARM_STYLED_MODEL_CLASS(C)                    \
    class C : public C##_IF, public ArmPathObject {  \
        ARM_ENGINE_CLASS_DECL(C)                     \
        ARM_CAST_TO(C)                               \
        ARM_CAST_TO(Styled_model)                    \
        ARM_ATTRS_Styled_model(ARM_IMPLEMENT)        \
    };
ARM_STYLED_MODEL_CLASS(Styled_geometric_model)
ARM_STYLED_MODEL_CLASS(Styled_shaded_model)
#undef ARM_STYLED_MODEL_CLASS

ARM_OWN_CLASS(Annotation_face_association, ArmPathObject)
ARM_OWN_CLASS(Scra_feature_face, ArmPathObject)
// Its workpiece is put as a feature's: through the Workpiece's shape.
ARM_OWN_CLASS(Callout, ArmFeatureObject)

extern const ArmClassDef arm_engine_def_Styled_draughting_model;
extern const ArmClassDef arm_engine_def_Styled_geometric_model;
extern const ArmClassDef arm_engine_def_Styled_shaded_model;

// The back-pointer class kept on every explicit_representation value of a
// callout.
inline constexpr char kArmCalloutInverseExplicitRepresentation[] = "Callout_IF::Inverse_explicit_representation";

// The rows of the three text attributes every styled model shares.
extern const ArmFragment kArmStyledModelFragment;
// Their claim orders.
#define ARM_STYLED_MODEL_CLAIMS \
    "model_id: id_attribute; description: description_attribute; version_id: version_role version_assignment"
