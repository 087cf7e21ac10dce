// Text forms of exchange-file values: reals against the C library's "%.*G"
// with the writer's post-processing, integers, logicals, string escapes in
// the three string modes, and the line-breaking rule.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <clocale>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "stream_fixtures.h"
#include "vesk/formats/p21_text.h"

namespace {

std::string realText(double v, uint32_t precision = 15) {
    char buf[kVeskNumberTextSize];
    char* end = vesk_p21_real_text(buf, v, precision);
    EXPECT_EQ(static_cast<size_t>(end - buf), std::strlen(buf));
    return buf;
}

// The writer's rule applied to the C library's own "%.*G" text: the
// independent reference the locale-free formatter must match.
std::string referenceText(double v, int precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, v);
    std::string s = buf;
    if (s == "-0") return "0.";
    size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    if (e == std::string::npos) return mantissa;
    std::string exp = s.substr(e + 1);
    std::string out = mantissa + "E";
    size_t i = 0;
    if (exp[0] == '-') {
        out += '-';
        i = 1;
    } else if (exp[0] == '+') {
        i = 1;
    }
    while (i + 1 < exp.size() && exp[i] == '0') ++i;
    return out + exp.substr(i);
}

struct RealCase {
    double value;
    const char* text;
};

TEST(P21Text, RealTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const RealCase cases[] = {
        {1.0, "1."},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.0, "0."},
        {-0.0, "0."},
        {1e20, "1.E20"},
        {0.00000015, "1.5E-7"},
        {1e-7, "1.E-7"},
        {2.0 / 3.0, "0.666666666666667"},
        {1.2345678901234567e17, "1.23456789012346E17"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e15, "1.E15"},
        {1e14, "100000000000000."},
        {123456789012345.0, "123456789012345."},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1.E-5"},
        {-1e-300, "-1.E-300"},
        {1e300, "1.E300"},
        {25.4, "25.4"},
        {DBL_MAX, "1.79769313486232E308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
        {kVeskUnsetReal, "$"},
        {inf, "1.79769313486231E308"},
        {-inf, "-1.79769313486231E308"},
        {std::nan(""), "$ /* NaN */"},
    };
    for (const RealCase& c : cases) EXPECT_EQ(realText(c.value), c.text) << c.value;
}

// Finite values other than the unset marker give exactly the C library's
// text after the post-processing, at every precision.
TEST(P21Text, RealsMatchPrintfAtEveryPrecision) {
    std::mt19937_64 rng(2024);
    std::uniform_int_distribution<int> exp10(-320, 308);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        double v;
        if (i % 2 == 0) {
            uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v) || v == kVeskUnsetReal) continue;
        } else {
            v = mantissa(rng) * std::pow(10.0, exp10(rng));
            if (rng() & 1) v = -v;
            if (!std::isfinite(v)) continue;
        }
        int precision = i % 5 == 0 ? 1 + static_cast<int>(rng() % 15) : 15;
        ASSERT_EQ(realText(v, precision), referenceText(v, precision)) << v << " at " << precision;
    }
}

// The range toolpaths live in (about 1e-8 to 1e15) takes a faster road to
// the digits; it must give the same text, also for values a hair from a
// rounding tie at the precision (decimal texts with one digit more than
// kept, ending in 5), for values that round up to the next power of ten,
// and for values just either side of powers of ten.
TEST(P21Text, RealsInTheToolpathRangeMatchPrintf) {
    std::mt19937_64 rng(77);
    std::vector<double> values = {9.999999999999995, 9.9999999999999953, 99999.99999999999, 0.1 + 0.2,
                                  1e-8, 1e15 - 1, 1e15 - 0.5, 999999999999999.4, 0.00015, 0.000099999999999999995,
                                  5e-5, 102.0, 24.9866660740214, 0.30000000000000004, 1.0000000000000002};
    for (int p = 0; p <= 22; ++p) {
        const double ten = std::pow(10.0, p - 8);
        values.push_back(ten);
        values.push_back(std::nextafter(ten, 0.0));
        values.push_back(std::nextafter(ten, 1e300));
    }
    for (int i = 0; i < 40000; ++i) {
        const bool nearTie = i % 3 == 0;  // one digit past the 15 kept, a 5
        const int digits = nearTie ? 16 : 1 + static_cast<int>(rng() % 17);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('1' + rng() % 9);
        if (nearTie) text.back() = '5';
        text = text.substr(0, 1) + "." + text.substr(1) + "E" + std::to_string(static_cast<int>(rng() % 24) - 9);
        values.push_back(std::strtod(text.c_str(), nullptr));
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = i % 2 ? -values[i] : values[i];
        for (int precision : {15, 14, 6, 1}) {
            if (precision != 15 && i % 7 != 0) continue;
            ASSERT_EQ(realText(v, precision), referenceText(v, precision)) << v << " at " << precision;
        }
    }
}

