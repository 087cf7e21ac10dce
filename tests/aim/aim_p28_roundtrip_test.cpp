// AIM data through the XML (ISO 10303-28) writer and reader, plain and
// zipped, and through the zipped ISO 10303-21 format: a design is written
// as an exchange file, read back, written as XML, read from the XML, and
// written as an exchange file again: the two exchange files must be the
// same bytes (the header as read is kept). The XML of the design read from
// XML must also be the XML it was read from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "aim_counts.h"
#include "aim_designs.h"
#include "aim_fixture.h"
#include "bench/toolpath_workload.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/p28_formats.h"
#include "vesk/formats/p28_reader.h"
#include "vesk/formats/p28_writer.h"

namespace {

class AimP28 : public testing::Test {
protected:
    static void SetUpTestSuite() {
        aim_schema_setup();
        vesk_register_p28_formats();
    }
    void SetUp() override {
        schema_ = aim_schema_design();
        ASSERT_NE(schema_, nullptr);
        design_ = new VeskDesign("aim_p28", schema_);
    }
    void TearDown() override {
        vesk_keep_header = false;
        for (VeskDesign* d : read_) delete d;
        delete design_;
    }

    static std::string writeP21(VeskDesign* d) {
        MessageCapture capture;
        MemoryOutput out;
        EXPECT_EQ(vesk_p21_write(d, &out), 0);
        EXPECT_EQ(capture.text(), "");
        return out.all();
    }
    static std::string writeP28(VeskDesign* d) {
        MessageCapture capture;
        MemoryOutput out;
        EXPECT_EQ(vesk_p28_write(d, &out), 0);
        EXPECT_EQ(capture.text(), "");
        return out.all();
    }
    // Read with the reader; small blocks put names and texts across refills.
    VeskDesign* read(VeskDesign* (*reader)(VeskInputStream*), const std::string& text, uint64_t block = 4096) {
        MessageCapture capture;
        const std::string name = "back_" + std::to_string(read_.size());
        MemoryInput in(text, block, name.c_str());
        VeskDesign* d = reader(&in);
        EXPECT_EQ(capture.text(), "");
        if (d) read_.push_back(d);
        return d;
    }

    // The exchange file of the design, through XML and back: the same bytes.
    // Returns the design read from the XML.
    VeskDesign* throughXml(VeskDesign* built, uint64_t block = 4096) {
        const std::string p21 = writeP21(built);
        VeskDesign* fromP21 = read(vesk_p21_read, p21);
        if (!fromP21) return nullptr;
        vesk_keep_header = true;
        const std::string xml = writeP28(fromP21);
        VeskDesign* fromXml = read(vesk_p28_read, xml, block);
        if (!fromXml) {
            ADD_FAILURE() << "nothing read from the XML";
            return nullptr;
        }
        EXPECT_EQ(aim_first_difference(p21, writeP21(fromXml)), "");
        EXPECT_EQ(aim_first_difference(xml, writeP28(fromXml)), "");
        vesk_keep_header = false;
        return fromXml;
    }

    VeskDesign* schema_ = nullptr;
    VeskDesign* design_ = nullptr;
    std::vector<VeskDesign*> read_;
};

TEST_F(AimP28, EveryKindOfValueThroughXml) {
    aim_build_spread(design_);
    // Small blocks: element names, ids and texts split across refills.
    for (uint64_t block : {4096u, 7u}) {
        SCOPED_TRACE(block);
        VeskDesign* back = throughXml(design_, block);
        ASSERT_NE(back, nullptr);
    }
}

// With the namespace hook of the schema start-up, every instance element
// is in the application protocol's namespace; the reader follows it.
TEST_F(AimP28, DefaultNamespaceFromTheHook) {
    aim_build_spread(design_);
    vesk_p28_namespace_hook([](VeskDesign*, VeskDesign*) -> const char* { return "urn:oid:1.0.10303.238.1.0.1"; });
    const std::string xml = writeP28(design_);
    EXPECT_NE(xml.find("<iso_10303_28_terse xmlns=\"urn:oid:1.0.10303.238.1.0.1\" xmlns:exp="), std::string::npos);
    EXPECT_NE(throughXml(design_), nullptr);
    vesk_p28_namespace_hook(nullptr);
}

TEST_F(AimP28, GoldenForms) {
    const AimSpread s = aim_build_spread(design_);
    (void)s;
    const std::string xml = writeP28(design_);
    for (const char* part : {
             // No namespace hook installed: no default namespace.
             "\n<iso_10303_28_terse xmlns:exp=\"urn:oid:1.0.10303.28.2.1.1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "schema=\"step_manufacturing_schema\">",
             // An inline list of reals, dots escaped.
             "Coordinates=\"0&#46;1 -2&#46;5e-09 123456789&#46;125\"",
             // A logical unknown, an enumerator in lower case.
             "Self_intersect=\"unknown\"",
             "Knot_spec=\"piecewise_bezier_knots\"",
             // A complex instance and its parts.
             "<exp:complexEntity id=\"id",
             // A select holding a typed real, and one holding an entity.
             "<Parameter_value-wrapper>1</Parameter_value-wrapper>",
             "ref=\"id",
             "xsi:nil=\"true\"/>",
             // Non-ASCII text as UTF-8.
             "Last_name=\"M\xC3\xBCller\"",
             // A list of strings as elements.
             "<Prefix_titles>\n",
             "<exp:string-wrapper>Dr&#46;</exp:string-wrapper>",
         })
        EXPECT_NE(xml.find(part), std::string::npos) << part;
}

TEST_F(AimP28, EveryInstantiableClassBareAndFilledThroughXml) {
    for (bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "filled" : "bare");
        delete design_;
        design_ = new VeskDesign("aim_sweep", schema_);
        EXPECT_EQ(aim_make_every_class(schema_, design_, fill), kAimEntityCount - kAimAbstractEntityCount);
        EXPECT_NE(throughXml(design_), nullptr);
    }
}

