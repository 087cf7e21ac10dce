// Checks that the benchmark's workload is what it claims to be: reals in the
// writer's form, a well-formed file (numbering, references, counts, line
// breaks), point coordinates that parse back, and a peer copy that differs
// from ours only in FILE_SCHEMA; the files of other systems hold what
// their shapes promise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/foreign_workload.h"
#include "bench/p21_text.h"
#include "bench/toolpath_workload.h"

using namespace vesk_bench;

namespace {

// Formats x with putReal into a buffer of kRealTextMax bytes and keeps just the length putReal
// returns. Every test here compares written reals against this text, so it is the single reference
// for the writer's form.
std::string real(double x) {
    char buf[kRealTextMax];
    return std::string(buf, putReal(buf, x));
}

// The cases fix the writer's real form. An integral value keeps its point with no zeros ("1."). An
// exponent drops the mantissa's trailing zeros ("1.E20"). Rounding stops at 15 significant digits,
// so 2/3 gives 0.666666666666667. Negative zero is written as "0.". The smallest normal double,
// infinity and NaN each take the exact text listed.
TEST(WorkloadReal, WritesTheWritersForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "1."},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0, "0."},
        {-0.0, "0."},
        {1e20, "1.E20"},
        {0.00000015, "1.5E-7"},
        {2.0 / 3.0, "0.666666666666667"},
        {1.2345678901234567e17, "1.23456789012346E17"},
        {1e15, "1.E15"},
        {double(0.1f), "0.100000001490116"},
        {-12.375, "-12.375"},
        {123456789012345.0, "123456789012345."},
        {1e-300, "1.E-300"},
        {std::numeric_limits<double>::min(), "$"},
        {std::numeric_limits<double>::infinity(), "1.79769313486231E308"},
        {std::nan(""), "$ /* NaN */"},
    };
    // Streaming c.value into the failure message shows which input gave the wrong text.
    for (const auto& c : cases) EXPECT_EQ(real(c.value), c.text) << c.value;
}

// 1001 points stay one polyline of 1001, because a remainder of 1 would leave a lone point. 1002
// points split into 1000 + 2, and 2500 points into 1000, 1000 and 500. The eight extra instances
// are the representation plus the seven units and context.
TEST(WorkloadLayout, PolylinesHoldAThousandPointsAndNeverOne) {
    const struct {
        uint64_t points, polylines, lastSize;
    } cases[] = {
        {2, 1, 2}, {999, 1, 999}, {1000, 1, 1000}, {1001, 1, 1001}, {1002, 2, 2}, {2500, 3, 500}, {1000000, 1000, 1000},
    };
    for (const auto& c : cases) {
        ToolpathLayout l = toolpathLayout(c.points);
        EXPECT_EQ(l.polylines, c.polylines) << c.points;
        // Index polylines - 1 is valid because every case yields at least one polyline.
        EXPECT_EQ(l.polylineSize(l.polylines - 1), c.lastSize) << c.points;
        // For 2500 points this is 2500 + 3 + 8 = 2511 instances.
        EXPECT_EQ(l.instances, c.points + c.polylines + 8) << c.points;
        // The context is listed last, so it takes the highest number: for 2500 points that is 10 +
        // 2511 - 1 = #2520.
        EXPECT_EQ(l.context, kFirstInstanceId + l.instances - 1);
    }
}

// One data-section entry as parse cuts it out; refs keep body order, so a polyline's refs are its
// points in sequence.
struct Instance {
    std::string name;           // entity name, or "(" for a complex instance
    std::string body;           // the text after "#id=", without ";"
    std::vector<uint64_t> refs;  // every "#n" in the body
};

// Temporary files are named by process id so that concurrent test processes do not collide.
// TearDown deletes every name handed out.
class WorkloadFile : public ::testing::Test {
protected:
    // Reads in binary mode so the byte count and the "\n" line ends reach the checks unchanged.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The name is recorded before any file exists, so TearDown also removes a file that a failing
    // test wrote only partly.
    std::string path(const char* name) {
        auto p = std::filesystem::temp_directory_path() /
                 ("vesk-workload-" + std::to_string(::getpid()) + "-" + name);
        made_.push_back(p.string());
        return p.string();
    }

