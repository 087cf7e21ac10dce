// The library's one ordered initialiser: registers the object database's
// own run-time types in their fixed order. Each class step constructs the
// class's prototype (a function-local static, so prototypes are destroyed
// in reverse order at exit) and then registers the class.
//
// The host's load sequence calls the ARM and AIM initialisers first, then
// this one; tests call it before they touch any type.
#include "vesk/library.h"

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/domain.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/typed_aggregates.h"
#include "vesk/union.h"

namespace {

template <class T>
VeskType* describeRoot(VeskTypePtr* cell, uint32_t builtin, VeskNodeType node) {
    VeskType* t = cell->get();
    t->setBuiltin(builtin, node);
    t->addBase(cell, &VeskObject::typePtr, 0)->addBase(cell, cell, 0)->addImplementationBase(&VeskObject::typePtr);
    return t;
}

VeskType* describeObject(VeskTypePtr* cell) { return cell->get()->setBuiltin(100, kVeskNodeObject); }
VeskType* describeUnion(VeskTypePtr* cell) { return describeRoot<VeskUnion>(cell, 500, kVeskNodeSelect); }
VeskType* describeStructure(VeskTypePtr* cell) { return describeRoot<VeskStructure>(cell, 600, kVeskNodeEntity); }

template <class T>
void registerPlain(const char* name, VeskDescribeFn describe) {
    static T prototype;
    vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_object<T>, describe,
                        vesk_identity_cast);
}

}  // namespace

void vesk_register_library_types() {
    static bool done = false;
    if (done) return;
    done = true;
    vesk_register_primitive_types();
    registerPlain<VeskObject>("VeskObject", describeObject);
    registerPlain<VeskUnion>("VeskUnion", describeUnion);
    registerPlain<VeskStructure>("VeskStructure", describeStructure);
    vesk_register_aggregate_classes();
    vesk_register_dictionary_base();
    vesk_register_schema_classes();
    vesk_register_design_class();
    vesk_register_type_type();
    vesk_register_typed_aggregates();
    // The header-section classes register here, before the dictionaries.
    vesk_register_dictionaries();
    // The schema-extension classes, external references and the native
    // codecs register after the dictionaries.
    vesk_set_domain_binder(vesk_bind_type_domain);
}
