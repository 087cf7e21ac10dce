// Helpers of the ARM class suites that compare with golden exchange files
// and read path lists.
#pragma once

#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include <gtest/gtest.h>

#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/aggregate.h"
#include "vesk/design.h"

class VeskObject;

// The exchange file at `path` with its time stamp replaced by "<time>".
inline std::string arm_masked_file(const std::string& path) { return masked(readFile(path)); }

// A path list as its objects (none for null).
inline std::vector<VeskObject*> arm_path_objects(VeskPtrList* list) {
    std::vector<VeskObject*> out;
    for (uint32_t i = 0; list && i < list->count(); ++i) out.push_back(static_cast<VeskObject*>(list->getRaw(i)));
    return out;
}

// A suite over one scratch design written to `file` (named by the suite)
// and a design read back, both deleted after each test.
class ArmDesignSuite : public testing::Test {
protected:
    explicit ArmDesignSuite(const char* file) : file_(file) {}
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / file_).c_str()); }
    void TearDown() override {
        delete design_;
        delete back_;
    }
    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design_, nullptr);
    }

    ScratchDir dir_;
    const char* file_;
    VeskDesign* design_ = nullptr;
    VeskDesign* back_ = nullptr;
};

// The exchange file of that name in the fixtures, read into a new design
// (the caller deletes it); a failure when the read reports anything.
inline VeskDesign* arm_read_fixture(const char* fixture) {
    const std::string text = readFile(std::string(VESK_TEST_FIXTURES) + "/" + fixture);
    MemoryInput in(text, VeskInputStream::kBlockSize, fixture);
    VeskDesign* back = nullptr;
    const std::string messages = captureMessages([&] { back = vesk_p21_read(&in); });
    EXPECT_EQ(messages, "") << fixture;
    EXPECT_NE(back, nullptr) << fixture;
    return back;
}

// The instance of the design with that entity number; null when none.
inline VeskObject* arm_numbered(VeskDesign* design, int32_t number) {
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next())
        if (o->entityNumber() == number) return o;
    return nullptr;
}
