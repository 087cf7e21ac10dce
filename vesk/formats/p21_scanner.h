// The ISO 10303-21 scanner: turns the bytes of a VeskInputStream into the
// tokens the exchange-file reader works on (keywords, entity names, numbers,
// strings decoded to UTF-8, binaries, enumerations, punctuation), with the
// line count, the parenthesis depth, look-ahead with replay, and the skip
// operations the reader uses to recover from a broken statement.
//
// It is lenient: what the standard forbids (lower case, tabs, control and
// non-ASCII bytes, missing or extra dots) is repaired where possible,
// warned about and counted; report() prints the counts at the end of a
// read. Every message goes through vesk_io_messages() and carries the
// context of `trace` (file name, line, entity id) once the reader has
// pushed it.
//
// What is NOT here: entity records and designs. The scanner hands out the
// number of an entity name token (entityId()); the reader keeps the table of
// ids it has met, resolves pending references and reports the ids that were
// referenced but never declared.
#pragma once

#include <cstddef>
#include <vector>

#include "vesk/base.h"
#include "vesk/formats/streams.h"
#include "vesk/messages.h"
#include "vesk/refstring.h"

// Token kinds; the numbers are those the reader and the messages use.
enum VeskP21Kind : int32_t {
    kP21Unreadable = 1,
    kP21EndOfFile = 2,
    kP21Binary = 3,
    kP21Dollar = 4,
    kP21Comma = 5,
    kP21Data = 6,
    kP21EndIso = 7,        // END-ISO-10303-21
    kP21EndScope = 8,
    kP21EndSec = 9,
    kP21EntityDecl = 10,   // #n followed by =
    kP21EntityRef = 11,    // #n not followed by =
    kP21Enum = 12,
    kP21Equals = 13,
    kP21Header = 14,
    kP21Integer = 15,
    kP21Iso = 16,          // ISO-10303-21
    kP21Keyword = 17,      // any other standard keyword
    kP21OpenParen = 18,
    kP21Star = 19,
    kP21Real = 20,
    kP21CloseParen = 21,
    kP21Scope = 22,        // &SCOPE
    kP21Semicolon = 23,
    kP21Slash = 24,
    kP21String = 25,
    kP21StringDecl = 26,   // string followed by = (anchor names)
    kP21UserKeyword = 27,  // !NAME
};

// The name of a kind as messages print it ("'('", "entity reference", ...);
// "other token" for numbers outside the table.
const char* vesk_p21_token_name(int32_t kind);

class VeskP21Scanner;
// Process-wide hooks, null unless an application sets them. The comment
// hook is called after "/*" and must consume the comment through
// nextChar(); the string hook is called after a string token that held raw
// control or non-ASCII bytes, with the token text in place.
using VeskP21Hook = void (*)(VeskP21Scanner*);
extern VeskP21Hook vesk_p21_comment_hook;
extern VeskP21Hook vesk_p21_string_hook;

// A real value truncated toward zero into a 32-bit integer slot; one that
// truncates to -2147483648 gives that value, the unset marker. Values beyond
// the 32-bit range (and NaN) are clamped to 2147483647 / -2147483647 (a value
// out of range stays a value) and *clamped is set; otherwise it is cleared.
// `clamped` may be null.
int32_t vesk_p21_real_to_integer(double v, bool* clamped);

class VeskP21Scanner {
public:
    // Tokens longer than this end the scan as if the input had ended.
    static constexpr size_t kDefaultTokenLimit = size_t{1} << 30;

    VeskP21Scanner();
    VeskP21Scanner(const VeskP21Scanner&) = delete;
    VeskP21Scanner& operator=(const VeskP21Scanner&) = delete;
    ~VeskP21Scanner();

    // Prepares a scan of the stream: line 1, kind unreadable, empty text,
    // no saved tokens, depth 0, flags and counters cleared. The stream is
    // not owned. The trace's file name and entity id are left to the reader.
    void start(VeskInputStream* stream);

    // The next token's kind. With the repeat flag set, the current token
    // again; while replaying, the next saved token; else read from input.
    int32_t next();
    // Reads the next token from the input (ending any replay), saves it and
    // makes the next calls of next() replay every saved token from the
    // first; after the last one reading from the input resumes.
    int32_t lookAhead();
    // Forgets the saved tokens and stops replaying.
    void dropSaved();
    // The next call of next() delivers the current token once more.
    void repeat() { repeat_ = true; }

    int32_t kind() const { return kind_; }
    // The token's text, zero-terminated: keyword names (upper case, no "!"),
    // enumeration names (as read, without dots), number texts, binary
    // digits, entity numbers' digits, decoded strings (UTF-8; raw bytes and
    // even zero bytes may occur, so see textLength()).
    const char* text() const { return text_; }
    size_t textLength() const { return length_; }
    // Integer tokens: the value (-2147483648 is the unset marker), clamped
    // to 2147483647 / -2147483647 with a warning when out of range.
    int32_t intValue() const { return int_; }
    // Real tokens: the value (out of range: +/-DBL_MAX or 0, warned).
    // Integer tokens: the exact value of the digits, not the clamped one.
    double realValue() const { return real_; }
    // The number of an entity name token (kinds 10 and 11); 0 when the
    // digits did not fit in 32 bits.
    uint32_t entityId() const { return entity_; }
    // An entity name token whose digits did not fit in 32 bits: it names no
    // instance (text() holds the digits).
    bool entityTooLarge() const;
    // The current real token truncated into an integer slot; out of range
    // it is clamped (vesk_p21_real_to_integer) with a warning.
    int32_t realAsInteger();

