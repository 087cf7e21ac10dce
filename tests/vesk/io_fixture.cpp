// Registration of the exchange-file suites' schema and header classes, and
// the in-memory stream and read helpers.
#include "io_fixture.h"

#include <cstring>

#include "vesk/interface.h"

// Each class keeps its registry cell as a static member. t_io_color is a primitive, so its cell is
// a free variable.
VeskTypePtr t_io_point::typePtr;
VeskTypePtr t_io_sub::typePtr;
VeskTypePtr t_io_other::typePtr;
VeskTypePtr t_io_other_and_t_io_point::typePtr;
VeskTypePtr t_io_color_typePtr;
VeskTypePtr t_io_inner::typePtr;
VeskTypePtr t_io_select::typePtr;
VeskTypePtr ListOft_io_point::typePtr;
VeskTypePtr ListOfListOft_io_point::typePtr;
VeskTypePtr SetOft_io_color::typePtr;
VeskTypePtr ListOft_io_select::typePtr;
VeskTypePtr t_io_all::typePtr;

namespace {

// The schema name shared by every description below and by the schema generation in
// vesk_test_io_schemas.
const char* const kIo = "io_schema";

// Starts an entity description and assigns its schema. The unused T* argument only lets the
// compiler deduce T.
template <class T>
VeskType* start(VeskTypePtr* cell, T*, const char* schema) {
    return vesk_describe_entity_start<T>(cell)->setSchema(schema);
}

// A structure with a name string and a list of coordinates. The attribute addresses come from the
// registered prototype.
VeskType* describePoint(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_io_point>(cell);
    return start(cell, p, kIo)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_str_type, "name", &p->name)
        ->addAttribute(&ListOfDouble::typePtr, "coords", &p->coords);
}

// Puts t_io_point as a base at its offset inside t_io_sub, makes it the supertype and adds an
// integer tag.
VeskType* describeSub(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_io_sub>(cell);
    return start(cell, p, kIo)
        ->addBase(cell, &t_io_point::typePtr, vesk_base_offset<t_io_point>(p))
        ->addSupertype(&t_io_point::typePtr)
        ->addAttribute(&vesk_int_type, "tag", &p->tag);
}

VeskType* describeOther(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_io_other>(cell);
    return start(cell, p, kIo)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_double_type, "x", &p->x);
}

// An abstract combination with two bases. Each base is placed at its own offset within the
// combined class.
VeskType* describeCombination(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_io_other_and_t_io_point>(cell);
    return start(cell, p, kIo)
        ->addBase(cell, &t_io_other::typePtr, vesk_base_offset<t_io_other>(p))
        ->addBase(cell, &t_io_point::typePtr, vesk_base_offset<t_io_point>(p))
        ->setAbstractCombination()
        ->addSupertype(&t_io_other::typePtr)
        ->addSupertype(&t_io_point::typePtr);
}

// An enumeration built on the library's enum type, with red, green and blue numbered 0 to 2.
VeskType* describeColor(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &vesk_enum_type, 0)
        ->addImplementationBase(&vesk_enum_type)
        ->setSchema(kIo)
        ->addEnumerator("red", 0)
        ->addEnumerator("green", 1)
        ->addEnumerator("blue", 2);
}

// The shared start of the two select types: bases VeskObject, VeskUnion and the type itself, all
// at offset 0, with VeskUnion as the implementation.
VeskType* selectStart(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &VeskObject::typePtr, 0)
        ->addBase(cell, &VeskUnion::typePtr, 0)
        ->addBase(cell, cell, 0)
        ->setSchema(kIo)
        ->addImplementationBase(&VeskUnion::typePtr);
}

// Every alternative is placed at offset 0, so the alternatives share storage like a union. This
// select holds a t_io_other or a float.
VeskType* describeInner(VeskTypePtr* cell) {
    return selectStart(cell)
        ->addAttributeAt(&t_io_other::typePtr, "_t_io_other", 0)
        ->addAttributeAt(&vesk_float_type, "_ratio", 0);
}

VeskType* describeSelect(VeskTypePtr* cell) {
    return selectStart(cell)
        ->addAttributeAt(&t_io_point::typePtr, "_t_io_point", 0)
        ->addAttributeAt(&vesk_double_type, "_length", 0)
        ->addAttributeAt(&vesk_int_type, "_count", 0)
        ->addAttributeAt(&vesk_str_type, "_label", 0)
        ->addAttributeAt(&t_io_color_typePtr, "_t_io_color", 0)
        ->addAttributeAt(&t_io_inner::typePtr, "_t_io_inner", 0);
}

// Shared by the three list classes. The element type is read from each class's own prototype, so
// one function serves lists of points, lists of lists and lists of selects.
VeskType* describeList(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskAggregate>(cell);
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr,
                                         p->getElementTypePtr(), nullptr)
        ->setSchema(kIo);
}

// A set of the colour enumeration, stored as an enum set and given the element name "t_io_color".
VeskType* describeColorSet(VeskTypePtr* cell) {
    return vesk_describe_typed_aggregate(cell, &VeskSet::typePtr, &VeskEnumSet::typePtr,
                                         &t_io_color_typePtr, "t_io_color")
        ->setSchema(kIo);
}

