// Case folding, hashing, centring, UTF-8 encoding and the ISO 8859 mapping.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vesk/strings.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TEST(Strings, CaseInsensitiveComparison) {
    struct Case {
        const char* a;
        const char* b;
        int lower;  // sign of vesk_strcasecmp
        int upper;  // sign of vesk_strcasecmp_upper
    } cases[] = {
        {"abc", "ABC", 0, 0},
        {nullptr, "", 0, 0},
        {nullptr, nullptr, 0, 0},
        {"", "a", -1, -1},
        {"ab", "abc", -1, -1},
        {"ABC", "ab", 1, 1},
        {"abc", "ABD", -1, -1},
        // '_' and '[' lie between 'Z' and 'a': the two folds order them
        // on opposite sides of the letters.
        {"a_", "aB", -1, 1},
        {"[", "a", -1, 1},
        // Bytes from 0x80 are never folded.
        {"\xC4", "\xE4", -1, -1},
        {"\xE4", "\xE4", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a ? c.a : "(null)") + " vs " + (c.b ? c.b : "(null)"));
        EXPECT_EQ(sign(vesk_strcasecmp(c.a, c.b)), c.lower);
        EXPECT_EQ(sign(vesk_strcasecmp(c.b, c.a)), -c.lower);
        EXPECT_EQ(sign(vesk_strcasecmp_upper(c.a, c.b)), c.upper);
    }
}

TEST(Strings, CaseHashValues) {
    // Reference values from an independent implementation of
    // h = ((h & 0x7FFFFFFF) + 7) * 1999 + folded byte, modulo 2^32.
    struct Case {
        const char* s;
        uint32_t hash;
    } cases[] = {
        {"", 1},
        {"a", 14090},
        {"A", 14090},
        {"Point", 2130458313u},
        {"POINT", 2130458313u},
        {"cartesian_point", 817560098u},
        {"\xC4" "bc", 892865342u},
        // This text hashes to 0 before the final step, which turns 0 into 1.
        {"+mrgj3", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(vesk_strcasehash(c.s), c.hash) << c.s;
    EXPECT_NE(vesk_strcasehash("\xC4"), vesk_strcasehash("\xE4"));
}

TEST(Strings, FoldInPlace) {
    char up[] = "Cartesian_Point \xE4 9";
    EXPECT_EQ(vesk_strupper(up), up);
    EXPECT_STREQ(up, "CARTESIAN_POINT \xE4 9");
    char low[] = "Cartesian_Point \xC4 9";
    EXPECT_EQ(vesk_strlower(low), low);
    EXPECT_STREQ(low, "cartesian_point \xC4 9");
    EXPECT_EQ(vesk_strupper(nullptr), nullptr);
    EXPECT_EQ(vesk_strlower(nullptr), nullptr);
}

TEST(Strings, Center) {
    struct Case {
        const char* s;
        int width;
        const char* want;
    } cases[] = {
        {"abc", 10, "   abc"},
        {"ab", 5, " ab"},
        {"abcd", 4, "abcd"},
        {"abcdef", 4, "abcdef"},
        {"", 6, "   "},
        {nullptr, 4, "  "},
        {"x", 0, "x"},
        {"x", -3, "x"},
    };
    for (const auto& c : cases) {
        char buf[32];
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(vesk_center(buf, c.s, c.width), buf);
        EXPECT_STREQ(buf, c.want) << (c.s ? c.s : "(null)") << " in " << c.width;
    }
    char wide[81];
    vesk_center(wide, "VESK", 80);
    EXPECT_EQ(std::string(wide), std::string(38, ' ') + "VESK");
}

TEST(Strings, Utf8Encode) {
    struct Case {
        uint32_t codepoint;
        const char* bytes;
    } cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xD800, "\xED\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, ""},
        {0xFFFFFFFF, ""},
    };
    for (const auto& c : cases) {
        char buf[8];
        std::memset(buf, '#', sizeof buf);
        char* end = vesk_utf8_encode(buf, c.codepoint);
        ASSERT_EQ(size_t(end - buf), std::strlen(c.bytes)) << std::hex << c.codepoint;
        EXPECT_EQ(std::string(buf, end), c.bytes) << std::hex << c.codepoint;
        EXPECT_EQ(*end, '#') << "wrote past the encoding of " << std::hex << c.codepoint;
    }
}

TEST(Strings, Iso8859) {
    struct Case {
        int part;
        uint8_t byte;
        uint32_t codepoint;
    } cases[] = {
        {2, 0xA1, 0x0104},   // Latin-2 A ogonek
        {2, 0xA0, 0x00A0},
        {2, 0x41, 0x41},     // below 0xA0: the byte
        {2, 0x9F, 0x9F},
        {3, 0xA5, 0xA5},     // undefined in part 3
        {4, 0xA2, 0x0138},
        {5, 0xB0, 0x0410},   // Cyrillic A
        {5, 0xC0, 0x0420},
        {5, 0xF0, 0x2116},   // numero sign
        {6, 0xC1, 0x0621},   // Arabic hamza
        {7, 0xC1, 0x0391},   // Greek Alpha
        {7, 0xAE, 0xAE},     // undefined in part 7
        {7, 0xD2, 0xD2},
        {7, 0xFF, 0xFF},
        {8, 0xE0, 0x05D0},   // Hebrew alef
        {8, 0xA1, 0xA1},     // undefined in part 8
        {9, 0xD0, 0x011E},
        {10, 0xFF, 0x0138},
        {11, 0xA1, 0x0E01},  // Thai ko kai
        {11, 0xDB, 0xDB},    // undefined in part 11
        {13, 0xFF, 0x2019},
        {14, 0xA1, 0x1E02},
        {15, 0xA4, 0x20AC},  // euro sign
        {16, 0xA4, 0x20AC},
        {16, 0xAA, 0x0218},
        {1, 0xE9, 0xE9},     // Latin-1 equals the code points
        {0, 0xA1, 0xA1},
        {12, 0xA1, 0xA1},
        {17, 0xA1, 0xA1},
        {-1, 0xA1, 0xA1},
        {1000, 0xFF, 0xFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vesk_iso8859_char(c.part, c.byte), c.codepoint)
            << "part " << c.part << " byte 0x" << std::hex << int(c.byte);
}

TEST(Strings, SwitchesAreOn) {
    EXPECT_TRUE(vesk_utf8_strings());
    EXPECT_TRUE(vesk_wide_file_names());
}