    // The text for keywords (17, 27), else the kind's name.
    const char* kindName() const;
    // 0 when the current token is of that kind; else message 2026 with both
    // names, and 3.
    int32_t expect(int32_t kind);
    // expect(), reading the next token on success.
    int32_t accept(int32_t kind);

    // Error recovery; each starts from the current token and leaves the
    // first token not skipped as current. Statement tokens: end of file,
    // DATA, END-ISO-10303-21, ENDSEC, entity declaration, HEADER,
    // ISO-10303-21.
    //
    // Skips to a statement token (left current) or past ";" (the token after
    // it becomes current; its kind is returned, else 0). While skipping, a
    // ";" inside a string ends the string, so an unterminated string does
    // not swallow the rest of the file.
    int32_t skipStatement();
    // skipStatement's fast road: when the rest of the statement up to its
    // first ';' (inside a string too, as the skip has it) lies in the
    // stream's buffer and holds nothing a token would
    // answer for (no comment, no 8-bit or control byte, no statement start
    // where the ';' is missing), moves past it, counting its lines, and
    // sets *following to the next token. False, with nothing moved, for
    // the token-by-token road.
    bool skipPlainStatement(int32_t* following);
    // The same without the string rule; also stops at a string declaration.
    int32_t skipToStatementEnd();
    // Stops at a statement token, past ";", or at a keyword at depth 0.
    void skipToKeyword();
    // Reads while the depth is at least d; a statement token or ";" stops it.
    void skipWhileDepth(uint32_t d);
    // Skips one parameter value (a keyword with its group, a whole group)
    // and stops at the ",", "/" or ")" after it, not consumed.
    void skipValue();
    // Skips to the "," or "/" of a list at depth d or to the ")" that closes
    // it, not consumed.
    void skipToListEnd(uint32_t d);

    // End of a read: prints each non-zero offence counter with its count.
    // Sets the line to 0 first, so these lines name no line.
    void report();

    uint32_t line() const { return trace.line; }
    uint32_t depth() const { return depth_; }
    // Set by the reader for implementation level 4 and above: bytes 0x80 to
    // 0xF4 (but 0xC0, 0xC1) inside strings are UTF-8 text, not raw bytes.
    void setEdition3Strings(bool on) { edition3_ = on; }
    // Set by the reader in the anchor and reference sections: "<name>" is
    // read as a string (an edition-3 anchor name or resource URI); elsewhere
    // "<" stays an unexpected character.
    void setAngleNames(bool on) { angleNames_ = on; }
    void setTokenLimit(size_t bytes) { tokenLimit_ = bytes < 64 ? 64 : bytes; }

    // For the comment hook: characters straight from the input (line feeds
    // counted), and giving one back.
    int nextChar();
    void giveBack(int c);

    // Comment text a comment hook may fill; the reader attaches and clears it.
    void clearComment() { comment.assign(nullptr); }
    VeskRefString comment;

    // The reader's error context: line kept by the scanner; file name and
    // entity id set by the reader (";" resets the id to 0).
    VeskErrorFileTrace trace;

    // Offence counters, reported by report().
    struct Counters {
        uint32_t lowercaseExponents = 0;
        uint32_t lowercaseKeywords = 0;
        uint32_t tabs = 0;
        uint32_t controls = 0;
        uint32_t nonAscii = 0;
        uint32_t missingExponentDots = 0;
        uint32_t dotProblems = 0;
    } counters;

private:
    struct Saved {
        int32_t kind;
        int32_t intValue;
        double realValue;
        uint32_t entity;
        size_t textOffset;
        size_t textLength;
        uint32_t line;
        uint32_t entityId;
        uint32_t depth;
    };
    struct TokenTooLong {};  // thrown by grow(), caught in readToken()

    int32_t readToken();
    int32_t scan();
    int32_t scanKeyword(bool user, bool lower = false);
    int32_t scanEnumeration();
    int32_t scanNumber(int first);
    bool scanPlainNumber(int first, int32_t* kind);
    int32_t scanEntityName();
    int32_t scanBinary();
    int32_t scanString();
    int32_t scanAngleName();
    void keepEscape(int first, int second = 0);
    bool scanEscape(int& part, bool& lowerHex);
    bool scanHexRun(int digits, bool& lowerHex);
    void emitCode(uint32_t code);
    int hexValue(int c, bool& lowerHex);
    int escapeChar();
    int afterToken(int c);
    void skipComment();
    void printDirective();
    int nextVisible();
    void countOdd(int c);
    void convertInteger();
    void convertReal();

    int get() {
        int c = in_->get();
        if (c == '\n') ++trace.line;
        return c;
    }
    void unget(int c) {
        if (c < 0) return;
        if (c == '\n') --trace.line;
        in_->unget(c);
    }
    void append(int c) {
        if (length_ + 8 >= capacity_) grow();
        text_[length_++] = static_cast<char>(c);
    }
    void grow();
    void clearText() {
        length_ = 0;
        text_[0] = '\0';
    }
    void terminate() { text_[length_] = '\0'; }

    VeskInputStream* in_ = nullptr;
    char* text_;
    size_t capacity_;
    size_t length_ = 0;
    size_t tokenLimit_ = kDefaultTokenLimit;
    bool recovery_ = false;
    bool repeat_ = false;
    bool edition3_ = false;
    bool angleNames_ = false;
    bool exhausted_ = false;  // a token outgrew memory: the scan is over
    int32_t kind_ = kP21Unreadable;
    int32_t int_ = 0;
    double real_ = 0;
    uint32_t entity_ = 0;
    uint32_t depth_ = 0;
    std::vector<Saved> saved_;
    std::vector<char> savedText_;
    size_t replay_ = 0;  // 0: not replaying; else 1 + index of the next record
};
