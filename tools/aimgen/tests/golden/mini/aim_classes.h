// generated, do not edit, from mini.aim
// The early-bound classes of every type of "mini": enumerations, aggregate
// classes, select classes, then entity and combination classes, each after its
// supertypes. Members are defined out of line in the group sources aim_classes_NN.cpp.
#pragma once

#include "aim/registration/aim_class_support.h"

// Every class, so that accessors may name any other by pointer.
class stp_item;
class stp_point;
class stp_curve;
class stp_curve_and_point;
class SetOfstp_point;
class ListOfstp_form_kind;
class stp_measure;
class ListOfListOfDouble;

// Enumerations: the type cell and the values, 0, 1, ... in declaration order.
struct stp_form_kind {
    static VeskTypePtr typePtr;
    enum class Value : int32_t {
        open, closed
    };
};

// Aggregate classes.
AIM_AGGREGATE(SetOfstp_point, VeskPtrSet)
AIM_AGGREGATE(ListOfstp_form_kind, VeskEnumList)
AIM_AGGREGATE(ListOfListOfDouble, VeskPtrList)

// Select classes: one setter per alternative.
class stp_measure : public VeskUnion {
    AIM_SELECT_BODY(stp_measure)
    AIM_ALT_REF(point, stp_point)
    AIM_ALT(length, double)
};

// Entity and combination classes: virtual bases in SUBTYPE OF order.
class stp_item : public virtual VeskStructure {
    AIM_ENTITY_BODY(stp_item)
    AIM_ATTR_TEXT(name, name)
};
class stp_point : public virtual stp_item {
    AIM_ENTITY_BODY(stp_point)
    stp_point(const char* v_name, ListOfDouble* v_coordinates);
    AIM_ATTR_LAZY(coordinates, coordinates, ListOfDouble)
};
class stp_curve : public virtual stp_item {
    AIM_ENTITY_BODY(stp_curve)
    AIM_ATTR_TEXT(class, class_)
    AIM_ATTR_ENUM(form, form, stp_form_kind)
};
class stp_curve_and_point : public virtual stp_curve, public virtual stp_point {
    AIM_ENTITY_BODY(stp_curve_and_point)
};
