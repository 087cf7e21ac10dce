// Elementary_surface_measurement_target's table: the target rows with the
// kind text "elementary surface".
#include "arm/measurement/measurement_target.h"

#include "arm/framework/arm_measure_patterns.h"

// The kind text fills every "$" in the target rows, so a tolerance role made here gets the
// description "elementary surface"; the tolerances claim takes the assignment before the role,
// unlike the two other targets.
ARM_MEASUREMENT_TARGET_CLASS_DEF(
    Elementary_surface_measurement_target, "elementary surface",
    "its_tolerances: tolerance_assignment tolerance_role;"
    ARM_PROPERTY_CLAIMS("its_evaluated_geometry", "evaluated", _rep, _property, _item, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("its_nominal_geometry", "nominal", _rep, _item, _property_rep, _property) ";"
    ARM_PROPERTY_CLAIMS("assume_nominal_correct", "nominal_correct", _property, _rep, _item, _property_rep))
