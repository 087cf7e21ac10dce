// The ISO 10303-21 writer on designs that refer to objects of other
// designs, through the reference hooks the format services install: slots,
// aggregate elements and selects that use VeskReference objects are written
// as "#n" of the reference's line in the REFERENCE section; references the
// file cannot name (external records, references without a target text,
// levels without a REFERENCE section) are written "$" with message 2019.
#include <gtest/gtest.h>

#include <functional>

#include "vesk/external.h"
#include "writer_fixture.h"

namespace {

class P21References : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        elsewhere = new VeskDesign("elsewhere", writer->writer);
        there = vesk_make_in_design<w_item>(elsewhere, nullptr);
    }
    void TearDown() override {
        delete elsewhere;
        WriterTest::TearDown();
    }

    ListOfw_item* items(w_values* v) {
        v->items = vesk_make_in_section<ListOfw_item>(v->section(), nullptr, 0u);
        return v->items;
    }
    w_measure* measure(VeskObject* owner) { return vesk_make_in_section<w_measure>(owner->section(), nullptr); }
    // The whole file and the messages of its write.
    std::string write(std::string* messages) {
        std::string text;
        *messages = captureMessages([&] { text = mask_time_stamp(p21_text(data)); });
        return text;
    }

    VeskDesign* elsewhere = nullptr;
    w_item* there = nullptr;  // an object of another design
};

// Every place a reference can be used: a plain slot and an aggregate
// element (resolved, holding the other design's object), a select slot left
// empty by a reader, and select objects that use a reference as a whole
// (one without a choice, one choosing the other design's object).
TEST_F(P21References, UsesAreWrittenAsTheirReferenceLines) {
    vesk_p21_max_edition = 4;
    w_item* a = item("a");
    auto* v = make<w_values>();
    VeskReference* seven = vesk_reference_new(data, "other.stp#7");
    VeskReference* eight = vesk_reference_new(data, "other.stp#8");

    v->ref = there;
    seven->setResolved(there);
    seven->addUse(v, v->getAttribute("ref"), 0);
    eight->addUse(v, v->getAttribute("sel"), 0);
    ListOfw_item* list = items(v);
    list->add(a, &w_item::typePtr);
    list->add(there, &w_item::typePtr);
    eight->addUse(list, list->getAttribute(nullptr), 1);
    v->measures = vesk_make_in_section<ListOfw_measure>(v->section(), nullptr, 0u);
    w_measure* empty = measure(v);
    w_measure* chosen = measure(v);
    chosen->chooseAndStore("_w_item", static_cast<void*>(there));
    v->measures->add(empty, &w_measure::typePtr);
    v->measures->add(chosen, &w_measure::typePtr);
    seven->addUse(empty, nullptr, 0);
    eight->addUse(chosen, nullptr, 0);

    std::string messages;
    std::string text = write(&messages);
    EXPECT_EQ(messages, "");
    // The data instances come first (#10, #11 in cursor order), then the references.
    EXPECT_NE(text.find("FILE_SCHEMA (('WRITER_SCHEMA'));\nENDSEC;\n\n"
                        "REFERENCE;\n#12='other.stp#7';\n#13='other.stp#8';\nENDSEC;\n\nDATA;\n"),
              std::string::npos)
        << text;
    std::string values = std::to_string(v->entityNumber());
    values.append("=W_VALUES($,$,0.,$,$,$,$,$,#12,#13,$,(#").append(std::to_string(a->entityNumber()));
    values.append(",#13),$,(#12,#13),$);\n");
    EXPECT_NE(text.find("\n#" + values), std::string::npos) << text;
}

// Each case: one slot of #10 refers outside the file in a way the file
// cannot name; the slot is written "$" and 2019 names it.
TEST_F(P21References, ReferencesTheFileCannotNameAreWrittenNull) {
    struct Case {
        const char* what;
        uint32_t maxEdition;
        const char* attribute;
        std::function<void(w_values*)> refer;
    };
    VeskDesign* data_ = data;
    const Case cases[] = {
        {"an external record naming a design that is nowhere", 4, "ref",
         [](w_values* v) {
             VeskExternal r;
             VeskAttribute* a = v->getAttribute("ref");
             vesk_external_ref_init(&r, a, "nowhere", 5, 0);
             ASSERT_TRUE(v->putData(a, 0, &r, &vesk_external_type));
         }},
        {"a reference without a target text", 4, "sel",
         [&](w_values* v) { vesk_reference_new(data_, nullptr)->addUse(v, v->getAttribute("sel"), 0); }},
        {"a reference of another design", 4, "ref",
         [&](w_values* v) {
             v->ref = there;
             vesk_reference_new(elsewhere, "other.stp#7")->addUse(v, v->getAttribute("ref"), 0);
         }},
        {"a level without a REFERENCE section", 3, "items",
         [&](w_values* v) {
             ListOfw_item* list = items(v);
             ASSERT_TRUE(list->resize(1, -1));  // one empty element, as a reader leaves it
             vesk_reference_new(data_, "other.stp#7")->addUse(list, list->getAttribute(nullptr), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        data_ = data;
        vesk_p21_max_edition = c.maxEdition;
        auto* v = make<w_values>();
        c.refer(v);
        std::string messages;
        std::string text = write(&messages);
        EXPECT_EQ(messages, std::string("wdata: #10: error: Attribute ") + c.attribute +
                                " of #10 is an external reference.  Writing as NULL.\n");
        EXPECT_NE(text.find("#10=W_VALUES($,$,0.,$,$,$,$,$,$,$,$,"), std::string::npos) << text;
        EXPECT_EQ(text.find("#11"), std::string::npos) << text;  // never a dangling "#n"
        EXPECT_EQ(text.find("other.stp"), std::string::npos) << text;
    }
}

// Kept numbers (the ARM save's way): unnumbered references get numbers
// after the highest in use, and a new data instance never takes a
// reference's kept number.
TEST_F(P21References, KeptNumbersNumberReferencesToo) {
    vesk_p21_max_edition = 4;
    vesk_p21_keep_numbers = true;
    w_item* a = item("a");
    a->setEntityNumber(10);
    VeskReference* kept = vesk_reference_new(data, "other.stp#1");
    kept->setEntityNumber(11);
    auto* v = make<w_values>();  // unnumbered
    VeskReference* fresh = vesk_reference_new(data, "other.stp#2");
    fresh->addUse(v, v->getAttribute("ref"), 0);
    kept->addUse(v, v->getAttribute("sel"), 0);

    std::string messages;
    std::string text = write(&messages);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(v->entityNumber(), 12);
    EXPECT_EQ(fresh->entityNumber(), 13);
    EXPECT_NE(text.find("REFERENCE;\n#11='other.stp#1';\n#13='other.stp#2';\nENDSEC;\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("#12=W_VALUES($,$,0.,$,$,$,$,$,#13,#11,"), std::string::npos) << text;
}

}  // namespace
