// The ISO 10303-21 scanner.
//
// Design notes
// - Characters come straight from the stream's buffer (VeskInputStream::get
//   is an inline index test); the only call per character is at block ends.
//   The token text lives in one buffer reused for every token and doubled
//   when a token comes within 8 bytes of its end, so steady-state scanning
//   allocates nothing. Saved look-ahead tokens share one text arena.
// - Giving back: at most two bytes after one token (a "/" that does not open
//   a comment and the byte after it). The stream keeps one spare byte before
//   each block, which is enough for two consecutive get()s, whichever of
//   them refilled. A given-back line feed un-counts its line.
// - Line: trace.line counts every line feed taken, in every state. While
//   tokens are replayed, each restores the line, depth and entity id it was
//   read with; the last saved token's values are those of the input, so
//   when replay ends (or lookAhead() interrupts it) the live state is back.
// - Numbers are converted without the locale: std::from_chars for reals, our
//   own digit loop for integers. The integer range is the 32-bit one, so
//   -2147483648 reads as itself: the unset marker, as a file may mean it.
//   Out of range never wraps: integers clamp to 2147483647 or -2147483647
//   (a value too far out stays a value rather than becoming unset), reals to
//   +/-DBL_MAX or to 0, each with a warning.
// - A token that outgrows the limit (or memory) ends the scan: grow() throws
//   TokenTooLong, readToken() catches it, warns, and from then on every
//   token is end of file. Nothing leaves the scanner by exception.
// - No loop can run forever: every loop takes a byte per turn or stops at
//   the end of input, and the skip operations stop at end of file, which is
//   a statement token.
#include "vesk/formats/p21_scanner.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "vesk/formats/real_parse.h"
#include "vesk/strings.h"

VeskP21Hook vesk_p21_comment_hook = nullptr;
VeskP21Hook vesk_p21_string_hook = nullptr;

