// Turning_machine_functions: what a turning operation asks of the machine
// (coolant with its type and pressure, chip removal, an oriented spindle
// stop, tail stock, steady rest and follow rest, axis clamping, a process
// model, other functions); root entity machining_functions, kind word
// "turning". The switches and the coolant type are the design's constant
// texts; the axis clamping texts are the members of one compound item's
// list; each other function has a property path of its own. The class
// writes nothing on its root; objects come from find and populate.
#pragma once

#include "arm/milling/technology.h"

#define ARM_ATTRS_Turning_machine_functions(X)                                                  \
    X(Turning_machine_functions, SINGLE, its_process_model, stp_machining_process_model)        \
    X(Turning_machine_functions, TEXT, coolant, char)                                           \
    X(Turning_machine_functions, SINGLE, oriented_spindle_stop, stp_direction)                  \
    X(Turning_machine_functions, SINGLE, coolant_pressure, stp_measure_representation_item)     \
    X(Turning_machine_functions, TEXT, chip_removal, char)                                      \
    X(Turning_machine_functions, AGGREGATE, other_functions, stp_representation_item)           \
    X(Turning_machine_functions, TEXT, steady_rest, char)                                       \
    X(Turning_machine_functions, TEXT, coolant_type, char)                                      \
    X(Turning_machine_functions, TEXT, tail_stock, char)                                        \
    X(Turning_machine_functions, TEXT, follow_rest, char)                                       \
    X(Turning_machine_functions, AGGREGATE, axis_clamping, stp_descriptive_representation_item)

class Turning_machine_functions_IF : public virtual Machine_functions_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Turning_machine_functions(ARM_DECLARE)
    // An axis clamping element holding the text (the item's description).
    virtual ArmPathElement* new_axis_clamping_text(const char* text) = 0;
};

class Turning_machine_functions : public Turning_machine_functions_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Turning_machine_functions)
    ARM_CAST_TO(Turning_machine_functions)
    ARM_CAST_TO(Machine_functions)

    ArmPathElement* new_axis_clamping_text(const char* text) override;

    ARM_ATTRS_Turning_machine_functions(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Turning_machine_functions;
