// Buffered streams: block-wise reading with bytes given back across a
// refill, file output in blocks, and the sticky error flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "message_capture.h"
#include "stream_fixtures.h"
#include "vesk/formats/streams.h"

namespace {

std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

TEST(InputStream, FileReadsEveryByteInBlocksThenStaysAtEnd) {
    ScratchDir dir;
    std::string path = dir / "in.bin";
    std::string data = pattern(3 * 4096 + 17);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);

    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    VeskInputFile in(f, "in");
    EXPECT_STREQ(in.name(), "in");
    EXPECT_EQ(in.file(), f);
    std::string got;
    for (int c; (c = in.get()) >= 0;) got.push_back(static_cast<char>(c));
    EXPECT_EQ(got, data);
    EXPECT_EQ(in.get(), -1);
    EXPECT_EQ(in.get(), -1);
    std::fclose(f);
}

TEST(InputStream, NoSourceGivesEndAtOnce) {
    VeskInputFile noFile(nullptr);
    EXPECT_EQ(noFile.get(), -1);
    VeskInputStream base;
    EXPECT_EQ(base.get(), -1);
    EXPECT_EQ(base.fill(), 0u);
    EXPECT_EQ(base.file(), nullptr);
}

// Two bytes taken across a refill can both be given back and read again,
// for every block size: the spare byte before each block makes room.
TEST(InputStream, TwoBytesGivenBackAcrossARefill) {
    std::string data = "abcdefghij";
    for (uint64_t block = 1; block <= 4; ++block) {
        for (size_t at = 1; at < data.size(); ++at) {
            MemoryInput in(data, block);
            for (size_t i = 0; i < at - 1; ++i) in.get();
            int first = in.get();
            int second = in.get();
            ASSERT_TRUE(in.unget(second));
            ASSERT_TRUE(in.unget(first));
            std::string rest;
            for (int c; (c = in.get()) >= 0;) rest.push_back(static_cast<char>(c));
            EXPECT_EQ(rest, data.substr(at - 1)) << "block " << block << " at " << at;
        }
    }
}

TEST(InputStream, ByteGivenBackAfterTheEndIsReadAgain) {
    MemoryInput in("x", 4096);
    EXPECT_EQ(in.get(), 'x');
    EXPECT_EQ(in.get(), -1);
    ASSERT_TRUE(in.unget('/'));
    EXPECT_EQ(in.get(), '/');
    EXPECT_EQ(in.get(), -1);
}

TEST(OutputStream, FileGetsEveryByteInOrder) {
    ScratchDir dir;
    std::string path = dir / "out.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::string big = pattern(10000);
    {
        VeskOutputFile out(f, "out");
        EXPECT_EQ(out.put('<'), 1);
        EXPECT_EQ(out.puts("head"), 4);
        EXPECT_EQ(out.puts(nullptr), 0);
        EXPECT_EQ(out.write(big.data(), big.size()), static_cast<int64_t>(big.size()));
        for (int i = 0; i < 5000; ++i) ASSERT_EQ(out.put('a' + i % 26), 1);
        // file() flushes first, so direct writes land after buffered ones.
        FILE* direct = out.file();
        ASSERT_EQ(direct, f);
        std::fputs("|direct", direct);
        EXPECT_EQ(out.puts("|tail"), 5);
        EXPECT_EQ(out.flush(), 0);
        EXPECT_EQ(out.error(), 0);
    }
    std::fclose(f);
    std::string expected = "<head" + big;
    for (int i = 0; i < 5000; ++i) expected.push_back(static_cast<char>('a' + i % 26));
    expected += "|direct|tail";
    EXPECT_EQ(readFile(path), expected);
}

// A write that fails sets the flag for good: later flushes report it even
// when they have nothing to write, and put() then refuses a full buffer.
TEST(OutputStream, FailedFileWriteSetsStickyError) {
    ScratchDir dir;
    std::string path = dir / "ro.txt";
    std::fclose(std::fopen(path.c_str(), "wb"));
    FILE* f = std::fopen(path.c_str(), "rb");  // writes to it fail
    ASSERT_NE(f, nullptr);
    VeskOutputFile out(f);
    EXPECT_EQ(out.puts("abc"), 3);
    EXPECT_EQ(out.error(), 0);
    EXPECT_EQ(out.flush(), 1);
    EXPECT_EQ(out.error(), 1);
    EXPECT_EQ(out.length, 0u);
    EXPECT_EQ(out.flush(), 1);  // nothing to write, still failed

    std::string block(out.capacity, 'x');
    EXPECT_EQ(out.write(block.data(), block.size()), static_cast<int64_t>(out.capacity));  // fits the buffer
    EXPECT_EQ(out.put('y'), -1);
    EXPECT_EQ(out.error(), 1);
    std::fclose(f);
}

TEST(OutputStream, FailureInsideLongWriteStopsIt) {
    MemoryOutput out(5000);
    std::string big = pattern(20000);
    EXPECT_EQ(out.write(big.data(), big.size()), -1);
    EXPECT_EQ(out.error(), 1);
    EXPECT_EQ(out.data, big.substr(0, 5000));
    EXPECT_EQ(out.puts("more"), 4);  // buffered; the next flush fails again
    EXPECT_EQ(out.flush(), 1);
}

// Without a target the bytes are dropped; the buffer never overruns.
TEST(OutputStream, BaseStreamDropsBytesWithoutOverrun) {
    VeskOutputStream out("nowhere");
    for (int i = 0; i < 3 * 4096 + 5; ++i) ASSERT_EQ(out.put('z'), 1);
    EXPECT_LE(out.length, out.capacity);
    EXPECT_EQ(out.error(), 0);
    EXPECT_EQ(out.file(), nullptr);
    EXPECT_STREQ(out.name(), "nowhere");
}

}  // namespace
