// The library's own design formats, binary ("standard_3.0") and text
// ("vesk_r3.0"): write, read, write again gives the same bytes for every
// value kind, references in every position, OIDs, external references and
// schema designs; malformed files give their message and no design; a
// reference chain a million long goes through without recursion; failed
// writes are failures.
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "message_capture.h"
#include "p21_instances.h"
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
        // A write saves the modified schemas of its design first: the test
        // schemas must not be written into the working directory.
        for (VeskDesign* s : {io->io, io->header, io->writer}) s->setModified(false);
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
    // The first object of the io schema's domain `name` in the design.
    template <class T>
    T* firstOf(VeskDesign* d, const char* name) {
        VeskCursor c;
        c.traverse(d);
        c.domain(test_domain(io->io, name));
        return static_cast<T*>(vesk_cast(c.next(), &T::typePtr));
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
    vesk_test_fill_io_all(data, a, p, sub, other, kVeskUnsetInt, true);
    a->flags = list<ListOfBoolean>(a);
    a->flags->add(kVeskTrue);
    a->flags->add(kVeskFalse);

    a->setComment("a note");
    p->setComment("one \"quoted\" line\nand a second");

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
    EXPECT_STREQ(a2->comment(), "a note");
    EXPECT_STREQ(static_cast<t_io_point*>(a2->pts->getRaw(0))->comment(), "one \"quoted\" line\nand a second");
    EXPECT_EQ(u2->comment(), nullptr);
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

// A stream whose whole buffer holds `block` bytes.
class SmallBufferOutput : public MemoryOutput {
  public:
    explicit SmallBufferOutput(uint64_t block) {
        delete[] buffer;
        buffer = new char[block];
        capacity = block;
    }
};

// The text writer puts bounded pieces (indentation, names, numbers, OIDs)
// straight into the stream's buffer and keeps the text of the last OID
// prefix: the bytes must not depend on the buffer's size, a chain deeper
// than the indentation's limit keeps 255 tabs, and objects under several
// prefixes keep OIDs of their own.
TEST_F(NativeFormats, TextBytesDoNotDependOnTheBuffer) {
    for (int i = 0; i < 5000; ++i) {
        auto* p = makeIo<t_io_point>();
        p->coords = list<ListOfDouble>(p);
        for (double x : {i * 0.1, 1e-7 * i, 1e17 + i}) p->coords->add(x);
    }
    auto* a = makeIo<t_io_all>();
    vesk_store_string(a, &a->s, (std::string(700, 'x') + "\\\"\x01" "7" + std::string(600, 'y')).c_str());
    // Every value kind, selects of reals and strings among them.
    auto* sub = makeIo<t_io_sub>();
    vesk_store_string(sub, &sub->name, std::string(39, 'n').c_str());
    vesk_test_fill_io_all(data, a, makeIo<t_io_point>(), sub, makeIo<t_io_other>(), 5, true);
    ListOfVeskObject* previous = nullptr;
    for (int i = 0; i < 300; ++i) {
        auto* l = list<ListOfVeskObject>(a);
        if (previous) previous->add(l, &VeskObject::typePtr);
        previous = l;
    }
    const std::string text = write(data, kText);
    for (uint64_t block : {1, 7, 64, 100, 600}) {
        SmallBufferOutput out(block);
        ASSERT_EQ(vesk_text_format_write(data, &out), 0);
        EXPECT_TRUE(out.all() == text) << block;
    }
    // (Searched, not matched: a failure would print the whole text.)
    EXPECT_NE(text.find(R"(\\\"\0017)"), std::string::npos);
    EXPECT_NE(text.find("\n" + std::string(255, '\t') + "(<"), std::string::npos);
    EXPECT_EQ(text.find(std::string(256, '\t')), std::string::npos);
    // Every definition "(<p-s>" names an object of its own.
    std::set<std::string> oids;
    size_t definitions = 0;
    for (size_t at = text.find("(<"); at != std::string::npos; at = text.find("(<", at + 2)) {
        ++definitions;
        oids.insert(text.substr(at, text.find('>', at) - at));
    }
    EXPECT_GT(definitions, 10300u);
    EXPECT_EQ(oids.size(), definitions);
    VeskDesign* back = read(text);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(write(back, kText) == text);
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

// More objects than one OID prefix holds, some named before the write and
// some with comments, points listed by another object ahead of their own
// records: every object comes back under its OID with its comment and its
// reals, and a second write gives the same bytes.
TEST_P(NativeFormats, ManyObjectsKeepTheirOidsAndComments) {
    VeskOIDTable* table = vesk_interface().oidTable();
    auto* all = makeIo<t_io_all>();
    all->pts = list<ListOft_io_point>(all);
    std::vector<t_io_point*> points;
    for (int i = 0; i < 3000; ++i) {
        auto* p = makeIo<t_io_point>();
        p->coords = list<ListOfDouble>(p);
        for (double x : {i * 0.5, -1.0 / (i + 1), 1e300}) p->coords->add(x);
        if (i % 7 == 0) vesk_oid_ensure(table, p);
        if (i % 500 == 3) p->setComment(("point " + std::to_string(i)).c_str());
        if (i % 3 == 0) all->pts->add(static_cast<void*>(p), &t_io_point::typePtr);
        points.push_back(p);
    }
    const uint32_t named = points[700]->oid();
    roundTrip(data);
    EXPECT_EQ(points[700]->oid(), named);
    VeskDesign* back = read_.back();
    for (t_io_point* p : points) {
        auto* q = static_cast<t_io_point*>(vesk_cast(back->findById(p->oid()), &t_io_point::typePtr));
        ASSERT_NE(q, nullptr);
        EXPECT_STREQ(q->comment(), p->comment());
        ASSERT_NE(q->coords, nullptr);
        ASSERT_EQ(q->coords->count(), 3u);
        for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(q->coords->get(k), p->coords->get(k));
    }
}

// Points with comments, all of them written inside a list of an object
// made after them (so walked before them): their comments still follow the
// objects, and each point comes back with its own.
TEST_P(NativeFormats, CommentsOfObjectsWrittenInsideOthers) {
    std::vector<t_io_point*> points;
    for (int i = 0; i < 40; ++i) {
        points.push_back(makeIo<t_io_point>());
        if (i % 4 == 1) points.back()->setComment(("inside " + std::to_string(i)).c_str());
    }
    auto* all = makeIo<t_io_all>();
    all->pts = list<ListOft_io_point>(all);
    for (t_io_point* p : points) all->pts->add(static_cast<void*>(p), &t_io_point::typePtr);
    VeskDesign* back = read(write(data));
    ASSERT_NE(back, nullptr);
    for (t_io_point* p : points) {
        VeskObject* q = back->findById(p->oid());
        ASSERT_NE(q, nullptr);
        EXPECT_STREQ(q->comment(), p->comment());
    }
}

}  // namespace

namespace {

// A copy of `bytes` with `count` bytes at the first occurrence of `at`
// (plus `offset`) replaced by `with`; the test fails when `at` is missing.
std::string patched(const std::string& bytes, const std::string& at, size_t offset, const std::string& with) {
    const size_t p = bytes.find(at);
    if (p == std::string::npos) {
        ADD_FAILURE() << "pattern not found";
        return bytes;
    }
    std::string r = bytes;
    r.replace(p + offset, with.size(), with);
    return r;
}
std::string cutAfter(const std::string& bytes, const std::string& at, size_t offset) {
    const size_t p = bytes.find(at);
    EXPECT_NE(p, std::string::npos);
    return bytes.substr(0, p == std::string::npos ? bytes.size() : p + offset);
}
std::string b(std::initializer_list<int> v) {
    std::string s;
    for (int x : v) s.push_back(static_cast<char>(x));
    return s;
}

// Malformed binary files: each a small change to a good one, with the
// message it must give; none may read past its bytes or size anything
// from a bogus count, and none leaves a design behind.
TEST_F(NativeFormats, MalformedBinaryFiles) {
    auto* p = makeIo<t_io_point>();
    vesk_store_string(p, &p->name, "NAME");
    p->coords = list<ListOfDouble>(p);
    p->coords->add(1.5);
    auto* a = makeIo<t_io_all>();
    a->sel = vesk_make_in_design<t_io_select>(data, nullptr);
    a->sel->chooseAndStore("_length", 25.4);
    const std::string good = write(data, kBinary);
    ASSERT_NE(read(good), nullptr);
    const std::string name = b({0, 0, 0, 4}) + "NAME";
    const std::string one5 = b({0x3F, 0xF8, 0, 0, 0, 0, 0, 0});
    const std::string len254 = b({0x40, 0x39, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66});
    const std::string ioSchema = b({0x01, 0x04, 0x07, 0, 0, 0, 9}) + "io_schema";  // the first record
    const std::string ff = b({0xFF, 0xFF, 0xFF, 0xFF});
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;  // the start of the messages; "" none
    } cases[] = {
        {"no record at all", "Format = \"standard_3.0\"\n\x05\x06", ""},
        {"design record without 0x04", "Format = \"standard_3.0\"\n\x01\x05", "error: Unknown object marker."},
        {"end inside a string", cutAfter(good, name, 6), "error: IO error or EOF reading string"},
        {"string length 0xFFFFFFFF", patched(good, name, 0, ff), "error: IO error or EOF reading string"},
        {"aggregate count 0xFFFFFFFF", patched(good, one5, -4, ff),
         "error: Aggregate of 4294967295 elements is too large."},
        {"aggregate count beyond the file", patched(good, one5, -4, b({0x7F, 0xFF, 0xFF, 0xFF})),
         "error: IO error or EOF reading real"},
        {"aggregate count beyond int", patched(good, one5, -4, b({0x80, 0, 0, 1})),
         "error: Aggregate of 2147483649 elements is too large."},
        {"end inside a real", cutAfter(good, one5, 3), "error: IO error or EOF reading real"},
        {"select member 0xFFFFFFFF", patched(good, len254, -4, ff), "error: Unknown type for OR Attribute."},
        {"select member one past the last", patched(good, len254, -4, b({0, 0, 0, 99})),
         "error: Unknown type for OR Attribute."},
        {"unknown object marker", patched(good, ioSchema, 1, b({0x09})),
         "error: Unknown object marker."},
        {"unknown OID tag", patched(good, ioSchema, 16, b({0x09})), "error: Could not read object identifier."},
        {"OID of a position never given", patched(good, ioSchema, 16, b({0x01, 0x7F, 0xF0, 0, 1})),
         "error: Bad Object Identifier."},
        {"end inside an OID", cutAfter(good, ioSchema, 26), "error: IO error or EOF reading OID"},
        {"0x08 to an object never read", good + b({0x01, 0x08, 0x01, 0, 0, 0x0F, 0xFF}),
         "error: Could not resolve reference to \"\" #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string messages;
        const std::string name = "native_back_" + std::to_string(counter_);
        VeskDesign* d = read(c.bytes, &messages, c.bytes.size() % 2 ? 61 : 4096);
        EXPECT_EQ(d, nullptr);
        EXPECT_EQ(vesk_interface().findLoadedDesign(name.c_str()), nullptr);
        if (*c.message)
            EXPECT_THAT(messages, HasSubstr(std::string(name) + ": " + c.message));
        else
            EXPECT_EQ(messages, "");
    }
}

// Aggregates of reals and integers are read a run of values at a time from
// the stream's buffer: values split by the buffer's end (blocks of 61 and
// 29 bytes) and long runs come back exact, and a file that ends
// between or inside the values gives the value's message and no design.
TEST_F(NativeFormats, NumberAggregatesReadInRuns) {
    auto* p = makeIo<t_io_point>();
    p->coords = list<ListOfDouble>(p);
    for (int i = 0; i < 3000; ++i) p->coords->add(i * 0.37 - 1e-9 * i * i);
    auto* a = makeIo<t_io_all>();
    a->ints = list<ListOfInteger>(a);
    for (int32_t i = 0; i < 1500; ++i) a->ints->add(static_cast<int32_t>(static_cast<uint32_t>(i) * 2654435761u));
    const std::string good = write(data, kBinary);
    for (uint64_t block : {4096u, 61u, 29u}) {
        SCOPED_TRACE(block);
        VeskDesign* back = read(good, nullptr, block);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(write(back, kBinary) == good);
        auto* p2 = firstOf<t_io_point>(back, "t_io_point");
        ASSERT_NE(p2, nullptr);
        ASSERT_EQ(p2->coords->count(), 3000u);
        EXPECT_EQ(p2->coords->get(2999), p->coords->get(2999));
    }
    // The reals start after their count 3000, the integers after 1500.
    const size_t reals = good.find(b({0, 0, 0x0B, 0xB8})) + 4;
    const size_t ints = good.find(b({0, 0, 0x05, 0xDC})) + 4;
    ASSERT_LT(reals, good.size());
    ASSERT_LT(ints, good.size());
    struct Case {
        size_t cut;
        const char* message;
    } cases[] = {
        {reals, "error: IO error or EOF reading real"},
        {reals + 8 * 1000, "error: IO error or EOF reading real"},
        {reals + 8 * 2999 + 5, "error: IO error or EOF reading real"},
        {ints + 4 * 700, "error: IO error or EOF reading integer"},
        {ints + 4 * 1499 + 3, "error: IO error or EOF reading integer"},
    };
    for (const Case& c : cases)
        for (uint64_t block : {4096u, 61u}) {
            SCOPED_TRACE(std::to_string(c.cut) + " " + std::to_string(block));
            std::string messages;
            const std::string name = "native_back_" + std::to_string(counter_);
            EXPECT_EQ(read(good.substr(0, c.cut), &messages, block), nullptr);
            EXPECT_THAT(messages, HasSubstr(name + ": " + c.message));
        }
}

// Objects under many OID prefixes, read in runs that alternate between
// them, are each found again by their OID; a list of them all, read in
// blocks far smaller than its count, grows to hold them in order.
TEST_F(NativeFormats, ObjectsUnderManyPrefixesAreFoundByTheirOids) {
    auto* all = makeIo<t_io_all>();
    all->pts = list<ListOft_io_point>(all);
    for (int i = 0; i < 9000; ++i) {
        auto* p = makeIo<t_io_point>();
        p->coords = list<ListOfDouble>(p);
        p->coords->add(i);
        all->pts->add(p, &t_io_point::typePtr);
    }
    const std::string first = write(data, kBinary);
    VeskDesign* back = read(first, nullptr, 61);
    ASSERT_NE(back, nullptr);
    auto* all2 = firstOf<t_io_all>(back, "t_io_all");
    ASSERT_NE(all2, nullptr);
    ASSERT_EQ(all2->pts->count(), 9000u);
    for (uint32_t i = 0; i < 9000; i += 997)
        EXPECT_EQ(static_cast<t_io_point*>(all2->pts->getRaw(i))->coords->get(0), double(i));
    VeskCursor c;
    c.traverse(back);
    std::set<uint32_t> prefixes;
    uint32_t points = 0;
    while (VeskObject* o = c.next()) {
        points += o->isaType(&t_io_point::typePtr);
        prefixes.insert(o->oid() >> kVeskOidSerialBits);
        ASSERT_EQ(back->findById(o->oid()), o) << std::hex << o->oid();
    }
    EXPECT_EQ(points, 9000u);
    EXPECT_GE(prefixes.size(), 6u);
    EXPECT_TRUE(write(back, kBinary) == first);
}

// The text reader's errors: the table of small files and their messages.
// A read that fails leaves nothing registered.
TEST_F(NativeFormats, MalformedTextFiles) {
    const std::string head = "Format = \"vesk_r3.0\"\n";
    const std::string oids = "VESK_OIDS (\n\t(0 = 0x01000004D20000000000000000000000FE000000)\n)\n";
    const std::string design = "VESK_DESIGN (VeskDesign\n\tname: \"x\"\n\tschemas: (<0-1> ListOfVeskDesign\n\t\t<\"io_schema\">))\n";
    auto file = [&](const std::string& objects) { return head + oids + design + "STEP_OBJECTS (\n" + objects; };
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"no OID section", head + "VESK_DESIGN", "(2): error: \"VESK_OIDS\" keyword missing."},
        {"no paren", head + "VESK_OIDS x", "(2): error: Opening paren missing."},
        {"bad prefix", head + "VESK_OIDS ((0 = 0x12))", "(2): error: Bad OID prefix"},
        {"no design section", head + oids + "STEP_OBJECTS", "(5): error: \"VESK_DESIGN\" keyword missing."},
        {"unknown design domain", head + oids + "VESK_DESIGN (Nope", "(5): error: Domain \"Nope\" not found."},
        {"not a design domain", head + oids + "VESK_DESIGN (VeskDomain",
         "(5): error: Domain \"VeskDomain\" is not a type of VeskDesign."},
        {"no object section", head + oids + design, "(9): error: \"STEP_OBJECTS\" keyword missing."},
        {"unknown domain", file("\t(<0-2> nope)\n)"), "(10): error: Unknown domain \"nope\"."},
        {"not a definition", file("\tt_io_point\n)"), "(10): error: Must be an object definition."},
        {"end of file", file("\t(<0-2> t_io_point\n\t\tname: \"a\""), "(11): error: Closing parenthesis not found."},
        {"OID of no prefix", file("\t(<7-2> t_io_point)\n)"), "(10): error: Bad Object Identifier."},
        {"reference to nothing", file("\t(<0-2> t_io_all\n\t\tref: name)\n)"),
         "(11): error: Expecting an object type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string messages;
        const std::string name = "native_back_" + std::to_string(counter_);
        EXPECT_EQ(read(c.text, &messages, c.text.size() % 2 ? 33 : 4096), nullptr);
        EXPECT_EQ(vesk_interface().findLoadedDesign(name.c_str()), nullptr);
        EXPECT_THAT(messages, HasSubstr(name + c.message)) << c.text;
    }

    // Recoverable: an unknown attribute, a missing colon, a forward
    // reference, a local number, a comment; the rest is read.
    std::string messages;
    VeskDesign* d = read(file("\t/* note */ (<0-2> t_io_all\n\t\tnope: (a (b) c)\n\t\ti: 5\n\t\tref: <0-3>\n\t\tr: 1.5)\n"
                              "\t(<0-3> t_io_point\n\t\tname: \"p\")\n\t(<#4> t_io_other\n\t\tx: 2\n\t\tx 3 4)\n)"),
                         &messages);
    ASSERT_NE(d, nullptr) << messages;
    EXPECT_THAT(messages, HasSubstr("\"nope\" is not an attribute in \"t_io_all\", skipping value"));
    EXPECT_THAT(messages, HasSubstr("Separating colon missing."));
    VeskCursor c;
    c.traverse(d);
    c.domain(test_domain(io->io, "t_io_all"));
    auto* a = static_cast<t_io_all*>(vesk_cast(c.next(), &t_io_all::typePtr));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->i, 5);
    EXPECT_EQ(a->r, 1.5);
    ASSERT_NE(a->ref, nullptr);
    EXPECT_STREQ(a->ref->name, "p");
    VeskCursor others;
    others.traverse(d);
    others.domain(test_domain(io->io, "t_io_other"));
    auto* o = static_cast<t_io_other*>(vesk_cast(others.next(), &t_io_other::typePtr));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->x, 2.0);
}

