// The process-wide schemas of the design suites.
#include "schema_fixture.h"

#include "vesk/interface.h"
#include "vesk/primitives.h"

namespace {

VeskDesign* g_current = nullptr;

}  // namespace

void vesk_test_set_current_design(VeskDesign* design) { g_current = design; }

const VeskTestSchemas& vesk_test_schemas() {
    static VeskTestSchemas schemas = [] {
        vesk_test_kernel_setup();
        VeskTestSchemas made{};
        MessageCapture quiet;  // the banner, and a warning per generated domain
        VeskInterface& lib = vesk_interface();
        made.builtin = lib.defaultSchema();
        made.builtin->setSchemaDesign(true);
        made.test = lib.generateSchema("test_schema", false);
        made.test->setSchemaDesign(true);
        // The suites choose the current design themselves.
        vesk_services().currentDesign = [] { return g_current; };
        // The test family's aggregates have no schema name of their own:
        // binding puts them in their element's schema.
        for (VeskTypePtr* cell : {&ListOft_root::typePtr, &ListOfListOft_root::typePtr, &SetOft_color::typePtr})
            cell->get()->domain();
        made.builtin->setModified(false);
        made.test->setModified(false);
        return made;
    }();
    return schemas;
}

VeskDomain* test_domain(VeskDesign* design, const char* name) {
    VeskObject* o = design ? design->findObject(name) : nullptr;
    return o && o->isaType(&VeskDomain::typePtr) ? static_cast<VeskDomain*>(o) : nullptr;
}

std::string attribute_names(ListOfVeskAttribute* list) {
    std::string r;
    for (uint32_t i = 0; list && i < list->count(); ++i) {
        VeskAttribute* a = list->at(static_cast<int32_t>(i));
        if (i) r += ',';
        r += a && a->name() ? a->name() : "?";
    }
    return r;
}

std::string domain_names(ListOfVeskDomain* list) {
    std::string r;
    for (uint32_t i = 0; list && i < list->count(); ++i) {
        VeskDomain* d = list->at(static_cast<int32_t>(i));
        if (i) r += ',';
        r += d && d->name() ? d->name() : "?";
    }
    return r;
}
