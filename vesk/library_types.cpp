// The library's one ordered initialiser: registers the object database's
// own run-time types in their fixed order. Each class step constructs the
// class's prototype (a function-local static, so prototypes are destroyed
// in reverse order at exit) and then registers the class.
//
// The host's load sequence calls the ARM and AIM initialisers first, then
// this one; tests call it before they touch any type. The last step
// installs the library object's service hooks, so that the first design
// made or type bound starts the library.
//
// Order: primitive types; VeskObject, VeskUnion, VeskStructure; the
// aggregate classes; VeskDictionary, the schema-dictionary classes and
// VeskDesign; VeskType and the typed aggregates; the header-section
// classes; the typed dictionaries; the defined types and refinements; the
// directory's working classes.
#include "vesk/library.h"

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/directory.h"
#include "vesk/dictionary.h"
#include "vesk/external.h"
#include "vesk/domain.h"
#include "vesk/interface.h"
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
    // The XML reader's reference list registers first once it exists.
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
    vesk_register_external_type();
    vesk_register_format_header_types();
    vesk_register_dictionaries();
    vesk_register_format_extension_types();
    vesk_register_directory_classes();
    vesk_register_reference_class();
    // The native codecs register after the references.
    vesk_set_domain_binder(vesk_bind_type_domain);
    vesk_install_library_services();
    vesk_install_format_services();
}