// The edges of the 32-bit range in an integer slot, as an integer and as a
// real: -2147483648 is in range and reads as the unset marker; beyond
// either edge the value is a problem and reads as 0.
TEST_F(NativeFormats, TextIntegerEdgesOfTheRange) {
    const std::string head = "Format = \"vesk_r3.0\"\n"
                             "VESK_OIDS (\n\t(0 = 0x01000004D20000000000000000000000FE000000)\n)\n"
                             "VESK_DESIGN (VeskDesign\n\tname: \"x\"\n\tschemas: (<0-1> ListOfVeskDesign\n"
                             "\t\t<\"io_schema\">))\nSTEP_OBJECTS (\n";
    const struct {
        const char* text;
        int32_t value;
        bool problem;
    } cases[] = {
        {"-2147483649", 0, true},         {"-2147483648", INT32_MIN, false}, {"-2147483647", -2147483647, false},
        {"2147483647", 2147483647, false}, {"2147483648", 0, true},          {"-2147483648.", INT32_MIN, false},
        {"-2147483649.", 0, true},         {"2147483648.", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string messages;
        VeskDesign* d = read(head + "\t(<0-2> t_io_sub\n\t\ttag: " + c.text + ")\n)", &messages);
        ASSERT_NE(d, nullptr) << messages;
        VeskCursor cursor;
        cursor.traverse(d);
        cursor.domain(test_domain(io->io, "t_io_sub"));
        auto* sub = static_cast<t_io_sub*>(vesk_cast(cursor.next(), &t_io_sub::typePtr));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->tag, c.value);
        EXPECT_EQ(sub->isUnset(sub->getAttribute("tag")), c.value == INT32_MIN);
        EXPECT_EQ(messages.find("Problems reading integer in attribute \"tag\".") != std::string::npos, c.problem)
            << messages;
    }
}

