// Set-up of the AIM suites and the scratch that owns test instances.
#include "aim_fixture.h"

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "../vesk/message_capture.h"
#include "vesk/design.h"
#include "vesk/interface.h"
#include "vesk/library.h"

void aim_test_setup() {
    static bool done = false;
    if (done) return;
    done = true;
    aim_register_types();
    vesk_register_library_types();
    VeskObject::typePtr.get();
}

const std::string& aim_schema_setup() {
    static const std::string* log = nullptr;
    if (!log) {
        aim_test_setup();
        vesk_interface().findLoadedDesign("");  // the library's start-up messages are not the loader's
        MessageCapture quiet;
        vesk_embedded_schemas_load();
        log = new std::string(quiet.text());
    }
    return *log;
}

VeskDesign* aim_schema_design() { return vesk_interface().findLoadedDesign("step_manufacturing_schema"); }

AimScratch::AimScratch() : design_(new VeskDesign("aim_scratch")) {}

AimScratch::AimScratch(VeskDesign* schema) : design_(new VeskDesign("aim_scratch", schema)) {}

AimScratch::~AimScratch() {
    for (auto it = orphans_.rbegin(); it != orphans_.rend(); ++it) delete *it;
    delete design_;  // with every instance made in it
}

VeskDesignSection* AimScratch::section() const { return design_->dflt_section(); }

VeskObject* AimScratch::make(VeskType* type, uint32_t capacity) {
    if (!type || !type->create) return nullptr;
    return type->newInstanceIn(section(), nullptr, capacity);
}

void AimScratch::adopt(VeskObject* object) {
    if (object && !object->design()) orphans_.push_back(object);
}
