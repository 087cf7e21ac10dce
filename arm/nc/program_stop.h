// Program_stop: the NC function that stops the program; the executable
// attributes and nothing else, root entity machining_nc_function. The AIM
// data tells it from an optional stop only by the kind text its puts
// write, so find accepts any NC function. Objects come from find over an
// existing root; the exporter makes none.
#pragma once

#include "arm/nc/nc_function.h"

class Program_stop_IF : public virtual Nc_function_IF, public virtual ARMObject {};

class Program_stop : public Program_stop_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Program_stop)
    ARM_CAST_TO(Program_stop)
    ARM_CAST_TO(Nc_function)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Program_stop;
