// Surface_texture_parameter's table. its_value and parameter_name share
// the value item (a measure item among the root's items; the name is the
// parameter name): a bind fills it only where none is held and keeps
// another item as the attribute's own node; either unset takes the shared
// item out of the root's items and keeps it, so a later put relinks it.
// The measuring method is a descriptive item named
// "measuring method" (written on every put and tested); applied_to the
// shape aspect of the property that a property definition representation
// of the root represents, with back pointers on the shape aspect.
#include "arm/properties/properties.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "value_item", .entity = "measure_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
    {.name = "method_item", .entity = "descriptive_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "description=", .always = "name=measuring method",
     .tests = "name=measuring method"},
    {.name = "applied_pdr", .entity = "property_definition_representation", .link = ArmLink::kInverse,
     .attribute = "used_representation"},
    {.name = "applied_property", .parent = "applied_pdr", .entity = "property_definition", .link = ArmLink::kForward,
     .attribute = "definition", .selects = "_property_definition", .created = "description=;name="},
    {.name = "applied_aspect", .parent = "applied_property", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_value", .kind = ArmKind::kSingle, .leaf = "value_item", .claim = "value_item", .cut = "value_item",
     .flags = kArmSharedPrefix | kArmOverrides},
    {.name = "measuring_method", .kind = ArmKind::kText, .leaf = "method_item", .value = "description",
     .claim = "method_item"},
    {.name = "parameter_name", .kind = ArmKind::kText, .leaf = "value_item", .value = "name", .claim = "value_item",
     .cut = "value_item", .flags = kArmSharedPrefix | kArmOverrides | kArmForgetOverrides},
    {.name = "applied_to", .kind = ArmKind::kSingle, .leaf = "applied_aspect",
     .claim = "applied_property applied_aspect applied_pdr", .back_pointer = kArmInverseSurfaceTextureAppliedTo},
};

ARM_OWN_TABLE(Surface_texture_parameter)

}  // namespace

ARM_OWN_CLASS_DEF(Surface_texture_parameter, "surface_texture_representation", nullptr, nullptr, 0)
