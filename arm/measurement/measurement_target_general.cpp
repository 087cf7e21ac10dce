// Measurement_target's table: the target rows with empty kind texts.
#include "arm/measurement/measurement_target.h"

#include "arm/framework/arm_measure_patterns.h"

// An empty kind text leaves each "$" text empty, so a tolerance role made here has an empty
// description; the claims list the role before the assignment and put the evaluated geometry
// first.
ARM_MEASUREMENT_TARGET_CLASS_DEF(
    Measurement_target, "",
    "its_tolerances: tolerance_role tolerance_assignment;"
    ARM_PROPERTY_CLAIMS("its_evaluated_geometry", "evaluated", _rep, _property_rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("assume_nominal_correct", "nominal_correct", _item, _rep, _property, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("its_nominal_geometry", "nominal", _property_rep, _rep, _item, _property))
