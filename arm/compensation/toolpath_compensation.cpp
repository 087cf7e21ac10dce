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
    {.name = "correction_relationship", .entity = "machining_toolpath_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "description=$", .always = "name=correction",
     .tests = "name=correction", .element = "paths_for_correction"},
    {.name = "toolpath", .parent = "correction_relationship", .entity = "machining_toolpath",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "description=$;purpose=;consequence=;name=",
     .element = "paths_for_correction"},
    ARM_PROPERTY_CHAIN_NODES("points", "correction points", "points_rep", "representation",
                             arm_factory_context_representation, "$"),
    {.name = "point", .parent = "points_rep", .entity = "cartesian_point", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=", .element = "correction_points"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "correction_points", .kind = ArmKind::kAggregate, .leaf = "point",
     .claim = "root points_property points_property_rep point points_rep", .flags = kArmForgetOnEmpty},
    {.name = "paths_for_correction", .kind = ArmKind::kAggregate, .leaf = "toolpath",
     .claim = "root correction_relationship toolpath"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmCompensationDefinitionFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Toolpath_compensation(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Compensation_definition(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Toolpath_compensation = {
    .name = "Toolpath_compensation",
    .root = "machining_compensation_definition",
    .kind_text = "toolpath",
    .fragments = kFragments,
    .create_for_root = &Toolpath_compensation::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Toolpath_compensation, kBinds)
