// The XML (ISO 10303-28) road over the exchange-file suites' schema: the
// element writer (escaping, layout, misuse reported instead of ending the
// process, safe comments), the document round trip of every value kind,
// the reader's handling of broken documents (a table of small documents
// and the message each gives), and failed saves in the XML and zipped
// formats, which must keep the old file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "message_capture.h"
#include "stream_fixtures.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/p28_formats.h"
#include "vesk/formats/p28_reader.h"
#include "vesk/formats/p28_writer.h"
#include "vesk/formats/xml_stream.h"
#include "vesk/object.h"

namespace {

// ---- The element writer ------------------------------------------------------------

TEST(XmlStream, EscapesLaysOutAndClosesEmptyElements) {
    MemoryOutput out;
    {
        VeskXMLStream x(&out);
        x.beginElement("root");
        x.attribute("a", "1.5 <&> \"q\"");
        x.beginElement("child");
        x.text("a.b <&> \"q\" tab\t nl\n \x08\x0b");
        x.endElement("child");
        x.beginElement("empty");
        x.attribute("v", "");
        x.endElement("empty");
        x.privateCodes = true;
        x.beginElement("codes");
        x.text("\x08\x0b\x0c\x01 \xC3\xA9");
        x.endElement("codes");
        x.endElement("root");
        x.finish();
        EXPECT_FALSE(x.misused());
    }
    EXPECT_EQ(out.all(),
              "\n<root a=\"1&#46;5 &lt;&amp;&gt; &quot;q&quot;\">"
              // Without private codes 0x08 and 0x0B take the general form, never
              // raw bytes, which no XML document may hold.
              "\n<child>a&#46;b &lt;&amp;&gt; \"q\" tab&#xf0109; nl&#xf010a; &#xf0108;&#xf010b;</child>"
              "\n<empty v=\"\"/>"
              "\n<codes>&#xf0000;&#xf0001;&#xf0002;&#xf0101; \xC3\xA9</codes>"
              "\n</root>\n");
}

TEST(XmlStream, IndentationStopsAtEightySpaces) {
    MemoryOutput out;
    VeskXMLStream x(&out);
    for (int i = 0; i < 25; ++i) x.beginElement("e");
    for (int i = 0; i < 25; ++i) x.endElement("e");
    const std::string text = out.all();
    EXPECT_NE(text.find("\n" + std::string(8, ' ') + "<e>"), std::string::npos);  // depth 3
    EXPECT_NE(text.find("\n" + std::string(80, ' ') + "<e>"), std::string::npos);
    EXPECT_EQ(text.find(std::string(81, ' ')), std::string::npos);
    // The innermost is empty; each other end tag is on its own line under its start tag.
    EXPECT_NE(text.find("<e/>\n" + std::string(80, ' ') + "</e>"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), "\n</e>");
}

// Calls out of order are reported and ignored; the process goes on.
TEST(XmlStream, MisuseIsReportedNotFatal) {
    struct Case {
        const char* what;
        void (*calls)(VeskXMLStream&);
        const char* message;
    } cases[] = {
        {"attribute after text", [](VeskXMLStream& x) { x.beginElement("a"), x.text("t"), x.beginAttribute("b"); },
         "Bad state: begin attribute"},
        {"namespace outside a tag", [](VeskXMLStream& x) { x.declareNamespace("urn:x", "p"); },
         "Bad state: namespace declaration outside a start tag"},
        {"end without element", [](VeskXMLStream& x) { x.endElement("a"); },
         "Bad state: end element without an open element"},
        {"element inside attribute", [](VeskXMLStream& x) { x.beginElement("a"), x.beginAttribute("b"), x.beginElement("c"); },
         "Bad state: begin element inside an attribute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryOutput out;
        VeskXMLStream x(&out);
        const std::string messages = captureMessages([&] { c.calls(x); });
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        EXPECT_TRUE(x.misused());
    }
}

// No comment text can end the comment early or break the document.
TEST(XmlStream, CommentsNeverHoldTwoDashesOrEndInOne) {
    for (const char* text : {"a -- b", "ends-", "---", "x--->y", "-", "bell\x07"}) {
        SCOPED_TRACE(text);
        MemoryOutput out;
        VeskXMLStream x(&out);
        x.beginElement("r");
        x.comment(text);
        x.endElement("r");
        const std::string all = out.all();
        const size_t open = all.find("<!--") + 4, close = all.rfind("-->");
        const std::string body = all.substr(open, close - open);
        EXPECT_EQ(body.find("--"), std::string::npos) << all;
        EXPECT_NE(body.back(), '-') << all;
        EXPECT_EQ(body.find('\x07'), std::string::npos);
    }
}

// ---- Documents --------------------------------------------------------------------------

// Every value kind of the suites' schema, with a complex instance and a
// forward reference.
const char kEveryKind[] =
    "#10=T_IO_POINT('p',(1.,2.5,-3.E2));\n"
    "#11=T_IO_ALL(-7,0.5,1.5,.T.,.U.,'It''s \\X2\\03B1\\X0\\ \\X\\E9',\"0ABC\",.GREEN.,#10,DOUBLE(25.4),"
    "(1,2,3),('a','b.c',''),(#10,#13),((#10),()),(.RED.,.BLUE.),(INT(4),#10,T_IO_COLOR(.BLUE.),"
    "VESKSTR('s'),FLOAT(0.25)),(.T.,.F.));\n"
    "#12=T_IO_ALL($,$,$,$,$,$,$,$,$,T_IO_INNER(FLOAT(0.5)),$,(),$,$,$,$,$);\n"
    "#13=(T_IO_OTHER(3.)T_IO_POINT('n',(1.)));\n"
    "#14=T_IO_SUB('s',$,-2147483647);\n"
    "#15=T_IO_ALL($,$,$,$,$,$,$,$,$,#13,$,$,$,$,$,$,$);\n";

class P28Test : public P21ReaderTest {
protected:
    void SetUp() override {
        P21ReaderTest::SetUp();
        vesk_register_p28_formats();
    }
    void TearDown() override { vesk_keep_header = false; }

    static std::string writeP21(VeskDesign* d) {
        MemoryOutput out;
        EXPECT_EQ(vesk_p21_write(d, &out), 0);
        return out.all();
    }
    static std::string writeP28(VeskDesign* d) {
        MemoryOutput out;
        EXPECT_EQ(vesk_p28_write(d, &out), 0);
        return out.all();
    }
    // The document read; messages in *messages.
    static VeskDesign* readXml(const std::string& xml, std::string* messages, uint64_t block = 4096) {
        VeskDesign* d = nullptr;
        *messages = captureMessages([&] {
            MemoryInputStream in(xml, "doc", block);
            d = vesk_p28_read(&in);
        });
        return d;
    }
};

TEST_F(P28Test, EveryValueKindComesBackTheSame) {
    P21ReadResult r;
    read_p21_text(r, p21_file(kEveryKind));
    ASSERT_NE(r.design, nullptr) << r.messages;
    vesk_keep_header = true;
    const std::string p21 = writeP21(r.design);
    const std::string xml = writeP28(r.design);
    for (uint64_t block : {4096u, 1u, 13u}) {
        SCOPED_TRACE(block);
        std::string messages;
        VeskDesign* back = readXml(xml, &messages, block);
        ASSERT_NE(back, nullptr) << messages;
        EXPECT_EQ(messages, "");
        EXPECT_EQ(writeP21(back), p21);
        EXPECT_EQ(writeP28(back), xml);
        delete back;
    }
    // The forms: a float and a typed string in a select, a binary, a set of
    // enumerators, a list of strings, a nested list, a complex instance.
    for (const char* part : {"<Float-wrapper>0&#46;25</Float-wrapper>", "Bin=\"0ABC\"", "Colors=\"red blue\"",
                             "<exp:string-wrapper>b&#46;c</exp:string-wrapper>", "<Seq-T_io_point>id10</Seq-T_io_point>",
                             "\" entities=\"t_io_other t_io_point\">",
                             "S=\"It's \xCE\xB1 \xC3\xA9\""})
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
}

// A design read from an exchange file keeps its header instances numbered
// in its header section: they are header fields of the document, never
// instances.
TEST_F(P28Test, HeaderInstancesAreNotWrittenAsData) {
    P21ReadResult r;
    read_p21_text(r, p21_file("#10=T_IO_POINT('p',$);\n"));
    ASSERT_NE(r.design, nullptr);
    const std::string xml = writeP28(r.design);
    EXPECT_EQ(xml.find("File_name"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("File_description"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("File_schema"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<exp:name>x</exp:name>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<T_io_point id=\"id10\" Name=\"p\"/>"), std::string::npos) << xml;
}

// Comments of instances become XML comments that cannot break the
// document, whatever their text.
TEST_F(P28Test, InstanceCommentsKeepTheDocumentWellFormed) {
    P21ReadResult r;
    read_p21_text(r, p21_file("#10=T_IO_POINT('p',$);\n#11=T_IO_POINT('q',$);\n"));
    ASSERT_NE(r.design, nullptr);
    vesk_set_comment(r.design->findByEntityId(10), "a -- b --> c -");
    vesk_set_comment(r.design->findByEntityId(11), "<!-- nested -->");
    const std::string xml = writeP28(r.design);
    EXPECT_NE(xml.find("<!-- a - b -> c - -->\n<T_io_point id=\"id10\""), std::string::npos) << xml;
    std::string messages;
    VeskDesign* back = readXml(xml, &messages);
    EXPECT_NE(back, nullptr);
    EXPECT_EQ(messages, "");
    delete back;
}

// Broken documents: each gives its message; the fatal ones give no
// design, the others a design with what could be read.
TEST_F(P28Test, BrokenDocumentsAreReportedAndSkipped) {
    auto doc = [](const std::string& body, const char* schema = "io_schema") {
        return std::string("<iso_10303_28_terse xmlns:exp=\"urn:oid:1.0.10303.28.2.1.1\" schema=\"") + schema +
               "\">\n" + body + "\n</iso_10303_28_terse>\n";
    };
    struct Case {
        const char* what;
        std::string xml;
        const char* message;
        bool design;
    } cases[] = {
        {"mismatched tag", doc("<T_io_point id=\"id1\"></Other>"), "Parse error: line 2: mismatched tag", false},
        {"truncated", doc("<T_io_point id=\"id1\">").substr(0, 120), "Parse error: line", false},
        {"not XML", "<<<>>>", "Parse error: line 1: not well-formed", false},
        {"no schema", "<iso_10303_28_terse/>", "No schemas, make sure compiled EXPRESS is present.", false},
        {"unknown schema", doc("", "no_such_schema"), "Could not find schema 'no_such_schema'.", false},
        {"other root", "<other schema=\"io_schema\"/>", "expected root element iso_10303_28_terse", true},
        {"unknown type", doc("<Nothing id=\"id1\"/>"), "Unknown type 'Nothing', entity ignored.", true},
        {"unknown attribute with content",
         doc("<T_io_all id=\"id1\"><Bogus><T_io_point ref=\"id2\"/><Seq-long>1 2</Seq-long></Bogus></T_io_all>"),
         "Cannot find attribute Bogus", true},
        {"unknown XML attribute", doc("<T_io_point id=\"id1\" Bogus=\"1\"/>"), "Cannot find attribute Bogus", true},
        {"unknown domain of a qualified name", doc("<T_io_point id=\"id1\" Nope.Name=\"x\"/>"),
         "Cannot find domain part for Nope.Name", true},
        {"duplicate id", doc("<T_io_point id=\"id1\"/><T_io_point id=\"id1\"/>"), "Duplicate instance ID: id1", true},
        {"id without digits but zero", doc("<T_io_point id=\"id0\"/>"), "Duplicate EID: id0 0", true},
        {"unresolved reference", doc("<T_io_all id=\"id5\" Ref=\"id99\"/>"), "Unresolved ref to id99 in #5", true},
        {"bad real", doc("<T_io_all id=\"id1\" R=\"abc\"/>"), "Bad real value 'abc' for attribute r", true},
        {"bad integer", doc("<T_io_all id=\"id1\" I=\"1.5\"/>"), "Bad integer value '1.5' for attribute i", true},
        {"bad logical", doc("<T_io_all id=\"id1\" L=\"maybe\"/>"), "Bad logical value 'maybe'", true},
        {"bad enumerator", doc("<T_io_all id=\"id1\" E=\"purple\"/>"), "Bad enumeration value 'purple'", true},
        {"unknown select wrapper", doc("<T_io_all id=\"id1\"><Sel><Nothing-wrapper>1</Nothing-wrapper></Sel></T_io_all>"),
         "Could not create select: Nothing-wrapper", true},
        {"reference without ref", doc("<T_io_all id=\"id1\"><Pts><T_io_point/></Pts></T_io_all>"),
         "Element has no ref attribute", true},
        {"complex without entities", doc("<exp:complexEntity id=\"id1\"/>"),
         "Validation: missing entities attribute in complexEntity", true},
        {"unknown part, then a known one",
         doc("<exp:complexEntity id=\"id1\" entities=\"t_io_other t_io_point\"><Nothing A=\"1\"/>"
             "<T_io_point Name=\"n\" Bogus=\"2\"/></exp:complexEntity>"),
         "Cannot find attribute Bogus", true},
        {"complex of unknown types", doc("<exp:complexEntity id=\"id1\" entities=\"t_io_other nothing\"/>"),
         "Unknown type 'nothing', entity ignored.", true},
        {"wrong reference type", doc("<T_io_point id=\"id1\"/><T_io_all id=\"id2\" Sels=\"id1\"/>"), "Unexpected select", true},
        {"unexpected header element", doc("<exp:header><exp:nothing/></exp:header>"),
         "Validation: Unexpected header element: urn:oid:1.0.10303.28.2.1.1|nothing", true},
        {"element of another namespace", doc("<x:T_io_point xmlns:x=\"urn:other\" id=\"id1\"/>"),
         "start_element: unexpected element: urn:other|T_io_point", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string messages;
        VeskDesign* d = readXml(c.xml, &messages);
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        EXPECT_EQ(d != nullptr, c.design);
        delete d;
    }
}

// What a document from elsewhere may hold: the private-use characters for
// control characters, attributes in any order, references before their
// instances, literal layout, entity references.
TEST_F(P28Test, DocumentsFromElsewhere) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<iso_10303_28_terse schema=\"IO_SCHEMA\" xmlns:exp=\"urn:oid:1.0.10303.28.2.1.1\">\n"
        "  <T_io_all Pts=\"id20  id21\" id=\"id30\" S=\"a&#xf0109;b&#xf0000;&#x20AC;&amp;&#233;\" Ref=\"id21\">\n"
        "    <Strs>\n      <exp:string-wrapper>one\ntwo</exp:string-wrapper>\n    </Strs>\n"
        "  </T_io_all>\n"
        "  <T_io_point id=\"id20\" Name=\"first\"/>\n"
        "  <T_io_sub id=\"id21\" Tag=\"+7\" Coords=\" 1 2&#46;5\n -3e2 \"/>\n"
        "</iso_10303_28_terse>\n";
    std::string messages;
    VeskDesign* d = readXml(xml, &messages);
    ASSERT_NE(d, nullptr) << messages;
    EXPECT_EQ(messages, "");
    auto* a = static_cast<t_io_all*>(vesk_cast(d->findByEntityId(30), &t_io_all::typePtr));
    auto* sub = static_cast<t_io_sub*>(vesk_cast(d->findByEntityId(21), &t_io_sub::typePtr));
    ASSERT_TRUE(a && sub);
    EXPECT_STREQ(a->s, "a\tb\x08\xE2\x82\xAC&\xC3\xA9");
    ASSERT_NE(a->pts, nullptr);
    ASSERT_EQ(a->pts->count(), 2u);
    EXPECT_EQ(a->ref, static_cast<t_io_point*>(sub));
    ASSERT_NE(a->strs, nullptr);
    EXPECT_STREQ(a->strs->at(0), "onetwo");  // layout line feeds are not text
    EXPECT_EQ(sub->tag, 7);
    ASSERT_NE(sub->coords, nullptr);
    ASSERT_EQ(sub->coords->count(), 3u);
    EXPECT_EQ(sub->coords->get(2), -300.0);
    delete d;
}

// ---- Saving ---------------------------------------------------------------------------------

// A write, flush, sync, close or rename that fails fails the save: the old
// file stays as it was and no temporary file is left, for every fault
// point of the XML and zipped saves.
TEST_F(P28Test, FailedSavesKeepTheOldFile) {
    P21ReadResult r;
    read_p21_text(r, p21_file(kEveryKind));
    ASSERT_NE(r.design, nullptr);
    for (const char* format : {"p28-raw", "p28", "step-zip"}) {
        SCOPED_TRACE(format);
        ScratchDir dir;
        const std::string path = dir / (std::string("out.") + format);
        {
            FILE* f = std::fopen(path.c_str(), "w");
            std::fputs("old content", f);
            std::fclose(f);
        }
        uint32_t failures = 0;
        for (uint64_t n = 1;; ++n) {
            vesk_io_fault_at(n);
            int result = 0;
            const std::string messages = captureMessages([&] { result = vesk_save_design(r.design, path.c_str(), format); });
            const uint64_t hits = vesk_io_fault_hits();
            vesk_io_fault_at(0);
            if (hits == 0) {
                EXPECT_EQ(result, 0) << messages;
                break;
            }
            ++failures;
            EXPECT_NE(result, 0) << "fault " << n;
            EXPECT_TRUE(messages.find("Unable to save file") != std::string::npos ||
                        messages.find("Unable to rename file") != std::string::npos)
                << messages;
            EXPECT_EQ(readFile(path), "old content") << "fault " << n;
            size_t files = 0;
            for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
            EXPECT_EQ(files, 1u) << "fault " << n << "\n" << messages;
        }
        EXPECT_GE(failures, 4u);
        // The file written at last reads back.
        VeskDesign* back = vesk_read_file(path.c_str());
        ASSERT_NE(back, nullptr);
        vesk_keep_header = true;
        EXPECT_EQ(writeP21(back), writeP21(r.design));
        vesk_keep_header = false;
        delete back;
    }
}

// A write to a stream that fails, and a writer's misuse of the element
// writer, give a nonzero result.
TEST_F(P28Test, StreamErrorsFailTheWrite) {
    P21ReadResult r;
    read_p21_text(r, p21_file(kEveryKind));
    ASSERT_NE(r.design, nullptr);
    for (uint64_t failAfter : {0u, 10u, 500u}) {
        MemoryOutput out(failAfter);
        EXPECT_EQ(vesk_p28_write(r.design, &out), 1) << failAfter;
    }
}

}  // namespace