    void TearDown() override {
        for (const std::string& p : made_) std::remove(p.c_str());
    }

    // Splits the data section into instances by number; fails on a line
    // that does not start an instance where one must start.
    static std::map<uint64_t, Instance> parse(const std::string& text) {
        std::map<uint64_t, Instance> out;
        // "\nDATA;\n" is 7 characters, so at + 7 below lands on the first '#'.
        size_t at = text.find("\nDATA;\n");
        // The trailer is 26 characters, so end + 26 == size means nothing follows
        // END-ISO-10303-21.
        size_t end = text.find("ENDSEC;\nEND-ISO-10303-21;\n", at);
        EXPECT_NE(at, std::string::npos);
        EXPECT_EQ(end + 26, text.size());
        at += 7;
        // A body is cut at ";\n", not at a newline, so an instance spread over several lines stays
        // one body with its inner line breaks.
        while (at < end) {
            EXPECT_EQ(text[at], '#') << "at offset " << at;
            // Stops at the first misplaced character instead of scanning on from an unknown
            // position.
            if (text[at] != '#') break;
            size_t eq = text.find('=', at);
            size_t semi = text.find(";\n", eq);
            uint64_t id = std::stoull(text.substr(at + 1, eq - at - 1));
            Instance inst;
            inst.body = text.substr(eq + 1, semi - eq - 1);
            // The name is the text before the first '('. A complex instance starts with '(',
            // leaving the name empty, and it is stored as "(".
            inst.name = inst.body.substr(0, inst.body.find('('));
            if (inst.name.empty()) inst.name = "(";
            // Each '#' starts a reference. stoull reads the digits after it and stops at the first
            // non-digit, such as ',' or ')'.
            for (size_t h = inst.body.find('#'); h != std::string::npos; h = inst.body.find('#', h + 1))
                inst.refs.push_back(std::stoull(inst.body.substr(h + 1)));
            // emplace refuses a second instance with the same number, and that is reported.
            EXPECT_TRUE(out.emplace(id, inst).second) << "#" << id << " twice";
            // Skips the ";\n" that ends the instance.
            at = semi + 2;
        }
        return out;
    }

    std::vector<std::string> made_;
};

// 2500 points give three polylines (1000, 1000, 500), so a short last polyline is covered.
TEST_F(WorkloadFile, IsNumberedCountedAndResolved) {
    const uint64_t n = 2500;
    const ToolpathLayout l = toolpathLayout(n);
    std::string file = path("a.stp");
    uint64_t bytes = 0;
    ASSERT_TRUE(writeToolpathFile(file.c_str(), n, kOurSchema, &bytes));
    std::string text = slurp(file);
    EXPECT_EQ(bytes, text.size());
    EXPECT_EQ(text.rfind("ISO-10303-21;\nHEADER;\n", 0), 0u);
    EXPECT_NE(text.find("\nFILE_SCHEMA (('STEP_MANUFACTURING_SCHEMA'));\nENDSEC;\n"), std::string::npos);

    std::map<uint64_t, Instance> all = parse(text);
    ASSERT_EQ(all.size(), l.instances);
    // Map keys are sorted and unique, and the count equals l.instances. So the first key being
    // kFirstInstanceId and the last being that plus count − 1 leaves no room for a gap.
    EXPECT_EQ(all.begin()->first, kFirstInstanceId);
    EXPECT_EQ(all.rbegin()->first, kFirstInstanceId + l.instances - 1);  // no gaps
    std::map<std::string, uint64_t> byName;
    for (const auto& [id, inst] : all) {
        ++byName[inst.name];
        // Every reference must name an instance in the same file; a dangling one fails with both
        // numbers.
        for (uint64_t r : inst.refs) EXPECT_TRUE(all.count(r)) << "#" << id << " refers to #" << r;
    }
    EXPECT_EQ(byName["CARTESIAN_POINT"], n);
    EXPECT_EQ(byName["POLYLINE"], l.polylines);
    EXPECT_EQ(byName["SHAPE_REPRESENTATION"], 1u);
    // The representation lists each polyline and then its context, hence polylines + 1 references
    // with the context last.
    EXPECT_EQ(all[l.representation].refs.size(), l.polylines + 1);
    EXPECT_EQ(all[l.representation].refs.back(), l.context);
    EXPECT_NE(all[l.context].body.find("GEOMETRIC_REPRESENTATION_CONTEXT(3)"), std::string::npos);

    // Each polyline lists its points in order.
    for (uint64_t j = 0; j < l.polylines; ++j) {
        const Instance& p = all[l.firstPolyline + j];
        // Point i of polyline j must be firstPoint + j × 1000 + i; for example, polyline 2 starts
        // at firstPoint + 2000.
        ASSERT_EQ(p.refs.size(), l.polylineSize(j));
        for (uint64_t i = 0; i < p.refs.size(); ++i)
            ASSERT_EQ(p.refs[i], l.firstPoint + l.polylineStart(j) + i);
    }
}

