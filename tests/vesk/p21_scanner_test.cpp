// The exchange-file scanner: token tables run at several block sizes (so
// every token also straddles a refill), string escapes, numbers out of
// range, broken input, line numbers in messages, look-ahead and replay, the
// skip operations, and round trips from the value writers back to values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "message_capture.h"
#include "stream_fixtures.h"
#include "vesk/formats/p21_scanner.h"
#include "vesk/formats/p21_text.h"
#include "vesk/strings.h"

namespace {

// Checks the exchange-file scanner by feeding it text through MemoryInput, which hands over the
// bytes in blocks of a chosen size, and comparing a one-string rendering of the tokens and the
// captured messages with expected text. The main path is describe, then scanAll, then runCases:
// each case is scanned once in a single block, checked against its expected tokens and message,
// then scanned again at every size in kBlockSizes and required to match the single-block result
// exactly. Other tests drive a VeskP21Scanner directly, always calling start on an input before
// next, to check look-ahead and replay, the skip operations, expect and accept, the offence
// counters, and the global string and comment hooks. The Hooks test sets those hooks and clears
// them again. The last group writes values with VeskP21Out and scans them back. The sizes 1, 2, 3
// and 5 cut tokens at many places; 4096 holds the short inputs in one block.
const uint64_t kBlockSizes[] = {1, 2, 3, 5, 4096};

// One token in a compact, comparable form.
std::string describe(const VeskP21Scanner& s) {
    // The widest text this buffer receives is a "%.17g" real, which needs well under 64 bytes
    // including sign, exponent and terminator.
    char buf[64];
    // Kinds that carry a value get a prefix plus that value; every other kind falls to
    // vesk_p21_token_name, which yields the quoted forms such as "';'" and "'HEADER'" and the text
    // "unreadable token" seen in the expected strings.
    switch (s.kind()) {
        case kP21EntityDecl: return "decl#" + std::to_string(s.entityId());
        case kP21EntityRef: return "ref#" + std::to_string(s.entityId());
        case kP21Integer: return "int:" + std::to_string(s.intValue());
        case kP21Real:
            // Seventeen significant digits are enough to tell any two doubles apart, so two reals
            // that describe the same are bit-equal apart from the sign of zero; for example 0.0015
            // prints as "real:0.0015".
            std::snprintf(buf, sizeof buf, "real:%.17g", s.realValue());
            return buf;
        // Strings are built from text() and textLength(), so control bytes and multibyte UTF-8
        // survive into the comparison. The enum, keyword and binary cases below read text() only
        // up to its terminating NUL.
        case kP21String: return "str:" + std::string(s.text(), s.textLength());
        case kP21StringDecl: return "sdecl:" + std::string(s.text(), s.textLength());
        case kP21Enum: return std::string("enum:") + s.text();
        case kP21Keyword: return std::string("kw:") + s.text();
        case kP21UserKeyword: return std::string("user:") + s.text();
        case kP21Binary: return std::string("bin:") + s.text();
        default: return vesk_p21_token_name(s.kind());
    }
}

// The result of one whole scan. tokens joins each description with a single space; an input with
// no tokens leaves it empty.
struct Scan {
    std::string tokens;    // described tokens before the end of file
    std::string messages;  // everything printed
};

// Scans the whole input in blocks of `block` bytes; the trace names the
// file "t.stp" so that messages carry the line.
Scan scanAll(const std::string& input, uint64_t block = 4096, bool edition3 = false) {
    Scan result;
    // Everything printed while this capture is alive lands in capture.text(), so the messages of
    // one scan never mix with another's.
    MessageCapture capture;
    MemoryInput in(input, block);
    VeskP21Scanner s;
    // With a file name set and the trace scope active, warnings carry the "t.stp(line)" prefix
    // that the exact-text comparisons rely on.
    s.trace.fileName.assign("t.stp");
    VeskTraceScope scope(&s.trace);
    s.start(&in);
    // Every test here switches edition-3 strings on or off after start and before the first next.
    s.setEdition3Strings(edition3);
    // Each pass takes one token, so the loop ends after at most input.size() + 2 tokens even if
    // the scanner never reports the end of file. The check after the loop then names the input.
    for (size_t guard = 0; guard <= input.size() + 1; ++guard) {
        if (s.next() == kP21EndOfFile) break;
        if (!result.tokens.empty()) result.tokens += ' ';
        result.tokens += describe(s);
    }
    EXPECT_EQ(s.kind(), kP21EndOfFile) << "scan did not end: " << input;
    result.messages = capture.text();
    return result;
}

// The message state is reset on both sides of each test. The two ScopedEnv members, built with
// nullptr for VESK_DEBUG and VESK_LOG, are held for the whole test.
class P21ScannerTest : public ::testing::Test {
protected:
    void SetUp() override { vesk_messages_reset_for_tests(); }
    void TearDown() override { vesk_messages_reset_for_tests(); }