// Tokens are taken whole from the stream's buffer where they fit and byte
// by byte where they cross its end: a file of every token form, odd ones
// included, gives the same design and the same messages (lines included)
// whatever the buffer's size.
TEST_F(NativeFormats, TextTokensReadAlikeAcrossBufferEnds) {
    const std::string text =
        "Format = \"vesk_r3.0\"\n"
        "VESK_OIDS (\n\t(0 = 0x01000004D20000000000000000000000FE000000)\n)\n"
        "VESK_DESIGN (VeskDesign\n\tname: \"x\"\n\tschemas: (<0-1> ListOfVeskDesign\n\t\t<\"io_schema\">))\n"
        "STEP_OBJECTS (\n"
        "\t/* note */ (<0-2> t_io_all /* its * comment */\n"
        "\t\tnope: (1.5E3 -2 +7 0x1F \"x\\ty\" <0-3> $ 1e 2.5e+ 7.)\n"
        "\t\ti: +42\n\t\tr: -0001.2500e+02\n\t\tf: 3.14159274\n"
        "\t\ts: \"line\nbreak \\\"q\\\" \\101\\0101 \\7x\"\n"
        "\t\tref: < 0 - 3 >\n\t\tb: true\n\t\tl: UNKNOWN\n\t\tBIN: \"30F\"\n"
        "\t\tints: (<0-6> ListOfInteger 12345678901234567890 -0 00017 2.9 +1.5 $)\n"
        "\t\t12: 5\n\t\tx 3 4)\n"
        "\t(<0-3> t_io_point\n\t\tname: \"two\nlines\"\n"
        "\t\tcoords: (<0-5> ListOfDouble\n\t\t\t0.1 1e-300 2.2250738585072014e-308 123456789012345678901234\n"
        "\t\t\t17976931348623157e292 +1.5 -0 1.2.3 00012.50 9007199254740993 1e400 1e-400 4.9e-324\n"
        "\t\t\t101.99994374422209 100.02500059893087 -24.986664740536185 0.30000000000000004 4e+ 5.5e-x))\n"
        "\t(<#4> t_io_other\n\t\tx: 2E0\n\t\tzz: 1)\n"
        ")\n";
    const std::regex name("native_back_[0-9]+");
    std::string expectedMessages;
    VeskDesign* whole = read(text, &expectedMessages);
    ASSERT_NE(whole, nullptr) << expectedMessages;
    // The local number's object gets a new prefix on every read.
    const std::regex prefix("0x[0-9A-F]{40}");
    const std::string expected = std::regex_replace(write(whole, kText), prefix, "P");
    expectedMessages = std::regex_replace(expectedMessages, name, "N");
    EXPECT_THAT(expectedMessages, HasSubstr("N(22): \"12\" is not an attribute in \"t_io_all\", skipping value"));
    EXPECT_THAT(expectedMessages, HasSubstr("N(33): \"zz\" is not an attribute in \"t_io_other\""));
    EXPECT_THAT(expected, HasSubstr("\ts: \"line\\nbreak \\\"q\\\" A\\b1 \\7x\"\n"));
    EXPECT_THAT(expected, HasSubstr("\tr: -125\n"));
    EXPECT_THAT(expected, HasSubstr("\t\t\t\t1.2345678901234569e+23\n\t\t\t\t1.7976931348623157e+308\n\t\t\t\t1.5\n"
                                    "\t\t\t\t-0\n\t\t\t\t1.2\n\t\t\t\t12.5\n\t\t\t\t9007199254740992\n\t\t\t\t0\n\t\t\t\t0\n"));
    EXPECT_THAT(expected, HasSubstr("\tints: (<0-6> ListOfint\n\t\t\t0\n\t\t\t0\n\t\t\t17\n\t\t\t2\n\t\t\t0\n\t\t\t-2147483648)"));
    for (uint64_t block = 20; block < 110; ++block) {
        SCOPED_TRACE(block);
        std::string messages;
        VeskDesign* d = read(text, &messages, block);
        ASSERT_NE(d, nullptr) << messages;
        EXPECT_EQ(std::regex_replace(messages, name, "N"), expectedMessages);
        EXPECT_EQ(std::regex_replace(write(d, kText), prefix, "P"), expected);
    }
}

