// The turning strategies on a turning_type_strategy root: the interface
// Turning_machining_strategy_IF (cutting depths, multiple passes, overcut
// length, variable feedrate), Grooving_base_IF (grooving direction, travel
// distance), and the seven classes (bidirectional, unidirectional, contour
// and explicit turning, grooving, multistep grooving, thread); and the
// drilling strategy with reduced cut and feed at a hole's start and end,
// on a drilling_type_strategy root.
//
// Every attribute is a parameter of the strategy: an action property of
// the root named after the parameter, its property representation (named
// after the value's label) and a representation whose item is the value
// (a speed representation is itself the value of the feed attributes). No
// node is shared between attributes, so each attribute is a fragment of
// its own and a class lists the fragments of its attributes. An attribute
// has the same path in every class that has it: each class reads what
// another wrote on the same root; the classes differ only in the kind word
// their puts write as descriptions, their orders and their claims.
//
// The classes have no create of their own in the system they model (an
// object comes from find on an existing strategy); the engine's create and
// create_for_root stay for generic callers.
//
// Not here: the operations that refer to a strategy.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"
#include "arm/milling/technology.h"  // the constant text chain's rows

#define ARM_ATTRS_Turning_machining_strategy(X)                                           \
    X(Turning_machining_strategy, AGGREGATE, cutting_depth, stp_measure_representation_item) \
    X(Turning_machining_strategy, TEXT, allow_multiple_passes, char)                      \
    X(Turning_machining_strategy, SINGLE, overcut_length, stp_measure_representation_item) \
    X(Turning_machining_strategy, SINGLE, variable_feedrate, stp_measure_representation_item_and_ratio_measure_with_unit)

#define ARM_ATTRS_Grooving_base(X)                            \
    X(Grooving_base, SINGLE, grooving_direction, stp_direction) \
    X(Grooving_base, SINGLE, travel_distance, stp_measure_representation_item)

#define ARM_ATTRS_Bidirectional_turning(X)                                                     \
    X(Bidirectional_turning, SINGLE, stepover_direction, stp_direction)                          \
    X(Bidirectional_turning, SINGLE, feed_direction, stp_direction)                              \
    X(Bidirectional_turning, SINGLE, stepover_feed_per_revolution, stp_machining_feed_speed_representation) \
    X(Bidirectional_turning, SINGLE, stepover_feed, stp_machining_feed_speed_representation)

#define ARM_ATTRS_Unidirectional_turning(X)                                                     \
    X(Unidirectional_turning, SINGLE, stepover_direction, stp_direction)                          \
    X(Unidirectional_turning, SINGLE, lift_height, stp_measure_representation_item)               \
    X(Unidirectional_turning, SINGLE, lift_feed_per_revolution, stp_machining_feed_speed_representation) \
    X(Unidirectional_turning, SINGLE, lift_feed, stp_machining_feed_speed_representation)         \
    X(Unidirectional_turning, SINGLE, feed_direction, stp_direction)                              \
    X(Unidirectional_turning, SINGLE, back_path_direction, stp_direction)                         \
    X(Unidirectional_turning, SINGLE, lift_direction, stp_direction)                              \
    X(Unidirectional_turning, SINGLE, stepover_feed, stp_machining_feed_speed_representation)     \
    X(Unidirectional_turning, SINGLE, stepover_feed_per_revolution, stp_machining_feed_speed_representation)

#define ARM_ATTRS_Contour_turning(X)                                                            \
    X(Contour_turning, SINGLE, lift_height, stp_measure_representation_item)                      \
    X(Contour_turning, SINGLE, stepover_direction, stp_direction)                                 \
    X(Contour_turning, SINGLE, lift_feed, stp_machining_feed_speed_representation)                \
    X(Contour_turning, SINGLE, lift_feed_per_revolution, stp_machining_feed_speed_representation) \
    X(Contour_turning, SINGLE, feed_direction, stp_direction)                                     \
    X(Contour_turning, SINGLE, back_path_direction, stp_direction)                                \
    X(Contour_turning, SINGLE, lift_direction, stp_direction)                                     \
    X(Contour_turning, SINGLE, variable_stepover_feed, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Contour_turning, SINGLE, stepover_feed, stp_machining_feed_speed_representation)            \
    X(Contour_turning, SINGLE, stepover_feed_per_revolution, stp_machining_feed_speed_representation)