    ScopedEnv noDebug_{"VESK_DEBUG", nullptr};
    ScopedEnv noLog_{"VESK_LOG", nullptr};
};

// One table row: the input text, the expected space-joined token descriptions, and a piece of text
// the messages must contain.
struct TokenCase {
    const char* input;
    const char* tokens;
    const char* message;  // a text the messages must hold; "" for no message
};

void runCases(const std::vector<TokenCase>& cases, bool edition3 = false) {
    for (const TokenCase& c : cases) {
        // The single-block scan is the one held against the table. The split scans are held
        // against it, so a mismatch in wording or line number at any block size fails the test.
        Scan whole = scanAll(c.input, 4096, edition3);
        EXPECT_EQ(whole.tokens, c.tokens) << "input: " << c.input;
        // An empty expected message demands no output at all, not merely the absence of some text.
        // Any other expected message only has to appear somewhere in the output.
        if (*c.message == '\0') EXPECT_EQ(whole.messages, "") << "input: " << c.input;
        else EXPECT_NE(whole.messages.find(c.message), std::string::npos)
                 << "input: " << c.input << "\nmessages: " << whole.messages;
        // The same tokens and messages whatever the block size.
        for (uint64_t block : kBlockSizes) {
            // Line numbers inside messages must agree too, so newlines that fall on a block border
            // must be counted exactly once.
            Scan split = scanAll(c.input, block, edition3);
            EXPECT_EQ(split.tokens, whole.tokens) << "input: " << c.input << " block " << block;
            EXPECT_EQ(split.messages, whole.messages) << "input: " << c.input << " block " << block;
        }
    }
}

TEST_F(P21ScannerTest, Tokens) {
    runCases({
        {"ISO-10303-21;", "'ISO-10303-21' ';'", ""},
        {"iso-10303-21;", "'ISO-10303-21' ';'", ""},
        {"HEADER; DATA; ENDSEC; END-ISO-10303-21; ENDSCOPE", "'HEADER' ';' 'DATA' ';' 'ENDSEC' ';' "
                                                            "'END-ISO-10303-21' ';' 'ENDSCOPE'", ""},
        {"FILE_NAME(FILE_SCHEMA", "kw:FILE_NAME '(' kw:FILE_SCHEMA", ""},
        {"#12=FOO(", "decl#12 kw:FOO '('", ""},
        {"#12 ,", "ref#12 ','", ""},
        {"#12 /* c */ = A", "decl#12 kw:A", ""},
        {"#12/x", "ref#12 '/' kw:X", ""},
        {"#4294967295", "ref#4294967295", ""},
        {"!MY_THING(", "user:MY_THING '('", ""},
        {"&SCOPE #1", "'&SCOPE' ref#1", ""},
        {"$ * = ; , / ( )", "'$' '*' '=' ';' ',' '/' '(' ')'", ""},
        {"A /* a ** b */ B", "kw:A kw:B", ""},
        {"A/**/B", "kw:A kw:B", ""},
        {"/ x", "'/' kw:X", ""},
        {"\\N\\ A \\F\\B", "kw:A kw:B", ""},
        {".T. .F.,.U.", "enum:T enum:F ',' enum:U", ""},
        {".T..X.", "enum:T enum:X", ""},
        {"12 +7 -3 007", "int:12 int:7 int:-3 int:7", ""},
        {"1.5E-3 1.e5 -2. 1.5E+3", "real:0.0015 real:100000 real:-2 real:1500", ""},
        {"1E5", "real:100000", ""},
        {"'It''s'", "str:It's", ""},
        {"'name'= 'x' /* c */ =", "sdecl:name sdecl:x", ""},
        {"'ab\ncd'", "str:abcd", ""},
        {"\"0ABC\" \"3f\n0\"", "bin:0ABC bin:3f0", ""},
        {"\tA", "kw:A", ""},
    });
}

TEST_F(P21ScannerTest, RepairsAndWarnings) {
    // Each malformed form is repaired or replaced by the "unreadable token" kind and reported
    // once. For example "#4294967296" is one past the 32-bit maximum, so it becomes decl#0 with an
    // error. ".A B." loses its space and becomes enum:AB, and "1..5" drops the extra dot to give
    // real:1.5.
    runCases({
        {"# ,", "unreadable token ','", "Entity ID needs at least one digit."},
        {"#0", "ref#0", "Entity ID '#0' not allowed."},
        {"#4294967296=", "decl#0", "error: Entity ID '#4294967296' too large, ignored"},
        {"T.", "enum:T", "Opening dot ('.') missing from enum 'T'."},
        {".T)", "enum:T ')'", "Closing dot ('.') missing from enum 'T'."},
        {".,", "unreadable token ','", "Single dot ('.') is not valid syntax."},
        {"..,", "unreadable token ','", "Empty enum ('..') is not valid syntax."},
        {"...)", "unreadable token ')'", "Multiple dots ('...') is not valid syntax."},
        {"...X.", "enum:X", "Extra dots at start of enum 'X', ignored."},
        {".X..,", "enum:X ','", "Extra dots at end of enum 'X', ignored."},
        {".A B.", "enum:AB", "Whitespace in enum 'AB', ignored"},
        {".t.", "enum:t", "Lowercase characters in enum 't'"},
        {".T\x01.", "enum:T", "Illegal character 0x01 in enum."},
        {"-.5", "unreadable token int:5", "Invalid number '-.'"},
        {"1.5.3", "unreadable token int:3", "Invalid number '1.5.'"},
        {"1-2", "unreadable token int:2", "Invalid number '1-'"},
        {"1E,", "unreadable token ','", "Invalid number '1E'"},
        {"+ ", "unreadable token", "Invalid number '+'"},
        {"1..5", "real:1.5", "Extra dot ('.') in number, ignored."},
        {"FOO-BAR", "unreadable token", "Illegal hyphens in keyword FOO-BAR."},
        {"FO\x01O", "kw:FOO", "Illegal character 0x01 in keyword, ignored."},
        {"!(", "unreadable token '('", "Empty user-defined keyword."},
        {"&FOO", "unreadable token", "Expecting &SCOPE, found &FOO."},
        {"% A", "kw:A", "Unexpected character '%'."},
        {"\\Q A", "kw:Q kw:A", "Unknown directive '\\Q', expecting \\N\\ or \\F\\."},
        {"\\NX", "kw:X", "Unknown directive '\\NX', expecting \\N\\."},
        {"\"0AG\"", "unreadable token kw:G", "Illegal character in binary, ignored."},
    });
}

TEST_F(P21ScannerTest, StringEscapesDecodeToUtf8) {
    runCases({
        {"'\\\\'", "str:\\", ""},
        {"'A\\X\\E9B'", "str:A\xC3\xA9" "B", ""},
        {"'\\X\\0A'", "str:\n", ""},
        {"'\\X2\\00E400F6\\X0\\'", "str:\xC3\xA4\xC3\xB6", ""},
        {"'\\X4\\0001F600\\X0\\'", "str:\xF0\x9F\x98\x80", ""},
        {"'\\X2\\00E4\\N\\00F6\\X0\\'", "str:\xC3\xA4\xC3\xB6", ""},
        {"'\\X2\\00E4\n00F6\\X0\\'", "str:\xC3\xA4\xC3\xB6", ""},
        {"'\\S\\D'", "str:\xC3\x84", ""},                      // U+00C4, part 1
        {"'\\PB\\\\S\\C'", "str:\xC4\x82", ""},                 // 8859-2 0xC3: U+0102
        {"'\\S\\''", "str:\xC2\xA7", ""},                       // quote + 128
        {"'\\N\\a\\F\\b'", "str:ab", ""},
        {"'a\x01" "b'", "str:a\x01" "b", ""},                   // raw bytes stay
        {"'\xE9'", "str:\xE9", ""},
    });
}

TEST_F(P21ScannerTest, BadEscapesAreReportedAndRepaired) {
    // Each bad escape is repaired rather than ending the string. Lower-case hex still decodes;
    // \X\00, code points above U+10FFFF and hex runs whose length is not a multiple of four are
    // dropped. Text that forms no known directive keeps its backslash and the following letters,
    // so the Windows path stays whole and only one warning per bad directive is printed.
    runCases({
        {"'\\X\\e9'", "str:\xC3\xA9", "Lower case in hex sequence."},
        {"'\\X\\00x'", "str:x", "Null character '\\X\\00' not allowed in string."},
        {"'\\X4\\00110000\\X0\\'", "str:", "Invalid UCS character U-00110000, ignored."},
        {"'\\X2\\00E\\X0\\'", "str:", "Short hex sequence (3 digits), expecting multiple of 4."},
        {"'\\X2\\00E4'", "str:\xC3\xA4", "error: Unexpected character ''' in \\X\\ hex sequence."},
        {"'\\X\\4G'", "str:G", "Unexpected character 'G' in \\X\\ hex sequence."},
        {"'\\X2\\00E4\\Q\\X0\\'", "str:\xC3\xA4\\Q", "Unknown directive '\\Q' in hex constant."},
        {"'\\Q'", "str:\\Q", "Unknown directive '\\Q' in string."},
        {"'\\X0\\'", "str:", "Unexpected end hex \\X0\\ directive in string."},
        {"'\\XY'", "str:\\XY", "Unknown directive '\\XY', expecting \\X\\, \\X2\\, or \\X4\\."},
        {"'\\X2Y'", "str:\\X2Y", "Unknown directive '\\X2Y', expecting \\X2\\."},
        {"'\\SA'", "str:\\SA", "Unknown directive '\\SA', expecting \\S\\."},
        {"'\\PZ\\\\S\\D'", "str:\xC3\x84", "Unknown ISO 8859 alphabet code 'Z', expecting \\P[A-I]\\."},
        {"'\\PJ\\\\S\\A'", "str:\xC3\x81", "ISO 8859-10 alphabet code 'J' is nonstandard."},
        {"'\\P\\'", "str:", "Missing ISO 8859 alphabet code, expecting \\P[A-I]\\."},
        {"'\\X\x01\\41'", "str:A", "Unexpected character 0x01 in string escape, ignored."},
         // What is no directive keeps its backslash and the letters after it:
        // Windows paths come back whole (and are written back with "\\").
        {"'D:\\TEMP\\part.stp'", "str:D:\\TEMP\\part.stp", "Unknown directive '\\T' in string."},
        {"'C:\\'", "str:C:\\", "Unknown directive '\\'' in string."},
        {"'\\Pr'", "str:\\Pr", "Unknown directive '\\Pr', expecting \\P[A-I]\\."},
        {"'\\PRO'", "str:\\PRO", "Unknown directive '\\PRO', expecting \\PR\\."},
        {"'\\NEW'", "str:\\NEW", "Unknown directive '\\NE', expecting \\N\\."},
        {"'\\Fx'", "str:\\Fx", "Unknown directive '\\Fx', expecting \\F\\."},
        {"'\\X0Z'", "str:\\X0Z", "Unknown directive '\\X0Z' in string."},
        {"'\\X2\\00E4\\XY'", "str:\xC3\xA4\\XY", "Unknown directive '\\XY', expecting \\X0\\."},
        {"'\\X2\\00E4\\X0Y'", "str:\xC3\xA4\\X0Y", "Unknown directive '\\X0Y' in string."},
        {"'\\X2\\00E4\\NQ\\X0\\'", "str:\xC3\xA4\\NQ", "Unknown directive '\\NQ', expecting \\N\\."},
    });
}

// In the anchor and reference sections "<...>" is a string (a string
// declaration before "="); elsewhere "<" stays an unexpected character.
TEST_F(P21ScannerTest, AngleBracketNamesWhereTheReaderAsks) {
    // angles is the value given to setAngleNames. tokens is compared as a prefix only, so whatever
    // follows an error is left unchecked.
    struct Case {
        const char* input;
        bool angles;
        const char* tokens;
        const char* message;
    } cases[] = {
        {"<origin>=#10;", true, "sdecl:origin ref#10 ';'", ""},
        {"<origin> /* c */ = $;", true, "sdecl:origin '$' ';'", ""},
        {"#100=<other.stp#product_1>;", true, "decl#100 str:other.stp#product_1 ';'", ""},
        {"<>=#1;", true, "sdecl: ref#1 ';'", ""},
        {"<bad name>=#1;", true, "unreadable token", "Unexpected character '<'."},
        {"<open;", true, "unreadable token ';'", "Unexpected character '<'."},
        {"<origin>=#10;", false, "kw:ORIGIN", "Unexpected character '<'."},
    };
    for (const Case& c : cases) {
        MemoryInput in(c.input);
        VeskP21Scanner s;
        s.start(&in);
        // The angle-name switch is set after start, as the reader does before the anchor and
        // reference sections.
        s.setAngleNames(c.angles);
        std::string tokens;
        // No trace scope is active here, so the messages carry no file name; they are matched by
        // substring only.
        const std::string messages = captureMessages([&] {
            for (int guard = 0; guard < 20 && s.next() != kP21EndOfFile; ++guard) {
                if (!tokens.empty()) tokens += ' ';
                tokens += describe(s);
            }
        });
        // Only the first strlen(c.tokens) characters of the token text are compared. For "<bad
        // name>=#1;" that means only "unreadable token" must lead, and the recovery tokens after
        // it are free.
        EXPECT_EQ(tokens.substr(0, std::strlen(c.tokens)), c.tokens) << c.input;
        if (*c.message == 0) EXPECT_EQ(messages, "") << c.input;
        else EXPECT_NE(messages.find(c.message), std::string::npos) << c.input << messages;
    }
}

TEST_F(P21ScannerTest, Edition3StringsTakeUtf8Bytes) {
    // Two strings: a valid two-byte UTF-8 sequence, and the lone byte 0xC0, which can never begin
    // a valid UTF-8 sequence.
    MemoryInput in("'\xC3\xA9' '\xC0'");
    VeskP21Scanner s;
    s.start(&in);
    s.setEdition3Strings(true);
    ASSERT_EQ(s.next(), kP21String);
    EXPECT_STREQ(s.text(), "\xC3\xA9");
    ASSERT_EQ(s.next(), kP21String);
    // After both strings the counter is one, so the valid sequence in the first string was not
    // counted as non-ASCII.
    EXPECT_EQ(s.counters.nonAscii, 1u);  // 0xC0 is never UTF-8
}

// Integers take the whole 32-bit range, -2147483648 (the unset marker)
// included; beyond it they clamp to 2147483647 / -2147483647, and reals out
// of range clamp or go to 0; all with a warning.
TEST_F(P21ScannerTest, NumbersOutOfRangeAreClamped) {
    // -2147483648 is read as it stands because it is the unset marker. Anything beyond the range
    // clamps to ±2147483647, so an overflow can never produce the marker. Reals too large clamp to
    // ±DBL_MAX and reals too small become 0. 1.79769313486232E308 is just above DBL_MAX, so it
    // clamps as well.
    runCases({
        {"2147483647 -2147483647", "int:2147483647 int:-2147483647", ""},
        {"-2147483648 +2147483647", "int:-2147483648 int:2147483647", ""},
        {"2147483648", "int:2147483647", "Integer 2147483648 out of range, using 2147483647."},
        {"+2147483648", "int:2147483647", "Integer +2147483648 out of range, using 2147483647."},
        {"-2147483649", "int:-2147483647", "Integer -2147483649 out of range, using -2147483647."},
        {"-99999999999999999999999", "int:-2147483647", "out of range"},
        {"1.E400", "real:1.7976931348623157e+308", "Real 1.E400 out of range"},
        {"-0.00001E999", "real:-1.7976931348623157e+308", "out of range"},
        {"1.E-400", "real:0", "Real 1.E-400 too small, using 0."},
        {"1.79769313486232E308", "real:1.7976931348623157e+308", "out of range"},
    });
    // The integer token keeps its exact value for real slots.
    MemoryInput in("99999999999999999999999");
    // Only the integer value is clamped: the same token read as a real keeps all its digits, here
    // 1e23, while intValue would give 2147483647. The warning is captured so it stays out of the
    // test output.
    VeskP21Scanner s;
    s.start(&in);
    captureMessages([&] { s.next(); });
    EXPECT_EQ(s.realValue(), 1e23);
}

TEST_F(P21ScannerTest, RealsIntoIntegerSlotsAreClamped) {
    // Each row gives the input, the integer expected back, and whether the clamp flag must be set.
    // Conversion truncates toward zero, so 1.9 gives 1 and -1.9 gives -1. -2147483648.9 truncates
    // to INT32_MIN, which is in range. -2147483649.0 is beyond it and clamps to -2147483647, away
    // from the unset marker. NaN gives 0 and counts as clamped.
    const struct {
        double value;
        int32_t result;
        bool clamped;
    } cases[] = {
        {1.9, 1, false},          {-1.9, -1, false},
        {2147483647.9, 2147483647, false},
        {2147483648.0, 2147483647, true},
        {-2147483647.5, -2147483647, false},
        {-2147483648.0, INT32_MIN, false},  // in range: the unset marker
        {-2147483648.9, INT32_MIN, false},
        {-2147483649.0, -2147483647, true},
        {1e300, 2147483647, true},           {-1e300, -2147483647, true},
        {std::nan(""), 0, true},
    };
    for (const auto& c : cases) {
        // The flag starts at the opposite of the expected answer, so the check proves the function
        // writes the flag in both directions instead of leaving it alone.
        bool clamped = !c.clamped;
        EXPECT_EQ(vesk_p21_real_to_integer(c.value, &clamped), c.result) << c.value;
        EXPECT_EQ(clamped, c.clamped) << c.value;
    }
    MemoryInput in("3.E10");
    VeskP21Scanner s;
    s.start(&in);
    ASSERT_EQ(s.next(), kP21Real);
    // The message quotes the real as it was written in the input ("3.E10"), not a reformatted
    // value.
    std::string text = captureMessages([&] { EXPECT_EQ(s.realAsInteger(), 2147483647); });
    EXPECT_NE(text.find("Real 3.E10 out of integer range, using 2147483647."), std::string::npos) << text;
}

// Messages carry the file name and the line; the entity id the reader sets
// shows until the next ";".
TEST_F(P21ScannerTest, MessagesNameFileLineAndEntity) {
    Scan scan = scanAll("A\n\n% B\n");
    EXPECT_EQ(scan.messages, "t.stp(3): warning: Unexpected character '%'.\n");

    MessageCapture capture;
    MemoryInput in("#45=A(\n%);\n%");
    VeskP21Scanner s;
    s.trace.fileName.assign("t.stp");
    VeskTraceScope scope(&s.trace);
    s.start(&in);
    ASSERT_EQ(s.next(), kP21EntityDecl);
    // The reader, not the scanner, copies the declared id into the trace; from then on messages
    // carry "#45:".
    s.trace.entityId = s.entityId();
    while (s.next() != kP21Semicolon) {}
    EXPECT_EQ(s.trace.entityId, 0u);
    s.next();
    EXPECT_EQ(capture.text(),
              "t.stp(2): #45: warning: Unexpected character '%'.\n"
              "t.stp(3): warning: Unexpected character '%'.\n");
}

struct BrokenCase {
    const char* input;
    const char* message;
};

// Input that stops in the middle of a token ends with a clear message and
// the end-of-file token, never a hang.
TEST_F(P21ScannerTest, TruncatedInput) {
    const BrokenCase cases[] = {
        {"A\nB\n'abc\ndef", "t.stp(4): warning: End of file in string on line 3\n"},
        {"'\\X2\\00", "t.stp(1): warning: End of file in string on line 1\n"},
        {"'\\", "t.stp(1): warning: End of file in string on line 1\n"},
        {"A /* never\nclosed", "t.stp(2): warning: End of file in comment.\n"},
        {"\"0AB", "t.stp(1): warning: End of file in binary.\n"},
        {".ABC", "t.stp(1): warning: End of file in enumeration.\n"},
    };
    for (const BrokenCase& c : cases) {
        // Every truncation must end with the same single message at every block size, and
        // scanAll's guard turns a hang into a failure.
        for (uint64_t block : kBlockSizes) {
            Scan scan = scanAll(c.input, block);
            EXPECT_EQ(scan.messages, c.message) << c.input << " block " << block;
        }
    }
}

TEST_F(P21ScannerTest, OverlongTokenEndsTheScan) {
    // A 20000-byte string against a limit of 4096 set before start.
    std::string input = "A '" + std::string(20000, 'x') + "' B";
    MessageCapture capture;
    MemoryInput in(input);
    VeskP21Scanner s;
    s.setTokenLimit(4096);
    s.start(&in);
    EXPECT_EQ(s.next(), kP21Keyword);
    // Once the limit is exceeded the scanner stays at end of file. A further next gives end of
    // file again and the text is empty, so the keyword B is never delivered.
    EXPECT_EQ(s.next(), kP21EndOfFile);
    EXPECT_EQ(s.next(), kP21EndOfFile);
    EXPECT_STREQ(s.text(), "");
    EXPECT_NE(capture.text().find("warning: Excessively long token, could not allocate memory."),
              std::string::npos);

    // Under the limit the buffer grows and the text is whole.
    MemoryInput big("'" + std::string(100000, 'y') + "'");
    // This scanner calls no setTokenLimit, and a 100000-byte string still comes back whole.
    VeskP21Scanner t;
    t.start(&big);
    ASSERT_EQ(t.next(), kP21String);
    EXPECT_EQ(t.textLength(), 100000u);
}

TEST_F(P21ScannerTest, OffenceCountersAndReport) {
    MessageCapture capture;
    // Offences in this line: the lower-case header keyword, "1e5" (a lower-case exponent and no
    // dot), "1E5" (no dot), two tabs, the control byte 0x01 and the byte 0x80 in the string, and
    // "T." with its opening dot missing.
    MemoryInput in("iso-10303-21;\n\tA(1e5,\t1E5,.t.,T.,'\x01\x80');");
    VeskP21Scanner s;
    s.trace.fileName.assign("t.stp");
    VeskTraceScope scope(&s.trace);
    s.start(&in);
    while (s.next() != kP21EndOfFile) {}
    EXPECT_EQ(s.counters.lowercaseKeywords, 1u);
    EXPECT_EQ(s.counters.lowercaseExponents, 1u);
    // Both "1e5" and "1E5" lack the dot, so this counter is 2 while the lower-case exponent
    // counter is 1.
    EXPECT_EQ(s.counters.missingExponentDots, 2u);
    EXPECT_EQ(s.counters.tabs, 2u);
    EXPECT_EQ(s.counters.controls, 1u);
    EXPECT_EQ(s.counters.nonAscii, 1u);
    EXPECT_EQ(s.counters.dotProblems, 1u);
    std::string before = capture.text();
    // report prints one summary per counter without a line number, in the order shown below. The
    // dot counters add their advice lines.
    s.report();
    // After report the line is 0, which is why the summary lines read "t.stp:" with no "(line)".
    EXPECT_EQ(s.line(), 0u);
    EXPECT_EQ(capture.text().substr(before.size()),
              "t.stp: warning: Lowercase 'e' used for exponent. (1 occurrences)\n"
              "t.stp: warning: Lowercase letters used in keywords. (1 occurrences)\n"
              "t.stp: warning: Tabs used in file, ignored. (2 occurrences)\n"
              "t.stp: warning: Control characters in file. (1 occurrences)\n"
              "t.stp: warning: Non-ASCII characters in file. (1 occurrences)\n"
              "t.stp: warning: Numbers missing dot before exponent. (2 occurrences)\n"
              "\tExample '1e5' should be '1.e5'\n"
              "t.stp: warning: Extra or missing dots ('.') in file. (1 occurrences)\n"
              "\tUsually from emailing as an attachment, zip the file\n"
              "\t before sending to avoid this problem\n");
}

TEST_F(P21ScannerTest, DepthFollowsParenthesesAndNeverGoesNegative) {
    // Depth after each token is 1, 2, 2, 1, 1, 1, 0, 0, 1. A ")" lowers it on its own token, and
    // the second extra ")" leaves it at 0 instead of making it negative.
    MemoryInput in("((1),2))(");
    VeskP21Scanner s;
    s.start(&in);
    std::vector<uint32_t> depths;
    while (s.next() != kP21EndOfFile) depths.push_back(s.depth());
    EXPECT_EQ(depths, (std::vector<uint32_t>{1, 2, 2, 1, 1, 1, 0, 0, 1}));
}

TEST_F(P21ScannerTest, LookAheadThenReplayThenInput) {
    // Blocks of 3 bytes, so tokens saved by the look-ahead were read across refills and over two
    // newlines.
    MemoryInput in("#7=(A(1)\nB('x'))\n;#8=C;", 3);
    VeskP21Scanner s;
    s.start(&in);
    ASSERT_EQ(s.next(), kP21EntityDecl);
    ASSERT_EQ(s.next(), kP21OpenParen);
    std::vector<std::string> ahead;
    std::vector<uint32_t> lines, depths;
    // Each lookAhead reads and saves one more token, and describe, line and depth already show
    // that token. The values recorded here are what replay must reproduce exactly.
    while (s.lookAhead() != kP21Semicolon) {
        ahead.push_back(describe(s));
        lines.push_back(s.line());
        depths.push_back(s.depth());
    }
    ahead.push_back(describe(s));
    lines.push_back(s.line());
    depths.push_back(s.depth());
    EXPECT_EQ(ahead, (std::vector<std::string>{"kw:A", "'('", "int:1", "')'", "kw:B", "'('",
                                               "str:x", "')'", "')'", "';'"}));
    // next now replays the saved tokens in order, each with the line and depth it had when first
    // read.
    for (size_t i = 0; i < ahead.size(); ++i) {
        s.next();
        EXPECT_EQ(describe(s), ahead[i]);
        EXPECT_EQ(s.line(), lines[i]);
        EXPECT_EQ(s.depth(), depths[i]);
    }
    // Replay is over: the input goes on where the look-ahead stopped.
    EXPECT_EQ(s.next(), kP21EntityDecl);
    EXPECT_EQ(s.entityId(), 8u);
    EXPECT_EQ(s.line(), 3u);
    EXPECT_EQ(s.next(), kP21Keyword);

    // Repeat delivers the current token once more.
    s.repeat();
    EXPECT_EQ(s.next(), kP21Keyword);
    EXPECT_STREQ(s.text(), "C");
    EXPECT_EQ(s.next(), kP21Semicolon);
}

TEST_F(P21ScannerTest, LookAheadDuringReplayResumesTheInput) {
    MemoryInput in("A B C D");
    VeskP21Scanner s;
    s.start(&in);
    s.lookAhead();  // A
    s.lookAhead();  // B
    s.next();       // replays A
    EXPECT_STREQ(s.text(), "A");
    s.lookAhead();  // reads C from the input; replay starts again from A
    EXPECT_STREQ(s.text(), "C");
    std::string seen;
    while (s.next() != kP21EndOfFile) seen += s.text();
    EXPECT_EQ(seen, "ABCD");
    // Nothing saved is left at this point; dropSaved is still called after the scan.
    s.dropSaved();
}

// Positions the scanner on the first token whose description is `at`.
void scanTo(VeskP21Scanner& s, const std::string& at) {
    // The loop stops either on the wanted token or at end of file. The ASSERT below, which fails
    // when the input has no such token, leaves only this helper, not the calling test.
    while (s.next() != kP21EndOfFile && describe(s) != at) {}
    ASSERT_EQ(describe(s), at);
}

TEST_F(P21ScannerTest, SkipStatementCutsAnUnterminatedString) {
    MessageCapture capture;
    // The string opened by "'abc" has no closing quote anywhere in the input; blocks of 2 bytes
    // make the skip run across refills.
    MemoryInput in("#1=A(1 2 'abc);\n#2=B(3);", 2);
    VeskP21Scanner s;
    s.start(&in);
    scanTo(s, "int:2");
    // Starting from "int:2", the skip does not take the rest of the input as string text: it
    // returns the kind of the next statement token, the declaration of #2, and leaves the scanner
    // on that token.
    EXPECT_EQ(s.skipStatement(), kP21EntityDecl);
    EXPECT_EQ(s.entityId(), 2u);
    // The skip also resets the depth that "A(" left at 1.
    EXPECT_EQ(s.depth(), 0u);
    std::string rest;
    while (s.next() != kP21EndOfFile) rest += describe(s) + " ";
    EXPECT_EQ(rest, "kw:B '(' int:3 ')' ';' ");
    // At a statement token nothing is skipped.
    MemoryInput again("#5=X;");
    s.start(&again);
    s.next();
    // Already on a statement token, skipStatement returns 0 and stays where it is. The same
    // scanner is reused after a second start.
    EXPECT_EQ(s.skipStatement(), 0);
    EXPECT_EQ(s.kind(), kP21EntityDecl);
}

TEST_F(P21ScannerTest, SkipOperations) {
    VeskP21Scanner s;
    {
        MemoryInput in("1 2 'anchor'=#5;");
        s.start(&in);
        s.next();
        // From "1" the skip passes "2" and stops on the string declaration "'anchor'=", returning
        // 0.
        EXPECT_EQ(s.skipToStatementEnd(), 0);
        EXPECT_EQ(s.kind(), kP21StringDecl);
    }
    {
        MemoryInput in("(1,(2)) FOO(3)");
        s.start(&in);
        s.next();
        // From "(" the whole list (1,(2)) is passed, and the scan stops on the next keyword with
        // depth back at 0.
        s.skipToKeyword();
        EXPECT_EQ(describe(s), "kw:FOO");
        EXPECT_EQ(s.depth(), 0u);
    }
    {
        MemoryInput in("1,2; #5=");
        s.start(&in);
        s.next();
        // ";" does not stop this skip; the entity declaration after it does.
        s.skipToKeyword();
        EXPECT_EQ(describe(s), "decl#5");
    }
    {
        MemoryInput in("(1,(2),3) X");
        s.start(&in);
        s.next();
        // Starting at "(" with depth 1, every token is passed while the depth is at least 1. The
        // scan stops on the closing ")" that brings it to 0, before X is read.
        s.skipWhileDepth(1);
        EXPECT_EQ(s.kind(), kP21CloseParen);
        EXPECT_EQ(s.depth(), 0u);
    }
    // skipValue starts on the first token of a value and stops on the token after it. For "A(1
    // B(2)))" the typed value closes at the second ")" and the scanner stops on the third, whose
    // depth stays 0 because depth never goes negative. For "(1, #5=" the declaration stops the
    // skip and resets the depth.
    const struct {
        const char* input;
        const char* stop;
        uint32_t depth;
    } values[] = {
        {"A(1,(2,3)),X", "','", 0},
        {"(1,2)) ", "')'", 0},
        {"'s'/", "'/'", 0},
        {"#3 , ", "','", 0},
        {"1 ;", "';'", 0},
        {"(1, #5=", "decl#5", 0},
        {"A(1 B(2)))", "')'", 0},
    };
    for (const auto& v : values) {
        MemoryInput in(v.input);
        s.start(&in);
        s.next();
        s.skipValue();
        EXPECT_EQ(describe(s), v.stop) << v.input;
        EXPECT_EQ(s.depth(), v.depth) << v.input;
    }
    {
        // skipToListEnd(1) stops on the next "," or ")" at level 1: first the comma after a, then
        // the comma after the inner list (2,3) with depth back at 1, and last the final ")" with
        // depth 0.
        MemoryInput in("(a,(2,3),4)");
        s.start(&in);
        s.next();  // ( depth 1
        s.next();  // a
        s.skipToListEnd(1);
        EXPECT_EQ(s.kind(), kP21Comma);
        s.next();  // ( depth 2
        s.skipToListEnd(1);
        EXPECT_EQ(s.kind(), kP21Comma);
        EXPECT_EQ(s.depth(), 1u);
        s.next();
        s.skipToListEnd(1);
        EXPECT_EQ(s.kind(), kP21CloseParen);
        EXPECT_EQ(s.depth(), 0u);
    }
}

TEST_F(P21ScannerTest, ExpectAndAccept) {
    MessageCapture capture;
    MemoryInput in("FOO ; ,");
    VeskP21Scanner s;
    s.trace.fileName.assign("t.stp");
    VeskTraceScope scope(&s.trace);
    s.start(&in);
    s.next();
    // expect reports the mismatch, returns 3 and does not advance: the keyword is still the
    // current token for the accept that follows.
    EXPECT_EQ(s.expect(kP21Semicolon), 3);
    // accept returns 0 on a match and moves to the next token.
    EXPECT_EQ(s.accept(kP21Keyword), 0);
    EXPECT_EQ(s.kind(), kP21Semicolon);
    EXPECT_EQ(s.accept(kP21Semicolon), 0);
    // A failed accept also reports an error and returns 3, and it leaves the comma current.
    EXPECT_EQ(s.accept(kP21Semicolon), 3);
    EXPECT_EQ(s.kind(), kP21Comma);
    EXPECT_EQ(capture.text(),
              "t.stp(1): error: Expecting ';', found FOO instead.\n"
              "t.stp(1): error: Expecting ';', found ',' instead.\n");
    // A kind number the table does not know is named "other token".
    EXPECT_STREQ(vesk_p21_token_name(99), "other token");
    EXPECT_STREQ(vesk_p21_token_name(kP21StringDecl), "string declaration");
}

// Counts calls of the string hook; the Hooks test sets it to 0 first.
int gStringHookCalls = 0;
void countingStringHook(VeskP21Scanner*) { ++gStringHookCalls; }
// A comment hook that keeps the comment's text.
void keepingCommentHook(VeskP21Scanner* s) {
    // The hook takes over reading after the comment opener. nextChar gives a byte, or a negative
    // value at end of input, which ends the loop.
    std::string text;
    for (int c; (c = s->nextChar()) >= 0;) {
        if (c == '*') {
            int d = s->nextChar();
            if (d == '/') break;
            s->giveBack(d);
        }
        text.push_back(static_cast<char>(c));
    }
    // The scanner keeps the text in its comment member until clearComment.
    s->comment.assign(text.c_str());
}

TEST_F(P21ScannerTest, Hooks) {
    gStringHookCalls = 0;
    // The hooks are global function pointers, so they act on every scanner until they are set back
    // to nullptr.
    vesk_p21_string_hook = countingStringHook;
    vesk_p21_comment_hook = keepingCommentHook;
    MemoryInput in("'plain' '\x01' A /* note */ B");
    VeskP21Scanner s;
    s.start(&in);
    std::string tokens;
    while (s.next() != kP21EndOfFile) tokens += describe(s) + " ";
    // Both hooks are cleared before the checks, so later tests run without them.
    vesk_p21_string_hook = nullptr;
    vesk_p21_comment_hook = nullptr;
    EXPECT_EQ(tokens, "str:plain str:\x01 kw:A kw:B ");
    // The two strings produced one call between them, not one call per string.
    EXPECT_EQ(gStringHookCalls, 1);
    EXPECT_STREQ(s.comment.text(), " note ");
    s.clearComment();
    // After clearComment the comment has no text at all, a null pointer rather than an empty
    // string.
    EXPECT_EQ(s.comment.text(), nullptr);
}

// ------------------------------------------------------------ round trips

// Writes values through the value writers (line limit 70, so the scanner
// also meets the writer's line breaks), then scans them back.
template <typename Write>
std::string writeList(Write write) {
    MemoryOutput mem;
    // The writer works on the in-memory output. text writes its argument as it stands, so the
    // parentheses frame whatever write adds. mem.all() returns everything written.
    VeskP21Out out(&mem);
    out.text("(");
    write(out);
    out.text(")");
    return mem.all();
}

TEST_F(P21ScannerTest, RealsRoundTrip) {
    // Fixed seeds make every random test repeatable.
    std::mt19937_64 rng(99);
    std::vector<double> values = {0.0, 1.0, -1.0, 0.5, 1e15, 1e-7, 1e20, 1e-300, 1e300, 25.4,
                                  static_cast<double>(0.1f), 123456789012345678.0, 4.9406564584124654e-324};
    // Values with an exact 15-digit decimal form read back bit for bit.
    std::uniform_int_distribution<int> exp10(-300, 300);
    for (int i = 0; i < 3000; ++i) {
        char text[64];
        // One non-zero leading digit and 14 fraction digits make 15 significant digits, for
        // example "-3.00000000012345E-17". A decimal of 15 significant digits survives a round
        // trip through a double, so the writer's output must read back bit for bit.
        std::snprintf(text, sizeof text, "%s%u.%014lluE%d", rng() & 1 ? "-" : "", static_cast<unsigned>(1 + rng() % 9),
                      static_cast<unsigned long long>(rng() % 100000000000000ULL), exp10(rng));
        values.push_back(std::strtod(text, nullptr));
    }
    std::string file = writeList([&](VeskP21Out& out) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) out.comma();
            out.real(values[i]);
        }
    });
    // The list is long enough to pass the line limit, so the scanner meets newlines the writer
    // inserted between values.
    ASSERT_NE(file.find('\n'), std::string::npos);
    MemoryInput in(file, 5);
    VeskP21Scanner s;
    s.start(&in);
    std::string messages = captureMessages([&] {
        ASSERT_EQ(s.next(), kP21OpenParen);
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) {
                ASSERT_EQ(s.next(), kP21Comma);
            }
            ASSERT_EQ(s.next(), kP21Real) << i;
            double expected = values[i] == 0 ? 0.0 : values[i];
            // Values that need more than the writer's 15 significant digits come back rounded to
            // 15 digits: 123456789012345678 is written as 1.23456789012346E17, and the float 0.1
            // as 0.100000001490116. The smallest subnormal comes back as the double nearest
            // 4.94065645841247E-324.
            if (values[i] == 123456789012345678.0) expected = 1.23456789012346e17;
            if (values[i] == static_cast<double>(0.1f)) expected = 0.100000001490116;
            if (values[i] == 4.9406564584124654e-324) expected = std::strtod("4.94065645841247E-324", nullptr);
            ASSERT_EQ(s.realValue(), expected) << i << ": " << values[i];
        }
        ASSERT_EQ(s.next(), kP21CloseParen);
    });
    EXPECT_EQ(messages, "");
}

