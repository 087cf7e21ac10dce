// Tool_usage's table: five attributes on action properties of the root
// ("tool position", "tool carousel", "library reference", "tool end
// placement", "gage placement"), the tool's product (a process "tool
// usage" and its product association) and its_id (the root's name). Every
// description it writes is empty.
#include "arm/tools/tool_usage.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_USAGE_ITEM(prefix, entity, created)                                                                 \
    {prefix, prefix "_rep", entity, nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr, created,      \
     nullptr, nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    ARM_ACTION_PROPERTY_NODES("carousel", "tool carousel", "carousel_rep", arm_factory_representation),
    ARM_USAGE_ITEM("carousel", "descriptive_representation_item", "name="),
    {"library_property", nullptr, "action_property", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_action_method", "description=", "name=library reference", "name=library reference", nullptr, nullptr, 0},
    {"library_property_rep", "library_property", "action_property_representation", nullptr, nullptr,
     ArmLink::kInverse, "property", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"library", "library_property_rep", "externally_defined_representation_with_parameters", nullptr, nullptr,
     ArmLink::kForward, "representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    ARM_ACTION_PROPERTY_NODES("position", "tool position", "position_rep", arm_factory_representation),
    ARM_USAGE_ITEM("position", "descriptive_representation_item", "name="),
    {"product_process", nullptr, "product_definition_process", nullptr, nullptr, ArmLink::kInverse, "chosen_method",
     nullptr, "identification=;description=", "name=tool usage", "name=tool usage", nullptr, nullptr, 0},
    {"product_association", "product_process", "process_product_association", nullptr, nullptr, ArmLink::kInverse,
     "process", nullptr, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"product", "product_association", "product_definition", nullptr, arm_factory_product_definition,
     ArmLink::kForward, "defined_product", "_product_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    ARM_ACTION_PROPERTY_NODES("gage", "gage placement", "gage_rep", arm_factory_context_representation),
    ARM_USAGE_ITEM("gage", "axis2_placement_3d", "name="),
    ARM_ACTION_PROPERTY_NODES("tool_end", "tool end placement", "tool_end_rep", arm_factory_context_representation),
    ARM_USAGE_ITEM("tool_end", "axis2_placement_3d", "name="),
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_position", ArmKind::kText, "position", "description",
     "position_property position_property_rep position_rep position", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_library_reference", ArmKind::kSingle, "library", nullptr, "library_property library_property_rep library",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"its_carousel", ArmKind::kText, "carousel", "description",
     "carousel_property carousel_property_rep carousel_rep carousel", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_product", ArmKind::kSingle, "product", nullptr, "product_process product_association product", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"tool_end_placement", ArmKind::kSingle, "tool_end", nullptr,
     "tool_end_property tool_end_property_rep tool_end_rep tool_end", nullptr, nullptr, nullptr, nullptr, 0},
    {"gage_placement", ArmKind::kSingle, "gage", nullptr, "gage_property gage_property_rep gage_rep gage", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Tool_usage(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Tool_usage = {
    "Tool_usage", "machining_tool_usage", "", "name=;description=;consequence=;purpose=", kFragments, nullptr,
    nullptr, nullptr,
    &Tool_usage::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Tool_usage, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_USAGE_ITEM
