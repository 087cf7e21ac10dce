// Set-up of the AIM suites and the scratch that owns test instances.
#include "aim_fixture.h"

#include <new>

#include "aim/registration/aim_registration.h"
#include "vesk/library.h"

void aim_test_setup() {
    static bool done = false;
    if (done) return;
    done = true;
    aim_register_types();
    vesk_register_library_types();
    VeskObject::typePtr.get();
}

VeskDesignSection* aim_test_section() { return nullptr; }

AimScratch::~AimScratch() {
    if (aim_test_section()) return;  // the design owns its instances
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        void* start = (*it)->objectStart();
        (*it)->~VeskObject();
        ::operator delete(start);
    }
}

VeskObject* AimScratch::make(VeskType* type, uint32_t capacity) {
    if (!type || !type->create) return nullptr;
    VeskObject* o = type->newInstanceIn(aim_test_section(), nullptr, capacity);
    adopt(o);
    return o;
}

void AimScratch::adopt(VeskObject* object) {
    if (object) objects_.push_back(object);
}