// A process locale with a decimal comma changes neither the text nor the
// locale itself. (Skipped where localedef is missing.)
TEST(P21Text, RealsIgnoreTheProcessLocale) {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma (localedef missing)";
    EXPECT_EQ(realText(-2.25), "-2.25");
    EXPECT_EQ(realText(1.5e-7), "1.5E-7");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), CommaLocale::name());
}

// Binary values go out in the one text form whatever text they hold: upper
// case, "0" for an empty value, the first digit without the bits the pad
// digit marks unused.
TEST(P21Text, BinaryValuesTakeTheTextForm) {
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"0ABC", "\"0ABC\""}, {"0abc", "\"0ABC\""}, {"", "\"0\""},  {"0", "\"0\""},
        {"3F", "\"31\""},     {"2fa", "\"23A\""},   {"1F0", "\"170\""}, {nullptr, "$"},
    };
    for (const auto& c : cases) {
        MemoryOutput mem;
        VeskP21Out out(&mem);
        out.binary(c.stored);
        mem.flush();
        EXPECT_EQ(mem.all(), c.written) << (c.stored ? c.stored : "null");
    }
}

TEST(P21Text, PrecisionIsClampedToOneThroughFifteen) {
    EXPECT_EQ(realText(2.0 / 3.0, 0), "0.7");
    EXPECT_EQ(realText(2.0 / 3.0, 40), "0.666666666666667");
    EXPECT_EQ(realText(-std::numeric_limits<double>::infinity(), 3), "-1.79E308");
}

TEST(P21Text, IntegersAndTheirUnsetMarker) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},           {7, "7"},
        {-1, "-1"},         {10, "10"},
        {99, "99"},         {100, "100"},
        {1000000, "1000000"}, {2147483647, "2147483647"},
        {-2147483647, "-2147483647"}, {kVeskUnsetInteger, "$"},
    };
    for (const auto& c : cases) {
        char buf[kVeskNumberTextSize];
        vesk_p21_integer_text(buf, c.value);
        EXPECT_STREQ(buf, c.text);
    }
    char buf[kVeskNumberTextSize];
    vesk_format_uint(buf, UINT64_MAX);
    EXPECT_STREQ(buf, "18446744073709551615");
    vesk_format_int(buf, INT64_MIN);
    EXPECT_STREQ(buf, "-9223372036854775808");
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; ++i) {
        int64_t v = static_cast<int64_t>(rng()) >> (rng() % 64);
        char* end = vesk_format_int(buf, v);
        ASSERT_EQ(std::string(buf, end), std::to_string(v));
    }
}

TEST(P21Text, Logicals) {
    EXPECT_STREQ(vesk_p21_logical_text(0), ".F.");
    EXPECT_STREQ(vesk_p21_logical_text(1), ".T.");
    EXPECT_STREQ(vesk_p21_logical_text(2), ".U.");
    EXPECT_STREQ(vesk_p21_logical_text(3), "$");
    EXPECT_STREQ(vesk_p21_logical_text(200), "$");
}

std::string written(const char* s, VeskP21Strings mode, uint32_t lineLimit = 0) {
    MemoryOutput mem;
    VeskP21Out out(&mem);
    out.lineLimit = lineLimit;
    out.strings = mode;
    out.string(s);
    return mem.all();
}

struct StringCase {
    const char* input;
    const char* text;
};

