// The five slot end types, on the root entity slot_end: Woodruff (a
// radius) and Flat (two corner radii, one chain) with measured attributes,
// and Open, Loop and Radiused, which have none and so leave no trace on the
// AIM side. None writes on the slot_end itself; every find callback takes
// any slot_end.
#pragma once

#include "arm/features/measure_paths.h"

#define ARM_ATTRS_Woodruff_slot_end_type(X) X(Woodruff_slot_end_type, SINGLE, radius, stp_measure_representation_item)

#define ARM_ATTRS_Flat_slot_end_type(X)                                                \
    X(Flat_slot_end_type, SINGLE, corner_radius1, stp_measure_representation_item)     \
    X(Flat_slot_end_type, SINGLE, corner_radius2, stp_measure_representation_item)

class Slot_end_type_IF : public virtual ARMObject {};

class Woodruff_slot_end_type_IF : public virtual Slot_end_type_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Woodruff_slot_end_type(ARM_DECLARE)
};
class Flat_slot_end_type_IF : public virtual Slot_end_type_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Flat_slot_end_type(ARM_DECLARE)
};
class Open_slot_end_type_IF : public virtual Slot_end_type_IF, public virtual ARMObject {};
class Loop_slot_end_type_IF : public virtual Slot_end_type_IF, public virtual ARMObject {};
class Radiused_slot_end_type_IF : public virtual Slot_end_type_IF, public virtual ARMObject {};

#define ARM_SLOT_END_TYPE_CLASS(C, ...)            \
    class C : public C##_IF, public ArmPathObject { \
        ARM_VALUE_CLASS_IMPLEMENT(C)                \
        ARM_CAST_TO(Slot_end_type)                  \
        __VA_ARGS__                                 \
    };                                              \
    extern const ArmClassDef arm_engine_def_##C;

ARM_SLOT_END_TYPE_CLASS(Woodruff_slot_end_type, ARM_ATTRS_Woodruff_slot_end_type(ARM_IMPLEMENT))
ARM_SLOT_END_TYPE_CLASS(Flat_slot_end_type, ARM_ATTRS_Flat_slot_end_type(ARM_IMPLEMENT))
ARM_SLOT_END_TYPE_CLASS(Open_slot_end_type)
ARM_SLOT_END_TYPE_CLASS(Loop_slot_end_type)
ARM_SLOT_END_TYPE_CLASS(Radiused_slot_end_type)
