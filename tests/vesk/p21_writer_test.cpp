// The ISO 10303-21 writer: golden files of small designs (every value kind,
// both instance forms, the extended header), numbering, settings, comments
// and the failure paths. Golden files lie in fixtures/ with the time stamp
// masked; VESK_UPDATE_GOLDEN=1 rewrites them from the current output.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>
#include <algorithm>

#include "vesk/cursor.h"
#include "vesk/formats/p21_scanner.h"
#include "comma_locale.h"
#include "writer_fixture.h"

namespace {

// Joins the directory given by VESK_TEST_FIXTURES and the file name with a single slash. It does
// not check that the file exists.
std::string fixturePath(const char* name) { return std::string(VESK_TEST_FIXTURES) + "/" + name; }

// Compares a written file with its golden copy. When the update variable is set, it rewrites the
// copy and returns, so the test cannot fail on the comparison.
void expectGolden(const char* name, const std::string& text) {
    const std::string path = fixturePath(name);
    // Only the variable's presence is checked, so any value turns on rewriting, "0" and an empty
    // value included.
    if (std::getenv("VESK_UPDATE_GOLDEN")) {
        // Binary mode keeps each "\n" as one byte on platforms that translate line ends. The
        // temporary stream is closed at the end of the statement.
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    // The whole text is compared, so any changed byte fails. The golden path is streamed into the
    // failure message so it is clear which file differs.
    EXPECT_EQ(text, readFile(path)) << "golden file " << path;
}

// Every token of the text through the scanner: a written file must scan
// without a single complaint. Returns the decoded string tokens.
std::vector<std::string> expectScansCleanly(const std::string& text) {
    // Scans the text straight from memory, so nothing touches the file system between writing and
    // reading.
    MemoryInput in(text);
    std::vector<std::string> strings;
    // Every message the scanner emits lands in this string, and the check below wants it empty. A
    // file that scans but draws a warning still fails.
    std::string messages = captureMessages([&] {
        VeskP21Scanner scanner;
        scanner.start(&in);
        // The guard stops the loop after 100000 tokens, so a scanner that never reports end of
        // file cannot hang the test.
        for (int guard = 0; guard < 100000; ++guard) {
            int32_t kind = scanner.next();
            // Each string token is copied with its explicit length, so an embedded zero byte
            // survives into the decoded text.
            if (kind == kP21String) strings.emplace_back(scanner.text(), scanner.textLength());
            // An unreadable token ends the loop as well as end of file; any complaint it raised
            // has already been captured.
            if (kind == kP21EndOfFile || kind == kP21Unreadable) break;
        }
        // report() runs inside the capture, so messages it emits at the end also count against a
        // clean scan.
        scanner.report();
    });
    // On failure the whole written text is printed, to show where the scanner objected.
    EXPECT_EQ(messages, "") << text;
    return strings;
}

// The writer fixture plus helpers that put lists and selects in the same section as their owner,
// and a write whose time stamp is masked.
class P21Writer : public WriterTest {
protected:
    template <class L>
    L* list(VeskObject* owner) {
        // The list is made in the owner's section, so the writer treats it as part of the same
        // design as the instance that holds it.
        return vesk_make_in_section<L>(owner->section(), nullptr, 0u);
    }
    w_measure* measure(VeskObject* owner) { return vesk_make_in_section<w_measure>(owner->section(), nullptr); }
    // Masking the time stamp makes two writes of the same design byte-equal, which the golden
    // files and the repeated-write test rely on. The result pointer may be null.
    std::string written(int* result = nullptr) { return mask_time_stamp(p21_text(data, result)); }
};

// One instance with every value kind set, one with every value unset,
// subtypes, a refinement to derived and a combination instance.
TEST_F(P21Writer, EveryValueKindAndBothInstanceForms) {
    // a is referenced by ref and by any. b is referenced from the items list, the nested list and
    // a measure, so one instance is reached along several paths.
    w_item* a = item("first");
    w_item* b = item("second");

    auto* v = make<w_values>();
    v->i = -7;
    v->r = 0.1;
    v->f = 0.1f;
    v->b = kVeskTrue;
    v->l = kVeskUnknown;
    // Quote, backslash, a line feed, micro sign, two Greek letters, an
    // emoji after a Greek letter.
    vesk_store_string(v, &v->s, "O'Neil \\ x\n\xC2\xB5 \xCE\xB1\xCE\xB2 \xCE\xB1\xF0\x9F\x98\x80.");
    vesk_store_string(v, &v->bin, "0ABC");
    v->e = 1;
    v->ref = a;
    v->sel = measure(v);
    // A typed select value, written with its type name around the real, as LENGTH_MEASURE(25.4).
    v->sel->chooseAndStore("_length_measure", 25.4);
    v->reals = list<ListOfDouble>(v);
    // The reals cover the special text forms: -0.0 goes out as "0.", 1e20 as "1.E20" and 1e15 as
    // "1.E15", as the text tests show.
    for (double x : {1.0, 0.5, -2.25, 1e20, -0.0, 1.5e-7, 2.0 / 3.0, 1e15}) v->reals->add(x);
    v->items = list<ListOfw_item>(v);
    v->items->add(a, &w_item::typePtr);
    v->items->add(b, &w_item::typePtr);
    v->nested = list<ListOfListOfw_item>(v);
    auto* inner1 = list<ListOfw_item>(v);
    inner1->add(b, &w_item::typePtr);
    // inner2 stays empty, so the nested list holds one list with an element and one written as
    // "()".
    auto* inner2 = list<ListOfw_item>(v);
    v->nested->add(inner1, &ListOfw_item::typePtr);
    v->nested->add(inner2, &ListOfw_item::typePtr);
    v->measures = list<ListOfw_measure>(v);
    // Makes one select per call, lets the lambda choose its member, and appends it, so the list
    // order follows the calls below.
    auto addMeasure = [&](auto&& choose) {
        w_measure* m = measure(v);
        choose(m);
        v->measures->add(m, &w_measure::typePtr);
    };
    addMeasure([](w_measure* m) { m->chooseAndStore("_count_measure", int32_t{3}); });
    // The two-step form: the member is named first, then a text value is stored into it, instead
    // of one chooseAndStore call.
    addMeasure([](w_measure* m) { m->setAttribute("_label"); m->storeTextValue("x"); });
    addMeasure([&](w_measure* m) { m->chooseAndStore("_w_item", static_cast<void*>(b)); });
    addMeasure([&](w_measure* m) {
        auto* ratio = vesk_make_in_section<w_ratio>(v->section(), nullptr);
        ratio->chooseAndStore("_ratio_value", 0.5);
        // A select holding an entity that itself holds a typed value, so the writer has to nest
        // one qualified value inside another.
        m->chooseAndStore("_w_ratio", static_cast<void*>(ratio));
    });
    addMeasure([](w_measure* m) { m->chooseAndStore("_w_shade", int32_t{2}); });
    addMeasure([](w_measure*) {});  // nothing chosen
    v->any = a;

    auto* unset = make<w_values>();
    // The golden file then shows both "$" for unset lists and "()" for this list.
    unset->reals = list<ListOfDouble>(unset);  // empty, not unset

    auto* p = make<w_point>();
    vesk_store_string(p, &p->name, "origin");
    p->coords = list<ListOfDouble>(p);
    for (double x : {0.0, 0.0, 1.0}) p->coords->add(x);

    // A refinement to derived: only the subtype's own value is set.
    auto* d = make<w_derived>();
    d->extra = 1.5;

    // An instance of a combined type, written in the combination instance form.
    auto* both = make<w_item_and_w_tag>();
    vesk_store_string(both, &both->name, "both");
    both->tag = 12;

    // Starting at -1 shows that the writer itself stored the 0.
    int result = -1;
    std::string text = written(&result);
    EXPECT_EQ(result, 0);
    expectGolden("p21_values.stp", text);
    // The escapes decode back to the text stored (the invalid bytes aside).
    std::vector<std::string> strings = expectScansCleanly(text);
    // std::find searches all decoded string tokens, so the test passes whatever position the
    // stored string takes in the file.
    EXPECT_NE(std::find(strings.begin(), strings.end(), std::string(v->s)), strings.end());
}

}  // namespace

namespace {

// Two data sections (one named, each naming its schema record), the three
// optional header types and a foreign instance in the header section.
TEST_F(P21Writer, ExtendedHeaderAndDataSections) {
    // The records are static, so registering happens only once per process even when the test body
    // runs again.
    static VeskSchemaNameRecord* first = vesk_schema_name_register(nullptr, "writer_schema", 8);
    static VeskSchemaNameRecord* second = vesk_schema_name_register(nullptr, "Second_Schema", 0);
    data->setSchemaNameRecord(first);
    item("in the first section");
    // A second data section built on the same design, holding its own instance and naming the
    // second schema record.
    auto* section = new VeskDesignSection(kVeskDataSection, data);
    // The apostrophe in the name makes the section name go through quote doubling wherever it is
    // written.
    section->setName("it's named");
    section->setSchemaName(second);
    auto* other = vesk_make_in_section<w_item>(section, nullptr);
    vesk_store_string(other, &other->name, "in the second");

    VeskDesignSection* header = data->header_section();
    auto* population = vesk_make_in_section<file_population>(header, nullptr);
    population->governing_schema("WRITER_SCHEMA");
    auto* language = vesk_make_in_section<section_language>(header, nullptr);
    // section_language names the second section by the same text, so the header ties the language
    // to that section.
    language->sectionName("it's named");
    language->default_language("en");
    auto* context = vesk_make_in_section<section_context>(header, nullptr);
    context->sectionName("");
    // An entity in the header section that is not a header type, written there as a foreign
    // instance.
    auto* foreign = vesk_make_in_section<w_item>(header, nullptr);
    vesk_store_string(foreign, &foreign->name, "header item");

    // ASSERT rather than EXPECT: without the extended header the golden comparison would compare
    // the wrong form.
    ASSERT_TRUE(vesk_p21_needs_extended(data));
    std::string text = written();
    expectGolden("p21_sections.stp", text);
    expectScansCleanly(text);
}

TEST_F(P21Writer, AnEmptyDesignHasAnEmptyDataSection) {
    // Built with a name only, unlike the other designs here, which are built against the writer
    // schema. FILE_SCHEMA therefore lists no schema.
    VeskDesign* empty = new VeskDesign("empty");
    std::string text = p21_text(empty);
    EXPECT_NE(text.find("FILE_SCHEMA (());\nENDSEC;\n\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n"), std::string::npos)
        << text;
    // EXPECT_NE does not return on failure, so the delete runs either way.
    delete empty;
}

TEST_F(P21Writer, ASecondWriteKeepsTheHeaderObjects) {
    item("x");
    // The first write creates the header objects and the second reuses them. Equal texts and a
    // single author entry show that nothing is added twice.
    std::string once = written();
    std::string twice = written();
    EXPECT_EQ(once, twice);
    file_name* name = vesk_file_name(data);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->author()->count(), 1u);  // one empty string, added once
    EXPECT_STREQ(vesk_file_description(data)->implementation_level(), "2;1");
}

TEST_F(P21Writer, KeptHeaderIsWrittenUnchanged) {
    vesk_init_header(data);
    file_name* name = vesk_file_name(data);
    // Values the writer would otherwise replace on each write.
    name->time_stamp("2014-01-21T10:15:00-05:00");
    name->preprocessor_version("mine");
    // With the flag set, the header set above is written as it stands. It is switched back by hand
    // before the second write.
    vesk_keep_header = true;
    std::string text = p21_text(data);
    EXPECT_NE(text.find("/* time_stamp */ '2014-01-21T10:15:00-05:00',"), std::string::npos) << text;
    EXPECT_NE(text.find("/* preprocessor_version */ 'mine',"), std::string::npos) << text;
    vesk_keep_header = false;
    text = p21_text(data);
    // Without the flag, the writer puts in its own preprocessor version and time stamp, and the
    // time stamp set above disappears from the file.
    EXPECT_NE(text.find("/* preprocessor_version */ 'KESTROVA v15.6',"), std::string::npos) << text;
    EXPECT_EQ(text.find("2014-01-21T10:15:00"), std::string::npos) << text;
}

// ---- Numbering -------------------------------------------------------------------

std::vector<int32_t> numbersOf(const std::vector<w_item*>& items) {
    // Reads each item's number after a write, in the order the items were made.
    std::vector<int32_t> r;
    for (w_item* i : items) r.push_back(i->entityNumber());
    return r;
}

TEST_F(P21Writer, RenumbersFromTenInCursorOrderByDefault) {
    std::vector<w_item*> items = {item("a"), item("b"), item("c")};
    items[0]->setEntityNumber(500);
    // By default numbering ignores the 500 set beforehand and counts 10, 11, 12 in cursor order.
    p21_text(data);
    EXPECT_EQ(numbersOf(items), (std::vector<int32_t>{10, 11, 12}));
}

TEST_F(P21Writer, KeptNumbersAreWrittenSortedWhenAsked) {
    std::vector<w_item*> items = {item("thirty"), item("twelve"), item("ten")};
    items[0]->setEntityNumber(30);
    items[1]->setEntityNumber(12);
    items[2]->setEntityNumber(10);
    vesk_p21_keep_numbers = true;
    vesk_p21_sorted = true;
    // The items are made in the order thirty, twelve, ten, but the sorted setting writes them in
    // ascending number order.
    std::string text = p21_text(data);
    EXPECT_NE(data_part(text).find("DATA;\n#10=W_ITEM('ten');\n#12=W_ITEM('twelve');\n#30=W_ITEM('thirty');\nENDSEC;"),
              std::string::npos)
        << text;
    // The write builds a number index only for its own use and clears it again, so later lookups
    // cannot see numbers from that write.
    EXPECT_EQ(data->entityIdIndex(), nullptr);  // not left behind stale
}

// Numbers close together and far apart (a table of numbers, or a sort),
// one of them given twice: in number order, the number given twice written
// once, for its first object in design order.
TEST_F(P21Writer, KeptNumbersSortedDenseOrSparse) {
    // With 4 objects, a highest number of 30 lies close to the others, while 2000000000 forces the
    // sparse way of sorting. Both must give the same order.
    for (int32_t highest : {30, 2000000000}) {
        SCOPED_TRACE(highest);
        VeskDesign* d = new VeskDesign("sorted", writer->writer);
        auto make = [&](const char* name, int32_t number) {
            auto* o = vesk_make_in_design<w_item>(d, nullptr);
            vesk_store_string(o, &o->name, name);
            o->setEntityNumber(number);
        };
        make("highest", highest);
        make("twelve", 12);
        make("ten", 10);
        // A second object with 12. The expected text has a single #12 line, the first object's,
        // and no line for this one.
        make("twelve again", 12);
        vesk_p21_keep_numbers = true;
        vesk_p21_sorted = true;
        const std::string text = p21_text(d);
        const std::string expected = "DATA;\n#10=W_ITEM('ten');\n#12=W_ITEM('twelve');\n#" + std::to_string(highest) +
                                     "=W_ITEM('highest');\nENDSEC;";
        EXPECT_NE(data_part(text).find(expected), std::string::npos) << text;
        delete d;
    }
}

// 100 objects; the highest number decides between counting on from it and
// filling the lowest free numbers.
TEST_F(P21Writer, KeptNumbersCountOnOrFillByTheSparseRatio) {
    struct Case {
        int32_t highest;
        uint32_t ratio;
        std::vector<int32_t> expected;  // the first three unnumbered
    } cases[] = {
        {300, 5, {301, 302, 303}},          // 300 / 100 = 3: count on
        {1000, 5, {12, 13, 15}},            // 10 > 5: fill, skipping 10, 11, 14
        {999999999, UINT32_MAX, {12, 13, 15}},  // would pass 1e9: fill
    };
    // Objects 10, 11, 12 and 13 keep the numbers 10, 11, 14 and the case's highest. The first
    // three objects, which have no number, show which rule was chosen.
    for (const Case& c : cases) {
        VeskDesign* d = new VeskDesign("numbers", writer->writer);
        std::vector<w_item*> all;
        for (int i = 0; i < 100; ++i) all.push_back(vesk_make_in_design<w_item>(d, nullptr));
        all[10]->setEntityNumber(10);
        all[11]->setEntityNumber(11);
        all[12]->setEntityNumber(14);
        all[13]->setEntityNumber(c.highest);
        vesk_p21_keep_numbers = true;
        vesk_p21_sparse_ratio = c.ratio;
        // Numbers the design directly, without writing it, so the numbers can be checked as they
        // are given.
        vesk_p21_number_entities(d);
        EXPECT_EQ(all[0]->entityNumber(), c.expected[0]) << c.highest;
        EXPECT_EQ(all[1]->entityNumber(), c.expected[1]) << c.highest;
        EXPECT_EQ(all[2]->entityNumber(), c.expected[2]) << c.highest;
        EXPECT_EQ(all[12]->entityNumber(), 14);
        // Kept numbers never move, whichever rule fills the rest.
        EXPECT_EQ(all[13]->entityNumber(), c.highest);
        std::vector<int32_t> seen;
        for (w_item* i : all) seen.push_back(i->entityNumber());
        // After sorting, any number given twice sits next to its twin, so adjacent_find finding
        // nothing proves every number is distinct.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a number given twice";
        delete d;
    }
}

// ---- Settings ----------------------------------------------------------------------

struct Values {
    w_values* v;
    w_point* p;
};

TEST_F(P21Writer, LevelOneWritesQualifiersOnlyForSharedTypes) {
    auto* v = make<w_values>();
    v->sel = measure(v);
    v->sel->chooseAndStore("_length_measure", 25.4);
    v->measures = list<ListOfw_measure>(v);
    w_measure* count = measure(v);
    count->chooseAndStore("_count_measure", int32_t{3});
    v->measures->add(count, &w_measure::typePtr);
    w_measure* nested = measure(v);
    auto* ratio = vesk_make_in_section<w_ratio>(v->section(), nullptr);
    ratio->chooseAndStore("_ratio_value", 0.5);
    // A select holding an entity whose value is itself a typed real, giving the nested
    // W_RATIO(RATIO_VALUE(0.5)) form.
    nested->chooseAndStore("_w_ratio", static_cast<void*>(ratio));
    v->measures->add(nested, &w_measure::typePtr);
    w_measure* entity = measure(v);
    entity->chooseAndStore("_w_item", static_cast<void*>(item("i")));
    v->measures->add(entity, &w_measure::typePtr);
    // Edition 1 also brings in the older-spec option line and implementation level '1'.
    vesk_p21_edition = 1;
    std::string text = written();
    // The "\n" inside the expected list below is the line break the default line limit puts after
    // a comma.
    EXPECT_NE(text.find("/* OPTION: using older ISO 10303-21:1994 (E) spec */\n"), std::string::npos) << text;
    EXPECT_NE(text.find("/* implementation_level */ '1');"), std::string::npos) << text;
    // The "double" node is reached from length_measure and ratio_value; the
    // "int" node only from count_measure; the entity is a leaf of its own.
    EXPECT_NE(text.find("=W_VALUES($,$,0.,$,$,$,$,$,$,LENGTH_MEASURE(25.4),$,$,$,"
                        "(3,\nW_RATIO(RATIO_VALUE(0.5)),#10),$);"),
              std::string::npos)
        << text;
}

TEST_F(P21Writer, ConformanceClassTwoMapsEverySubtypeExternally) {
    auto* p = make<w_point>();
    vesk_store_string(p, &p->name, "p");
    p->coords = list<ListOfDouble>(p);
    p->coords->add(2.0);
    item("plain");
    // Conformance class 2 writes the subtyped point as a combination instance, one entity per line
    // inside "(" and ")", and sets the level to '2;2'.
    vesk_p21_conformance_class = 2;
    std::string text = written();
    EXPECT_NE(text.find("/* OPTION: using Part 21 CC2 (external mappings) */\n"), std::string::npos) << text;
    EXPECT_NE(text.find("'2;2'"), std::string::npos) << text;
    EXPECT_NE(data_part(text).find("#10=W_ITEM('plain');\n#11=(\nW_ITEM('p')\nW_POINT((2.))\n);\n"), std::string::npos)
        << text;
}

TEST_F(P21Writer, StringModesAndTheirOptionLines) {
    auto* v = make<w_values>();
    vesk_store_string(v, &v->s, "a\x01\xC2\xB5'\\");
    // Raw takes precedence when both flags are set. In every mode the quote and the backslash are
    // doubled, and the UTF-8 mode still escapes the control byte.
    struct Case {
        bool utf8, raw;
        const char* option;
        const char* value;
    } cases[] = {
        {false, false, nullptr, "'a\\X\\01\\X\\B5''\\\\'"},
        {true, false, "/* OPTION: strings as UTF8, not using /X/ escapes */\n", "'a\\X\\01\xC2\xB5''\\\\'"},
        {false, true, "/* OPTION: strings as raw bytes, not using required /X/ escapes */\n", "'a\x01\xC2\xB5''\\\\'"},
        {true, true, "/* OPTION: strings as raw bytes, not using required /X/ escapes */\n", "'a\x01\xC2\xB5''\\\\'"},
    };
    for (const Case& c : cases) {
        vesk_p21_utf8_strings = c.utf8;
        vesk_p21_raw_strings = c.raw;
        std::string text = written();
        // The option line appears only when a mode other than the escaped default is chosen.
        EXPECT_EQ(text.find("OPTION: strings") != std::string::npos, c.option != nullptr) << text;
        if (c.option) {
            EXPECT_NE(text.find(c.option), std::string::npos) << text;
        }
        // The string sits between unset attributes, so "$,$," and ",$," pin the match to attribute
        // s.
        EXPECT_NE(text.find(std::string("$,$,") + c.value + ",$,"), std::string::npos) << text;
    }
}

TEST_F(P21Writer, LineLimitAndPrecision) {
    auto* v = make<w_values>();
    v->reals = list<ListOfDouble>(v);
    for (int i = 0; i < 30; ++i) v->reals->add(2.0 / 3.0);
    vesk_p21_line_limit = 0;
    // A precision above 15 is lowered to 15, and the lowered value is stored back in the setting,
    // as the next check shows.
    vesk_p21_real_precision = 20;
    std::string text = data_part(written());
    EXPECT_EQ(vesk_p21_real_precision, 15u);  // lowered for good
    // With limit 0 nothing breaks, so all 30 reals stay on one line and the data part has exactly
    // three line feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;  // DATA, the instance, ENDSEC
    vesk_p21_real_precision = 6;
    vesk_p21_line_limit = 70;
    text = data_part(written());
    EXPECT_NE(text.find("(0.666667,0.666667,"), std::string::npos) << text;
    // Every line but the last of the instance ends in a comma it broke after.
    size_t lines = std::count(text.begin(), text.end(), '\n');
    EXPECT_GT(lines, 4u) << text;
    // Each break after a comma must come on a line of at least 70 characters. The start of the
    // line is the character after the previous line feed, or the start of the text for the first
    // line.
    for (size_t at = text.find(",\n"); at != std::string::npos; at = text.find(",\n", at + 1)) {
        size_t start = text.rfind('\n', at - 1);
        EXPECT_GE(at - (start == std::string::npos ? 0 : start + 1), 70u) << text;
    }
}

TEST_F(P21Writer, HooksAndTheirOptionLines) {
    item("a");
    auto* v = make<w_values>();
    v->e = 0;
    // Captureless lambdas, so they convert to the plain function pointers the settings hold.
    vesk_p21_schema_name_fn = [](VeskDesign*, VeskDesign* schema) -> const char* {
        return std::strcmp(schema->name(), "writer_schema") == 0 ? "renamed_schema" : nullptr;
    };
    // Renames only the value 0 of attribute e when its name is "dark". The writer puts the new
    // name in upper case, giving .BLACK.
    vesk_p21_enum_name_hook = [](VeskObject*, VeskAttribute* a, const char* name, int32_t value) -> const char* {
        return std::strcmp(a->name(), "e") == 0 && value == 0 && std::strcmp(name, "dark") == 0 ? "black" : name;
    };
    vesk_p21_header_comment_hook = [](VeskOutputStream* out) { out->puts("/* made for a test */"); };
    vesk_p21_renumber_hook = [](VeskDesign* d) { return vesk_p21_number_entities(d); };
    std::string text = written();
    // The position of the hook's comment must equal the position of HEADER;, so the comment
    // follows it directly and comes before the writer's own first comment.
    EXPECT_EQ(text.find("HEADER;\n/* made for a test */\n/* Generated by"), text.find("HEADER;")) << text;
    EXPECT_NE(text.find(" */\n/* OPTION: using custom renumber hook */\n"
                        "/* OPTION: using custom schema-name function */\n\nFILE_DESCRIPTION("),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("FILE_SCHEMA (('RENAMED_SCHEMA'));"), std::string::npos) << text;
    EXPECT_NE(text.find(",.BLACK.,"), std::string::npos) << text;

    // Returning null for every schema leaves FILE_SCHEMA with an empty list.
    vesk_p21_schema_name_fn = [](VeskDesign*, VeskDesign*) -> const char* { return nullptr; };
    EXPECT_NE(written().find("FILE_SCHEMA (());"), std::string::npos);

    // A renumber hook that returns nonzero aborts the write: the value comes back as the result
    // and no text is produced.
    vesk_p21_renumber_hook = [](VeskDesign*) { return 5; };
    int result = 0;
    text = p21_text(data, &result);
    EXPECT_EQ(result, 5);
    EXPECT_EQ(text, "");
}

TEST_F(P21Writer, ProgressCanStopTheDataOutput) {
    for (const char* n : {"a", "b", "c", "d", "e"}) item(n);
    // static so the captureless progress function can reach it. Cleared because a static keeps its
    // contents across repeated runs.
    static std::vector<uint32_t> calls;
    calls.clear();
    vesk_p21_progress_interval = 2;
    vesk_p21_progress_fn = [](VeskP21Writer* w, uint32_t count) {
        calls.push_back(count);
        EXPECT_NE(w->design(), nullptr);
        // With five items and an interval of 2, the calls come at 2 and 4. Returning 1 at 4 stops
        // the data after item d, #13.
        return count >= 4 ? 1 : 0;
    };
    int result = -1;
    std::string text = p21_text(data, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, (std::vector<uint32_t>{2, 4}));
    // After the stop, END-ISO-10303-21; follows the last instance directly, and the result stays
    // 0.
    EXPECT_NE(text.find("#13=W_ITEM('d');\nEND-ISO-10303-21;\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("#14="), std::string::npos) << text;
}

TEST_F(P21Writer, ShortNamesWhenSwitchedOn) {
    auto* v = make<w_values>();
    v->sel = measure(v);
    v->sel->chooseAndStore("_length_measure", 2.0);
    // Short names are registered for the entity and the defined type, but used only while switched
    // on. The first write still shows W_VALUES.
    writerDomain("w_values")->setShortName("WVAL");
    vesk_defined_type_short_name(writer->writer, "LENGTH_MEASURE", "LENMSR");
    std::string text = data_part(written());
    EXPECT_NE(text.find("#10=W_VALUES("), std::string::npos) << text;
    vesk_set_use_short_names(true);
    text = data_part(written());
    EXPECT_NE(text.find("#10=WVAL($,$,0.,$,$,$,$,$,$,LENMSR(2.),"), std::string::npos) << text;
    vesk_set_use_short_names(false);
    // The short name is removed so later tests see the full name.
    writerDomain("w_values")->setShortName(nullptr);
}

// ---- Comments, references and values that cannot be written -------------------------------

TEST_F(P21Writer, CommentsStandAloneAndCannotEndEarly) {
    w_item* a = item("a");
    // The text holds both a comment end and a comment start.
    a->setComment("made by */ a test /* really");
    std::string text = data_part(written());
    EXPECT_NE(text.find("DATA;\n\n/*made by * / a test /* really*/\n#10=W_ITEM('a');\n"), std::string::npos) << text;
    expectScansCleanly(written());
}

TEST_F(P21Writer, ReferencesOutsideTheDesignAreWrittenNull) {
    VeskDesign* elsewhere = new VeskDesign("elsewhere", writer->writer);
    auto* v = make<w_values>();
    // An instance in another design. The reference to it and the list element that repeats it are
    // both written as "$" and reported.
    v->ref = vesk_make_in_design<w_item>(elsewhere, nullptr);
    v->items = list<ListOfw_item>(v);
    v->items->add(v->ref, &w_item::typePtr);
    // A header instance has no data number, so attribute any gets its own error and is written as
    // "$".
    auto* headerItem = vesk_make_in_section<w_item>(data->header_section(), nullptr);
    v->any = headerItem;
    std::string text;
    std::string messages = captureMessages([&] { text = data_part(written()); });
    EXPECT_NE(text.find("#10=W_VALUES($,$,0.,$,$,$,$,$,$,$,$,($),$,$,$);"), std::string::npos) << text;
    EXPECT_NE(messages.find("wdata: #10: error: Attribute ref of #10 is an external reference.  Writing as NULL."),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("Attribute items of #10 is an external reference."), std::string::npos) << messages;
    EXPECT_NE(messages.find("wdata: #10: error: Attribute any: refers to an instance without a number"),
              std::string::npos)
        << messages;

    // A reference recorded for the slot is written in its place (at the
    // level that writes its REFERENCE line).
    auto* reference = vesk_make_in_section<w_item>(data->section4(), nullptr);
    // static so the captureless hook can return it. The hook hands this object back only for
    // attribute ref.
    static VeskObject* recorded = reference;
    vesk_p21_reference_hooks().slotReference = [](VeskObject*, VeskAttribute* a, int32_t) {
        return std::strcmp(a->name(), "ref") == 0 ? recorded : nullptr;
    };
    vesk_p21_reference_hooks().referenceTarget = [](VeskObject*) -> const char* { return "other.stp#42"; };
    // Only at edition 4, where REFERENCE lines are written, does the recorded reference take the
    // slot, as #11.
    vesk_p21_max_edition = 4;
    // The messages are captured and not checked, so they do not clutter the test output.
    captureMessages([&] { text = data_part(written()); });
    EXPECT_NE(text.find("#10=W_VALUES($,$,0.,$,$,$,$,$,#11,"), std::string::npos) << text;
    delete elsewhere;
}

TEST_F(P21Writer, NotANumberAndInfinityAreReported) {
    auto* v = make<w_values>();
    v->r = std::numeric_limits<double>::quiet_NaN();
    v->reals = list<ListOfDouble>(v);
    v->reals->add(-std::numeric_limits<double>::infinity());
    std::string text;
    std::string messages = captureMessages([&] { text = data_part(written()); });
    EXPECT_NE(text.find("#10=W_VALUES($,$ /* NaN */,0.,$,$,$,$,$,$,$,(-1.79769313486231E308),"), std::string::npos)
        << text;
    EXPECT_NE(messages.find("#10: error: Attribute r: the real value is NaN, writing null."), std::string::npos)
        << messages;
    EXPECT_NE(messages.find("#10: error: Attribute reals: the real value is infinite"), std::string::npos)
        << messages;
}

TEST_F(P21Writer, AnchorsAndReferencesAtLevelFour) {
    w_item* a = item("a");
    // The empty name is not written as an anchor.
    data->addName("origin", a);
    data->addName("", a);  // skipped
    auto* reference = vesk_make_in_section<w_item>(data->section4(), nullptr);
    reference->setComment("from elsewhere");
    vesk_p21_reference_hooks().referenceTarget = [](VeskObject*) -> const char* { return "other.stp#42"; };
    std::string text = written();
    // Without a higher maximum edition, no anchor or reference section appears, and the level
    // stays '2;1'.
    EXPECT_NE(text.find("'2;1'"), std::string::npos) << text;  // the maximum level stays 3
    EXPECT_EQ(text.find("ANCHOR;"), std::string::npos) << text;
    vesk_p21_max_edition = 4;
    text = written();
    EXPECT_NE(text.find("'4;1'"), std::string::npos) << text;
    // At level 4 the ANCHOR section and the REFERENCE section, the latter with its comment and the
    // target from the hook, come between the header and DATA.
    EXPECT_NE(text.find("ENDSEC;\n\nANCHOR;\n'origin'=#10;\nENDSEC;\n\nREFERENCE;\n\n/*from elsewhere*/\n"
                        "#11='other.stp#42';\nENDSEC;\n\nDATA;\n"),
              std::string::npos)
        << text;
}

// A stream that fails after n bytes: the write reports 1 whatever n is,
// and stops writing values once the failure is known.
TEST_F(P21Writer, AFailedStreamGivesOneAtEveryPoint) {
    // 200 items with long names make the file span more than two stream blocks, so cut points fall
    // inside the first block, the later blocks and at their edges.
    for (int i = 0; i < 200; ++i) item("a name long enough to fill the buffer a little faster");
    const size_t whole = p21_text(data).size();
    ASSERT_GT(whole, 2 * VeskOutputStream::kBlockSize);
    // Steps of 997 bytes spread the cut points across the whole file.
    for (uint64_t n = 0; n < whole; n += 997) {
        MemoryOutput out(n);
        EXPECT_EQ(vesk_p21_write(data, &out), 1) << n;
        // Exactly n bytes reach the stream, so the writer does not go on past the failure in any
        // other way.
        EXPECT_EQ(out.data.size(), n);
    }
    // A limit of exactly the file's size succeeds, so the limit is counted to the byte.
    MemoryOutput out(whole);
    EXPECT_EQ(vesk_p21_write(data, &out), 0);
}

TEST_F(P21Writer, RefcountManager) {
    w_item* a = item("a");
    // An object with no reference-count manager counts 0. Each add returns the new count.
    EXPECT_EQ(VeskRefcountManager::count(a), 0);
    EXPECT_EQ(VeskRefcountManager::add(a), 1);
    EXPECT_EQ(VeskRefcountManager::add(a), 2);
    EXPECT_EQ(VeskRefcountManager::count(a), 2);
    // A null object is neither counted nor given a manager.
    EXPECT_EQ(VeskRefcountManager::add(nullptr), 0);
    EXPECT_EQ(VeskRefcountManager::count(nullptr), 0);
    ASSERT_NE(a->findManager(kVeskRefcountManagerCode), nullptr);
}

TEST_F(P21Writer, BuiltinSchemasAndNameOrder) {
    EXPECT_TRUE(vesk_is_builtin_schema(schemas->builtin));
    EXPECT_TRUE(vesk_is_builtin_schema(writer->header));
    EXPECT_TRUE(vesk_is_builtin_schema(writer->extensions));
    EXPECT_FALSE(vesk_is_builtin_schema(writer->writer));
    EXPECT_FALSE(vesk_is_builtin_schema(nullptr));
    VeskObject* a = writerDomain("w_item");
    VeskObject* b = writerDomain("w_item_and_w_tag");
    VeskObject* none = nullptr;
    // "w_item" is a prefix of the other name and sorts first. A null entry sorts before any named
    // one.
    EXPECT_LT(vesk_compare_names(&a, &b), 0);
    EXPECT_GT(vesk_compare_names(&b, &a), 0);
    EXPECT_GT(vesk_compare_names(&a, &none), 0);
}

}  // namespace

namespace {

// A process locale with a decimal comma changes neither the file nor the
// locale. Skipped where localedef is missing.
TEST_F(P21Writer, TheProcessLocaleChangesNothing) {
    // Held in an optional so the locale object can be ended partway through and the same design
    // written again.
    std::optional<CommaLocale> comma(std::in_place);
    if (!comma->active()) GTEST_SKIP() << "no locale with a decimal comma (localedef missing)";

    auto* v = make<w_values>();
    v->r = -2.25;
    v->f = 0.1f;
    v->reals = list<ListOfDouble>(v);
    for (double x : {1.5e-7, 1e15, -0.0, 1234567.5}) v->reals->add(x);
    const std::string during = data_part(written());
    // The write leaves the process locale as it found it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), CommaLocale::name());
    // Ends the comma locale before the second write, whose text must be identical.
    comma.reset();
    EXPECT_EQ(during, data_part(written()));
    // Decimal points appear throughout, where the comma locale's own formatting would use a comma.
    EXPECT_NE(during.find("#10=W_VALUES($,-2.25,0.100000001490116,$,$,$,$,$,$,$,(1.5E-7,1.E15,0.,1234567.5),"),
              std::string::npos)
        << during;
}

}  // namespace

namespace {

// An instance whose domain cannot be had (its schema is not in memory)
// cannot be written with its values: reported, and the write fails rather
// than leave a file that does not read back.
TEST_F(P21Writer, AnInstanceWithoutDomainFailsTheWrite) {
    VeskDesign* orphans = new VeskDesign("orphans");
    // Making an instance whose schema is not loaded emits messages, and they are captured to keep
    // the output quiet.
    captureMessages([&] { vesk_make_in_design<t_orphan>(orphans, nullptr); });
    int result = 0;
    std::string text;
    std::string messages = captureMessages([&] { text = p21_text(orphans, &result); });
    // The write reports 1 and names the instance, but still ends the file, as the next check
    // shows.
    EXPECT_EQ(result, 1);
    EXPECT_NE(messages.find("orphans: #10: error: Instance of type 't_orphan' has no active domain, the write fails."),
              std::string::npos)
        << messages;
    EXPECT_NE(text.find("END-ISO-10303-21;"), std::string::npos);
    delete orphans;
}

}  // namespace
