// Registration of the test class family, written the way the generated
// schema classes register: prototypes built as complete objects, offsets
// of bases and slots read from the prototypes.
#include "kernel_fixture.h"

#include "vesk/library.h"

// Each class's type cell, declared by VESK_TYPE_CELL() in the header, is defined here and filled
// at registration; t_color_typePtr is a free cell because the enumeration has no class of its own.
VeskTypePtr t_root::typePtr;
VeskTypePtr t_left::typePtr;
VeskTypePtr t_right::typePtr;
VeskTypePtr t_both::typePtr;
VeskTypePtr t_multi::typePtr;
VeskTypePtr t_select::typePtr;
VeskTypePtr ListOft_root::typePtr;
VeskTypePtr ListOfListOft_root::typePtr;
VeskTypePtr SetOft_color::typePtr;
VeskTypePtr t_color_typePtr;
VeskTypePtr t_fragile::typePtr;
VeskTypePtr t_gen::typePtr;
VeskTypePtr t_orphan::typePtr;
VeskTypePtr t_dict::typePtr;
VeskTypePtr ListOfListOfDouble::typePtr;
// Mode 0 lets every construction succeed; lastChild keeps the t_root made in mode 3, so a test can
// see what became of it after the constructor threw.
int t_fragile::mode = 0;
VeskObject* t_fragile::lastChild = nullptr;

// t_fragile_guard is the first base of t_fragile, so a throw here in mode 1 comes before the
// VeskStructure part is built.
t_fragile_guard::t_fragile_guard() {
    if (t_fragile::mode == 1) throw std::runtime_error("guard");
}

// By the body all bases exist: mode 2 throws at once, while mode 3 first makes a t_root in the
// section of the object still under construction.
t_fragile::t_fragile() {
    if (mode == 2) throw std::runtime_error("body");
    if (mode == 3) {
        lastChild = vesk_make_in_section<t_root>(section(), nullptr);
        throw std::runtime_error("after child");
    }
}

namespace {

// The schema of every entity here except t_gen ("gen_schema") and t_orphan ("missing_schema").
const char* const kSchema = "test_schema";

// Bases VeskObject and VeskStructure at the VeskObject part.
template <class T>
VeskType* entityBases(VeskTypePtr* cell, T* p) {
    // Both library bases share one offset, that of the VeskObject part inside the prototype. It is
    // read from the prototype rather than taken as 0, because a class such as t_multi puts its
    // mixin first. The type is returned for further chaining.
    VeskType* t = cell->get();
    int32_t obj = vesk_base_offset<VeskObject>(p);
    return t->addBase(cell, &VeskObject::typePtr, obj)->addBase(cell, &VeskStructure::typePtr, obj);
}

// Each entity lists the library bases, then its supertypes' parts, then itself at offset 0, before
// schema, supertypes and attributes.
VeskType* describe_root(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_root>(cell);
    return entityBases(cell, p)
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_int_type, "root_id", &p->root_id)
        ->addAttribute(&vesk_double_type, "weight", &p->weight);
}

VeskType* describe_left(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_left>(cell);
    return entityBases(cell, p)
        ->addBase(cell, &t_root::typePtr, vesk_base_offset<t_root>(p))
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addSupertype(&t_root::typePtr)
        ->addAttribute(&vesk_str_type, "label", &p->label);
}

VeskType* describe_right(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_right>(cell);
    return entityBases(cell, p)
        ->addBase(cell, &t_root::typePtr, vesk_base_offset<t_root>(p))
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addSupertype(&t_root::typePtr)
        ->addAttribute(&t_color_typePtr, "side", &p->side);
}

VeskType* describe_both(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_both>(cell);
    // The lattice written out per supertype: t_root reached twice.
    return entityBases(cell, p)
        ->addBase(cell, &t_root::typePtr, vesk_base_offset<t_root>(p))
        ->addBase(cell, &t_left::typePtr, vesk_base_offset<t_left>(p))
        ->addBase(cell, &t_root::typePtr, vesk_base_offset<t_root>(p))
        ->addBase(cell, &t_right::typePtr, vesk_base_offset<t_right>(p))
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addSupertype(&t_left::typePtr)
        ->addSupertype(&t_right::typePtr)
        ->addAttribute(&vesk_double_type, "extra", &p->extra);
}

// Unlike t_both, t_root is listed once; every offset here is shifted by the t_mixin part, which is
// not listed as a base.
VeskType* describe_multi(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_multi>(cell);
    return entityBases(cell, p)
        ->addBase(cell, &t_root::typePtr, vesk_base_offset<t_root>(p))
        ->addBase(cell, &t_left::typePtr, vesk_base_offset<t_left>(p))
        ->addBase(cell, &t_right::typePtr, vesk_base_offset<t_right>(p))
        ->addBase(cell, &t_both::typePtr, vesk_base_offset<t_both>(p))
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addSupertype(&t_both::typePtr)
        ->addAttribute(&vesk_int_type, "own", &p->own);
}

// t_fragile_guard is not a persistent class and is not listed; its bytes only move the VeskObject
// part away from the start.
VeskType* describe_fragile(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_fragile>(cell);
    return entityBases(cell, p)
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_int_type, "value", &p->value);
}