TEST_F(P21ScannerTest, LargestRealsReadBackFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    std::string file = writeList([&](VeskP21Out& out) {
        // Written with 15 digits, DBL_MAX rounds up to 1.79769313486232E308, just past the largest
        // double, while -infinity comes out as -1.79769313486231E308, which is in range.
        out.real(DBL_MAX);
        out.comma();
        out.real(-inf);
        out.comma();
        // The unset real is written as "$", not as a number.
        out.real(kVeskUnsetReal);
    });
    EXPECT_EQ(file, "(1.79769313486232E308,-1.79769313486231E308,$)");
    MemoryInput in(file);
    VeskP21Scanner s;
    s.start(&in);
    std::string messages = captureMessages([&] {
        s.next();
        ASSERT_EQ(s.next(), kP21Real);
        // The text just past DBL_MAX clamps back to DBL_MAX and warns "out of range". The negative
        // value reads as an ordinary finite real. The s.next() calls between the checks step over
        // the commas.
        EXPECT_EQ(s.realValue(), DBL_MAX);  // clamped back, with a warning
        s.next();
        ASSERT_EQ(s.next(), kP21Real);
        EXPECT_TRUE(std::isfinite(s.realValue()));
        EXPECT_LT(s.realValue(), -1.7976931348623e308);
        s.next();
        EXPECT_EQ(s.next(), kP21Dollar);
    });
    EXPECT_NE(messages.find("out of range"), std::string::npos);
}