#define ARM_ATTRS_Explicit_turning_strategy(X)
#define ARM_ATTRS_Grooving_strategy(X)
#define ARM_ATTRS_Multistep_grooving_strategy(X) \
    X(Multistep_grooving_strategy, SINGLE, retract_distance, stp_measure_representation_item)

#define ARM_ATTRS_Thread_strategy(X)                                              \
    X(Thread_strategy, SINGLE, lift_height, stp_measure_representation_item)        \
    X(Thread_strategy, SINGLE, path_return_angle, stp_plane_angle_measure_with_unit)  \
    X(Thread_strategy, TEXT, threading_direction, char)                             \
    X(Thread_strategy, TEXT, cut_in_amount_function, char)

#define ARM_ATTRS_Drilling_type_strategy(X)                                                                \
    X(Drilling_type_strategy, SINGLE, reduced_feed_at_start, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Drilling_type_strategy, SINGLE, depth_of_start, stp_measure_representation_item)                     \
    X(Drilling_type_strategy, SINGLE, depth_of_end, stp_measure_representation_item)                       \
    X(Drilling_type_strategy, SINGLE, reduced_cut_at_end, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Drilling_type_strategy, SINGLE, reduced_feed_at_end, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Drilling_type_strategy, SINGLE, reduced_cut_at_start, stp_measure_representation_item_and_ratio_measure_with_unit)

class Turning_machining_strategy_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Turning_machining_strategy(ARM_DECLARE)
};

class Grooving_base_IF : public virtual Turning_machining_strategy_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Grooving_base(ARM_DECLARE)
};

// A turning strategy class C: its interface over the turning strategy
// interface with C's own attributes, and the class over the engine.
#define ARM_TURNING_STRATEGY_CLASS(C) ARM_ENGINE_CLASS_OVER(C, Turning_machining_strategy)

// The same over Grooving_base_IF.
#define ARM_GROOVING_STRATEGY_CLASS(C)                                                           \
    class C##_IF : public virtual Grooving_base_IF,                                              \
                   public virtual Turning_machining_strategy_IF,                                 \
                   public virtual ARMObject {                                                    \
    public:                                                                                      \
        ARM_ATTRS_##C(ARM_DECLARE)                                                               \
    };                                                                                           \
    class C : public C##_IF, public ArmPathObject {                                              \
        ARM_ENGINE_CLASS_DECL(C)                                                                 \
        ARM_CAST_TO(C)                                                                           \
        ARM_CAST_TO(Grooving_base)                                                               \
        ARM_CAST_TO(Turning_machining_strategy)                                                  \
        ARM_ATTRS_Turning_machining_strategy(ARM_IMPLEMENT) ARM_ATTRS_Grooving_base(ARM_IMPLEMENT) \
            ARM_ATTRS_##C(ARM_IMPLEMENT)                                                         \
    };                                                                                           \
    extern const ArmClassDef arm_engine_def_##C;

ARM_TURNING_STRATEGY_CLASS(Bidirectional_turning)
ARM_TURNING_STRATEGY_CLASS(Unidirectional_turning)
ARM_TURNING_STRATEGY_CLASS(Contour_turning)
ARM_TURNING_STRATEGY_CLASS(Explicit_turning_strategy)
ARM_TURNING_STRATEGY_CLASS(Thread_strategy)
ARM_GROOVING_STRATEGY_CLASS(Grooving_strategy)
ARM_GROOVING_STRATEGY_CLASS(Multistep_grooving_strategy)

