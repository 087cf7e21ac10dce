// Binary values: the text form both ways, the messages of the parser,
// sharing, resizing and byte/word access.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/vesk/message_capture.h"
#include "vesk/binary.h"

namespace {

// A value of `bits` bits holding `bytes` as stored (not masked).
VeskBinarySTR makeBinary(uint64_t bits, const std::vector<uint8_t>& bytes) {
    // Resizing sets the bit count and unshare gives a writable buffer; with 0 bits the handle
    // stays null, so nothing is copied.
    VeskBinarySTR bin;
    vesk_binary_resize(bin, bits);
    if (bits) std::memcpy(bin.unshare(), bytes.data(), bytes.size());
    return bin;
}

// A null record yields an empty vector; otherwise exactly byteCount bytes are read.
std::vector<uint8_t> bytesOf(const VeskBinarySTR& bin) {
    std::vector<uint8_t> out;
    if (bin.record())
        for (uint64_t i = 0; i < bin.record()->byteCount(); ++i) out.push_back(bin.byteAt(i));
    return out;
}

}  // namespace

// The text form starts with the number of unused high bits in the leading hex digit, then the
// digits, most significant first; e.g. 10 bits need 3 digits (12 bits), 2 unused, giving "2" then
// "2BC".
TEST(Binary, ToHex) {
    struct Case {
        uint64_t bits;
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {12, {0xBC, 0x0A}, "0ABC"},
        {5, {0x15}, "315"},
        {10, {0xBC, 0x02}, "22BC"},  // what "2ABC" parses to
        {8, {0xFF}, "0FF"},
        {16, {0x34, 0x12}, "01234"},
        {4, {0x0A}, "0A"},
        {1, {0x01}, "31"},
        {9, {0xFF, 0x01}, "31FF"},
        {3, {0xFF}, "17"},  // stray bits above the count are not written
        {7, {0xFF}, "17F"},
        {0, {}, "0"},
    };
    for (const auto& c : cases) {
        VeskBinarySTR bin = makeBinary(c.bits, c.bytes);
        // The form returned in the shared buffer and the owned string form must agree.
        EXPECT_STREQ(vesk_binary_to_hex(bin), c.text) << c.bits << " bits";
        EXPECT_STREQ(vesk_binary_to_hex_string(bin).text(), c.text) << c.bits << " bits";
    }
    // A handle with no record prints "0", the same as zero bits.
    VeskBinarySTR none;
    EXPECT_STREQ(vesk_binary_to_hex(none), "0");
}

TEST(Binary, ToHexStringLeavesSharedBufferAlone) {
    VeskBinarySTR a = vesk_binary_from_text("0ABC");
    VeskBinarySTR b = vesk_binary_from_text("01234567");
    const char* shared = vesk_binary_to_hex(a);
    // Making the owned string after taking the shared one must leave the shared text as it was.
    VeskRefString own = vesk_binary_to_hex_string(b);
    EXPECT_STREQ(shared, "0ABC");
    EXPECT_STREQ(own.text(), "01234567");
}

// Pad plus digits give the width: "315" is 2 digits less 3 pad bits, 5 bits; "1FFF" is 12 less 1,
// 11 bits, so its top bit is cleared to 0x7FF.
TEST(Binary, Parse) {
    struct Case {
        const char* text;
        bool made;
        uint64_t bits;
        std::vector<uint8_t> bytes;
        const char* message;  // substring of the printed line, or null
    } cases[] = {
        {"2ABC", true, 10, {0xBC, 0x02}, nullptr},
        {"0ABC", true, 12, {0xBC, 0x0A}, nullptr},
        {"0abc", true, 12, {0xBC, 0x0A}, nullptr},
        {"315", true, 5, {0x15}, nullptr},
        {"0FF00", true, 16, {0x00, 0xFF}, nullptr},
        {"1FFF", true, 11, {0xFF, 0x07}, nullptr},  // pad bits cleared
        {"3F", true, 1, {0x01}, nullptr},
        {"0", true, 0, {}, nullptr},
        {"0G1", true, 8, {0x01}, "warning: Bad hex character 'G' for binary value. Using '0'."},
        {"0 1", true, 8, {0x01}, "Bad hex character ' '"},
        {"", false, 0, {}, nullptr},
        {nullptr, false, 0, {}, nullptr},
        {"1", false, 0, {}, "error: Empty binary with nonzero pad '1'"},
        {"5A", false, 0, {}, "warning: Bad first character '5' for binary value. Expecting 0-3."},
        {"x", false, 0, {}, "Bad first character 'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // Starting from a non-null 16-bit value makes a failed parse show up as null, 0 bits and
        // no bytes.
        VeskBinarySTR bin = vesk_binary_from_text("0FFFF");  // parse must drop it
        std::string out = captureMessages([&] { vesk_binary_parse(bin, c.text); });
        EXPECT_EQ(!bin.isNull(), c.made);
        EXPECT_EQ(bin.bits(), c.bits);
        EXPECT_EQ(bytesOf(bin), c.bytes);
        // A case without a message expects nothing printed at all.
        if (c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        else
            EXPECT_EQ(out, "");
    }
}

// "0GxH" has 3 digits, so 12 bits; every bad digit becomes 0 and the warnings come from the last
// digit back to the first.
TEST(Binary, BadDigitsReportedOncePerCharacterFromTheEnd) {
    VeskBinarySTR bin;
    std::string out = captureMessages([&] { vesk_binary_parse(bin, "0GxH"); });
    EXPECT_EQ(bin.bits(), 12u);
    EXPECT_EQ(bytesOf(bin), (std::vector<uint8_t>{0x00, 0x00}));
    size_t h = out.find("'H'"), x = out.find("'x'"), g = out.find("'G'");
    ASSERT_NE(h, std::string::npos);
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(g, std::string::npos);
    EXPECT_LT(h, x);
    EXPECT_LT(x, g);
}

TEST(Binary, RandomRoundTrips) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 500; ++round) {
        // 1 to 70 bits, so both short values and ones spanning more than two 32-bit words are
        // covered.
        uint64_t bits = 1 + rng() % 70;
        std::vector<uint8_t> bytes((bits + 7) / 8);
        for (auto& b : bytes) b = uint8_t(rng());
        // Stray bits above the count are masked off, since writing drops them and reading clears
        // them, and the byte comparison would otherwise fail.
        if (bits % 8) bytes.back() &= uint8_t((1u << (bits % 8)) - 1);
        VeskBinarySTR value = makeBinary(bits, bytes);
        std::string text = vesk_binary_to_hex(value);
        // One pad character plus one digit per 4 bits rounded up; e.g. 5 bits give 1 + 2 = 3
        // characters.
        ASSERT_EQ(text.size(), 1 + (bits + 3) / 4) << text;
        VeskBinarySTR back = vesk_binary_from_text(text.c_str());
        EXPECT_EQ(back.bits(), bits) << text;
        EXPECT_EQ(bytesOf(back), bytes) << text;
        EXPECT_EQ(vesk_binary_to_hex(back), text);
    }
}

