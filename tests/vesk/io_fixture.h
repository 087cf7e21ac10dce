// Shared set-up of the exchange-file suites: a small schema "io_schema"
// with an attribute of every value kind the ISO 10303-21 files carry
// (integers, reals of both precisions, booleans, logicals, strings,
// binaries, enumerations, references, selects with a nested select that
// holds an entity, aggregates of values, of references, of aggregates and
// of selects), a subtype with an attribute of its own, an unrelated entity
// and a combination class. It complements the writer suites' schema, which
// has defined types and refinements; registered with the kernel family
// before completion, generated and activated once (so that its selects
// have their type graphs).
#pragma once

#include <string>

#include "schema_fixture.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/streams.h"
#include "vesk/typed_aggregates.h"
#include "writer_fixture.h"

// Registration, called by the kernel fixture before completion.
void vesk_test_register_io_family();

struct VeskIoSchemas {
    VeskDesign* io;      // "io_schema"
    VeskDesign* header;  // "header_section_schema"
    VeskDesign* writer;  // "writer_schema" of the writer suites
};
const VeskIoSchemas& vesk_test_io_schemas();

class t_io_point : public virtual VeskStructure {
  public:
    VESK_TYPE_CELL()
    char* name = nullptr;
    ListOfDouble* coords = nullptr;
};

class t_io_sub : public virtual t_io_point {
  public:
    VESK_TYPE_CELL()
    int32_t tag = 0;
};

class t_io_other : public virtual VeskStructure {
  public:
    VESK_TYPE_CELL()
    double x = 0;
};

// Instances of both t_io_other and t_io_point.
class t_io_other_and_t_io_point : public virtual t_io_other, public virtual t_io_point {
  public:
    VESK_TYPE_CELL()
};

extern VeskTypePtr t_io_color_typePtr;  // enumeration "t_io_color": red, green, blue

// Selects: t_io_inner (t_io_other, ratio: float) nested in t_io_select
// (t_io_point, length: double, count: int, label: string, t_io_color,
// t_io_inner).
class t_io_inner : public VeskUnion {
  public:
    VESK_TYPE_CELL()
};
class t_io_select : public VeskUnion {
  public:
    VESK_TYPE_CELL()
};

class ListOft_io_point : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOft_io_point, VeskPtrList, &t_io_point::typePtr)
};
class ListOfListOft_io_point : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfListOft_io_point, VeskPtrList, &ListOft_io_point::typePtr)
};
class SetOft_io_color : public VeskEnumSet {
    VESK_TYPED_AGGREGATE_BODY(SetOft_io_color, VeskEnumSet, &t_io_color_typePtr)
};
class ListOft_io_select : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOft_io_select, VeskPtrList, &t_io_select::typePtr)
};

// One attribute of every kind.
class t_io_all : public virtual VeskStructure {
  public:
    VESK_TYPE_CELL()
    int32_t i = 0;
    double r = 0;
    float f = 0;
    VeskBoolean b = 0;
    VeskLogical l = 0;
    char* s = nullptr;
    char* bin = nullptr;
    int32_t e = -1;
    t_io_point* ref = nullptr;
    t_io_select* sel = nullptr;
    ListOfInteger* ints = nullptr;
    ListOfString* strs = nullptr;
    ListOft_io_point* pts = nullptr;
    ListOfListOft_io_point* nested = nullptr;
    SetOft_io_color* colors = nullptr;
    ListOft_io_select* sels = nullptr;
    ListOfBoolean* flags = nullptr;
};

// Reads an exchange file held in memory; the design (null on failure,
// destroyed with the result, so that a failing check leaves no design
// behind) and the messages printed.
struct P21ReadResult {
    P21ReadResult() = default;
    P21ReadResult(const P21ReadResult&) = delete;
    P21ReadResult& operator=(const P21ReadResult&) = delete;
    ~P21ReadResult() { delete design; }

    VeskDesign* design = nullptr;
    std::string messages;
    int32_t version = 0;
    uint32_t conformance = 0;
};
void read_p21_text(P21ReadResult& result, const std::string& text, const char* name = "test");

