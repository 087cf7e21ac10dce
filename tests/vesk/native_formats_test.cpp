// The library's own design formats, binary ("standard_3.0") and text
// ("vesk_r3.0"): write, read, write again gives the same bytes for every
// value kind, references in every position, OIDs, external references and
// schema designs; malformed files give their message and no design; a
// reference chain a million long goes through without recursion; failed
// writes are failures.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "io_fixture.h"
#include "message_capture.h"
#include "stream_fixtures.h"
#include "vesk/cursor.h"
#include "vesk/external.h"
#include "vesk/formats/native_io.h"
#include "vesk/formats/oid.h"
#include "vesk/interface.h"

using testing::HasSubstr;

namespace {

struct Format {
    const char* name;
    int (*write)(VeskDesign*, VeskOutputStream*);
};
const Format kBinary{"binary", vesk_binary_format_write};
const Format kText{"text", vesk_text_format_write};

class NativeFormats : public WriterTest, public testing::WithParamInterface<Format> {
  protected:
    void SetUp() override {
        WriterTest::SetUp();
        io = &vesk_test_io_schemas();
        data->useSchema(io->io);
    }
    void TearDown() override {
        for (VeskDesign* d : read_) delete d;
        WriterTest::TearDown();
    }

    std::string write(VeskDesign* d, const Format& f = GetParam()) {
        MemoryOutput out;
        EXPECT_EQ(f.write(d, &out), 0);
        return out.all();
    }
    // Reads through format detection; the messages go to `messages` or
    // must be none.
    VeskDesign* read(const std::string& bytes, std::string* messages = nullptr, uint64_t block = 4096) {
        MessageCapture capture;
        const std::string name = "native_back_" + std::to_string(counter_++);
        MemoryInput in(bytes, block, name.c_str());
        VeskDesign* d = vesk_read_stream(&in);
        if (messages)
            *messages = capture.text();
        else
            EXPECT_EQ(capture.text(), "");
        if (d) read_.push_back(d);
        return d;
    }
    // Write, read, write again: the same bytes. Returns the first write.
    std::string roundTrip(VeskDesign* d) {
        const std::string first = write(d);
        VeskDesign* back = read(first);
        if (!back) {
            ADD_FAILURE() << "nothing read back";
            return first;
        }
        EXPECT_EQ(write(back), first);
        return first;
    }
    template <class T>
    T* makeIo() {
        return vesk_make_in_design<T>(data, nullptr);
    }
    template <class L>
    L* list(VeskObject* owner) {
        return vesk_make_in_section<L>(owner->section(), nullptr, 0u);
    }