// wordAt and byteAt read from the low end: in the 40-bit value, word 0 holds the low 32 bits and
// word 1 the remaining 0xAB.
TEST(Binary, WordAndByteAccess) {
    VeskBinarySTR v = vesk_binary_from_text("0FF00");
    EXPECT_EQ(v.wordAt(0), 0xFF00u);
    EXPECT_EQ(v.wordAt(1), 0u);
    EXPECT_EQ(v.byteAt(0), 0x00);
    EXPECT_EQ(v.byteAt(1), 0xFF);
    EXPECT_EQ(v.byteAt(2), 0);  // beyond the buffer
    VeskBinarySTR w = vesk_binary_from_text("0AB12345678");  // 40 bits
    EXPECT_EQ(w.wordAt(0), 0x12345678u);
    EXPECT_EQ(w.wordAt(1), 0xABu);
    EXPECT_EQ(w.wordAt(2), 0u);
    VeskBinarySTR none;
    EXPECT_EQ(none.wordAt(0), 0u);
    EXPECT_EQ(none.byteAt(0), 0);
}

// A copy shares the record, and shareCount counts sharers past the first; sharing with itself or
// with a handle on the same record adds nothing, and writing through b gives b its own copy.
TEST(Binary, CopiesShareUntilWritten) {
    VeskBinarySTR a = vesk_binary_from_text("0ABCD");
    VeskBinarySTR b = a;
    EXPECT_EQ(a.record(), b.record());
    EXPECT_EQ(a.shareCount(), 1);
    b.share(b);
    b.share(a);
    EXPECT_EQ(a.shareCount(), 1);
    b.unshare()[0] = 0x11;
    EXPECT_NE(a.record(), b.record());
    EXPECT_STREQ(vesk_binary_to_hex(a), "0ABCD");
    EXPECT_STREQ(vesk_binary_to_hex(b), "0AB11");
    EXPECT_EQ(a.shareCount(), 0);
    // Parsing into a handle that shares releases only its own claim.
    VeskBinarySTR c = a;
    vesk_binary_parse(c, "01");
    EXPECT_STREQ(vesk_binary_to_hex(a), "0ABCD");
    EXPECT_EQ(a.shareCount(), 0);
}

// Growing keeps the value and zero-fills the new high bits; shrinking to 6 bits keeps the low
// bits, 0xBC masked to 0x3C, printed as 2 pad bits over "3C".
TEST(Binary, Resize) {
    VeskBinarySTR v;
    vesk_binary_resize(v, 12);
    EXPECT_EQ(bytesOf(v), (std::vector<uint8_t>{0, 0}));
    vesk_binary_parse(v, "0ABC");
    const VeskBinary* before = v.record();
    // Resizing to the current size keeps the same record.
    vesk_binary_resize(v, 12);
    EXPECT_EQ(v.record(), before);
    vesk_binary_resize(v, 20);
    EXPECT_STREQ(vesk_binary_to_hex(v), "000ABC");
    vesk_binary_resize(v, 6);
    EXPECT_EQ(bytesOf(v), (std::vector<uint8_t>{0x3C}));
    EXPECT_STREQ(vesk_binary_to_hex(v), "23C");
    VeskBinarySTR other = v;
    // Resizing to 0 nulls this handle only; the other keeps the record and is no longer shared.
    vesk_binary_resize(v, 0);
    EXPECT_TRUE(v.isNull());
    EXPECT_STREQ(vesk_binary_to_hex(other), "23C");
    EXPECT_EQ(other.shareCount(), 0);
}