namespace {

constexpr size_t kInitialText = 2048;

VeskMessageSet* io() {
    return vesk_io_messages();
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isUpper(int c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(int c) {
    return c >= 'a' && c <= 'z';
}
bool isNameChar(int c) {
    return isUpper(c) || isLower(c) || isDigit(c) || c == '_';
}
bool isPrintable(int c) {
    return c >= 0x20 && c <= 0x7E;
}
// Bytes of a keyword as writers write it (upper-case letters, digits, "_"),
// one load each in the keyword fast path.
constexpr auto kKeywordBytes = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return t;
}();
// Line ends and the white space that comes with them: never an offence.
bool isLineSpace(int c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isStatementKind(int32_t k) {
    return k == kP21EndOfFile || k == kP21Data || k == kP21EndIso || k == kP21EndSec ||
           k == kP21EntityDecl || k == kP21Header || k == kP21Iso;
}

// Tokens that end a value or list skip: they cannot be part of a value.
bool isValueStopKind(int32_t k) {
    switch (k) {
        case kP21Unreadable: case kP21EndOfFile: case kP21Data: case kP21EndIso:
        case kP21EndScope: case kP21EndSec: case kP21EntityDecl: case kP21Equals:
        case kP21Header: case kP21Iso: case kP21Scope: case kP21Semicolon:
        case kP21StringDecl:
            return true;
        default:
            return false;
    }
}

struct Keyword {
    std::string_view name;
    int32_t kind;
};
constexpr Keyword kKeywords[] = {
    {"HEADER", kP21Header},       {"ENDSCOPE", kP21EndScope},
    {"ENDSEC", kP21EndSec},       {"ISO-10303-21", kP21Iso},
    {"DATA", kP21Data},           {"END-ISO-10303-21", kP21EndIso},
    {"&SCOPE", kP21Scope},        {"STEP", kP21Keyword},
    {"ENDSTEP", kP21Keyword},     {"FILE_NAME", kP21Keyword},
    {"FILE_SCHEMA", kP21Keyword}, {"FILE_DESCRIPTION", kP21Keyword},
};

// The table's kind for an upper-case text, 0 when it is not there. Only
// texts of 4 to 16 characters can match.
int32_t keywordKind(const char* text, size_t n) {
    if (n < 4 || n > 16) return 0;
    // Every reserved word starts with one of these; type names mostly not.
    if (text[0] != 'H' && text[0] != 'E' && text[0] != 'I' && text[0] != 'D' && text[0] != '&' &&
        text[0] != 'S' && text[0] != 'F')
        return 0;
    for (const Keyword& k : kKeywords)
        if (k.name.size() == n && std::memcmp(k.name.data(), text, n) == 0) return k.kind;
    return 0;
}

const char* const kKindNames[] = {
    "other token",       "unreadable token", "end of file",  "binary",
    "'$'",               "','",              "'DATA'",       "'END-ISO-10303-21'",
    "'ENDSCOPE'",        "'ENDSEC'",         "entity declaration", "entity reference",
    "enumeration",       "'='",              "'HEADER'",     "integer",
    "'ISO-10303-21'",    "keyword",          "'('",          "'*'",
    "real",              "')'",              "'&SCOPE'",     "';'",
    "'/'",               "string",           "string declaration", "user-defined keyword",
};

}  // namespace

const char* vesk_p21_token_name(int32_t kind) {
    if (kind < 1 || kind > kP21UserKeyword) return kKindNames[0];
    return kKindNames[kind];
}

int32_t vesk_p21_real_to_integer(double v, bool* clamped) {
    bool out = false;
    int32_t result;
    double t = std::trunc(v);
    if (std::isnan(v)) {
        out = true;
        result = 0;
    } else if (t > 2147483647.0) {
        out = true;
        result = 2147483647;
    } else if (t < -2147483648.0) {
        out = true;
        result = -2147483647;
    } else {
        result = static_cast<int32_t>(t);
    }
    if (clamped != nullptr) *clamped = out;
    return result;
}

VeskP21Scanner::VeskP21Scanner() {
    text_ = static_cast<char*>(std::malloc(kInitialText));
    capacity_ = kInitialText;
    text_[0] = '\0';
}

VeskP21Scanner::~VeskP21Scanner() {
    std::free(text_);
}

void VeskP21Scanner::start(VeskInputStream* stream) {
    in_ = stream;
    trace.line = 1;
    kind_ = kP21Unreadable;
    clearText();
    repeat_ = false;
    dropSaved();
    depth_ = 0;
    edition3_ = false;
    angleNames_ = false;
    recovery_ = false;
    exhausted_ = false;
    int_ = 0;
    real_ = 0;
    entity_ = 0;
    counters = Counters{};
}

void VeskP21Scanner::grow() {
    size_t want = capacity_ * 2;
    if (want > tokenLimit_) throw TokenTooLong{};
    char* p = static_cast<char*>(std::realloc(text_, want));
    if (p == nullptr) throw TokenTooLong{};
    text_ = p;
    capacity_ = want;
}

int VeskP21Scanner::nextChar() {
    return in_ != nullptr ? get() : -1;
}

void VeskP21Scanner::giveBack(int c) {
    if (in_ != nullptr) unget(c);
}

void VeskP21Scanner::countOdd(int c) {
    if (c == '\t') ++counters.tabs;
    else if (c < 0 || c == ' ' || isLineSpace(c)) return;
    else if (c >= 0x80) ++counters.nonAscii;
    else if (!isPrintable(c)) ++counters.controls;
}

int VeskP21Scanner::nextVisible() {
    for (;;) {
        int c = get();
        if (c < 0 || isPrintable(c)) return c;
        countOdd(c);
    }
}

// ---------------------------------------------------------------- tokens

int32_t VeskP21Scanner::next() {
    if (repeat_) {
        repeat_ = false;
        return kind_;
    }
    if (replay_ > 0) {
        const Saved& s = saved_[replay_ - 1];
        kind_ = s.kind;
        int_ = s.intValue;
        real_ = s.realValue;
        entity_ = s.entity;
        trace.line = s.line;
        trace.entityId = s.entityId;
        depth_ = s.depth;
        // The buffer has held every saved text before, so it is big enough.
        if (s.textLength > 0) std::memcpy(text_, savedText_.data() + s.textOffset, s.textLength);
        length_ = s.textLength;
        terminate();
        if (replay_ == saved_.size()) dropSaved();
        else ++replay_;
        return kind_;
    }
    // One-byte tokens straight from the buffer: what scan() would return for
    // them, without its loop.
    if (!exhausted_ && in_ != nullptr && in_->position < in_->end) {
        int32_t k = 0;
        switch (in_->buffer[in_->position]) {
            case '(': k = kP21OpenParen; ++depth_; break;
            case ')': k = kP21CloseParen; if (depth_ > 0) --depth_; break;
            case ',': k = kP21Comma; break;
            case ';': k = kP21Semicolon; trace.entityId = 0; break;
            case '=': k = kP21Equals; break;
            case '$': k = kP21Dollar; break;
            case '*': k = kP21Star; break;
            default: break;
        }
        if (k != 0) {
            ++in_->position;
            clearText();
            kind_ = k;
            return k;
        }
    }
    return readToken();
}

int32_t VeskP21Scanner::lookAhead() {
    if (replay_ > 0 && !saved_.empty()) {
        // Back to the live input state, which the last saved token holds.
        const Saved& last = saved_.back();
        trace.line = last.line;
        trace.entityId = last.entityId;
        depth_ = last.depth;
    }
    readToken();
    Saved s;
    s.kind = kind_;
    s.intValue = int_;
    s.realValue = real_;
    s.entity = entity_;
    s.textOffset = savedText_.size();
    s.textLength = length_;
    s.line = trace.line;
    s.entityId = trace.entityId;
    s.depth = depth_;
    savedText_.insert(savedText_.end(), text_, text_ + length_);
    saved_.push_back(s);
    replay_ = 1;
    return kind_;
}

void VeskP21Scanner::dropSaved() {
    saved_.clear();
    savedText_.clear();
    replay_ = 0;
}

int32_t VeskP21Scanner::readToken() {
    clearText();
    int32_t k = kP21EndOfFile;
    if (!exhausted_ && in_ != nullptr) {
        try {
            k = scan();
        } catch (const TokenTooLong&) {
            vesk_warning(io(), "Excessively long token, could not allocate memory.");
            exhausted_ = true;
            length_ = 0;
            k = kP21EndOfFile;
        }
    }
    terminate();
    kind_ = k;
    return k;
}

int32_t VeskP21Scanner::scan() {
    for (;;) {
        int c = get();
        switch (c) {
            case -1:
                return kP21EndOfFile;
            case ' ': case '\n': case '\r': case '\v': case '\f':
                continue;
            case '\t':
                ++counters.tabs;
                continue;
            case '!':
                return scanKeyword(true);
            case '"':
                return scanBinary();
            case '#':
                return scanEntityName();
            case '$':
                return kP21Dollar;
            case '&': {
                append('&');
                int32_t k = scanKeyword(false);
                if (k == kP21Scope || k == kP21Unreadable) return k;
                vesk_warning(io(), "Expecting &SCOPE, found %s.", text_);
                return kP21Unreadable;
            }
            case '\'':
                return scanString();
            case '(':
                ++depth_;
                return kP21OpenParen;
            case ')':
                if (depth_ > 0) --depth_;
                return kP21CloseParen;
            case '*':
                return kP21Star;
            case ',':
                return kP21Comma;
            case '=':
                return kP21Equals;
            case ';':
                trace.entityId = 0;
                return kP21Semicolon;
            case '+': case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                return scanNumber(c);
            case '.':
                return scanEnumeration();
            case '/': {
                int d = nextVisible();
                if (d == '*') {
                    if (vesk_p21_comment_hook != nullptr) vesk_p21_comment_hook(this);
                    else skipComment();
                    continue;
                }
                unget(d);
                return kP21Slash;
            }
            case '\\':
                printDirective();
                continue;
            case '<':
                if (angleNames_) return scanAngleName();
                vesk_warning(io(), "Unexpected character '%c'.", c);
                continue;
            case '%': case ':': case '>': case '?': case '@': case '[':
            case ']': case '^': case '`': case '{': case '|': case '}': case '~':
                vesk_warning(io(), "Unexpected character '%c'.", c);
                continue;
            default:
                if (isUpper(c) || c == '_') {
                    append(c);
                    return scanKeyword(false);
                }
                if (isLower(c)) {
                    append(c - 'a' + 'A');
                    return scanKeyword(false, true);
                }
                countOdd(c);  // control and non-ASCII bytes
                continue;
        }
    }
}

void VeskP21Scanner::skipComment() {
    for (;;) {
        int c = get();
        if (c < 0) {
            vesk_warning(io(), "End of file in comment.");
            return;
        }
        if (c == '*') {
            int d = get();
            if (d == '/') return;
            unget(d);  // "**/" closes too
        }
    }
}

// After "<" in the anchor and reference sections: an edition-3 anchor name
// or resource URI up to ">", delivered like the quoted forms (a string, or
// a string declaration when "=" follows). Blanks, control bytes, "<" and
// ";" cannot occur inside: such a byte is given back and the token is
// unreadable, so the statement is skipped at its ";".
int32_t VeskP21Scanner::scanAngleName() {
    for (;;) {
        int c = get();
        if (c == '>') {
            terminate();
            return afterToken(get()) ? kP21StringDecl : kP21String;
        }
        if (c > ' ' && c < 0x7F && c != '<' && c != ';') {
            append(c);
            continue;
        }
        unget(c);
        terminate();
        vesk_warning(io(), "Unexpected character '%c'.", '<');
        return kP21Unreadable;
    }
}

// After a backslash outside a string: "\N\" and "\F\" are print directives
// and are skipped; anything else is an error, the offending byte given back.
void VeskP21Scanner::printDirective() {
    int c = nextVisible();
    if (c < 0) return;
    if (c == 'N' || c == 'F') {
        int d = nextVisible();
        if (d == '\\' || d < 0) return;
        if (c == 'N') vesk_error(io(), "Unknown directive '\\N%c', expecting \\N\\.", d);
        else vesk_error(io(), "Unknown directive '\\F%c', expecting \\F\\.", d);
        unget(d);
        return;
    }
    vesk_error(io(), "Unknown directive '\\%c', expecting \\N\\ or \\F\\.", c);
    unget(c);
}

// After a string or an entity name: passes over white space, comments and
// print directives starting with the byte c already taken. Returns 1 when an
// "=" follows (consumed), else 0 with the next byte given back.
int VeskP21Scanner::afterToken(int c) {
    for (;;) {
        if (c == '=') return 1;
        if (c == ' ' || c == '\t' || isLineSpace(c)) {
            countOdd(c);
            c = get();
            continue;
        }
        if (c == '/') {
            int d = nextVisible();
            if (d == '*') {
                if (vesk_p21_comment_hook != nullptr) vesk_p21_comment_hook(this);
                else skipComment();
                c = get();
                continue;
            }
            unget(d);
            unget('/');
            return 0;
        }
        if (c == '\\') {
            printDirective();
            c = get();
            continue;
        }
        unget(c);
        return 0;
    }
}

int32_t VeskP21Scanner::scanKeyword(bool user, bool lower) {
    bool hyphen = false;
    // Fast path: a run of upper-case letters, digits and "_" ended inside the
    // buffer by a printable byte the loop below would stop at too.
    {
        const uint8_t* b = in_->buffer;
        const uint64_t from = in_->position;
        uint64_t i = from;
        const uint64_t end = in_->end;
        while (i < end && kKeywordBytes[b[i]]) ++i;
        const size_t n = static_cast<size_t>(i - from);
        if (i < in_->end && isPrintable(b[i]) && !isLower(b[i]) && b[i] != '-' && b[i] != '.' &&
            length_ + n + 8 < capacity_) {
            std::memcpy(text_ + length_, b + from, n);
            length_ += n;
            in_->position = i;
            goto done;
        }
    }
    for (;;) {
        int c = get();
        if (isUpper(c) || isDigit(c) || c == '_') {
            append(c);
        } else if (isLower(c)) {
            append(c - 'a' + 'A');
            lower = true;
        } else if (c == '-') {
            append(c);
            hyphen = true;
        } else if (isLineSpace(c)) {
            // keywords broken by a line end are joined again
        } else if (c >= 0 && !isPrintable(c)) {
            countOdd(c);
            vesk_warning(io(), "Illegal character %#.2x in keyword, ignored.", static_cast<unsigned>(c));
        } else if (c == '.' && length_ > 0) {
            terminate();
            if (lower) ++counters.lowercaseKeywords;
            vesk_warning(io(), "Opening dot ('.') missing from enum '%s'.", text_);
            ++counters.dotProblems;
            return kP21Enum;
        } else {
            unget(c);
            break;
        }
    }
done:
    terminate();
    if (lower) ++counters.lowercaseKeywords;
    if (length_ == 0) {
        vesk_warning(io(), "Empty user-defined keyword.");
        return kP21Unreadable;
    }
    if (int32_t k = keywordKind(text_, length_)) return k;
    if (hyphen) {
        vesk_warning(io(), "Illegal hyphens in keyword %s.", text_);
        return kP21Unreadable;
    }
    return user ? kP21UserKeyword : kP21Keyword;
}

int32_t VeskP21Scanner::scanEnumeration() {
    uint32_t leading = 1;  // the dot that brought us here
    uint32_t closing = 0;
    bool space = false;
    bool lower = false;
    for (;;) {
        int c = get();
        if (c < 0 && closing > 0) break;  // a closed name ends normally
        if (c < 0) {
            terminate();
            vesk_warning(io(), "End of file in enumeration.");
            return kP21EndOfFile;
        }
        if (isNameChar(c)) {
            if (closing > 0) {
                // A name after the closing dot starts the next token; with
                // several closing dots the last one opens it.
                unget(c);
                if (closing >= 2) {
                    unget('.');
                    --closing;
                }
                break;
            }
            if (isLower(c)) lower = true;
            append(c);
        } else if (c == '.') {
            if (length_ == 0) ++leading;
            else ++closing;
        } else if (c == ' ' || c == '\t' || isLineSpace(c)) {
            countOdd(c);
            if (closing == 0 && c != '\n' && c != '\r') space = true;
        } else if (!isPrintable(c)) {
            countOdd(c);
            vesk_warning(io(), "Illegal character %#.2x in enum.", static_cast<unsigned>(c));
        } else {
            unget(c);  // punctuation ends the token
            break;
        }
    }
    terminate();
    if (length_ == 0) {
        if (leading == 1) vesk_warning(io(), "Single dot ('.') is not valid syntax.");
        else if (leading == 2) vesk_warning(io(), "Empty enum ('..') is not valid syntax.");
        else vesk_warning(io(), "Multiple dots ('...') is not valid syntax.");
        return kP21Unreadable;
    }
    if (leading != 1 || closing != 1) {
        ++counters.dotProblems;
        if (leading > 1) vesk_warning(io(), "Extra dots at start of enum '%s', ignored.", text_);
        if (closing == 0) vesk_warning(io(), "Closing dot ('.') missing from enum '%s'.", text_);
        if (closing > 1) vesk_warning(io(), "Extra dots at end of enum '%s', ignored.", text_);
    }
    if (space) vesk_warning(io(), "Whitespace in enum '%s', ignored", text_);
    if (lower) vesk_warning(io(), "Lowercase characters in enum '%s'", text_);
    return kP21Enum;
}

int32_t VeskP21Scanner::scanNumber(int first) {
    int32_t plain;
    if (scanPlainNumber(first, &plain)) return plain;
    enum Part { kInt, kFrac, kExp } part = kInt;
    uint32_t intDigits = isDigit(first) ? 1 : 0;
    uint32_t expDigits = 0;
    bool signAllowed = false;  // directly after the exponent letter
    bool afterDot = false;     // directly after the fraction's dot
    bool invalid = false;
    append(first);
    for (;;) {
        int c = get();
        if (isDigit(c)) {
            append(c);
            if (part == kInt) ++intDigits;
            else if (part == kExp) ++expDigits;
            signAllowed = afterDot = false;
        } else if (c >= 0 && (c == '\t' || !isPrintable(c))) {
            countOdd(c);  // bytes a mailer may have put in: ignored
        } else if (c == '.') {
            if (part == kInt && intDigits > 0) {
                part = kFrac;
                afterDot = true;
                append(c);
            } else if (part == kFrac && afterDot) {
                vesk_warning(io(), "Extra dot ('.') in number, ignored.");
                ++counters.dotProblems;
            } else {
                append(c);
                invalid = true;
                break;
            }
        } else if ((c == 'E' || c == 'e') && (part == kFrac || (part == kInt && intDigits > 0))) {
            if (part == kInt) ++counters.missingExponentDots;
            if (c == 'e') ++counters.lowercaseExponents;
            part = kExp;
            signAllowed = true;
            afterDot = false;
            append(c);
        } else if ((c == '+' || c == '-') && signAllowed) {
            signAllowed = false;
            append(c);
        } else if (c == '+' || c == '-') {
            append(c);
            invalid = true;
            break;
        } else {
            unget(c);
            break;
        }
    }
    terminate();
    if (invalid || intDigits == 0 || (part == kExp && expDigits == 0)) {
        vesk_warning(io(), "Invalid number '%s'", text_);
        return kP21Unreadable;
    }
    if (part == kInt) {
        convertInteger();
        return kP21Integer;
    }
    convertReal();
    return kP21Real;
}

void VeskP21Scanner::convertInteger() {
    const char* p = text_;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // Accumulate until the magnitude is known to be out of range; it cannot
    // overflow 64 bits before that. The negative side reaches one further.
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t v = 0;
    bool out = false;
    for (; *p != '\0'; ++p) {
        v = v * 10 + static_cast<uint64_t>(*p - '0');
        if (v > limit) {
            out = true;
            break;
        }
    }
    if (!out) {
        int_ = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
        real_ = int_;
        return;
    }
    int_ = negative ? -2147483647 : 2147483647;
    const char* digits = text_[0] == '+' ? text_ + 1 : text_;
    std::from_chars(digits, text_ + length_, real_);
    vesk_warning(io(), "Integer %s out of range, using %d.", text_, int_);
}

namespace {

// The fast path for the reals files are full of: at most 15 significant
// digits and a small decimal exponent. The digits then form an integer a
// double holds exactly, the power of ten is exact too, and one IEEE
// multiplication or division rounds the exact quotient once: the same
// correctly rounded value the slow path gives. False when the text is
// outside that domain.
bool fastReal(const char* p, double* out) {
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint64_t mantissa = 0;
    int digits = 0;  // significant digits taken into the mantissa
    int scale = 0;   // power of ten of the mantissa's last digit
    bool fraction = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (mantissa == 0 && *p == '0') {
                if (fraction) --scale;
                continue;
            }
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
            if (fraction) --scale;
        } else if (*p == '.' && !fraction) {
            fraction = true;
        } else {
            break;
        }
    }
    if (*p == 'E' || *p == 'e') {
        ++p;
        bool expNegative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int exponent = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            if (exponent > 1000) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        scale += expNegative ? -exponent : exponent;
    }
    if (*p != '\0' || (mantissa != 0 && (scale < -22 || scale > 22))) return false;
    return vesk_real_from_decimal(mantissa, scale, negative, out);
}

}  // namespace