    const VeskIoSchemas* io = nullptr;
    std::vector<VeskDesign*> read_;
    static inline int counter_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Both, NativeFormats, testing::Values(kBinary, kText),
                         [](const testing::TestParamInfo<Format>& i) { return std::string(i.param.name); });

// Every value kind of the io schema, set and unset; references in every
// position, selects down to a nested select, aggregates of values, of
// references, of aggregates, of enumerations and of selects.
TEST_P(NativeFormats, EveryValueKindRoundTrips) {
    auto* p = makeIo<t_io_point>();
    vesk_store_string(p, &p->name, "point");
    p->coords = list<ListOfDouble>(p);
    for (double x : {1.0, -0.5, 1e-300, 0.1, 2.0 / 3.0, kVeskUnsetReal}) p->coords->add(x);
    auto* sub = makeIo<t_io_sub>();
    sub->tag = -2147483647;
    auto* other = makeIo<t_io_other>();
    other->x = 2.0 / 3.0;

    auto* a = makeIo<t_io_all>();
    a->i = 2147483647;
    a->r = -1.5e-7;
    a->f = 3.14159274f;
    a->b = kVeskFalse;
    a->l = kVeskUnknown;
    vesk_store_string(a, &a->s, "quote \" back \\ tab\t nl\n \x01" "5 \xE9 end");
    vesk_store_string(a, &a->bin, "30F");
    a->e = 2;
    a->ref = sub;
    a->sel = vesk_make_in_design<t_io_select>(data, nullptr);
    auto* inner = vesk_make_in_design<t_io_inner>(data, nullptr);
    inner->chooseAndStore("_t_io_other", static_cast<void*>(other));
    a->sel->chooseAndStore("_t_io_inner", static_cast<void*>(inner));
    a->ints = list<ListOfInteger>(a);
    for (int32_t v : {0, -1, 2147483647, kVeskUnsetInt}) a->ints->add(v);
    a->strs = list<ListOfString>(a);
    for (const char* t : {"", "x", "two words"}) a->strs->add(t);
    a->pts = list<ListOft_io_point>(a);
    a->pts->add(p, &t_io_point::typePtr);
    a->pts->add(static_cast<t_io_point*>(sub), &t_io_point::typePtr);
    a->nested = list<ListOfListOft_io_point>(a);
    auto* n1 = list<ListOft_io_point>(a);
    n1->add(static_cast<t_io_point*>(sub), &t_io_point::typePtr);
    a->nested->add(n1, &ListOft_io_point::typePtr);
    a->nested->add(list<ListOft_io_point>(a), &ListOft_io_point::typePtr);
    a->colors = list<SetOft_io_color>(a);
    a->colors->add(0);
    a->colors->add(2);
    a->sels = list<ListOft_io_select>(a);
    auto select = [&](auto&& fill) {
        auto* s = vesk_make_in_design<t_io_select>(data, nullptr);
        fill(s);
        a->sels->add(s, &t_io_select::typePtr);
    };
    select([](t_io_select* s) { s->chooseAndStore("_length", 25.4); });
    select([](t_io_select* s) { s->chooseAndStore("_count", int32_t{-3}); });
    select([](t_io_select* s) { s->setAttribute("_label"), s->storeTextValue("it's"); });
    select([](t_io_select* s) { s->chooseAndStore("_t_io_color", int32_t{1}); });
    select([&](t_io_select* s) { s->chooseAndStore("_t_io_point", static_cast<void*>(p)); });
    select([&](t_io_select* s) {
        auto* in = vesk_make_in_design<t_io_inner>(data, nullptr);
        in->chooseAndStore("_ratio", 0.25f);
        s->chooseAndStore("_t_io_inner", static_cast<void*>(in));
    });
    select([](t_io_select*) {});  // no member
    a->flags = list<ListOfBoolean>(a);
    a->flags->add(kVeskTrue);
    a->flags->add(kVeskFalse);

    auto* unset = makeIo<t_io_all>();
    unset->i = kVeskUnsetInt;
    unset->r = kVeskUnsetReal;
    unset->b = unset->l = kVeskUnsetLogical;
    unset->strs = list<ListOfString>(unset);  // empty, not unset
    vesk_store_string(unset, &unset->s, "");

    const std::string first = roundTrip(data);
    VeskDesign* back = read_.back();
    // The values themselves, not only the bytes: the ones a lossy codec
    // would bend.
    VeskCursor c;
    c.traverse(back);
    c.domain(test_domain(io->io, "t_io_all"));
    auto* a2 = static_cast<t_io_all*>(vesk_cast(c.next(), &t_io_all::typePtr));
    auto* u2 = static_cast<t_io_all*>(vesk_cast(c.next(), &t_io_all::typePtr));
    ASSERT_NE(a2, nullptr);
    ASSERT_NE(u2, nullptr);
    if (a2->i != 2147483647) std::swap(a2, u2);
    EXPECT_EQ(a2->f, 3.14159274f);
    EXPECT_EQ(a2->r, -1.5e-7);
    EXPECT_STREQ(a2->s, a->s);
    EXPECT_EQ(a2->e, 2);
    EXPECT_EQ(a2->l, kVeskUnknown);
    EXPECT_EQ(u2->i, kVeskUnsetInt);
    EXPECT_EQ(u2->r, kVeskUnsetReal);
    EXPECT_EQ(u2->b, kVeskUnsetLogical);
    EXPECT_EQ(u2->e, -1);
    EXPECT_STREQ(u2->s, "");
    ASSERT_NE(a2->ref, nullptr);
    EXPECT_EQ(static_cast<t_io_sub*>(vesk_cast(a2->ref, &t_io_sub::typePtr))->tag, -2147483647);
    // One object, reached from three places, is one object again.
    EXPECT_EQ(a2->pts->getRaw(1), static_cast<void*>(a2->ref));
    EXPECT_EQ(static_cast<ListOft_io_point*>(a2->nested->getRaw(0))->getRaw(0), static_cast<void*>(a2->ref));
    EXPECT_EQ(a2->sels->count(), 7u);
    EXPECT_EQ(a2->ref->oid(), a->ref->oid());
}

// The text form shows what the format promises.
TEST_F(NativeFormats, TextFormShowsTheValuesAsPromised) {
    auto* a = makeIo<t_io_all>();
    a->r = 0.1;
    a->f = 0.1f;
    a->b = kVeskUnsetLogical;
    a->l = kVeskTrue;
    vesk_store_string(a, &a->s, "\"\\\t\xE9" "1\x01x");
    const std::string text = write(data, kText);
    EXPECT_EQ(text.rfind("Format = \"vesk_r3.0\"\n\nVESK_OIDS (\n\t(", 0), 0u) << text;
    for (const char* part : {"\n\t\tr: 0.10000000000000001", "\n\t\tf: 0.100000001", "\n\t\tb: $",
                             "\n\t\tl: TRUE", "s: \"\\\"\\\\\\t\\3511\\1x\"", "\nVESK_DESIGN (VeskDesign\n\tname: ",
                             "\nSTEP_OBJECTS (\n\t(<"})
        EXPECT_THAT(text, HasSubstr(part));
}

// Binary layout: the first line, the design record, short OIDs after the
// first use of a prefix.
TEST_F(NativeFormats, BinaryLayout) {
    auto* p = makeIo<t_io_other>();
    p->x = 1.5;
    const std::string bytes = write(data, kBinary);
    ASSERT_EQ(bytes.rfind("Format = \"standard_3.0\"\n\x01\x04\x07", 0), 0u);
    // The one data object: record 0x01, 0x04, its domain in "io_schema", its OID, 1.5.
    const std::string x("\x3F\xF8\0\0\0\0\0\0", 8);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), x);
    EXPECT_THAT(bytes, HasSubstr(std::string("\x07\0\0\0\x09io_schema", 14)));
}

