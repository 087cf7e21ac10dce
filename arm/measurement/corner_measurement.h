// The corner measurements on a machining_measurement_evaluation root:
// Measurement_evaluation_IF (the measured workpiece, a reference frame,
// the identifier) and Axis2_placement_3d_measurement_IF (the reference and
// computed placements, the correction, the error limits), and the two
// classes on them: Three_face_corner_measurement (three measured faces,
// each a measurement target) and Six_point_corner_measurement (probing
// operations: two lists of probes and a third probe). Both map the shared
// attributes alike but for their kind texts, which no search reads.
// Reference attributes hold AIM instances (targets, probings, evaluations,
// error controls), never ARM objects.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Measurement_evaluation(X)                                                  \
    X(Measurement_evaluation, SINGLE, its_measurement_piece, stp_product_definition)         \
    X(Measurement_evaluation, SINGLE, reference_frame, stp_machining_measurement_evaluation) \
    X(Measurement_evaluation, TEXT, its_id, char)

#define ARM_ATTRS_Axis2_placement_3d_measurement(X)                                                     \
    X(Axis2_placement_3d_measurement, SINGLE, its_correction, stp_cartesian_transformation_operator)   \
    X(Axis2_placement_3d_measurement, SINGLE, computed_definition, stp_axis2_placement_3d)              \
    X(Axis2_placement_3d_measurement, SINGLE, its_error, stp_machining_compensation_error_control)      \
    X(Axis2_placement_3d_measurement, SINGLE, reference_definition, stp_axis2_placement_3d)

#define ARM_ATTRS_Three_face_corner_measurement(X)                                          \
    X(Three_face_corner_measurement, SINGLE, second_face, stp_machining_measurement_target) \
    X(Three_face_corner_measurement, SINGLE, third_face, stp_machining_measurement_target)  \
    X(Three_face_corner_measurement, SINGLE, first_face, stp_machining_measurement_target)

#define ARM_ATTRS_Six_point_corner_measurement(X)                                                 \
    X(Six_point_corner_measurement, AGGREGATE, its_second_face_probes, stp_machining_touch_probing) \
    X(Six_point_corner_measurement, AGGREGATE, its_first_face_probes, stp_machining_touch_probing)  \
    X(Six_point_corner_measurement, SINGLE, its_third_face_probes, stp_machining_touch_probing)

class Measurement_evaluation_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Measurement_evaluation(ARM_DECLARE)
};

class Axis2_placement_3d_measurement_IF : public virtual Measurement_evaluation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Axis2_placement_3d_measurement(ARM_DECLARE)
};

#define ARM_CORNER_MEASUREMENT_CLASS(C)                                                               \
    class C##_IF : public virtual Axis2_placement_3d_measurement_IF, public virtual ARMObject {       \
    public:                                                                                           \
        ARM_ATTRS_##C(ARM_DECLARE)                                                                    \
    };                                                                                                \
    class C : public C##_IF, public ArmPathObject {                                                   \
        ARM_ENGINE_CLASS_DECL(C)                                                                      \
        ARM_CAST_TO(C)                                                                                \
        ARM_CAST_TO(Axis2_placement_3d_measurement)                                                   \
        ARM_CAST_TO(Measurement_evaluation)                                                           \
        ARM_ATTRS_##C(ARM_IMPLEMENT) ARM_ATTRS_Axis2_placement_3d_measurement(ARM_IMPLEMENT)          \
            ARM_ATTRS_Measurement_evaluation(ARM_IMPLEMENT)                                           \
    };                                                                                                \
    extern const ArmClassDef arm_engine_def_##C;

ARM_CORNER_MEASUREMENT_CLASS(Three_face_corner_measurement)
ARM_CORNER_MEASUREMENT_CLASS(Six_point_corner_measurement)

// The rows of the seven shared attributes; "$" texts take the class's
// kind text.
extern const ArmFragment kArmCornerMeasurementFragment;

// A relationship of `entity` named `word` from the root to the value, a
// `method` made with the kind text and empty other texts.
#define ARM_CORNER_RELATIONSHIP_NODES(prefix, entity, leaf, method, word)                                    \
    ARM_METHOD_RELATIONSHIP_NODES(prefix, entity, leaf, method, "name=" word, "name=" word)
#define ARM_CORNER_LEAF_ATTRIBUTE(name_arg, leaf_arg)              \
    {.name = name_arg, .kind = ArmKind::kSingle, .leaf = leaf_arg}

// A class's table: the shared rows, its own fragment, kind text, claims;
// its removes answer as `remove` says (an ArmClassOption).
#define ARM_CORNER_MEASUREMENT_CLASS_DEF(C, kind, own, claims_arg, remove)                                 \
    namespace {                                                                                            \
    const ArmFragment* const kFragments[] = {&kArmCornerMeasurementFragment, own};                         \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_##C(ARM_BIND_ENTRY)                                       \
                                           ARM_ATTRS_Axis2_placement_3d_measurement(ARM_BIND_ENTRY)        \
                                               ARM_ATTRS_Measurement_evaluation(ARM_BIND_ENTRY)};          \
    }                                                                                                      \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = "machining_measurement_evaluation", \
        .kind_text = kind, .fragments = kFragments, .claims = claims_arg,                                  \
        .create_for_root = &C::engine_create_for_root, .options = remove};                                 \
    ARM_ENGINE_CLASS_DEF(C, kBinds)

