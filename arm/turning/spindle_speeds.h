// The two constant spindle speeds, both on the root
// machining_spindle_speed_representation: Const_spindle_speed (a rotational
// speed) and Const_cutting_speed (a surface speed with an upper limit of
// the rotational speed). Each attribute is one measure item held directly
// in the root's items, told apart only by its name; the caller's item
// keeps its own value and unit. Neither class writes anything on its root:
// objects come from find over an existing representation and are read by
// populate.
//
// Not here: the technology that refers to these roots (turning_technology.h).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

// A measure item in the root's items, named `word` at every put and in the
// search; unset takes it out of the items.
#define ARM_SPEED_ITEM_NODE(name_arg, word)                                                         \
    {.name = name_arg, .entity = "measure_representation_item", .link = ArmLink::kForwardAggregate, \
     .attribute = "items", .always = "name=" word, .tests = "name=" word}

#define ARM_ATTRS_Const_cutting_speed(X)                                \
    X(Const_cutting_speed, SINGLE, max_speed, stp_measure_representation_item) \
    X(Const_cutting_speed, SINGLE, speed, stp_measure_representation_item)

#define ARM_ATTRS_Const_spindle_speed(X) \
    X(Const_spindle_speed, SINGLE, rot_speed, stp_measure_representation_item)

class Const_cutting_speed_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Const_cutting_speed(ARM_DECLARE)
};

class Const_spindle_speed_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Const_spindle_speed(ARM_DECLARE)
};

class Const_cutting_speed : public Const_cutting_speed_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Const_cutting_speed)
    ARM_CAST_TO(Const_cutting_speed)
    ARM_ATTRS_Const_cutting_speed(ARM_IMPLEMENT)
};

class Const_spindle_speed : public Const_spindle_speed_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Const_spindle_speed)
    ARM_CAST_TO(Const_spindle_speed)
    ARM_ATTRS_Const_spindle_speed(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Const_cutting_speed;
extern const ArmClassDef arm_engine_def_Const_spindle_speed;
