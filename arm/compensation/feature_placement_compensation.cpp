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
    {.name = "feature_relationship", .entity = "machining_final_feature_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$", .element = ARM_FEATURES_ELEMENT},
    {.name = "feature_process", .parent = "feature_relationship", .entity = "machining_feature_process",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "description=$;purpose=;consequence=;name=",
     .element = ARM_FEATURES_ELEMENT},
    {.name = "compensation_process", .parent = "feature_process", .entity = "property_process",
     .link = ArmLink::kInverse, .attribute = "chosen_method", .created = "identification=;description=$",
     .always = "name=compensation", .tests = "name=compensation", .element = ARM_FEATURES_ELEMENT},
    {.name = "compensation_association", .parent = "compensation_process", .entity = "process_property_association",
     .link = ArmLink::kInverse, .attribute = "process", .created = "description=$;name=",
     .element = ARM_FEATURES_ELEMENT},
    {.name = "feature", .parent = "compensation_association", .entity = "instanced_feature", .link = ArmLink::kForward,
     .attribute = "property_or_shape", .selects = "_shape_definition _shape_aspect",
     .created = "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"
                "characterized_object.description=$", .element = ARM_FEATURES_ELEMENT},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "features_for_correction", .kind = ArmKind::kAggregate, .leaf = "feature",
     .claim = "feature_process compensation_association feature_relationship root feature compensation_process"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmCompensationDefinitionFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Feature_placement_compensation(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Compensation_definition(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Feature_placement_compensation = {
    .name = "Feature_placement_compensation",
    .root = "machining_compensation_definition",
    .kind_text = "feature",
    .fragments = kFragments,
    .create_for_root = &Feature_placement_compensation::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Feature_placement_compensation, kBinds)

#undef ARM_FEATURES_ELEMENT
