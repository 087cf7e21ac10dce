// The exchange-file suites' schema and helpers (see writer_fixture.h).
#include "writer_fixture.h"

#include <regex>

#include "vesk/interface.h"
#include "vesk/library.h"


VeskTypePtr w_shade_typePtr;
VeskTypePtr w_item::typePtr;
VeskTypePtr w_tag::typePtr;
VeskTypePtr w_point::typePtr;
VeskTypePtr w_derived::typePtr;
VeskTypePtr w_item_and_w_tag::typePtr;
VeskTypePtr w_ratio::typePtr;
VeskTypePtr w_measure::typePtr;
VeskTypePtr ListOfw_item::typePtr;
VeskTypePtr ListOfListOfw_item::typePtr;
VeskTypePtr ListOfw_measure::typePtr;
VeskTypePtr w_values::typePtr;

namespace {

const char* const kSchema = "writer_schema";

// The pointer argument carries no value; it only lets the compiler deduce T from the prototype.
template <class T>
VeskType* entityStart(VeskTypePtr* cell, T*) {
    return vesk_describe_entity_start<T>(cell)->setSchema(kSchema);
}

// Describes "w_shade" as an enumeration on vesk_enum_type at offset 0, with values 0, 1 and 2 in
// the order they are added.
VeskType* describe_shade(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &vesk_enum_type, 0)
        ->addImplementationBase(&vesk_enum_type)
        ->setSchema(kSchema)
        ->addEnumerator("dark", 0)
        ->addEnumerator("light", 1)
        ->addEnumerator("mid_grey_with_a_rather_long_name", 2);
}

VeskType* describe_item(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<w_item>(cell);
    return entityStart(cell, p)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_str_type, "name", &p->name);
}

VeskType* describe_tag(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<w_tag>(cell);
    return entityStart(cell, p)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_int_type, "tag", &p->tag);
}

// The w_item base offset is taken from the prototype because w_item is a virtual base, so its
// position inside w_point is set by the layout of the full object.
VeskType* describe_point(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<w_point>(cell);
    return entityStart(cell, p)
        ->addBase(cell, &w_item::typePtr, vesk_base_offset<w_item>(p))
        ->addSupertype(&w_item::typePtr)
        ->addAttribute(&ListOfDouble::typePtr, "coords", &p->coords);
}

VeskType* describe_derived(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<w_derived>(cell);
    return entityStart(cell, p)
        ->addBase(cell, &w_item::typePtr, vesk_base_offset<w_item>(p))
        ->addSupertype(&w_item::typePtr)
        ->addAttribute(&vesk_double_type, "extra", &p->extra);
}

// The type gets two bases, each at its own offset, and is marked as an abstract combination; it
// declares no attributes of its own.
VeskType* describe_item_and_tag(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<w_item_and_w_tag>(cell);
    return entityStart(cell, p)
        ->addBase(cell, &w_item::typePtr, vesk_base_offset<w_item>(p))
        ->addBase(cell, &w_tag::typePtr, vesk_base_offset<w_tag>(p))
        ->setAbstractCombination()
        ->addSupertype(&w_item::typePtr)
        ->addSupertype(&w_tag::typePtr);
}

// Shared start for the select classes: they use VeskObject and VeskUnion as bases at offset 0 and
// are placed in the writer schema.
VeskType* selectStart(VeskTypePtr* cell) {
    return cell->get()
        ->addBase(cell, &VeskObject::typePtr, 0)
        ->addBase(cell, &VeskUnion::typePtr, 0)
        ->setSchema(kSchema)
        ->addImplementationBase(&VeskUnion::typePtr);
}

// Every alternative is added at offset 0, since a select holds one value at a time.
VeskType* describe_ratio(VeskTypePtr* cell) {
    return selectStart(cell)
        ->addAttributeAt(&vesk_double_type, "_ratio_value", 0)
        ->addAttributeAt(&vesk_boolean_type, "_flag", 0);
}

// Its alternatives include an entity, simple values, the w_ratio select (a select nested in a
// select) and the w_shade enumeration.
VeskType* describe_measure(VeskTypePtr* cell) {
    return selectStart(cell)
        ->addAttributeAt(&w_item::typePtr, "_w_item", 0)
        ->addAttributeAt(&vesk_double_type, "_length_measure", 0)
        ->addAttributeAt(&vesk_int_type, "_count_measure", 0)
        ->addAttributeAt(&vesk_str_type, "_label", 0)
        ->addAttributeAt(&w_ratio::typePtr, "_w_ratio", 0)
        ->addAttributeAt(&w_shade_typePtr, "_w_shade", 0);
}

