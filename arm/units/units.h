// The unit and context classes: Named_unit (no attributes) and
// Derived_unit (its name, held by a name_attribute that selects the unit)
// over the AIM unit entities, and Geometric_context over a context with
// global units and uncertainty (its length, plane angle and solid angle
// units among the context's units, and its dimension). Objects come from
// find over existing roots; a design's shared geometric context of the
// complete kind gets its Geometric_context when it is entered
// (set_shared_geometric_context).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Derived_unit(X) X(Derived_unit, TEXT, name, char)

#define ARM_ATTRS_Geometric_context(X)                                \
    X(Geometric_context, SINGLE, length_unit, stp_length_unit)        \
    X(Geometric_context, INTEGER, dimensions, int32_t)                \
    X(Geometric_context, SINGLE, plane_angle_unit, stp_plane_angle_unit) \
    X(Geometric_context, SINGLE, solid_angle_unit, stp_solid_angle_unit)

class Named_unit_IF : public virtual ARMObject {};


class Geometric_context_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Geometric_context(ARM_DECLARE)
};

class Named_unit : public Named_unit_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Named_unit)
    ARM_CAST_TO(Named_unit)
};

ARM_OWN_CLASS(Derived_unit, ArmPathObject)

class Geometric_context : public Geometric_context_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Geometric_context)
    ARM_CAST_TO(Geometric_context)
    ARM_ATTRS_Geometric_context(ARM_IMPLEMENT)

public:
    // The object attached to the context; null when none.
    static Geometric_context_IF* find_attached(VeskObject* obj);
    // A new object on the context, populated (each unit and the dimension
    // found with `strict`) and attached; null for a null context. Does not
    // look for an object already attached: its caller does.
    static Geometric_context* make(VeskObject* root, bool strict);

protected:
    // A unit's report line ends with the unit's label.
    void append_report_value(int a, VeskRefString& line) override;
};

extern const ArmClassDef arm_engine_def_Named_unit;
extern const ArmClassDef arm_engine_def_Geometric_context;
