// Conversions between primitive kinds: numbers to numbers (truncation,
// widening by signedness, low bits, clamping and NaN), text forms equal to
// the C locale's printf, text to numbers, logicals and enumerations, and
// binary values to integers.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "comma_locale.h"
#include "kernel_fixture.h"

namespace {

// Every test starts from vesk_test_kernel_setup.
class ConversionTest : public testing::Test {
protected:
    void SetUp() override { vesk_test_kernel_setup(); }
};

// Converts one value and returns the result pointer (null when it failed).
template <typename T>
void* convert(VeskTypePtr* from, T value, VeskTypePtr* to, void* out) {
    return from->get()->typecast(&value, to, out);
}

// Narrows v to float for the float kind before converting; "?" marks a kind it does not handle and
// "<failed>" a null result, so both show up in a failed comparison.
std::string text(VeskTypePtr* from, double v) {
    char* out = nullptr;
    void* r = nullptr;
    switch (from->get()->nodeType) {
        case kVeskNodeDouble: r = convert(from, v, &vesk_str_type, &out); break;
        case kVeskNodeFloat: r = convert(from, static_cast<float>(v), &vesk_str_type, &out); break;
        default: return "?";
    }
    return r ? out : "<failed>";
}

double kNaN = std::numeric_limits<double>::quiet_NaN();
double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The text forms must equal what printf gives in the C locale, whatever
// the process locale.
TEST_F(ConversionTest, RealTextFormsMatchCLocalePrintf) {
    // Covers the points where %G switches to exponent form (1e15 against 1e16), the smallest
    // subnormal and normal doubles, both zeros and both infinities.
    const double values[] = {2.5,       1e20,  0.1,   1.0 / 3,  -2.75,   100.0, 1e15,   1e16,      123456789012345678.0,
                             1e-5,      1e-4,  0.0,   -0.0,     5e-324, 1e308, 255.5, 0.000123, 2.2250738585072014e-308,
                             999999999999999.9, 12345.678901234567, kInf, -kInf};
    for (double v : values) {
        char expected[64];
        // Double text must equal %.15G of the value and float text %.7G of the value rounded to
        // float first, so 0.1 as a float prints as "0.1".
        std::snprintf(expected, sizeof expected, "%.15G", v);
        EXPECT_EQ(text(&vesk_double_type, v), expected) << v;
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(static_cast<float>(v)));
        EXPECT_EQ(text(&vesk_float_type, v), expected) << v;
    }
    EXPECT_EQ(text(&vesk_double_type, 1e20), "1E+20");
    EXPECT_EQ(text(&vesk_double_type, 2.5), "2.5");
    EXPECT_EQ(text(&vesk_float_type, 0.1), "0.1");
    // NaN is checked only against the literal, not through the loop's snprintf reference.
    EXPECT_EQ(text(&vesk_double_type, kNaN), "NAN");
}

// Skipped when the comma locale cannot be built; otherwise LC_NUMERIC has a comma decimal point,
// yet both directions must still use '.'.
TEST_F(ConversionTest, TextFormsIgnoreTheProcessLocale) {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma (localedef missing)";
    EXPECT_EQ(text(&vesk_double_type, 2.5), "2.5");
    const char* in = "2.5";
    double d = 0;
    vesk_str_type.get()->typecast(&in, &vesk_double_type, &d);
    EXPECT_EQ(d, 2.5);
}

// The first size bytes of the 64-bit value are copied into src. Char 200 printing as "-56" against
// byte 200 as "200" shows which kinds are signed; boolean and logical print as plain numbers.
TEST_F(ConversionTest, IntegerTextForms) {
    struct Case {
        VeskTypePtr* from;
        int64_t value;
        const char* text;
    } cases[] = {
        {&vesk_int_type, -42, "-42"},          {&vesk_int_type, INT32_MIN, "-2147483648"},
        {&vesk_byte_type, 200, "200"},         {&vesk_char_type, 200, "-56"},
        {&vesk_short_type, -5, "-5"},          {&vesk_ushort_type, 65535, "65535"},
        {&vesk_long_type, -7, "-7"},           {&vesk_uint_type, 4000000000, "4000000000"},
        {&vesk_ulong_type, 4294967295, "4294967295"}, {&vesk_boolean_type, 1, "1"},
        {&vesk_logical_type, 2, "2"},
    };
    for (const Case& c : cases) {
        unsigned char src[8] = {};
        std::memcpy(src, &c.value, c.from->get()->size);
        char* out = nullptr;
        ASSERT_NE(c.from->get()->typecast(src, &vesk_str_type, &out), nullptr) << c.text;
        EXPECT_STREQ(out, c.text);
    }
}

