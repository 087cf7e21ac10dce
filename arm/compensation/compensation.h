// The compensation classes. Compensation definitions on a
// machining_compensation_definition root (Compensation_definition_IF with
// the root's name and purpose): Setup_compensation (the setup to correct),
// Toolpath_compensation (toolpaths and correction points) and
// Feature_placement_compensation (features). Compensation stages on a
// machining_compensation_stage root (Compensation_stage_IF with the
// subtract text): Single_pass and Sequence_pass. And Test_cut on a
// machining_compensation_test_cut root. No class makes its root; objects
// come from find over an existing instance, and the classes of one family
// take each other's roots, telling their data apart only by the paths.
//
// Reference attributes hold AIM instances (a setup's formation, toolpaths,
// features, evaluations, test cuts), never ARM objects.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Compensation_definition(X)        \
    X(Compensation_definition, TEXT, purpose, char) \
    X(Compensation_definition, TEXT, its_id, char)

#define ARM_ATTRS_Setup_compensation(X) \
    X(Setup_compensation, SINGLE, setup_for_correction, stp_product_definition_formation)

#define ARM_ATTRS_Toolpath_compensation(X)                                    \
    X(Toolpath_compensation, AGGREGATE, correction_points, stp_cartesian_point) \
    X(Toolpath_compensation, AGGREGATE, paths_for_correction, stp_machining_toolpath)

#define ARM_ATTRS_Feature_placement_compensation(X) \
    X(Feature_placement_compensation, AGGREGATE, features_for_correction, stp_instanced_feature)

#define ARM_ATTRS_Compensation_stage(X) X(Compensation_stage, TEXT, subtract, char)

#define ARM_ATTRS_Single_pass(X) \
    X(Single_pass, SINGLE, correction_ratio, stp_measure_representation_item_and_ratio_measure_with_unit)

#define ARM_ATTRS_Sequence_pass(X)                                                                           \
    X(Sequence_pass, SINGLE, its_lower_correction, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Sequence_pass, SINGLE, its_error, stp_machining_measurement_evaluation)                                   \
    X(Sequence_pass, SINGLE, correction_ratio, stp_measure_representation_item_and_ratio_measure_with_unit)     \
    X(Sequence_pass, SINGLE, its_test_cut, stp_machining_compensation_test_cut)                                 \
    X(Sequence_pass, SINGLE, its_upper_correction, stp_measure_representation_item_and_ratio_measure_with_unit)

#define ARM_ATTRS_Test_cut(X)                                                                           \
    X(Test_cut, SINGLE, its_second_cut, stp_machining_measurement_evaluation)                           \
    X(Test_cut, SINGLE, its_target_percentage, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Test_cut, TEXT, purpose, char)                                                                    \
    X(Test_cut, SINGLE, its_first_cut, stp_machining_measurement_evaluation)                            \
    X(Test_cut, TEXT, its_id, char)

class Compensation_definition_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Compensation_definition(ARM_DECLARE)
};
class Compensation_stage_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Compensation_stage(ARM_DECLARE)
};

#define ARM_COMPENSATION_INTERFACE(C, Super)                                 \
    class C##_IF : public virtual Super##_IF, public virtual ARMObject {     \
    public:                                                                  \
        ARM_ATTRS_##C(ARM_DECLARE)                                           \
    };
ARM_COMPENSATION_INTERFACE(Setup_compensation, Compensation_definition)
ARM_COMPENSATION_INTERFACE(Toolpath_compensation, Compensation_definition)
ARM_COMPENSATION_INTERFACE(Feature_placement_compensation, Compensation_definition)
ARM_COMPENSATION_INTERFACE(Single_pass, Compensation_stage)
ARM_COMPENSATION_INTERFACE(Sequence_pass, Compensation_stage)
#undef ARM_COMPENSATION_INTERFACE

class Test_cut_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Test_cut(ARM_DECLARE)
};

// A class of a family: its own interface over the family's (`Super`).
#define ARM_COMPENSATION_CLASS(C, Super)                  \
    class C : public C##_IF, public ArmPathObject {       \
        ARM_ENGINE_CLASS_DECL(C)                          \
        ARM_CAST_TO(C)                                    \
        ARM_CAST_TO(Super)                                \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                      \
        ARM_ATTRS_##Super(ARM_IMPLEMENT)                  \
    };                                                    \
    extern const ArmClassDef arm_engine_def_##C;

ARM_COMPENSATION_CLASS(Setup_compensation, Compensation_definition)
ARM_COMPENSATION_CLASS(Toolpath_compensation, Compensation_definition)
ARM_COMPENSATION_CLASS(Feature_placement_compensation, Compensation_definition)
ARM_COMPENSATION_CLASS(Single_pass, Compensation_stage)
ARM_COMPENSATION_CLASS(Sequence_pass, Compensation_stage)

class Test_cut : public Test_cut_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Test_cut)
    ARM_CAST_TO(Test_cut)
    ARM_ATTRS_Test_cut(ARM_IMPLEMENT)
};
extern const ArmClassDef arm_engine_def_Test_cut;

// The root texts of the compensation definitions (purpose, its_id).
extern const ArmFragment kArmCompensationDefinitionFragment;
// The subtract text of a compensation stage (a "subtract" property over
// the design's constant text; the search takes "subtract compensation" and
// "add compensation"); "$" texts take the class's kind text.
extern const ArmFragment kArmCompensationStageFragment;
