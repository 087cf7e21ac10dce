// Frame_definition_workingstep's table: the executable attributes and the
// security plane with "frame definition" as kind text, then the origin and
// the defined frame, each a measurement evaluation relationship from the
// root named "origin frame" or "defined frame" (written on every put,
// tested by the search) to the evaluation.
#include "arm/turning_workingsteps/frame_definition_workingstep.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_METHOD_RELATIONSHIP_NODES("origin", "machining_measurement_evaluation_relationship", "origin_evaluation",
                                  "machining_measurement_evaluation", "name=origin frame", "name=origin frame"),
    ARM_METHOD_RELATIONSHIP_NODES("defined", "machining_measurement_evaluation_relationship", "defined_evaluation",
                                  "machining_measurement_evaluation", "name=defined frame", "name=defined frame"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "defined_frame", .kind = ArmKind::kSingle, .leaf = "defined_evaluation"},
    {.name = "origin_frame", .kind = ArmKind::kSingle, .leaf = "origin_evaluation"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kArmWorkingstepFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Frame_definition_workingstep(ARM_BIND_ENTRY) ARM_ATTRS_Workingstep(
    ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Frame_definition_workingstep = {
    .name = "Frame_definition_workingstep",
    .root = "machining_workingstep",
    .kind_text = "frame definition",
    .fragments = kFragments,
    .claims = "removal_geometry: removal_shape removal_process removal_association;"
              "to_be_geometry: to_be_process to_be_association to_be_shape;"
              "its_secplane: secplane_property secplane_surface secplane_property_rep secplane_rep;"
              "enabled: enabled_property enabled_property_rep enabled_item enabled_rep;"
              "as_is_geometry: as_is_shape as_is_process as_is_association;"
              "its_security_classification: sc_assignment root;"
              "origin_frame: origin_evaluation origin_relationship;"
              "defined_frame: defined_evaluation defined_relationship;"
              "fixture_geometry: fixture_shape fixture_association fixture_process",
    .create_for_root = &Frame_definition_workingstep::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Frame_definition_workingstep, kBinds)
