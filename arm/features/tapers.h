// The two tapers, on the root entity taper: Angle_taper (angle, a plane
// angle item "taper angle") and Diameter_taper (final_diameter, a length
// item "final diameter"). Neither writes on the taper itself; both find
// callbacks take any taper.
#pragma once

#include "arm/features/measure_paths.h"

#define ARM_ATTRS_Angle_taper(X) X(Angle_taper, SINGLE, angle, stp_measure_representation_item)
#define ARM_ATTRS_Diameter_taper(X) X(Diameter_taper, SINGLE, final_diameter, stp_measure_representation_item)

class Angle_taper_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Angle_taper(ARM_DECLARE)
};
class Diameter_taper_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Diameter_taper(ARM_DECLARE)
};

class Angle_taper : public Angle_taper_IF, public ArmPathObject {
    ARM_VALUE_CLASS_IMPLEMENT(Angle_taper)
    ARM_ATTRS_Angle_taper(ARM_IMPLEMENT)
};
class Diameter_taper : public Diameter_taper_IF, public ArmPathObject {
    ARM_VALUE_CLASS_IMPLEMENT(Diameter_taper)
    ARM_ATTRS_Diameter_taper(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Angle_taper;
extern const ArmClassDef arm_engine_def_Diameter_taper;
