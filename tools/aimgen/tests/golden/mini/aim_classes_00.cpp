// generated, do not edit, from mini.aim
// AIM classes, group 1 of 2: the types at registration positions
// 0 to 2. Type cells, the out-of-line members that carry each class's
// vtables, constructors, and the describe callbacks of entity classes.
#include "aim_classes.h"
#include "aim_counts.h"

AIM_ENTITY_DEF(stp_item)
VeskType* stp_item_describe(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<stp_item>(cell);
    return aim_entity_describe_start(cell, p)
        ->addBase(cell, cell, 0)
        ->setSchema(kAimSchemaName)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_str_type, "name", &p->m_name);
}

AIM_ENTITY_DEF(stp_point)
stp_point::stp_point(const char* v_name, ListOfDouble* v_coordinates)
    : stp_point() {
    this->stp_item::name(v_name);
    this->stp_point::coordinates(v_coordinates);
}
VeskType* stp_point_describe(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<stp_point>(cell);
    return aim_entity_describe_start(cell, p)
        AIM_BASE(stp_item)
        ->addBase(cell, cell, 0)
        ->setSchema(kAimSchemaName)
        ->addSupertype(&stp_item::typePtr)
        ->addAttribute(&ListOfDouble::typePtr, "coordinates", &p->m_coordinates);
}

AIM_ENTITY_DEF(stp_curve)
VeskType* stp_curve_describe(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<stp_curve>(cell);
    return aim_entity_describe_start(cell, p)
        AIM_BASE(stp_item)
        ->addBase(cell, cell, 0)
        ->setSchema(kAimSchemaName)
        ->addSupertype(&stp_item::typePtr)
        ->addAttribute(&vesk_str_type, "class", &p->m_class)
        ->addAttribute(&stp_form_kind::typePtr, "form", &p->m_form);
}