// The fast path of scanNumber, straight from the stream's buffer, for the
// forms files are made of: [sign] digits [. digits] [E [sign] digits], ended
// inside the buffer by a printable byte that cannot continue a number. The
// value is formed on the way with fastReal's rules (same digits, same
// single rounding) or, past them, by the converters from the text. Anything
// else (blanks or line ends inside, a lowercase or early exponent, a second
// dot, a number reaching the end of the buffer, a very long one) returns
// false having taken nothing, and the byte-wise scan decides, with its
// warnings and counters.
bool VeskP21Scanner::scanPlainNumber(int first, int32_t* kind) {
    const uint8_t* const from = in_->buffer + in_->position;
    const uint8_t* const end = in_->buffer + in_->end;
    // One pass: syntax, and the digits into the mantissa (leading zeros add
    // nothing to it; past 19 digits it wraps, which only matters when more
    // than 15 digits are significant, and then the text is converted).
    const bool firstDigit = isDigit(first);
    uint64_t mantissa = firstDigit ? static_cast<uint64_t>(first - '0') : 0;
    const uint8_t* p = from;
    for (; p < end && isDigit(*p); ++p) mantissa = mantissa * 10 + (*p - '0');
    const size_t intCount = static_cast<size_t>(p - from) + (firstDigit ? 1 : 0);
    if (intCount == 0) return false;
    size_t fracCount = 0;
    bool real = false;
    int exponent = 0;
    if (p < end && *p == '.') {
        real = true;
        const uint8_t* fracFrom = ++p;
        for (; p < end && isDigit(*p); ++p) mantissa = mantissa * 10 + (*p - '0');
        fracCount = static_cast<size_t>(p - fracFrom);
        if (p < end && *p == 'E') {
            ++p;
            bool expNegative = false;
            if (p < end && (*p == '+' || *p == '-')) expNegative = *p++ == '-';
            const uint8_t* expFrom = p;
            for (; p < end && isDigit(*p); ++p)
                if (exponent <= 1000) exponent = exponent * 10 + (*p - '0');
            if (p == expFrom) return false;
            if (expNegative) exponent = -exponent;
        }
    }
    if (p >= end) return false;
    const int t = *p;
    if (!isPrintable(t) || isDigit(t) || t == '.' || t == 'E' || t == 'e' || t == '+' || t == '-')
        return false;
    const size_t n = static_cast<size_t>(p - from);
    if (n + 9 >= capacity_) return false;
    text_[0] = static_cast<char>(first);
    std::memcpy(text_ + 1, from, n);
    length_ = n + 1;
    terminate();
    in_->position += n;
    const bool negative = first == '-';
    if (!real) {
        if (intCount > 9) {
            convertInteger();
        } else {
            int_ = static_cast<int32_t>(mantissa);
            if (negative) int_ = -int_;
            real_ = int_;
        }
        *kind = kP21Integer;
        return true;
    }
    // fastReal's rules: at most 15 significant digits (leading zeros do not
    // count), the scale from the fraction's length and the exponent.
    size_t significant = intCount + fracCount;
    if (significant > 15) {
        const char* d = text_ + (firstDigit ? 0 : 1);
        for (; *d == '0' || *d == '.'; ++d)
            if (*d == '0') --significant;
    }
    const int scale = exponent - static_cast<int>(fracCount);
    if (significant <= 15 && exponent <= 1000 && exponent >= -1000 &&
        (mantissa == 0 || (scale >= -22 && scale <= 22))) {
        vesk_real_from_decimal(mantissa, scale, negative, &real_);
    } else {
        convertReal();
    }
    *kind = kP21Real;
    return true;
}

