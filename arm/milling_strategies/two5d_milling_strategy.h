// The 2.5D milling strategies: Two5d_milling_strategy_IF (whether multiple
// passes are allowed, the overlap ratio) and the eight classes on a
// milling_type_strategy root, each with its interface of own attributes:
// a feed direction (a direction in a representation of the strategy's
// own), and texts held as the design's constant text pairs (cut mode,
// rotation and stepover directions, spiral cut mode, stroke connection).
// An attribute has the same path in every class that has it, so each
// class reads what another wrote on the same root; the classes differ in
// the description their puts write, their orders and their claims.
//
// The classes have no create of their own in the system they model (an
// object comes from find on an existing strategy); the engine's create
// and create_for_root stay for generic callers.
//
// Not here: the operations that refer to a strategy (milling/).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"
#include "arm/milling/technology.h"  // the constant text chain's rows

#define ARM_ATTRS_Two5d_milling_strategy(X)                \
    X(Two5d_milling_strategy, TEXT, allow_multiple_passes, char) \
    X(Two5d_milling_strategy, SINGLE, overlap, stp_measure_representation_item_and_ratio_measure_with_unit)

// Each class's own attributes, in its interface's declaration order.
#define ARM_ATTRS_Center_milling(X)
#define ARM_ATTRS_Explicit_strategy(X)
#define ARM_ATTRS_Unidirectional(X)              \
    X(Unidirectional, TEXT, cutmode, char)       \
    X(Unidirectional, SINGLE, feed_direction, stp_direction)
#define ARM_ATTRS_Contour_parallel(X)          \
    X(Contour_parallel, TEXT, cutmode, char)   \
    X(Contour_parallel, TEXT, rotation_direction, char)
#define ARM_ATTRS_Bidirectional(X)                           \
    X(Bidirectional, TEXT, stepover_direction, char)         \
    X(Bidirectional, SINGLE, feed_direction, stp_direction)  \
    X(Bidirectional, TEXT, its_stroke_connection_strategy, char)
#define ARM_ATTRS_Bidirectional_contour(X)                  \
    X(Bidirectional_contour, TEXT, spiral_cutmode, char)     \
    X(Bidirectional_contour, TEXT, rotation_direction, char) \
    X(Bidirectional_contour, TEXT, stepover_direction, char) \
    X(Bidirectional_contour, SINGLE, feed_direction, stp_direction)
#define ARM_ATTRS_Contour_spiral(X)        \
    X(Contour_spiral, TEXT, cutmode, char) \
    X(Contour_spiral, TEXT, rotation_direction, char)
#define ARM_ATTRS_Contour_bidirectional(X)                  \
    X(Contour_bidirectional, TEXT, stepover_direction, char) \
    X(Contour_bidirectional, TEXT, spiral_cutmode, char)     \
    X(Contour_bidirectional, TEXT, rotation_direction, char) \
    X(Contour_bidirectional, SINGLE, feed_direction, stp_direction)

class Two5d_milling_strategy_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Two5d_milling_strategy(ARM_DECLARE)
};

// A strategy class `C`: its interface with its own attributes, and the
// class over the engine.
#define ARM_MILLING_STRATEGY_CLASS(C) ARM_ENGINE_CLASS_OVER(C, Two5d_milling_strategy)

ARM_MILLING_STRATEGY_CLASS(Center_milling)
ARM_MILLING_STRATEGY_CLASS(Unidirectional)
ARM_MILLING_STRATEGY_CLASS(Bidirectional)
ARM_MILLING_STRATEGY_CLASS(Contour_parallel)
ARM_MILLING_STRATEGY_CLASS(Bidirectional_contour)
ARM_MILLING_STRATEGY_CLASS(Contour_spiral)
ARM_MILLING_STRATEGY_CLASS(Explicit_strategy)
ARM_MILLING_STRATEGY_CLASS(Contour_bidirectional)

// The rows of the strategy interface (overlap, then multiple passes) and
// one fragment per own attribute; a class lists them in its node order.
// Node prefixes are the attribute names.
extern const ArmFragment kArmTwo5dMillingStrategyFragment;
extern const ArmFragment kArmFeedDirectionFragment;
extern const ArmFragment kArmCutmodeFragment;
extern const ArmFragment kArmRotationDirectionFragment;
extern const ArmFragment kArmStepoverDirectionFragment;
extern const ArmFragment kArmSpiralCutmodeFragment;
extern const ArmFragment kArmStrokeConnectionFragment;

// One attribute's claim order over the four nodes of its chain (the node
// prefixes are the attribute names).
#define ARM_STRATEGY_CLAIM(attr, a, b, c, d) attr ": " ARM_CLAIM_CHAIN(attr, a, b, c, d) ";"

// A class's table: its name, kind text, the fragments after the
// interface's and its claim orders. The root texts are those the engine's
// create writes (the empty texts).
#define ARM_MILLING_STRATEGY_CLASS_DEF(C, kind, claims, ...)                                             \
    namespace {                                                                                          \
    const ArmFragment* const kFragments_##C[] = {&kArmTwo5dMillingStrategyFragment __VA_OPT__(, ) __VA_ARGS__}; \
    constexpr ArmBindEntry kBinds_##C[] = {ARM_ATTRS_Two5d_milling_strategy(ARM_BIND_ENTRY)               \
                                               ARM_ATTRS_##C(ARM_BIND_ENTRY)};                            \
    }                                                                                                    \
    ARM_TABLE_CLASS_DEF(C, "milling_type_strategy", kind, kArmMethodInitTexts, kFragments_##C, claims, kBinds_##C, 0)
