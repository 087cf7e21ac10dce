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
#define ARM_MEASURE_CHAIN_NODES(prefix, property_name, sdr_entity)                                                \
    {prefix "_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",       \
     "_shape_definition _shape_aspect", "name=" property_name ";description=$", nullptr, nullptr, nullptr,       \
     nullptr, 0},                                                                                                 \
    {prefix "_sdr", prefix "_property", sdr_entity, "shape_definition_representation", nullptr, ArmLink::kInverse, \
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},        \
    {prefix "_rep", prefix "_sdr", "shape_representation_with_parameters", nullptr,                               \
     arm_factory_parameter_representation, ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr,   \
     nullptr, nullptr, nullptr, 0}

// The item `name` in the items of `rep`: a measure_representation_item that
// is also a `measure` (length_measure_with_unit, ...), made as `made`, named
// `text`.
#define ARM_MEASURED_VALUE_ITEM_NODE(name, rep, made, measure, text)                                        \
    {name, rep, "measure_representation_item", made, nullptr, ArmLink::kForwardAggregate, "items", nullptr, \
     nullptr, "name=" text, "name=" text, measure, nullptr, 0}

inline constexpr char kArmLengthItem[] = "length_measure_with_unit_and_measure_representation_item";
inline constexpr char kArmAngleItem[] = "measure_representation_item_and_plane_angle_measure_with_unit";

// Measures that share their chain: find prefers the held chain and keeps
// another one as the attribute's own nodes; a put with unset-first starts
// from the shared chain again.
inline constexpr uint32_t kArmMeasureSharedFlags =
    kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

// The table of a value class C with the fragment kFragment (null when the
// class has no attribute), the bind entries in kBinds and its claim orders.
#define ARM_MEASURE_CLASS_DEF(C, root, word, claims, fragments, binds)                                        \
    extern const ArmClassDef arm_engine_def_##C = {#C,     root,    word,    nullptr, fragments,                \
                                                   claims, nullptr, nullptr, &C::engine_create_for_root, nullptr}; \
    ARM_ENGINE_CLASS_DEF(C, binds)

// The casts and class operations of a value class C over the engine.
#define ARM_VALUE_CLASS_IMPLEMENT(C) \
    ARM_ENGINE_CLASS_DECL(C)         \
    ARM_CAST_TO(C)
