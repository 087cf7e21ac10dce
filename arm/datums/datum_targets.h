// The datum targets: Datum_target_IF (identifier and workpiece) and
// Placed_target_IF (the context the target is defined in and its
// orientation placement) with their table fragments, built once, and the
// five classes: the placed targets Target_rectangle, Target_circle,
// Target_straight_line and Target_point (root placed_datum_target_feature)
// and Target_area (root datum_target, not placed). Every attribute of a
// placed target but the identifier and the workpiece is a property chain
// of the root: a property_definition (the class's kind text as
// description), its shape_definition_representation and a
// shape_representation_with_parameters holding the value. The kind text is
// written, never read: each placed target class takes every placed root.
//
// Not here: the datum defined by targets (single_datums.h).
#pragma once

#include "aim_classes.h"
#include "arm/features/manufacturing_feature.h"
#include "arm/features/measure_paths.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Datum_target(X)           \
    X(Datum_target, TEXT, id, char)         \
    X(Datum_target, SINGLE, its_workpiece, stp_product_definition)

#define ARM_ATTRS_Placed_target(X)                                               \
    X(Placed_target, SINGLE, defined_in, stp_geometric_representation_context) \
    X(Placed_target, SINGLE, parameter_reference, stp_placement)

#define ARM_ATTRS_Target_rectangle(X)                                          \
    X(Target_rectangle, SINGLE, target_length, stp_measure_representation_item) \
    X(Target_rectangle, SINGLE, target_width, stp_measure_representation_item)

#define ARM_ATTRS_Target_circle(X) X(Target_circle, SINGLE, diameter, stp_measure_representation_item)

#define ARM_ATTRS_Target_straight_line(X) \
    X(Target_straight_line, SINGLE, target_length, stp_measure_representation_item)

class Datum_target_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Datum_target(ARM_DECLARE)
};

class Placed_target_IF : public virtual Datum_target_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Placed_target(ARM_DECLARE)
};

class Target_rectangle_IF : public virtual Placed_target_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Target_rectangle(ARM_DECLARE)
};

class Target_circle_IF : public virtual Placed_target_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Target_circle(ARM_DECLARE)
};

class Target_straight_line_IF : public virtual Placed_target_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Target_straight_line(ARM_DECLARE)
};

class Target_point_IF : public virtual Placed_target_IF, public virtual ARMObject {};

class Target_area_IF : public virtual Datum_target_IF, public virtual ARMObject {};

// id (the root's target_id) and its_workpiece (the root's of_shape, the
// workpiece's own shape).
extern const ArmFragment kArmDatumTargetFragment;
// defined_in (the context of the chain's representation) and
// parameter_reference (a placement named "orientation" in its items).
extern const ArmFragment kArmPlacedTargetFragment;
// target_length: a length item named "target length" (rectangle, line).
extern const ArmFragment kArmTargetLengthFragment;

#define ARM_DATUM_TARGET_IMPLEMENT(C) \
    ARM_ENGINE_CLASS_DECL(C)          \
    ARM_CAST_TO(C)                    \
    ARM_CAST_TO(Datum_target)         \
    ARM_ATTRS_Datum_target(ARM_IMPLEMENT)

#define ARM_PLACED_TARGET_IMPLEMENT(C) \
    ARM_DATUM_TARGET_IMPLEMENT(C)      \
    ARM_CAST_TO(Placed_target)         \
    ARM_ATTRS_Placed_target(ARM_IMPLEMENT)

#define ARM_DATUM_TARGET_BINDS ARM_ATTRS_Datum_target(ARM_BIND_ENTRY)
#define ARM_PLACED_TARGET_BINDS ARM_ATTRS_Datum_target(ARM_BIND_ENTRY) ARM_ATTRS_Placed_target(ARM_BIND_ENTRY)

class Target_rectangle : public Target_rectangle_IF, public ArmFeatureObject {
    ARM_PLACED_TARGET_IMPLEMENT(Target_rectangle)
    ARM_ATTRS_Target_rectangle(ARM_IMPLEMENT)
};

class Target_circle : public Target_circle_IF, public ArmFeatureObject {
    ARM_PLACED_TARGET_IMPLEMENT(Target_circle)
    ARM_ATTRS_Target_circle(ARM_IMPLEMENT)
};

class Target_straight_line : public Target_straight_line_IF, public ArmFeatureObject {
    ARM_PLACED_TARGET_IMPLEMENT(Target_straight_line)
    ARM_ATTRS_Target_straight_line(ARM_IMPLEMENT)
};

class Target_point : public Target_point_IF, public ArmFeatureObject {
    ARM_PLACED_TARGET_IMPLEMENT(Target_point)
};

class Target_area : public Target_area_IF, public ArmFeatureObject {
    ARM_DATUM_TARGET_IMPLEMENT(Target_area)
};

// A size of a placed target: a length item named `text` in the items of
// its own chain (nodes prefix "_property", "_sdr", "_rep", "_item"), and
// the single-valued attribute `attr` on it, claimed in path order.
#define ARM_TARGET_SIZE_NODES(prefix, text)                                  \
    ARM_MEASURE_CHAIN_NODES(prefix, text, "shape_definition_representation"), \
    ARM_MEASURED_VALUE_ITEM_NODE(prefix "_item", prefix "_rep", kArmLengthItem, "length_measure_with_unit", text)
#define ARM_TARGET_SIZE_ATTR(attr, prefix)                             \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix "_item",   \
     .claim = prefix "_property " prefix "_sdr " prefix "_rep " prefix \
              "_item"}

// The table of a datum target class C: root entity, kind text, the
// fragments in kFragments, the bind entries in kBinds, its claim orders.
#define ARM_DATUM_TARGET_CLASS_DEF(C, root_arg, word, claims_arg)                                      \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = word,    \
        .fragments = kFragments, .claims = claims_arg, .create_for_root = &C::engine_create_for_root}; \
    ARM_ENGINE_CLASS_DEF(C, kBinds)

extern const ArmClassDef arm_engine_def_Target_rectangle;
extern const ArmClassDef arm_engine_def_Target_circle;
extern const ArmClassDef arm_engine_def_Target_straight_line;
extern const ArmClassDef arm_engine_def_Target_point;
extern const ArmClassDef arm_engine_def_Target_area;
