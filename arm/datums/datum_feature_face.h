// Datum_feature_face: a datum feature given by faces of the workpiece;
// root entity datum_feature. The faces are items of one shape
// representation of a property of the root; each face keeps a back
// pointer to the datum feature faces that hold it.
#pragma once

#include "aim_classes.h"
#include "arm/features/manufacturing_feature.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Datum_feature_face(X)                                    \
    X(Datum_feature_face, SINGLE, its_workpiece, stp_product_definition) \
    X(Datum_feature_face, AGGREGATE, its_face, stp_advanced_face)

class Datum_feature_face_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Datum_feature_face(ARM_DECLARE)
};

// The back-pointer class kept on every its_face value.
inline constexpr char kArmInverseItsFace[] = "Datum_feature_face_IF::Inverse_its_face";

class Datum_feature_face : public Datum_feature_face_IF, public ArmFeatureObject {
    ARM_ENGINE_CLASS_DECL(Datum_feature_face)
    ARM_CAST_TO(Datum_feature_face)
    ARM_ATTRS_Datum_feature_face(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Datum_feature_face;
