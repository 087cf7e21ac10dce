// Every golden exchange file of the ARM suites, read back and recognised:
// each application object that its comments name is found again over its
// root by its class, and reports the same attribute lines as the comment
// the save wrote (twin aggregates, whose elements a find cannot tell apart,
// each holding what all of them wrote). New golden files are taken by
// themselves. (The save suite's file of its hand-written test class is read
// back there.)
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

namespace {

using namespace arm_generic;

// One application object's comment: its class's report name, its root's
// number and its attribute lines.
struct Block {
    std::string type;
    int32_t root = 0;
    std::vector<std::string> lines;
};

// The blocks of a report or of a file's comments. An attribute line is
// " * " and the line; a comment ends at " */" or at the next header.
std::vector<Block> blocks(const std::string& text) {
    static const std::string kHeader = " * Application object: ";
    std::vector<Block> out;
    bool in = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.compare(0, kHeader.size(), kHeader) == 0) {
            Block b;
            const size_t paren = line.rfind(" (#");
            b.type = line.substr(kHeader.size(), paren - kHeader.size());
            b.root = std::stoi(line.substr(paren + 3));
            out.push_back(b);
            in = true;
        } else if (in && line.compare(0, 3, " * ") == 0) {
            out.back().lines.push_back(line.substr(3));
        } else {
            in = false;
        }
    }
    return out;
}

// A report's lines with those of twin aggregates (twin_of: a find reads
// every element of one into the other too) taken out: per twin its element
// paths, and the paths of all twins together.
struct TwinSplit {
    std::vector<std::string> lines;
    std::map<std::string, std::set<std::string>> twins;
    std::set<std::string> all;
};

TwinSplit split_twins(const ArmClassInfo* info, const std::vector<std::string>& lines) {
    TwinSplit out;
    for (const std::string& line : lines) {
        bool twin = false;
        for (const ArmAttrInfo& a : info->attributes) {
            if (!twin_of(info, a) || line.compare(0, a.upper.size() + 2, a.upper + " [") != 0) continue;
            const std::string path = line.substr(line.find(": ") + 2);
            out.twins[a.upper].insert(path);
            out.all.insert(path);
            twin = true;
        }
        if (!twin) out.lines.push_back(line);
    }
    return out;
}

// The read report's lines without those of an aggregate that the written
// report has none of and whose second pass takes any representation: a
// feature written without explicit items reads its placement's and
// depth's items there.
std::vector<std::string> without_lent(const ArmClassInfo* info, std::vector<std::string> read,
                                      const std::vector<std::string>& written) {
    for (const ArmAttrInfo& a : info->attributes) {
        if (a.row->kind != ArmKind::kAggregate) continue;
        const bool relaxed = std::any_of(a.path.begin(), a.path.end(), [&](int id) {
            return (info->nodes[id].row->flags & kArmRelaxedSecondPass) != 0;
        });
        const std::string head = a.upper + " [";
        auto of_a = [&](const std::string& line) { return line.compare(0, head.size(), head) == 0; };
        if (!relaxed || std::any_of(written.begin(), written.end(), of_a)) continue;
        read.erase(std::remove_if(read.begin(), read.end(), of_a), read.end());
    }
    return read;
}

class ArmGoldenRecognition : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
};

TEST_F(ArmGoldenRecognition, EveryGoldenFileIsReadBackAndRecognised) {
    std::map<std::string, const ArmClassDef*> classes;
    for (const ArmClassDef* def : arm_engine_classes()) classes[arm_class_info(def)->type_name] = def;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VESK_TEST_FIXTURES)) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".stp") continue;
        const std::vector<Block> written = blocks(readFile(path));
        if (written.empty()) continue;  // a hand-written fixture
        ++files;
        const std::string name = entry.path().filename().string();
        VeskDesign* read = nullptr;
        captureMessages([&] { read = vesk_read_file(path.c_str()); });
        ASSERT_NE(read, nullptr) << name;
        std::map<int32_t, VeskObject*> numbered = by_number(read);
        for (const Block& b : written) {
            const std::string label = name + ": " + b.type + " #" + std::to_string(b.root);
            // The framework's own hand-written test class has no find; the
            // save suite reads its file back.
            if (b.type == "TEST_SLOT_END") continue;
            ASSERT_TRUE(classes.count(b.type)) << label << ": no built class of that name";
            const ArmClassDef* def = classes[b.type];
            VeskObject* root = numbered[b.root];
            ASSERT_NE(root, nullptr) << label;
            ASSERT_NE(arm_type_descriptor(arm_class_info(def)->position)->find(root), nullptr) << label;
            ArmPathObject* f = found(def, root);
            const std::vector<Block> again = blocks(f->report().text());
            ASSERT_EQ(again.size(), 1u) << label;
            const TwinSplit w = split_twins(f->info(), b.lines);
            const TwinSplit r = split_twins(f->info(), without_lent(f->info(), again[0].lines, b.lines));
            EXPECT_EQ(r.lines, w.lines) << label;
            // Twin aggregates each read every element that any of them wrote.
            for (const auto& [twin, read_paths] : r.twins) EXPECT_EQ(read_paths, w.all) << label << ": " << twin;
        }
        delete read;
    }
    EXPECT_GE(files, 10);
}

}  // namespace
