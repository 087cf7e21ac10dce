// Fixture_usage's table: the fixture's product definition through a
// process named "fixture workpiece" whose chosen method is the root; the
// two placements as action properties of the root whose representations
// hold them. No kind text: the made descriptions are empty.
#include "arm/program/fixture_usage.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_PLACEMENT_NODES(prefix, word)                                                       \
    ARM_ACTION_PROPERTY_NODES(prefix, word, prefix "_rep", arm_factory_context_representation), \
    {.name = prefix "_placement", .parent = prefix "_rep", .entity = "axis2_placement_3d",      \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="}

constexpr ArmNodeRow kNodes[] = {
    {.name = "product_process", .entity = "product_definition_process", .link = ArmLink::kInverse,
     .attribute = "chosen_method", .created = "description=;identification=", .always = "name=fixture workpiece",
     .tests = "name=fixture workpiece"},
    {.name = "product_association", .parent = "product_process", .entity = "process_product_association",
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description="},
    {.name = "product", .parent = "product_association", .entity = "product_definition",
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "defined_product",
     .selects = "_product_definition"},
    ARM_PLACEMENT_NODES("mount", "mount reference"),
    ARM_PLACEMENT_NODES("workpiece", "workpiece reference"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "mount_reference", .kind = ArmKind::kSingle, .leaf = "mount_placement",
     .claim = "mount_property_rep mount_placement mount_property mount_rep"},
    {.name = "its_product", .kind = ArmKind::kSingle, .leaf = "product",
     .claim = "product_association product_process product"},
    {.name = "workpiece_reference", .kind = ArmKind::kSingle, .leaf = "workpiece_placement",
     .claim = "workpiece_property_rep workpiece_rep workpiece_property workpiece_placement"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Fixture_usage(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Fixture_usage = {
    .name = "Fixture_usage",
    .root = "machining_fixture_usage",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Fixture_usage::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Fixture_usage, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_PLACEMENT_NODES