// Reals truncate toward zero, then keep the target's low bits: 300.7 gives 300, and 300 - 256 = 44
// in a byte; 70000 - 65536 = 4464 in an unsigned short; -1.5 gives -1, 255 as a byte.
TEST_F(ConversionTest, RealsToIntegerKinds) {
    struct Case {
        double value;
        VeskTypePtr* to;
        int64_t expected;  // compared in the target's size, as unsigned bits
    } cases[] = {
        {2.5, &vesk_int_type, 2},
        {-2.7, &vesk_int_type, -2},
        {2.5, &vesk_short_type, 2},
        {300.7, &vesk_byte_type, 44},         // low 8 bits of 300
        {-1.0, &vesk_byte_type, 255},
        {70000.0, &vesk_ushort_type, 4464},   // low 16 bits
        {4e9, &vesk_uint_type, 4000000000},
        {2.9, &vesk_boolean_type, 2},
        {-1.5, &vesk_char_type, 255},
        {40000.0, &vesk_short_type, 40000 - 65536},
        // Out of the intermediate's range: clamped, not undefined.
        {1e20, &vesk_int_type, INT32_MAX},
        {-1e20, &vesk_long_type, INT32_MIN},
        {1e30, &vesk_uint_type, 0xFFFFFFFF},
        {-1e30, &vesk_ulong_type, 0},
        {kInf, &vesk_int_type, INT32_MAX},
        // NaN: the target kind's unset value (0 where the kind has none).
        {kNaN, &vesk_int_type, INT32_MIN},
        {kNaN, &vesk_ulong_type, 0x80000000},
        {kNaN, &vesk_logical_type, 3},
        {kNaN, &vesk_byte_type, 0},
        {kNaN, &vesk_short_type, 0},
    };
    for (const Case& c : cases) {
        for (VeskTypePtr* from : {&vesk_double_type, &vesk_float_type}) {
            // Finite magnitudes above 1e30 run only from double.
            if (from == &vesk_float_type && std::fabs(c.value) > 1e30 && !std::isinf(c.value)) continue;
            // The pattern fill lets the second check prove that no byte beyond the target's size
            // was written.
            uint64_t out = 0x5A5A5A5A5A5A5A5Aull;
            void* r = from == &vesk_double_type ? convert(from, c.value, c.to, &out)
                                                : convert(from, static_cast<float>(c.value), c.to, &out);
            ASSERT_EQ(r, &out);
            uint32_t size = c.to->get()->size;
            // For a 2-byte target the mask is 0xFFFF; an 8-byte target would overflow the shift,
            // hence its own case.
            uint64_t mask = size == 8 ? ~0ull : (1ull << (8 * size)) - 1;
            EXPECT_EQ(out & mask, static_cast<uint64_t>(c.expected) & mask)
                << c.value << " from " << from->get()->displayName() << " to " << c.to->get()->displayName();
            EXPECT_EQ(out & ~mask, 0x5A5A5A5A5A5A5A5Aull & ~mask) << "wrote beyond the target's size";
        }
    }
}

