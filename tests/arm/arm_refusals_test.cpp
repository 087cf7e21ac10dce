// Every test a find makes refuses something while the ARM suite runs: the
// engine counts, per class, node row and test, how often the test refused
// an instance (ArmNodeInfo::refusals). A test that never refused anything
// is not shown to be needed: a row widened to a supertype, or whose type
// or text test was dropped, would pass every other suite. Near misses (a
// decoy beside each real path) are what make the tests refuse; the rows
// still listed are named below with the reason, or counted against the
// allowance while their fixtures are written.
//
// The suite runs the rest of this program in a child process (ctest runs
// each suite in a process of its own, so the counters of one process see
// one suite) and reads the counters the child writes when it ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "arm/framework/arm_engine.h"
#include "../vesk/message_capture.h"
#include "arm_fixture.h"

namespace {

constexpr const char* kOutVariable = "ARM_REFUSALS_OUT";

// At the end of a run asked for by the suite below: one line per test of
// every node row of every built class, "Class<TAB>node<TAB>test<TAB>count".
class RefusalDump : public testing::Environment {
public:
    void TearDown() override {
        const char* out = std::getenv(kOutVariable);
        if (!out) return;
        std::ofstream f(out);
        for (const ArmClassDef* def : arm_engine_classes()) {
            const ArmClassInfo* info = arm_class_info(def);
            for (const ArmNodeInfo& n : info->nodes) {
                const std::vector<std::string> tests = arm_refusal_tests(n);
                for (size_t i = 0; i < tests.size() && i < n.refusals.size(); ++i)
                    f << def->name << '\t' << n.row->name << '\t' << tests[i] << '\t' << n.refusals[i] << '\n';
            }
        }
    }
};
[[maybe_unused]] testing::Environment* const kDump = testing::AddGlobalTestEnvironment(new RefusalDump);

// Tests that never refuse anything for a reason of their own: a class name
// (or "*": every class), a node row, the test as arm_refusal_tests names it
// (or "*": every test of the row).
struct Known {
    const char* class_name;
    const char* node;
    const char* test;
    const char* reason;
};
// None named yet: the rows still listed are counted against the allowance.
const std::vector<Known> kKnown = {};

// Rows with a test that never refused anything, and not known, that the
// suite still allows while the near-miss fixtures are written. The goal is
// below 5% of the rows that test something; lower this as fixtures land.
constexpr double kAllowedShare = 0.82;

bool matches(const char* pattern, const std::string& s) {
    const std::string p = pattern;
    if (p == "*") return true;
    if (!p.empty() && p.back() == '*') return s.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
    return p == s;
}

bool known(const std::string& cls, const std::string& node, const std::string& test) {
    for (const Known& k : kKnown)
        if (matches(k.class_name, cls) && matches(k.node, node) && matches(k.test, test)) return true;
    return false;
}

TEST(ArmZRefusals, EveryFindTestRefusesSomething) {
    if (std::getenv(kOutVariable)) GTEST_SKIP() << "the child run counts";
    arm_test_setup();
    ScratchDir dir;
    const std::string out = dir / "refusals.txt";
    // This program, by its own path: a shell's /proc/self/exe is the shell.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kOutVariable) + "='" + out + "' '" + self +
                                "' --gtest_filter='-ArmZRefusals.*' >'" + (dir / "child.log") + "' 2>&1";
    const int rc = std::system(command.c_str());
    EXPECT_EQ(rc, 0) << "the ARM suite failed in the child run";
    std::ifstream f(out);
    ASSERT_TRUE(f.good()) << "the child run wrote no counters";

    // Per class and node row: whether it tests something, and its tests
    // that never refused anything.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> idle;
    std::map<std::pair<std::string, std::string>, bool> testing_rows;
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream in(line);
        std::string cls, node, test, count;
        std::getline(in, cls, '\t');
        std::getline(in, node, '\t');
        std::getline(in, test, '\t');
        std::getline(in, count, '\t');
        if (test.empty() || test[0] == '-') continue;
        const auto row = std::make_pair(cls, node);
        testing_rows[row] = true;
        if (count == "0" && !known(cls, node, test)) idle[row].push_back(test);
    }
    ASSERT_FALSE(testing_rows.empty());
    std::ostringstream list;
    for (const auto& [row, tests] : idle) {
        list << "  " << row.first << " " << row.second << ":";
        for (const std::string& t : tests) list << " [" << t << "]";
        list << "\n";
    }
    const double share = static_cast<double>(idle.size()) / static_cast<double>(testing_rows.size());
    std::printf("rows whose tests never refused anything: %zu of %zu rows that test something (%.1f%%)\n%s",
                idle.size(), testing_rows.size(), 100.0 * share, list.str().c_str());
    EXPECT_LE(share, kAllowedShare) << list.str();
}

}  // namespace
