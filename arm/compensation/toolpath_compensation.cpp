// Toolpath_compensation's table: the root texts, the toolpaths to correct
// (each element a relationship "correction" of the root to its toolpath)
// and the correction points (cartesian points in one representation under
// a "correction points" property that all points share, made once and
// forgotten when the last point is removed); kind text "toolpath". Binds
// take longer paths; removes answer whether the element is still there.
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"correction_relationship", nullptr, "machining_toolpath_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "description=$", "name=correction", "name=correction", nullptr,
     "paths_for_correction", 0},
    {"toolpath", "correction_relationship", "machining_toolpath", nullptr, nullptr, ArmLink::kForward,
     "related_method", nullptr, "description=$;purpose=;consequence=;name=", nullptr, nullptr, nullptr,
     "paths_for_correction", 0},
    ARM_PROPERTY_CHAIN_NODES("points", "correction points", "points_rep", "representation",
                             arm_factory_context_representation, "$"),
    {"point", "points_rep", "cartesian_point", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, nullptr, "correction_points", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"correction_points", ArmKind::kAggregate, "point", nullptr,
     "root points_property points_property_rep point points_rep", nullptr, nullptr, nullptr, nullptr,
     kArmForgetOnEmpty},
    {"paths_for_correction", ArmKind::kAggregate, "toolpath", nullptr, "root correction_relationship toolpath",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmCompensationDefinitionFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Toolpath_compensation(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Compensation_definition(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Toolpath_compensation = {
    "Toolpath_compensation", "machining_compensation_definition", "toolpath", nullptr, kFragments, nullptr, nullptr,
    nullptr, &Toolpath_compensation::engine_create_for_root, nullptr, kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Toolpath_compensation, kBinds)