// Unsigned sources widen as unsigned (uint 4000000000 to 4e9, byte 255 to 255, oid to 4294967295),
// signed ones sign-extend (char 255 to -1).
TEST_F(ConversionTest, IntegersWidenBySignedness) {
    struct Case {
        VeskTypePtr* from;
        int64_t value;
        VeskTypePtr* to;
        double asDouble;
    } cases[] = {
        {&vesk_uint_type, 4000000000, &vesk_double_type, 4e9},
        {&vesk_int_type, -1, &vesk_double_type, -1.0},
        {&vesk_ushort_type, 65535, &vesk_double_type, 65535.0},
        {&vesk_short_type, -1, &vesk_double_type, -1.0},
        {&vesk_byte_type, 255, &vesk_double_type, 255.0},
        {&vesk_char_type, 255, &vesk_double_type, -1.0},
        {&vesk_oid_type, 0xFFFFFFFF, &vesk_double_type, 4294967295.0},
        {&vesk_int_type, 7, &vesk_float_type, 7.0},
    };
    for (const Case& c : cases) {
        unsigned char src[8] = {};
        std::memcpy(src, &c.value, c.from->get()->size);
        double d = 0;
        float f = 0;
        void* out = c.to == &vesk_double_type ? static_cast<void*>(&d) : static_cast<void*>(&f);
        ASSERT_NE(c.from->get()->typecast(src, c.to, out), nullptr);
        EXPECT_EQ(c.to == &vesk_double_type ? d : f, c.asDouble) << c.from->get()->displayName() << " " << c.value;
    }
    // Integer to integer keeps the bits: int -1 becomes uint 0xFFFFFFFF, uint 4000000000 the same
    // bits as int, and int 300 keeps its low byte, 44.
    int32_t minusOne = -1;
    uint32_t u = 0;
    convert(&vesk_int_type, minusOne, &vesk_uint_type, &u);
    EXPECT_EQ(u, 0xFFFFFFFFu);
    uint32_t big = 4000000000u;
    int32_t i = 0;
    convert(&vesk_uint_type, big, &vesk_int_type, &i);
    EXPECT_EQ(i, static_cast<int32_t>(4000000000u));
    int32_t n300 = 300;
    uint8_t b = 0;
    convert(&vesk_int_type, n300, &vesk_byte_type, &b);
    EXPECT_EQ(b, 44);
}

// Calls the int kind's first conversion directly with a null fourth argument; an identifier,
// binary text, the enumeration kind behind t_color_typePtr and a class kind are each refused with
// null.
TEST_F(ConversionTest, NumbersDoNotConvertToIdentifiersBinariesOrClasses) {
    int32_t v = 5;
    uint64_t out = 0;
    EXPECT_EQ(vesk_int_type.get()->conversions[0](&v, &vesk_oid_type, &out, nullptr), nullptr);
    EXPECT_EQ(vesk_int_type.get()->conversions[0](&v, &vesk_binary_str_type, &out, nullptr), nullptr);
    EXPECT_EQ(vesk_int_type.get()->conversions[0](&v, &t_color_typePtr, &out, nullptr), nullptr);
    EXPECT_EQ(vesk_int_type.get()->conversions[0](&v, &t_root::typePtr, &out, nullptr), nullptr);
}

// Each case is also run through strtod, which accepts exactly when it consumes a character:
// leading spaces and trailing junk are allowed, "0x10" is hex, overflow gives infinity, underflow
// zero, and "0x" reads as 0 while "." fails.
TEST_F(ConversionTest, TextToReals) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"2.5", true, 2.5},   {"  -1e3x", true, -1000},  {"+.5", true, 0.5},     {"abc", false, 0},
        {"", false, 0},       {"inf", true, kInf},       {"-Infinity", true, -kInf}, {"0x10", true, 16},
        {"1e400", true, kInf}, {"-1e400", true, -kInf}, {"1e-400", true, 0.0},   {"0x", true, 0},
        {"1.5E+2", true, 150}, {".", false, 0},
    };
    for (const Case& c : cases) {
        const char* t = c.text;
        double d = -99;
        void* r = vesk_str_type.get()->typecast(&t, &vesk_double_type, &d);
        EXPECT_EQ(r != nullptr, c.ok) << '"' << c.text << '"';
        // The C library in the "C" locale is the reference.
        char* end = nullptr;
        double libc = std::strtod(c.text, &end);
        EXPECT_EQ(end != c.text, c.ok) << "strtod disagrees on " << c.text;
        if (c.ok) {
            EXPECT_EQ(d, c.value) << '"' << c.text << '"';
            EXPECT_EQ(libc, c.value) << "strtod disagrees on " << c.text;
        }
    }
    // NaN is checked with isnan because it never compares equal; a null text fails; a float target
    // receives 0.1f exactly.
    const char* nan = "nan";
    double d = 0;
    ASSERT_NE(vesk_str_type.get()->typecast(&nan, &vesk_double_type, &d), nullptr);
    EXPECT_TRUE(std::isnan(d));
    const char* none = nullptr;
    EXPECT_EQ(vesk_str_type.get()->typecast(&none, &vesk_double_type, &d), nullptr);
    const char* third = "0.1";
    float f = 0;
    ASSERT_NE(vesk_str_type.get()->typecast(&third, &vesk_float_type, &f), nullptr);
    EXPECT_EQ(f, 0.1f);
}

