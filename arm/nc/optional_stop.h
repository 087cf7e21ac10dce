// Optional_stop: the NC function that stops the program when the
// operator's optional-stop switch is on; the executable attributes and
// nothing else, root entity machining_nc_function. The AIM data tells it
// from a program stop only by the kind text its puts write, so find
// accepts any NC function. Objects come from find over an existing root;
// the exporter makes none.
#pragma once

#include "arm/nc/nc_function.h"

class Optional_stop_IF : public virtual Nc_function_IF, public virtual ARMObject {};

class Optional_stop : public Optional_stop_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Optional_stop)
    ARM_CAST_TO(Optional_stop)
    ARM_CAST_TO(Nc_function)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Optional_stop;