TEST(P21Text, StringEscapes) {
    const StringCase cases[] = {
        {"O'Neil", "'O''Neil'"},
        {"a\\b", "'a\\\\b'"},
        {"", "''"},
        {"line\nfeed", "'line\\X\\0Afeed'"},
        {"\x01\x7F", "'\\X\\01\\X\\7F'"},
        {"\xC2\xB5", "'\\X\\B5'"},                                    // micro sign
        {"\xCE\xB1\xCE\xB2", "'\\X2\\03B103B2\\X0\\'"},                // one run
        {"\xCE\xB1\xF0\x9F\x98\x80", "'\\X2\\03B1\\X0\\\\X4\\0001F600\\X0\\'"},
        {"\xCE\xB1\xC2\xB5", "'\\X2\\03B100B5\\X0\\'"},                // narrow char joins the run
        {"\xF0\x9F\x98\x80\xCE\xB1", "'\\X4\\0001F600000003B1\\X0\\'"},
        {"\xCE\xB1x", "'\\X2\\03B1\\X0\\x'"},                          // plain byte closes the run
        {"\xCE\xB1'", "'\\X2\\03B1\\X0\\'''"},
        {"\xCE\xB1\n", "'\\X2\\03B1000A\\X0\\'"},
        {"\xE2\x82\xAC", "'\\X2\\20AC\\X0\\'"},                        // euro sign
        {"\xED\xA0\x80", "'\\X2\\D800\\X0\\'"},                        // surrogates pass as values
        // Invalid UTF-8 is dropped with the continuation bytes taken.
        {"a\xC3(b", "'a(b'"},
        {"\xE0\x80\x80z", "'z'"},              // overlong 3-byte form
        {"\xF0\x8F\xBF\xBFz", "'z'"},          // overlong 4-byte form
        {"\xF4\x90\x80\x80z", "'z'"},          // beyond U+10FFFF
        {"\x80\xC0\xC1\xF5\xFFz", "'z'"},      // never valid lead bytes
        {"\xE2\x82", "''"},                    // cut at the end
    };
    for (const StringCase& c : cases) EXPECT_EQ(written(c.input, VeskP21Strings::kEscaped), c.text) << c.input;
    EXPECT_EQ(written(nullptr, VeskP21Strings::kEscaped), "$");
}

TEST(P21Text, Utf8AndRawStringModes) {
    EXPECT_EQ(written("\xCE\xB1\x80", VeskP21Strings::kUtf8), "'\xCE\xB1\x80'");
    EXPECT_EQ(written("a\nb'", VeskP21Strings::kUtf8), "'a\\X\\0Ab'''");
    EXPECT_EQ(written("a\nb'\\\xCE\xB1", VeskP21Strings::kRaw), "'a\nb''\\\\\xCE\xB1'");
}

TEST(P21Text, ValueWritersAndColumn) {
    MemoryOutput mem;
    VeskP21Out out(&mem);
    out.text("X(");
    out.integer(-5);
    out.comma();
    out.real(1e20);
    out.comma();
    out.id(42);
    out.comma();
    out.enumeration("on");
    out.comma();
    out.enumeration("");
    out.comma();
    out.logical(2);
    out.comma();
    out.binary("0ABC");
    out.comma();
    out.binary(nullptr);
    out.comma();
    out.typeName("length_measure");
    out.real(25.4);
    out.text(")");
    EXPECT_EQ(out.column, 55u);
    out.text(");\n");
    EXPECT_EQ(out.column, 0u);
    out.text("ab\ncd");
    EXPECT_EQ(out.column, 2u);
    EXPECT_EQ(mem.all(), "X(-5,1.E20,#42,.ON.,$,.U.,\"0ABC\",$,LENGTH_MEASURE(25.4));\nab\ncd");
}

std::string atColumn(uint32_t column, void (*body)(VeskP21Out&)) {
    MemoryOutput mem;
    VeskP21Out out(&mem);
    out.text(std::string(column, '-').c_str());
    body(out);
    return mem.all().substr(column);
}

