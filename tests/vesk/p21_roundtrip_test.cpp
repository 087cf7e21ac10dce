// Round trips through the ISO 10303-21 writer and reader: a file the
// writer emits reads back into a design that writes the same bytes again
// (time stamp masked), for every value kind, both instance forms, every
// writer setting that changes the text, edition-3 sections, anchors and
// external references.
//
// A design read back walks its instances in the file's order, so a write
// with the default numbering gives the same text; so does a write that
// keeps the numbers read, in number order.
#include <gmock/gmock.h>

#include <set>

#include "io_fixture.h"
#include "vesk/external.h"

using testing::HasSubstr;

namespace {

std::string fixturePath(const char* name) {
    return std::string(VESK_TEST_FIXTURES) + "/" + name;
}

// The schema hook of the tests: every schema that can be found is used,
// the others are passed over (the real start-up recognises them).
int32_t lenientSchemas(VeskDesign* design, ListOfString* names) {
    for (uint32_t i = 0; names && i < names->count(); ++i)
        if (VeskDesign* schema = vesk_p21_find_schema(names->at(i))) design->addSchema(schema);
    return 0;
}

class P21RoundTrip : public WriterTest {
  protected:
    void SetUp() override {
        WriterTest::SetUp();
        io = &vesk_test_io_schemas();
        savedHook = vesk_p21_schema_hook;
        vesk_p21_schema_hook = lenientSchemas;
    }
    void TearDown() override {
        vesk_p21_schema_hook = savedHook;
        for (VeskDesign* d : read_) delete d;
        WriterTest::TearDown();
    }

