// Planar_surface_measurement_target's table: the target rows with the kind
// text "planar surface".
#include "arm/measurement/measurement_target.h"

#include "arm/framework/arm_measure_patterns.h"

// A tolerance role made here is described "planar surface" through the "$" text; the tolerances
// claim comes last and, since it ends the string, has no trailing ";" separator, unlike the
// property claims before it.
ARM_MEASUREMENT_TARGET_CLASS_DEF(
    Planar_surface_measurement_target, "planar surface",
    ARM_PROPERTY_CLAIMS("its_nominal_geometry", "nominal", _property_rep, _rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("assume_nominal_correct", "nominal_correct", _item, _property, _rep, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("its_evaluated_geometry", "evaluated", _property, _item, _rep, _property_rep) ";"
    "its_tolerances: tolerance_role tolerance_assignment")
