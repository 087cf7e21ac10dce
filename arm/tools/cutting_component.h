// Cutting_component: one cutting component of a machining tool, with its
// material, functional length, expected tool life and recommended
// technology; root entity machining_cutting_component, whose resource
// kind is "milling cutting edge". A tool's its_cutting_edges relate the
// tool's root to component roots.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Cutting_component(X)                                                \
    X(Cutting_component, SINGLE, its_material, stp_material_designation)              \
    X(Cutting_component, SINGLE, expected_tool_life, stp_measure_representation_item) \
    X(Cutting_component, SINGLE, its_technology, stp_machining_technology)            \
    X(Cutting_component, SINGLE, tool_functional_length, stp_measure_representation_item)

class Cutting_component_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Cutting_component(ARM_DECLARE)
};

class Cutting_component : public Cutting_component_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Cutting_component)
    ARM_CAST_TO(Cutting_component)
    ARM_ATTRS_Cutting_component(ARM_IMPLEMENT)

        public :
        // The Cutting_component already attached to the instance; null for a
        // null instance or when none is.
        static Cutting_component_IF* find_attached(VeskObject* instance);
};

extern const ArmClassDef arm_engine_def_Cutting_component;