// A design read from either format writes the same ISO 10303-21 data
// section as the design it was saved from: the formats lose nothing an
// exchange file carries, and the objects come back in the same order.
TEST_P(NativeFormats, ReadBackWritesTheSameExchangeFile) {
    auto* p = makeIo<t_io_point>();
    vesk_store_string(p, &p->name, "p");
    p->coords = list<ListOfDouble>(p);
    for (double x : {0.1, 2.5, -3.0}) p->coords->add(x);
    auto* a = makeIo<t_io_all>();
    auto* sub = makeIo<t_io_sub>();
    a->ref = sub;
    // The binary format has no null string: a null one reads back empty
    // (below); these are set.
    vesk_store_string(sub, &sub->name, "sub");
    vesk_store_string(a, &a->s, "s");
    vesk_store_string(a, &a->bin, "0");
    a->pts = list<ListOft_io_point>(a);
    a->pts->add(p, &t_io_point::typePtr);
    a->sel = vesk_make_in_design<t_io_select>(data, nullptr);
    a->sel->chooseAndStore("_t_io_point", static_cast<void*>(p));
    auto dataSection = [](const std::string& text) { return text.substr(text.find("DATA;")); };
    const std::string expected = dataSection(p21_text(data));
    VeskDesign* back = read(write(data));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dataSection(p21_text(back)), expected);

    auto* unnamed = makeIo<t_io_point>();
    (void)unnamed;
    back = read(write(data));
    ASSERT_NE(back, nullptr);
    VeskCursor c;
    c.traverse(back);
    c.domain(test_domain(io->io, "t_io_point"));
    t_io_point* last = nullptr;
    while (VeskObject* o = c.next()) last = static_cast<t_io_point*>(vesk_cast(o, &t_io_point::typePtr));
    ASSERT_NE(last, nullptr);
    if (GetParam().write == vesk_binary_format_write)
        EXPECT_STREQ(last->name, "");
    else
        EXPECT_EQ(last->name, nullptr);
}

