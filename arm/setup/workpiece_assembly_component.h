// Workpiece_assembly_component: one occurrence of a component workpiece in
// an assembly, with its reference designator, security classifications and
// its placement in two forms (an item defined transformation's two items;
// a mapped item's origin and target); root entity
// next_assembly_usage_occurrence. The two attributes of one form share
// their nodes up to the placement; a find that ends on another path keeps
// that path's nodes as the attribute's own copies.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Workpiece_assembly_component(X)                                                           \
    X(Workpiece_assembly_component, SINGLE, resulting_orientation_mapped, stp_axis2_placement_3d)           \
    X(Workpiece_assembly_component, SINGLE, originating_orientation_mapped, stp_axis2_placement_3d)         \
    X(Workpiece_assembly_component, SINGLE, component, stp_product_definition)                              \
    X(Workpiece_assembly_component, TEXT, reference_designator, char)                                       \
    X(Workpiece_assembly_component, SINGLE, resulting_orientation, stp_axis2_placement_3d)                  \
    X(Workpiece_assembly_component, AGGREGATE, its_security_classification,                                 \
      stp_applied_security_classification_assignment)                                                      \
    X(Workpiece_assembly_component, SINGLE, originating_orientation, stp_axis2_placement_3d)

class Workpiece_assembly_component_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Workpiece_assembly_component(ARM_DECLARE)
};

class Workpiece_assembly_component : public Workpiece_assembly_component_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Workpiece_assembly_component)
    ARM_CAST_TO(Workpiece_assembly_component)
    ARM_ATTRS_Workpiece_assembly_component(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Workpiece_assembly_component;