void VeskP21Scanner::convertReal() {
    if (fastReal(text_, &real_)) return;
    const char* first = text_[0] == '+' ? text_ + 1 : text_;
    double v = 0;
    auto res = std::from_chars(first, text_ + length_, v);
    if (res.ec != std::errc::result_out_of_range) {
        real_ = v;
        return;
    }
    // Out of range: decide between overflow and underflow from the decimal
    // exponent of the first significant digit.
    const char* p = first;
    bool negative = *p == '-';
    if (negative) ++p;
    int64_t magnitude = 0;
    bool seen = false;
    int64_t position = -1;  // power of ten of the digit at p
    for (const char* q = p; isDigit(*q); ++q) ++position;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') continue;
        if (*p != '0' && !seen) {
            seen = true;
            magnitude = position;
        }
        --position;
    }
    int64_t exponent = 0;
    if (*p == 'e' || *p == 'E') {
        ++p;
        bool expNegative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        for (; isDigit(*p); ++p)
            if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
        if (expNegative) exponent = -exponent;
    }
    if (magnitude + exponent > 0) {
        real_ = negative ? -DBL_MAX : DBL_MAX;
        vesk_warning(io(), "Real %s out of range, using %.15G.", text_, real_);
    } else {
        real_ = negative ? -0.0 : 0.0;
        vesk_warning(io(), "Real %s too small, using 0.", text_);
    }
}

