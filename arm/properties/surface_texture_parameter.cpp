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
    {"value_item", nullptr, "measure_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"method_item", nullptr, "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "description=", "name=measuring method", "name=measuring method", nullptr, nullptr, 0},
    {"applied_pdr", nullptr, "property_definition_representation", nullptr, nullptr, ArmLink::kInverse,
     "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"applied_property", "applied_pdr", "property_definition", nullptr, nullptr, ArmLink::kForward, "definition",
     "_property_definition", "description=;name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"applied_aspect", "applied_property", "shape_aspect", nullptr, nullptr, ArmLink::kForward, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_value", ArmKind::kSingle, "value_item", nullptr, "value_item", "value_item", nullptr, nullptr, nullptr,
     kArmSharedPrefix | kArmOverrides},
    {"measuring_method", ArmKind::kText, "method_item", "description", "method_item", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"parameter_name", ArmKind::kText, "value_item", "name", "value_item", "value_item", nullptr, nullptr, nullptr,
     kArmSharedPrefix | kArmOverrides | kArmForgetOverrides},
    {"applied_to", ArmKind::kSingle, "applied_aspect", nullptr, "applied_property applied_aspect applied_pdr",
     nullptr, nullptr, nullptr, kArmInverseSurfaceTextureAppliedTo, 0},
};

ARM_OWN_TABLE(Surface_texture_parameter)

}  // namespace

ARM_OWN_CLASS_DEF(Surface_texture_parameter, "surface_texture_representation", nullptr, nullptr, 0)
