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
#define ARM_DIMENSION_CHARACTERISTIC_NODES(prefix, alt, every, accept, element)                                    \
    {prefix "_characteristic", nullptr, "dimensional_characteristic_representation", nullptr, nullptr,             \
     ArmLink::kInverse, "dimension", alt, nullptr, nullptr, nullptr, nullptr, element, 0},                          \
    {prefix "_representation", prefix "_characteristic", "shape_dimension_representation", nullptr,                \
     arm_factory_shape_dimension_representation, ArmLink::kForward, "representation", nullptr, nullptr, every,      \
     accept, nullptr, element, 0}

// A plus-minus tolerance of the root (its toleranced dimension set again on
// every put) whose range holds the value under `range_alt`.
#define ARM_DIMENSION_TOLERANCE_NODES(holder, value, value_entity, range_alt, created, alt)                       \
    {holder, nullptr, "plus_minus_tolerance", nullptr, nullptr, ArmLink::kInverse, "toleranced_dimension", alt,      \
     nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},                                                  \
    {value, holder, value_entity, nullptr, nullptr, ArmLink::kForward, "range", range_alt, created, nullptr, nullptr, \
     nullptr, nullptr, 0}

// The five groups Geometric_dimension_IF shares in both forms (id differs).
#define ARM_GEOMETRIC_DIMENSION_NODES(alt)                                                                           \
    ARM_DIMENSION_CHARACTERISTIC_NODES("range", alt, nullptr, nullptr, nullptr),                                     \
    ARM_DIMENSION_CHARACTERISTIC_NODES("value", alt, nullptr, nullptr, nullptr),                                     \
    {"value_item", "value_representation", "measure_representation_item", nullptr, nullptr,                         \
     ArmLink::kForwardAggregate, "items", nullptr, "name=$", nullptr, nullptr, nullptr, nullptr, 0},                 \
    ARM_DIMENSION_TOLERANCE_NODES("plus_minus_holder", "plus_minus_value", "tolerance_value", "_tolerance_value",   \
                                  nullptr, alt),                                                                     \
    ARM_DIMENSION_TOLERANCE_NODES("limits_holder", "limits_value", "limits_and_fits", "_limits_and_fits",           \
                                  "source=;form_variance=;grade=;zone_variance=", alt),                              \
    ARM_DIMENSION_CHARACTERISTIC_NODES("note", alt, nullptr, nullptr, "notes"),                                      \
    {"note_item", "note_representation", "descriptive_representation_item", nullptr, nullptr,                       \
     ArmLink::kForwardAggregate, "items", nullptr, "description=", "name=dimensional note", "name=dimensional note", \
     nullptr, "notes", 0}

#define ARM_GEOMETRIC_DIMENSION_ATTRIBUTES                                                                         \
    {"dimension_value_tolerance", ArmKind::kSingle, "value_item", nullptr,                                         \
     "value_characteristic value_representation value_item", nullptr, nullptr, nullptr, nullptr, 0},              \
    {"dimension_value_range", ArmKind::kSingle, "range_representation", nullptr,                                   \
     "range_characteristic range_representation", nullptr, nullptr, nullptr, nullptr, 0},                          \
    {"limits_and_fits_limitation", ArmKind::kSingle, "limits_value", nullptr, "limits_holder limits_value", nullptr, \
     nullptr, nullptr, nullptr, 0},                                                                                 \
    {"notes", ArmKind::kAggregate, "note_item", "description", "note_characteristic note_representation note_item", \
     nullptr, nullptr, nullptr, nullptr, kArmTexts},                                                                \
    {"plus_minus_limitation", ArmKind::kSingle, "plus_minus_value", nullptr, "plus_minus_holder plus_minus_value",  \
     nullptr, nullptr, nullptr, nullptr, 0}

// Value and range are two forms of the value, the two limitations two forms
// of the tolerance.
constexpr const char* kDimensionAlternatives =
    "dimension_value_tolerance dimension_value_range; limits_and_fits_limitation plus_minus_limitation";

