// The geometric tolerances: Geometric_tolerance_IF (qualifying note, name,
// significant digits, tolerance value, applied shape aspect), the
// attribute groups that individual tolerance interfaces declare
// (reference_datum, affected_plane, the runout angle), their table
// fragments, built once, and the macro that makes each of the fifteen
// tolerance classes a few lines.
//
// A tolerance hangs on its geometric_tolerance root: the note and name are
// the root's description and name, the tolerance value its magnitude (a
// length_measure_with_unit), the significant digits a precision qualifier
// of a measure qualification of that measure, the applied shape aspect the
// "_shape_aspect" of toleranced_shape_aspect. The magnitude is one node of
// two values: neither unset forgets it, and a find or bind that lands on
// another measure keeps it as the attribute's own (override). Datum
// references are the "_datum_reference" selects of the root's
// datum_system; the affected plane is a placement named "affected plane"
// at the end of a chain from a tolerance zone of the root; the runout
// angle the angle of the orientation of a runout zone definition on a
// tolerance zone of the root. Nothing the classes write tells classes on
// one root entity apart: every find tests the root's type only.
//
// Not here: the class tables (one source per class in this folder).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Geometric_tolerance(X)                                          \
    X(Geometric_tolerance, TEXT, qualifying_note, char)                           \
    X(Geometric_tolerance, TEXT, name, char)                                      \
    X(Geometric_tolerance, INTEGER, significant_digits, int32_t)                  \
    X(Geometric_tolerance, SINGLE, tolerance_value, stp_length_measure_with_unit) \
    X(Geometric_tolerance, SINGLE, applied_to, stp_shape_aspect)

class Geometric_tolerance_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Geometric_tolerance(ARM_DECLARE)
};

// The back-pointer class kept on the applied shape aspect.
inline constexpr char kArmInverseToleranceAppliedTo[] =
    "Geometric_tolerance_IF::Inverse_applied_to";

// The groups each tolerance interface declares for itself, as rows of its
// ARM_ATTRS_<Class> list.
#define ARM_TOLERANCE_DATUMS(C, X) X(C, AGGREGATE, reference_datum, stp_datum_reference)
#define ARM_TOLERANCE_PLANE(C, X) X(C, SINGLE, affected_plane, stp_placement)
#define ARM_TOLERANCE_ANGLE(C, X) X(C, SINGLE, angle, stp_plane_angle_measure_with_unit)

// Fragments: every tolerance lists the geometric tolerance fragment, then
// those of the groups its interface declares.
extern const ArmFragment kArmGeometricToleranceFragment;
extern const ArmFragment kArmReferenceDatumFragment;
extern const ArmFragment kArmAffectedPlaneFragment;
extern const ArmFragment kArmRunoutAngleFragment;

// A tolerance class C, its interface declaring the groups of
// ARM_ATTRS_<C> (defined before, empty for none).
#define ARM_TOLERANCE_CLASS(C) ARM_ENGINE_CLASS_OVER(C, Geometric_tolerance)

// The table of tolerance class C on `root`, with its claim orders (node
// names of the fragments) and the fragments of its own groups. The remove
// of reference_datum answers whether the element is still there.
#define ARM_TOLERANCE_CLASS_DEF(C, root_arg, claims_arg, remove, ...)                                  \
    namespace {                                                                                        \
    const ArmFragment* const kFragments[] = {&kArmGeometricToleranceFragment __VA_OPT__(, )            \
                                                 __VA_ARGS__};                                         \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Geometric_tolerance(ARM_BIND_ENTRY)                   \
                                           ARM_ATTRS_##C(ARM_BIND_ENTRY)};                             \
    }                                                                                                  \
    extern const ArmClassDef arm_engine_def_##C =                                                      \
        {.name = #C, .root = root_arg, .kind_text = "", .fragments = kFragments, .claims = claims_arg, \
            .create_for_root = &C::engine_create_for_root, .options = remove};                         \
    ARM_ENGINE_CLASS_DEF(C, kBinds)

// The fifteen classes. Their own groups, in declaration order:
#define ARM_ATTRS_Cylindricity_tolerance(X)
#define ARM_ATTRS_Flatness_tolerance(X)
#define ARM_ATTRS_Roundness_tolerance(X)
#define ARM_ATTRS_Angularity_tolerance(X) ARM_TOLERANCE_DATUMS(Angularity_tolerance, X)
#define ARM_ATTRS_Coaxiality_tolerance(X) ARM_TOLERANCE_DATUMS(Coaxiality_tolerance, X)
#define ARM_ATTRS_Concentricity_tolerance(X) ARM_TOLERANCE_DATUMS(Concentricity_tolerance, X)
#define ARM_ATTRS_Surface_profile_tolerance(X) ARM_TOLERANCE_DATUMS(Surface_profile_tolerance, X)
#define ARM_ATTRS_Parallelism_tolerance(X) \
    ARM_TOLERANCE_PLANE(Parallelism_tolerance, X) ARM_TOLERANCE_DATUMS(Parallelism_tolerance, X)
#define ARM_ATTRS_Perpendicularity_tolerance(X)        \
    ARM_TOLERANCE_PLANE(Perpendicularity_tolerance, X) \
    ARM_TOLERANCE_DATUMS(Perpendicularity_tolerance, X)
#define ARM_ATTRS_Symmetry_tolerance(X) \
    ARM_TOLERANCE_PLANE(Symmetry_tolerance, X) ARM_TOLERANCE_DATUMS(Symmetry_tolerance, X)
#define ARM_ATTRS_Position_tolerance(X) \
    ARM_TOLERANCE_PLANE(Position_tolerance, X) ARM_TOLERANCE_DATUMS(Position_tolerance, X)
#define ARM_ATTRS_Line_profile_tolerance(X) \
    ARM_TOLERANCE_PLANE(Line_profile_tolerance, X) ARM_TOLERANCE_DATUMS(Line_profile_tolerance, X)
#define ARM_ATTRS_Circular_runout_tolerance(X)         \
    ARM_TOLERANCE_DATUMS(Circular_runout_tolerance, X) \
    ARM_TOLERANCE_ANGLE(Circular_runout_tolerance, X)
#define ARM_ATTRS_Total_runout_tolerance(X) \
    ARM_TOLERANCE_DATUMS(Total_runout_tolerance, X) ARM_TOLERANCE_ANGLE(Total_runout_tolerance, X)
#define ARM_ATTRS_Straightness_tolerance(X) ARM_TOLERANCE_PLANE(Straightness_tolerance, X)

ARM_TOLERANCE_CLASS(Cylindricity_tolerance)
ARM_TOLERANCE_CLASS(Flatness_tolerance)
ARM_TOLERANCE_CLASS(Roundness_tolerance)
ARM_TOLERANCE_CLASS(Angularity_tolerance)
ARM_TOLERANCE_CLASS(Coaxiality_tolerance)
ARM_TOLERANCE_CLASS(Concentricity_tolerance)
ARM_TOLERANCE_CLASS(Surface_profile_tolerance)
ARM_TOLERANCE_CLASS(Parallelism_tolerance)
ARM_TOLERANCE_CLASS(Perpendicularity_tolerance)
ARM_TOLERANCE_CLASS(Symmetry_tolerance)
ARM_TOLERANCE_CLASS(Position_tolerance)
ARM_TOLERANCE_CLASS(Line_profile_tolerance)
ARM_TOLERANCE_CLASS(Circular_runout_tolerance)
ARM_TOLERANCE_CLASS(Total_runout_tolerance)
ARM_TOLERANCE_CLASS(Straightness_tolerance)
