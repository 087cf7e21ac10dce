// Shared set-up of the AIM suites: the schema's types and the library's,
// registered and completed once per process, and the making and disposal of
// the instances a test creates.
#pragma once

#include <cstdint>
#include <vector>

#include "aim_classes.h"

// Registers the AIM types, then the library's (the load order), and
// completes the run-time types. Idempotent.
void aim_test_setup();

// The section test instances are made in: none (outside every design)
// until designs exist; then a test design's data section, here only.
VeskDesignSection* aim_test_section();

// The instances a test makes. Instances outside every design belong to
// nobody, so the scratch destroys them at scope end, in reverse order; in
// a design the design owns them and the scratch only forgets them.
class AimScratch {
public:
    AimScratch() = default;
    AimScratch(const AimScratch&) = delete;
    AimScratch& operator=(const AimScratch&) = delete;
    ~AimScratch();

    // A new instance of the type through its create callback in the test
    // section; null when the type has no create callback.
    VeskObject* make(VeskType* type, uint32_t capacity = 0);
    // The same for a class known here, as that class.
    template <class T>
    T* make() {
        VeskObject* o = make(T::typePtr.get());
        return o ? static_cast<T*>(o->objectStart()) : nullptr;
    }
    // Takes an instance made elsewhere (a lazy getter's aggregate, an
    // instance built by a constructor); null is ignored.
    void adopt(VeskObject* object);

private:
    std::vector<VeskObject*> objects_;
};
