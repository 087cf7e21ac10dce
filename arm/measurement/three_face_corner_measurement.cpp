// Three_face_corner_measurement's table: the shared corner rows and the
// three faces (relationships "first face", "second face", "third face" of
// the root to measurement targets); kind text "three face corner".
#include "arm/measurement/corner_measurement.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// All three faces use the same relationship entity and target entity, so only the name text, e.g.
// "name=second face", tells one face's relationship from another when it is made and when it is
// tested; the claims below refer to each pair as face and face_relationship.
constexpr ArmNodeRow kNodes[] = {
    ARM_CORNER_RELATIONSHIP_NODES("first_face", "machining_measurement_target_relationship", "first_face",
                                  "machining_measurement_target", "first face"),
    ARM_CORNER_RELATIONSHIP_NODES("second_face", "machining_measurement_target_relationship", "second_face",
                                  "machining_measurement_target", "second face"),
    ARM_CORNER_RELATIONSHIP_NODES("third_face", "machining_measurement_target_relationship", "third_face",
                                  "machining_measurement_target", "third face"),
};

// Each face attribute reads the single leaf of the same name, which holds a
// machining_measurement_target instance rather than an ARM object.
constexpr ArmAttrRow kAttributes[] = {
    ARM_CORNER_LEAF_ATTRIBUTE("first_face", "first_face"),
    ARM_CORNER_LEAF_ATTRIBUTE("second_face", "second_face"),
    ARM_CORNER_LEAF_ATTRIBUTE("third_face", "third_face"),
};

// The class-def macro lists this after kArmCornerMeasurementFragment, so the shared corner rows
// come before the face rows.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// The kind text replaces each "$", so a workpiece process made here gets the description "three
// face corner"; the options argument is 0 where Six_point_corner_measurement passes
// kArmRemoveAnswersKept, and each claim gives one attribute's own node order, e.g.
// first_face_relationship before first_face.
ARM_CORNER_MEASUREMENT_CLASS_DEF(Three_face_corner_measurement, "three face corner", &kOwn,
                                 "first_face: first_face_relationship first_face;"
                                 "its_measurement_piece: piece_association piece piece_process;"
                                 "its_correction: correction_rep correction_property correction_property_rep "
                                 "correction;"
                                 "reference_frame: frame frame_relationship;"
                                 "second_face: second_face second_face_relationship;"
                                 "third_face: third_face_relationship third_face;"
                                 "its_error: error_relationship error;"
                                 "reference_definition: reference_definition_property reference_definition_rep "
                                 "reference_definition reference_definition_property_rep;"
                                 "computed_definition: computed_definition_rep computed_definition_property_rep "
                                 "computed_definition_property computed_definition", 0)
