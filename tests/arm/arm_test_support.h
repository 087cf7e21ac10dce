// Set-up shared by the suites of units, measures, transforms and shared
// instances: the ARM suite's start-up, a scratch design that uses the AIM
// schema, small readers of what a design holds, and the write, check and
// read-back of a design as an exchange file.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"

#include "arm_fixture.h"
#include "p21_check.h"
#include "arm/framework/arm_aim_view.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"

// The object the class's find makes over `root`, as that class; null when
// find refuses the root, so that a refusal fails the test's own check
// rather than ending the program.
template <class C>
C* arm_attach(VeskObject* root) {
    return dynamic_cast<C*>(C::find(root));
}

class ArmDesignTest : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    VeskDesign* design() const { return scratch_.design(); }

private:
    AimScratch scratch_{aim_schema_design()};
};

// The place of a virtual operation in its interface's table (the
// Itanium ABI keeps it, plus one, in a pointer to a virtual member): the
// interfaces' attribute groups stand in their declaration order.
template <class F>
std::ptrdiff_t arm_virtual_slot(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    EXPECT_EQ(words[0] & 1, 1) << "not a virtual operation";
    return words[0] - 1;
}

// Instances of exactly T in the design.
template <class T>
int countExact(VeskDesign* design) {
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domainExact(T::typePtr.get()->domain());
    int n = 0;
    while (cursor.next()) ++n;
    return n;
}

// Every object in the design's data sections.
inline int countAll(VeskDesign* design) {
    VeskCursor cursor;
    cursor.traverse(design);
    int n = 0;
    while (cursor.next()) ++n;
    return n;
}

// The class name of an object ("<null>" for null).
inline std::string className(const VeskObject* object) { return object ? object->typeName() : "<null>"; }

// The exchange file's text with its time stamp replaced by "<time>", for
// comparisons with golden files.
inline std::string masked(const std::string& text) {
    const std::string key = "/* time_stamp */ '";
    std::string out = text;
    const size_t at = out.find(key);
    if (at != std::string::npos) {
        const size_t end = out.find('\'', at + key.size());
        if (end != std::string::npos) out.replace(at + key.size(), end - at - key.size(), "<time>");
    }
    return out;
}

// The design as an exchange file in *text, checked against the schema
// dictionary (entity names, parameter counts, references), then read back
// into a new design (the caller deletes it); a failure when the check finds
// a problem or either side reports anything.
inline VeskDesign* arm_write_and_read(VeskDesign* design, std::string* text) {
    {
        MessageCapture capture;
        MemoryOutput out;
        EXPECT_EQ(vesk_p21_write(design, &out), 0);
        EXPECT_EQ(capture.text(), "");
        *text = out.all();
    }
    EXPECT_EQ(p21_check(*text, aim_schema_design()), "");
    MessageCapture capture;
    MemoryInput in(*text, VeskInputStream::kBlockSize, "arm_read_back");
    VeskDesign* back = vesk_p21_read(&in);
    EXPECT_EQ(capture.text(), "");
    return back;
}

// The numbered instances of the design, counted by class name.
inline std::map<std::string, int> arm_class_counts(VeskDesign* design) {
    std::map<std::string, int> counts;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next())
        if (o->entityNumber() > 0) ++counts[o->typeName()];
    return counts;
}

// Compares a written exchange file, time stamp masked, with the golden
// fixture of that name; ARM_GOLDEN_UPDATE=1 in the environment rewrites
// the fixture instead (check the difference before committing it).
inline void expect_golden(const std::string& written_path, const char* fixture) {
    const std::string text = masked(readFile(written_path));
    const std::string golden = std::string(VESK_TEST_FIXTURES) + "/" + fixture;
    if (const char* update = std::getenv("ARM_GOLDEN_UPDATE"); update && *update == '1') {
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, readFile(golden)) << fixture;
}

// A suite over ARM classes: a scratch design written to `file` in a
// directory of its own, new AIM instances in it, path lists as vectors.
class ArmClassTest : public testing::Test {
protected:
    using Path = std::vector<VeskObject*>;

    explicit ArmClassTest(const char* file) : file_(file) {}
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / file_).c_str()); }
    void TearDown() override { delete design_; }

    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design_, nullptr);
    }
    // An attribute's text ("<null>" for none), reference and an entity
    // number (-1 for null), by attribute name.
    static std::string text(VeskObject* o, const char* attr) {
        const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
        return s ? s : "<null>";
    }
    static VeskObject* ref(VeskObject* o, const char* attr) { return o ? o->getObject(o->getAttribute(attr), 0) : nullptr; }
    static int32_t number(VeskObject* o) { return o ? static_cast<int32_t>(o->entityNumber()) : -1; }
    // The objects of a path list (none for null).
    static Path path(VeskPtrList* list) {
        Path out;
        for (uint32_t i = 0; list && i < list->count(); ++i) out.push_back(static_cast<VeskObject*>(list->getRaw(i)));
        return out;
    }
    // A path handed to a bind, as a list the suite keeps to its end.
    ListOfVeskObject* as_list(const Path& p) {
        lists_.push_back(std::make_unique<ListOfVeskObject>(0));
        for (VeskObject* o : p) lists_.back()->addTransient(o);
        return lists_.back().get();
    }

    ScratchDir dir_;
    std::string file_;
    VeskDesign* design_ = nullptr;
    std::vector<std::unique_ptr<ListOfVeskObject>> lists_;
};
