// The single datums: Datum_IF (the workpiece), Single_datum_IF (name and
// modification) and their table fragment, built once, and the three
// classes on them: Datum_defined_by_feature and Datum_defined_by_targets
// (root datum) and Datum_defined_by_derived_shape (root
// datum_and_derived_shape_aspect). Nothing in the AIM tells the three
// apart: each class takes every root of its entity.
//
// Not here: the datum feature and the datum targets that define a datum
// (datum_feature_face.h, datum_targets.h), the datum reference
// (datum_reference.h).
#pragma once

#include "aim_classes.h"
#include "arm/features/manufacturing_feature.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Datum(X) X(Datum, SINGLE, its_workpiece, stp_product_definition)

#define ARM_ATTRS_Single_datum(X)                  \
    X(Single_datum, INTEGER, modification, int32_t) \
    X(Single_datum, TEXT, datum_name, char)

#define ARM_ATTRS_Datum_defined_by_feature(X) X(Datum_defined_by_feature, SINGLE, defined_by, stp_datum_feature)

#define ARM_ATTRS_Datum_defined_by_targets(X)                              \
    X(Datum_defined_by_targets, AGGREGATE, defined_by, stp_datum_target) \
    X(Datum_defined_by_targets, TEXT, rule_description, char)

#define ARM_ATTRS_Derived_geometry(X) X(Derived_geometry, AGGREGATE, derived_from, stp_shape_aspect)

class Datum_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Datum(ARM_DECLARE)
};

class Single_datum_IF : public virtual Datum_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Single_datum(ARM_DECLARE)
};

class Derived_geometry_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Derived_geometry(ARM_DECLARE)
};

class Datum_defined_by_feature_IF : public virtual Single_datum_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Datum_defined_by_feature(ARM_DECLARE)
};

class Datum_defined_by_targets_IF : public virtual Single_datum_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Datum_defined_by_targets(ARM_DECLARE)
};

class Datum_defined_by_derived_shape_IF : public virtual Single_datum_IF,
                                          public virtual Derived_geometry_IF,
                                          public virtual ARMObject {};

// its_workpiece, modification (the limit condition of a
// referenced_modified_datum that refers to the root; the report names the
// condition) and datum_name (the root's identification).
extern const ArmFragment kArmSingleDatumFragment;

// The casts and shared attributes of a single datum class C.
#define ARM_SINGLE_DATUM_IMPLEMENT(C)      \
    ARM_ENGINE_CLASS_DECL(C)               \
    ARM_CAST_TO(C)                         \
    ARM_CAST_TO(Single_datum)              \
    ARM_CAST_TO(Datum)                     \
    ARM_ATTRS_Datum(ARM_IMPLEMENT)         \
    ARM_ATTRS_Single_datum(ARM_IMPLEMENT)

#define ARM_SINGLE_DATUM_BINDS ARM_ATTRS_Datum(ARM_BIND_ENTRY) ARM_ATTRS_Single_datum(ARM_BIND_ENTRY)

class Datum_defined_by_feature : public Datum_defined_by_feature_IF, public ArmFeatureObject {
    ARM_SINGLE_DATUM_IMPLEMENT(Datum_defined_by_feature)
    ARM_ATTRS_Datum_defined_by_feature(ARM_IMPLEMENT)
};

class Datum_defined_by_targets : public Datum_defined_by_targets_IF, public ArmFeatureObject {
    ARM_SINGLE_DATUM_IMPLEMENT(Datum_defined_by_targets)
    ARM_ATTRS_Datum_defined_by_targets(ARM_IMPLEMENT)
};

class Datum_defined_by_derived_shape : public Datum_defined_by_derived_shape_IF, public ArmFeatureObject {
    ARM_SINGLE_DATUM_IMPLEMENT(Datum_defined_by_derived_shape)
    ARM_CAST_TO(Derived_geometry)
    ARM_ATTRS_Derived_geometry(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Datum_defined_by_feature;
extern const ArmClassDef arm_engine_def_Datum_defined_by_targets;
extern const ArmClassDef arm_engine_def_Datum_defined_by_derived_shape;