// A stream over bytes in memory, delivered in blocks of `block` bytes.
class MemoryInputStream : public VeskInputStream {
  public:
    MemoryInputStream(std::string bytes, const char* name = nullptr, uint64_t block = kBlockSize)
        : VeskInputStream(name), bytes_(std::move(bytes)) {
        capacity = block < 1 ? 1 : block > kBlockSize ? kBlockSize : block;
    }
    uint64_t fill() override;

  private:
    std::string bytes_;
    size_t at_ = 0;
};

class P21ReaderTest : public SchemaTest {
  protected:
    void SetUp() override {
        SchemaTest::SetUp();
        io = &vesk_test_io_schemas();
    }
    const VeskIoSchemas* io = nullptr;
};

// A new aggregate in the section of `owner`.
template <class L>
L* vesk_test_list(VeskObject* owner) {
    return vesk_make_in_section<L>(owner->section(), nullptr, 0u);
}

// An aggregate of every value kind with selects down to a nested select, as
// the round-trip suites fill it: `a` refers to `sub`, `p` and `other`; the
// integer list ends in `lastInt`, and `emptySelect` adds a select without a
// member to the select list.
inline void vesk_test_fill_io_all(VeskDesign* design, t_io_all* a, t_io_point* p, t_io_sub* sub,
                                  t_io_other* other, int32_t lastInt, bool emptySelect) {
    vesk_store_string(a, &a->bin, "30F");
    a->e = 2;
    a->ref = sub;
    a->sel = vesk_make_in_design<t_io_select>(design, nullptr);
    auto* inner = vesk_make_in_design<t_io_inner>(design, nullptr);
    inner->chooseAndStore("_t_io_other", static_cast<void*>(other));
    a->sel->chooseAndStore("_t_io_inner", static_cast<void*>(inner));
    a->ints = vesk_test_list<ListOfInteger>(a);
    for (int32_t v : {0, -1, 2147483647, lastInt}) a->ints->add(v);
    a->strs = vesk_test_list<ListOfString>(a);
    for (const char* t : {"", "x", "two words"}) a->strs->add(t);
    a->pts = vesk_test_list<ListOft_io_point>(a);
    a->pts->add(p, &t_io_point::typePtr);
    a->pts->add(static_cast<t_io_point*>(sub), &t_io_point::typePtr);
    a->nested = vesk_test_list<ListOfListOft_io_point>(a);
    auto* n1 = vesk_test_list<ListOft_io_point>(a);
    n1->add(static_cast<t_io_point*>(sub), &t_io_point::typePtr);
    a->nested->add(n1, &ListOft_io_point::typePtr);
    a->nested->add(vesk_test_list<ListOft_io_point>(a), &ListOft_io_point::typePtr);
    a->colors = vesk_test_list<SetOft_io_color>(a);
    a->colors->add(0);
    a->colors->add(2);
    a->sels = vesk_test_list<ListOft_io_select>(a);
    auto select = [&](auto&& fill) {
        auto* s = vesk_make_in_design<t_io_select>(design, nullptr);
        fill(s);
        a->sels->add(s, &t_io_select::typePtr);
    };
    select([](t_io_select* s) { s->chooseAndStore("_length", 25.4); });
    select([](t_io_select* s) { s->chooseAndStore("_count", int32_t{-3}); });
    select([](t_io_select* s) { s->setAttribute("_label"), s->storeTextValue("it's"); });
    select([](t_io_select* s) { s->chooseAndStore("_t_io_color", int32_t{1}); });
    select([&](t_io_select* s) { s->chooseAndStore("_t_io_point", static_cast<void*>(p)); });
    select([&](t_io_select* s) {
        auto* in = vesk_make_in_design<t_io_inner>(design, nullptr);
        in->chooseAndStore("_ratio", 0.25f);
        s->chooseAndStore("_t_io_inner", static_cast<void*>(in));
    });
    if (emptySelect) select([](t_io_select*) {});  // no member
}

// Frame of a small exchange file of "io_schema" around the data lines.
std::string p21_file(const std::string& data, const std::string& level = "2;1");
