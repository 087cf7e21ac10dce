// Measures and representation contexts: measure items over the unit
// instances of plax_units.cpp, reading measures back, and the design's
// geometric context with its global units.
//
// A conversion that has no factor gives the missing-value mark, never the
// value times the mark: callers test the result against kPlaxMissing.
#include "arm/framework/plax_measures.h"

#include <charconv>

namespace {

// Chooses the entity by measure kind: the plane angle, length, ratio, solid angle and time kinds
// each get a complex instance that joins the measure item with the matching measure-with-unit
// type, and any other kind, unknown ones included, gets the plain measure_representation_item.
stp_measure_representation_item* itemOfKind(VeskDesign* design, int32_t kind) {
    switch (kind) {
        case kPlaxKindPlaneAngle: return arm_make<stp_measure_representation_item_and_plane_angle_measure_with_unit>(design);
        case kPlaxKindLength: return arm_make<stp_length_measure_with_unit_and_measure_representation_item>(design);
        case kPlaxKindRatio: return arm_make<stp_measure_representation_item_and_ratio_measure_with_unit>(design);
        case kPlaxKindSolidAngle: return arm_make<stp_measure_representation_item_and_solid_angle_measure_with_unit>(design);
        case kPlaxKindTime: return arm_make<stp_measure_representation_item_and_time_measure_with_unit>(design);
        default: return arm_make<stp_measure_representation_item>(design);
    }
}

// The new unit select holding the unit as "_named_unit" (chosen even for a
// null unit), added to the set.
stp_unit* namedUnitSelect(VeskDesign* design, stp_named_unit* unit) {
    auto* select = arm_make<stp_unit>(design);
    if (select) select->_named_unit(unit);
    return select;
}

}  // namespace

// itemOfKind is the maker handed over; the kind it receives decides which entity type the new item
// has.
stp_measure_representation_item* plax_measure(VeskDesign* design, double value, int32_t code) {
    return plax_make_measure(design, value, code, itemOfKind);
}

double plax_measure_value(stp_measure_with_unit* measure, int32_t target) {
    // A null measure, or a measure without a value component, reads as the missing-value mark
    // rather than zero.
    if (!measure) return kPlaxMissing;
    stp_measure_value* value = measure->value_component();
    const int32_t code = plax_select_unit_code(measure->unit_component());
    if (!value) return kPlaxMissing;
    const double v = static_cast<VeskObject*>(value)->getDoubleAt(0);
    // Returns the stored number unchanged when no conversion is asked for (unknown unit or as-is)
    // or the target already matches the measure's unit code.
    if (target == kPlaxUnknownUnit || target == kPlaxAsIs || target == code) return v;
    const double factor = plax_unit_factor(code, target);
    // A missing factor yields kPlaxMissing itself; otherwise the value is scaled, so a stored 25
    // with a factor of 2 gives 50.
    return factor == kPlaxMissing ? kPlaxMissing : v * factor;
}

int32_t plax_unit_code(stp_measure_with_unit* measure) {
    // Gives code 0 for a null measure.
    return measure ? plax_select_unit_code(measure->unit_component()) : 0;
}

const char* plax_measure_unit_name(stp_measure_with_unit* measure) {
    stp_unit* unit = measure ? measure->unit_component() : nullptr;
    // Gives "none" for a null measure or a measure whose unit component is unset.
    return unit ? plax_select_unit_name(unit) : "none";
}

stp_representation_context* plax_make_context(VeskDesign* design, const char* name, int32_t dimension,
                                              stp_named_unit* length, stp_named_unit* planeAngle,
                                              stp_named_unit* solidAngle, double uncertainty) {
    if (!design) return nullptr;
    // An uncertainty equal to kPlaxMissing selects the two-part complex entity with no uncertainty
    // part.
    const bool withUncertainty = uncertainty != kPlaxMissing;
    stp_geometric_representation_context* context = nullptr;
    stp_global_unit_assigned_context* units = nullptr;
    stp_global_uncertainty_assigned_context* uncertainties = nullptr;
    if (withUncertainty) {
        auto* c = arm_make<
            stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context>(
            design);
        // All three pointers view the same complex instance, so units and uncertainty land on the
        // returned context.
        context = c, units = c, uncertainties = c;
    } else {
        auto* c = arm_make<stp_geometric_representation_context_and_global_unit_assigned_context>(design);
        context = c, units = c;
    }
    // A failed make returns null before any attribute or unit is set.
    if (!context) return nullptr;

    char type[16];
    // Writes the dimension and leaves two bytes for the 'D' and terminator, so dimension 3 gives
    // the context type "3D".
    auto end = std::to_chars(type, type + sizeof type - 2, dimension).ptr;
    *end++ = 'D';
    *end = '\0';
    context->context_identifier(name ? name : "");
    context->context_type(type);
    context->coordinate_space_dimension(dimension);

    // Null units are skipped; those present are added in the order length, plane angle, solid
    // angle.
    for (stp_named_unit* unit : {length, planeAngle, solidAngle})
        if (unit)
            if (stp_unit* select = namedUnitSelect(design, unit)) units->units()->add(select, &stp_unit::typePtr);

    if (withUncertainty) {
        auto* accuracy = arm_make<stp_uncertainty_measure_with_unit>(design);
        // If the accuracy measure cannot be made, the context is still returned, only without an
        // uncertainty entry.
        if (accuracy) {
            auto* value = arm_make<stp_measure_value>(design);
            put_length_measure(value, uncertainty);
            accuracy->value_component(value);
            // The accuracy is expressed in the length unit given for the context.
            accuracy->unit_component(namedUnitSelect(design, length));
            accuracy->name("DISTANCE_ACCURACY_VALUE");
            accuracy->description("Maximum model space distance between geometric entities at asserted connectivities");
            uncertainties->uncertainty()->add(accuracy, &stp_uncertainty_measure_with_unit::typePtr);
        }
    }
    return context;
}

stp_representation_context* plax_set_context_units(VeskDesign* design, const char* name, int32_t dimension,
                                                   int32_t lengthCode, int32_t planeAngleCode,
                                                   int32_t solidAngleCode, double uncertainty) {
    stp_named_unit* solidAngle = plax_named_unit(design, solidAngleCode);
    stp_named_unit* planeAngle = plax_named_unit(design, planeAngleCode);
    stp_named_unit* length = plax_named_unit(design, lengthCode);
    return plax_make_context(design, name, dimension, length, planeAngle, solidAngle, uncertainty);
}

int32_t plax_context_unit(stp_representation_context* context, int32_t kind) {
    // Kind none, a null context, or a context without global units all give 0.
    if (!context || kind == kPlaxKindNone) return 0;
    auto* global = arm_view_as<stp_global_unit_assigned_context>(context);
    if (!global) return 0;
    // The slot itself: reading through the getter would give a context
    // without units an empty set.
    SetOfstp_unit* units = vesk_reference_slot(global, global->m_units);
    if (!units) return 0;
    for (uint32_t i = 0; i < units->count(); ++i) {
        auto* select = static_cast<stp_unit*>(units->get(static_cast<int32_t>(i)));
        // The first unit of the requested kind wins, and null selects are passed over; 0 means no
        // unit of that kind was found.
        if (select && plax_select_unit_kind(select) == kind) return plax_select_unit_code(select);
    }
    return 0;
}

int32_t plax_context_length_unit(stp_representation_context* context) {
    // Shorthand for the length kind, the lookup used most often.
    return plax_context_unit(context, kPlaxKindLength);
}
