// Milling_machine_functions: what a milling operation asks of the machine
// (coolant, mist, through-spindle coolant and its pressure, coolant
// pressure, chip removal, axis clamping and constraints, an oriented
// spindle stop, a process model, other functions); root entity
// machining_functions. The on/off switches are the design's constant texts;
// the axis clamping texts are the members of one compound item's list.
#pragma once

#include "arm/milling/technology.h"

#define ARM_ATTRS_Milling_machine_functions(X)                                                    \
    X(Milling_machine_functions, SINGLE, its_process_model, stp_machining_process_model)          \
    X(Milling_machine_functions, SINGLE, oriented_spindle_stop, stp_direction)                    \
    X(Milling_machine_functions, TEXT, coolant, char)                                             \
    X(Milling_machine_functions, AGGREGATE, other_functions, stp_representation_item)             \
    X(Milling_machine_functions, SINGLE, coolant_pressure, stp_measure_representation_item)       \
    X(Milling_machine_functions, TEXT, chip_removal, char)                                        \
    X(Milling_machine_functions, TEXT, through_spindle_coolant, char)                             \
    X(Milling_machine_functions, AGGREGATE, axis_constraints, stp_value_range)                    \
    X(Milling_machine_functions, AGGREGATE, axis_clamping, stp_descriptive_representation_item)   \
    X(Milling_machine_functions, SINGLE, through_pressure, stp_measure_representation_item)       \
    X(Milling_machine_functions, TEXT, mist, char)

class Milling_machine_functions_IF : public virtual Machine_functions_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Milling_machine_functions(ARM_DECLARE)
    // An axis clamping element holding the text (the item's description).
    virtual ArmPathElement* new_axis_clamping_text(const char* text) = 0;
    // The text of an axis clamping element; null when it has none.
    static const char* axis_clamping_text(ArmPathElement* element);
};

class Milling_machine_functions : public Milling_machine_functions_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Milling_machine_functions)
    ARM_CAST_TO(Milling_machine_functions)
    ARM_CAST_TO(Machine_functions)

    ArmPathElement* new_axis_clamping_text(const char* text) override;

    ARM_ATTRS_Milling_machine_functions(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Milling_machine_functions;
