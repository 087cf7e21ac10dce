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
// every node row of every built class,
// "Class<TAB>node<TAB>test<TAB>count<TAB>row", where `row` tells the table
// rows apart (the rows of a shared fragment are one row in every class).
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
                    f << def->name << '\t' << n.row->name << '\t' << tests[i] << '\t' << n.refusals[i] << '\t'
                      << static_cast<const void*>(n.row) << '\n';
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
// None: every testing row has its near miss in the hand-written files.
const std::vector<Known> kKnown = {};

// Rows with a test that never refused anything, and not known, that the
// suite allows: none. A new row comes with its near miss.
constexpr double kAllowedShare = 0.0;
// Per class (a shared row counted in each class that uses it): the share of
// rows whose tests refused nothing in that class that the suite allows:
// none, each class's own roots meet their decoys.
constexpr double kAllowedClassShare = 0.0;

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

    // Per table row: its tests, how often each refused in any class that
    // uses the row, and those classes. A row shared by several classes (a
    // fragment's) is one piece of table data: one refusal anywhere shows
    // that its test is needed.
    struct Row {
        std::string node;
        std::vector<std::string> classes;
        std::map<std::string, uint64_t> refused;
    };
    std::map<std::string, Row> rows;
    // Per class and node row: whether every test refused something in that
    // class itself.
    std::map<std::pair<std::string, std::string>, bool> per_class;
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream in(line);
        std::string cls, node, test, count, key;
        std::getline(in, cls, '\t');
        std::getline(in, node, '\t');
        std::getline(in, test, '\t');
        std::getline(in, count, '\t');
        std::getline(in, key, '\t');
        if (test.empty() || test[0] == '-') continue;
        Row& r = rows[key];
        r.node = node;
        const bool counts = count != "0" || known(cls, node, test);
        auto [pc, fresh] = per_class.try_emplace({cls, node}, true);
        pc->second = pc->second && counts;
        if (r.classes.empty() || r.classes.back() != cls) r.classes.push_back(cls);
        r.refused[test] += std::stoull(count);
    }
    ASSERT_FALSE(rows.empty());
    // The idle rows, by the first class that uses them.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> idle;
    for (const auto& [key, r] : rows) {
        std::vector<std::string> tests;
        for (const auto& [test, n] : r.refused) {
            bool named = false;
            for (const std::string& cls : r.classes) named = named || known(cls, r.node, test);
            if (n == 0 && !named) tests.push_back(test);
        }
        if (tests.empty()) continue;
        std::string who = r.classes.front();
        if (r.classes.size() > 1) who += " (+" + std::to_string(r.classes.size() - 1) + ")";
        idle[{who, r.node + " " + key}] = tests;
    }
    std::ostringstream list;
    for (const auto& [row, tests] : idle) {
        list << "  " << row.first << " " << row.second.substr(0, row.second.find(' ')) << ":";
        for (const std::string& t : tests) list << " [" << t << "]";
        list << "\n";
    }
    const double share = static_cast<double>(idle.size()) / static_cast<double>(rows.size());
    std::printf("rows whose tests never refused anything: %zu of %zu rows that test something (%.1f%%)\n%s",
                idle.size(), rows.size(), 100.0 * share, list.str().c_str());
    EXPECT_LE(share, kAllowedShare) << list.str();

    // The same per class: a shared row's test shown needed in one class is
    // shown for the row, but each class's own roots should meet decoys too.
    std::ostringstream class_list;
    size_t class_idle = 0;
    for (const auto& [row, refused] : per_class)
        if (!refused) {
            ++class_idle;
            class_list << "  " << row.first << " " << row.second << "\n";
        }
    const double class_share = static_cast<double>(class_idle) / static_cast<double>(per_class.size());
    std::printf("per class, rows whose tests never refused anything there: %zu of %zu (%.1f%%)\n%s", class_idle,
                per_class.size(), 100.0 * class_share, class_list.str().c_str());
    EXPECT_LE(class_share, kAllowedClassShare) << class_list.str();
}

}  // namespace