bool VeskP21Scanner::entityTooLarge() const {
    if ((kind_ != kP21EntityDecl && kind_ != kP21EntityRef) || entity_ != 0) return false;
    for (size_t i = 0; i < length_; ++i)
        if (text_[i] != '0') return true;
    return false;
}

int32_t VeskP21Scanner::realAsInteger() {
    bool clamped = false;
    int32_t v = vesk_p21_real_to_integer(real_, &clamped);
    if (clamped) vesk_warning(io(), "Real %s out of integer range, using %d.", text_, v);
    return v;
}

int32_t VeskP21Scanner::scanEntityName() {
    // Fast path: up to nine digits in the buffer, ended by a printable byte
    // other than a blank (which the byte-wise loop passes over) and not "0".
    {
        const uint8_t* b = in_->buffer;
        const uint64_t from = in_->position;
        uint64_t i = from;
        uint32_t v = 0;
        while (i < in_->end && i - from < 10 && isDigit(b[i])) v = v * 10 + (b[i++] - '0');
        const size_t n = static_cast<size_t>(i - from);
        if (i < in_->end && n > 0 && n < 10 && v != 0 && isPrintable(b[i]) && b[i] != ' ' &&
            n + 8 < capacity_) {
            std::memcpy(text_, b + from, n);
            length_ = n;
            terminate();
            entity_ = v;
            in_->position = i + 1;
            return afterToken(b[i]) ? kP21EntityDecl : kP21EntityRef;
        }
    }
    uint64_t n = 0;
    bool digits = false;
    bool tooLarge = false;
    int c;
    for (;;) {
        c = get();
        if (isDigit(c)) {
            append(c);
            digits = true;
            if (!tooLarge) {
                n = n * 10 + static_cast<uint64_t>(c - '0');
                if (n > UINT32_MAX) tooLarge = true;
            }
        } else if (c >= 0 && (c == ' ' || !isPrintable(c))) {
            countOdd(c);
        } else {
            break;
        }
    }
    terminate();
    if (!digits) {
        vesk_warning(io(), "Entity ID needs at least one digit.");
        unget(c);
        return kP21Unreadable;
    }
    if (tooLarge) {
        vesk_error(io(), "Entity ID '#%s' too large, ignored", text_);
        n = 0;
    } else if (n == 0) {
        vesk_warning(io(), "Entity ID '#0' not allowed.");
    }
    entity_ = static_cast<uint32_t>(n);
    return afterToken(c) ? kP21EntityDecl : kP21EntityRef;
}