// Describes one attribute per value kind, so that a single instance can exercise each way the
// writer encodes a value.
VeskType* describe_values(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<w_values>(cell);
    return entityStart(cell, p)
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_int_type, "i", &p->i)
        ->addAttribute(&vesk_double_type, "r", &p->r)
        ->addAttribute(&vesk_float_type, "f", &p->f)
        ->addAttribute(&vesk_boolean_type, "b", &p->b)
        ->addAttribute(&vesk_logical_type, "l", &p->l)
        ->addAttribute(&vesk_str_type, "s", &p->s)
        ->addAttribute(&vesk_binary_str_type, "bin", &p->bin)
        ->addAttribute(&w_shade_typePtr, "e", &p->e)
        ->addAttribute(&w_item::typePtr, "ref", &p->ref)
        ->addAttribute(&w_measure::typePtr, "sel", &p->sel)
        ->addAttribute(&ListOfDouble::typePtr, "reals", &p->reals)
        ->addAttribute(&ListOfw_item::typePtr, "items", &p->items)
        ->addAttribute(&ListOfListOfw_item::typePtr, "nested", &p->nested)
        ->addAttribute(&ListOfw_measure::typePtr, "measures", &p->measures)
        ->addAttribute(&VeskObject::typePtr, "any", &p->any);
}

// The element type comes from the registered prototype, and the list is described under VeskList
// and VeskPtrList.
VeskType* describe_list(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskAggregate>(cell);
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr, p->getElementTypePtr(),
                                         nullptr);
}

template <class T>
void registerSelect(const char* name, VeskDescribeFn describe) {
    // One function-static prototype per T lives for the whole process; the registry is handed its
    // address.
    static T prototype;
    vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_object<T>, describe,
                        vesk_identity_cast);
}

template <class T>
void registerList(const char* name) {
    // The prototype is built with argument 0, and new objects come from
    // vesk_create_with_capacity<T>.
    static T prototype(0);
    vesk_register_class(&T::typePtr, name, sizeof(T), &prototype, vesk_create_with_capacity<T>, describe_list,
                        vesk_identity_cast);
}

VeskDesign* schemaDesign(const char* name) {
    VeskDesign* d = vesk_interface().generateSchema(name, false);
    d->setSchemaDesign(true);
    return d;
}

// Returns the first declared attribute of d with this exact name, or nullptr when d is null, has
// no declared list or has no match.
VeskAttribute* declared(VeskDomain* d, const char* name) {
    ListOfVeskAttribute* own = d ? d->declaredAttributes() : nullptr;
    for (uint32_t i = 0; own && i < own->count(); ++i)
        if (std::strcmp(own->at(static_cast<int32_t>(i))->name(), name) == 0) return own->at(static_cast<int32_t>(i));
    return nullptr;
}

// Either an underlying domain is given (under) or the type is declared as another defined type
// (declaredAs); positive_length_measure uses the second form, with length_measure.
VeskDefType* definedType(VeskDesign* schema, const char* name, VeskDomain* under, VeskDefType* declaredAs = nullptr) {
    auto* t = vesk_make_in_design<VeskDefType>(schema, nullptr);
    t->setName(name);
    t->setVeskDef(under);
    t->setExpressDef(declaredAs);
    return t;
}

}  // namespace

// Each type is registered after every type its description names: w_shade and w_item come before
// w_measure and w_values, element types before their lists, and w_values last.
void vesk_test_writer_family_register() {
    vesk_register_primitive(&w_shade_typePtr, "w_shade", 4, describe_shade, nullptr);
    vesk_register_entity_class<w_item>("w_item", describe_item);
    vesk_register_entity_class<w_tag>("w_tag", describe_tag);
    vesk_register_entity_class<w_point>("w_point", describe_point);
    vesk_register_entity_class<w_derived>("w_derived", describe_derived);
    vesk_register_entity_class<w_item_and_w_tag>("w_item_and_w_tag", describe_item_and_tag);
    registerSelect<w_ratio>("w_ratio", describe_ratio);
    registerSelect<w_measure>("w_measure", describe_measure);
    registerList<ListOfw_item>("ListOfw_item");
    registerList<ListOfListOfw_item>("ListOfListOfw_item");
    registerList<ListOfw_measure>("ListOfw_measure");
    vesk_register_entity_class<w_values>("w_values", describe_values);
}