// Tokens far longer than any buffer, every byte value in a string, and the
// unset markers of every kind come back as they were written.
TEST_P(NativeFormats, LongTokensEscapesAndUnsetMarkers) {
    std::string text(5000, 'x');
    for (int i = 1; i < 256; ++i) text += static_cast<char>(i), text += static_cast<char>('0' + i % 10);
    auto* a = makeIo<t_io_all>();
    vesk_store_string(a, &a->s, text.c_str());
    a->i = kVeskUnsetInt;
    a->r = kVeskUnsetReal;
    a->f = -0.0f;
    a->b = kVeskUnsetLogical;
    a->l = kVeskUnsetLogical;
    a->e = -1;
    const std::string first = roundTrip(data);
    // Read again through blocks of 61 bytes: every kind of token also
    // crosses the end of the stream buffer.
    VeskDesign* small = read(first, nullptr, 61);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(write(small) == first);
    VeskCursor c;
    c.traverse(read_.back());
    auto* a2 = static_cast<t_io_all*>(vesk_cast(c.next(), &t_io_all::typePtr));
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(std::string(a2->s), text);
    EXPECT_EQ(a2->i, kVeskUnsetInt);
    EXPECT_EQ(a2->r, kVeskUnsetReal);
    EXPECT_EQ(a2->b, kVeskUnsetLogical);
    EXPECT_EQ(a2->l, kVeskUnsetLogical);
    EXPECT_EQ(a2->e, -1);
}

