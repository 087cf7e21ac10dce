// Return_home's table: the executable attributes (security classification
// items naming the root through "_machining_operation"), the security
// plane and the operation attributes, with "return home" as kind text.
#include "arm/turning_workingsteps/return_home.h"

namespace {

// Return_home has no fragment of its own. It uses the operation flavour of the executable
// fragment, together with the workingstep and operation fragments.
const ArmFragment* const kFragments[] = {&kArmOperationExecutableFragment, &kArmWorkingstepFragment,
                                         &kArmOperationFragment};

// The entries cover the workingstep, operation and executable attributes. No class-specific list
// exists because Return_home declares no attribute.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workingstep(ARM_BIND_ENTRY) ARM_ATTRS_Operation(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// The root is machining_rapid_movement, unlike the machining_workingstep root of the other
// workingsteps. Both security classification claims include the root node. The toolpath claim also
// includes it, after toolpath_relationship.
extern const ArmClassDef arm_engine_def_Return_home = {
    .name = "Return_home",
    .root = "machining_rapid_movement",
    .kind_text = "return home",
    .fragments = kFragments,
    .claims = "its_op_security_classification: root op_sc_assignment;"
              "its_toolpath: toolpath_relationship root toolpath;"
              "its_secplane: secplane_property secplane_rep secplane_surface secplane_property_rep;"
              "its_tool_direction: tool_direction_property_rep tool_direction tool_direction_property;"
              "to_be_geometry: to_be_shape to_be_association to_be_process;"
              "its_security_classification: root sc_assignment;"
              "enabled: enabled_item enabled_rep enabled_property enabled_property_rep;"
              "removal_geometry: removal_association removal_shape removal_process;"
              "as_is_geometry: as_is_process as_is_shape as_is_association;"
              "fixture_geometry: fixture_process fixture_association fixture_shape",
    .create_for_root = &Return_home::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// Builds the engine class from the three attribute groups bound in kBinds.
ARM_ENGINE_CLASS_DEF(Return_home, kBinds)