TEST_F(P21ScannerTest, IntegersLogicalsEnumsBinariesAndIdsRoundTrip) {
    std::mt19937 rng(5);
    std::vector<int32_t> ints = {0, 1, -1, 2147483647, -2147483647};
    for (int i = 0; i < 500; ++i) {
        int32_t v = static_cast<int32_t>(rng());
        // A random value equal to the unset marker is left out, because the marker is written as
        // "$" and would not come back as an integer.
        if (v != kVeskUnsetInteger) ints.push_back(v);
    }
    std::string file = writeList([&](VeskP21Out& out) {
        for (int32_t v : ints) {
            out.integer(v);
            out.comma();
        }
        out.integer(kVeskUnsetInteger);
        out.comma();
        // Logical values 0, 1 and 2 come back as the enums F, T and U, and 3 is written as "$".
        for (uint32_t v = 0; v < 4; ++v) {
            out.logical(v);
            out.comma();
        }
        out.enumeration("right_hand");
        out.comma();
        out.binary("0ABC");
        out.comma();
        out.id(4294967295u);
    });
    MemoryInput in(file, 2);
    VeskP21Scanner s;
    s.start(&in);
    ASSERT_EQ(s.next(), kP21OpenParen);
    for (int32_t v : ints) {
        ASSERT_EQ(s.next(), kP21Integer);
        ASSERT_EQ(s.intValue(), v);
        ASSERT_EQ(s.next(), kP21Comma);
    }
    EXPECT_EQ(s.next(), kP21Dollar);
    s.next();
    for (const char* name : {"F", "T", "U"}) {
        ASSERT_EQ(s.next(), kP21Enum);
        EXPECT_STREQ(s.text(), name);
        s.next();
    }
    EXPECT_EQ(s.next(), kP21Dollar);
    s.next();
    ASSERT_EQ(s.next(), kP21Enum);
    // The lower-case enumeration name is written in upper case.
    EXPECT_STREQ(s.text(), "RIGHT_HAND");
    s.next();
    ASSERT_EQ(s.next(), kP21Binary);
    EXPECT_STREQ(s.text(), "0ABC");
    s.next();
    ASSERT_EQ(s.next(), kP21EntityRef);
    // The largest 32-bit id is written and read back as a reference.
    EXPECT_EQ(s.entityId(), 4294967295u);
    EXPECT_EQ(s.next(), kP21CloseParen);
}

