// A small schema built in the tests through the schema dictionary, with no
// classes of its own: every domain takes a best-fit class, so every value
// lives where generic access puts it (overflow blocks, VeskUnion values,
// plain aggregate forms). Made once per process in "access_schema".
//
//   shade         ENUMERATION (dark, light, pale)
//   widget        ENTITY: count int, ratio double, scale float, small short,
//                 tiny byte, code uint, flag boolean, state logical,
//                 name string, bits binary, tone shade, partner widget,
//                 choice thing_select, parts ListOfwidget, values
//                 ListOfdouble, labels ListOfVeskSTR, tones ListOfshade,
//                 choices ListOfthing_select, nested ListOfListOfwidget,
//                 home VeskDesign
//   gadget        ENTITY SUBTYPE OF widget: extra int
//   gizmo         ENTITY: size int, owner widget
//   thing_select  SELECT (_widget widget, _length double, _label string,
//                 _tone shade, _inner inner_select, _parts ListOfwidget)
//   inner_select  SELECT (_gizmo gizmo, _count int)
//   ListOfwidget, ListOfshade, ListOfthing_select, ListOfListOfwidget
#pragma once

#include "schema_fixture.h"

struct AccessSchema {
    VeskDesign* schema;
    VeskDomain *shade, *widget, *gadget, *gizmo, *thingSelect, *innerSelect;
    VeskDomain *listOfWidget, *listOfShade, *listOfThingSelect, *listOfListOfWidget;
    VeskDomain *listOfDouble, *listOfString;  // built-in
};

const AccessSchema& access_schema();

// The attribute of that name among all attributes of the domain.
VeskAttribute* attr(VeskDomain* d, const char* name);

class AccessTest : public SchemaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // New objects of the schema in the test's data design.
    VeskObject* widget() { return s->widget->newObject(data); }
    VeskObject* gadget() { return s->gadget->newObject(data); }
    VeskObject* gizmo() { return s->gizmo->newObject(data); }
    VeskUnion* thing();
    VeskUnion* inner();
    VeskAggregate* list(VeskDomain* d);
    VeskAttribute* w(const char* name) { return attr(s->widget, name); }

    const AccessSchema* s = nullptr;
    VeskDesign* data = nullptr;
};