// Reals come back bit for bit: doubles that need all 17 digits, floats
// that need all 9, extremes and the unset marker.
TEST_P(NativeFormats, RealsKeepEveryBit) {
    const double doubles[] = {0.1, 1.0 / 3.0, 2.0 / 3.0, 5e-324, 1.7976931348623157e308, -2.2250738585072014e-308,
                              123456789.12345678, kVeskUnsetReal};
    auto* p = makeIo<t_io_point>();
    p->coords = list<ListOfDouble>(p);
    for (double x : doubles) p->coords->add(x);
    auto* a = makeIo<t_io_all>();
    a->f = 16777217.0f / 3.0f;
    roundTrip(data);
    VeskCursor c;
    c.traverse(read_.back());
    c.domain(test_domain(io->io, "t_io_point"));
    auto* p2 = static_cast<t_io_point*>(vesk_cast(c.next(), &t_io_point::typePtr));
    ASSERT_NE(p2, nullptr);
    ASSERT_EQ(p2->coords->count(), std::size(doubles));
    for (uint32_t i = 0; i < std::size(doubles); ++i) EXPECT_EQ(p2->coords->get(static_cast<int32_t>(i)), doubles[i]);
}

// The writers report failure when they have nowhere to write or the stream
// fails, and a save through the save road then keeps the old file.
TEST_P(NativeFormats, FailedWritesAreFailures) {
    auto* a = makeIo<t_io_all>();
    vesk_store_string(a, &a->s, std::string(200000, 'y').c_str());
    EXPECT_EQ(GetParam().write(data, nullptr), 1);
    EXPECT_EQ(GetParam().write(nullptr, nullptr), 1);
    MemoryOutput failing(1000);
    EXPECT_EQ(GetParam().write(data, &failing), 1);

    ScratchDir dir;
    const std::string target = dir / "kept.vesk";
    {
        std::ofstream old(target);
        old << "the old file\n";
    }
    const char* row = GetParam().write == vesk_binary_format_write ? "veskbin" : "vesktxt";
    for (uint64_t n = 1;; ++n) {
        vesk_io_fault_at(n);
        int result = 0;
        std::string messages = captureMessages([&] { result = vesk_save_design(data, target.c_str(), row); });
        const uint64_t hits = vesk_io_fault_hits();
        vesk_io_fault_at(0);
        if (hits == 0) break;
        EXPECT_NE(result, 0) << n;
        EXPECT_EQ(readFile(target), "the old file\n") << n;
        EXPECT_THAT(messages, testing::ContainsRegex("Unable to (save|rename) file")) << n;
    }
    int saved = 1;
    VeskDesign* back = nullptr;
    captureMessages([&] { saved = vesk_save_design(data, target.c_str(), row); });
    ASSERT_EQ(saved, 0);
    EXPECT_EQ(readFile(target), write(data));
    // And it reads back through the file road.
    captureMessages([&] { back = vesk_read_file(target.c_str()); });
    ASSERT_NE(back, nullptr);
    read_.push_back(back);
    EXPECT_STREQ(back->format(), row);
}

