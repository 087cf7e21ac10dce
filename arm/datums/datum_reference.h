// Datum_reference: one datum and its precedence among the datums a
// tolerance refers to; root entity datum_reference, both attributes on the
// root (the precedence its integer, the datum its referenced_datum).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Datum_reference(X)                  \
    X(Datum_reference, INTEGER, precedence, int32_t) \
    X(Datum_reference, SINGLE, referenced_datum, stp_datum)

class Datum_reference_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Datum_reference(ARM_DECLARE)
};

class Datum_reference : public Datum_reference_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Datum_reference)
    ARM_CAST_TO(Datum_reference)
    ARM_ATTRS_Datum_reference(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Datum_reference;
