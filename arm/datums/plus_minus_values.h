// The plus-minus values of a dimension's tolerance: Plus_minus_value_IF
// (the significant digits, a precision qualifier) and its two classes,
// which keep the limits differently: Tolerance_plus_minus_value as the
// bounds of a tolerance_value (measures with unit), Qualified_plus_minus_value
// as two standard uncertainties named "upper limit" and "lower limit" among
// the qualifiers of a qualified_representation_item (plain numbers).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Plus_minus_value(X) X(Plus_minus_value, INTEGER, significant_digits, int32_t)

#define ARM_ATTRS_Qualified_plus_minus_value(X)              \
    X(Qualified_plus_minus_value, REAL, upper_limit, double) \
    X(Qualified_plus_minus_value, REAL, lower_limit, double)

#define ARM_ATTRS_Tolerance_plus_minus_value(X)                                \
    X(Tolerance_plus_minus_value, SINGLE, upper_limit, stp_measure_with_unit) \
    X(Tolerance_plus_minus_value, SINGLE, lower_limit, stp_measure_with_unit)

class Plus_minus_value_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Plus_minus_value(ARM_DECLARE)
};

class Qualified_plus_minus_value_IF : public virtual Plus_minus_value_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Qualified_plus_minus_value(ARM_DECLARE)
};

class Tolerance_plus_minus_value_IF : public virtual Plus_minus_value_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Tolerance_plus_minus_value(ARM_DECLARE)
};

class Tolerance_plus_minus_value : public Tolerance_plus_minus_value_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tolerance_plus_minus_value)
    ARM_CAST_TO(Tolerance_plus_minus_value)
    ARM_CAST_TO(Plus_minus_value)
    ARM_ATTRS_Plus_minus_value(ARM_IMPLEMENT)
    ARM_ATTRS_Tolerance_plus_minus_value(ARM_IMPLEMENT)
};

class Qualified_plus_minus_value : public Qualified_plus_minus_value_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Qualified_plus_minus_value)
    ARM_CAST_TO(Qualified_plus_minus_value)
    ARM_CAST_TO(Plus_minus_value)
    ARM_ATTRS_Plus_minus_value(ARM_IMPLEMENT)
    ARM_ATTRS_Qualified_plus_minus_value(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Tolerance_plus_minus_value;
extern const ArmClassDef arm_engine_def_Qualified_plus_minus_value;