class Drilling_type_strategy_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Drilling_type_strategy(ARM_DECLARE)
};

class Drilling_type_strategy : public Drilling_type_strategy_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Drilling_type_strategy)
    ARM_CAST_TO(Drilling_type_strategy)
    ARM_ATTRS_Drilling_type_strategy(ARM_IMPLEMENT)
};
extern const ArmClassDef arm_engine_def_Drilling_type_strategy;

// ---- Parameter paths ------------------------------------------------------------------------

// The parameter `attr`: attr "_property" (an action property named `word`
// on every put and in the search), attr "_property_rep" (named `label`
// when made; the kind word "$" as both descriptions) and attr "_rep" of
// `rep` made by `factory`, named `rep_name` on every put and in the search
// (a null `rep_name`: no name written or tested).
#define ARM_STRATEGY_PARAMETER_NODES(attr, word, label, rep, factory_arg, rep_name)                               \
    {.name = attr "_property", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition", \
     .selects = "_action_method", .created = "description=$", .always = "name=" word, .tests = "name=" word},     \
    {.name = attr "_property_rep", .parent = attr "_property", .entity = "action_property_representation",        \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=" label ";description=$"},              \
    {.name = attr "_rep", .parent = attr "_property_rep", .entity = rep, .factory = factory_arg,                  \
     .link = ArmLink::kForward, .attribute = "representation", .always = rep_name, .tests = rep_name}

// The value item attr "_item" in the representation: held as `entity` (and
// every entity of `types`), made as `made` with an empty name when the put
// has none; `item_name` written on every put and tested (or null).
#define ARM_STRATEGY_ITEM_NODE(attr, entity_arg, made_arg, types_arg, item_name)                        \
    {.name = attr "_item", .parent = attr "_rep", .entity = entity_arg, .made = made_arg,               \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .always = item_name, \
     .tests = item_name, .types = types_arg}

// A length parameter (a plain representation holding a length item).
#define ARM_STRATEGY_LENGTH_NODES(attr, word)                                                                    \
    ARM_STRATEGY_PARAMETER_NODES(attr, word, "", "representation", arm_factory_representation, nullptr),        \
    ARM_STRATEGY_ITEM_NODE(attr, "measure_representation_item",                                                 \
                           "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit", \
                           nullptr)

// A direction parameter (a representation in the entered geometric context
// holding a direction).
#define ARM_STRATEGY_DIRECTION_NODES(attr, word)                                                                 \
    ARM_STRATEGY_PARAMETER_NODES(attr, word, "", "representation", arm_factory_context_representation, nullptr), \
    ARM_STRATEGY_ITEM_NODE(attr, "direction", nullptr, nullptr, nullptr)

// A ratio parameter "relative speed" in a speed representation of `rep`.
#define ARM_STRATEGY_RATIO_NODES(attr, word, rep, factory)                                                       \
    ARM_STRATEGY_PARAMETER_NODES(attr, word, "relative speed", rep, factory, "name=relative speed"),             \
    ARM_STRATEGY_ITEM_NODE(attr, "measure_representation_item",                                                 \
                           "measure_representation_item_and_ratio_measure_with_unit", "ratio_measure_with_unit",  \
                           "name=relative speed")

// The attribute row of a parameter whose last node is attr `last`
// ("_item", or "_rep" for a speed representation), claimed in `claim`.
#define ARM_STRATEGY_ATTR(attr, last, claim_arg)                                    \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = attr last, .claim = claim_arg}

