// Return_home: the rapid movement back to the machine's home position, a
// workingstep that is also an operation; root entity
// machining_rapid_movement, kind word "return home". It declares no
// attribute of its own: the executable, security plane and operation
// attributes, with the security classifications naming the root as an
// operation.
#pragma once

#include "arm/milling/operation.h"
#include "arm/program/executable.h"

class Rapid_movement_IF : public virtual Workingstep_IF, public virtual Operation_IF, public virtual ARMObject {};
class Return_home_IF : public virtual Rapid_movement_IF, public virtual ARMObject {};

class Return_home : public Return_home_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Return_home)
    ARM_CAST_TO(Return_home)
    ARM_CAST_TO(Rapid_movement)
    ARM_CAST_TO(Workingstep)
    ARM_CAST_TO(Executable)
    ARM_CAST_TO(Operation)

    ARM_ATTRS_Workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
    ARM_ATTRS_Operation(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Return_home;
