// Extended_nc_function: an NC function given only by a free text, its
// description, held in an item of its own in the representation of an
// action property "description" on the root, besides the executable
// attributes. Root entity machining_nc_function; objects come from find
// over an existing root.
#pragma once

#include "arm/nc/nc_function.h"

#define ARM_ATTRS_Extended_nc_function(X) X(Extended_nc_function, TEXT, description, char)

class Extended_nc_function_IF : public virtual Nc_function_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Extended_nc_function(ARM_DECLARE)
};

class Extended_nc_function : public Extended_nc_function_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Extended_nc_function)
    ARM_CAST_TO(Extended_nc_function)
    ARM_CAST_TO(Nc_function)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Extended_nc_function(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Extended_nc_function;