// Random UTF-8 texts of every kind of character: escaped by the writer
// (with its line breaks), decoded by the scanner to the same bytes.
TEST_F(P21ScannerTest, StringsRoundTrip) {
    std::mt19937 rng(11);
    // The ranges cover printable ASCII, control characters, DEL and Latin-1, the rest of the basic
    // plane, and the supplementary planes up to U+10FFFF.
    const uint32_t ranges[][2] = {{0x20, 0x7E}, {0x01, 0x1F}, {0x7F, 0xFF}, {0x100, 0xFFFF}, {0x10000, 0x10FFFF}};
    // Hand-picked texts: empty, lone quote and backslash, doubled specials, dots, and a name with
    // both a quote and a backslash.
    std::vector<std::string> texts = {"", "'", "\\", "''\\\\", ".....", "O'Neil \\ path"};
    for (int i = 0; i < 400; ++i) {
        std::string t;
        int n = static_cast<int>(rng() % 120);
        for (int k = 0; k < n; ++k) {
            const uint32_t* r = ranges[rng() % 5];
            uint32_t cp = r[0] + rng() % (r[1] - r[0] + 1);
            // Half of the random quotes become backslashes, so the two characters the writer must
            // escape occur about equally often.
            if (cp == '\'' && rng() % 2) cp = '\\';
            char buf[4];
            // Four bytes hold the longest UTF-8 sequence, which is what a code point up to
            // U+10FFFF needs.
            char* end = vesk_utf8_encode(buf, cp);
            t.append(buf, end);
        }
        texts.push_back(t);
    }
    // Each text is written once with escapes and once as raw UTF-8. The scanner's edition-3 switch
    // is set to match the mode, and in both modes the decoded bytes must equal the original.
    for (VeskP21Strings mode : {VeskP21Strings::kEscaped, VeskP21Strings::kUtf8}) {
        std::string file = writeList([&](VeskP21Out& out) {
            out.strings = mode;
            for (size_t i = 0; i < texts.size(); ++i) {
                if (i) out.comma();
                out.string(texts[i].c_str());
            }
        });
        // Blocks of 3 bytes split both multibyte characters and escape sequences.
        MemoryInput in(file, 3);
        VeskP21Scanner s;
        s.start(&in);
        s.setEdition3Strings(mode == VeskP21Strings::kUtf8);
        std::string messages = captureMessages([&] {
            ASSERT_EQ(s.next(), kP21OpenParen);
            for (size_t i = 0; i < texts.size(); ++i) {
                if (i) {
                ASSERT_EQ(s.next(), kP21Comma);
            }
                ASSERT_EQ(s.next(), kP21String) << i;
                ASSERT_EQ(std::string(s.text(), s.textLength()), texts[i]) << i;
            }
            ASSERT_EQ(s.next(), kP21CloseParen);
        });
        EXPECT_EQ(messages, "");
        // Both counters stay at 0 in both modes. In the UTF-8 mode the file does hold non-ASCII
        // bytes, so valid sequences read as edition-3 strings do not count as non-ASCII.
        EXPECT_EQ(s.counters.controls + s.counters.nonAscii, 0u);
    }
}

