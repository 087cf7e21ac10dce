// Tolerance_zone: the zone that geometric tolerances define, with the name
// of its form; root entity tolerance_zone. zone_for is the root's
// defining_tolerance (tolerances held through "_geometric_tolerance"
// selects), form_type the name of the root's tolerance_zone_form.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Tolerance_zone(X)                                  \
    X(Tolerance_zone, TEXT, form_type, char)                         \
    X(Tolerance_zone, AGGREGATE, zone_for, stp_geometric_tolerance)

class Tolerance_zone_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Tolerance_zone(ARM_DECLARE)
};

class Tolerance_zone : public Tolerance_zone_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tolerance_zone)
    ARM_CAST_TO(Tolerance_zone)
    ARM_ATTRS_Tolerance_zone(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Tolerance_zone;
