// Workpiece_setup: how one workpiece is placed in a setup (the workpiece,
// its origin, an offset vector, one restricted area of four shapes, the
// operator instructions); root entity machining_setup_workpiece_relationship.
// The restricted areas exclude one another on a put that unsets first;
// a design read may carry several.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Workpiece_setup(X)                                                            \
    X(Workpiece_setup, SINGLE, restricted_area_brep, stp_advanced_brep_shape_representation)    \
    X(Workpiece_setup, SINGLE, its_offset, stp_machining_offset_vector_representation)          \
    X(Workpiece_setup, AGGREGATE, its_instructions, stp_machining_operator_instruction)         \
    X(Workpiece_setup, SINGLE, its_workpiece, stp_product_definition)                           \
    X(Workpiece_setup, SINGLE, restricted_area_surface, stp_bounded_surface)                    \
    X(Workpiece_setup, SINGLE, restricted_area_block, stp_block_shape_representation)           \
    X(Workpiece_setup, SINGLE, restricted_area_cylinder, stp_cylindrical_shape_representation)  \
    X(Workpiece_setup, SINGLE, its_origin, stp_axis2_placement_3d)

class Workpiece_setup_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Workpiece_setup(ARM_DECLARE)
};

class Workpiece_setup : public Workpiece_setup_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Workpiece_setup)
    ARM_CAST_TO(Workpiece_setup)
    ARM_ATTRS_Workpiece_setup(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Workpiece_setup;
