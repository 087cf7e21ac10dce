// The ARM save: schema entry, ownership and numbering, report comments,
// writer options, repeated saves, the safe save road, and the text builders.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "arm/framework/arm_collection.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm_fixture.h"
#include "arm_test_class.h"
#include "p21_check.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/header_classes.h"
#include "vesk/formats/p21_writer.h"

namespace {

// The file with its time stamp masked.
std::string masked(const std::string& text) {
    return std::regex_replace(text, std::regex("/\\* time_stamp \\*/ '[^']*'"), "/* time_stamp */ '<time>'");
}

class ArmSave : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override {
        path_ = dir_ / "export.stp";
        design_ = arm_test_design(path_.c_str());
    }
    void TearDown() override { delete design_; }

    // Saves and returns the file; the writer's own lines are dropped.
    std::string save() {
        bool ok = false;
        captureMessages([&] { ok = arm_save(design_); });
        EXPECT_TRUE(ok);
        return readFile(path_);
    }

    // Two application objects sharing a context, with an unrelated
    // instance made first.
    void buildTwoObjects() {
        auto* origin = vesk_make_in_design<stp_cartesian_point>(design_, nullptr);
        origin->name("origin");
        auto* context = vesk_make_in_design<stp_representation_context>(design_, nullptr);
        context->context_identifier("ctx");
        context->context_type("test");
        a_ = TestSlotEnd::create(design_);
        ASSERT_TRUE(a_->put_radius(2.5));
        a_->put_label("first */ end");
        a_->rep_->context_of_items(context);
        b_ = TestSlotEnd::create(design_);
        ASSERT_TRUE(b_->put_radius(4));
        b_->rep_->context_of_items(context);
    }

    ScratchDir dir_;
    std::string path_;
    VeskDesign* design_ = nullptr;
    TestSlotEnd* a_ = nullptr;
    TestSlotEnd* b_ = nullptr;
};

// The whole file: roots from #10 with their reports, each followed by its
// path nodes and then what its closure reached (the shared context goes to
// the object made first), the unrelated instance last with the closing
// comment; a "*/" in a report cannot end the comment.
TEST_F(ArmSave, TheFileListsEachApplicationObjectWithItsInstances) {
    buildTwoObjects();
    const std::string text = save();
    EXPECT_EQ(masked(text), readFile(std::string(VESK_TEST_FIXTURES) + "/two_objects.stp"));
    EXPECT_EQ(p21_check(text, aim_schema_design()), "");
    EXPECT_EQ(p21_instance_count(text), 12u);
}

// The golden file reads back into the same instances: written again, each
// instance line is the one the save wrote, under the same number.
TEST_F(ArmSave, TheGoldenFileReadsBackToTheSameInstances) {
    const std::string golden = std::string(VESK_TEST_FIXTURES) + "/two_objects.stp";
    VeskDesign* back = nullptr;
    EXPECT_EQ(captureMessages([&] { back = vesk_read_file(golden.c_str()); }), "");
    ASSERT_NE(back, nullptr);
    MemoryOutput out;
    const bool keep = vesk_p21_keep_numbers, sorted = vesk_p21_sorted;
    vesk_p21_keep_numbers = vesk_p21_sorted = true;
    EXPECT_EQ(vesk_p21_write(back, &out), 0);
    vesk_p21_keep_numbers = keep;
    vesk_p21_sorted = sorted;
    auto instances = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == '#') lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> want = instances(readFile(golden));
    EXPECT_EQ(want.size(), 12u);
    EXPECT_EQ(instances(out.all()), want);
    delete back;
}

TEST_F(ArmSave, SavingTwiceGivesTheSameFile) {
    buildTwoObjects();
    const std::string first = masked(save());
    const std::string second = masked(save());
    EXPECT_EQ(first, second);
    ListOfString* description = vesk_file_description(design_)->description();
    ASSERT_EQ(description->count(), 1u);
    EXPECT_STREQ(description->get(0), "ARM_SCHEMA: ap238_arm_schema");
}

