// Test_cut's table: the root's name and purpose, the target percentage (a
// ratio measure under the property "target") and the evaluations of the
// first and second cut (relationships "first cut" and "second cut" of the
// root); its puts write empty descriptions.
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_measure_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_RATIO_MEASURE_NODES("target", "target"),
    ARM_METHOD_RELATIONSHIP_NODES("first_cut", "machining_measurement_evaluation_relationship", "first_cut_evaluation",
                                  "machining_measurement_evaluation", "name=first cut", "name=first cut"),
    ARM_METHOD_RELATIONSHIP_NODES("second_cut", "machining_measurement_evaluation_relationship",
                                  "second_cut_evaluation", "machining_measurement_evaluation", "name=second cut",
                                  "name=second cut"),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_target_percentage", "target"),
    {.name = "its_first_cut", .kind = ArmKind::kSingle, .leaf = "first_cut_evaluation"},
    {.name = "its_second_cut", .kind = ArmKind::kSingle, .leaf = "second_cut_evaluation"},
    {.name = "purpose", .kind = ArmKind::kText, .value = "purpose"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Test_cut(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Test_cut = {
    .name = "Test_cut",
    .root = "machining_compensation_test_cut",
    .kind_text = "",
    .fragments = kFragments,
    .claims = ARM_PROPERTY_CLAIMS("its_target_percentage", "target", _rep, _property, _item, _property_rep) ";"
              "its_second_cut: second_cut_relationship second_cut_evaluation;"
              "its_first_cut: first_cut_evaluation first_cut_relationship",
    .create_for_root = &Test_cut::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Test_cut, kBinds)