// Size form: the identifier is an identification assignment of the root
// whose role is named "size id".
constexpr ArmNodeRow kDimensionSizeGeometricNodes[] = {
    ARM_GEOMETRIC_DIMENSION_NODES("_dimensional_size"),
    {"id_assignment", nullptr, "applied_identification_assignment", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_dimensional_size", "assigned_id=", nullptr, nullptr, nullptr, nullptr, 0},
    {"id_role", "id_assignment", "identification_role", nullptr, nullptr, ArmLink::kForward, "role", nullptr,
     "description=", "name=size id", "name=size id", nullptr, nullptr, kArmSideNode},
};
constexpr ArmAttrRow kDimensionSizeGeometricAttributes[] = {
    {"id", ArmKind::kText, "id_assignment", "assigned_id", "id_assignment id_role", nullptr, nullptr, nullptr, nullptr,
     0},
    ARM_GEOMETRIC_DIMENSION_ATTRIBUTES,
};

// Location form: the identifier is the root's name.
constexpr ArmNodeRow kDimensionLocationGeometricNodes[] = {
    ARM_GEOMETRIC_DIMENSION_NODES("_dimensional_location"),
};
constexpr ArmAttrRow kDimensionLocationGeometricAttributes[] = {
    {"id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    ARM_GEOMETRIC_DIMENSION_ATTRIBUTES,
};

constexpr ArmNodeRow kDimensionSizeNodes[] = {
    ARM_DIMENSION_CHARACTERISTIC_NODES("envelope", "_dimensional_size", "name=envelope tolerance",
                                       "name=envelope tolerance", nullptr),
    {"applied_aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "applies_to", nullptr,
     "name=$;description=", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kDimensionSizeAttributes[] = {
    {"envelope_principle", ArmKind::kFlag, "envelope_representation", nullptr,
     "envelope_characteristic envelope_representation", nullptr, nullptr, nullptr, nullptr, 0},
    {"applied_to", ArmKind::kSingle, "applied_aspect", nullptr, "applied_aspect", nullptr, nullptr, nullptr,
     kArmInverseSizeAppliedTo, 0},
};

constexpr ArmNodeRow kDimensionLocationNodes[] = {
    {"origin_aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "relating_shape_aspect", nullptr,
     "name=$;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"target_aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "related_shape_aspect", nullptr,
     "name=$;description=", nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kDimensionLocationAttributes[] = {
    {"description", ArmKind::kText, nullptr, "description", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"origin", ArmKind::kSingle, "origin_aspect", nullptr, "origin_aspect", nullptr, nullptr, nullptr,
     kArmInverseOrigin, 0},
    {"target", ArmKind::kSingle, "target_aspect", nullptr, "target_aspect", nullptr, nullptr, nullptr,
     kArmInverseTarget, 0},
};

// A put without a placement makes an axis placement, which the search
// recognises, rather than a bare placement it would not find again.
constexpr ArmNodeRow kDimensionOrientationNodes[] = {
    {"orientation_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect_relationship", "name=orientation;description=", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"orientation_property_representation", "orientation_property", "property_definition_representation", nullptr,
     nullptr, ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmNoReachTest},
    {"orientation_representation", "orientation_property_representation", "representation", nullptr,
     arm_factory_context_representation, ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, 0},
    {"orientation_placement", "orientation_representation", "placement", "axis2_placement_3d", nullptr,
     ArmLink::kForwardAggregate, "items", nullptr, nullptr, "name=orientation", "name=orientation", nullptr, nullptr,
     0},
};
constexpr ArmAttrRow kDimensionOrientationAttributes[] = {
    {"orientation", ArmKind::kSingle, "orientation_placement", nullptr,
     "orientation_property orientation_property_representation orientation_representation orientation_placement",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kDimensionUsedPathNodes[] = {
    {"path_aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "path", nullptr,
     "name=$;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"path_property", "path_aspect", "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=$;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"path_property_representation", "path_property", "property_definition_representation", nullptr, nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmNoReachTest},
    {"path_representation", "path_property_representation", "representation", nullptr, arm_factory_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kDimensionUsedPathAttributes[] = {
    {"used_path", ArmKind::kSingle, "path_representation", nullptr,
     "path_aspect path_property path_property_representation path_representation", nullptr, nullptr, nullptr,
     nullptr, 0},
};

// Whether the representation's items hold an instance of the type.
bool dimension_rep_holds(VeskObject* rep, VeskType* type) {
    VeskObject* items = rep && type ? rep->getObject(rep->getAttribute("items"), 0) : nullptr;
    VeskAggregate* agg = items && arm_is_aggregate(items)
                             ? static_cast<VeskAggregate*>(vesk_cast(items, &VeskAggregate::typePtr))
                             : nullptr;
    for (uint32_t i = 0; agg && i < agg->count(); ++i)
        if (VeskObject* m = arm_element(agg, i); m && m->isaType(type->cell)) return true;
    return false;
}

}  // namespace

const ArmFragment kArmSizeGeometricDimensionFragment{kDimensionSizeGeometricNodes, kDimensionSizeGeometricAttributes,
                                                     kDimensionAlternatives};
const ArmFragment kArmLocationGeometricDimensionFragment{kDimensionLocationGeometricNodes, kDimensionLocationGeometricAttributes,
                                                         kDimensionAlternatives};
const ArmFragment kArmSizeDimensionFragment{kDimensionSizeNodes, kDimensionSizeAttributes};
const ArmFragment kArmLocationDimensionFragment{kDimensionLocationNodes, kDimensionLocationAttributes};
const ArmFragment kArmOrientationFragment{kDimensionOrientationNodes, kDimensionOrientationAttributes};
const ArmFragment kArmUsedPathFragment{kDimensionUsedPathNodes, kDimensionUsedPathAttributes};

bool ArmDimensionObject::refuse_candidate(int a, VeskObject* const* tuple) const {
    const ArmClassInfo* i = info();
    static VeskType* const measure = vesk_type_find("measure_representation_item");
    static VeskType* const descriptive = vesk_type_find("descriptive_representation_item");
    static VeskType* const axis3 = vesk_type_find("axis2_placement_3d");
    static VeskType* const axis2 = vesk_type_find("axis2_placement_2d");
    if (a == i->attribute("dimension_value_range")) {
        // A range is no measure item's representation, and none that another
        // group of the root holds: the envelope marker, a note, a text item.
        VeskObject* rep = tuple[i->node("range_representation")];
        if (!rep) return true;
        const char* name = rep->getStringAttr(rep->getAttribute("name"), 0);
        if (name && std::strcmp(name, "envelope tolerance") == 0) return true;
        return dimension_rep_holds(rep, measure) || dimension_rep_holds(rep, descriptive);
    }
    if (a == i->attribute("orientation")) {
        VeskObject* p = tuple[i->node("orientation_placement")];
        if (!VESK_ALWAYS(axis3 && axis2)) return false;
        return !p || !(p->isaType(axis3->cell) || p->isaType(axis2->cell));
    }
    return false;
}

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_DIMENSION_CHARACTERISTIC_NODES
#undef ARM_DIMENSION_TOLERANCE_NODES
#undef ARM_GEOMETRIC_DIMENSION_NODES
#undef ARM_GEOMETRIC_DIMENSION_ATTRIBUTES
