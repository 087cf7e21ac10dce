// Set-up of the AIM suites and the scratch that owns test instances.
#include "aim_fixture.h"

#include "aim/registration/aim_registration.h"
#include "vesk/design.h"
#include "vesk/library.h"

void aim_test_setup() {
    static bool done = false;
    if (done) return;
    done = true;
    aim_register_types();
    vesk_register_library_types();
    VeskObject::typePtr.get();
}

AimScratch::AimScratch() : design_(new VeskDesign("aim_scratch")) {}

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
