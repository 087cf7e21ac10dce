// The named values of an NC program: the integer and real constants (name
// and value on the root literal), the integer and real variables (name on
// the root, initial value in a literal that a representation item
// relationship "initial value" ties to the root) and Channel (a
// representation whose item "channel" carries the channel's identifier).
// Objects come from find over existing roots; the program statements and
// workplans refer to their roots.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Nc_constant(X)                \
    X(Nc_constant, TEXT, its_name, char)        \
    X(Nc_constant, REAL, its_value, double)
#define ARM_ATTRS_Nc_variable(X) X(Nc_variable, TEXT, its_name, char)
#define ARM_ATTRS_Int_variable(X) X(Int_variable, REAL, initial_value, double)
#define ARM_ATTRS_Real_variable(X) X(Real_variable, REAL, initial_value, double)
#define ARM_ATTRS_Channel(X) X(Channel, TEXT, its_id, char)

class Nc_constant_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Nc_constant(ARM_DECLARE)
};
class Nc_variable_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Nc_variable(ARM_DECLARE)
};
class Int_constant_IF : public virtual Nc_constant_IF, public virtual ARMObject {};
class Real_constant_IF : public virtual Nc_constant_IF, public virtual ARMObject {};
class Int_variable_IF : public virtual Nc_variable_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Int_variable(ARM_DECLARE)
};
class Real_variable_IF : public virtual Nc_variable_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Real_variable(ARM_DECLARE)
};

#define ARM_NC_CONSTANT_CLASS(C)                     \
    class C : public C##_IF, public ArmPathObject {  \
        ARM_ENGINE_CLASS_DECL(C)                     \
        ARM_CAST_TO(C)                               \
        ARM_CAST_TO(Nc_constant)                     \
        ARM_ATTRS_Nc_constant(ARM_IMPLEMENT)         \
    };                                               \
    extern const ArmClassDef arm_engine_def_##C;
#define ARM_NC_VARIABLE_CLASS(C)                     \
    class C : public C##_IF, public ArmPathObject {  \
        ARM_ENGINE_CLASS_DECL(C)                     \
        ARM_CAST_TO(C)                               \
        ARM_CAST_TO(Nc_variable)                     \
        ARM_ATTRS_Nc_variable(ARM_IMPLEMENT)         \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                 \
    };                                               \
    extern const ArmClassDef arm_engine_def_##C;

ARM_NC_CONSTANT_CLASS(Int_constant)
ARM_NC_CONSTANT_CLASS(Real_constant)
ARM_NC_VARIABLE_CLASS(Int_variable)
ARM_NC_VARIABLE_CLASS(Real_variable)

ARM_OWN_CLASS(Channel, ArmPathObject)

// The shared rows. The constants' name and value sit on the root literal.
extern const ArmFragment kArmNcConstantFragment;
extern const ArmFragment kArmNcVariableNameFragment;

// The initial value of a variable whose literal is of `literal` (the
// constants' root entity of the same kind): a relationship "initial value"
// (empty name) from the root to the literal (empty name); the value is
// the literal's number.
#define ARM_INITIAL_VALUE_NODES(literal)                                                                        \
    {.name = "initial_relationship", .entity = "representation_item_relationship", .link = ArmLink::kInverse,   \
     .attribute = "relating_representation_item", .created = "name=", .always = "description=initial value",    \
     .tests = "description=initial value"},                                                                     \
    {.name = "initial_literal", .parent = "initial_relationship", .entity = literal, .link = ArmLink::kForward, \
     .attribute = "related_representation_item", .created = "representation_item.name="}
#define ARM_INITIAL_VALUE_ATTR(claims)                                                                                \
    {.name = "initial_value", .kind = ArmKind::kReal, .leaf = "initial_literal", .value = "literal_number.the_value", \
     .claim = claims}