TEST_F(ArmSave, NumbersCommentsAndOwnedListsStayAndRecordsGo) {
    buildTwoObjects();
    save();
    EXPECT_EQ(a_->root()->entityNumber(), 10);
    EXPECT_EQ(a_->pd_->entityNumber(), 11);
    EXPECT_EQ(b_->root()->entityNumber(), 16);
    EXPECT_EQ(a_->owned.count(), 5u);  // four path nodes and the context
    EXPECT_EQ(b_->owned.count(), 4u);
    ASSERT_NE(a_->root()->comment(), nullptr);
    EXPECT_EQ(std::string(a_->root()->comment()).rfind(kArmReportRule, 0), 0u);
    for (VeskObject* o : {a_->root(), static_cast<VeskObject*>(a_->pd_), static_cast<VeskObject*>(b_->item_)})
        EXPECT_EQ(o->findManager(ARMComponentManager::staticTypeCode()), nullptr);
    // Still attached, still found.
    EXPECT_EQ(TestSlotEnd::find_attached(a_->root()), a_);
}

TEST_F(ArmSave, TheObjectMadeFirstIsNumberedFirst) {
    auto* later = vesk_make_in_design<stp_slot_end>(design_, nullptr);
    auto* earlier = vesk_make_in_design<stp_slot_end>(design_, nullptr);
    TestSlotEnd* first = TestSlotEnd::create_for_root(earlier, true);
    TestSlotEnd* second = TestSlotEnd::create_for_root(later, true);
    ASSERT_LT(first->creation_number, second->creation_number);
    arm_prepare_save(design_);
    EXPECT_EQ(earlier->entityNumber(), 10);
    EXPECT_EQ(later->entityNumber(), 11);
    EXPECT_EQ(arm_collect_arm_objects(design_), (std::vector<KVModule*>{first, second}));
}

