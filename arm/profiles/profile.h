// The placement group of the 2D profiles and of the linear travel path
// (Profile_IF, Travel_path_IF) and the measure items that the profiles keep
// beside the placement: one property of the root ("profile_property",
// "profile_sdr", "profile_rep") whose parameter representation holds the
// placement "orientation" and each measure item, told apart by its name.
// The property's name is the class's (empty, or "orientation" for the
// general profiles), its description the class's kind text.
//
// Two forms of the placement: shared (the representation holds measure
// items too; a measure or the placement found through another property
// keeps that chain as its own nodes, kArmMeasureSharedFlags) and sole (the
// general profiles: only the placement lies there, the last path found is
// taken and unset cuts the property from the root).
//
// Not here: the classes (profiles.h), the floors (arm/profile_floors/).
#pragma once

#include "arm/features/measure_paths.h"

#define ARM_ATTRS_Profile(X)                               \
    X(Profile, SINGLE, placement, stp_axis2_placement_3d) \
    X(Profile, SINGLE, placement_rep, stp_shape_representation_with_parameters)
#define ARM_ATTRS_Travel_path(X)                               \
    X(Travel_path, SINGLE, placement, stp_axis2_placement_3d) \
    X(Travel_path, SINGLE, placement_rep, stp_shape_representation_with_parameters)

class Profile_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Profile(ARM_DECLARE)
};
class Open_profile_IF : public virtual Profile_IF, public virtual ARMObject {};
class Closed_profile_IF : public virtual Profile_IF, public virtual ARMObject {};
class Travel_path_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Travel_path(ARM_DECLARE)
};

inline VeskObject* arm_factory_path_shape_representation(VeskDesign* d) { return arm_new_path_shape_representation(d); }
inline VeskObject* arm_factory_planar_shape_representation(VeskDesign* d) {
    return arm_new_planar_shape_representation(d);
}
inline VeskObject* arm_factory_direction_shape_representation(VeskDesign* d) {
    return arm_new_direction_shape_representation(d);
}

// A property of the root and its representation: prefix "_property" (found
// as any property_definition, made with `created`), prefix "_sdr" (found as
// any property_definition_representation, made as `sdr_made`; its
// definition is set again on every put) and prefix "_rep", an `rep_entity`
// made by `factory` and written `every`, found only when it passes
// `accept`.
#define ARM_PROFILE_CHAIN_NODES(prefix, created, sdr_made, rep_entity, factory, every, accept) \
    ARM_PROFILE_CHAIN_NODES_WITH(prefix, created, sdr_made, rep_entity, factory, every, accept, 0)
// The same with the representation's node flags `rep_flags`.
#define ARM_PROFILE_CHAIN_NODES_WITH(prefix, created_arg, sdr_made, rep_entity, factory_arg, every, accept, rep_flags) \
    {.name = prefix "_property", .entity = "property_definition", .link = ArmLink::kInverse,                           \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = created_arg},                 \
    {.name = prefix "_sdr", .parent = prefix "_property", .entity = "property_definition_representation",              \
     .made = sdr_made, .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition",        \
     .flags = kArmNoReachTest},                                                                                        \
    {.name = prefix "_rep", .parent = prefix "_sdr", .entity = rep_entity, .factory = factory_arg,                     \
     .link = ArmLink::kForward, .attribute = "used_representation", .always = every, .tests = accept,                  \
     .flags = rep_flags}

// The profile chain (property named `property_name`, the kind text as
// description) and the placement item named "orientation" in its items.
#define ARM_PROFILE_PLACEMENT_NODES(property_name)                                                                 \
    ARM_PROFILE_CHAIN_NODES("profile", "name=" property_name ";description=$", "shape_definition_representation",  \
                            "shape_representation_with_parameters", arm_factory_parameter_representation, nullptr, \
                            nullptr),                                                                              \
    {.name = "placement_item", .parent = "profile_rep", .entity = "axis2_placement_3d",                            \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=orientation",                       \
     .tests = "name=orientation"}

// placement (`flags`: kArmMeasureSharedFlags in the shared form, 0 in the
// sole form) and placement_rep, whose put forgets the placement and the
// measure items `clears` that lie in the old representation.
// The representation's row comes first: a put of every attribute in table
// order then keeps the items.
#define ARM_PROFILE_PLACEMENT_ATTRIBUTES(flags_arg, clears_arg)                                   \
    {.name = "placement_rep", .kind = ArmKind::kSingle, .leaf = "profile_rep",                    \
     .clears = "placement_item " clears_arg, .flags = kArmSkipWalk},                              \
    {.name = "placement", .kind = ArmKind::kSingle, .leaf = "placement_item", .flags = flags_arg}

// A length or plane angle measure item named `text` among the profile
// representation's items, and its attribute.
#define ARM_PROFILE_LENGTH_NODE(name, text) \
    ARM_MEASURED_VALUE_ITEM_NODE(name, "profile_rep", kArmLengthItem, "length_measure_with_unit", text)
#define ARM_PROFILE_ANGLE_NODE(name, text) \
    ARM_MEASURED_VALUE_ITEM_NODE(name, "profile_rep", kArmAngleItem, "plane_angle_measure_with_unit", text)
#define ARM_PROFILE_MEASURE_ATTRIBUTE(attr, leaf_arg)                                           \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = leaf_arg, .flags = kArmMeasureSharedFlags}

// A class's claim order of an attribute on the profile chain, by letters:
// P the property, L the link (property definition representation), R the
// representation, I the attribute's item `item`. Join several in one
// string; each ends with ";".
#define ARM_PROFILE_CLAIM_P(item) " profile_property"
#define ARM_PROFILE_CLAIM_L(item) " profile_sdr"
#define ARM_PROFILE_CLAIM_R(item) " profile_rep"
#define ARM_PROFILE_CLAIM_I(item) " " item
#define ARM_PROFILE_CLAIMS(attr, item, a, b, c, d)                                                           \
    attr ":" ARM_PROFILE_CLAIM_##a(item) ARM_PROFILE_CLAIM_##b(item) ARM_PROFILE_CLAIM_##c(item) \
        ARM_PROFILE_CLAIM_##d(item) ";"

// A profile class C over C##_IF, answering the casts to Profile_IF and
// `kind` (Open_profile or Closed_profile); the class's own groups follow.
#define ARM_PROFILE_CLASS(C, kind, ...)             \
    class C : public C##_IF, public ArmPathObject { \
        ARM_VALUE_CLASS_IMPLEMENT(C)                \
        ARM_CAST_TO(Profile)                        \
        ARM_CAST_TO(kind)                           \
        ARM_ATTRS_Profile(ARM_IMPLEMENT)            \
        __VA_ARGS__                                 \
    };                                              \
    extern const ArmClassDef arm_engine_def_##C;
