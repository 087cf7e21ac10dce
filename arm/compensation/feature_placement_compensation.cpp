// Feature_placement_compensation's table: the root texts and the features
// whose placement is corrected, each element with a path of its own (a
// final-feature relationship of the root, the feature process, a property
// process "compensation", its association and the feature through two
// selects); kind text "feature". Binds take longer paths; removes answer
// whether the element is still there.
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_FEATURES_ELEMENT "features_for_correction"

constexpr ArmNodeRow kNodes[] = {
    {"feature_relationship", nullptr, "machining_final_feature_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, ARM_FEATURES_ELEMENT, 0},
    {"feature_process", "feature_relationship", "machining_feature_process", nullptr, nullptr, ArmLink::kForward,
     "related_method", nullptr, "description=$;purpose=;consequence=;name=", nullptr, nullptr, nullptr, ARM_FEATURES_ELEMENT,
     0},
    {"compensation_process", "feature_process", "property_process", nullptr, nullptr, ArmLink::kInverse,
     "chosen_method", nullptr, "identification=;description=$", "name=compensation", "name=compensation", nullptr,
     ARM_FEATURES_ELEMENT, 0},
    {"compensation_association", "compensation_process", "process_property_association", nullptr, nullptr,
     ArmLink::kInverse, "process", nullptr, "description=$;name=", nullptr, nullptr, nullptr, ARM_FEATURES_ELEMENT, 0},
    {"feature", "compensation_association", "instanced_feature", nullptr, nullptr, ArmLink::kForward,
     "property_or_shape", "_shape_definition _shape_aspect",
     "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;characterized_object.description=$",
     nullptr, nullptr, nullptr, ARM_FEATURES_ELEMENT, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"features_for_correction", ArmKind::kAggregate, "feature", nullptr,
     "feature_process compensation_association feature_relationship root feature compensation_process", nullptr,
     nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmCompensationDefinitionFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Feature_placement_compensation(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Compensation_definition(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Feature_placement_compensation = {
    "Feature_placement_compensation", "machining_compensation_definition", "feature", nullptr, kFragments, nullptr,
    nullptr, nullptr, &Feature_placement_compensation::engine_create_for_root, nullptr, kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Feature_placement_compensation, kBinds)

#undef ARM_FEATURES_ELEMENT