int32_t VeskP21Scanner::scanBinary() {
    for (;;) {
        int c = get();
        if (c < 0) {
            terminate();
            vesk_warning(io(), "End of file in binary.");
            return kP21EndOfFile;
        }
        if (isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) {
            append(c);
        } else if (c == '"') {
            terminate();
            return kP21Binary;
        } else if (c == '\\') {
            printDirective();
        } else if (c == ' ' || !isPrintable(c)) {
            countOdd(c);
        } else {
            terminate();
            vesk_warning(io(), "Illegal character in binary, ignored.");
            unget(c);
            return kP21Unreadable;
        }
    }
}

// ---------------------------------------------------------------- strings

int32_t VeskP21Scanner::scanString() {
    const uint32_t startLine = trace.line;
    int part = 1;            // ISO 8859 part of the \S\ escapes
    bool lowerHex = false;   // "Lower case in hex sequence." said once
    bool raw = false;        // held control or non-ASCII bytes as they are
    for (;;) {
        int c = get();
        if (c == '\'') {
            int d = get();
            if (d == '\'') {
                append('\'');
                continue;
            }
            terminate();
            if (raw && vesk_p21_string_hook != nullptr) vesk_p21_string_hook(this);
            return afterToken(d) ? kP21StringDecl : kP21String;
        }
        if (c == '\\') {
            if (!scanEscape(part, lowerHex)) c = -1;
            else continue;
        }
        if (c < 0) {
            terminate();
            vesk_warning(io(), "End of file in string on line %u", startLine);
            return kP21EndOfFile;
        }
        if (isPrintable(c)) {
            if (c == ';' && recovery_) {
                clearText();
                trace.entityId = 0;
                return kP21Semicolon;
            }
            append(c);
        } else if (isLineSpace(c)) {
            // strings broken over lines are joined again
        } else if (edition3_ && c >= 0x80 && c <= 0xF4 && c != 0xC0 && c != 0xC1) {
            append(c);  // UTF-8 text
        } else {
            countOdd(c);
            raw = true;
            append(c);
        }
    }
}

// The next byte inside an escape: line ends are passed over, other control
// and non-ASCII bytes are reported and passed over; -1 at the end.
int VeskP21Scanner::escapeChar() {
    for (;;) {
        int c = get();
        if (c < 0 || isPrintable(c)) return c;
        if (isLineSpace(c)) continue;
        countOdd(c);
        vesk_warning(io(), "Unexpected character %#.2x in string escape, ignored.", static_cast<unsigned>(c));
    }
}

int VeskP21Scanner::hexValue(int c, bool& lowerHex) {
    if (isDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') {
        if (!lowerHex) vesk_warning(io(), "Lower case in hex sequence.");
        lowerHex = true;
        return c - 'a' + 10;
    }
    return -1;
}

void VeskP21Scanner::emitCode(uint32_t code) {
    if (code == 0) {
        vesk_warning(io(), "Null character '\\X\\00' not allowed in string.");
        return;
    }
    if (code > 0x10FFFF) {
        vesk_warning(io(), "Invalid UCS character U-%08x, ignored.", code);
        return;
    }
    if (length_ + 8 >= capacity_) grow();
    char* end = vesk_utf8_encode(text_ + length_, code);
    length_ = static_cast<size_t>(end - text_);
}

// An escape that is no directive (a Windows path such as 'D:\TEMP\x.stp'):
// the backslash and the letters taken after it stay in the text, so the
// string keeps every character it was written with; the offending byte is
// given back by the caller and read again.
void VeskP21Scanner::keepEscape(int first, int second) {
    append('\\');
    if (first) append(first);
    if (second) append(second);
}

// After a backslash inside a string. Returns false at the end of input.
bool VeskP21Scanner::scanEscape(int& part, bool& lowerHex) {
    int c = escapeChar();
    if (c < 0) return false;
    switch (c) {
        case '\\':
            append('\\');
            return true;
        case 'S': {
            int d = escapeChar();
            if (d < 0) return false;
            if (d != '\\') {
                vesk_error(io(), "Unknown directive '\\S%c', expecting \\S\\.", d);
                keepEscape('S');
                unget(d);
                return true;
            }
            int e = escapeChar();
            if (e < 0) return false;
            emitCode(vesk_iso8859_char(part, static_cast<uint8_t>(e + 128)));
            return true;
        }
        case 'P': {
            int d = escapeChar();
            if (d < 0) return false;
            part = 1;
            if (d == '\\') {
                vesk_error(io(), "Missing ISO 8859 alphabet code, expecting \\P[A-I]\\.");
                return true;
            }
            if (!isUpper(d)) {
                vesk_error(io(), "Unknown directive '\\P%c', expecting \\P[A-I]\\.", d);
                keepEscape('P');
                unget(d);
                return true;
            }
            int e = escapeChar();
            if (e < 0) return false;
            if (e != '\\') {
                vesk_error(io(), "Unknown directive '\\P%c%c', expecting \\P%c\\.", d, e, d);
                keepEscape('P', d);
                unget(e);
                return true;
            }
            if (d <= 'I') {
                part = d - 'A' + 1;
            } else if (d <= 'P') {
                part = d - 'A' + 1;
                vesk_warning(io(), "ISO 8859-%d alphabet code '%c' is nonstandard.", part, d);
            } else {
                vesk_warning(io(), "Unknown ISO 8859 alphabet code '%c', expecting \\P[A-I]\\.", d);
            }
            return true;
        }
        case 'X': {
            int d = escapeChar();
            if (d < 0) return false;
            if (d == '\\') {
                int value = 0;
                for (int i = 0; i < 2; ++i) {
                    int h = escapeChar();
                    if (h < 0) return false;
                    int v = hexValue(h, lowerHex);
                    if (v < 0) {
                        vesk_error(io(), "Unexpected character '%c' in \\X\\ hex sequence.", h);
                        unget(h);
                        return true;
                    }
                    value = value * 16 + v;
                }
                emitCode(static_cast<uint32_t>(value));
                return true;
            }
            if (d == '2' || d == '4' || d == '0') {
                int e = escapeChar();
                if (e < 0) return false;
                if (e == '\\') {
                    if (d == '0') {
                        vesk_error(io(), "Unexpected end hex \\X0\\ directive in string.");
                        return true;
                    }
                    return scanHexRun(d == '2' ? 4 : 8, lowerHex);
                }
                if (d == '0') vesk_error(io(), "Unknown directive '\\X0%c' in string.", e);
                else if (d == '2') vesk_error(io(), "Unknown directive '\\X2%c', expecting \\X2\\.", e);
                else vesk_error(io(), "Unknown directive '\\X4%c', expecting \\X4\\.", e);
                keepEscape('X', d);
                unget(e);
                return true;
            }
            vesk_error(io(), "Unknown directive '\\X%c', expecting \\X\\, \\X2\\, or \\X4\\.", d);
            keepEscape('X');
            unget(d);
            return true;
        }
        case 'N':
        case 'F': {
            int d = escapeChar();
            if (d < 0) return false;
            if (d != '\\') {
                if (c == 'N') vesk_error(io(), "Unknown directive '\\N%c', expecting \\N\\.", d);
                else vesk_error(io(), "Unknown directive '\\F%c', expecting \\F\\.", d);
                keepEscape(c);
                unget(d);
            }
            return true;
        }
        default:
            vesk_error(io(), "Unknown directive '\\%c' in string.", c);
            keepEscape(0);
            unget(c);
            return true;
    }
}