VeskType* describe_gen(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_gen>(cell);
    return entityBases(cell, p)
        ->addBase(cell, &t_root::typePtr, vesk_base_offset<t_root>(p))
        ->addBase(cell, cell, 0)
        ->setSchema("gen_schema")
        ->addSupertype(&t_root::typePtr)
        ->addAttribute(&vesk_int_type, "g", &p->g);
}

VeskType* describe_orphan(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_orphan>(cell);
    return entityBases(cell, p)->addBase(cell, cell, 0)->setSchema("missing_schema")->addSupertype(
        &VeskStructure::typePtr);
}

// Without a prototype every base sits at offset 0; no schema is set, matching the header's
// "neither schema nor value list".
VeskType* describe_dict(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &VeskObject::typePtr, 0)
        ->addBase(cell, &VeskStructure::typePtr, 0)
        ->addBase(cell, &VeskDictionary::typePtr, 0)
        ->addBase(cell, cell, 0)
        ->addImplementationBase(&VeskDictionary::typePtr);
}

// The values 0 to 2 are the ints that t_right::side and SetOft_color's elements hold.
VeskType* describe_color(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &vesk_enum_type, 0)
        ->addImplementationBase(&vesk_enum_type)
        ->setSchema(kSchema)
        ->addEnumerator("red", 0)
        ->addEnumerator("green", 1)
        ->addEnumerator("blue", 2);
}

// Every member is placed at offset 0, so the members share one slot; their names carry the leading
// underscore used to choose them.
VeskType* describe_select(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &VeskObject::typePtr, 0)
        ->addBase(cell, &VeskUnion::typePtr, 0)
        ->addBase(cell, cell, 0)
        ->setSchema(kSchema)
        ->addImplementationBase(&VeskUnion::typePtr)
        ->addAttributeAt(&t_root::typePtr, "_t_root", 0)
        ->addAttributeAt(&vesk_double_type, "_length", 0)
        ->addAttributeAt(&vesk_str_type, "_label", 0);
}

// One function serves every list class here: the schema is cleared and the element type comes from
// the prototype's getElementTypePtr, so the same body works for ListOft_root, ListOfListOft_root
// and ListOfListOfDouble.
VeskType* describe_list(VeskTypePtr* cell) {
    cell->get()->setSchema(nullptr);
    auto* p = vesk_prototype_of<VeskAggregate>(cell);
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr,
                                         p->getElementTypePtr(), nullptr);
}

VeskType* describe_color_set(VeskTypePtr* cell) {
    return vesk_describe_typed_aggregate(cell, &VeskSet::typePtr, &VeskEnumSet::typePtr, &t_color_typePtr,
                                         "stp_t_color");
}

template <class T>
void registerEntity(const char* name, VeskDescribeFn describe) {
    // One static prototype per T lives for the whole process; its address is what the type reads
    // offsets from.
    static T prototype;
    vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_object<T>, describe,
                        vesk_structure_cast<T>);
}

template <class T>
void registerAggregate(const char* name, const char* className, VeskDescribeFn describe) {
    // Aggregates are built with a capacity argument (0 for the prototype); ListOfListOft_root
    // passes a null name, leaving vesk_str_or to work from className.
    static T prototype(0);
    vesk_register_class(&T::typePtr, vesk_str_or(name, className), sizeof(T), &prototype,
                        vesk_create_with_capacity<T>, describe, vesk_identity_cast);
}

}  // namespace

void vesk_test_kernel_setup() {
    // Repeat calls return at once, so every suite may call this in its set-up.
    static bool done = false;
    if (done) return;
    done = true;
    // As at load: the schema's classes first, then the library's.
    registerEntity<t_root>("t_root", describe_root);
    registerEntity<t_left>("t_left", describe_left);
    registerEntity<t_right>("t_right", describe_right);
    registerEntity<t_both>("t_both", describe_both);
    registerEntity<t_multi>("t_multi", describe_multi);
    // The enumeration is a primitive of 4 bytes, the width of the int32_t fields that hold its
    // values.
    vesk_register_primitive(&t_color_typePtr, "t_color", 4, describe_color, nullptr);
    {
        // Selects and t_dict are registered inline because they use vesk_identity_cast rather than
        // vesk_structure_cast.
        static t_select prototype;
        vesk_register_class(&t_select::typePtr, "t_select", sizeof(t_select), &prototype,
                            vesk_create_object<t_select>, describe_select, vesk_identity_cast);
    }
    registerAggregate<ListOft_root>("ListOft_root", "ListOft_root", describe_list);
    registerAggregate<ListOfListOft_root>(nullptr, "ListOfListOft_root", describe_list);
    registerAggregate<SetOft_color>("SetOft_color", "SetOft_color", describe_color_set);
    registerEntity<t_fragile>("t_fragile", describe_fragile);
    registerEntity<t_gen>("t_gen", describe_gen);
    registerEntity<t_orphan>("t_orphan", describe_orphan);
    {
        static t_dict prototype;
        vesk_register_class(&t_dict::typePtr, "t_dict", sizeof(t_dict), &prototype, vesk_create_object<t_dict>,
                            describe_dict, vesk_identity_cast);
    }
    registerAggregate<ListOfListOfDouble>("ListOfListOfdouble", "ListOfListOfdouble", describe_list);
    // The library's types come after the schema's classes, as at load.
    vesk_register_library_types();
    // This first type lookup starts completion, which runs once; anything registered after it
    // would be left out.
    VeskObject::typePtr.get();
}