// One attribute of every kind the exchange-file suites read and write: primitives, enum, entity
// reference, select, lists, a nested list and a set.
VeskType* describeAll(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<t_io_all>(cell);
    return start(cell, p, kIo)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_int_type, "i", &p->i)
        ->addAttribute(&vesk_double_type, "r", &p->r)
        ->addAttribute(&vesk_float_type, "f", &p->f)
        ->addAttribute(&vesk_boolean_type, "b", &p->b)
        ->addAttribute(&vesk_logical_type, "l", &p->l)
        ->addAttribute(&vesk_str_type, "s", &p->s)
        ->addAttribute(&vesk_binary_str_type, "bin", &p->bin)
        ->addAttribute(&t_io_color_typePtr, "e", &p->e)
        ->addAttribute(&t_io_point::typePtr, "ref", &p->ref)
        ->addAttribute(&t_io_select::typePtr, "sel", &p->sel)
        ->addAttribute(&ListOfInteger::typePtr, "ints", &p->ints)
        ->addAttribute(&ListOfString::typePtr, "strs", &p->strs)
        ->addAttribute(&ListOft_io_point::typePtr, "pts", &p->pts)
        ->addAttribute(&ListOfListOft_io_point::typePtr, "nested", &p->nested)
        ->addAttribute(&SetOft_io_color::typePtr, "colors", &p->colors)
        ->addAttribute(&ListOft_io_select::typePtr, "sels", &p->sels)
        ->addAttribute(&ListOfBoolean::typePtr, "flags", &p->flags);
}

// Registers a select class with a static default-built prototype, which lives for the whole
// process, and creates instances with vesk_create_object.
template <class T>
void select(const char* name, VeskDescribeFn describe) {
    static T prototype;
    vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_object<T>, describe,
                        vesk_identity_cast);
}

// Aggregate prototypes are built with capacity 0, and new instances are created through the
// capacity-taking factory.
template <class T>
void aggregate(const char* name, VeskDescribeFn describe) {
    static T prototype(0);
    vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_with_capacity<T>,
                        describe, vesk_identity_cast);
}

}  // namespace

// Each type is registered after every type it names. Point comes before sub and the combination,
// colour and inner before the select, and t_io_all comes last.
void vesk_test_register_io_family() {
    vesk_register_entity_class<t_io_point>("t_io_point", describePoint);
    vesk_register_entity_class<t_io_sub>("t_io_sub", describeSub);
    vesk_register_entity_class<t_io_other>("t_io_other", describeOther);
    vesk_register_entity_class<t_io_other_and_t_io_point>("t_io_other_and_t_io_point",
                                                          describeCombination);
    vesk_register_primitive(&t_io_color_typePtr, "t_io_color", 4, describeColor, nullptr);
    select<t_io_inner>("t_io_inner", describeInner);
    select<t_io_select>("t_io_select", describeSelect);
    aggregate<ListOft_io_point>("ListOft_io_point", describeList);
    aggregate<ListOfListOft_io_point>("ListOfListOft_io_point", describeList);
    aggregate<SetOft_io_color>("SetOft_io_color", describeColorSet);
    aggregate<ListOft_io_select>("ListOft_io_select", describeList);
    vesk_register_entity_class<t_io_all>("t_io_all", describeAll);
}

// Built once on the first call. That call generates the io schema, marks it as a schema design and
// activates it while writer services are in scope. Clearing the modified flag afterwards lets
// later tests start from an unmodified schema.
const VeskIoSchemas& vesk_test_io_schemas() {
    static VeskIoSchemas schemas = [] {
        const VeskWriterSchemas& writer = vesk_writer_schemas();
        VeskIoSchemas made{};
        made.header = writer.header;
        made.writer = writer.writer;
        // The capture is destroyed at the end of the lambda, so the generation messages never
        // reach test output.
        MessageCapture quiet;  // generation reports every domain it makes
        made.io = vesk_interface().generateSchema(kIo, false);
        made.io->setSchemaDesign(true);
        {
            WriterServices services;
            made.io->activate();
        }
        made.io->setModified(false);
        return made;
    }();
    return schemas;
}

// Copies the next chunk of at most capacity bytes to buffer + start and resets the read window to
// cover exactly those bytes. For example, with 10 bytes left and a capacity of 4 it returns 4. At
// the end of the data it returns 0.
uint64_t MemoryInputStream::fill() {
    const size_t n = std::min<size_t>(capacity, bytes_.size() - at_);
    std::memcpy(buffer + start, bytes_.data() + at_, n);
    at_ += n;
    position = start;
    end = start + n;
    return n;
}

// Captures every message of the read together with the design, version and conformance class the
// reader found. A failed read can therefore still be checked through its messages.
void read_p21_text(P21ReadResult& r, const std::string& text, const char* name) {
    MessageCapture capture;
    MemoryInputStream in(text, name);
    VeskP21Reader reader;
    r.design = reader.read(&in, name);
    r.version = reader.version();
    r.conformance = reader.conformanceClass();
    r.messages = capture.text();
}

// Wraps data in a minimal exchange file naming IO_SCHEMA. The level becomes the second field of
// FILE_DESCRIPTION. data goes straight before "ENDSEC;", so it must end with its own newline.
std::string p21_file(const std::string& data, const std::string& level) {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'" + level +
           "');\nFILE_NAME('x','',(''),(''),'','','');\nFILE_SCHEMA(('IO_SCHEMA'));\nENDSEC;\nDATA;"
           "\n" +
           data + "ENDSEC;\nEND-ISO-10303-21;\n";
}
