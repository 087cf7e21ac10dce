// The profile floors, on the root entity profile_floor: Planar and General
// (Profile_floor_IF: start_or_end and floor_radius, two items of one
// parameter representation, and each its own floor: a plane in a planar
// representation, or a face in a face representation, named "floor", of a
// second property) and Through, which has no attribute and is no
// Profile_floor_IF. Every find callback takes any profile_floor: the
// classes neither write nor read the root's texts, and the property
// descriptions they write (the kind texts "planar" and "complex") are
// never read back.
#pragma once

#include "arm/profiles/profile.h"

#define ARM_ATTRS_Profile_floor(X)                  \
    X(Profile_floor, TEXT, start_or_end, char) \
    X(Profile_floor, SINGLE, floor_radius, stp_measure_representation_item)
#define ARM_ATTRS_Planar_profile_floor(X) X(Planar_profile_floor, SINGLE, floor, stp_plane)
#define ARM_ATTRS_General_profile_floor(X) X(General_profile_floor, SINGLE, floor, stp_face)

class Profile_floor_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Profile_floor(ARM_DECLARE)
};
class Planar_profile_floor_IF : public virtual Profile_floor_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Planar_profile_floor(ARM_DECLARE)
};
class General_profile_floor_IF : public virtual Profile_floor_IF, public virtual ARMObject {
public:
    ARM_ATTRS_General_profile_floor(ARM_DECLARE)
};
class Through_profile_floor_IF : public virtual ARMObject {};

#define ARM_PROFILE_FLOOR_CLASS(C)                  \
    class C : public C##_IF, public ArmPathObject { \
        ARM_VALUE_CLASS_IMPLEMENT(C)                \
        ARM_CAST_TO(Profile_floor)                  \
        ARM_ATTRS_Profile_floor(ARM_IMPLEMENT)      \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                \
    };                                              \
    extern const ArmClassDef arm_engine_def_##C;

ARM_PROFILE_FLOOR_CLASS(Planar_profile_floor)
ARM_PROFILE_FLOOR_CLASS(General_profile_floor)

class Through_profile_floor : public Through_profile_floor_IF, public ArmPathObject {
    ARM_VALUE_CLASS_IMPLEMENT(Through_profile_floor)
};
extern const ArmClassDef arm_engine_def_Through_profile_floor;

// start_or_end and floor_radius: nodes floor_param_property, _sdr, _rep
// (the kind text as the property's description), orientation_item and
// radius_item; each class gives its claim orders.
extern const ArmFragment kArmProfileFloorFragment;

// The floor of a class: floor_property (empty name, the kind text),
// floor_sdr (a plain property definition representation) and floor_rep
// (`rep_entity` made by `factory`, named "floor" on every put and in the
// search), whose items hold `leaf`, an instance of `entity` made with an
// empty name.
#define ARM_PROFILE_FLOOR_NODES(rep_entity, factory, leaf, entity_arg)                                        \
    ARM_PROFILE_CHAIN_NODES("floor", "name=;description=$", "property_definition_representation", rep_entity, \
                            factory, "name=floor", "name=floor"),                                             \
    {.name = leaf, .parent = "floor_rep", .entity = entity_arg, .link = ArmLink::kForwardAggregate,           \
     .attribute = "items", .created = "name="}

// The table of a floor class C with the kind text `kind`: the shared
// fragment and its floor (ARM_PROFILE_FLOOR_NODES), whose attribute claims
// `floor_claims`; `claims` orders the shared attributes.
#define ARM_PROFILE_FLOOR_CLASS_DEF(C, kind_arg, rep_entity, factory, leaf_arg, entity, floor_claims, claims)  \
    namespace {                                                                                                \
    constexpr ArmNodeRow kNodes[] = {ARM_PROFILE_FLOOR_NODES(rep_entity, factory, leaf_arg, entity)};          \
    constexpr ArmAttrRow kAttributes[] = {                                                                     \
        {.name = "floor", .kind = ArmKind::kSingle, .leaf = leaf_arg, .claim = floor_claims}};                 \
    constexpr ArmFragment kOwn{kNodes, kAttributes};                                                           \
    const ArmFragment* const kFragments[] = {&kArmProfileFloorFragment, &kOwn};                                \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile_floor(ARM_BIND_ENTRY) ARM_ATTRS_##C(ARM_BIND_ENTRY)}; \
    }                                                                                                          \
    ARM_MEASURE_CLASS_DEF(C, "profile_floor", kind_arg, claims, kFragments, kBinds)
