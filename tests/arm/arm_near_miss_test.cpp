// Near misses: exchange files written by hand, each real path beside decoys
// that differ from it in one tested thing (an entity, a further type, a
// text, a select chain). Every find test is shown needed where a decoy is
// refused, and every text a find tests is shown accepted on a real path.
//
// Each file fixtures/near_miss/NAME.stp has its answers in NAME.expect, one
// per line ("//" starts a comment):
//   find Class #10 #20          the roots Class's find takes in the file,
//                               exactly (none after the class name: none)
//   Class #10 attr = #31        the instance the attribute's get gives
//   Class #10 attr = 'text'     a text attribute's text
//   Class #10 attr = 2.5        an integer or real attribute's value
//   Class #10 attr = set        a flag (or any attribute) set
//   Class #10 attr = unset      the attribute unset
//   Class #10 attr = [#3 #4]    an aggregate's set elements' values, in order
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm_class_files.h"
#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "p21_check.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

namespace {

std::filesystem::path near_miss_dir() { return std::filesystem::path(VESK_TEST_FIXTURES) / "near_miss"; }

std::vector<std::string> near_miss_files() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(near_miss_dir(), ec))
        if (entry.path().extension() == ".stp") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

const ArmClassDef* class_named(const std::string& name) {
    for (const ArmClassDef* def : arm_engine_classes())
        if (name == def->name) return def;
    return nullptr;
}

int32_t number_of(const std::string& s) {
    if (s.size() < 2 || s[0] != '#') return -1;
    char* end = nullptr;
    const long n = std::strtol(s.c_str() + 1, &end, 10);
    return *end ? -1 : static_cast<int32_t>(n);
}

// What an attribute of a found object holds, written as the expectations
// write it.
std::string answer(ArmPathObject* o, const ArmAttrInfo& a, const std::string& expected) {
    auto num = [](VeskObject* v) { return v ? "#" + std::to_string(v->entityNumber()) : std::string("null"); };
    if (a.row->kind == ArmKind::kAggregate) {
        std::string s = "[";
        for (uint32_t i = 0; i < o->arm_size(a.index); ++i) {
            ArmPathElement* e = o->arm_element(a.index, i);
            if (!e->isset()) continue;
            if (s.size() > 1) s += ' ';
            s += num(e->value());
        }
        return s + "]";
    }
    if (!o->arm_isset(a.index)) return "unset";
    if (expected == "set") return "set";
    switch (a.row->kind) {
        case ArmKind::kSingle: return num(o->arm_get(a.index));
        case ArmKind::kText: {
            const char* t = o->arm_get_text(a.index);
            return t ? "'" + std::string(t) + "'" : "null";
        }
        case ArmKind::kInteger: return std::to_string(o->arm_get_integer(a.index));
        case ArmKind::kReal: {
            std::ostringstream s;
            s << o->arm_get_real(a.index);
            return s.str();
        }
        default: return "set";
    }
}

// "2.50" and "2.5" are one real: an expected number is compared by value.
bool same_answer(const std::string& got, const std::string& expected) {
    if (got == expected) return true;
    char* end = nullptr;
    const double e = std::strtod(expected.c_str(), &end);
    if (expected.empty() || *end) return false;
    const double g = std::strtod(got.c_str(), &end);
    return !got.empty() && !*end && g == e;
}

class ArmNearMiss : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
};

TEST(ArmNearMissFiles, ThereAreSome) { EXPECT_FALSE(near_miss_files().empty()) << near_miss_dir(); }

TEST_P(ArmNearMiss, FindTakesTheRealPathsAndRefusesTheDecoys) {
    const std::filesystem::path stp = near_miss_dir() / (GetParam() + ".stp");
    const std::filesystem::path expect = near_miss_dir() / (GetParam() + ".expect");
    const std::string text = readFile(stp.string());
    // Written by hand, as another system would: valid against the schema.
    EXPECT_EQ(p21_check(text, aim_schema_design()), "");
    VeskDesign* design = nullptr;
    captureMessages([&] { design = vesk_read_file(stp.string().c_str()); });
    ASSERT_NE(design, nullptr) << stp;
    const std::map<int32_t, VeskObject*> by_number = arm_generic::by_number(design);

    std::ifstream in(expect);
    ASSERT_TRUE(in.good()) << expect;
    // Per class, the objects found, by root number.
    std::map<std::string, std::map<int32_t, ArmPathObject*>> found;
    auto objects_of = [&](const ArmClassDef* def) -> std::map<int32_t, ArmPathObject*>& {
        auto [it, fresh] = found.try_emplace(def->name);
        if (fresh)
            for (const auto& [n, o] : by_number)
                if (ArmPathObject* m = arm_found_object(def, o)) {
                    m->populate(false);
                    it->second[n] = m;
                }
        return it->second;
    };
    std::string line;
    int line_number = 0;
    size_t checks = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (const size_t c = line.find("//"); c != std::string::npos) line.resize(c);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        SCOPED_TRACE(expect.filename().string() + ":" + std::to_string(line_number));
        ++checks;
        if (first == "find") {
            std::string cls;
            words >> cls;
            const ArmClassDef* def = class_named(cls);
            ASSERT_NE(def, nullptr) << "no class " << cls;
            std::set<int32_t> want, got;
            for (std::string w; words >> w;) {
                ASSERT_GE(number_of(w), 0) << w;
                want.insert(number_of(w));
            }
            for (const auto& [n, m] : objects_of(def)) got.insert(n);
            EXPECT_EQ(got, want) << cls << "'s find";
            continue;
        }
        const ArmClassDef* def = class_named(first);
        ASSERT_NE(def, nullptr) << "no class " << first;
        std::string root, attr, eq;
        words >> root >> attr >> eq;
        ASSERT_EQ(eq, "=") << line;
        std::string value;
        std::getline(words, value);
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);
        const auto& objects = objects_of(def);
        const auto it = objects.find(number_of(root));
        ASSERT_NE(it, objects.end()) << first << " found nothing on " << root;
        const int a = it->second->info()->attribute(attr.c_str());
        ASSERT_GE(a, 0) << first << " has no attribute " << attr;
        const std::string got = answer(it->second, it->second->info()->attributes[a], value);
        EXPECT_TRUE(same_answer(got, value)) << first << " " << root << " " << attr << ": " << got << ", not "
                                             << value;
    }
    EXPECT_GT(checks, 0u) << expect << " checks nothing";
    delete design;
}

INSTANTIATE_TEST_SUITE_P(Files, ArmNearMiss, testing::ValuesIn(near_miss_files()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             std::string s = i.param;
                             std::replace_if(s.begin(), s.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return s;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ArmNearMiss);

}  // namespace