// The base comes from the prefix, so "010" is octal 8 and "09" stops at the 9, giving 0.
// Out-of-range text clamps for int but keeps low bits for narrower kinds: 70000 gives 4464 in a
// short, "-1" gives all ones in an unsigned long.
TEST_F(ConversionTest, TextToIntegerKinds) {
    struct Case {
        const char* text;
        VeskTypePtr* to;
        bool ok;
        int64_t value;  // compared in the target's size
    } cases[] = {
        {"0x1F", &vesk_int_type, true, 31},     {"010", &vesk_int_type, true, 8},
        {"", &vesk_int_type, false, 0},         {"-42", &vesk_long_type, true, -42},
        {"  12abc", &vesk_int_type, true, 12},  {"x", &vesk_int_type, false, 0},
        {"0x", &vesk_int_type, true, 0},        {"09", &vesk_int_type, true, 0},
        {"4000000000", &vesk_uint_type, true, 4000000000},
        {"4000000000", &vesk_int_type, true, INT32_MAX},
        {"-1", &vesk_ulong_type, true, 0xFFFFFFFF},
        {"99999999999999999999999", &vesk_int_type, true, INT32_MAX},
        {"70000", &vesk_short_type, true, 4464}, {"300", &vesk_byte_type, true, 44},
        {"-1", &vesk_char_type, true, 255},
        // Boolean and logical: letters first, else a number stored in a byte.
        {"yes", &vesk_logical_type, true, 1},    {"unknown", &vesk_logical_type, true, 2},
        {"7", &vesk_logical_type, true, 7},      {"x", &vesk_logical_type, false, 0},
        {"False", &vesk_boolean_type, true, 0},  {"no", &vesk_boolean_type, true, 0},
        {"T", &vesk_boolean_type, true, 1},      {"0x1F", &vesk_logical_type, true, 31},
    };
    for (const Case& c : cases) {
        const char* t = c.text;
        // Prefilled so the last check can prove bytes beyond the target's size are untouched.
        uint32_t out = 0xA5A5A5A5;
        void* r = vesk_str_type.get()->typecast(&t, c.to, &out);
        EXPECT_EQ(r != nullptr, c.ok) << '"' << c.text << "\" to " << c.to->get()->displayName();
        if (!c.ok) continue;
        uint32_t size = c.to->get()->size;
        // A one-byte target gives 0xFF; a four-byte target would overflow the shift, hence its own
        // case.
        uint32_t mask = size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1;
        EXPECT_EQ(out & mask, static_cast<uint32_t>(c.value) & mask)
            << '"' << c.text << "\" to " << c.to->get()->displayName();
        EXPECT_EQ(out & ~mask, 0xA5A5A5A5u & ~mask);
    }
    // A null text converts to logical 0 but fails for int.
    const char* none = nullptr;
    uint8_t logical = 9;
    ASSERT_NE(vesk_str_type.get()->typecast(&none, &vesk_logical_type, &logical), nullptr);
    EXPECT_EQ(logical, 0);
    int32_t i = 0;
    EXPECT_EQ(vesk_str_type.get()->typecast(&none, &vesk_int_type, &i), nullptr);
}

// Text to text and text to binary text both return the source pointer itself.
TEST_F(ConversionTest, TextToTextKeepsThePointer) {
    const char* t = "some text";
    char* out = nullptr;
    ASSERT_NE(vesk_str_type.get()->typecast(&t, &vesk_str_type, &out), nullptr);
    EXPECT_EQ(out, t);
    ASSERT_NE(vesk_str_type.get()->typecast(&t, &vesk_binary_str_type, &out), nullptr);
    EXPECT_EQ(out, t);
    // Without an output buffer the result lands in the static cell.
    auto* r = static_cast<const char**>(vesk_str_type.get()->typecast(&t, &vesk_str_type));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, t);
}

