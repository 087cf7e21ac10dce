// The exchange-file suites' schema: a small class family "writer_schema"
// with an attribute of every value kind, a select holding a nested select,
// subtypes, a refinement to derived, a combination class and typed lists;
// the schema designs the writers need ("header_section_schema",
// "tarnbolt_extensions", "writer_schema" with its defined types and
// refinement, activated so that the fix-ups have run); and helpers that
// write a design to a string and mask the time stamp.
#pragma once

#include <string>

#include "schema_fixture.h"
#include "stream_fixtures.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/header_classes.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/typed_aggregates.h"

// Registers the family (called by the kernel set-up, before completion).
void vesk_test_writer_family_register();

extern VeskTypePtr w_shade_typePtr;  // enumeration "w_shade": dark, light, mid_grey_with_a_rather_long_name

class w_item : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    char* name = nullptr;
};

class w_tag : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    int32_t tag = kVeskUnsetInt;
};

class ListOfDouble;

class w_point : public virtual w_item {
public:
    VESK_TYPE_CELL()
    ListOfDouble* coords = nullptr;
};

// "name" is redeclared as derived in w_derived.
class w_derived : public virtual w_item {
public:
    VESK_TYPE_CELL()
    double extra = kVeskUnsetReal;
};

class w_item_and_w_tag : public virtual w_item, public virtual w_tag {
public:
    VESK_TYPE_CELL()
};

class w_ratio : public VeskUnion {
public:
    VESK_TYPE_CELL()
};

class w_measure : public VeskUnion {
public:
    VESK_TYPE_CELL()
};

class ListOfw_item : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfw_item, VeskPtrList, &w_item::typePtr)
};

class ListOfListOfw_item : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfListOfw_item, VeskPtrList, &ListOfw_item::typePtr)
};

class ListOfw_measure : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfw_measure, VeskPtrList, &w_measure::typePtr)
};

class w_values : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    int32_t i = kVeskUnsetInt;
    double r = kVeskUnsetReal;
    float f = 0.0f;
    VeskBoolean b = kVeskUnsetLogical;
    VeskLogical l = kVeskUnsetLogical;
    char* s = nullptr;
    char* bin = nullptr;
    int32_t e = -1;  // w_shade
    w_item* ref = nullptr;
    w_measure* sel = nullptr;
    ListOfDouble* reals = nullptr;
    ListOfw_item* items = nullptr;
    ListOfListOfw_item* nested = nullptr;
    ListOfw_measure* measures = nullptr;
    VeskObject* any = nullptr;
};

struct VeskWriterSchemas {
    VeskDesign* header;      // "header_section_schema"
    VeskDesign* extensions;  // "tarnbolt_extensions"
    VeskDesign* writer;      // "writer_schema"
};

// Makes the schemas once per process (after vesk_test_schemas).
const VeskWriterSchemas& vesk_writer_schemas();

// The services the writers and the save road use (the library's start-up
// installs them too), restored to the previous table at the end of the scope.
class WriterServices {
public:
    WriterServices();

private:
    VeskScopedServices scope_;
};

// The design written by vesk_p21_write into memory; *result gets the result.
std::string p21_text(VeskDesign* design, int* result = nullptr);
// The time stamp in the FILE_NAME header replaced by "<time stamp>".
std::string mask_time_stamp(std::string text);
// The lines of the DATA section(s) only: from the first "DATA" line to the
// last "ENDSEC;" before END-ISO-10303-21, inclusive.
std::string data_part(const std::string& text);

// Process-wide writer settings (and the reference hooks) restored at the
// end of the scope.
class WriterSettings {
public:
    WriterSettings();
    ~WriterSettings();

private:
    uint32_t edition_, maxEdition_, conformance_, lineLimit_, precision_, sparse_, interval_;
    bool keep_, sorted_, utf8_, raw_, keepHeader_, shortNames_;
    VeskP21ReferenceHooks references_;
};

// Base of the writer suites: schemas made, services installed, settings
// restored, a fresh data design "wdata" using writer_schema.
class WriterTest : public SchemaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* make() {
        return vesk_make_in_design<T>(data, nullptr);
    }
    w_item* item(const char* name) {
        auto* it = make<w_item>();
        vesk_store_string(it, &it->name, name);
        return it;
    }
    VeskDomain* writerDomain(const char* name) { return test_domain(writer->writer, name); }

    const VeskWriterSchemas* writer = nullptr;
    VeskDesign* data = nullptr;
    WriterServices* services = nullptr;
    WriterSettings* settings = nullptr;
};
