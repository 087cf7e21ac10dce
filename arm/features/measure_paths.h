// The measured attributes of the small value classes (slot end types, hole
// bottoms, tapers): a measure item in the items of a parameter
// representation, tied to the root through a shape definition
// representation and a property_definition that selects the root. The
// property carries the class's kind text as description and is made once;
// the item's name is its attribute's text, written on every put and tested
// by the search. Several measures of one class may share the chain (their
// attributes then take kArmMeasureSharedFlags).
//
// Not here: the classes (slot_end_types.h, hole_bottoms.h, tapers.h).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_shared.h"
#include "arm/framework/arm_table_patterns.h"

// prefix "_property" (property_definition named `property_name`, the kind
// text as description, both when made), prefix "_sdr" (found as
// `sdr_entity`, made as a shape_definition_representation whose definition
// is set on every put) and prefix "_rep" (a parameter representation).
#define ARM_MEASURE_CHAIN_NODES(prefix, property_name, sdr_entity)                                                   \
    {.name = prefix "_property", .entity = "property_definition", .link = ArmLink::kInverse,                         \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect",                                        \
     .created = "name=" property_name ";description=$"},                                                             \
    {.name = prefix "_sdr", .parent = prefix "_property", .entity = sdr_entity,                                      \
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",                \
     .selects = "_property_definition", .flags = kArmNoReachTest},                                                   \
    {.name = prefix "_rep", .parent = prefix "_sdr", .entity = "shape_representation_with_parameters",               \
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"}

// The item `name` in the items of `rep`: a measure_representation_item that
// is also a `measure` (length_measure_with_unit, ...), made as `made`, named
// `text`.
#define ARM_MEASURED_VALUE_ITEM_NODE(name_arg, rep, made_arg, measure, text)                                  \
    {.name = name_arg, .parent = rep, .entity = "measure_representation_item", .made = made_arg,              \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" text, .tests = "name=" text, \
     .types = measure}

inline constexpr char kArmLengthItem[] = "length_measure_with_unit_and_measure_representation_item";
inline constexpr char kArmAngleItem[] = "measure_representation_item_and_plane_angle_measure_with_unit";

// Measures that share their chain: find prefers the held chain and keeps
// another one as the attribute's own nodes; a put with unset-first starts
// from the shared chain again.
inline constexpr uint32_t kArmMeasureSharedFlags =
    kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

// The table of a value class C with the fragment kFragment (null when the
// class has no attribute), the bind entries in kBinds and its claim orders.
#define ARM_MEASURE_CLASS_DEF(C, root_arg, word, claims_arg, fragments_arg, binds)                        \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = word,       \
        .fragments = fragments_arg, .claims = claims_arg, .create_for_root = &C::engine_create_for_root}; \
    ARM_ENGINE_CLASS_DEF(C, binds)

// The casts and class operations of a value class C over the engine.
#define ARM_VALUE_CLASS_IMPLEMENT(C) \
    ARM_ENGINE_CLASS_DECL(C)         \
    ARM_CAST_TO(C)
