// The recognition sweep over every exchange file of tests/ (the fixtures
// and golden files of every suite; an input the ARM fuzz target fails on
// goes into tests/arm/fixtures/sweep/): each file read as it comes and every
// built class's find and class-level walks run over it (arm_sweep.h). It
// checks no answer beyond there being much to recognise: it is there for the
// sanitizer pass, which sees every class's recognition of data from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm_fixture.h"
#include "arm_sweep.h"
#include "vesk/design.h"

namespace {

class ArmSweep : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
};

// The exchange files under tests/, in name order.
std::vector<std::filesystem::path> exchange_files() {
    std::vector<std::filesystem::path> out;
    const std::filesystem::path tests = std::filesystem::path(VESK_TEST_FIXTURES).parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".stp" || ext == ".stpnc")) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ArmSweep, EveryClassRecognisesEveryExchangeFileOfTheTests) {
    size_t read = 0, recognised = 0, classes = 0;  // classes: the most in one file
    for (const std::filesystem::path& path : exchange_files()) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        ArmSweepCounts counts;
        captureMessages([&] {
            VeskDesign* design = arm_sweep_read(readFile(path.string()), name.c_str());
            if (design) ++read;
            counts = arm_sweep(design);
            delete design;
        });
        recognised += counts.recognised;
        classes = std::max(classes, counts.classes);
    }
    // The golden files hold thousands of objects, of over sixty classes in
    // the largest: a sweep that found nothing would check nothing.
    EXPECT_GE(read, 90u);
    EXPECT_GE(recognised, 5000u);
    EXPECT_GE(classes, 50u);
}

}  // namespace
