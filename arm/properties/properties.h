// The property classes on a property_definition or a representation:
// Part_property (one characteristic item in its representation), Property
// (the part, process and surface characteristics, the material, the shape
// aspect, a document and its representation items), Surface_texture_parameter
// (a value item, its name, a measuring method and the shape aspect it
// applies to), Partial_area_definition (placement and lengths of an
// applied area, three items of one shared representation) and
// Surface_property (the surface finish of a workpiece or of one of its
// shape aspects, with its characteristics, documents and related
// properties). Objects come
// from find over existing roots.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Part_property(X) X(Part_property, SINGLE, property_characteristic, stp_representation_item)
#define ARM_ATTRS_Property(X)                                                           \
    X(Property, SINGLE, surface_property_characteristic, stp_property_definition)       \
    X(Property, SINGLE, property_description, stp_document)                             \
    X(Property, SINGLE, property_characteristic, stp_shape_aspect)                      \
    X(Property, AGGREGATE, property_representation, stp_representation_item)           \
    X(Property, SINGLE, process_characteristic, stp_property_definition)                \
    X(Property, SINGLE, part_property_characteristic, stp_property_definition)          \
    X(Property, SINGLE, material_characteristic, stp_material_property)
#define ARM_ATTRS_General_property(X)                                              \
    X(General_property, SINGLE, owner_workpiece, stp_product_definition)              \
    X(General_property, TEXT, description, char)                                      \
    X(General_property, AGGREGATE, related_properties, stp_property_definition)       \
    X(General_property, SINGLE, owner_shape_aspect, stp_shape_aspect)                 \
    X(General_property, AGGREGATE, specifications, stp_document)
#define ARM_ATTRS_Surface_property(X)                                                   \
    X(Surface_property, AGGREGATE, surface_characteristics, stp_representation_item)   \
    X(Surface_property, FLAG, is_surface_finish, void)
#define ARM_ATTRS_Surface_texture_parameter(X)                                             \
    X(Surface_texture_parameter, SINGLE, its_value, stp_measure_representation_item)       \
    X(Surface_texture_parameter, TEXT, measuring_method, char)                             \
    X(Surface_texture_parameter, TEXT, parameter_name, char)                               \
    X(Surface_texture_parameter, SINGLE, applied_to, stp_shape_aspect)
#define ARM_ATTRS_Partial_area_definition(X)                                                 \
    X(Partial_area_definition, SINGLE, placement, stp_axis2_placement_3d)                   \
    X(Partial_area_definition, SINGLE, effective_length, stp_measure_representation_item)   \
    X(Partial_area_definition, SINGLE, maximum_length, stp_measure_representation_item)

ARM_OWN_CLASS(Part_property, ArmPathObject)
ARM_OWN_CLASS(Property, ArmPathObject)
ARM_OWN_CLASS(Surface_texture_parameter, ArmPathObject)

class General_property_IF : public virtual ARMObject {
public:
    ARM_ATTRS_General_property(ARM_DECLARE)
};
class Surface_property_IF : public virtual General_property_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Surface_property(ARM_DECLARE)
};
class Surface_property : public Surface_property_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Surface_property)
    ARM_CAST_TO(Surface_property)
    ARM_CAST_TO(General_property)
    ARM_ATTRS_General_property(ARM_IMPLEMENT)
    ARM_ATTRS_Surface_property(ARM_IMPLEMENT)
};
extern const ArmClassDef arm_engine_def_Surface_property;
ARM_OWN_CLASS(Partial_area_definition, ArmPathObject)

// The back-pointer class that a shape aspect carries for the surface
// texture parameters applied to it.
inline constexpr char kArmInverseSurfaceTextureAppliedTo[] = "Surface_texture_parameter_IF::Inverse_applied_to";

// A representation item in the representation of a property definition
// representation whose definition selects the root property (its link
// written on every put): prefix "_pdr", prefix "_rep" (a representation of
// the shared factory) and `item` of `entity` made with `texts`; the rows
// belong to the elements of `element` when given.
#define ARM_PROPERTY_REPRESENTATION_NODES(prefix, item, entity_arg, texts, pdr_flags, element_arg)              \
    {.name = prefix "_pdr", .entity = "property_definition_representation", .link = ArmLink::kInverse,          \
     .attribute = "definition", .selects = "_property_definition", .element = element_arg, .flags = pdr_flags}, \
    {.name = prefix "_rep", .parent = prefix "_pdr", .entity = "representation",                                \
     .factory = arm_factory_representation, .link = ArmLink::kForward, .attribute = "used_representation",      \
     .element = element_arg},                                                                                   \
    {.name = item, .parent = prefix "_rep", .entity = entity_arg, .link = ArmLink::kForwardAggregate,           \
     .attribute = "items", .created = texts, .element = element_arg}
