// The process-wide schemas of the design suites.
#include "schema_fixture.h"

#include "vesk/primitives.h"

namespace {

// The current design returned by the currentDesign service installed below; it stays null until
// vesk_test_set_current_design is called.
VeskDesign* g_current = nullptr;
// Assigned once, while the schemas are first made, and read back by the defaultSchema service.
VeskDesign* g_builtin = nullptr;

}  // namespace

void vesk_test_set_current_design(VeskDesign* design) { g_current = design; }

const VeskTestSchemas& vesk_test_schemas() {
    // A function-local static set by a lambda that runs straight away, so the kernel setup, the
    // service installation and the generation of both schemas happen on the first call only, and
    // every later call returns the same pair.
    static VeskTestSchemas schemas = [] {
        vesk_test_kernel_setup();
        VeskServices& s = vesk_services();
        // The service lambdas read the globals each time they are called, so they can be installed
        // before either design exists; the default schema becomes visible from the moment
        // g_builtin is assigned.
        s.defaultSchema = [] { return g_builtin; };
        s.currentDesign = [] { return g_current; };
        VeskTestSchemas made{};
        MessageCapture quiet;  // generation warns about every generated domain
        // g_builtin is assigned before the built-in schema's domains are generated and before the
        // test schema is made.
        g_builtin = made.builtin = new VeskDesign("tarnbolt3_0");
        made.builtin->setSchemaDesign(true);
        vesk_generate_domains(made.builtin, "tarnbolt3_0");
        made.test = new VeskDesign("test_schema");
        made.test->setSchemaDesign(true);
        vesk_generate_domains(made.test, "test_schema");
        // The test family's aggregates have no schema name of their own:
        // binding puts them in their element's schema.
        for (VeskTypePtr* cell : {&ListOft_root::typePtr, &ListOfListOft_root::typePtr, &SetOft_color::typePtr})
            cell->get()->domain();
        // The modified flags are cleared last, after the generation and the domain() calls above,
        // so tests start from unmodified schemas.
        made.builtin->setModified(false);
        made.test->setModified(false);
        return made;
    }();
    return schemas;
}

VeskDomain* test_domain(VeskDesign* design, const char* name) {
    VeskObject* o = design ? design->findObject(name) : nullptr;
    // An object found under the name that is not a domain gives null instead of a wrong cast.
    return o && o->isaType(&VeskDomain::typePtr) ? static_cast<VeskDomain*>(o) : nullptr;
}

std::string attribute_names(ListOfVeskAttribute* list) {
    std::string r;
    // A null list gives an empty string, because the loop condition checks it first.
    for (uint32_t i = 0; list && i < list->count(); ++i) {
        VeskAttribute* a = list->at(static_cast<int32_t>(i));
        // A comma goes before every name but the first, so three attributes a, b and c give
        // "a,b,c".
        if (i) r += ',';
        // A null entry, or an attribute without a name, shows as "?".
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