// The per-file prefix table grows from its capacity (whatever its count)
// to hold any position a process can have, and refuses the rest.
TEST(NativePrefixTable, GrowsToThePositionAndRefusesTheImpossible) {
    VeskIOEnv env(nullptr);
    EXPECT_EQ(env.translate(0, 5), 0u);
    ASSERT_TRUE(env.setPrefix(5000, 7u << 12));
    EXPECT_GE(env.capacity, 5001u);
    EXPECT_EQ(env.count, 5001u);
    EXPECT_EQ(env.translate(5000, 0x1234), (7u << 12) | 0x234);
    EXPECT_EQ(env.translate(5001, 1), 0u);
    EXPECT_TRUE(env.appendPrefix(9u << 12));
    EXPECT_EQ(env.translate(5001, 1), (9u << 12) | 1);
    EXPECT_FALSE(env.setPrefix(kVeskOidMaxRecords, 1));
    EXPECT_FALSE(env.setPrefix(0xFFFFFFFFu, 1));
    // A table that lost its buffer (capacity and count 0) grows too.
    delete[] env.prefixes;
    env.prefixes = nullptr;
    env.capacity = env.count = 0;
    ASSERT_TRUE(env.setPrefix(0, 3u << 12));
    EXPECT_EQ(env.translate(0, 1), (3u << 12) | 1);
    ASSERT_TRUE(env.setPrefix(kVeskOidMaxRecords - 1, 4u << 12));
    EXPECT_EQ(env.capacity, kVeskOidMaxRecords);
}

// Printing a persistent object writes its definition in the text format.
TEST_F(NativeFormats, DisplayPrintsTheTextDefinition) {
    auto* p = makeIo<t_io_point>();
    vesk_store_string(p, &p->name, "shown");
    testing::internal::CaptureStdout();
    p->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_THAT(shown, testing::MatchesRegex("\n\\(<[0-9]+-[0-9]+> t_io_point\n\tname: \"shown\"\n\tcoords: \\$\\)\n\n"));
}

}  // namespace

namespace {

// Designs whose extents are not all met at the top level of the file:
// each must give the same bytes on write, read, write again. Extents are
// walked newest first, so the objects are made in reverse of the walk.
struct OrderCase {
    const char* name;
    void (*build)(VeskDesign* data);
};

ListOfVeskObject* listIn(VeskDesign* d, std::initializer_list<VeskObject*> items) {
    auto* l = vesk_make_in_section<ListOfVeskObject>(d->dflt_section(), nullptr, 1u);
    for (VeskObject* o : items) l->add(o, &VeskObject::typePtr);
    return l;
}
template <class T>
T* commented(T* o, const char* text) {
    o->setComment(text);
    return o;
}

const OrderCase kOrderCases[] = {
    // Walk: lists, points, others. The point is written inside the list,
    // its extent ahead of the others' extent.
    {"nested extent ahead of a top-level one",
     [](VeskDesign* d) {
         commented(vesk_make_in_design<t_io_other>(d, nullptr), "other");
         auto* p = commented(vesk_make_in_design<t_io_point>(d, nullptr), "point");
         commented(listIn(d, {p}), "list");
     }},
    // One extent: the first list holds the third, so the third is written
    // before the second.
    {"extent partly nested",
     [](VeskDesign* d) {
         auto* l1 = listIn(d, {});
         auto* l2 = commented(listIn(d, {}), "second");
         auto* l3 = commented(listIn(d, {}), "third");
         l1->add(l3, &VeskObject::typePtr);
         (void)l2;
     }},
    // Walk: lists, alls, points, others. Both points are written inside
    // others of two extents; the second point's comment must still follow
    // the first's, and both come before the other's.
    {"nested extent reached from two extents",
     [](VeskDesign* d) {
         commented(vesk_make_in_design<t_io_other>(d, nullptr), "other");
         auto* p1 = commented(vesk_make_in_design<t_io_point>(d, nullptr), "p1");
         auto* p2 = commented(vesk_make_in_design<t_io_point>(d, nullptr), "p2");
         vesk_make_in_design<t_io_all>(d, nullptr)->ref = p1;
         listIn(d, {p2});
     }},
    // Walk: lists, points, others. The first list holds the third, which
    // holds a point; the second list is commented, as are both nested ones.
    {"nested within nested, one extent and another",
     [](VeskDesign* d) {
         commented(vesk_make_in_design<t_io_other>(d, nullptr), "other");
         auto* p = commented(vesk_make_in_design<t_io_point>(d, nullptr), "point");
         auto* l1 = listIn(d, {});
         commented(listIn(d, {}), "second");
         auto* l3 = commented(listIn(d, {p}), "third");
         l1->add(l3, &VeskObject::typePtr);
     }},
};

TEST_P(NativeFormats, ExtentOrderRoundTrips) {
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE(c.name);
        auto* d = new VeskDesign(c.name, writer->writer);
        d->useSchema(io->io);
        read_.push_back(d);
        c.build(d);
        const std::string first = write(d);
        VeskDesign* back = read(first);
        ASSERT_NE(back, nullptr);
        const std::string second = write(back);
        EXPECT_TRUE(second == first);
        // Once read, the order is settled.
        VeskDesign* again = read(second);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(write(again) == second);
    }
}