// A claim order by node: P the action property, PR its representation,
// R the representation, I the item.
#define ARM_SC_P "_property"
#define ARM_SC_PR "_property_rep"
#define ARM_SC_R "_rep"
#define ARM_SC_I "_item"
#define ARM_SC_NODE(attr, n) " " attr ARM_SC_##n
// The nodes alone (an attribute row's claim), or with the attribute's name
// (a class's claim orders).
#define ARM_STRATEGY_NODES3(attr, a, b, c) ARM_SC_NODE(attr, a) ARM_SC_NODE(attr, b) ARM_SC_NODE(attr, c)
#define ARM_STRATEGY_NODES4(attr, a, b, c, d) ARM_STRATEGY_NODES3(attr, a, b, c) ARM_SC_NODE(attr, d)
#define ARM_STRATEGY_CLAIM3(attr, a, b, c) attr ":" ARM_STRATEGY_NODES3(attr, a, b, c) ";"
#define ARM_STRATEGY_CLAIM4(attr, a, b, c, d) attr ":" ARM_STRATEGY_NODES4(attr, a, b, c, d) ";"
// A cutting depth element's order over P, PR, R, C (the compound item),
// M (the measure in its list) and ROOT.
#define ARM_STRATEGY_DEPTH_CLAIM(a, b, c, d, e, f)                                                          \
    "cutting_depth:" ARM_SC_DEPTH(a) ARM_SC_DEPTH(b) ARM_SC_DEPTH(c) ARM_SC_DEPTH(d) ARM_SC_DEPTH(e)       \
        ARM_SC_DEPTH(f) ";"
#define ARM_SC_DEPTH(n) ARM_SC_DEPTH_##n
#define ARM_SC_DEPTH_ROOT " root"
#define ARM_SC_DEPTH_P " cutting_depth_property"
#define ARM_SC_DEPTH_PR " cutting_depth_property_rep"
#define ARM_SC_DEPTH_R " cutting_depth_rep"
#define ARM_SC_DEPTH_C " cutting_depth_compound"
#define ARM_SC_DEPTH_M " cutting_depth_item"

// The fragments: the turning strategy interface's four attributes, the
// grooving base's two, and one per attribute that several classes share.
extern const ArmFragment kArmTurningStrategyFragment;
extern const ArmFragment kArmGroovingBaseFragment;
extern const ArmFragment kArmTurningStepoverDirectionFragment;
extern const ArmFragment kArmTurningFeedDirectionFragment;
extern const ArmFragment kArmTurningBackPathDirectionFragment;
extern const ArmFragment kArmTurningLiftDirectionFragment;
extern const ArmFragment kArmTurningLiftHeightFragment;
// stepover_feed and stepover_feed_per_revolution, one value's two forms.
extern const ArmFragment kArmTurningStepoverFeedFragment;
// lift_feed and lift_feed_per_revolution, likewise.
extern const ArmFragment kArmTurningLiftFeedFragment;

// A class's table: its name, kind word, claim orders and the fragments
// after the interface's (the bind entries kBinds_C in the class's file).
#define ARM_TURNING_STRATEGY_CLASS_DEF(C, root, kind, claims, remove, ...)                                \
    namespace {                                                                                         \
    const ArmFragment* const kFragments_##C[] = {__VA_ARGS__};                                          \
    }                                                                                                   \
    ARM_TABLE_CLASS_DEF(C, root, kind, kArmMethodInitTexts, kFragments_##C, claims, kBinds_##C, remove)

// The bind entries of a turning strategy C (of a grooving strategy C).
#define ARM_TURNING_STRATEGY_BINDS(C)                                                                   \
    namespace {                                                                                         \
    constexpr ArmBindEntry kBinds_##C[] = {ARM_ATTRS_Turning_machining_strategy(ARM_BIND_ENTRY)          \
                                               ARM_ATTRS_##C(ARM_BIND_ENTRY)};                           \
    }
#define ARM_GROOVING_STRATEGY_BINDS(C)                                                                  \
    namespace {                                                                                         \
    constexpr ArmBindEntry kBinds_##C[] = {ARM_ATTRS_Turning_machining_strategy(ARM_BIND_ENTRY)          \
                                               ARM_ATTRS_Grooving_base(ARM_BIND_ENTRY)                   \
                                                   ARM_ATTRS_##C(ARM_BIND_ENTRY)};                       \
    }