// 1500 points give one full polyline and one of 500.
TEST_F(WorkloadFile, PointsParseBackToTheirCoordinates) {
    const uint64_t n = 1500;
    const ToolpathLayout l = toolpathLayout(n);
    std::string file = path("b.stp");
    ASSERT_TRUE(writeToolpathFile(file.c_str(), n, kOurSchema, nullptr));
    std::map<uint64_t, Instance> all = parse(slurp(file));
    for (uint64_t k = 0; k < n; ++k) {
        const std::string& body = all[l.firstPoint + k].body;
        // The prefix "CARTESIAN_POINT('',(" is 20 characters, which is why p starts at body + 20
        // on the first coordinate.
        ASSERT_EQ(body.rfind("CARTESIAN_POINT('',(", 0), 0u) << body;
        double xyz[3];
        toolpathPoint(k, xyz);
        const char* p = body.data() + 20;
        const char* end = body.data() + body.size();
        for (int c = 0; c < 3; ++c) {
            const char* start = p;
            double v = 0;
            // from_chars stops at the separator, so q points at the ',' or ')' checked below.
            auto [q, ec] = std::from_chars(p, end, v);
            ASSERT_EQ(ec, std::errc()) << body;
            // 15 significant digits, and the text is the writer's text of what it reads as.
            EXPECT_LE(std::fabs(v - xyz[c]), 1e-14 * std::fabs(xyz[c])) << body;
            EXPECT_EQ(std::string(start, q), real(v)) << body;
            // The first two coordinates end in ',' and the third in ')'.
            ASSERT_EQ(*q, c < 2 ? ',' : ')') << body;
            p = q + 1;
        }
    }
}

// 2002 points give polylines of 1000, 1000 and 2, so the long reference lists must wrap.
TEST_F(WorkloadFile, LinesBreakAfterACommaOnlyFromColumn70) {
    std::string file = path("c.stp");
    ASSERT_TRUE(writeToolpathFile(file.c_str(), 2002, kOurSchema, nullptr));
    std::istringstream in(slurp(file));
    std::string line;
    int broken = 0;
    while (std::getline(in, line)) {
        if (line.starts_with("/*") || line.starts_with(" *")) continue;  // header comments
        // The last character is skipped, so a comma that ends a line is allowed here and is
        // checked separately below.
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            if (line[i] == ',') {
                ASSERT_LT(i, 70u) << line;  // a comma from column 70 ends its line
            }
        }
        if (!line.empty() && line.back() == ',') {
            ++broken;
            // A line ending in a comma must have reached column 70 or beyond, counting from 0.
            EXPECT_GE(line.size() - 1, 70u) << line;
        }
    }
    EXPECT_GT(broken, 0);  // the polylines do break
}