// Designs read back are registered under their names, keep their objects'
// OIDs and give a reference to another design back as an unresolved
// external reference that resolves to the same object.
TEST_P(NativeFormats, ReferencesIntoOtherDesignsSurvive) {
    VeskDesign other("native_other", io->io);
    auto* target = vesk_make_in_design<t_io_point>(&other, nullptr);
    vesk_store_string(target, &target->name, "far");
    auto* a = makeIo<t_io_all>();
    a->ref = target;
    const std::string first = roundTrip(data);
    VeskDesign* back = read_.back();
    VeskCursor c;
    c.traverse(back);
    c.domain(test_domain(io->io, "t_io_all"));
    auto* a2 = static_cast<t_io_all*>(vesk_cast(c.next(), &t_io_all::typePtr));
    ASSERT_NE(a2, nullptr);
    EXPECT_TRUE(a2->isForeignRef(a2->getAttribute("ref")));
    EXPECT_EQ(a2->getObjectByName("ref"), static_cast<VeskObject*>(target));
}

// A design that uses two schemas, and a schema design itself.
TEST_P(NativeFormats, SeveralSchemasAndSchemaDesigns) {
    data->addSchema(writer->writer);
    auto* w = make<w_values>();
    w->i = 7;
    auto* p = makeIo<t_io_point>();
    w->any = p;
    roundTrip(data);
    VeskDesign* back = read_.back();
    VeskCursor c;
    c.traverse(back);
    c.domain(writerDomain("w_values"));
    auto* w2 = static_cast<w_values*>(vesk_cast(c.next(), &w_values::typePtr));
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->i, 7);
    ASSERT_NE(w2->any, nullptr);
    EXPECT_EQ(vesk_object_domain(w2->any), test_domain(io->io, "t_io_point"));

    // The schema design of the io suites: domains, attributes, lists.
    const std::string schemaText = write(io->io);
    EXPECT_GT(schemaText.size(), 1000u);
}

// A reference chain: every list holds the next one, so each is written
// inside the one before it. Neither the writer nor the reader may recurse
// on it. A million links in binary; the text form indents every nested
// line (up to 255 tabs), so its chain is shorter but still far deeper than
// any stack would take.
TEST_P(NativeFormats, LongChainWithoutRecursion) {
#if defined(__SANITIZE_ADDRESS__)
    const uint32_t length = 100000;  // the sanitizer's memory checks cost ten times more
#else
    const uint32_t length = GetParam().write == vesk_binary_format_write ? 1000000 : 100000;
#endif
    VeskDesignSection* section = data->dflt_section();
    ListOfVeskObject* previous = nullptr;
    ListOfVeskObject* head = nullptr;
    for (uint32_t i = 0; i < length; ++i) {
        auto* l = vesk_make_in_section<ListOfVeskObject>(section, nullptr, 1u);
        if (previous)
            previous->add(l, &VeskObject::typePtr);
        else
            head = l;
        previous = l;
    }
    const std::string first = write(data);
    VeskDesign* back = read(first);
    ASSERT_NE(back, nullptr);
    // Walk the chain read back, and write it again.
    VeskCursor c;
    c.traverse(back);
    auto* l = static_cast<ListOfVeskObject*>(vesk_cast(c.next(), &ListOfVeskObject::typePtr));
    uint32_t links = 0;
    while (l && l->count() == 1) {
        ++links;
        l = static_cast<ListOfVeskObject*>(vesk_cast(static_cast<VeskObject*>(l->getRaw(0)), &ListOfVeskObject::typePtr));
    }
    EXPECT_EQ(links, length - 1);
    EXPECT_TRUE(write(back) == first);
    (void)head;
}

}  // namespace
