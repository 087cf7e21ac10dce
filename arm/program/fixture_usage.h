// Fixture_usage: one use of a fixture: its identifier (the root's name),
// the fixture's product definition ("fixture workpiece") and two
// placements ("mount reference", "workpiece reference"); root entity
// machining_fixture_usage. Objects come from find over an existing root
// (a setup's fixture usage); the exporter makes none.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Fixture_usage(X)                                          \
    X(Fixture_usage, SINGLE, mount_reference, stp_axis2_placement_3d)       \
    X(Fixture_usage, SINGLE, its_product, stp_product_definition)           \
    X(Fixture_usage, SINGLE, workpiece_reference, stp_axis2_placement_3d)   \
    X(Fixture_usage, TEXT, its_id, char)

class Fixture_usage_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Fixture_usage(ARM_DECLARE)
};

class Fixture_usage : public Fixture_usage_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Fixture_usage)
    ARM_CAST_TO(Fixture_usage)

    ARM_ATTRS_Fixture_usage(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Fixture_usage;
