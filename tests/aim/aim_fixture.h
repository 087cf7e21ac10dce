// Shared set-up of the AIM suites: the schema's types and the library's,
// registered and completed once per process, and the making and disposal of
// the instances a test creates.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "aim_classes.h"

class VeskAttribute;
class VeskDesign;
class VeskDomain;

// Registers the AIM types, then the library's (the load order), and
// completes the run-time types. Idempotent.
void aim_test_setup();

// After aim_test_setup, loads the compiled-in schema dictionary once per
// process; gives the messages that load reported.
const std::string& aim_schema_setup();
// The loaded design of the AIM schema.
VeskDesign* aim_schema_design();

// The first domain among d and its subtypes whose class can be made (not
// abstract, with a create callback); null when none.
VeskDomain* aim_instantiable(VeskDomain* d);

// Test values put by aim_put_test_value, and the kinds it has no value
// for, counted by node type.
struct AimValueCounts {
    std::map<int, int> written;
    std::map<int, int> uncovered;
};

// Writes a value of the attribute's kind into o at the index through the
// generic access and reads it back; "" when it came back, else what went
// wrong. Numbers vary with `seed`; enumerations take their last value;
// references a new instance (made in `design`) of the first instantiable
// domain; aggregates one element and selects their first alternative, both
// filled the same way.
std::string aim_put_test_value(VeskDesign* design, VeskObject* o, VeskAttribute* a, int32_t index, int seed,
                               AimValueCounts* counts, int depth = 0);

// The instances a test makes, in a design of their own that goes away with
// the scratch. Instances made outside every design are owned by nobody: the
// scratch destroys the ones it is given, in reverse order.
class AimScratch {
public:
    AimScratch();
    // The design uses that schema, so its instances get the schema's
    // domains (aim_schema_setup first).
    explicit AimScratch(VeskDesign* schema);
    AimScratch(const AimScratch&) = delete;
    AimScratch& operator=(const AimScratch&) = delete;
    ~AimScratch();

    VeskDesign* design() const { return design_; }
    VeskDesignSection* section() const;

    // A new instance of the type through its create callback in the
    // scratch's data section; null when the type has no create callback.
    VeskObject* make(VeskType* type, uint32_t capacity = 0);
    // The same for a class known here, as that class.
    template <class T>
    T* make() {
        VeskObject* o = make(T::typePtr.get());
        return o ? static_cast<T*>(o->objectStart()) : nullptr;
    }
    // Takes an instance made outside every design (by plain construction);
    // instances in a design and null are ignored.
    void adopt(VeskObject* object);

private:
    VeskDesign* design_;
    std::vector<VeskObject*> orphans_;
};