// Random bytes heavy in the characters that start tokens and escapes: the
// scanner and the skip operations always reach the end.
TEST_F(P21ScannerTest, ArbitraryBytesAlwaysReachTheEnd) {
    // The alphabet leans on quotes, backslashes, escape letters, digits, signs, dots, comment
    // characters, control and non-ASCII bytes, so random input keeps opening and breaking tokens.
    const std::string alphabet = "'\\#.()=;,/*!&\"$0123456789EeXS2P04NF \n\t\x01\xC3\xA9-+ABab_%";
    std::mt19937 rng(3);
    MessageCapture capture;  // keep the noise off the test output
    for (int round = 0; round < 300; ++round) {
        std::string input;
        int n = 1 + static_cast<int>(rng() % 300);
        for (int i = 0; i < n; ++i) input.push_back(alphabet[rng() % alphabet.size()]);
        // Each input is scanned at one-byte blocks and in a single block.
        for (uint64_t block : {1ull, 4096ull}) {
            MemoryInput in(input, block);
            VeskP21Scanner s;
            s.start(&in);
            int tokens = 0;
            // The bound 4 * (n + 1)^2 allows for tokens delivered again by replay after
            // look-ahead; an unbounded loop fails on the input that caused it.
            while (s.next() != kP21EndOfFile) {
                // Replays repeat saved tokens; input tokens are at most n.
                ASSERT_LE(++tokens, 4 * (n + 1) * (n + 1)) << input;
                // In half of the steps one skip operation or a look-ahead is mixed in at random;
                // in the other half the scan just reads on.
                switch (rng() % 8) {
                    case 0: s.skipStatement(); break;
                    case 1: s.skipValue(); break;
                    case 2: s.skipToListEnd(s.depth()); break;
                    case 3: s.lookAhead(); break;
                    default: break;
                }
                // A skip or look-ahead can reach the end of input itself, so the loop ends here
                // instead of calling next again.
                if (s.kind() == kP21EndOfFile) break;
            }
            // report runs on whatever counters the random input produced; its output goes into the
            // capture.
            s.report();
        }
    }
}

}  // namespace

