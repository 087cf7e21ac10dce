// Sequence_pass's table: the subtract text, three ratio measures
// ("correction ratio", "lower correction limit", "upper correction
// limit") and two relationships of the root, "error" to a measurement
// evaluation and "test cut" to a test cut; kind text "sequence pass".
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_measure_patterns.h"

namespace {

// The short first arguments name the chains that the claims below use. For example, the "error"
// relationship chain is claimed as error_relationship with its value node error_evaluation. Error
// and test cut each keep their own created and tested name, "error" or "test cut", so the two
// relationships of the root stay apart.
constexpr ArmNodeRow kNodes[] = {
    ARM_RATIO_MEASURE_NODES("ratio", "correction ratio"),
    ARM_RATIO_MEASURE_NODES("lower", "lower correction limit"),
    ARM_RATIO_MEASURE_NODES("upper", "upper correction limit"),
    ARM_METHOD_RELATIONSHIP_NODES("error", "machining_measurement_evaluation_relationship", "error_evaluation",
                                  "machining_measurement_evaluation", "name=error", "name=error"),
    ARM_METHOD_RELATIONSHIP_NODES("test_cut", "machining_compensation_test_cut_relationship", "test_cut",
                                  "machining_compensation_test_cut", "name=test cut", "name=test cut"),
};

// Each ratio attribute is tied to its measure chain by that chain's short name. its_error and
// its_test_cut take as leaf the value node at the far end of their relationship chain.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("correction_ratio", "ratio"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_lower_correction", "lower"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_upper_correction", "upper"),
    {.name = "its_error", .kind = ArmKind::kSingle, .leaf = "error_evaluation"},
    {.name = "its_test_cut", .kind = ArmKind::kSingle, .leaf = "test_cut"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared stage fragment comes first and supplies the subtract nodes and attribute, and this
// class's own rows follow it.
const ArmFragment* const kFragments[] = {&kArmCompensationStageFragment, &kOwn};

// The bind list matches the fragments: Sequence_pass's five attributes, then the stage's subtract.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Sequence_pass(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Compensation_stage(ARM_BIND_ENTRY)};

}  // namespace

// Each claim entry is "attribute: nodes" and entries are split by semicolons. Each
// ARM_PROPERTY_CLAIMS result is a string literal, so an explicit ";" joins it to the next entry.
// The last entry has none, so adding an entry after it needs a separator.
extern const ArmClassDef arm_engine_def_Sequence_pass = {
    .name = "Sequence_pass",
    .root = "machining_compensation_stage",
    .kind_text = "sequence pass",
    .fragments = kFragments,
    .claims = ARM_PROPERTY_CLAIMS("correction_ratio", "ratio", _item, _property, _rep, _property_rep) ";"
              ARM_PROPERTY_CLAIMS("its_lower_correction", "lower", _property, _item, _property_rep, _rep) ";"
              "its_test_cut: test_cut_relationship test_cut;"
              "its_error: error_relationship error_evaluation;"
              ARM_PROPERTY_CLAIMS("its_upper_correction", "upper", _item, _rep, _property, _property_rep) ";"
              ARM_PROPERTY_CLAIMS("subtract", "subtract", _property, _rep, _property_rep, _item),
    .create_for_root = &Sequence_pass::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Sequence_pass, kBinds)
