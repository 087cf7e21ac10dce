// The dimension fragments: the geometric dimension attributes in their size
// and location forms, the size and location attributes, the orientation
// and path groups; and the searches' rules of ArmDimensionObject. Claim
// orders here are path orders; every class gives its own.
#include "arm/dimensions/dimension_attributes.h"

#include <cstring>

#include "vesk/aggregate.h"
#include "vesk/base.h"
#include "vesk/types.h"

namespace {

// A characteristic representation of the root (its dimension names the root
// under `alt`) and its shape dimension representation: prefix
// "_characteristic" and prefix "_representation", for the object or for an
// element of `element`. `every`/`accept` are the representation's.
#define ARM_DIMENSION_CHARACTERISTIC_NODES(prefix, alt, every, accept, element_arg)                     \
    {.name = prefix "_characteristic", .entity = "dimensional_characteristic_representation",           \
     .link = ArmLink::kInverse, .attribute = "dimension", .selects = alt, .element = element_arg},      \
    {.name = prefix "_representation", .parent = prefix "_characteristic",                              \
     .entity = "shape_dimension_representation", .factory = arm_factory_shape_dimension_representation, \
     .link = ArmLink::kForward, .attribute = "representation", .always = every, .tests = accept,        \
     .element = element_arg}

// A plus-minus tolerance of the root (its toleranced dimension set again on
// every put) whose range holds the value under `range_alt`.
#define ARM_DIMENSION_TOLERANCE_NODES(holder, value, value_entity, range_alt, created_arg, alt)                \
    {.name = holder, .entity = "plus_minus_tolerance", .link = ArmLink::kInverse,                              \
     .attribute = "toleranced_dimension", .selects = alt, .flags = kArmNoReachTest},                           \
    {.name = value, .parent = holder, .entity = value_entity, .link = ArmLink::kForward, .attribute = "range", \
     .selects = range_alt, .created = created_arg}

// The five groups Geometric_dimension_IF shares in both forms (id differs).
#define ARM_GEOMETRIC_DIMENSION_NODES(alt)                                                                        \
    ARM_DIMENSION_CHARACTERISTIC_NODES("range", alt, nullptr, nullptr, nullptr),                                  \
    ARM_DIMENSION_CHARACTERISTIC_NODES("value", alt, nullptr, nullptr, nullptr),                                  \
    {.name = "value_item", .parent = "value_representation", .entity = "measure_representation_item",             \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=$"},                              \
    ARM_DIMENSION_TOLERANCE_NODES("plus_minus_holder", "plus_minus_value", "tolerance_value", "_tolerance_value", \
                                  nullptr, alt),                                                                  \
    ARM_DIMENSION_TOLERANCE_NODES("limits_holder", "limits_value", "limits_and_fits", "_limits_and_fits",         \
                                  "source=;form_variance=;grade=;zone_variance=", alt),                           \
    ARM_DIMENSION_CHARACTERISTIC_NODES("note", alt, nullptr, nullptr, "notes"),                                   \
    {.name = "note_item", .parent = "note_representation", .entity = "descriptive_representation_item",           \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "description=",                         \
     .always = "name=dimensional note", .tests = "name=dimensional note", .element = "notes"}

// The five attributes that both forms share. dimension_value_tolerance ends at the measure item,
// and dimension_value_range at the representation itself. notes is an aggregate of texts, read
// from each note item's description. Each claim lists its nodes from the root outwards.
#define ARM_GEOMETRIC_DIMENSION_ATTRIBUTES                                                      \
    {.name = "dimension_value_tolerance", .kind = ArmKind::kSingle, .leaf = "value_item",       \
     .claim = "value_characteristic value_representation value_item"},                          \
    {.name = "dimension_value_range", .kind = ArmKind::kSingle, .leaf = "range_representation", \
     .claim = "range_characteristic range_representation"},                                     \
    {.name = "limits_and_fits_limitation", .kind = ArmKind::kSingle, .leaf = "limits_value",    \
     .claim = "limits_holder limits_value"},                                                    \
    {.name = "notes", .kind = ArmKind::kAggregate, .leaf = "note_item", .value = "description", \
     .claim = "note_characteristic note_representation note_item", .flags = kArmTexts},         \
    {.name = "plus_minus_limitation", .kind = ArmKind::kSingle, .leaf = "plus_minus_value",     \
     .claim = "plus_minus_holder plus_minus_value"}

// Value and range are two forms of the value, the two limitations two forms
// of the tolerance.
constexpr const char* kDimensionAlternatives =
    "dimension_value_tolerance dimension_value_range; limits_and_fits_limitation plus_minus_limitation";

// Size form: the identifier is an identification assignment of the root
// whose role is named "size id".
constexpr ArmNodeRow kDimensionSizeGeometricNodes[] = {
    ARM_GEOMETRIC_DIMENSION_NODES("_dimensional_size"),
    {.name = "id_assignment", .entity = "applied_identification_assignment", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_dimensional_size", .created = "assigned_id="},
    {.name = "id_role", .parent = "id_assignment", .entity = "identification_role", .link = ArmLink::kForward,
     .attribute = "role", .created = "description=", .always = "name=size id", .tests = "name=size id",
     .flags = kArmSideNode},
};
// Size form: id is the assigned_id of the identification assignment and claims both the assignment
// and its role node; the five shared attributes follow.
constexpr ArmAttrRow kDimensionSizeGeometricAttributes[] = {
    {.name = "id", .kind = ArmKind::kText, .leaf = "id_assignment", .value = "assigned_id",
     .claim = "id_assignment id_role"},
    ARM_GEOMETRIC_DIMENSION_ATTRIBUTES,
};

// Location form: the identifier is the root's name.
constexpr ArmNodeRow kDimensionLocationGeometricNodes[] = {
    ARM_GEOMETRIC_DIMENSION_NODES("_dimensional_location"),
};
// Location form: id has no leaf, so it is kept in the root's own name attribute and claims no
// node.
constexpr ArmAttrRow kDimensionLocationGeometricAttributes[] = {
    {.name = "id", .kind = ArmKind::kText, .value = "name"},
    ARM_GEOMETRIC_DIMENSION_ATTRIBUTES,
};

// Size nodes: an envelope characteristic whose representation is named "envelope tolerance" on
// every put and tested for that name in the search. Also the applied shape aspect, reached through
// the root's applies_to and created with the class's word as its name and an empty description.
constexpr ArmNodeRow kDimensionSizeNodes[] = {
    ARM_DIMENSION_CHARACTERISTIC_NODES("envelope", "_dimensional_size", "name=envelope tolerance",
                                       "name=envelope tolerance", nullptr),
    {.name = "applied_aspect", .entity = "shape_aspect", .link = ArmLink::kForward, .attribute = "applies_to",
     .created = "name=$;description="},
};
// envelope_principle is a flag on the envelope representation. applied_to ends at the applied
// aspect and keeps the Size_dimension_IF back-pointer class on it.
constexpr ArmAttrRow kDimensionSizeAttributes[] = {
    {.name = "envelope_principle", .kind = ArmKind::kFlag, .leaf = "envelope_representation",
     .claim = "envelope_characteristic envelope_representation"},
    {.name = "applied_to", .kind = ArmKind::kSingle, .leaf = "applied_aspect", .claim = "applied_aspect",
     .back_pointer = kArmInverseSizeAppliedTo},
};

// Origin is the root's relating_shape_aspect and target its related_shape_aspect; each is made
// with the class's word as its name.
constexpr ArmNodeRow kDimensionLocationNodes[] = {
    {.name = "origin_aspect", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "relating_shape_aspect", .created = "name=$;description="},
    {.name = "target_aspect", .entity = "shape_aspect", .link = ArmLink::kForward, .attribute = "related_shape_aspect",
     .created = "name=$;description="},
};
// description has no leaf, so it is the root's own description attribute. Origin and target each
// end at their aspect, each with its own back-pointer class.
constexpr ArmAttrRow kDimensionLocationAttributes[] = {
    {.name = "description", .kind = ArmKind::kText, .value = "description"},
    {.name = "origin", .kind = ArmKind::kSingle, .leaf = "origin_aspect", .claim = "origin_aspect",
     .back_pointer = kArmInverseOrigin},
    {.name = "target", .kind = ArmKind::kSingle, .leaf = "target_aspect", .claim = "target_aspect",
     .back_pointer = kArmInverseTarget},
};

// A put without a placement makes an axis placement, which the search
// recognises, rather than a bare placement it would not find again.
constexpr ArmNodeRow kDimensionOrientationNodes[] = {
    {.name = "orientation_property", .entity = "property_definition", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect_relationship",
     .created = "name=orientation;description="},
    {.name = "orientation_property_representation", .parent = "orientation_property",
     .entity = "property_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "orientation_representation", .parent = "orientation_property_representation", .entity = "representation",
     .factory = arm_factory_context_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "orientation_placement", .parent = "orientation_representation", .entity = "placement",
     .made = "axis2_placement_3d", .link = ArmLink::kForwardAggregate, .attribute = "items",
     .always = "name=orientation", .tests = "name=orientation"},
};
// Claims the whole chain from the property to the placement; a class's kClaims can reorder it, as
// Angular_location_dimension does.
constexpr ArmAttrRow kDimensionOrientationAttributes[] = {
    {.name = "orientation", .kind = ArmKind::kSingle, .leaf = "orientation_placement",
     .claim = "orientation_property orientation_property_representation orientation_representation "
              "orientation_placement"},
};

// Path group: the root's path shape aspect, named with the word; a property defining it; that
// property's representation link, which is not reach-tested; and the representation it uses, made
// by arm_factory_representation.
constexpr ArmNodeRow kDimensionUsedPathNodes[] = {
    {.name = "path_aspect", .entity = "shape_aspect", .link = ArmLink::kForward, .attribute = "path",
     .created = "name=$;description="},
    {.name = "path_property", .parent = "path_aspect", .entity = "property_definition", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=$;description="},
    {.name = "path_property_representation", .parent = "path_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "path_representation", .parent = "path_property_representation", .entity = "representation",
     .factory = arm_factory_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
};
// used_path ends at the used representation and claims all four nodes of the chain.
constexpr ArmAttrRow kDimensionUsedPathAttributes[] = {
    {.name = "used_path", .kind = ArmKind::kSingle, .leaf = "path_representation",
     .claim = "path_aspect path_property path_property_representation path_representation"},
};

// Whether the representation's items hold an instance of the type.
bool dimension_rep_holds(VeskObject* rep, VeskType* type) {
    // A null representation or a null type yields no items, and so false; only the first value of
    // items is read.
    VeskObject* items = rep && type ? rep->getObject(rep->getAttribute("items"), 0) : nullptr;
    // A value that is not an aggregate also leaves agg null, so the scan ends before it starts.
    VeskAggregate* agg = items && arm_is_aggregate(items)
                             ? static_cast<VeskAggregate*>(vesk_cast(items, &VeskAggregate::typePtr))
                             : nullptr;
    // Scans every element, skipping null ones, and stops at the first that is of the type; an
    // empty aggregate returns false.
    for (uint32_t i = 0; agg && i < agg->count(); ++i)
        if (VeskObject* m = arm_element(agg, i); m && m->isaType(type->cell)) return true;
    return false;
}

}  // namespace

// The geometric fragments are the only ones here with alternatives, and both use the same string.
const ArmFragment kArmSizeGeometricDimensionFragment{kDimensionSizeGeometricNodes, kDimensionSizeGeometricAttributes,
                                                     kDimensionAlternatives};
// The location geometric fragment, whose id is the root's name.
const ArmFragment kArmLocationGeometricDimensionFragment{kDimensionLocationGeometricNodes, kDimensionLocationGeometricAttributes,
                                                         kDimensionAlternatives};
// The size, location, orientation and path fragments carry no alternatives.
const ArmFragment kArmSizeDimensionFragment{kDimensionSizeNodes, kDimensionSizeAttributes};
const ArmFragment kArmLocationDimensionFragment{kDimensionLocationNodes, kDimensionLocationAttributes};
const ArmFragment kArmOrientationFragment{kDimensionOrientationNodes, kDimensionOrientationAttributes};
// The path group's fragment, which Curved_distance_dimension lists after its location groups.
const ArmFragment kArmUsedPathFragment{kDimensionUsedPathNodes, kDimensionUsedPathAttributes};

// Returns true to refuse the candidate tuple for attribute a; the tuple is indexed by node. Only
// dimension_value_range and orientation have rules here.
bool ArmDimensionObject::refuse_candidate(int a, VeskObject* const* tuple) const {
    const ArmClassInfo* i = info();
    // These types are looked up once, on the first call; a type that is not found stays null.
    static VeskType* const measure = vesk_type_find("measure_representation_item");
    static VeskType* const descriptive = vesk_type_find("descriptive_representation_item");
    static VeskType* const axis3 = vesk_type_find("axis2_placement_3d");
    static VeskType* const axis2 = vesk_type_find("axis2_placement_2d");
    if (a == i->attribute("dimension_value_range")) {
        // A range is no measure item's representation, and none that another
        // group of the root holds: the envelope marker, a note, a text item.
        VeskObject* rep = tuple[i->node("range_representation")];
        // A tuple with no range representation has nothing to test, so it is refused.
        if (!rep) return true;
        // A representation without a name passes this test. Only the exact name "envelope
        // tolerance" is refused, which is the name the envelope group writes on every put.
        const char* name = rep->getStringAttr(rep->getAttribute("name"), 0);
        if (name && std::strcmp(name, "envelope tolerance") == 0) return true;
        // Example: a value characteristic's representation holds value_item, a measure item, so it
        // is refused as a range. A null type lookup counts as not held.
        return dimension_rep_holds(rep, measure) || dimension_rep_holds(rep, descriptive);
    }
    // An orientation candidate is judged by its placement node alone.
    if (a == i->attribute("orientation")) {
        VeskObject* p = tuple[i->node("orientation_placement")];
        // If either axis type was not found, the check fails and no orientation candidate is
        // refused.
        if (!VESK_ALWAYS(axis3 && axis2)) return false;
        // Refuses a tuple with no placement, or with a placement that is neither a 2D nor a 3D
        // axis placement.
        return !p || !(p->isaType(axis3->cell) || p->isaType(axis2->cell));
    }
    // Every other attribute keeps all of its candidates.
    return false;
}

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_DIMENSION_CHARACTERISTIC_NODES
#undef ARM_DIMENSION_TOLERANCE_NODES
#undef ARM_GEOMETRIC_DIMENSION_NODES
#undef ARM_GEOMETRIC_DIMENSION_ATTRIBUTES
