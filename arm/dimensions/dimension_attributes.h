// The dimension interfaces every dimension class implements and their
// table fragments, built once: Geometric_dimension_IF (identifier, value
// or value range, limits-and-fits or plus-minus tolerance, notes) in its
// size form and its location form, Size_dimension_IF (envelope principle,
// applied shape aspect), Location_dimension_IF (description, origin,
// target), the orientation group (angular and linear location
// dimensions) and the path group (size dimensions along a path, curved
// distances); and ArmDimensionObject, the engine object whose searches
// tell the groups that share a characteristic representation apart.
//
// A size dimension hangs on a dimensional_size root and names it with the
// "_dimensional_size" alternative; a location dimension hangs on a
// dimensional_location and names it with "_dimensional_location", keeps
// its identifier in the root's name and has no envelope or applied shape
// aspect. The class's word ("$" in the texts: "diameter", "linear
// distance", ...) names the items, shape aspects and properties its puts
// make.
//
// Not here: the classes themselves (one source each in this folder).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Geometric_dimension(X)                                                       \
    X(Geometric_dimension, TEXT, id, char)                                                     \
    X(Geometric_dimension, SINGLE, dimension_value_tolerance, stp_measure_representation_item) \
    X(Geometric_dimension, SINGLE, dimension_value_range, stp_shape_dimension_representation)  \
    X(Geometric_dimension, SINGLE, limits_and_fits_limitation, stp_limits_and_fits)            \
    X(Geometric_dimension, TEXTS, notes, char)                                                 \
    X(Geometric_dimension, SINGLE, plus_minus_limitation, stp_tolerance_value)

#define ARM_ATTRS_Size_dimension(X)                        \
    X(Size_dimension, FLAG, envelope_principle, void)      \
    X(Size_dimension, SINGLE, applied_to, stp_shape_aspect)

#define ARM_ATTRS_Location_dimension(X)                     \
    X(Location_dimension, TEXT, description, char)          \
    X(Location_dimension, SINGLE, origin, stp_shape_aspect) \
    X(Location_dimension, SINGLE, target, stp_shape_aspect)

class Geometric_dimension_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Geometric_dimension(ARM_DECLARE)
};

class Size_dimension_IF : public virtual Geometric_dimension_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Size_dimension(ARM_DECLARE)
};

class Location_dimension_IF : public virtual Geometric_dimension_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Location_dimension(ARM_DECLARE)
};

// The back-pointer classes kept on applied, origin and target shape aspects.
inline constexpr char kArmInverseSizeAppliedTo[] = "Size_dimension_IF::Inverse_applied_to";
inline constexpr char kArmInverseOrigin[] = "Location_dimension_IF::Inverse_origin";
inline constexpr char kArmInverseTarget[] = "Location_dimension_IF::Inverse_target";

// Fragments. A size class lists the size geometric fragment and the size
// fragment; a location class the location geometric fragment and the
// location fragment; then its own group's fragment when it has one.
extern const ArmFragment kArmSizeGeometricDimensionFragment;
extern const ArmFragment kArmLocationGeometricDimensionFragment;
extern const ArmFragment kArmSizeDimensionFragment;
extern const ArmFragment kArmLocationDimensionFragment;
// orientation: a placement named "orientation" in a representation of a
// property of the root (Angular_location_dimension_IF,
// Linear_distance_dimension_IF).
extern const ArmFragment kArmOrientationFragment;
// used_path: the representation of a property of the root's path shape
// aspect (the size dimensions along a path, Curved_distance_dimension_IF).
extern const ArmFragment kArmUsedPathFragment;

// A descriptive item in its own characteristic representation of the
// root, named `item_name` on every put and in the search, whose
// description (tested against `accept`, "a|b") holds a text value: the
// radius type, the angle type. Three nodes prefix "_characteristic",
// prefix "_representation", prefix "_item".
#define ARM_DIMENSION_TEXT_ITEM_NODES(prefix, item_name, accept)                                              \
    {.name = prefix "_characteristic", .entity = "dimensional_characteristic_representation",                 \
     .link = ArmLink::kInverse, .attribute = "dimension", .selects = "_dimensional_size"},                    \
    {.name = prefix "_representation", .parent = prefix "_characteristic",                                    \
     .entity = "shape_dimension_representation", .factory = arm_factory_shape_dimension_representation,       \
     .link = ArmLink::kForward, .attribute = "representation"},                                               \
    {.name = prefix "_item", .parent = prefix "_representation", .entity = "descriptive_representation_item", \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" item_name,                   \
     .tests = "description=" accept ";name=" item_name}

inline VeskObject* arm_factory_shape_dimension_representation(VeskDesign* d) {
    return arm_new_shape_dimension_representation(d);
}

// The engine object of every dimension class. Several groups hang on
// characteristic representations of the same root, so the searches tell
// them apart by the representation: a value range is one that holds no
// measure item and is no other group's (not the envelope marker, no note
// or text item); an orientation is an axis placement (2D or 3D), though
// bind takes any placement.
class ArmDimensionObject : public ArmPathObject {
public:
    using ArmEngineBase = ArmDimensionObject;
    ArmDimensionObject(const ArmClassDef* def, VeskObject* root) : ArmPathObject(def, root) {}

protected:
    bool refuse_candidate(int a, VeskObject* const* tuple) const override;
};

// The implementations, casts and bind entries of a size dimension and of a
// location dimension (its own interface's are the class's).
#define ARM_SIZE_DIMENSION_IMPLEMENT               \
    ARM_CAST_TO(Geometric_dimension)               \
    ARM_CAST_TO(Size_dimension)                    \
    ARM_ATTRS_Geometric_dimension(ARM_IMPLEMENT)   \
    ARM_ATTRS_Size_dimension(ARM_IMPLEMENT)
#define ARM_LOCATION_DIMENSION_IMPLEMENT           \
    ARM_CAST_TO(Geometric_dimension)               \
    ARM_CAST_TO(Location_dimension)                \
    ARM_ATTRS_Geometric_dimension(ARM_IMPLEMENT)   \
    ARM_ATTRS_Location_dimension(ARM_IMPLEMENT)
#define ARM_SIZE_DIMENSION_BINDS \
    ARM_ATTRS_Geometric_dimension(ARM_BIND_ENTRY) ARM_ATTRS_Size_dimension(ARM_BIND_ENTRY)
#define ARM_LOCATION_DIMENSION_BINDS \
    ARM_ATTRS_Geometric_dimension(ARM_BIND_ENTRY) ARM_ATTRS_Location_dimension(ARM_BIND_ENTRY)
#define ARM_SIZE_DIMENSION_FRAGMENTS &kArmSizeGeometricDimensionFragment, &kArmSizeDimensionFragment
#define ARM_LOCATION_DIMENSION_FRAGMENTS &kArmLocationGeometricDimensionFragment, &kArmLocationDimensionFragment

// A dimension class's definition: root entity, word, the texts
// create_for_root(root, true) writes into the root (null: none), its
// fragments (kFragments) and claim orders (kClaims).
#define ARM_DIMENSION_CLASS_DEF(C, root_arg, word, init_arg, remove)                                                   \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = word, .init = init_arg,  \
        .fragments = kFragments, .claims = kClaims, .create_for_root = &C::engine_create_for_root, .options = remove}; \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
