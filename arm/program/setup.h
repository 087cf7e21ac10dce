// Setup: the set-up under which a workplan's workingsteps run: its
// identifier (on the machining_setup that is the root's product), origin,
// security plane, fixture usage and workpiece setups; root entity
// product_definition_formation. Each path has a product_definition of its
// own whose formation is the root.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Setup(X)                                                       \
    X(Setup, SINGLE, its_secplane, stp_elementary_surface)                       \
    X(Setup, SINGLE, its_secplane_rep, stp_representation)                       \
    X(Setup, AGGREGATE, its_workpiece_setup, stp_machining_setup_workpiece_relationship) \
    X(Setup, SINGLE, its_fixture_usage, stp_machining_fixture_usage)             \
    X(Setup, TEXT, its_id, char)                                                 \
    X(Setup, SINGLE, its_origin, stp_axis2_placement_3d)

class Setup_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Setup(ARM_DECLARE)
};

class Setup : public Setup_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Setup)
    ARM_CAST_TO(Setup)

    // The Setup attached to the instance, or null.
    static Setup_IF* find_attached(VeskObject* instance);

    ARM_ATTRS_Setup(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Setup;
