// The exact decimal-to-double parser of the readers, checked bit for bit
// against std::from_chars (result, end, error) and strtod: hard cases by
// name, then random doubles and floats in their round-trip texts.
#include "vesk/formats/real_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

uint64_t bitsOf(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Parses `text` both ways; a failure names the text.
void expectSame(const std::string& text) {
    const char* b = text.data();
    const char* e = b + text.size();
    double expected = -12345.0, got = -12345.0;  // untouched on errors
    const auto want = std::from_chars(b, e, expected);
    const auto have = vesk_real_parse(b, e, got);
    ASSERT_EQ(want.ec, have.ec) << text;
    ASSERT_EQ(want.ptr - b, have.ptr - b) << text;
    ASSERT_EQ(bitsOf(expected), bitsOf(got)) << text << ": " << expected << " vs " << got;
    if (want.ec == std::errc() && want.ptr == e) {
        const std::string z(text);
        EXPECT_EQ(bitsOf(std::strtod(z.c_str(), nullptr)), bitsOf(got)) << text;
    }
}

TEST(RealParse, HardCases) {
    const char* cases[] = {
        // Zeros and small integers, Clinger's range and its edges.
        "0", "-0", "0.0", "-0.000", "0e999", "1", "-1", "42", "3.5", "1e22", "1e23", "123456789e-22",
        "9007199254740992e22", "9007199254740992e-22", "9007199254740993e22",
        // The neighbours of 2^53: ties between even and odd mantissas.
        "9007199254740991", "9007199254740992", "9007199254740993", "9007199254740994", "9007199254740995",
        "9007199254740997", "9007199254740993.0", "900719925474099.3e1", "18014398509481986", "18014398509481990",
        "36028797018963971", "72057594037927942", "144115188075855885", "1152921504606846977",
        "9223372036854775807", "9223372036854775809", "18446744073709551615", "18446744073709551617",
        // Seventeen digits where the last decides the rounding.
        "0.1", "0.10000000000000001", "0.09999999999999999", "0.30000000000000004", "1.0000000000000001",
        "1.0000000000000002", "1.0000000000000003", "2.2204460492503131e-16", "101.99994374422209",
        "100.02500059893087", "24.986664740536185", "5e-324", "4.9406564584124654e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "2.2250738585072009e-308",
        "2.2250738585072011e-308", "2.2250738585072014e-308", "2.2250738585072012e-308",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "-1.7976931348623157e+308",
        // Exact ties with more digits than the fast path takes.
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126",
        "9007199254740993.00000000000000000001",
        // Exponent extremes, overflow and underflow.
        "1e308", "1e309", "-1e309", "1e-307", "1e-308", "1e-323", "1e-324", "1e-342", "1e-400", "123e-500",
        "1e+308", "1E-5", "7e-10", "1e99999", "1e-99999", "1e999999999999", "0.000000000000000000000000000001e30",
        "12345678901234567890", "1234567890123456789e-10", "99999999999999999999e-20", "8.98846567431158e307",
        // Texts from_chars stops early on or refuses.
        "1.5e", "1.5e+", "1.5E-x", "1.2.3", "5.", "-.5", ".5", "+1", "-", "", "inf", "nan", "1e5.3", "00012.50",
    };
    for (const char* text : cases) expectSame(text);
}

// Every bit pattern of the type (all exponents, subnormals included) but
// infinities and NaNs, printed with `format`.
template <class Real, class Bits, class Engine>
void expectRandomPatterns(Engine& random, int count, const char* format) {
    char buf[64];
    for (int i = 0; i < count; ++i) {
        Real v;
        const auto bits = static_cast<Bits>(random());
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        std::snprintf(buf, sizeof buf, format, static_cast<double>(v));
        expectSame(buf);
    }
}

TEST(RealParse, RandomDoublesInRoundTripText) {
    std::mt19937_64 random(20261217);
    expectRandomPatterns<double, uint64_t>(random, 200000, "%.17g");
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    char buf[64];
    for (int i = 0; i < 100000; ++i) {
        std::snprintf(buf, sizeof buf, "%.17g", coordinate(random));
        expectSame(buf);
        std::snprintf(buf, sizeof buf, "%.16g", coordinate(random) * 1e-5);
        expectSame(buf);
    }
}

TEST(RealParse, RandomFloatsInRoundTripText) {
    std::mt19937 random(17);
    expectRandomPatterns<float, uint32_t>(random, 200000, "%.9g");
}

// Random decimals of 16 to 19 digits with every exponent the table holds,
// and ties of the form (2^53 + odd) * 2^k written as integers.
TEST(RealParse, RandomDecimalsAndIntegerTies) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 100000; ++i) {
        const uint64_t digits = random() % 10000000000000000000ull;
        const int exponent = static_cast<int>(random() % 700) - 360;
        expectSame(std::to_string(digits) + "e" + std::to_string(exponent));
    }
    for (uint64_t odd = 1; odd < 64; odd += 2)
        for (int k = 0; k < 11; ++k) {
            const unsigned __int128 v = (static_cast<unsigned __int128>((uint64_t{1} << 53) + odd)) << k;
            if (v >> 64) continue;
            expectSame(std::to_string(static_cast<uint64_t>(v)));
        }
}

}  // namespace
