// A test-only plug-in with its own copy of the object database: it
// registers two classes, runs the library's ordered initialiser, registers
// a third class, starts the library and returns. Unloading it must destroy
// the prototypes in reverse order of construction while the library's
// registry is still usable; each prototype's destructor reports to the
// loader through the callback it was given.
#include <string>

#include "vesk/interface.h"
#include "vesk/library.h"
#include "vesk/object.h"

namespace {

using NoteFn = void (*)(const char* text);
NoteFn gNote = nullptr;

// Reports the class and whether the library can still be asked for a type.
void note(const char* name) {
    VeskType* t = vesk_type_find("VeskObject");
    std::string text = name;
    if (!t || !t->name.text()) text += "(registry gone)";
    if (gNote) gNote(text.c_str());
}

template <int N>
class u_class : public VeskStructure {
public:
    VESK_TYPE_CELL()
    ~u_class() override { note(kName); }
    static const char* const kName;
};

template <> const char* const u_class<1>::kName = "u_first";
template <> const char* const u_class<2>::kName = "u_second";
template <> const char* const u_class<3>::kName = "u_third";
template <int N> VeskTypePtr u_class<N>::typePtr;

VeskType* describe(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &VeskObject::typePtr, 0)
        ->addBase(cell, &VeskStructure::typePtr, 0)
        ->addBase(cell, cell, 0)
        ->setSchema("unload_schema")
        ->addSupertype(&VeskStructure::typePtr);
}

template <int N>
void registerClass() {
    static u_class<N> prototype;
    vesk_register_class(&u_class<N>::typePtr, u_class<N>::kName, sizeof(u_class<N>), &prototype,
                        vesk_create_object<u_class<N>>, describe, vesk_identity_cast);
}

}  // namespace

// Returns the number of registered types, or -1 when the library did not
// start.
extern "C" __attribute__((visibility("default"))) int unload_plugin_load(NoteFn note) {
    gNote = note;
    registerClass<1>();
    registerClass<2>();
    vesk_register_library_types();
    registerClass<3>();
    VeskInterface& lib = vesk_interface();
    lib.quiet(true);
    if (!lib.design() || !lib.isReady()) return -1;
    return static_cast<int>(vesk_type_count());
}