const VeskWriterSchemas& vesk_writer_schemas() {
    // The lambda runs once, on the first call, and later callers get the same three designs.
    static VeskWriterSchemas schemas = [] {
        const VeskTestSchemas& base = vesk_test_schemas();
        VeskWriterSchemas made{};
        MessageCapture quiet;  // generation reports every domain it makes
        made.header = schemaDesign("header_section_schema");
        made.extensions = schemaDesign("tarnbolt_extensions");
        made.writer = schemaDesign("writer_schema");
        // Each list type's domain is looked up here with the result discarded, while messages are
        // still being captured and before the defined types and the refinement are added.
        for (VeskTypePtr* cell : {&ListOfw_item::typePtr, &ListOfListOfw_item::typePtr, &ListOfw_measure::typePtr,
                                  &ListOfVeskDefType::typePtr, &ListOfVeskRefined::typePtr})
            cell->get()->domain();
        VeskDesign* w = made.writer;
        auto domain = [&](const char* n) { return test_domain(w, n); };
        auto builtin = [&](const char* n) { return test_domain(base.builtin, n); };
        VeskDefType* length = definedType(w, "length_measure", builtin("double"));
        definedType(w, "positive_length_measure", nullptr, length);
        definedType(w, "count_measure", builtin("int"));
        definedType(w, "label", builtin("VeskSTR"));
        definedType(w, "ratio_value", builtin("double"));
        auto* refined = vesk_make_in_design<VeskRefined>(w, nullptr);
        // The refinement targets w_item's declared "name" attribute in w_derived.
        refined->set(declared(domain("w_item"), "name"), domain("w_derived"), nullptr);
        {
            // Format services are installed only for the duration of activate, then the previous
            // table is restored.
            WriterServices services;
            w->activate();
        }
        // All three designs are marked unmodified once building is complete.
        for (VeskDesign* d : {made.header, made.extensions, made.writer}) d->setModified(false);
        return made;
    }();
    return schemas;
}

// scope_ is initialised before the body runs, so the previous services table is captured before
// the format services are installed.
WriterServices::WriterServices() : scope_(vesk_services()) { vesk_install_format_services(); }

std::string p21_text(VeskDesign* design, int* result) {
    MemoryOutput out;
    int r = vesk_p21_write(design, &out);
    if (result) *result = r;
    return out.all();
}

std::string mask_time_stamp(std::string text) {
    // Matches the quoted value after the time_stamp comment up to the next quote, so a stamp with
    // a quote inside it would not match.
    static const std::regex stamp(R"(/\* time_stamp \*/ '[^']*')");
    return std::regex_replace(text, stamp, "/* time_stamp */ '<time stamp>'");
}

// With "HEADER;\nDATA;\n#1=X();\nENDSEC;\n", from is 7 and to is 22, so the substring runs from 8
// for 22 chars: "DATA;" through the final "ENDSEC;\n". The result is "" when either marker is
// missing or they are out of order.
std::string data_part(const std::string& text) {
    size_t from = text.find("\nDATA");
    size_t to = text.rfind("ENDSEC;\n");
    if (from == std::string::npos || to == std::string::npos || to < from) return "";
    return text.substr(from + 1, to + 8 - from - 1);
}

// Takes a snapshot of every process-wide writer setting so that the destructor can put each one
// back.
WriterSettings::WriterSettings()
    : edition_(vesk_p21_edition),
      maxEdition_(vesk_p21_max_edition),
      conformance_(vesk_p21_conformance_class),
      lineLimit_(vesk_p21_line_limit),
      precision_(vesk_p21_real_precision),
      sparse_(vesk_p21_sparse_ratio),
      interval_(vesk_p21_progress_interval),
      keep_(vesk_p21_keep_numbers),
      sorted_(vesk_p21_sorted),
      utf8_(vesk_p21_utf8_strings),
      raw_(vesk_p21_raw_strings),
      keepHeader_(vesk_keep_header),
      shortNames_(vesk_use_short_names()),
      references_(vesk_p21_reference_hooks()) {}

WriterSettings::~WriterSettings() {
    vesk_p21_edition = edition_;
    vesk_p21_max_edition = maxEdition_;
    vesk_p21_conformance_class = conformance_;
    vesk_p21_line_limit = lineLimit_;
    vesk_p21_real_precision = precision_;
    vesk_p21_sparse_ratio = sparse_;
    vesk_p21_progress_interval = interval_;
    vesk_p21_keep_numbers = keep_;
    vesk_p21_sorted = sorted_;
    vesk_p21_utf8_strings = utf8_;
    vesk_p21_raw_strings = raw_;
    vesk_keep_header = keepHeader_;
    vesk_set_use_short_names(shortNames_);
    // The five hook pointers are not saved in the snapshot; they are reset to null.
    vesk_p21_renumber_hook = nullptr;
    vesk_p21_schema_name_fn = nullptr;
    vesk_p21_enum_name_hook = nullptr;
    vesk_p21_header_comment_hook = nullptr;
    vesk_p21_progress_fn = nullptr;
    vesk_p21_reference_hooks() = references_;
}

// Services are installed before the settings snapshot, and the data design is built on the writer
// schema.
void WriterTest::SetUp() {
    SchemaTest::SetUp();
    writer = &vesk_writer_schemas();
    services = new WriterServices;
    settings = new WriterSettings;
    data = new VeskDesign("wdata", writer->writer);
}

void WriterTest::TearDown() {
    // Objects are deleted in reverse order of creation: the data design first, then the settings
    // (restoring the globals), then the services.
    delete data;
    delete settings;
    delete services;
}
