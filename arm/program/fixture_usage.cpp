// Fixture_usage's table: the fixture's product definition through a
// process named "fixture workpiece" whose chosen method is the root; the
// two placements as action properties of the root whose representations
// hold them. No kind text: the made descriptions are empty.
#include "arm/program/fixture_usage.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_PLACEMENT_NODES(prefix, word)                                                                         \
    ARM_ACTION_PROPERTY_NODES(prefix, word, prefix "_rep", arm_factory_context_representation),                   \
    {prefix "_placement", prefix "_rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items", \
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"product_process", nullptr, "product_definition_process", nullptr, nullptr, ArmLink::kInverse, "chosen_method",
     nullptr, "description=;identification=", "name=fixture workpiece", "name=fixture workpiece", nullptr, nullptr,
     0},
    {"product_association", "product_process", "process_product_association", nullptr, nullptr, ArmLink::kInverse,
     "process", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"product", "product_association", "product_definition", nullptr, arm_factory_product_definition,
     ArmLink::kForward, "defined_product", "_product_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    ARM_PLACEMENT_NODES("mount", "mount reference"),
    ARM_PLACEMENT_NODES("workpiece", "workpiece reference"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"mount_reference", ArmKind::kSingle, "mount_placement", nullptr,
     "mount_property_rep mount_placement mount_property mount_rep", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_product", ArmKind::kSingle, "product", nullptr, "product_association product_process product", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"workpiece_reference", ArmKind::kSingle, "workpiece_placement", nullptr,
     "workpiece_property_rep workpiece_rep workpiece_property workpiece_placement", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Fixture_usage(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Fixture_usage = {
    "Fixture_usage",
    "machining_fixture_usage",
    "",
    nullptr,
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Fixture_usage::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Fixture_usage, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_PLACEMENT_NODES
