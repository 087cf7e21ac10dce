// The services table and its wrappers (see services.h for the fallbacks).
#include "vesk/services.h"

VeskServices& vesk_services() {
    static VeskServices table{};
    return table;
}

void vesk_start_library() {
    if (vesk_services().startLibrary) vesk_services().startLibrary();
}

VeskDesign* vesk_current_design() {
    return vesk_services().currentDesign ? vesk_services().currentDesign() : nullptr;
}

VeskDesign* vesk_default_schema() {
    return vesk_services().defaultSchema ? vesk_services().defaultSchema() : nullptr;
}