TEST_F(ArmSave, WithoutArmObjectsTheFirstInstanceCarriesTheClosingComment) {
    auto* p = vesk_make_in_design<stp_cartesian_point>(design_, nullptr);
    auto* q = vesk_make_in_design<stp_cartesian_point>(design_, nullptr);
    arm_prepare_save(design_);
    EXPECT_EQ(p->entityNumber(), 10);
    EXPECT_EQ(q->entityNumber(), 11);
    EXPECT_STREQ(p->comment(), kArmClosingComment);
    EXPECT_EQ(q->comment(), nullptr);
    const std::string text = save();
    EXPECT_NE(text.find("/*" + std::string(kArmClosingComment) + "*/\n#10=CARTESIAN_POINT"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Application object"), std::string::npos);
}

TEST_F(ArmSave, AnObjectWithoutRootTakesNoNumberAndNoComment) {
    TestSlotEnd* a = TestSlotEnd::create(design_);
    ASSERT_TRUE(a->put_radius(1));
    VeskObject* root = a->root();
    a->detach();
    // The base texts stand in for the missing root.
    EXPECT_EQ(std::string(arm_report_header(a).text()),
              std::string(kArmReportRule) + " * Application object: TEST_SLOT_END ($)\n");
    testing::internal::CaptureStdout();
    a->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "TestSlotEnd: $ (no root)\n");
    const std::string text = save();
    EXPECT_EQ(p21_check(text, aim_schema_design()), "");
    EXPECT_EQ(text.find("Application object"), std::string::npos);
    // The former root is an ordinary instance now, numbered with the rest;
    // the first of them (in design order) carries the closing comment.
    EXPECT_GE(root->entityNumber(), 10);
    EXPECT_EQ(root->comment() != nullptr, root->entityNumber() == 10);
    EXPECT_NE(text.find("END OF APPLICATION OBJECT DESCRIPTIONS\n */\n#10="), std::string::npos) << text;
}

TEST_F(ArmSave, TheSchemaEntryTakesTheFirstFreePlace) {
    struct Case {
        std::vector<const char*> before;
        std::vector<const char*> after;
    } cases[] = {
        {{}, {"ARM_SCHEMA: ap238_arm_schema"}},
        {{"", "x"}, {"ARM_SCHEMA: ap238_arm_schema", "x"}},
        {{"x", "y"}, {"x", "y", "ARM_SCHEMA: ap238_arm_schema"}},
        {{"x", "ARM_SCHEMA: ap238_arm_schema"}, {"x", "ARM_SCHEMA: ap238_arm_schema"}},
    };
    for (const Case& c : cases) {
        VeskDesign* d = arm_test_design((dir_ / "header.stp").c_str());
        d->initHeader();
        ListOfString* list = vesk_file_description(d)->description();
        list->emptyTransient();
        for (const char* t : c.before) list->add(t);
        arm_set_schema_header(d);
        std::vector<std::string> got;
        for (uint32_t i = 0; i < list->count(); ++i) got.push_back(list->get(static_cast<int32_t>(i)));
        EXPECT_EQ(got, std::vector<std::string>(c.after.begin(), c.after.end()));
        delete d;
    }
}

TEST_F(ArmSave, TheWriterOptionsArePutBack) {
    buildTwoObjects();
    for (bool keep : {false, true}) {
        for (bool sorted : {false, true}) {
            vesk_p21_keep_numbers = keep;
            vesk_p21_sorted = sorted;
            save();
            EXPECT_EQ(vesk_p21_keep_numbers, keep);
            EXPECT_EQ(vesk_p21_sorted, sorted);
        }
    }
    vesk_p21_keep_numbers = false;
    vesk_p21_sorted = false;
}

// A save that cannot write leaves the file it would have replaced.
TEST_F(ArmSave, AFailedSaveKeepsTheOldFile) {
    buildTwoObjects();
    const std::string old = save();
    // A directory where the temporary file would go makes the write fail.
    design_->setDirectory((dir_ / "missing/").c_str());
    bool ok = true;
    const std::string messages = captureMessages([&] { ok = arm_save(design_); });
    EXPECT_FALSE(ok);
    EXPECT_NE(messages, "");
    EXPECT_EQ(readFile(path_), old);
    EXPECT_FALSE(vesk_p21_keep_numbers);
    EXPECT_FALSE(vesk_p21_sorted);
}

// ---- Text builders ----------------------------------------------------------------

TEST(ArmTexts, StringValuesAreCutAndCleaned) {
    struct Case {
        const char* value;
        const char* expected;
    } cases[] = {
        {nullptr, ", ['']"},
        {"", ", ['']"},
        {"abc", ", ['abc']"},
        {"a\tb\xc3\xa9", ", ['a-b--']"},
        {"\x7f", ", ['\x7f']"},
        {"012345678901234567890123456789012345678901234567890123456789", ", ['01234567890123456789012345678901234567890123456789']"},
    };
    for (const Case& c : cases) {
        VeskRefString text("x");
        arm_print_string_value(text, c.value);
        EXPECT_EQ(std::string(text.text()), std::string("x") + c.expected);
    }
    VeskRefString numbers("");
    arm_print_integer_value(numbers, -2147483647 - 1);
    arm_print_real_value(numbers, 2.5);
    arm_print_real_value(numbers, 1e-20);
    EXPECT_STREQ(numbers.text(), ", [-2147483648], [2.5], [1e-20]");
}

TEST(ArmTexts, ReferencesNameTheInstanceOrDollar) {
    arm_test_setup();
    ScratchDir dir;
    struct Case {
        const char* format;
        const char* prefix;
    } cases[] = {{"step", "#"}, {"p28", "id"}, {"zp28", "id"}, {nullptr, "#"}};
    for (const Case& c : cases) {
        auto* d = new VeskDesign((dir / "refs").c_str(), aim_schema_design());
        if (c.format) captureMessages([&] { d->setFormat(c.format); });
        auto* p = vesk_make_in_design<stp_cartesian_point>(d, nullptr);
        p->setEntityNumber(42);
        EXPECT_STREQ(arm_ref_prefix(p), c.prefix) << (c.format ? c.format : "none");
        VeskRefString text("");
        arm_print_ref(text, p);
        arm_print_ref(text, nullptr, p);
        arm_print_ref(text, nullptr, nullptr);
        std::string expected = c.prefix;
        expected += "42";
        expected += c.prefix;
        expected += "42$";
        EXPECT_EQ(std::string(text.text()), expected);
        delete d;
    }
    EXPECT_STREQ(arm_ref_prefix(nullptr), "#");

    ListOfVeskObject list(0);
    stp_cartesian_point outside;  // outside every design
    outside.setEntityNumber(7);
    list.addTransient(static_cast<VeskObject*>(&outside));
    list.addTransient(static_cast<VeskObject*>(&outside));
    EXPECT_STREQ(arm_format_refs(&list).text(), "#7, #7");
    EXPECT_STREQ(arm_format_attribute_line("its_id", &list).text(), "its_id: #7, #7");
    ListOfVeskObject empty(0);
    EXPECT_STREQ(arm_format_refs(&empty).text(), "");
}

}  // namespace
