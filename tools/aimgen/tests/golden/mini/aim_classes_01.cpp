// generated, do not edit, from mini.aim
// AIM classes, group 2 of 2: the types at registration positions
// 3 to 8. Type cells, the out-of-line members that carry each class's
// vtables, constructors, and the describe callbacks of entity classes.
#include "aim_classes.h"
#include "aim_counts.h"

AIM_ENTITY_DEF(stp_curve_and_point)
VeskType* stp_curve_and_point_describe(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<stp_curve_and_point>(cell);
    return aim_entity_describe_start(cell, p)
        AIM_BASE(stp_item)
        AIM_BASE(stp_curve)
        AIM_BASE(stp_point)
        ->addBase(cell, cell, 0)
        ->setSchema(kAimSchemaName)
        ->addSupertype(&stp_curve::typePtr)
        ->addSupertype(&stp_point::typePtr)
        ->setAbstractCombination();
}

AIM_AGGREGATE_DEF(SetOfstp_point, stp_point)

AIM_ENUM_DEF(stp_form_kind)

AIM_AGGREGATE_DEF(ListOfstp_form_kind, stp_form_kind)

AIM_SELECT_DEF(stp_measure)

AIM_AGGREGATE_DEF(ListOfListOfDouble, ListOfDouble)
