// Helpers of the ARM class suites that compare with golden exchange files
// and read path lists.
#pragma once

#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include <gtest/gtest.h>

#include "arm_fixture.h"
#include "vesk/aggregate.h"
#include "vesk/design.h"

class VeskObject;

// The exchange file at `path` with its time stamp replaced by "<time>".
inline std::string arm_masked_file(const std::string& path) {
    std::string text = readFile(path);
    const std::string key = "/* time_stamp */ '";
    const size_t at = text.find(key);
    if (at != std::string::npos) {
        const size_t end = text.find('\'', at + key.size());
        if (end != std::string::npos) text.replace(at + key.size(), end - at - key.size(), "<time>");
    }
    return text;
}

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
