// The schema of the access suites, built domain by domain.
#include "access_fixture.h"

#include <cstring>

namespace {

// The domain is created in the schema design, named, and given a single supertype, so the builtin
// passed here is what it derives from.
VeskDomain* make(VeskDesign* schema, const char* name, VeskDomain* super) {
    VeskDomain* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
    d->setName(name);
    d->addSupertype(super);
    return d;
}

}  // namespace

VeskAttribute* attr(VeskDomain* d, const char* name) {
    // A null domain or a missing attribute list yields nullptr, as does a name with no exact
    // match. Otherwise the first match is returned, with the uint32_t index converted for at().
    ListOfVeskAttribute* all = d ? d->allAttributes() : nullptr;
    for (uint32_t i = 0; all && i < all->count(); ++i)
        if (std::strcmp(all->at(static_cast<int32_t>(i))->name(), name) == 0) return all->at(static_cast<int32_t>(i));
    return nullptr;
}

const AccessSchema& access_schema() {
    // The static lambda builds the schema on the first call only. Every test then shares the same
    // domains, and the design allocated here is not deleted by this code.
    static AccessSchema made = [] {
        const VeskTestSchemas& schemas = vesk_test_schemas();
        auto builtin = [&](const char* name) { return test_domain(schemas.builtin, name); };
        // The capture stays alive for the whole build, so the choices best fit reports are caught
        // rather than printed.
        MessageCapture quiet;  // best fit reports its choices
        AccessSchema a{};
        a.schema = new VeskDesign("access_schema");
        a.schema->setSchemaDesign(true);
        VeskDesign* s = a.schema;
        a.listOfDouble = builtin("ListOfdouble");
        a.listOfString = builtin("ListOfVeskSTR");

        a.shade = make(s, "shade", builtin("VeskEnum"));
        // The enum's values dark, light and pale are added as int attributes, in that order.
        for (const char* e : {"dark", "light", "pale"}) a.shade->addAttribute(e, builtin("int"));

        a.widget = make(s, "widget", builtin("VeskStructure"));
        a.gadget = make(s, "gadget", a.widget);
        a.gizmo = make(s, "gizmo", builtin("VeskStructure"));
        a.thingSelect = make(s, "thing_select", builtin("VeskUnion"));
        a.innerSelect = make(s, "inner_select", builtin("VeskUnion"));
        // List domains are named ListOf plus their element's name. Each gets a single "element"
        // attribute below, and the element of ListOfListOfwidget is itself a list.
        a.listOfWidget = make(s, "ListOfwidget", builtin("VeskPtrList"));
        a.listOfShade = make(s, "ListOfshade", builtin("VeskEnumList"));
        a.listOfThingSelect = make(s, "ListOfthing_select", builtin("VeskPtrList"));
        a.listOfListOfWidget = make(s, "ListOfListOfwidget", builtin("VeskPtrList"));

        a.listOfWidget->addAttribute("element", a.widget);
        a.listOfShade->addAttribute("element", a.shade);
        a.listOfThingSelect->addAttribute("element", a.thingSelect);
        a.listOfListOfWidget->addAttribute("element", a.listOfWidget);

        // widget has one attribute of each builtin kind, plus references to itself, the enum, the
        // select, each list and a design, so access tests can reach every kind through one type.
        const std::pair<const char*, VeskDomain*> widgetAttributes[] = {
            {"count", builtin("int")},
            {"ratio", builtin("double")},
            {"scale", builtin("float")},
            {"small", builtin("short")},
            {"tiny", builtin("byte")},
            {"code", builtin("uint")},
            {"flag", builtin("VeskBoolean")},
            {"state", builtin("VeskLogical")},
            {"name", builtin("VeskSTR")},
            {"bits", builtin("VeskBinarySTR")},
            {"tone", a.shade},
            {"partner", a.widget},
            {"choice", a.thingSelect},
            {"parts", a.listOfWidget},
            {"values", a.listOfDouble},
            {"labels", a.listOfString},
            {"tones", a.listOfShade},
            {"choices", a.listOfThingSelect},
            {"nested", a.listOfListOfWidget},
            {"home", builtin("VeskDesign")},
        };
        for (auto& [name, domain] : widgetAttributes) a.widget->addAttribute(name, domain);
        // gadget inherits widget's attributes and adds only "extra".
        a.gadget->addAttribute("extra", builtin("int"));
        a.gizmo->addAttribute("size", builtin("int"));
        a.gizmo->addAttribute("owner", a.widget);

        // The select's alternatives carry an underscore prefix, and _inner is a second select,
        // nesting one union inside another.
        const std::pair<const char*, VeskDomain*> thingAlternatives[] = {
            {"_widget", a.widget},  {"_length", builtin("double")}, {"_label", builtin("VeskSTR")},
            {"_tone", a.shade},     {"_inner", a.innerSelect},      {"_parts", a.listOfWidget},
        };
        for (auto& [name, domain] : thingAlternatives) a.thingSelect->addAttribute(name, domain);
        a.innerSelect->addAttribute("_gizmo", a.gizmo);
        a.innerSelect->addAttribute("_count", builtin("int"));

        // Activation comes after all attributes of every domain here are in place, including those
        // of domains they refer to.
        for (VeskDomain* d : {a.shade, a.widget, a.gadget, a.gizmo, a.thingSelect, a.innerSelect, a.listOfWidget,
                              a.listOfShade, a.listOfThingSelect, a.listOfListOfWidget})
            d->activate();
        // The build is marked unmodified so it does not count as a change to the schema.
        s->setModified(false);
        return a;
    }();
    return made;
}

// Each test gets a fresh data design on the shared schema, and TearDown deletes it.
void AccessTest::SetUp() {
    SchemaTest::SetUp();
    s = &access_schema();
    data = new VeskDesign("access_data", s->schema);
}

void AccessTest::TearDown() { delete data; }

// thing, inner and list create an object of the given domain in the test's data design. They
// return nullptr when newObject gives none.
VeskUnion* AccessTest::thing() {
    VeskObject* o = s->thingSelect->newObject(data);
    return o ? static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr)) : nullptr;
}

VeskUnion* AccessTest::inner() {
    VeskObject* o = s->innerSelect->newObject(data);
    return o ? static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr)) : nullptr;
}

VeskAggregate* AccessTest::list(VeskDomain* d) {
    VeskObject* o = d->newObject(data);
    return o ? static_cast<VeskAggregate*>(vesk_cast(o, &VeskAggregate::typePtr)) : nullptr;
}