TEST(P21Text, LineBreaks) {
    // Commas break once the column has reached the limit.
    EXPECT_EQ(atColumn(69, [](VeskP21Out& o) { o.comma(); }), ",");
    EXPECT_EQ(atColumn(70, [](VeskP21Out& o) { o.comma(); }), ",\n");
    // Values between periods never start a line with a period.
    EXPECT_EQ(atColumn(0, [](VeskP21Out& o) { o.logical(1); }), " .T.");
    EXPECT_EQ(atColumn(3, [](VeskP21Out& o) { o.logical(1); }), ".T.");
    EXPECT_EQ(atColumn(65, [](VeskP21Out& o) { o.enumeration("ABCD"); }), ".ABCD.");
    EXPECT_EQ(atColumn(66, [](VeskP21Out& o) { o.enumeration("ABCD"); }), "\n .ABCD.");
    // Typed-select names move to the next line when they would reach it.
    EXPECT_EQ(atColumn(54, [](VeskP21Out& o) { o.typeName("LENGTH_MEASURE"); }), "LENGTH_MEASURE(");
    EXPECT_EQ(atColumn(55, [](VeskP21Out& o) { o.typeName("LENGTH_MEASURE"); }), "\nLENGTH_MEASURE(");
}

TEST(P21Text, LongStringsBreakButNeverBeforeADot) {
    std::string a80(80, 'a');
    // 80 characters from column 20: a line break first, then one inside once
    // the column reaches 70.
    std::string got = atColumn(20, [](VeskP21Out& o) { o.string(std::string(80, 'a').c_str()); });
    EXPECT_EQ(got, "\n'" + std::string(69, 'a') + "\n" + std::string(11, 'a') + "'");

    std::string dots = std::string(69, 'a') + "..b";
    MemoryOutput mem;
    VeskP21Out out(&mem);
    out.string(dots.c_str());
    // (A string that would reach the limit gets its line feed even at
    // column 0.)
    EXPECT_EQ(mem.all(), "\n'" + std::string(69, 'a') + "..\nb'");

    // A short string that fits stays on its line; no limit never breaks.
    EXPECT_EQ(atColumn(60, [](VeskP21Out& o) { o.string("short"); }), "'short'");
    EXPECT_EQ(written(a80.c_str(), VeskP21Strings::kEscaped, 0), "'" + a80 + "'");
}

}  // namespace

namespace {

std::string text17(double v) {
    char buf[40];
    return std::string(buf, vesk_real_text17(buf, buf + sizeof buf, v));
}

std::string printf17(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

// The 17-digit text takes its own road for 1e-6 to 2^53; it must be the
// "%.17g" text everywhere, exact ties at the 17th digit included (m/4 and
// m/8 for odd m near 2^53 end in a 5 one digit past the 17 kept), and
// around the powers of ten and the edges of that road.
TEST(P21Text, SeventeenDigitRealsMatchPrintf) {
    std::mt19937_64 rng(17);
    std::vector<double> values = {0.1, 0.2, 0.3, 1.0 / 3, 2.5, 1e-6, 9.999999999999999e-7, 1.0000000000000002e-6,
                                  9007199254740991.0, 9007199254740992.0, 9007199254740993.0, 1e16, 1e17, 123.456,
                                  1000000000000000.25, 1000000000000000.75, 5e-324, 2.2250738585072014e-308,
                                  1.7976931348623157e308, 0.0, -0.0, 99999999999999999.0, 0.000099999999999999991};
    for (int p = -8; p <= 17; ++p) {
        const double ten = std::pow(10.0, p);
        values.insert(values.end(), {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300)});
    }
    for (int i = 0; i < 20000; ++i) {
        const uint64_t odd = (4000000000000000ull + rng() % 5000000000000000ull) | 1;
        values.push_back(static_cast<double>(odd) / (i % 2 ? 4 : 8));
        uint64_t bits = rng();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) values.push_back(any);
        values.push_back(static_cast<double>(rng() % 2000000) * 0.001 - 1000.0);
        values.push_back(std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 80)));
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = i % 2 ? -values[i] : values[i];
        ASSERT_EQ(text17(v), printf17(v)) << i;
    }
}