// Results are read in the target's size: "2ABC" gives 0x2BC as an int and 0xBC in one byte, and
// "0123456789" keeps only the low 32 bits, 0x23456789.
TEST_F(ConversionTest, BinaryTextToIntegers) {
    struct Case {
        const char* text;
        VeskTypePtr* to;
        uint32_t value;
    } cases[] = {
        {"0FF00", &vesk_int_type, 65280}, {"0FF00", &vesk_short_type, 0},  {"2ABC", &vesk_int_type, 0x2BC},
        {"2ABC", &vesk_byte_type, 0xBC},  {"2ABC", &vesk_ushort_type, 0xBC}, {"0123456789", &vesk_uint_type, 0x23456789},
        {"0", &vesk_int_type, 0},
    };
    for (const Case& c : cases) {
        const char* t = c.text;
        uint32_t out = 0;
        ASSERT_NE(vesk_binary_str_type.get()->typecast(&t, c.to, &out), nullptr) << c.text;
        uint32_t size = c.to->get()->size;
        uint32_t mask = size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1;
        EXPECT_EQ(out & mask, c.value) << c.text << " to " << c.to->get()->displayName();
    }
    const char* t = "2ABC";
    char* same = nullptr;
    ASSERT_NE(vesk_binary_str_type.get()->typecast(&t, &vesk_str_type, &same), nullptr);
    EXPECT_EQ(same, t);
    // Binary text refuses double; a first character outside 0-3 stores 0 and prints the message
    // quoted below.
    double d;
    EXPECT_EQ(vesk_binary_str_type.get()->conversions[0](&t, &vesk_double_type, &d, nullptr), nullptr);
    const char* bad = "5A";
    int32_t i = -1;
    std::string out = captureMessages([&] { vesk_binary_str_type.get()->typecast(&bad, &vesk_int_type, &i); });
    EXPECT_EQ(i, 0);
    EXPECT_NE(out.find("Bad first character '5' for binary value. Expecting 0-3."), std::string::npos) << out;
}

// Enum value -1 gives an empty name, 0 fails to convert to text, and 3 reaches double through
// typecast though the first conversion refuses it.
TEST_F(ConversionTest, VeskEnumValuesGoThroughTheEnumerationRules) {
    int32_t v = -1;
    char* name = nullptr;
    ASSERT_NE(vesk_enum_type.get()->typecast(&v, &vesk_str_type, &name), nullptr);
    EXPECT_STREQ(name, "");
    v = 0;
    EXPECT_EQ(vesk_enum_type.get()->typecast(&v, &vesk_str_type, &name), nullptr);
    double d = 0;
    EXPECT_EQ(vesk_enum_type.get()->conversions[0](&v, &vesk_double_type, &d, nullptr), nullptr);
    v = 3;
    ASSERT_NE(vesk_enum_type.get()->typecast(&v, &vesk_double_type, &d), nullptr);
    EXPECT_EQ(d, 3.0);
}

// Known names give their value, "Green" giving 1; "NULL", unknown or empty names, a null name and
// a null type all give -1.
TEST_F(ConversionTest, EnumeratorNamesByValue) {
    EXPECT_EQ(vesk_enum_value("Green", &t_color_typePtr), 1);
    EXPECT_EQ(vesk_enum_value("NULL", &t_color_typePtr), -1);
    EXPECT_EQ(vesk_enum_value("mauve", &t_color_typePtr), -1);
    EXPECT_EQ(vesk_enum_value("", &t_color_typePtr), -1);
    EXPECT_EQ(vesk_enum_value(nullptr, &t_color_typePtr), -1);
    EXPECT_EQ(vesk_enum_value("red", nullptr), -1);
}

// The identifier's bits arrive unchanged, so 0x80000001 becomes a negative int.
TEST_F(ConversionTest, IdentifiersConvertAsUnsignedNumbers) {
    uint32_t oid = 0x80000001u;
    int32_t i = 0;
    ASSERT_NE(vesk_oid_type.get()->typecast(&oid, &vesk_int_type, &i), nullptr);
    EXPECT_EQ(i, static_cast<int32_t>(0x80000001u));
}