// A \X2\ or \X4\ run after its opening: groups of `digits` hex digits up to
// "\X0\". Returns false at the end of input.
bool VeskP21Scanner::scanHexRun(int digits, bool& lowerHex) {
    uint32_t value = 0;
    int inGroup = 0;
    uint32_t total = 0;
    bool ok = true;
    for (;;) {
        int c = escapeChar();
        if (c < 0) {
            ok = false;
            break;
        }
        int v = hexValue(c, lowerHex);
        if (v >= 0) {
            value = value * 16 + static_cast<uint32_t>(v);
            ++total;
            if (++inGroup == digits) {
                emitCode(value);
                value = 0;
                inGroup = 0;
            }
            continue;
        }
        if (c != '\\') {
            vesk_error(io(), "Unexpected character '%c' in \\X\\ hex sequence.", c);
            unget(c);
            break;
        }
        int d = escapeChar();
        if (d < 0) {
            ok = false;
            break;
        }
        if (d == 'N' || d == 'F') {  // print directives inside the run
            int e = escapeChar();
            if (e < 0) {
                ok = false;
                break;
            }
            if (e == '\\') continue;
            if (d == 'N') vesk_error(io(), "Unknown directive '\\N%c', expecting \\N\\.", e);
            else vesk_error(io(), "Unknown directive '\\F%c', expecting \\F\\.", e);
            keepEscape(d);
            unget(e);
            continue;
        }
        if (d != 'X') {
            vesk_error(io(), "Unknown directive '\\%c' in hex constant.", d);
            keepEscape(0);
            unget(d);
            break;
        }
        int e = escapeChar();
        if (e < 0) {
            ok = false;
            break;
        }
        if (e != '0') {
            vesk_error(io(), "Unknown directive '\\X%c', expecting \\X0\\.", e);
            keepEscape('X');
            unget(e);
            break;
        }
        int f = escapeChar();
        if (f < 0) {
            ok = false;
            break;
        }
        if (f != '\\') {
            vesk_error(io(), "Unknown directive '\\X0%c' in string.", f);
            keepEscape('X', '0');
            unget(f);
        }
        break;
    }
    if (ok && total % static_cast<uint32_t>(digits) != 0)
        vesk_warning(io(), "Short hex sequence (%u digits), expecting multiple of %u.", total,
                     static_cast<unsigned>(digits));
    return ok;
}

// ---------------------------------------------------------------- for the reader

const char* VeskP21Scanner::kindName() const {
    if (kind_ == kP21Keyword || kind_ == kP21UserKeyword) return text_;
    return vesk_p21_token_name(kind_);
}

int32_t VeskP21Scanner::expect(int32_t kind) {
    if (kind_ == kind) return 0;
    vesk_report(io(), 2026, vesk_p21_token_name(kind), kindName());
    return 3;
}

int32_t VeskP21Scanner::accept(int32_t kind) {
    int32_t r = expect(kind);
    if (r == 0) next();
    return r;
}

