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
    {"its_first_cut", ArmKind::kSingle, "first_cut_evaluation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
    {"its_second_cut", ArmKind::kSingle, "second_cut_evaluation", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"purpose", ArmKind::kText, nullptr, "purpose", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Test_cut(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Test_cut = {
    "Test_cut",
    "machining_compensation_test_cut",
    "",
    nullptr,
    kFragments,
    ARM_PROPERTY_CLAIMS("its_target_percentage", "target", _rep, _property, _item, _property_rep) ";"
    "its_second_cut: second_cut_relationship second_cut_evaluation;"
    "its_first_cut: first_cut_evaluation first_cut_relationship",
    nullptr,
    nullptr,
    &Test_cut::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Test_cut, kBinds)