TEST_F(AimP28, EverySelectAlternativeThroughXml) {
    uint32_t selects = 0;
    EXPECT_GT(aim_fill_every_select_alternative(schema_, design_, &selects), kAimAlternativeCount * 8 / 10);
    EXPECT_NE(throughXml(design_), nullptr);
}

// Control characters, XML's special characters and text beyond Latin-1 in
// strings come back byte for byte.
TEST_F(AimP28, StringsComeBackByteForByte) {
    const std::vector<std::string> texts = {
        "tab\there, line\nfeed, cr\r, bell\x07, bs\x08, vt\x0b, ff\x0c, esc\x1b",
        "<a href=\"x\">&amp; 'q'</a> -- ...",
        "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA7 \xE4\xB8\xAD\xE6\x96\x87",
        "\xF3\xB0\x80\x83 private use kept",
        "",
    };
    std::vector<stp_person*> people;
    for (const std::string& t : texts) {
        auto* p = vesk_make_in_design<stp_person>(design_, nullptr);
        p->id(t.c_str());
        people.push_back(p);
    }
    VeskDesign* back = throughXml(design_);
    ASSERT_NE(back, nullptr);
    std::vector<std::string> got;
    VeskDomain* person = vesk_find_domain(schema_, "person");
    VeskCursor cursor;
    cursor.traverse(back);
    while (VeskObject* o = cursor.next())
        if (vesk_object_domain(o) == person) got.emplace_back(static_cast<stp_person*>(o->objectStart())->id());
    EXPECT_EQ(got, texts);
}

// The benchmark's toolpath files: thousands of points in polylines.
TEST_F(AimP28, ToolpathFileThroughXml) {
    ScratchDir dir;
    uint64_t bytes = 0;
    ASSERT_TRUE(vesk_bench::writeToolpathFile((dir / "tp.stp").c_str(), 2501, vesk_bench::kOurSchema, &bytes));
    const std::string p21 = readFile(dir / "tp.stp");
    VeskDesign* fromFile = read(vesk_p21_read, p21);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_NE(throughXml(fromFile), nullptr);
}

// Saved to files in the zipped formats, found by detection, read back:
// the exchange file is the same, and the design keeps its zipped format.
TEST_F(AimP28, ZippedFormatsSaveAndReadBack) {
    aim_build_spread(design_);
    const std::string p21 = writeP21(design_);
    VeskDesign* source = read(vesk_p21_read, p21);
    ASSERT_NE(source, nullptr);
    ScratchDir dir;
    struct Case {
        const char* format;
        const char* file;
        const char* recorded;
    } cases[] = {{"step-zip", "a.stpz", "step-zip"}, {"p28", "b.p28", "p28"}, {"p28-raw", "c.xml", "p28-raw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        vesk_keep_header = true;
        std::string messages = captureMessages([&] { EXPECT_EQ(vesk_save_design(source, (dir / c.file).c_str(), c.format), 0); });
        EXPECT_EQ(messages.find("error"), std::string::npos) << messages;
        VeskDesign* back = nullptr;
        messages = captureMessages([&] { back = vesk_read_file((dir / c.file).c_str()); });
        ASSERT_NE(back, nullptr) << messages;
        read_.push_back(back);
        EXPECT_EQ(messages, "");
        EXPECT_STREQ(back->format(), c.recorded);
        EXPECT_EQ(aim_first_difference(p21, writeP21(back)), "");
        vesk_keep_header = false;
    }
}

}  // namespace