// Both files hold 1200 points. Swapping the schema line of ours must reproduce the peer file byte
// for byte, so nothing else in the file may depend on the schema or vary between runs.
TEST_F(WorkloadFile, PeerCopyDiffersOnlyInFileSchema) {
    std::string ours = path("d.stp"), peer = path("e.stp");
    ASSERT_TRUE(writeToolpathFile(ours.c_str(), 1200, kOurSchema, nullptr));
    ASSERT_TRUE(writeToolpathFile(peer.c_str(), 1200, kPeerSchema, nullptr));
    std::string a = slurp(ours), b = slurp(peer);
    const std::string from = "FILE_SCHEMA (('STEP_MANUFACTURING_SCHEMA'));";
    const std::string to = "FILE_SCHEMA (('AUTOMOTIVE_DESIGN'));";
    size_t at = a.find(from);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(a.replace(at, from.size(), to), b);
}

TEST_F(WorkloadFile, UnwritableFileFailsWithErrno) {
    // errno is cleared first, so a value left over from an earlier call cannot pass the check.
    errno = 0;
    EXPECT_FALSE(writeToolpathFile("/nonexistent-dir/x.stp", 10, kOurSchema, nullptr));
    // Opening a file in a directory that does not exist fails with ENOENT.
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace

namespace {

// The files of other systems: numbered from #1 without gaps, every
// reference resolved, the counts they report; the other protocol's file
// holds its unknown types in turn, each with two points; the 8-bit file has
// raw bytes above 127 in two names of three and no escape.
TEST_F(WorkloadFile, FilesOfOtherSystemsHoldTheirShapes) {
    ForeignFile f;
    const std::string other = path("other.stp");
    // 100 unknown instances with two points each make 300 instances, 200 of them CARTESIAN_POINT.
    ASSERT_TRUE(writeOtherProtocolFile(other.c_str(), 100, &f));
    std::string text = slurp(other);
    EXPECT_EQ(f.bytes, text.size());
    EXPECT_NE(text.find(std::string("FILE_SCHEMA(('") + kOtherProtocolSchema + "'));"), std::string::npos);
    std::map<uint64_t, Instance> all = parse(text);
    ASSERT_EQ(all.size(), f.instances);
    EXPECT_EQ(f.instances, 300u);
    EXPECT_EQ(f.unknown, 100u);
    // With 300 unique keys and the last one being 300, the numbering runs from #1 with no gaps.
    EXPECT_EQ(all.rbegin()->first, f.instances);
    std::map<std::string, uint64_t> byName;
    for (const auto& [id, inst] : all) {
        ++byName[inst.name];
        for (uint64_t r : inst.refs) EXPECT_TRUE(all.count(r)) << "#" << id << " refers to #" << r;
    }
    EXPECT_EQ(byName["CARTESIAN_POINT"], 200u);
    EXPECT_EQ(byName["NODE"], 25u);
    EXPECT_EQ(byName["ELEMENT_MATERIAL"], 25u);
    // The first unknown instance, #3, refers to the two points #1 and #2 written just before it.
    EXPECT_EQ(all[3].refs, (std::vector<uint64_t>{1, 2}));

    const std::string eight = path("eight.stp");
    ASSERT_TRUE(writeEightBitFile(eight.c_str(), 600, &f));
    text = slurp(eight);
    EXPECT_EQ(f.bytes, text.size());
    all = parse(text);
    ASSERT_EQ(all.size(), 600u);
    uint64_t raw = 0;
    for (const auto& [id, inst] : all) {
        bool high = false;
        // Bytes are read as unsigned char, so a byte above 127 compares as 0x80 or more instead of
        // negative.
        for (unsigned char c : inst.body) high = high || c >= 0x80;
        raw += high;
    }
    // Two names in three hold raw high bytes: 400 of 600.
    EXPECT_EQ(raw, 400u);
    // No backslash anywhere in the file means the high bytes are written raw, with no escape
    // sequences.
    EXPECT_EQ(text.find('\\'), std::string::npos);
}

}  // namespace