    // Reads the text into a new design (kept until the end of the test);
    // messages are returned through `messages`, or must be none.
    VeskDesign* read(const std::string& text, std::string* messages = nullptr) {
        MessageCapture capture;
        const std::string name = "read_back_" + std::to_string(read_.size());
        MemoryInputStream in(text, name.c_str());
        VeskP21Reader reader;
        VeskDesign* d = reader.read(&in, name.c_str());
        if (messages)
            *messages = capture.text();
        else
            EXPECT_EQ(capture.text(), "") << text;
        if (d) read_.push_back(d);
        return d;
    }
    // Writes the design keeping its numbers in number order.
    std::string writeKept(VeskDesign* d) {
        vesk_p21_keep_numbers = true;
        vesk_p21_sorted = true;
        std::string text = mask_time_stamp(p21_text(d));
        vesk_p21_keep_numbers = false;
        vesk_p21_sorted = false;
        return text;
    }
    // Write, read, write again: the same text with the default numbering
    // and with the numbers read kept; returns the text. `messages` (when
    // given) receives the reader's messages instead of requiring none.
    std::string expectRoundTrip(VeskDesign* d, std::string* messages = nullptr) {
        const std::string first = mask_time_stamp(p21_text(d));
        VeskDesign* back = read(first, messages);
        if (!back) {
            ADD_FAILURE() << "no design read back from\n" << first;
            return first;
        }
        EXPECT_EQ(mask_time_stamp(p21_text(back)), first);
        EXPECT_EQ(writeKept(back), first);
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
    VeskP21SchemaHook savedHook = nullptr;
    std::vector<VeskDesign*> read_;
};

// The writer's golden files read back and write the very same bytes.
TEST_F(P21RoundTrip, GoldenFilesWriteTheSameBytes) {
    for (const char* name : {"p21_values.stp", "p21_sections.stp"}) {
        SCOPED_TRACE(name);
        const std::string golden = readFile(fixturePath(name));
        ASSERT_FALSE(golden.empty());
        VeskDesign* d = read(golden);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(writeKept(d), golden);
        EXPECT_EQ(mask_time_stamp(p21_text(d)), golden);
    }
}

// Every value kind of the io schema, set and unset: values, references in
// every position, selects down to a nested select, aggregates of values,
// references, aggregates and selects.
TEST_F(P21RoundTrip, EveryValueKind) {
    data->useSchema(io->io);
    auto* p = makeIo<t_io_point>();
    vesk_store_string(p, &p->name, "point");
    p->coords = list<ListOfDouble>(p);
    for (double x : {1.0, -0.5, 1e-300, 123456789012345.0}) p->coords->add(x);
    auto* sub = makeIo<t_io_sub>();
    sub->tag = -2147483647;
    auto* other = makeIo<t_io_other>();
    other->x = 2.0 / 3.0;

    auto* a = makeIo<t_io_all>();
    a->i = 2147483647;
    a->r = -1.5e-7;
    a->f = 3.25f;
    a->b = kVeskFalse;
    a->l = kVeskUnknown;
    vesk_store_string(a, &a->s,
                      "line\nfeed 'quoted' \\ back \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end.");
    vesk_test_fill_io_all(data, a, p, sub, other, -2147483647, false);
    a->flags = list<ListOfBoolean>(a);
    a->flags->add(kVeskTrue);
    a->flags->add(kVeskFalse);

    auto* unset = makeIo<t_io_all>();
    unset->i = kVeskUnsetInt;
    unset->r = kVeskUnsetReal;
    unset->b = unset->l = kVeskUnsetLogical;
    unset->strs = list<ListOfString>(unset);  // empty, not unset

    const std::string text = expectRoundTrip(data);
    // The kinds the text must show, so that the round trip covers them.
    for (const char* part :
         {"T_IO_ALL(2147483647,-1.5E-7,3.25,.F.,.U.,", "\"30F\",.BLUE.,", "DOUBLE(25.4)", "INT(-3)",
          "VESKSTR('it''s')", "T_IO_COLOR(.GREEN.)", "FLOAT(0.25)", "(.RED.,.BLUE.)", "(.T.,.F.)",
          "(0,-1,2147483647,-2147483647)", "'two words')",
          "T_IO_ALL($,$,0.,$,$,$,$,$,$,$,$,(),$,$,$,$,$)", "T_IO_SUB($,$,-2147483647)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
}

// The writer settings that change the text: each setting's file reads back
// and writes the same bytes under the same setting.
TEST_F(P21RoundTrip, EveryWriterSettingThatChangesTheText) {
    w_item* a = item("first item with a name long enough to need a line break somewhere");
    auto* p = make<w_point>();
    vesk_store_string(p, &p->name, "p");
    p->coords = vesk_make_in_section<ListOfDouble>(p->section(), nullptr, 0u);
    for (double x : {0.1, 0.2, 0.30000000000000004}) p->coords->add(x);
    auto* v = make<w_values>();
    vesk_store_string(v, &v->s, "caf\xC3\xA9 \xE2\x82\xAC");
    v->ref = p;
    v->sel = vesk_make_in_section<w_measure>(v->section(), nullptr);
    auto* ratio = vesk_make_in_section<w_ratio>(v->section(), nullptr);
    ratio->chooseAndStore("_flag", kVeskTrue);
    v->sel->chooseAndStore("_w_ratio", static_cast<void*>(ratio));
    v->measures = vesk_make_in_section<ListOfw_measure>(v->section(), nullptr, 0u);
    auto* m = vesk_make_in_section<w_measure>(v->section(), nullptr);
    m->chooseAndStore("_w_item", static_cast<void*>(a));
    v->measures->add(m, &w_measure::typePtr);
    auto* both = make<w_item_and_w_tag>();
    vesk_store_string(both, &both->name, "both");
    both->tag = 3;
    make<w_derived>()->extra = 2.5;

    struct Setting {
        const char* name;
        void (*apply)();
        const char* messages;  // what the reader says about such a file
    } settings[] = {
        {"defaults", [] {}, ""},
        {"conformance class 2", [] { vesk_p21_conformance_class = 2; }, ""},
        {"level 1", [] { vesk_p21_edition = 1; }, ""},
        {"level 3", [] { vesk_p21_edition = 3; }, ""},
        {"no line breaks", [] { vesk_p21_line_limit = 0; }, ""},
        {"short lines", [] { vesk_p21_line_limit = 20; }, ""},
        {"precision 6", [] { vesk_p21_real_precision = 6; }, ""},
        // Bytes above 0x7F are not text before edition 3: counted, kept.
        {"UTF-8 strings", [] { vesk_p21_utf8_strings = true; },
         "warning: Non-ASCII characters in file. (5 occurrences)\n"},
        {"raw strings", [] { vesk_p21_raw_strings = true; },
         "warning: Non-ASCII characters in file. (5 occurrences)\n"},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        WriterSettings restore;
        s.apply();
        std::string messages;
        expectRoundTrip(data, &messages);
        if (*s.messages) {
            EXPECT_THAT(messages, HasSubstr(s.messages));
        } else {
            EXPECT_EQ(messages, "");
        }
    }
}

// Two data sections, one named, of two schemas, and the optional header
// instances.
TEST_F(P21RoundTrip, DataSectionsAndHeaderInstances) {
    static VeskSchemaNameRecord* one = vesk_schema_name_register(nullptr, "writer_schema", 0);
    static VeskSchemaNameRecord* two = vesk_schema_name_register(nullptr, "rt_two_schema", 0);
    data->setSchemaNameRecord(one);
    item("first section");
    auto* section = new VeskDesignSection(kVeskDataSection, data);
    section->setName("second, named");
    section->setSchemaName(two);
    auto* it = vesk_make_in_section<w_item>(section, nullptr);
    vesk_store_string(it, &it->name, "second section");
    VeskDesignSection* header = data->header_section();
    vesk_make_in_section<file_population>(header, nullptr)->governing_schema("WRITER_SCHEMA");
    vesk_make_in_section<section_language>(header, nullptr)->default_language("en");
    const std::string text = expectRoundTrip(data);
    EXPECT_THAT(text, HasSubstr("DATA('second, named',('RT_TWO_SCHEMA'));"));
    EXPECT_THAT(text, HasSubstr("FILE_POPULATION('WRITER_SCHEMA',$,$);"));
}

// Level 4: anchors, and external references from a plain slot, an
// aggregate element and a select.
TEST_F(P21RoundTrip, AnchorsAndExternalReferences) {
    vesk_p21_max_edition = 4;
    w_item* a = item("anchored");
    data->addName("origin", a);
    data->addName("also", item("second"));
    VeskReference* far = vesk_reference_new(data, "other.stp#42");
    VeskReference* near = vesk_reference_new(data, "next.stp#7");
    auto* v = make<w_values>();
    vesk_reference_use_add(far, v, v->getAttribute("ref"), 0);
    v->items = vesk_make_in_section<ListOfw_item>(v->section(), nullptr, 0u);
    v->items->add(a, &w_item::typePtr);
    v->items->add(a, &w_item::typePtr);
    vesk_reference_use_add(near, v->items, vesk_object_domain(v->items)->allAttributes()->at(0), 1);
    v->items->removeAt(1);
    const std::string text = expectRoundTrip(data);
    EXPECT_THAT(text, HasSubstr("ANCHOR;\n'origin'=#"));
    EXPECT_THAT(text, HasSubstr("REFERENCE;\n#"));
    EXPECT_THAT(text, HasSubstr("='other.stp#42';"));
}

// A complex instance whose types no class combines: the reader makes the
// combination domain, and the instance writes back the same.
TEST_F(P21RoundTrip, ComplexInstanceOfANewCombination) {
    const std::string text =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
        "FILE_NAME('x','',(''),(''),'','','');\nFILE_SCHEMA(('IO_SCHEMA'));\nENDSEC;\nDATA;\n"
        "#10=(T_IO_OTHER(4.)T_IO_POINT('m',(2.))T_IO_SUB(6));\nENDSEC;\nEND-ISO-10303-21;\n";
    std::string messages;
    VeskDesign* d = read(text, &messages);
    ASSERT_NE(d, nullptr) << messages;
    const std::string first = writeKept(d);
    EXPECT_THAT(first, HasSubstr("#10=(\nT_IO_OTHER(4.)\nT_IO_POINT('m',(2.))\nT_IO_SUB(6)\n);\n"));
    EXPECT_EQ(writeKept(read(first)), first);
}

}  // namespace

namespace {

// The whole road: saved to a file through the format registry, read back
// through detection and the "step" row's reader, saved again.
TEST_F(P21RoundTrip, SaveAndReadFilesThroughTheRegistry) {
    ScratchDir dir;
    item("saved");
    auto* p = make<w_point>();
    p->coords = vesk_make_in_section<ListOfDouble>(p->section(), nullptr, 0u);
    p->coords->add(1.25);
    std::string messages = captureMessages(
        [&] { ASSERT_EQ(vesk_save_design(data, (dir / "first.stp").c_str(), nullptr), 0); });
    VeskDesign* back = nullptr;
    messages = captureMessages([&] { back = vesk_read_file((dir / "first.stp").c_str()); });
    ASSERT_NE(back, nullptr) << messages;
    read_.push_back(back);
    EXPECT_STREQ(back->name(), "first");
    EXPECT_STREQ(back->format(), "step");
    EXPECT_EQ(back->schemas()->at(0), writer->writer);
    vesk_p21_keep_numbers = vesk_p21_sorted = true;
    messages = captureMessages(
        [&] { ASSERT_EQ(vesk_save_design(back, (dir / "second.stp").c_str(), nullptr), 0); });
    EXPECT_EQ(mask_time_stamp(readFile(dir / "second.stp")),
              mask_time_stamp(readFile(dir / "first.stp")));
}

}  // namespace

namespace {

// Files as other systems write them: each is read (with the messages
// given), written, read again and written again to the same bytes.
TEST_F(P21RoundTrip, FilesFromOtherSystems) {
    vesk_p21_max_edition = 4;
    // T_IO_ALL with its slot of one entity (ref), its select (sel) and its
    // list of points (pts) given; the rest unset (a float reads back 0).
    auto all = [](const std::string& ref, const std::string& sel, const std::string& pts) {
        return "T_IO_ALL($,$,0.,$,$,$,$,$," + ref + "," + sel + ",$,$," + pts + ",$,$,$,$);\n";
    };
    struct Case {
        const char* what;
        std::string sections;  // between the header and DATA
        std::string data;
        std::vector<std::string> messages;  // of the first read; none when empty
        std::vector<std::string> written;   // in the first write
        std::string writeMessage;           // of the first write, or empty for none
    } cases[] = {
        {"quoted anchors", "ANCHOR;\n'origin'=#10;\n'none'=$;\nENDSEC;\n", "#10=T_IO_POINT('a',$);\n", {},
         {"ANCHOR;\n'origin'=#10;\n'none'=$;\nENDSEC;\n"}, ""},
        {"anchors in angle brackets", "ANCHOR;\n<origin>=#11;\n<none> = $;\n<later>=#10;\nENDSEC;\n",
         "#11=T_IO_POINT('a',$);\n#10=T_IO_POINT('b',$);\n", {},
         {"ANCHOR;\n'origin'=#10;\n'none'=$;\n'later'=#11;\nENDSEC;\n"}, ""},
        {"a malformed anchor is skipped", "ANCHOR;\n<bad name>=#10;\n<origin>=#10;\nENDSEC;\n",
         "#10=T_IO_POINT('a',$);\n",
         {"warning: Unexpected character '<'.", "error: Expecting string declaration, found unreadable token instead."},
         {"ANCHOR;\n'origin'=#10;\nENDSEC;\n"}, ""},
        {"quoted reference", "REFERENCE;\n#100='other.stp#product_1';\nENDSEC;\n", "#10=" + all("#100", "$", "$"),
         {}, {"REFERENCE;\n#11='other.stp#product_1';\nENDSEC;\n", "#10=T_IO_ALL($,$,0.,$,$,$,$,$,#11,$,"}, ""},
        {"reference in angle brackets, used in a slot and a list",
         "REFERENCE;\n#100=<other.stp#product_1>;\n#101 = <http://x.org/a.stp#b>;\nENDSEC;\n",
         "#10=T_IO_POINT('p',$);\n#11=" + all("#100", "$", "(#10,#101)"), {},
         {"REFERENCE;\n#12='other.stp#product_1';\n#13='http://x.org/a.stp#b';\nENDSEC;\n",
          "#11=T_IO_ALL($,$,0.,$,$,$,$,$,#12,$,$,$,(#10,#13),"},
         ""},
        {"a malformed reference is skipped", "REFERENCE;\n#100=<other.stp;\n#101=<b.stp#c>;\nENDSEC;\n",
         "#10=" + all("#101", "$", "$"),
         {"warning: Unexpected character '<'.", "error: Expecting string, found unreadable token instead.",
          "Could not read entity definition, ignored."},
         {"REFERENCE;\n#11='b.stp#c';\nENDSEC;\n"}, ""},
        {"a reference to an id that is nowhere", "", "#10=" + all("#200", "$", "$"),
         {"warning: Unresolved reference to instance #200."}, {"#10=T_IO_ALL($,$,0.,$,$,$,$,$,$,$,"}, ""},
        {"backslashes in a Windows path", "", "#10=T_IO_POINT('D:\\TEMP\\part.stp',$);\n",
         {"error: Unknown directive '\\T' in string.", "error: Unknown directive '\\p' in string."},
         {"#10=T_IO_POINT('D:\\\\TEMP\\\\part.stp',$);"}, ""},
        {"a select whose value could not be read", "", "#10=" + all("$", "STRING(2.5)", "$"),
         {"Problems reading string in attribute"}, {"#10=T_IO_ALL($,$,0.,$,$,$,$,$,$,$,$,"},
         "Attribute sel of #10: select value VeskSTR is unset.  Writing as NULL."},
        {"ids beyond 32 bits name nothing", "",
         "#4000000000=T_IO_POINT('a',$);\n#99999999999=T_IO_POINT('b',$);\n#3=" +
             all("#99999999999", "#0099999999999", "(#4000000000,#99999999999,#5000000000)"),
         {"error: Entity ID '#99999999999' too large, ignored", "Unresolved reference to instance #5000000000.",
          "Unresolved reference to instance #99999999999."},
         {"#10=T_IO_POINT('a',$);\n#11=T_IO_ALL($,$,0.,$,$,$,$,$,$,$,$,$,(#10,$,$),"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'4;1');\n"
                                 "FILE_NAME('x','',(''),(''),'','','');\nFILE_SCHEMA(('IO_SCHEMA'));\nENDSEC;\n" +
                                 c.sections + "DATA;\n" + c.data + "ENDSEC;\nEND-ISO-10303-21;\n";
        std::string messages;
        VeskDesign* d = read(text, &messages);
        ASSERT_NE(d, nullptr) << messages;
        if (c.messages.empty()) {
            EXPECT_EQ(messages, "");
        }
        for (const std::string& m : c.messages) EXPECT_THAT(messages, HasSubstr(m));
        // Each unresolved id is reported once, however often it is used.
        std::set<std::string> unresolved;
        for (size_t at = messages.find("Unresolved reference"); at != std::string::npos;
             at = messages.find("Unresolved reference", at + 1))
            EXPECT_TRUE(unresolved.insert(messages.substr(at, messages.find('\n', at) - at)).second) << messages;
        std::string first;
        const std::string writeMessages = captureMessages([&] { first = mask_time_stamp(p21_text(d)); });
        if (c.writeMessage.empty()) {
            EXPECT_EQ(writeMessages, "");
        } else {
            EXPECT_THAT(writeMessages, HasSubstr(c.writeMessage));
        }
        for (const std::string& w : c.written) EXPECT_THAT(first, HasSubstr(w));
        VeskDesign* back = read(first);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(mask_time_stamp(p21_text(back)), first);
    }
}

}  // namespace
