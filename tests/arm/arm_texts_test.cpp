// Every text a find tests occurs, accepted, in an exchange file written by
// hand from the class's description (the near misses, and the fixtures
// named "hand" or "elsewhere"), not only in files our own writer made: a
// text mistyped on both sides of a table (put writes what find tests)
// passes every suite that reads our own files back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_engine.h"
#include "arm_fixture.h"
#include "arm_sweep.h"
#include "vesk/design.h"

namespace {

// The hand-written exchange files of the ARM suite.
std::vector<std::filesystem::path> hand_written_files() {
    const std::filesystem::path fixtures = VESK_TEST_FIXTURES;
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures, ec)) {
        const std::filesystem::path& p = entry.path();
        const std::string name = p.filename().string();
        const bool near_miss = p.parent_path().filename() == "near_miss";
        const bool hand = name.find("hand") != std::string::npos || name.find("elsewhere") != std::string::npos;
        if (entry.is_regular_file() && p.extension() == ".stp" && (near_miss || hand)) out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Text choices that no hand-written file shows accepted for a reason of
// their own: class ("*": any), node row, test as listed, choice, reason.
struct Known {
    const char* class_name;
    const char* node;
    const char* choice;
    const char* reason;
};
const std::vector<Known> kKnown = {};

// Choices not shown accepted that the suite allows: none.
constexpr size_t kAllowedUnshown = 0;

// Classes whose find takes no hand-written root that the suite allows:
// none.
constexpr size_t kAllowedRootless = 0;

bool known(const std::string& cls, const std::string& node, const std::string& choice) {
    for (const Known& k : kKnown)
        if ((std::string(k.class_name) == "*" || cls == k.class_name) && node == k.node && choice == k.choice)
            return true;
    return false;
}

// One sweep of the hand-written files for the suite: the text acceptances
// it leaves in the engine's counters, and the classes that found a root.
class ArmZTexts : public testing::Test {
protected:
    static void SetUpTestSuite() {
        arm_test_setup();
        files_ = hand_written_files();
        found_.clear();
        arm_reset_acceptances();
        for (const std::filesystem::path& path : files_) {
            SCOPED_TRACE(path.filename().string());
            captureMessages([&] {
                VeskDesign* design = arm_sweep_read(readFile(path.string()), path.filename().c_str());
                EXPECT_NE(design, nullptr);
                for (std::string& name : arm_sweep(design).class_names) found_.insert(std::move(name));
                delete design;
            });
        }
    }
    static inline std::vector<std::filesystem::path> files_;
    static inline std::set<std::string> found_;
};

TEST_F(ArmZTexts, EveryTestedTextIsAcceptedInAHandWrittenFile) {
    ASSERT_FALSE(files_.empty());
    // Per table row (a shared fragment's row is one row in every class that
    // uses it) and text test: how often each choice was accepted.
    struct Choice {
        std::string cls, node, test, text;
        uint64_t accepted = 0;
    };
    std::map<std::pair<const ArmNodeRow*, std::string>, Choice> choices;
    for (const ArmClassDef* def : arm_engine_classes())
        for (const ArmNodeInfo& n : arm_class_info(def)->nodes) {
            const std::vector<std::string> names = arm_refusal_tests(n);
            const size_t first_test = n.types.size() + n.not_types.size();
            for (size_t i = 0; i < n.tests.size(); ++i) {
                const ArmTest& t = n.tests[i];
                if (t.refused || !t.kinds.empty()) continue;
                for (size_t c = 0; c < t.choices.size(); ++c) {
                    Choice& ch = choices[{n.row, std::to_string(i) + "\t" + t.choices[c]}];
                    if (ch.cls.empty()) ch = {def->name, n.row->name, names[first_test + i], t.choices[c], 0};
                    ch.accepted += t.accepted[c];
                }
            }
        }
    std::ostringstream list;
    size_t unshown = 0;
    for (const auto& [key, ch] : choices)
        if (ch.accepted == 0 && !known(ch.cls, ch.node, ch.text)) {
            ++unshown;
            list << "  " << ch.cls << " " << ch.node << ": '" << ch.text << "' of [" << ch.test << "]\n";
        }
    std::printf("tested texts no hand-written file shows accepted: %zu of %zu\n%s", unshown, choices.size(),
                list.str().c_str());
    EXPECT_LE(unshown, kAllowedUnshown) << list.str();
}

// A find's tests of the root (its entity, its kind text) are the class's
// own code, not table rows: every class's find takes a root in some
// hand-written file, so a root text mistyped on both sides shows too.
TEST_F(ArmZTexts, EveryClassFindsARootInAHandWrittenFile) {
    std::ostringstream list;
    size_t none = 0;
    for (const ArmClassDef* def : arm_engine_classes())
        if (!found_.count(def->name)) {
            ++none;
            list << " " << def->name;
        }
    std::printf("classes whose find takes no root of a hand-written file: %zu\n%s\n", none, list.str().c_str());
    EXPECT_LE(none, kAllowedRootless) << list.str();
}

}  // namespace
