// The library's binary format on designs read from exchange files, as
// users save a file they opened: the benchmark's toolpath file read, saved
// in the binary format and read back. The file must stay small (every point
// written inside the list that holds it, not as a record naming its
// schema), and binary files written before, with every object a record of
// its own, must still read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../vesk/message_capture.h"
#include "../vesk/p21_instances.h"
#include "../vesk/stream_fixtures.h"
#include "bench/toolpath_workload.h"
#include "aim_fixture.h"
#include "exchange_fixture.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/native_io.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The benchmark's toolpath exchange file of `points` points.
std::string toolpathFile(uint64_t points) {
    char path[] = "/tmp/aim_native_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "";
    close(fd);
    uint64_t bytes = 0;
    std::string text;
    if (vesk_bench::writeToolpathFile(path, points, vesk_bench::kOurSchema, &bytes)) text = slurp(path);
    std::remove(path);
    return text;
}

std::string binaryOf(VeskDesign* d) {
    MessageCapture capture;
    MemoryOutput out;
    EXPECT_EQ(vesk_binary_format_write(d, &out), 0);
    EXPECT_EQ(capture.text(), "");
    return out.all();
}

// A design read through format detection, deleted at the end of the test.
class AimNative : public testing::Test {
  protected:
    // The compiled-in schemas alone: the shared start-up is left to the
    // suites that test it.
    static void SetUpTestSuite() { aim_schema_setup(); }
    void TearDown() override {
        for (VeskDesign* d : read_) delete d;
    }
    VeskDesign* read(const std::string& bytes) {
        MessageCapture capture;
        const std::string name = "aim_native_" + std::to_string(counter_++);
        MemoryInput in(bytes, 4096, name.c_str());
        VeskDesign* d = vesk_read_stream(&in);
        EXPECT_EQ(capture.text(), "");
        if (d) read_.push_back(d);
        return d;
    }
    std::vector<VeskDesign*> read_;
    static inline int counter_ = 0;
};


}  // namespace

// The toolpath file lists every point before its polyline. Saved in the
// binary format, the design it reads into takes less than 60% of the
// exchange file (a point written inside its polyline's list takes about 44
// bytes, a point of its own record 86), names the schema only in a few
// top-level records, reads back to the same instances and writes the same
// bytes again.
TEST_F(AimNative, ReadToolpathSavesCompactlyAndRoundTrips) {
    const std::string exchange = toolpathFile(2500);
    ASSERT_FALSE(exchange.empty());
    AimReadBack fromFile(exchange);
    ASSERT_NE(fromFile.design, nullptr) << fromFile.messages;
    const std::string binary = binaryOf(fromFile.design);
    EXPECT_LE(binary.size() * 10, exchange.size() * 6) << binary.size() << " of " << exchange.size();
    EXPECT_LE(text_occurrences(binary, "step_manufacturing_schema"), 20u);
    VeskDesign* back = read(binary);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(binaryOf(back) == binary);
    EXPECT_EQ(p21_instances_masked(aim_written(back)), p21_instances_masked(exchange));
}

// A binary file of the toolpath's design (20 points) read from its exchange
// file, as the writer wrote it before read designs were written compactly:
// every point and polyline a record of its own that names its domain's
// schema. It reads to the same
// instances, and the design saved again is the compact file.
TEST_F(AimNative, BinaryFilesWithEveryObjectARecordStillRead) {
    const std::string exchange = toolpathFile(20);
    const std::string old = slurp(std::string(VESK_TEST_FIXTURES) + "/toolpath_records.vesk");
    ASSERT_FALSE(old.empty());
    EXPECT_GE(text_occurrences(old, "step_manufacturing_schema"), 20u);
    VeskDesign* back = read(old);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(p21_instances_masked(aim_written(back)), p21_instances_masked(exchange));
    const std::string compact = binaryOf(back);
    EXPECT_LT(compact.size() * 10, old.size() * 7);
    VeskDesign* again = read(compact);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(p21_instances_masked(aim_written(again)), p21_instances_masked(exchange));
}