// A design of two data sections comes back as one section: the file does
// not say where one section ends, and a domain with objects in both cannot
// keep its objects in one run between the others' (the first section's
// point, the second's other and point). The first rewrite may differ; from
// then on the order is settled.
TEST_P(NativeFormats, SeveralSectionsSettleAfterOneRewrite) {
    for (bool commentedOnes : {false, true}) {
        SCOPED_TRACE(commentedOnes);
        auto* d = new VeskDesign(("sections_" + std::to_string(counter_++)).c_str(), writer->writer);
        d->useSchema(io->io);
        read_.push_back(d);
        auto* p1 = vesk_make_in_design<t_io_point>(d, nullptr);
        auto* second = new VeskDesignSection(kVeskDataSection, d);
        auto* p2 = vesk_make_in_section<t_io_point>(second, nullptr);
        auto* o = vesk_make_in_section<t_io_other>(second, nullptr);
        auto* l = vesk_make_in_section<ListOfVeskObject>(second, nullptr, 1u);
        l->add(static_cast<VeskObject*>(p1), &VeskObject::typePtr);
        if (commentedOnes)
            for (VeskObject* x : std::initializer_list<VeskObject*>{p1, p2, o}) x->setComment("c");
        const std::string first = write(d);
        VeskDesign* back = read(first);
        ASSERT_NE(back, nullptr);
        const std::string rewrite = write(back);
        VeskDesign* again = read(rewrite);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(write(again) == rewrite);
        // Every object is there under its OID.
        for (VeskObject* x : std::initializer_list<VeskObject*>{p1, p2, o, l}) EXPECT_NE(again->findById(x->oid()), nullptr);
    }
}

// Small random designs of lists, points and others, the lists holding any
// of them and a third of all objects commented: the same bytes after
// every read. Every fourth design spreads its objects over two data
// sections: its first rewrite may differ (above), the next ones may not.
TEST_P(NativeFormats, RandomReferenceOrdersRoundTrip) {
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    int settledLater = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        auto* d = new VeskDesign(("random_" + std::to_string(counter_++)).c_str(), writer->writer);
        d->useSchema(io->io);
        read_.push_back(d);
        VeskDesignSection* sections[2] = {d->dflt_section(), nullptr};
        const bool several = round % 4 == 3;
        if (several) sections[1] = new VeskDesignSection(kVeskDataSection, d);
        std::vector<VeskObject*> objects;
        std::vector<ListOfVeskObject*> lists;
        const uint32_t count = 2 + next(9);
        for (uint32_t i = 0; i < count; ++i) {
            VeskDesignSection* s = sections[several ? next(2) : 0];
            VeskObject* o;
            switch (next(3)) {
                case 0: o = vesk_make_in_section<t_io_point>(s, nullptr); break;
                case 1: o = vesk_make_in_section<t_io_other>(s, nullptr); break;
                default:
                    lists.push_back(vesk_make_in_section<ListOfVeskObject>(s, nullptr, 1u));
                    o = lists.back();
                    break;
            }
            if (next(3) == 0) o->setComment(("c" + std::to_string(i)).c_str());
            objects.push_back(o);
        }
        for (ListOfVeskObject* l : lists)
            for (uint32_t k = next(3); k > 0; --k) l->add(objects[next(count)], &VeskObject::typePtr);
        const std::string first = write(d);
        VeskDesign* back = read(first);
        ASSERT_NE(back, nullptr);
        const std::string second = write(back);
        if (!several) {
            ASSERT_TRUE(second == first);
            continue;
        }
        settledLater += second != first;
        VeskDesign* again = read(second);
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(write(again) == second);
    }
    // The two-section designs do meet orders one section cannot give.
    EXPECT_GT(settledLater, 0);
}

}  // namespace

namespace {

// A design as an exchange file reads in: the file lists the points, their
// lists and the objects holding them before those objects, so the
// referred extents come first in the walk.
std::string exchangeFileOfTwoPointLists(VeskDesign* data) {
    for (int k = 0; k < 2; ++k) {
        auto* a = vesk_make_in_design<t_io_all>(data, nullptr);
        vesk_store_string(a, &a->s, k ? "second" : "first");
        // The binary format has no null string: these read back empty.
        vesk_store_string(a, &a->bin, "0");
        a->pts = vesk_test_list<ListOft_io_point>(a);
        for (int i = 0; i < 3; ++i) {
            auto* p = vesk_make_in_design<t_io_point>(data, nullptr);
            vesk_store_string(p, &p->name, "");
            p->coords = vesk_test_list<ListOfDouble>(p);
            for (double x : {1.0 * i, 0.5 * k, -2.25}) p->coords->add(x);
            a->pts->add(p, &t_io_point::typePtr);
        }
    }
    return p21_text(data);
}


}  // namespace

// A design read from an exchange file walks the points before the objects
// that hold them. Its binary file still writes each point inside the list
// that refers to it (0x05, no domain named): only the design record and
// the two top-level objects name the schema, not every point and list. The
// file reads back to the same instances and writes the same bytes again.
TEST_F(NativeFormats, ReadDesignWritesReferredObjectsInsideTheirReferrers) {
    const std::string exchange = exchangeFileOfTwoPointLists(data);
    ASSERT_LT(exchange.find("T_IO_POINT"), exchange.find("T_IO_ALL"));
    VeskDesign* fromFile = read(exchange);
    ASSERT_NE(fromFile, nullptr);
    const std::string binary = write(fromFile, kBinary);
    EXPECT_EQ(text_occurrences(binary, "io_schema"), 3u);
    VeskDesign* back = read(binary);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(write(back, kBinary) == binary);
    EXPECT_EQ(p21_instances_masked(p21_text(back)), p21_instances_masked(exchange));
}
