// Six_point_corner_measurement's table: the shared corner rows, the third
// face probe (a relationship "third face probe" of the root to a touch
// probing) and the first and second face probes, lists of such
// relationships ("first face probe", "second face probe"), each element
// with its own; kind text "six point corner".
#include "arm/measurement/corner_measurement.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_CORNER_RELATIONSHIP_NODES("third_probe", "machining_touch_probing_relationship", "third_probe",
                                  "machining_touch_probing", "third face probe"),
    ARM_METHOD_RELATIONSHIP_NODES_IN("first_probe", "machining_touch_probing_relationship", "first_probe",
                                     "machining_touch_probing", "name=first face probe", "name=first face probe",
                                     "its_first_face_probes"),
    ARM_METHOD_RELATIONSHIP_NODES_IN("second_probe", "machining_touch_probing_relationship", "second_probe",
                                     "machining_touch_probing", "name=second face probe", "name=second face probe",
                                     "its_second_face_probes"),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_CORNER_LEAF_ATTRIBUTE("its_third_face_probes", "third_probe"),
    {.name = "its_first_face_probes", .kind = ArmKind::kAggregate, .leaf = "first_probe",
     .claim = "first_probe_relationship first_probe root"},
    {.name = "its_second_face_probes", .kind = ArmKind::kAggregate, .leaf = "second_probe",
     .claim = "second_probe second_probe_relationship root"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

ARM_CORNER_MEASUREMENT_CLASS_DEF(Six_point_corner_measurement, "six point corner", &kOwn,
                                 "reference_frame: frame frame_relationship;"
                                 "computed_definition: computed_definition_property "
                                 "computed_definition_property_rep computed_definition computed_definition_rep;"
                                 "its_measurement_piece: piece piece_association piece_process;"
                                 "reference_definition: reference_definition_property reference_definition_rep "
                                 "reference_definition reference_definition_property_rep;"
                                 "its_correction: correction_property correction_rep correction "
                                 "correction_property_rep;"
                                 "its_third_face_probes: third_probe third_probe_relationship;"
                                 "its_error: error error_relationship", kArmRemoveAnswersKept)
