// Connect_direct's table: the toolpath fragment with "connect direct" as
// kind text (the rapid chain keeps its "rapid"), and the class's own claim
// orders.
#include "arm/toolpath/connect_direct.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmToolpathFragment};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Toolpath(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "ratio_speed: ratio_rep ratio_property ratio_property_rep ratio_measure; "
    "its_priority: priority_property_rep priority_item priority_property priority_rep; "
    "curve_speed: curve_property_rep curve_speed curve_rep curve_property; "
    "its_type: type_item type_property_rep type_property type_rep; "
    "its_security_classification: sc_assignment root";

}  // namespace

extern const ArmClassDef arm_engine_def_Connect_direct = {
    .name = "Connect_direct",
    .root = "machining_toolpath",
    .kind_text = "connect direct",
    .fragments = kFragments,
    .claims = kClaims,
    .create_for_root = &Connect_direct::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Connect_direct, kBinds)
