// Shared set-up of the kernel suites: the library's types and a small class
// family built for the tests, registered once per process before the first
// type lookup (completion runs once, so every test family registers here).
//
// The family mirrors what generated schema classes do: entity classes
// deriving virtually from their supertypes (a diamond included), a class
// with a non-virtual base before its virtual ones, an enumeration, a select
// and typed aggregates of entities nested two deep.
#pragma once

#include "message_capture.h"
#include <stdexcept>

#include "vesk/aggregate.h"
#include "vesk/dictionary.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/typed_aggregates.h"
#include "vesk/union.h"

// Registers everything (idempotent) and completes the types.
void vesk_test_kernel_setup();

class t_root : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    int32_t root_id = 7;
    double weight = 0.0;
};

class t_left : public virtual t_root {
public:
    VESK_TYPE_CELL()
    char* label = nullptr;
};

class t_right : public virtual t_root {
public:
    VESK_TYPE_CELL()
    int32_t side = -1;  // a t_color value
};

// Diamond: t_root is shared by both paths.
class t_both : public virtual t_left, public virtual t_right {
public:
    VESK_TYPE_CELL()
    double extra = 0.0;
};

// A plain (non-persistent) mixin before the virtual supertype, so that the
// VeskObject part does not start the instance.
class t_mixin {
public:
    virtual ~t_mixin() = default;
    int64_t pad[3] = {1, 2, 3};
};

class t_multi : public t_mixin, public virtual t_both {
public:
    VESK_TYPE_CELL()
    int32_t own = 0;
};

class t_select : public VeskUnion {
public:
    VESK_TYPE_CELL()
};

class ListOft_root : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOft_root, VeskPtrList, &t_root::typePtr)
};

class ListOfListOft_root : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfListOft_root, VeskPtrList, &ListOft_root::typePtr)
};

extern VeskTypePtr t_color_typePtr;  // enumeration "t_color": red, green, blue

class SetOft_color : public VeskEnumSet {
    VESK_TYPED_AGGREGATE_BODY(SetOft_color, VeskEnumSet, &t_color_typePtr)
};

// A class whose construction can fail at chosen points (t_fragile::mode):
// 1 in a base constructed before the VeskObject part, 2 in its own body,
// 3 in its body after it made a t_root in its own section.
struct t_fragile_guard {
    t_fragile_guard();
    virtual ~t_fragile_guard() = default;
    int64_t tag = 5;
};

class t_fragile : public t_fragile_guard, public VeskStructure {
public:
    VESK_TYPE_CELL()
    t_fragile();
    int32_t value = 1;
    static int mode;
    static VeskObject* lastChild;
};

// An entity of the schema "gen_schema" (binding generates its domain).
class t_gen : public virtual t_root {
public:
    VESK_TYPE_CELL()
    int32_t g = 0;
};

// An entity whose schema "missing_schema" never exists.
class t_orphan : public VeskStructure {
public:
    VESK_TYPE_CELL()
};

// A dictionary class with neither schema nor value list.
class t_dict : public VeskDictionary {
public:
    VESK_TYPE_CELL()
};

// A list of lists of a built-in type, with neither schema nor number.
class ListOfListOfDouble : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfListOfDouble, VeskPtrList, &ListOfDouble::typePtr)
};