// The fast conversion of short reals and the exact one agree bit for bit,
// on both sides of the fast path's limits (15 digits, exponents to 22).
TEST_F(P21ScannerTest, ShortRealsConvertExactly) {
    // Built by hand: signed zeros, 15 and 16 digit integers, the 1.E22 and 1.E23 exponent border,
    // tiny exponents and a leading-zero form. The random texts add 1 to 17 digits with the dot
    // anywhere and, in two cases out of three, an exponent from -30 to 30.
    std::mt19937_64 rng(2024);
    std::string file = "(";
    std::vector<std::string> texts = {"0.", "-0.", "1.5", "0.1", "0.000001", "123456789012345.", "1234567890123456.",
                                      "1.E22", "1.E23", "9.99999999999999E-23", "4.5E-24", "000.0001250",
                                      "+2.5E+3", "7.E0"};
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 17);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) mantissa += static_cast<char>('0' + rng() % 10);
        // A dot position of 0 writes "0." before all the digits, so every text keeps at least one
        // digit before the dot, the form the scanner reads as a real.
        const size_t dot = rng() % (mantissa.size() + 1);
        const std::string whole = dot == 0 ? std::string("0") : mantissa.substr(0, dot);
        std::string text = std::string(rng() & 1 ? "-" : "") + whole + "." + mantissa.substr(dot);
        if (rng() % 3) {
            text += 'E';
            text += std::to_string(static_cast<int>(rng() % 61) - 30);
        }
        texts.push_back(text);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) file += ',';
        file += texts[i];
    }
    file += ")";
    MemoryInput in(file);
    VeskP21Scanner s;
    s.start(&in);
    std::string messages = captureMessages([&] {
        ASSERT_EQ(s.next(), kP21OpenParen);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i) {
                ASSERT_EQ(s.next(), kP21Comma);
            }
            ASSERT_EQ(s.next(), kP21Real) << texts[i];
            // strtod gives the correctly rounded double for the same text, the value the scanner
            // must match.
            const double expected = std::strtod(texts[i].c_str(), nullptr);
            const double got = s.realValue();
            // Bytes are compared instead of values, so -0. must come back with its sign; a
            // comparison with == would accept 0.0 for it.
            ASSERT_EQ(std::memcmp(&expected, &got, sizeof expected), 0)
                << texts[i] << " gives " << got << ", not " << expected;
        }
    });
    EXPECT_EQ(messages, "");
}