namespace {

// Byte classes of the fast skip outside strings.
enum SkipClass : uint8_t { kSkipPlain, kSkipBail, kSkipLine, kSkipQuote, kSkipEnd, kSkipHash, kSkipWord, kSkipKey };

constexpr std::array<uint8_t, 256> kSkipClasses = [] {
    std::array<uint8_t, 256> t{};
    for (auto& c : t) c = kSkipBail;
    for (unsigned char c : {' ', '\t', '\r', '(', ')', ',', '.', '$', '*', '+', '-', '='}) t[c] = kSkipPlain;
    for (unsigned c = '0'; c <= '9'; ++c) t[c] = kSkipPlain;
    for (unsigned c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 32] = kSkipWord;
    t['_'] = kSkipWord;
    // The first letters of the keywords that start a statement.
    for (unsigned char c : {'E', 'D', 'H', 'I'}) t[c] = t[c + 32] = kSkipKey;
    t['\n'] = kSkipLine;
    t['\''] = kSkipQuote;
    t[';'] = kSkipEnd;
    t['#'] = kSkipHash;
    return t;
}();

bool isSkipWordByte(unsigned c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool VeskP21Scanner::skipPlainStatement(int32_t* following) {
    if (repeat_ || replay_ > 0 || exhausted_ || !in_ || !saved_.empty()) return false;
    if (isStatementKind(kind_) || kind_ == kP21Semicolon) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(in_->buffer);
    const uint64_t end = in_->end;
    uint32_t lines = 0;
    uint64_t p = in_->position;
    for (; p < end; ++p) {
        const unsigned c = b[p];
        switch (kSkipClasses[c]) {
            case kSkipPlain:
                continue;
            case kSkipLine:
                ++lines;
                continue;
            case kSkipEnd:
                break;
            case kSkipQuote:
                // To the closing quote (a doubled one opens the string
                // again). A ';' ends the statement even inside a string, as
                // the skip's string scan has it (a string left open must
                // not swallow the file); an escape may take the bytes after
                // it.
                for (++p; p < end; ++p) {
                    const unsigned d = b[p];
                    if (d == '\'' || d == ';') break;
                    if (d < 0x20 || d >= 0x7F || d == '\\') return false;
                }
                if (p >= end) return false;
                if (b[p] == ';') break;
                continue;
            case kSkipHash: {
                // "#n =" starts the next instance: this one lacks its ';'.
                uint64_t q = p + 1;
                while (q < end && b[q] >= '0' && b[q] <= '9') ++q;
                while (q < end && (b[q] == ' ' || b[q] == '\t' || b[q] == '\r' || b[q] == '\n')) ++q;
                if (q >= end || b[q] == '=') return false;
                continue;
            }
            case kSkipWord:
            case kSkipKey: {
                uint64_t q = p;
                while (q < end && isSkipWordByte(b[q])) ++q;
                if (q >= end) return false;
                if (kSkipClasses[c] == kSkipKey) {
                    // A keyword that starts a statement ends this one.
                    const std::string_view word(reinterpret_cast<const char*>(b + p), q - p);
                    for (std::string_view k : {"ENDSEC", "DATA", "HEADER", "END-ISO-10303-21", "ISO-10303-21"}) {
                        if (word.size() != k.size()) continue;
                        size_t i = 0;
                        // ASCII case folded; '-' and digits fold alike on both sides.
                        while (i < k.size() && (word[i] & 0xDF) == (k[i] & 0xDF)) ++i;
                        if (i == k.size()) return false;
                    }
                }
                p = q - 1;
                continue;
            }
            default:
                return false;
        }
        break;  // the ';'
    }
    if (p >= end) return false;
    in_->position = p + 1;
    trace.line += lines;
    trace.entityId = 0;
    kind_ = kP21Semicolon;
    depth_ = 0;
    *following = next();
    return true;
}

int32_t VeskP21Scanner::skipStatement() {
    if (int32_t following; skipPlainStatement(&following)) return following;
    recovery_ = true;
    for (;;) {
        if (isStatementKind(kind_)) break;
        if (kind_ == kP21Semicolon) {
            recovery_ = false;
            depth_ = 0;
            return next();
        }
        next();
    }
    recovery_ = false;
    depth_ = 0;
    return 0;
}

int32_t VeskP21Scanner::skipToStatementEnd() {
    for (;;) {
        if (isStatementKind(kind_) || kind_ == kP21StringDecl) break;
        if (kind_ == kP21Semicolon) {
            depth_ = 0;
            return next();
        }
        next();
    }
    depth_ = 0;
    return 0;
}

void VeskP21Scanner::skipToKeyword() {
    for (;;) {
        if (isStatementKind(kind_)) break;
        if (kind_ == kP21Semicolon) {
            depth_ = 0;
            next();
            return;
        }
        if ((kind_ == kP21Keyword || kind_ == kP21UserKeyword) && depth_ == 0) break;
        next();
    }
    depth_ = 0;
}

void VeskP21Scanner::skipWhileDepth(uint32_t d) {
    for (;;) {
        if (isStatementKind(kind_) || kind_ == kP21Semicolon) {
            depth_ = 0;
            return;
        }
        if (depth_ < d) return;
        next();
    }
}

void VeskP21Scanner::skipValue() {
    for (;;) {
        if (kind_ == kP21Comma || kind_ == kP21Slash || kind_ == kP21CloseParen) return;
        if (isValueStopKind(kind_)) {
            depth_ = 0;
            return;
        }
        if (kind_ == kP21OpenParen) {
            // The whole group, up to and including the ")" that closes it.
            uint32_t inside = depth_;
            for (;;) {
                next();
                if (isValueStopKind(kind_)) {
                    depth_ = 0;
                    return;
                }
                if (kind_ == kP21CloseParen && depth_ < inside) break;
            }
        }
        next();
    }
}

void VeskP21Scanner::skipToListEnd(uint32_t d) {
    for (;;) {
        if ((kind_ == kP21Comma || kind_ == kP21Slash) && depth_ <= d) return;
        if (kind_ == kP21CloseParen && depth_ < d) return;
        if (isValueStopKind(kind_)) {
            depth_ = 0;
            return;
        }
        next();
    }
}

void VeskP21Scanner::report() {
    trace.line = 0;
    const Counters& n = counters;
    if (n.lowercaseExponents)
        vesk_warning(io(), "Lowercase 'e' used for exponent. (%u occurrences)", n.lowercaseExponents);
    if (n.lowercaseKeywords)
        vesk_warning(io(), "Lowercase letters used in keywords. (%u occurrences)", n.lowercaseKeywords);
    if (n.tabs) vesk_warning(io(), "Tabs used in file, ignored. (%u occurrences)", n.tabs);
    if (n.controls) vesk_warning(io(), "Control characters in file. (%u occurrences)", n.controls);
    if (n.nonAscii) vesk_warning(io(), "Non-ASCII characters in file. (%u occurrences)", n.nonAscii);
    if (n.missingExponentDots)
        vesk_warning(io(),
                     "Numbers missing dot before exponent. (%u occurrences)\n"
                     "\tExample '1e5' should be '1.e5'",
                     n.missingExponentDots);
    if (n.dotProblems)
        vesk_warning(io(),
                     "Extra or missing dots ('.') in file. (%u occurrences)\n"
                     "\tUsually from emailing as an attachment, zip the file\n"
                     "\t before sending to avoid this problem",
                     n.dotProblems);
}
