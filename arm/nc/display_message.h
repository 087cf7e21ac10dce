// Display_message: the NC function that shows a text to the operator;
// besides the executable attributes, its_text, held in the description of
// an item of its own (not the shared constant texts) in the
// representation of an action property "message text" on the root. Root
// entity machining_nc_function; objects come from find over an existing
// root.
#pragma once

#include "arm/nc/nc_function.h"

#define ARM_ATTRS_Display_message(X) X(Display_message, TEXT, its_text, char)

class Display_message_IF : public virtual Nc_function_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Display_message(ARM_DECLARE)
};

class Display_message : public Display_message_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Display_message)
    ARM_CAST_TO(Display_message)
    ARM_CAST_TO(Nc_function)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Display_message(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Display_message;
