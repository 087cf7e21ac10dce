// Single_pass's table: the subtract text and the correction ratio (a
// ratio measure under the property "correction ratio"); kind text "single
// pass".
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_measure_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_RATIO_MEASURE_NODES("ratio", "correction ratio")};
constexpr ArmAttrRow kAttributes[] = {ARM_PROPERTY_ITEM_ATTRIBUTE("correction_ratio", "ratio")};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmCompensationStageFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Single_pass(ARM_BIND_ENTRY) ARM_ATTRS_Compensation_stage(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Single_pass = {
    .name = "Single_pass",
    .root = "machining_compensation_stage",
    .kind_text = "single pass",
    .fragments = kFragments,
    .claims = ARM_PROPERTY_CLAIMS("correction_ratio", "ratio", _rep, _property, _item, _property_rep) ";"
              ARM_PROPERTY_CLAIMS("subtract", "subtract", _property, _rep, _property_rep, _item),
    .create_for_root = &Single_pass::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Single_pass, kBinds)