// Numbers, entity names and keywords are read straight from the stream's
// buffer when they end inside it; in one-byte blocks they never do. Both
// ways must give the same tokens, texts, values, messages and lines, at
// every border of the fast forms.
TEST_F(P21ScannerTest, FastPathsAgreeWithTheByteWiseScan) {
    // Each input sits on a border of the fast forms: exponents with and without sign or digits,
    // bad numbers, the 32-bit limits, digit counts near the precision limit, ids at and past the
    // 32-bit maximum, comments and newlines between an id and "=", and keywords with digits, lower
    // case, hyphens or tabs.
    const char* inputs[] = {
        "(1.5,-2.25E-1,+3.,0.,-0.,007,-0)", "1.5\n2", "12\t3", "1.5e3", "1E5", "1..5", "1.5E", "1.5E+)",
        "1.5E+7.", "-.5", "+7)", "2147483647 2147483648 -2147483648 -2147483649", "123456789,1234567890",
        "1.2345678901234567 123456789012345.6 0.000000000000000000000001", "1.E400 1.E-400 0.E5 1.E1001",
        "101.999943744222,100.025000598931", "#1=A", "#0=A", "#00012=B", "#12 =C", "#1234567890,",
        "#123456789)", "#4294967296;", "#12\n=", "#12/* c */=", "A1_B(", "Ab(", "A-B;", "A.", "ABC\nDEF",
        "A\tB", "FILE_SCHEMA(('X'));", "CARTESIAN_POINT('',(1.,2.,3.));",
    };
    for (const char* input : inputs) {
        // One run renders each token with its text and line, followed by the messages, so a
        // difference in any of them shows up in the comparison.
        auto run = [&](uint64_t block) {
            std::string out;
            MemoryInput in(input, block);
            VeskP21Scanner s;
            s.trace.fileName.assign("t.stp");
            VeskTraceScope scope(&s.trace);
            s.start(&in);
            std::string messages = captureMessages([&] {
                // The guard caps a run at 200 tokens, more than any of these inputs holds.
                for (size_t guard = 0; guard < 200 && s.next() != kP21EndOfFile; ++guard)
                    out += describe(s) + "[" + std::string(s.text(), s.textLength()) + "]@" +
                           std::to_string(s.line()) + " ";
            });
            return out + "| " + messages;
        };
        // Blocks of 4096 let tokens end inside the buffer and so take the fast forms; one-byte
        // blocks never do, so every token is read byte by byte.
        EXPECT_EQ(run(4096), run(1)) << "input: " << input;
    }
}
