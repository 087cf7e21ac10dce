// The rows of the thread group that both thread classes share: seven
// parameter items, the partial profile and the applied shapes. `shape` is
// the node that the profile and the applied shapes hang from (Catalogue_thread
// has a feature shape of its own beside its parameter shape; Defined_thread
// uses its parameter shape for both), `kind` the class's kind text, which the
// search requires of the aspects it made.
#pragma once

#include "arm/turned_features/parameter_chain.h"

// Expands to comma-separated node rows, so it can only stand inside an ArmNodeRow array
// initializer. `kind` is joined by adjacent-literal concatenation, so it must be a string literal:
// for a kind "k", the qualifier row's text becomes "description=k". The thread side and hand rows
// carry their allowed values (internal|external, left|right) instead of the kind. The item and
// leaf names given here are the names that ARM_THREAD_ATTRS and ARM_THREAD_ITEMS refer to, so
// renaming a row means changing that claim or item text too.
#define ARM_THREAD_NODES(shape, kind)                                                                          \
    ARM_PARAMETER_ITEM_NODE("thread_side_item", "descriptive_representation_item", nullptr, nullptr,            \
                            "thread side", nullptr, "description=internal|external;"),                         \
    ARM_PARAMETER_ITEM_NODE("qualifier_item", "descriptive_representation_item", nullptr, nullptr, "qualifier", \
                            "description=" kind, ""),                                                          \
    ARM_PARAMETER_ITEM_NODE("fit_class_item", "descriptive_representation_item", nullptr, nullptr, "fit class",  \
                            "description=" kind, ""),                                                          \
    ARM_PARAMETER_ITEM_NODE("form_item", "descriptive_representation_item", nullptr, nullptr, "form",            \
                            "description=" kind, ""),                                                          \
    ARM_PARAMETER_ITEM_NODE("major_diameter_item", "measure_representation_item", kArmLengthItem,               \
                            "length_measure_with_unit", "major diameter", nullptr, ""),                        \
    ARM_PARAMETER_ITEM_NODE("number_of_threads_item", "measure_representation_item_and_ratio_measure_with_unit", \
                            nullptr, nullptr, "number of threads", nullptr, ""),                               \
    ARM_PARAMETER_ITEM_NODE("thread_hand_item", "descriptive_representation_item", nullptr, nullptr, "hand",     \
                            nullptr, "description=left|right;"),                                               \
    ARM_SHAPE_USAGE_NODES("partial_profile", shape, kind, "applied area usage", "applied_area", nullptr,          \
                          "name=;description=" kind, nullptr, nullptr),                                                 \
    ARM_SHAPE_USAGE_NODES("applied_shape", shape, kind, "applied shape", "instanced_feature", nullptr,            \
                          "shape_aspect.name=;shape_aspect.description=" kind                                  \
                          ";characterized_object.name=;characterized_object.description=" kind,                \
                          nullptr, "applied_shape")

// The thread group in its declaration order; `ps` is the parameter shape's
// node, `fs` the feature shape's.
#define ARM_THREAD_ATTRS(ps, fs)                                                                         \
    ARM_PARAMETER_ITEM_ATTR("number_of_threads", ArmKind::kSingle, "number_of_threads_item", nullptr,    \
                            "parameter_definition parameter_representation number_of_threads_item " ps), \
    ARM_PARAMETER_ITEM_ATTR("form", ArmKind::kSingle, "form_item", nullptr,                              \
                            "parameter_definition form_item parameter_representation " ps),              \
    ARM_PARAMETER_ITEM_ATTR("major_diameter", ArmKind::kSingle, "major_diameter_item", nullptr,          \
                            "parameter_definition parameter_representation major_diameter_item " ps),    \
    {.name = "partial_profile", .kind = ArmKind::kSingle, .leaf = "partial_profile",                     \
     .claim = "partial_profile_aspect partial_profile_relationship partial_profile " fs,                 \
     .flags = kArmFeatureShapeFlags},                                                                    \
    {.name = "applied_shape", .kind = ArmKind::kAggregate, .leaf = "applied_shape",                      \
     .claim = "applied_shape_relationship applied_shape applied_shape_aspect " fs " root",               \
     .flags = kArmFeatureShapeFlags | kArmForgetOnEmpty},                                                \
    ARM_PARAMETER_ITEM_ATTR("thread_hand", ArmKind::kText, "thread_hand_item", "description",            \
                            "parameter_definition parameter_representation " ps " thread_hand_item"),    \
    ARM_PARAMETER_ITEM_ATTR("qualifier", ArmKind::kSingle, "qualifier_item", nullptr,                    \
                            "parameter_definition parameter_representation " ps " qualifier_item"),      \
    ARM_PARAMETER_ITEM_ATTR("fit_class", ArmKind::kSingle, "fit_class_item", nullptr,                    \
                            "parameter_definition fit_class_item parameter_representation " ps),         \
    ARM_PARAMETER_ITEM_ATTR("inner_or_outer_thread", ArmKind::kText, "thread_side_item", "description",  \
                            "parameter_definition thread_side_item parameter_representation " ps)

// The items that a put of feature_placement_rep forgets besides the placement.
#define ARM_THREAD_ITEMS                                                                               \
    "thread_side_item qualifier_item fit_class_item form_item major_diameter_item number_of_threads_item " \
    "thread_hand_item"
