// Tool_usage's table: five attributes on action properties of the root
// ("tool position", "tool carousel", "library reference", "tool end
// placement", "gage placement"), the tool's product (a process "tool
// usage" and its product association) and its_id (the root's name). Every
// description it writes is empty.
#include "arm/tools/tool_usage.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// Adds a property's item node below the representation node "<prefix>_rep", reached through that
// representation's items aggregate. The prefix is joined by literal concatenation, so
// ARM_USAGE_ITEM("gage", ...) names the node "gage" with parent "gage_rep". That parent must match
// the third argument of the ARM_ACTION_PROPERTY_NODES call just before it.
#define ARM_USAGE_ITEM(prefix, entity_arg, created_arg)                                                 \
    {.name = prefix, .parent = prefix "_rep", .entity = entity_arg, .link = ArmLink::kForwardAggregate, \
     .attribute = "items", .created = created_arg}

constexpr ArmNodeRow kNodes[] = {
    ARM_ACTION_PROPERTY_NODES("carousel", "tool carousel", "carousel_rep", arm_factory_representation),
    ARM_USAGE_ITEM("carousel", "descriptive_representation_item", "name="),
    {.name = "library_property", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_action_method", .created = "description=", .always = "name=library reference",
     .tests = "name=library reference"},
    {.name = "library_property_rep", .parent = "library_property", .entity = "action_property_representation",
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=;description="},
    {.name = "library", .parent = "library_property_rep",
     .entity = "externally_defined_representation_with_parameters", .link = ArmLink::kForward,
     .attribute = "representation"},
    ARM_ACTION_PROPERTY_NODES("position", "tool position", "position_rep", arm_factory_representation),
    ARM_USAGE_ITEM("position", "descriptive_representation_item", "name="),
    {.name = "product_process", .entity = "product_definition_process", .link = ArmLink::kInverse,
     .attribute = "chosen_method", .created = "identification=;description=", .always = "name=tool usage",
     .tests = "name=tool usage"},
    {.name = "product_association", .parent = "product_process", .entity = "process_product_association",
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description="},
    {.name = "product", .parent = "product_association", .entity = "product_definition",
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "defined_product",
     .selects = "_product_definition"},
    ARM_ACTION_PROPERTY_NODES("gage", "gage placement", "gage_rep", arm_factory_context_representation),
    ARM_USAGE_ITEM("gage", "axis2_placement_3d", "name="),
    ARM_ACTION_PROPERTY_NODES("tool_end", "tool end placement", "tool_end_rep", arm_factory_context_representation),
    ARM_USAGE_ITEM("tool_end", "axis2_placement_3d", "name="),
};

// The claims spell the node names the macros build, "<prefix>_property" and
// "<prefix>_property_rep", followed by the rep and the item. The two text attributes read the
// description of their leaf item, the single ones give no .value, and its_id has no path at all.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_position", .kind = ArmKind::kText, .leaf = "position", .value = "description",
     .claim = "position_property position_property_rep position_rep position"},
    {.name = "its_library_reference", .kind = ArmKind::kSingle, .leaf = "library",
     .claim = "library_property library_property_rep library"},
    {.name = "its_carousel", .kind = ArmKind::kText, .leaf = "carousel", .value = "description",
     .claim = "carousel_property carousel_property_rep carousel_rep carousel"},
    {.name = "its_product", .kind = ArmKind::kSingle, .leaf = "product",
     .claim = "product_process product_association product"},
    {.name = "tool_end_placement", .kind = ArmKind::kSingle, .leaf = "tool_end",
     .claim = "tool_end_property tool_end_property_rep tool_end_rep tool_end"},
    {.name = "gage_placement", .kind = ArmKind::kSingle, .leaf = "gage",
     .claim = "gage_property gage_property_rep gage_rep gage"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

// Seven entries from ARM_ATTRS_Tool_usage, in the same order as the rows of kAttributes.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Tool_usage(ARM_BIND_ENTRY)};

}  // namespace

// The .init text sets four attributes, each to an empty value; unlike Material, no .options value
// is given.
extern const ArmClassDef arm_engine_def_Tool_usage = {
    .name = "Tool_usage",
    .root = "machining_tool_usage",
    .kind_text = "",
    .init = "name=;description=;consequence=;purpose=",
    .fragments = kFragments,
    .create_for_root = &Tool_usage::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Tool_usage, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_USAGE_ITEM
