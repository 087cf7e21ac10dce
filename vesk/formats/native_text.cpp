// The text design format "vesk_r3.0" (format row "vesktxt"): the codec
// IOVesk, its writer, its tokenizer and its reader.
//
// File: the line `Format = "vesk_r3.0"`; the OID section (`VESK_OIDS (`
// and one `(n = 0x...)` line per prefix the file uses); the design section
// (`VESK_DESIGN (` the design's domain and one `name: value` line per
// attribute); the object section (`STEP_OBJECTS (` and one definition per
// object not written inside an earlier value). A definition is `(`, the
// object's OID `<p-s>`, its domain's name and its lines, then `)`; an
// object is defined where it is first reached and referred to by its OID
// from then on.
//
// Values: integers in decimal; reals with every digit they need to come
// back exact (17 significant digits for a double, 9 for a float); booleans
// and logicals FALSE, TRUE, UNKNOWN, and `$` for the unset value; strings
// in double quotes with C escapes (\" \\ \b \t \n \v \f, other bytes
// outside 0x20-0x7E in octal, three digits whenever an octal digit follows);
// `$` for null and unset values of every kind.
//
// The reader decodes every escape the writer emits, reads tokens of any
// length, and resolves references to objects defined later through the
// forward-reference records of ioref.h (one table for OIDs, one for local
// numbers `<#n>`).
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vesk/aggregate.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/external.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/ioref.h"
#include "vesk/formats/native_io.h"
#include "vesk/formats/oid.h"
#include "vesk/formats/p21_text.h"
#include "vesk/formats/real_parse.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/strings.h"
#include "vesk/union.h"

namespace {

constexpr char kFirstLine[] = "Format = \"vesk_r3.0\"\n";
constexpr bool isObjectKind(uint32_t k) { return k >= kVeskNodeEntity && k <= kVeskNodeObject; }

class IOVesk : public IORoot {
  public:
    IOVesk();
    bool writeDesign(VeskOutputStream* stream, VeskDesign* design) override;
    VeskDesign* readDesign(VeskInputStream* stream, const char* name) override;
    void writePart(VeskOutputStream* stream, VeskObject* object) override;
};

bool isOctal(char ch) { return ch >= '0' && ch <= '7'; }
// ASCII classes, without the locale.
bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }
bool isLetter(int ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'; }
bool isNameChar(int ch) { return isLetter(ch) || isDigit(ch); }
bool isHexDigit(int ch) { return isDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

// ---- Tokenizer ---------------------------------------------------------------------------

enum Token : int32_t {
    kError = 0,
    kEnd = 1,
    kOpen = 4,
    kClose = 5,
    kReal = 6,
    kInteger = 7,
    kString = 8,
    kOid = 9,
    kLocal = 10,
    kExternalRef = 12,
    kHex = 13,
    kName = 14,
    kOidsKeyword = 15,
    kDesignKeyword = 16,
    kObjectsKeyword = 17,
    kColon = 18,
    kDollar = 19,
    kEquals = 20,
};

// Whether n bytes at a and b are the same (short names: no library call).
inline uint64_t load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline uint32_t load4(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline bool sameBytes(const char* a, const char* b, size_t n) {
    // Words from the start, then the last word, which may overlap the one
    // before it.
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (load8(a + i) != load8(b + i)) return false;
        return load8(a + n - 8) == load8(b + n - 8);
    }
    if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    for (; n; ++a, ++b, --n)
        if (*a != *b) return false;
    return true;
}

// Byte classes of the tokenizer's fast path.
enum : uint8_t { kOther = 0, kBlank = 1, kLineFeed = 2, kNameByte = 3, kDigitByte = 4 };
constexpr auto kByteClass = [] {
    std::array<uint8_t, 256> t{};
    for (int c : {' ', '\t', '\r', '\f', '\v'}) t[c] = kBlank;
    t['\n'] = kLineFeed;
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') t[c] = kNameByte;
        if (c >= '0' && c <= '9') t[c] = kDigitByte;
    }
    return t;
}();

// Tokens are taken whole from the stream's buffer where they end inside it
// (names, strings and numbers are then views of the buffer); a token that
// reaches the buffer's end, and every rare form (escapes, comments, spaced
// or local references, hex, upper-case exponents, long numbers), goes
// through the byte-wise scan, which refills. Both give the same tokens,
// texts and values.
class Tokenizer {
  public:
    Tokenizer(IORoot* codec, VeskIOEnv* env, const char* name) : trace(name), c_(codec), e_(env) {
        trace.line = 2;
    }

    int32_t next();
    // The token after the blanks, but punctuation (at the stream's position).
    int32_t token();
    // The token's text: names, strings, numbers; the design name of an
    // external reference; one byte for an unexpected one. Tokens that carry
    // no text ("(", "$", local references, ...) keep the previous token's.
    // Valid until the next token.
    std::string_view text() const { return {textData_, textSize_}; }
    // The text with a terminating zero (a copy when it is a view).
    const char* textZ() {
        if (textData_ != text_.data()) {
            text_.assign(textData_, textSize_);
            textData_ = text_.data();
        }
        return text_.c_str();
    }
    int32_t kind = kError;
    std::string comment;  // the comments skipped before the token
    int64_t integer = 0;
    double real = 0;
    double value = 0;      // kReal, kInteger: the text as a double, 0 when out of range
    uint32_t oid = 0;      // kOid, kExternalRef
    uint32_t local = 0;    // kLocal
    bool integerOverflow = false;
    int32_t depth = 0;
    VeskErrorFileTrace trace;

  private:
    int32_t view(int32_t k, const uint8_t* from, uint64_t size, uint64_t after) {
        textData_ = reinterpret_cast<const char*>(from);
        textSize_ = size;
        e_->in->position = after;
        return kind = k;
    }
    // The number that starts at p, when it ends inside the buffer in a
    // plain form; false to leave it to the byte-wise scan.
    bool plainNumber(const uint8_t* b, uint64_t p, uint64_t end);
    // The byte-wise scan from the stream's position, its text in text_.
    int32_t scan();
    int32_t scanToken();

    int get() {
        int ch;
        if (given_) {
            ch = back_[--given_];
            if (!given_) e_->in->end = streamEnd_;
        } else {
            ch = e_->in->get();
        }
        if (ch == '\n') ++trace.line;
        return ch;
    }
    // The stream takes back one byte more than it gave since its last fill;
    // a number's exponent may give back three across a refill, and what the
    // stream has no room for waits in back_ (read first, newest first).
    // Meanwhile the stream's end is its position, so that the fast path
    // finds no bytes and leaves the token to the byte-wise scan.
    void unget(int ch) {
        if (ch < 0) return;
        if (ch == '\n') --trace.line;
        VeskInputStream* in = e_->in;
        if (given_ == 0 && in->position > 0) {
            in->unget(ch);
            return;
        }
        if (given_ == sizeof back_) return;
        if (given_ == 0) {
            streamEnd_ = in->end;
            in->end = in->position;
        }
        back_[given_++] = static_cast<uint8_t>(ch);
    }
    int skipSpaces() {
        int ch;
        while ((ch = get()) == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v') {
        }
        return ch;
    }
    bool digits(uint32_t* value);  // one or more decimal digits (bounded)
    // Appends the run of characters of the class that follows, taken from
    // the stream buffer a block at a time (never a line feed).
    void appendRun(bool (*inClass)(int)) {
        while (given_ && inClass(back_[given_ - 1])) text_.push_back(static_cast<char>(get()));
        if (given_) return;
        VeskInputStream* in = e_->in;
        for (;;) {
            uint64_t p = in->position;
            while (p < in->end && inClass(in->buffer[p])) ++p;
            text_.append(reinterpret_cast<const char*>(in->buffer + in->position), p - in->position);
            in->position = p;
            if (p < in->end || in->fill() == 0) return;
        }
    }
    int32_t reference();
    int32_t number(int ch);
    int32_t string();

    IORoot* c_;
    VeskIOEnv* e_;
    const char* textData_ = "";
    size_t textSize_ = 0;
    std::string text_;  // the text when it is no view of the buffer
    uint8_t back_[4] = {};
    uint32_t given_ = 0;      // bytes in back_
    uint64_t streamEnd_ = 0;  // the stream's end while back_ holds bytes
};

constexpr uint64_t kPowersOfTen8[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The value of eight ASCII digits in a little-endian word (the first byte
// the most significant digit): pairs, then quads, then the eight.
uint32_t eightDigits(uint64_t v) {
    v -= 0x3030303030303030ull;
    v = v * 10 + (v >> 8);
    return static_cast<uint32_t>(((v & 0x000000FF000000FFull) * 0x000F424000000064ull +
                                  ((v >> 16) & 0x000000FF000000FFull) * 0x0000271000000001ull) >>
                                 32);
}

// The digits from b[q] on appended to `mantissa` (wrapping past 19),
// eight bytes at a time while eight are at hand. Returns the position of
// the first byte that is no digit, or end.
uint64_t takeDigits(const uint8_t* b, uint64_t q, uint64_t end, uint64_t& mantissa) {
    if constexpr (std::endian::native == std::endian::little)
        while (q + 8 <= end) {
            uint64_t v;
            std::memcpy(&v, b + q, 8);
            // A byte's high nibble is non-zero here unless it is a digit
            // (a carry out of a byte of 0xFA and above only reaches bytes
            // after that non-digit).
            const uint64_t other = ((v & 0xF0F0F0F0F0F0F0F0ull) ^ 0x3030303030303030ull) |
                                   (((v + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) ^ 0x3030303030303030ull);
            if (!other) {
                mantissa = mantissa * 100000000 + eightDigits(v);
                q += 8;
                continue;
            }
            const int n = std::countr_zero(other) >> 3;
            if (n) {
                // The n digits moved to the top, '0's below them.
                const uint64_t shifted = (v << (8 * (8 - n))) | (0x3030303030303030ull >> (8 * n));
                mantissa = mantissa * kPowersOfTen8[n] + eightDigits(shifted);
            }
            return q + static_cast<uint64_t>(n);
        }
    for (; q < end && kByteClass[b[q]] == kDigitByte; ++q) mantissa = mantissa * 10 + (b[q] - '0');
    return q;
}

// The end of the run of name bytes from q: sixteen bytes at a time where
// the vector unit has them, else one by one. Returns end when the run
// reaches it.
uint64_t nameEnd(const uint8_t* b, uint64_t q, uint64_t end) {
#if defined(__SSE2__)
    while (q + 16 <= end) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + q));
        // Signed compares: bytes from 0x80 up are below every bound.
        const __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20));
        const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                             _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
        const __m128i name = _mm_or_si128(_mm_or_si128(letter, digit), _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
        const auto mask = static_cast<uint32_t>(_mm_movemask_epi8(name));
        if (mask != 0xFFFF) return q + static_cast<uint64_t>(std::countr_one(mask));
        q += 16;
    }
#endif
    while (q < end && kByteClass[b[q]] >= kNameByte) ++q;
    return q;
}

inline int32_t Tokenizer::next() {
    comment.clear();
    VeskInputStream* in = e_->in;
    const uint8_t* b = in->buffer;
    uint64_t p = in->position;
    const uint64_t end = in->end;
    while (p < end) {
        const uint8_t cls = kByteClass[b[p]];
        if (cls == kBlank) {
            ++p;
            continue;
        }
        if (cls != kLineFeed) break;
        ++trace.line;
        ++p;
        // The indentation after a line feed, eight tabs at a time.
        if constexpr (std::endian::native == std::endian::little)
            while (p + 8 <= end) {
                uint64_t word;
                std::memcpy(&word, b + p, 8);
                if (const uint64_t other = word ^ 0x0909090909090909ull) {
                    p += static_cast<uint64_t>(std::countr_zero(other) >> 3);
                    break;
                }
                p += 8;
            }
    }
    if (p < end) switch (b[p]) {
            case '(': ++depth; in->position = p + 1; return kind = kOpen;
            case ')': --depth; in->position = p + 1; return kind = kClose;
            case ':': in->position = p + 1; return kind = kColon;
            case '$': in->position = p + 1; return kind = kDollar;
            case '=': in->position = p + 1; return kind = kEquals;
            default: break;
        }
    in->position = p;
    return kind = token();
}

int32_t Tokenizer::token() {
    VeskInputStream* in = e_->in;
    const uint8_t* b = in->buffer;
    const uint64_t p = in->position;
    const uint64_t end = in->end;
    if (p >= end) return scan();
    switch (b[p]) {
        case '"': {
            uint64_t q = p + 1;
            while (q < end && b[q] != '"' && b[q] != '\\' && b[q] != '\n') ++q;
            if (q < end && b[q] == '"') return view(kString, b + p + 1, q - p - 1, q + 1);
            return kind = scan();
        }
        case '<': {
            // <position-serial>, nine digits at most each.
            uint64_t q = p + 1;
            uint32_t v[2] = {0, 0};
            for (int part = 0; part < 2; ++part) {
                const uint64_t from = q;
                while (q < end && q - from < 10 && kByteClass[b[q]] == kDigitByte) v[part] = v[part] * 10 + (b[q++] - '0');
                if (q == from || q - from > 9 || q >= end || b[q] != (part ? '>' : '-')) return kind = scan();
                ++q;
            }
            // VeskIOEnv::translate, without the call.
            oid = v[1] <= kVeskOidSerialMask && v[0] < e_->count
                      ? (e_->prefixes[v[0]] & ~kVeskOidSerialMask) | (v[1] & kVeskOidSerialMask)
                      : 0;
            if (oid == 0) vesk_io_fail(c_, e_, "Bad Object Identifier.");
            return view(kOid, b, 0, q);
        }
        default: break;
    }
    const uint8_t cls = kByteClass[b[p]];
    if (cls == kNameByte) {
        const uint64_t q = nameEnd(b, p + 1, end);
        if (q >= end) return kind = scan();
        const std::string_view name(reinterpret_cast<const char*>(b + p), q - p);
        int32_t k = kName;
        if (name == "VESK_OIDS")
            k = kOidsKeyword;
        else if (name == "VESK_DESIGN")
            k = kDesignKeyword;
        else if (name == "STEP_OBJECTS")
            k = kObjectsKeyword;
        return view(k, b + p, q - p, q);
    }
    if ((cls == kDigitByte || b[p] == '-' || b[p] == '+') && plainNumber(b, p, end)) return kind;
    return kind = scan();
}

bool Tokenizer::plainNumber(const uint8_t* b, uint64_t p, uint64_t end) {
    uint64_t q = p;
    const bool negative = b[q] == '-', plus = b[q] == '+';
    if (negative || plus) ++q;
    if (q + 1 >= end || kByteClass[b[q]] != kDigitByte) return false;
    if (b[q] == '0' && (b[q + 1] | 0x20) == 'x') return false;  // hex
    uint64_t mantissa = 0;
    const uint64_t first = q;
    // Integer parts are short; fractions take eight digits at a time.
    for (; q < end && kByteClass[b[q]] == kDigitByte; ++q) mantissa = mantissa * 10 + (b[q] - '0');
    if (q >= end) return false;
    const uint64_t intDigits = q - first;
    bool isReal = false;
    int32_t fraction = 0, exponent = 0;
    if (b[q] == '.') {
        isReal = true;
        const uint64_t from = ++q;
        q = takeDigits(b, q, end, mantissa);
        if (q >= end || q - from > 400) return false;
        fraction = static_cast<int32_t>(q - from);
    }
    // An 'E' becomes 'e' in the byte-wise scan's text: that one is its.
    if (b[q] == 'e') {
        uint64_t r = q + 1;
        const bool down = r < end && b[r] == '-';
        if (r < end && (b[r] == '-' || b[r] == '+')) ++r;
        const uint64_t from = r;
        for (; r < end && r - from < 5 && kByteClass[b[r]] == kDigitByte; ++r) exponent = exponent * 10 + (b[r] - '0');
        if (r == from || r >= end || r - from > 4) return false;
        if (down) exponent = -exponent;
        isReal = true;
        q = r;
    }
    // What could continue the token is the byte-wise scan's to decide.
    if (b[q] == '.' || b[q] == 'e' || b[q] == 'E' || kByteClass[b[q]] == kDigitByte) return false;
    if (intDigits + static_cast<uint64_t>(fraction) > 19) {
        // More than 19 digits: exact only when the leading zeros make up
        // the difference (the mantissa did not wrap).
        uint64_t zeros = 0;
        for (uint64_t z = first; z < q && (b[z] == '0' || b[z] == '.'); ++z) zeros += b[z] == '0';
        if (intDigits + static_cast<uint64_t>(fraction) - zeros > 19) return false;
    }
    if (!isReal) {
        if (intDigits > 18) return false;
        integer = negative ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
        integerOverflow = false;
        real = static_cast<double>(integer);
        value = negative ? -static_cast<double>(mantissa) : static_cast<double>(mantissa);
        view(kInteger, b + p, q - p, q);
        return true;
    }
    if (!vesk_real_from_decimal(mantissa, exponent - fraction, negative, &value)) return false;
    real = plus ? 0.0 : value;  // the byte-wise scan's from_chars takes no "+"
    view(kReal, b + p, q - p, q);
    return true;
}

bool Tokenizer::digits(uint32_t* value) {
    int ch = get();
    if (ch < '0' || ch > '9') {
        unget(ch);
        return false;
    }
    uint64_t v = 0;
    for (; ch >= '0' && ch <= '9'; ch = get())
        if (v <= 0xFFFFFFFFull) v = v * 10 + static_cast<uint64_t>(ch - '0');
    unget(ch);
    *value = v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
    return true;
}

int32_t Tokenizer::reference() {
    int ch = skipSpaces();
    if (ch == '#') {
        if (!digits(&local)) return kError;
        if (skipSpaces() != '>') return kError;
        return kLocal;
    }
    bool external = false;
    text_.clear();
    if (ch == '"') {
        external = true;
        while ((ch = get()) != '"') {
            if (ch < 0) return kError;
            text_.push_back(static_cast<char>(ch));
        }
        ch = skipSpaces();
        if (ch == '>') {
            oid = 0;
            return kExternalRef;
        }
    }
    unget(ch);
    uint32_t p, s;
    if (!digits(&p)) return kError;
    if (skipSpaces() != '-') return kError;
    ch = skipSpaces();
    unget(ch);
    if (!digits(&s)) return kError;
    if (skipSpaces() != '>') return kError;
    oid = s <= kVeskOidSerialMask ? e_->translate(p, s) : 0;
    if (oid == 0) vesk_io_fail(c_, e_, "Bad Object Identifier.");
    return external && !text_.empty() ? kExternalRef : kOid;
}

int32_t Tokenizer::number(int ch) {
    text_.clear();
    if (ch == '+' || ch == '-') {
        text_.push_back(static_cast<char>(ch));
        ch = get();
        if (ch < '0' || ch > '9') {
            unget(ch);
            return kError;
        }
    }
    if (ch == '0') {
        const int x = get();
        if (x == 'x' || x == 'X') {
            text_.clear();
            text_.push_back('0');
            text_.push_back('x');
            while (isHexDigit(ch = get())) text_.push_back(static_cast<char>(ch));
            unget(ch);
            return kHex;
        }
        unget(x);
    }
    bool isReal = false;
    text_.push_back(static_cast<char>(ch));
    appendRun(isDigit);
    ch = get();
    for (;;) {
        if (ch == '.') {
            isReal = true;
            text_.push_back('.');
            appendRun(isDigit);
            ch = get();
        } else if ((ch == 'e' || ch == 'E') && text_.find_first_of("eE") == std::string::npos) {
            const int sign = get();
            const int first = sign == '+' || sign == '-' ? get() : sign;
            if (first < '0' || first > '9') {
                unget(first);
                if (first != sign) unget(sign);
                break;
            }
            isReal = true;
            text_.push_back('e');
            if (first != sign) text_.push_back(static_cast<char>(sign));
            for (ch = first; ch >= '0' && ch <= '9'; ch = get()) text_.push_back(static_cast<char>(ch));
        } else {
            break;
        }
    }
    unget(ch);
    const char* b = text_.data();
    const char* end = b + text_.size();
    double v = 0;
    value = vesk_real_parse(*b == '+' ? b + 1 : b, end, v).ec == std::errc() ? v : 0;
    if (isReal) {
        auto r = std::from_chars(b, end, real);
        if (r.ec != std::errc()) real = 0;
        return kReal;
    }
    const char* digitsStart = *b == '+' ? b + 1 : b;
    auto r = std::from_chars(digitsStart, end, integer);
    integerOverflow = r.ec != std::errc();
    if (integerOverflow) integer = 0;
    real = static_cast<double>(integer);
    return kInteger;
}

int32_t Tokenizer::string() {
    text_.clear();
    for (;;) {
        int ch = get();
        if (ch < 0) return kError;
        if (ch == '"') return kString;
        if (ch != '\\') {
            text_.push_back(static_cast<char>(ch));
            continue;
        }
        ch = get();
        switch (ch) {
            case -1: return kError;
            case 'b': text_.push_back('\b'); break;
            case 't': text_.push_back('\t'); break;
            case 'n': text_.push_back('\n'); break;
            case 'v': text_.push_back('\v'); break;
            case 'f': text_.push_back('\f'); break;
            default:
                if (isOctal(static_cast<char>(ch))) {
                    int v = ch - '0';
                    for (int i = 0; i < 2; ++i) {
                        const int d = get();
                        if (d < 0 || !isOctal(static_cast<char>(d))) {
                            unget(d);
                            break;
                        }
                        v = v * 8 + (d - '0');
                    }
                    text_.push_back(static_cast<char>(v & 0xFF));
                } else {
                    text_.push_back(static_cast<char>(ch));
                }
                break;
        }
    }
}

int32_t Tokenizer::scan() {
    // The previous text may be a view of the bytes a refill replaces.
    if (textData_ != text_.data()) text_.assign(textData_, textSize_);
    const int32_t k = scanToken();
    textData_ = text_.data();
    textSize_ = text_.size();
    return k;
}

int32_t Tokenizer::scanToken() {
    for (;;) {
        int ch = skipSpaces();
        if (ch < 0) return kEnd;
        switch (ch) {
            case '(': ++depth; return kOpen;
            case ')': --depth; return kClose;
            case ':': return kColon;
            case '$': return kDollar;
            case '=': return kEquals;
            case '"': return string();
            case '<': return reference();
            case '/': {
                const int x = get();
                if (x != '*') {
                    unget(x);
                    text_.assign(1, '/');
                    return kError;
                }
                int previous = 0;
                for (ch = get(); ch >= 0 && !(previous == '*' && ch == '/'); ch = get()) {
                    comment.push_back(static_cast<char>(ch));
                    previous = ch;
                }
                if (ch < 0) return kEnd;
                comment.pop_back();  // the '*' of the end
                continue;
            }
            default: break;
        }
        if (ch == '+' || ch == '-' || (ch >= '0' && ch <= '9')) return number(ch);
        if (isLetter(ch)) {
            text_.assign(1, static_cast<char>(ch));
            appendRun(isNameChar);
            if (text_ == "VESK_OIDS") return kOidsKeyword;
            if (text_ == "VESK_DESIGN") return kDesignKeyword;
            if (text_ == "STEP_OBJECTS") return kObjectsKeyword;
            return kName;
        }
        text_.assign(1, static_cast<char>(ch));
        return kError;
    }
}

// ---- Writer ------------------------------------------------------------------------------
//
// Bytes go straight into the stream's buffer: a piece of bounded length
// (a line's indentation and name, a number, an OID) asks for room once and
// is written in place, so a line costs one check instead of a stream call
// per token. Pieces of unbounded length (names, strings, comments) longer
// than that take the stream's own write.

// The most bytes one request for room may ask for.
constexpr size_t kRoom = 512;
// Lines are indented by their depth up to this many tabs.
constexpr uint32_t kMaxIndent = 255;
// The room vesk_real_text17 asks for (its text is at most 24 bytes,
// "-1.2345678901234567e-308", but it moves whole 16-byte runs).
constexpr size_t kRealRoom = 40;
// Longest text of an OID reference: "<", the position, "-", the serial, ">".
constexpr size_t kOidRoom = 24;

constexpr auto kTabs = [] {
    std::array<char, kMaxIndent> tabs{};
    for (char& t : tabs) t = '\t';
    return tabs;
}();

// Whether the design object's attribute takes its value inline: designs and
// lists of designs; every other object follows in the object section.
bool designValueInline(VeskAttribute* a) {
    VeskDomain* d = a ? a->domain() : nullptr;
    for (VeskTypePtr* cell : {&VeskDesign::typePtr, &ListOfVeskDesign::typePtr}) {
        VeskType* t = cell->get();
        VeskDomain* x = t ? t->domain() : nullptr;
        if (d && x && d->typeIs(x)) return true;
    }
    return false;
}

void writeRealFn(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t);
void writeString(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t);
// What the writer needs of a domain, found once per write: the node type,
// for an entity its attributes with their names, for an aggregate its
// element attribute.
struct DomainLines {
    struct Line {
        VeskAttribute* attribute;  // null for a hole in the list
        const char* name;
        uint32_t nameLength;
        VeskNodeType node;  // the attribute's
        int32_t offset;     // of the slot in the object; -1: ask the attribute
    };
    VeskDomain* domain = nullptr;
    VeskNodeType kind = kVeskNodeUnset;
    bool writable = false;  // an entity whose domain is active, a select, an aggregate, an object
    VeskAttribute* element = nullptr;  // aggregate
    VeskNodeType elementNode = kVeskNodeUnset;
    std::vector<Line> lines;           // entity
    const char* name = nullptr;        // the domain's
    uint32_t nameLength = 0;
    bool ownDesign = false;  // a domain of the design written: it may have to be defined first
    std::string names;  // the lines' names and the domain's, then 16 NULs: a short name moves as 16 bytes
};

// vesk_object_domain, its common case inline.
VeskDomain* domainOf(VeskObject* o) {
    VeskExtent* x = o->extent();
    return x && x->domain ? x->domain : vesk_object_domain(o);
}

// VeskObject::design, inline.
VeskDesign* designOf(VeskObject* o) {
    VeskExtent* x = o->extent();
    return x && x->section ? x->section->design() : nullptr;
}

// One object whose content is being written (the writer's own form of
// VeskIOFrame, with its domain's lines).
struct WriteFrame {
    VeskObject* object;
    const DomainLines* domain;
    VeskAttribute* element;  // aggregate: element; select: the member
    uint32_t next;
    uint32_t count;
    uint32_t depth;        // indentation of the object's lines
    uint32_t elementSize;  // aggregate: of the slots at `elements`
    uint8_t* elements;     // aggregate: its slots, as slotAddress gives them; null: ask it
    uint64_t spare[2];     // 64 bytes: the stack's size is a shift away
};

// The serial of an OID (below 4,096) in decimal.
[[gnu::always_inline]] inline char* putSerial(char* p, uint32_t v) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (v < 10) {
        *p = static_cast<char>('0' + v);
        return p + 1;
    }
    if (v < 100) {
        std::memcpy(p, kPairs + 2 * v, 2);
        return p + 2;
    }
    if (v < 1000) {
        *p = static_cast<char>('0' + v / 100);
        std::memcpy(p + 1, kPairs + 2 * (v % 100), 2);
        return p + 3;
    }
    std::memcpy(p, kPairs + 2 * (v / 100), 2);
    std::memcpy(p + 2, kPairs + 2 * (v % 100), 2);
    return p + 4;
}


class TextWriter {
  public:
    TextWriter(IORoot* codec, VeskIOEnv* env) : c_(codec), e_(env) { env->engine = this; }

    void writeDesign(VeskDesign* design);
    void writePart(VeskObject* object);
    void writeReference(VeskObject* v, VeskAttribute* a, VeskObject* owner, int32_t index);
    void writeOid(uint32_t index) {
        char* p = room(kOidRoom);
        commit(putOid(p, index));
    }

    // Room for n <= kRoom bytes: the stream's buffer, flushed first when it
    // has less room left; a scratch buffer when the stream's whole buffer is
    // smaller. Aborts when the flush fails. Every room() is followed by a
    // commit() of the end of the bytes written.
    char* room(size_t n) {
        VeskOutputStream* s = e_->out;
        if (s->capacity - s->length >= n) return s->buffer + s->length;
        return roomAfterFlush(n);
    }
    void commit(char* end) {
        if (scratchInUse_) {
            commitScratch(end);
            return;
        }
        e_->out->length = static_cast<uint64_t>(end - e_->out->buffer);
    }
    void put(const char* p, size_t n) {
        if (e_->out->write(p, n) < 0) vesk_io_abort(c_, e_);
    }
    void put(const char* text) { put(text, std::strlen(text)); }
    void putChar(char ch) {
        if (e_->out->put(ch) < 0) vesk_io_abort(c_, e_);
    }
    void putUint(uint64_t v) {
        char* p = room(24);
        commit(vesk_format_uint(p, v));
    }
    void putQuoted(const char* s);

  private:
    char* roomAfterFlush(size_t n);
    void commitScratch(char* end);
    // "<position-serial>" or "$" for index 0, at p; the end.
    [[gnu::always_inline]] char* putOid(char* p, uint32_t index);
    // A line's start: the line feed and the indentation of `depth`.
    // `depth` is at most kMaxIndent; the room asked for holds 16 bytes
    // after the line feed at least.
    static char* putIndent(char* p, uint32_t depth) {
        *p++ = '\n';
        if (depth <= 16)
            std::memcpy(p, kTabs.data(), 16);
        else
            std::memcpy(p, kTabs.data(), depth);
        return p + depth;
    }
    void writeValue(void* slot, VeskAttribute* a, VeskObject* owner, int32_t index) {
        const VeskNodeType k = vesk_io_node_type(a);
        if (isObjectKind(k))
            writeReference(vesk_io_slot_object(slot, a), a, owner, index);
        else
            c_->write[k < 32 ? static_cast<uint32_t>(k) : 0u](c_, e_, slot, a, owner, index);
    }
    // Objects written per extent: the last walk over the design passes over
    // extents written whole (most are: objects are reached through others).
    void countWritten(VeskObject* v) {
        VeskExtent* x = v->extent();
        ExtentCount& c = extentCounts_[(reinterpret_cast<uintptr_t>(x) >> 6) & 7];
        if (c.extent != x) c = {x, &writtenIn_[x]};
        ++*c.count;
    }
    bool writtenWhole(VeskExtent* x) {
        auto it = writtenIn_.find(x);
        return x && it != writtenIn_.end() && it->second >= x->count;
    }
    // Whether the object's class is VeskAggregate or derives from it (the
    // class last found so kept).
    bool isAggregateClass(VeskObject* v);
    // The lines of the domain, found on first use.
    const DomainLines* linesOf(VeskDomain* d);
    // Writes the reals of an aggregate frame whose elements sit in one
    // buffer of doubles; false when the frame is not such.
    bool writeReals(WriteFrame& f);
    // The value of a line after its name, at p in room that holds a real:
    // reals in place, the rest through the codec's function for the node
    // type.
    [[gnu::always_inline]] void writeLineValue(char* p, void* slot, VeskAttribute* a, VeskNodeType k, VeskObject* owner,
                                               int32_t index);
    void external(const char* name, uint32_t oid);
    // Writes the object's opening and pushes its content; its lines are
    // indented by `depth`. define() enters the object in the written set,
    // open() is for one entered already.
    void define(VeskObject* v, uint32_t depth);
    void open(VeskObject* v, uint32_t depth);
    // Writes the values of the frames above `base` on the stack, closing
    // and popping each frame when it is done.
    void run(size_t base);
    void markForFile(VeskDesign* design);

    IORoot* c_;
    VeskIOEnv* e_;
    VeskIOObjectSet written_;
    std::vector<WriteFrame> stack_;
    std::unordered_map<VeskDomain*, std::unique_ptr<DomainLines>> domains_;
    // By the domain's address: most objects have a domain met just before.
    const DomainLines* recent_[8] = {};
    bool designValues_ = false;  // the values being written are the design object's
    uint32_t depth_ = 0;         // indentation of the lines being written
    uint32_t domainDepth_ = 0;
    // The text "<position-" of prefixes written, by the low bits of their
    // table position: objects come in runs under a few prefixes (a point
    // and its coordinate list take turns).
    struct PrefixText {
        uint32_t position = UINT32_MAX;
        uint32_t length = 0;
        char text[16] = {};
    };
    PrefixText prefixes_[16];
    VeskTypePtr* aggregateClass_ = nullptr;
    struct ExtentCount {
        VeskExtent* extent = nullptr;
        int32_t* count = nullptr;
    };
    std::unordered_map<VeskExtent*, int32_t> writtenIn_;
    ExtentCount extentCounts_[8];  // by the extent's address
    bool scratchInUse_ = false;
    char scratch_[kRoom];
};

char* TextWriter::roomAfterFlush(size_t n) {
    VeskOutputStream* s = e_->out;
    if (s->flush() != 0) vesk_io_abort(c_, e_);
    if (s->capacity - s->length >= n) return s->buffer + s->length;
    scratchInUse_ = true;
    return scratch_;
}

void TextWriter::commitScratch(char* end) {
    scratchInUse_ = false;
    put(scratch_, static_cast<size_t>(end - scratch_));
}

void writeReferenceFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* owner, int32_t index) {
    static_cast<TextWriter*>(e->engine)->writeReference(vesk_io_slot_object(s, a), a, owner, index);
}

inline char* TextWriter::putOid(char* p, uint32_t index) {
    if (index == 0) {
        *p = '$';
        return p + 1;
    }
    const uint32_t position = index >> kVeskOidSerialBits;
    PrefixText& cached = prefixes_[position & 15];
    if (cached.position != position) {
        VeskOIDTable* table = vesk_interface().oidTable();
        VeskOIDPrefix* record = table->recordOf(index);
        if (!record || !table->isMarked(record)) vesk_io_fail(c_, e_, "Corrupted Object Identifier");
        cached.text[0] = '<';
        char* end = vesk_format_uint(cached.text + 1, record->markPosition >> kVeskOidSerialBits);
        *end++ = '-';
        cached.length = static_cast<uint32_t>(end - cached.text);
        cached.position = position;
    }
    std::memcpy(p, cached.text, sizeof cached.text);
    p = putSerial(p + cached.length, index & kVeskOidSerialMask);
    *p = '>';
    return p + 1;
}

void TextWriter::putQuoted(const char* s) {
    // Strings without a byte to escape, the common case, in one piece.
    size_t n = 0;
    for (;; ++n) {
        const auto b = static_cast<unsigned char>(s[n]);
        if (b < 0x20 || b > 0x7E || b == '"' || b == '\\') break;
    }
    if (s[n] == '\0' && n + 2 <= kRoom) {
        char* p = room(n + 2);
        *p++ = '"';
        std::memcpy(p, s, n);
        p += n;
        *p++ = '"';
        commit(p);
        return;
    }
    putChar('"');
    const char* run = s;
    for (const char* p = s + n; *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        const char* esc = nullptr;
        switch (b) {
            case '"': esc = "\\\""; break;
            case '\\': esc = "\\\\"; break;
            case '\b': esc = "\\b"; break;
            case '\t': esc = "\\t"; break;
            case '\n': esc = "\\n"; break;
            case '\v': esc = "\\v"; break;
            case '\f': esc = "\\f"; break;
            default:
                if (b >= 0x20 && b <= 0x7E) continue;
                break;
        }
        put(run, static_cast<size_t>(p - run));
        run = p + 1;
        if (esc) {
            put(esc, 2);
            continue;
        }
        // Octal without leading zeros, but always three digits when an octal
        // digit follows, so that the reader's greedy decoding is exact.
        char buf[5] = {'\\'};
        int k = 1;
        if (isOctal(p[1]) || b >= 0100) buf[k++] = static_cast<char>('0' + (b >> 6));
        if (isOctal(p[1]) || b >= 010) buf[k++] = static_cast<char>('0' + ((b >> 3) & 7));
        buf[k++] = static_cast<char>('0' + (b & 7));
        put(buf, static_cast<size_t>(k));
    }
    put(run, std::strlen(run));
    putChar('"');
}

void TextWriter::external(const char* name, uint32_t oid) {
    putChar('<');
    putChar('"');
    put(vesk_str_or(name, ""));
    putChar('"');
    if (oid) {
        putChar(' ');
        VeskOIDTable* table = vesk_interface().oidTable();
        VeskOIDPrefix* record = table->recordOf(oid);
        if (!record || !table->isMarked(record)) vesk_io_fail(c_, e_, "Corrupted Object Identifier");
        putUint(record->markPosition >> kVeskOidSerialBits);
        putChar('-');
        putUint(oid & kVeskOidSerialMask);
    }
    putChar('>');
}

void TextWriter::writeReference(VeskObject* v, VeskAttribute* a, VeskObject* owner, int32_t index) {
    if (!v) {
        putChar('$');
        return;
    }
    if (vesk_is_unresolved(v)) {
        VeskExternal* r = owner ? vesk_external_ref_find(owner, a, index) : nullptr;
        if (!r) vesk_io_fail(c_, e_, "No reference found");
        external(r->designName, r->oid);
        return;
    }
    VeskDesign* home = designOf(v);
    if (!home || home->isTrash()) {
        if (vesk_io_is_design(v)) {
            external(static_cast<VeskDesign*>(v)->name(), 0);
            return;
        }
        vesk_warning(vesk_io_messages(), "Nonpersistant or deleted object found, written as NULL");
        putChar('$');
        return;
    }
    if (home != e_->design) {
        external(home->name(), vesk_oid_ensure(vesk_interface().oidTable(), v));
        return;
    }
    if (designValues_) {
        if (written_.contains(v) || !designValueInline(a)) {
            writeOid(v->oid());
            return;
        }
        define(v, depth_ + 1);
        return;
    }
    if (!written_.insert(v)) {
        writeOid(v->oid());
        return;
    }
    open(v, depth_ + 1);
}

void TextWriter::define(VeskObject* v, uint32_t depth) {
    written_.insert(v);
    open(v, depth);
}

void TextWriter::open(VeskObject* v, uint32_t depth) {
    countWritten(v);
    VeskDomain* d = domainOf(v);
    if (!d) vesk_io_fail(c_, e_, "bad type");
    const DomainLines* lines = linesOf(d);
    const bool named = !lines->ownDesign || written_.contains(d);
    const size_t need = kOidRoom + 2 + (lines->nameLength < 16 ? 16 : lines->nameLength);
    char* p = room(named && need <= kRoom ? need : kOidRoom + 2);
    *p++ = '(';
    p = putOid(p, v->oid());
    *p++ = ' ';
    if (named && need <= kRoom) {
        std::memcpy(p, lines->name, lines->nameLength <= 16 ? 16 : lines->nameLength);
        commit(p + lines->nameLength);
    } else if (named) {
        commit(p);
        put(lines->name, lines->nameLength);
    } else {
        commit(p);
        // A domain of the design itself, not written yet: its definition
        // stands for the name (a short, bounded nesting).
        if (++domainDepth_ > kVeskIOMaxDomainDepth) vesk_io_fail(c_, e_, "bad type");
        const uint32_t saved = depth_;
        const size_t base = stack_.size();
        depth_ = depth;
        define(d, depth + 1);
        run(base);
        depth_ = saved;
        --domainDepth_;
    }
    if (const char* comment = v->managers() ? v->comment() : nullptr) {
        // After the domain: the reader gives it back to the object. A "*/"
        // inside would end it early and is written "* /".
        put(" /*", 3);
        for (const char* q = comment; *q; ++q) {
            putChar(*q);
            if (q[0] == '*' && q[1] == '/') putChar(' ');
        }
        put("*/", 2);
    }
    if (!lines->writable) vesk_io_fail(c_, e_, "bad type");
    WriteFrame f{v, lines, nullptr, 0, 0, depth, 0, nullptr, {}};
    switch (lines->kind) {
        case kVeskNodeEntity: f.count = static_cast<uint32_t>(lines->lines.size()); break;
        case kVeskNodeSelect: {
            auto* u = static_cast<VeskUnion*>(vesk_cast(v, &VeskUnion::typePtr));
            f.element = u ? u->chosenAttribute() : nullptr;
            f.count = f.element ? 1 : 0;
            break;
        }
        case kVeskNodeAggregate:
            f.element = lines->element;
            f.count = f.element ? v->size() : 0;
            if (f.count && isAggregateClass(v)) {
                f.elements = static_cast<uint8_t*>(v->data());
                f.elementSize = v->elementSize();
            }
            break;
        default: break;
    }
    stack_.push_back(f);
}

bool TextWriter::isAggregateClass(VeskObject* v) {
    VeskTypePtr* cell = v->getTypePtr();
    if (cell == aggregateClass_) return true;
    if (!v->isaType(&VeskAggregate::typePtr)) return false;
    aggregateClass_ = cell;
    return true;
}

const DomainLines* TextWriter::linesOf(VeskDomain* d) {
    const size_t slot = (reinterpret_cast<uintptr_t>(d) >> 4) & 7;
    if (recent_[slot] && recent_[slot]->domain == d) return recent_[slot];
    std::unique_ptr<DomainLines>& entry = domains_[d];
    if (!entry) {
        // What vesk_io_frame_for_write finds for each object.
        std::vector<size_t> offsets;
        entry = std::make_unique<DomainLines>();
        entry->domain = d;
        entry->kind = vesk_domain_node_type(d);
        entry->ownDesign = d->design() == e_->design;
        const char* name = vesk_str_or(d->name(), "");
        entry->nameLength = static_cast<uint32_t>(std::strlen(name));
        switch (entry->kind) {
            case kVeskNodeEntity: {
                entry->writable = d->checkActive();
                ListOfVeskAttribute* all = entry->writable ? d->allAttributes() : nullptr;
                const uint32_t n = all ? all->count() : 0;
                for (uint32_t i = 0; i < n; ++i) {
                    VeskAttribute* a = all->at(static_cast<int32_t>(i));
                    const char* name = vesk_str_or(a ? a->name() : nullptr, "");
                    const size_t length = std::strlen(name);
                    offsets.push_back(entry->names.size());
                    entry->names.append(name, length);
                    const int32_t offset = a && !a->isOverflow() ? a->slotOffset() : -1;
                    entry->lines.push_back(
                        {a, nullptr, static_cast<uint32_t>(length), vesk_io_node_type(a), offset});
                }
                break;
            }
            case kVeskNodeAggregate:
                entry->element = vesk_io_element_attribute(d);
                entry->elementNode = vesk_io_node_type(entry->element);
                entry->writable = true;
                break;
            case kVeskNodeSelect:
            case kVeskNodeObject: entry->writable = true; break;
            default: break;
        }
        const size_t nameAt = entry->names.size();
        entry->names.append(name, entry->nameLength);
        entry->names.append(16, '\0');
        for (size_t i = 0; i < entry->lines.size(); ++i) entry->lines[i].name = entry->names.data() + offsets[i];
        entry->name = entry->names.data() + nameAt;
    }
    recent_[slot] = entry.get();
    return entry.get();
}

bool TextWriter::writeReals(WriteFrame& f) {
    if (f.domain->elementNode != kVeskNodeDouble || c_->write[kVeskNodeDouble] != writeRealFn || !f.elements ||
        f.elementSize != sizeof(double))
        return false;
    const uint32_t depth = f.depth < kMaxIndent ? f.depth : kMaxIndent;
    for (uint32_t i = f.next; i < f.count; ++i) {
        double v;
        std::memcpy(&v, f.elements + static_cast<size_t>(i) * sizeof v, sizeof v);
        char* p = putIndent(room(17 + depth + kRealRoom), depth);
        commit(vesk_real_text17(p, p + kRealRoom, v));
    }
    f.next = f.count;
    return true;
}

inline void TextWriter::writeLineValue(char* p, void* slot, VeskAttribute* a, VeskNodeType k, VeskObject* owner,
                                int32_t index) {
    if (k == kVeskNodeDouble && c_->write[kVeskNodeDouble] == writeRealFn) {
        double v;
        std::memcpy(&v, slot, sizeof v);
        commit(vesk_real_text17(p, p + kRealRoom, v));
        return;
    }
    if (k == kVeskNodeString && c_->write[kVeskNodeString] == writeString) {
        // A short string without a byte to escape (names, mostly empty)
        // in the room the line has; the rest through putQuoted.
        const char* text;
        std::memcpy(&text, slot, sizeof text);
        if (!text) {
            *p = '$';
            commit(p + 1);
            return;
        }
        size_t n = 0;
        for (; n + 2 < kRealRoom; ++n) {
            const auto b = static_cast<unsigned char>(text[n]);
            if (b < 0x20 || b > 0x7E || b == '"' || b == '\\') break;
        }
        if (text[n] == '\0') {
            *p++ = '"';
            std::memcpy(p, text, n);
            p[n] = '"';
            commit(p + n + 1);
            return;
        }
        commit(p);
        putQuoted(text);
        return;
    }
    commit(p);
    if (isObjectKind(k))
        writeReference(vesk_io_slot_object(slot, a), a, owner, index);
    else
        c_->write[k < 32 ? static_cast<uint32_t>(k) : 0u](c_, e_, slot, a, owner, index);
}

void TextWriter::run(size_t base) {
    // Values without a slot read as zero; large enough for every primitive.
    alignas(16) static uint8_t zeroSlot[16];
    while (stack_.size() > base) {
        WriteFrame& f = stack_.back();
        if (f.next >= f.count) {
            putChar(')');
            stack_.pop_back();
            continue;
        }
        const VeskNodeType kind = f.domain->kind;
        if (kind == kVeskNodeAggregate && f.next == 0 && writeReals(f)) continue;
        // The value as vesk_io_frame_next gives it.
        const uint32_t i = f.next++;
        VeskObject* owner = f.object;
        VeskAttribute* a;
        VeskNodeType node;
        void* slot;
        int32_t index = 0;
        const char* name = nullptr;  // 16 bytes readable
        uint32_t nameLength = 0;
        if (kind == kVeskNodeEntity) {
            const DomainLines::Line& line = f.domain->lines[i];
            a = line.attribute;
            node = line.node;
            slot = line.offset >= 0 ? reinterpret_cast<char*>(owner) + line.offset
                                    : a ? a->slotAddress(owner) : nullptr;
            name = line.name;
            nameLength = line.nameLength;
        } else if (kind == kVeskNodeAggregate) {
            a = f.element;
            node = f.domain->elementNode;
            index = static_cast<int32_t>(i);
            slot = f.elements ? f.elements + static_cast<size_t>(i) * f.elementSize : owner->slotAddress(a, index);
        } else {
            a = f.element;
            node = vesk_io_node_type(a);
            slot = owner->slotAddress(a, 0);
        }
        if (!slot) {
            std::memset(zeroSlot, 0, sizeof zeroSlot);
            slot = zeroSlot;
        }
        depth_ = f.depth;
        const uint32_t depth = f.depth < kMaxIndent ? f.depth : kMaxIndent;
        const size_t need = 1 + (depth < 16 ? 16 : depth) + (nameLength < 16 ? 16 : nameLength) + 2 + kRealRoom;
        if (kind != kVeskNodeSelect && need <= kRoom) {
            char* p = putIndent(room(need), depth);
            if (name) {
                if (nameLength <= 16)
                    std::memcpy(p, name, 16);
                else
                    std::memcpy(p, name, nameLength);
                p += nameLength;
                *p++ = ':';
                *p++ = ' ';
            }
            writeLineValue(p, slot, a, node, owner, index);
            continue;
        }
        // A select's line, or a name too long for one request: the value
        // still finds room for a real after the name.
        char* p = putIndent(room(17 + depth + kRealRoom), depth);
        if (kind != kVeskNodeAggregate) {
            commit(p);
            if (kind == kVeskNodeSelect) name = vesk_str_or(a ? a->name() : nullptr, "");
            put(name, kind == kVeskNodeSelect ? std::strlen(name) : nameLength);
            p = room(2 + kRealRoom);
            *p++ = ':';
            *p++ = ' ';
        }
        writeLineValue(p, slot, a, node, owner, index);
    }
}

void TextWriter::markForFile(VeskDesign* design) {
    VeskOIDTable* table = vesk_interface().oidTable();
    table->beginMarkPass();
    table->markDesign(design);
    // What markDesign leaves out: external records, and the objects of
    // other designs the design object itself refers to.
    uint32_t lastPosition = UINT32_MAX;  // of the prefix marked last: objects come in runs
    auto mark = [&](uint32_t oid) {
        const uint32_t position = oid >> kVeskOidSerialBits;
        if (oid == 0 || position == lastPosition) return;
        if (VeskOIDPrefix* r = table->recordOf(oid)) table->markPrefix(r);
        lastPosition = position;
    };
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.sectionType(0);
    while (VeskObject* o = cursor.next()) {
        mark(o->oid());
        if (!o->managers()) continue;
        if (auto* m = static_cast<VeskExternalManager*>(o->findManager(kVeskExternalManagerCode)))
            for (VeskExternal* r = m->first; r; r = r->next) mark(r->oid);
    }
    if (auto* m = static_cast<VeskExternalManager*>(design->findManager(kVeskExternalManagerCode)))
        for (VeskExternal* r = m->first; r; r = r->next) mark(r->oid);
    VeskDomain* d = vesk_object_domain(design);
    ListOfVeskAttribute* all = d ? d->allAttributes() : nullptr;
    for (uint32_t i = 0; all && i < all->count(); ++i) {
        VeskAttribute* a = all->at(static_cast<int32_t>(i));
        if (!a || !isObjectKind(a->nodeType())) continue;
        void* slot = a->slotAddress(design);
        VeskObject* v = slot ? vesk_io_slot_object(slot, a) : nullptr;
        if (v && !vesk_is_unresolved(v) && v->design() && v->design() != design)
            mark(vesk_oid_ensure(table, v));
    }
    // Positions in table order: the order in which a process met the
    // prefixes, which a file read back keeps, so a design read writes the
    // same positions again.
    uint32_t next = 0;
    for (uint32_t i = 0; i < table->count(); ++i)
        if (VeskOIDPrefix* r = table->record(i); r && table->isMarked(r))
            r->markPosition = next++ << kVeskOidSerialBits;
}

void TextWriter::writeDesign(VeskDesign* design) {
    VeskOIDTable* table = vesk_interface().oidTable();
    vesk_oid_assign_all(table, design);
    markForFile(design);
    put(kFirstLine);
    put("\nVESK_OIDS (\n");
    for (uint32_t i = 0; i < table->count(); ++i) {
        VeskOIDPrefix* r = table->record(i);
        if (!r || !table->isMarked(r)) continue;
        char text[kVeskOidTextSize];
        if (!table->format(r->index, text)) continue;
        put("\t(");
        putUint(r->markPosition >> kVeskOidSerialBits);
        put(" = ");
        put(text);
        put(")\n");
    }
    put(")\n");

    VeskDomain* d = vesk_object_domain(design);
    if (!d || !d->checkActive()) vesk_io_fail(c_, e_, "bad type");
    if (d->design() == design && design != vesk_default_schema())
        vesk_io_fail(c_, e_, "Design \"%s\" contains its own domain.", vesk_str_or(design->name(), ""));
    written_.insert(design);
    put("\nVESK_DESIGN (");
    put(vesk_str_or(d->name(), ""));
    VeskIOFrame f = vesk_io_design_frame(design, d, 1);
    for (;;) {
        void* slot;
        VeskAttribute* a;
        int32_t index;
        if (!vesk_io_frame_next(&f, &slot, &a, &index)) break;
        put("\n\t");
        put(vesk_str_or(a ? a->name() : nullptr, ""));
        put(": ", 2);
        depth_ = 1;
        designValues_ = true;
        writeValue(slot, a, design, index);
        designValues_ = false;
        run(0);
    }
    put("\n)\n");

    put("\nSTEP_OBJECTS (\n");
    auto entry = [&](VeskObject* o) {
        putChar('\t');
        define(o, 2);
        run(0);
        putChar('\n');
    };
    for (uint32_t i = 0; f.attributes && i < f.attributes->count(); ++i) {
        VeskAttribute* a = f.attributes->at(static_cast<int32_t>(i));
        if (!a || a->nodeType() <= kVeskNodeMismatched || design->isForeignRef(a, 0)) continue;
        void* slot = a->slotAddress(design);
        VeskObject* v = slot ? vesk_io_slot_object(slot, a) : nullptr;
        if (v && !vesk_is_unresolved(v) && v->design() == design && !written_.contains(v)) entry(v);
    }
    VeskCursor cursor;
    cursor.traverse(design);
    VeskExtent* extent = nullptr;
    while (VeskObject* o = cursor.next()) {
        if (o->extent() != extent) {
            extent = o->extent();
            if (writtenWhole(extent)) {
                cursor.skipExtent();
                continue;
            }
        }
        if (!written_.contains(o)) entry(o);
    }
    put("\n)\n");
}

void TextWriter::writePart(VeskObject* object) {
    VeskOIDTable* table = vesk_interface().oidTable();
    if (VeskDesign* d = object->design()) {
        vesk_oid_ensure(table, object);
        markForFile(d);
    }
    putChar('\n');
    if (object->design() == e_->design && object->design()) {
        define(object, 1);
        run(0);
    } else {
        writeReference(object, nullptr, nullptr, 0);
    }
    put("\n\n");
}

// ---- Text value functions ---------------------------------------------------------------

TextWriter* writerOf(VeskIOEnv* e) { return static_cast<TextWriter*>(e->engine); }

void writeLogical(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const uint8_t v = *static_cast<uint8_t*>(s);
    writerOf(e)->put(v == 0 ? "FALSE" : v == 1 ? "TRUE" : v == kVeskUnsetLogical ? "$" : "UNKNOWN");
}
void writeInteger(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    int32_t v;
    std::memcpy(&v, s, 4);
    TextWriter* w = writerOf(e);
    char* p = w->room(16);
    w->commit(vesk_format_int(p, v));
}
void writeRealFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    double v;
    std::memcpy(&v, s, sizeof v);
    TextWriter* w = writerOf(e);
    char* p = w->room(kRealRoom);
    w->commit(vesk_real_text17(p, p + kRealRoom, v));
}
void writeFloat(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    float v;
    std::memcpy(&v, s, sizeof v);
    TextWriter* w = writerOf(e);
    char* p = w->room(kRealRoom);
    w->commit(std::to_chars(p, p + kRealRoom, v, std::chars_format::general, 9).ptr);
}
void writeString(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const char* text;
    std::memcpy(&text, s, sizeof text);
    if (!text)
        writerOf(e)->putChar('$');
    else
        writerOf(e)->putQuoted(text);
}
void writeOidFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    uint32_t v;
    std::memcpy(&v, s, 4);
    writerOf(e)->writeOid(v);
}

// ---- Reader ------------------------------------------------------------------------------

class TextReader {
  public:
    TextReader(IORoot* codec, VeskIOEnv* env, const char* name) : c_(codec), e_(env), t(codec, env, name) {
        env->engine = this;
    }

    VeskDesign* readDesign(const char* name);
    // The value of the current token into the slot (object kinds only);
    // a definition pushes its content.
    void readReference(void* slot, VeskAttribute* a, VeskObject* owner, int32_t index);
    // "Problems reading ..." for the current token; the slot gets `value`.
    void problem(const char* kind, VeskAttribute* a);
    VeskDesign* made() const { return made_; }
    // The text stored in the design being read; every empty one shares one
    // stored text, as in the exchange-file reader.
    char* storeText(IORoot* c, VeskIOEnv* e, std::string_view text) {
        if (!text.empty()) return vesk_io_store_string(c, e, text.data(), text.size());
        if (!emptyText_ || emptyTextDesign_ != e->design) {
            emptyText_ = vesk_io_store_string(c, e, "", 0);
            emptyTextDesign_ = e->design;
        }
        return emptyText_;
    }

  private:
    void readOids();
    // After the "(" of a definition: reads the header, makes the object and
    // pushes its content; null when the definition was skipped.
    VeskObject* define(void* slot, VeskAttribute* a);
    // Reads the lines of the frames on the stack down to `base`.
    void run(uint32_t base);
    // Skips tokens until the parenthesis depth falls below `depth`.
    void skipTo(int32_t depth);
    void skipValue();
    void inform(const char* format, const char* a, const char* b = "");

    IORoot* c_;
    VeskIOEnv* e_;
    VeskDesign* made_ = nullptr;
    char* emptyText_ = nullptr;
    VeskDesign* emptyTextDesign_ = nullptr;
    VeskOIDTable* const oidTable_ = vesk_interface().oidTable();
    struct DomainEntry {
        VeskDomain* domain = nullptr;
        const std::string* name = nullptr;  // the key it is found under
        // Its type's create function once the domain passed the checks of
        // VeskDomain::newObject (active, no primitive, a create function),
        // which hold for the whole read; null before.
        VeskCreateFn create = nullptr;
        // Aggregates, once the first was made: its element attribute, the
        // offset of the VeskAggregate view in the object, Frame::direct.
        bool aggregateKnown = false;
        VeskAttribute* element = nullptr;
        ptrdiff_t aggregateOffset = 0;
        VeskNodeType direct = kVeskNodeUnset;
        // The names of its attributes, in order, when no two of them differ
        // in case only (see Frame::byOrder); else empty.
        std::vector<std::string_view> byOrder;
    };
    // A frame of the walk with what its values need every time.
    struct Frame {
        VeskIOFrame io;
        VeskAggregate* aggregate = nullptr;  // aggregate: the object as one
        // Aggregate: the element kind whose plain values go straight into
        // the next slot (doubles, references), else kVeskNodeUnset.
        VeskNodeType direct = kVeskNodeUnset;
        // Entity: the attribute the next line most likely names (files
        // give them in order), usable when no two attribute names of the
        // domain differ in case only, so that an exact match is the one
        // the search by name would find.
        uint32_t hint = 0;
        const DomainEntry* byOrder = nullptr;
    };
    // The domain named by the current token (null when none); looked up
    // once per name.
    DomainEntry* domainNamed();
    // The attribute of an entity frame named by the current name token.
    VeskAttribute* attributeNamed(Frame& f);

    // The environment's OID placer, aimed at the design read into.
    VeskOIDPlacer& placer();

    std::vector<Frame> stack_;
    VeskIorefTable oids_;
    VeskIorefTable locals_;
    std::unordered_map<std::string, DomainEntry> domains_;
    DomainEntry* recent_[64] = {};  // by a hash of the name: entries of domains_

  public:
    Tokenizer t;
    VeskVectorOf<VeskObject*> topLevel;
};

TextReader* readerOf(VeskIOEnv* e) { return static_cast<TextReader*>(e->engine); }

void TextReader::inform(const char* format, const char* a, const char* b) {
    static VeskMessage m{0, kVeskInformation, nullptr, nullptr};
    m.format = format;
    vesk_report_message(vesk_io_messages(), &m, a, b);
}

void TextReader::problem(const char* kind, VeskAttribute* a) {
    if (t.kind != kDollar) inform("Problems reading %s in attribute \"%s\".", kind, vesk_str_or(a ? a->name() : nullptr, ""));
}

void readLogical(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject*, int32_t) {
    TextReader* r = readerOf(e);
    Tokenizer& t = r->t;
    auto* slot = static_cast<uint8_t*>(s);
    if (t.kind == kName) {
        const char* n = t.textZ();
        if (vesk_strcasecmp(n, "TRUE") == 0)
            *slot = 1;
        else if (vesk_strcasecmp(n, "FALSE") == 0)
            *slot = 0;
        else if (vesk_strcasecmp(n, "UNKNOWN") == 0)
            *slot = 2;
        else {
            static VeskMessage m{0, kVeskInformation, "Unknown enum \"%s\" for boolean in attribute \"%s\".", nullptr};
            vesk_report_message(vesk_io_messages(), &m, n, vesk_str_or(a ? a->name() : nullptr, ""));
        }
    } else if (t.kind == kInteger) {
        *slot = t.integer != 0 ? 1 : 0;
    } else {
        r->problem("boolean", a);
        *slot = t.kind == kDollar ? kVeskUnsetLogical : 0;
    }
    t.next();
}

void readInteger(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject*, int32_t) {
    TextReader* r = readerOf(e);
    Tokenizer& t = r->t;
    int32_t v;
    if (t.kind == kInteger && !t.integerOverflow && t.integer >= INT32_MIN && t.integer <= INT32_MAX) {
        v = static_cast<int32_t>(t.integer);
    } else if (t.kind == kReal && t.real >= INT32_MIN && t.real <= INT32_MAX) {
        v = static_cast<int32_t>(t.real);
    } else {
        r->problem("integer", a);
        v = t.kind == kDollar ? kVeskUnsetInt : 0;
    }
    std::memcpy(s, &v, 4);
    t.next();
}

template <typename T>
void readRealT(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject*, int32_t) {
    TextReader* r = readerOf(e);
    Tokenizer& t = r->t;
    T v = 0;
    if (t.kind == kReal || t.kind == kInteger) {
        if constexpr (sizeof(T) == sizeof(double)) {
            v = t.value;
        } else {
            // From the text itself: a float read through a double could round twice.
            const std::string_view text = t.text();
            const char* b = text.data();
            if (*b == '+') ++b;
            if (std::from_chars(b, text.data() + text.size(), v).ec != std::errc()) v = static_cast<T>(t.real);
        }
    } else {
        r->problem("real", a);
        if (t.kind == kDollar) v = sizeof(T) == 8 ? static_cast<T>(kVeskUnsetReal) : T(0);
    }
    std::memcpy(s, &v, sizeof v);
    t.next();
}

void readString(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject*, int32_t) {
    TextReader* r = readerOf(e);
    Tokenizer& t = r->t;
    char* v = nullptr;
    if (t.kind == kString)
        v = r->storeText(c, e, t.text());
    else
        r->problem("string", a);
    std::memcpy(s, &v, sizeof v);
    t.next();
}

void readOidFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject*, int32_t) {
    TextReader* r = readerOf(e);
    Tokenizer& t = r->t;
    uint32_t v = 0;
    if (t.kind == kOid || t.kind == kExternalRef)
        v = t.oid;
    else if (t.kind == kLocal)
        v = t.local;
    else
        r->problem("OID", a);
    std::memcpy(s, &v, 4);
    t.next();
}

void readReferenceFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* owner, int32_t index) {
    readerOf(e)->readReference(s, a, owner, index);
}

void TextReader::skipTo(int32_t depth) {
    while (t.depth >= depth && t.kind != kEnd) t.next();
}

void TextReader::skipValue() {
    if (t.kind == kOpen)
        skipTo(t.depth);
    t.next();
}

void TextReader::readReference(void* slot, VeskAttribute* a, VeskObject* owner, int32_t index) {
    VeskTypePtr* cell = a ? a->slotType() : nullptr;
    auto store = [&](VeskObject* o) {
        if (a)
            vesk_store_object(slot, o, cell);
        else
            std::memcpy(slot, &o, sizeof o);
    };
    switch (t.kind) {
        case kDollar:
            store(nullptr);
            t.next();
            return;
        case kOid:
        case kLocal: {
            const bool byOid = t.kind == kOid;
            VeskObject* o = byOid ? e_->design->findById(t.oid) : nullptr;
            if (!o) {
                VeskIorefTable& table = byOid ? oids_ : locals_;
                vesk_ioref ref = table.findOrAdd(byOid ? t.oid : t.local);
                if (!ref) {
                    vesk_report(vesk_io_messages(), 2);
                    vesk_io_abort(c_, e_);
                }
                if (ref.isRead()) {
                    o = ref.object();
                } else {
                    store(nullptr);
                    ref.addPending(table.pool(), slot, a, owner, index, 0);
                    t.next();
                    return;
                }
            }
            store(o);
            t.next();
            return;
        }
        case kExternalRef: {
            if (t.text().empty()) {
                store(e_->design);
                t.next();
                return;
            }
            if (t.oid == 0)
                if (VeskDesign* whole = vesk_interface().findDesign(t.textZ())) {
                    store(whole);
                    t.next();
                    return;
                }
            if (!a || !owner) {
                store(nullptr);
                t.next();
                return;
            }
            char* name = vesk_io_store_string(c_, e_, t.text().data(), t.text().size());
            void* marker = vesk_unresolved_marker();
            std::memcpy(slot, &marker, sizeof marker);
            auto* r = new VeskExternal;
            vesk_external_ref_init(r, a, name, 0, index);
            r->oid = t.oid;
            vesk_external_ref_add(owner, r);
            t.next();
            return;
        }
        case kOpen: define(slot, a); return;
        default: vesk_io_fail(c_, e_, "Expecting an object type");
    }
}

VeskObject* TextReader::define(void* slot, VeskAttribute* a) {
    const int32_t depth = t.depth;  // of this definition's "("
    t.next();
    vesk_ioref ref;
    uint32_t oid = 0;
    char label[64];
    switch (t.kind) {
        case kOid: {
            oid = t.oid;
            if (VeskObject* existing = oidTable_ ? placer().find(oid) : nullptr) {
                std::snprintf(label, sizeof label, "%u-%u", oid >> kVeskOidSerialBits, oid & kVeskOidSerialMask);
                inform("Object <%s> already defined, skipping.", label);
                skipTo(depth);
                t.next();
                if (slot) {
                    if (a)
                        vesk_store_object(slot, existing, a->slotType());
                    else
                        std::memcpy(slot, &existing, sizeof existing);
                }
                return nullptr;
            }
            if (oids_.count()) ref = oids_.find(oid);
            break;
        }
        case kLocal:
            ref = locals_.findOrAdd(t.local);
            if (!ref) {
                vesk_report(vesk_io_messages(), 2);
                vesk_io_abort(c_, e_);
            }
            if (ref.isRead()) {
                std::snprintf(label, sizeof label, "%u", t.local);
                inform("Object <#%s> already defined, skipping.", label);
                skipTo(depth);
                t.next();
                return nullptr;
            }
            oid = vesk_oid_next(vesk_interface().oidTable(), e_->design);
            break;
        case kExternalRef:
            inform("OID <%s> is an external reference, skipping.", t.textZ());
            skipTo(depth);
            t.next();
            return nullptr;
        default: vesk_io_fail(c_, e_, "Object identifier missing.");
    }
    if (t.next() != kName) vesk_io_fail(c_, e_, "Domain name missing.");
    DomainEntry* entry = domainNamed();
    if (!entry) vesk_io_fail(c_, e_, "Unknown domain \"%s\".", t.textZ());
    VeskDomain* d = entry->domain;
    const VeskNodeType kind = vesk_domain_node_type(d);
    if (kind != kVeskNodeEntity && kind != kVeskNodeSelect && kind != kVeskNodeAggregate && kind != kVeskNodeObject)
        vesk_io_fail(c_, e_, "bad type");
    // Room for three elements, as the exchange-file reader gives (a point's
    // coordinates).
    const uint32_t capacity = kind == kVeskNodeAggregate ? 3 : 1;
    VeskObject* o;
    VeskDesign* home;
    if (entry->create && made_ && e_->design == made_) {
        // vesk_io_new_object with the domain's checks made once.
        o = entry->create(made_->dflt_section(), d, capacity);
        if (!o) {
            vesk_report(vesk_io_messages(), 2);
            vesk_io_abort(c_, e_);
        }
        home = o->design();
        if (home && home->referrerIndex()) vesk_note_unmarked_write(o);
    } else {
        o = vesk_io_new_object(c_, e_, d, 0, capacity);
        home = o->design();
    }
    // What vesk_io_new_object does with the OID.
    if (oid && oidTable_ && o->oid() == 0 && home == e_->design) {
        placer().put(oid, o);
        o->assignOid(oid);
    } else if (oid) {
        o->setOid(oid);
    }
    if (kind == kVeskNodeAggregate) o->resize(0, -1);
    if (slot) {
        if (a)
            vesk_store_object(slot, o, a->slotType());
        else
            std::memcpy(slot, &o, sizeof o);
    }
    // Nothing was added to the tables since the handle was taken.
    if (ref) ref.resolve(o);
    Frame& f = stack_.emplace_back();
    f.io.object = o;
    f.io.domain = d;
    f.io.kind = kind;
    f.io.depth = static_cast<uint32_t>(depth);
    if (kind == kVeskNodeEntity) {
        f.io.attributes = d->allAttributes();
        if (f.io.attributes && !entry->byOrder.empty()) f.byOrder = entry;
    }
    if (kind == kVeskNodeAggregate) {
        if (!entry->aggregateKnown) {
            // The same for every aggregate of the domain (one class, one layout).
            entry->element = vesk_io_element_attribute(d);
            if (!entry->element) vesk_io_fail(c_, e_, "bad type");
            void* view = vesk_cast(o, &VeskAggregate::typePtr);
            if (!view) vesk_io_fail(c_, e_, "bad type");
            entry->aggregateOffset = reinterpret_cast<char*>(view) - reinterpret_cast<char*>(o);
            auto* aggregate = static_cast<VeskAggregate*>(view);
            const VeskNodeType k = vesk_io_node_type(entry->element);
            if ((k == kVeskNodeDouble && aggregate->elementSize() == sizeof(double)) ||
                (isObjectKind(k) && aggregate->elementSize() == sizeof(void*)))
                entry->direct = k;
            entry->aggregateKnown = true;
        }
        f.io.element = entry->element;
        f.aggregate = static_cast<VeskAggregate*>(static_cast<void*>(reinterpret_cast<char*>(o) + entry->aggregateOffset));
        f.direct = entry->direct;
    }
    t.next();
    // A comment right after the domain is the object's.
    if (!t.comment.empty()) o->setComment(t.comment.c_str());
    return o;
}

VeskOIDPlacer& TextReader::placer() {
    if (e_->oids.design() != e_->design) e_->oids.reset(oidTable_, e_->design);
    return e_->oids;
}
TextReader::DomainEntry* TextReader::domainNamed() {
    const std::string_view name = t.text();
    const size_t n = name.size();
    DomainEntry*& cached = recent_[(n * 7 + static_cast<uint8_t>(name[0]) * 3 + static_cast<uint8_t>(name[n / 2]) +
                                    static_cast<uint8_t>(name[n - 1])) & 63];
    if (cached && cached->name->size() == n && sameBytes(cached->name->data(), name.data(), n)) return cached;
    auto [at, fresh] = domains_.try_emplace(t.textZ());
    DomainEntry& entry = at->second;
    if (!entry.domain) {
        entry.domain = vesk_find_domain(e_->design, t.textZ());
        if (!entry.domain) return nullptr;
        entry.name = &at->first;
        VeskDomain* d = entry.domain;
        VeskType* type = d->isActive() && !d->isPrimitive() ? d->type() : nullptr;
        entry.create = type ? type->create : nullptr;
        ListOfVeskAttribute* all = entry.domain->isActive() ? entry.domain->allAttributes() : nullptr;
        bool byOrder = all != nullptr;
        for (uint32_t i = 0; all && i < all->count() && byOrder; ++i) {
            VeskAttribute* x = all->at(static_cast<int32_t>(i));
            byOrder = x && x->name();
            for (uint32_t j = 0; j < i && byOrder; ++j)
                byOrder = vesk_strcasecmp(x->name(), all->at(static_cast<int32_t>(j))->name()) != 0;
            if (byOrder) entry.byOrder.emplace_back(x->name());
        }
        if (!byOrder) entry.byOrder.clear();
    }
    // Only a domain found under exactly this name may answer it again.
    if (vesk_str_or(entry.domain->name(), "") == name) cached = &entry;
    return &entry;
}

VeskAttribute* TextReader::attributeNamed(Frame& f) {
    ListOfVeskAttribute* all = f.io.attributes;
    if (f.byOrder && f.io.domain->isActive() && f.hint < f.byOrder->byOrder.size() && f.hint < all->count()) {
        const std::string_view expected = f.byOrder->byOrder[f.hint];
        const std::string_view name = t.text();
        if (expected.size() == name.size() && sameBytes(expected.data(), name.data(), name.size()))
            return all->at(static_cast<int32_t>(f.hint++));
    }
    VeskAttribute* a = f.io.domain->findTypeAttribute(t.textZ());
    if (a && f.byOrder)
        for (uint32_t i = 0; i < all->count(); ++i)
            if (all->at(static_cast<int32_t>(i)) == a) f.hint = i + 1;
    return a;
}

void TextReader::run(uint32_t base) {
    while (stack_.size() > base) {
        Frame& top = stack_.back();
        VeskIOFrame& f = top.io;
        if (t.kind == kClose && t.depth < static_cast<int32_t>(f.depth)) {
            vesk_io_frame_finish_read(&f);
            stack_.pop_back();
            t.next();
            continue;
        }
        if (t.kind == kEnd) vesk_io_fail(c_, e_, "Closing parenthesis not found.");
        VeskObject* owner = f.object;
        if (f.kind == kVeskNodeAggregate) {
            if (top.direct == kVeskNodeDouble && (t.kind == kReal || t.kind == kInteger)) {
                // A run of reals, each straight into the next slot: the
                // slots need no fresh fill first (the aggregate was noted as
                // written when it was made).
                do {
                    void* slot = top.aggregate->nextSlotFilled(f.nextIndex++, sizeof(double));
                    if (!slot) {
                        vesk_report(vesk_io_messages(), 2);
                        vesk_io_abort(c_, e_);
                    }
                    std::memcpy(slot, &t.value, sizeof(double));
                } while (t.next() == kReal || t.kind == kInteger);
                continue;
            }
            const uint32_t i = f.nextIndex++;
            // Values that always fill their whole slot need no fresh fill
            // first (the aggregate was noted as written when it was made).
            const bool direct = isObjectKind(top.direct) && (t.kind == kOid || t.kind == kLocal ||
                                                             t.kind == kDollar || t.kind == kExternalRef);
            void* slot = !top.aggregate ? nullptr
                         : direct       ? top.aggregate->nextSlotFilled(i, sizeof(void*))
                                        : top.aggregate->slotAddressGrow(i);
            if (!slot) {
                vesk_report(vesk_io_messages(), 2);
                vesk_io_abort(c_, e_);
            }
            const VeskNodeType k = vesk_io_node_type(f.element);
            c_->read[k < 32 ? static_cast<uint32_t>(k) : 0u](c_, e_, slot, f.element, owner,
                                                            static_cast<int32_t>(i));
            continue;
        }
        const int32_t objectDepth = static_cast<int32_t>(f.depth);
        VeskAttribute* a = t.kind == kName ? attributeNamed(top) : nullptr;
        if (!a) {
            inform("\"%s\" is not an attribute in \"%s\", skipping value", t.textZ(),
                   vesk_str_or(f.domain->name(), ""));
            if (t.next() == kColon) {
                t.next();
                skipValue();
            } else {
                skipTo(objectDepth);
            }
            continue;
        }
        if (t.next() != kColon) {
            inform("Separating colon missing.", "");
            skipTo(objectDepth);
            continue;
        }
        t.next();
        void* slot;
        if (f.kind == kVeskNodeSelect) {
            auto* u = static_cast<VeskUnion*>(vesk_cast(owner, &VeskUnion::typePtr));
            if (!u || !u->chooseAttribute(a)) vesk_io_fail(c_, e_, "Unknown type for OR Attribute.");
            slot = owner->slotAddress(a, 0);
        } else {
            slot = a->slotAddress(owner);
        }
        if (!slot) vesk_io_unknown_type(c_, e_, a, owner, true);
        const VeskNodeType k = vesk_io_node_type(a);
        const VeskIOReadFn read = c_->read[k < 32 ? static_cast<uint32_t>(k) : 0u];
        // The codec's own functions for the common values, without the call.
        if (read == readReferenceFn) {
            readReference(slot, a, owner, 0);
        } else if (read == readRealT<double> && (t.kind == kReal || t.kind == kInteger)) {
            std::memcpy(slot, &t.value, sizeof(double));
            t.next();
        } else if (read == readString && t.kind == kString) {
            char* text = storeText(c_, e_, t.text());
            std::memcpy(slot, &text, sizeof text);
            t.next();
        } else {
            read(c_, e_, slot, a, owner, 0);
        }
    }
}

void TextReader::readOids() {
    VeskOIDTable* table = vesk_interface().oidTable();
    const int32_t section = t.depth;
    while (t.next() != kClose) {
        if (t.kind == kEnd) vesk_io_fail(c_, e_, "Closing paren missing.");
        bool good = t.kind == kOpen;
        uint32_t position = 0;
        if (good) good = t.next() == kInteger && t.integer >= 0 && t.integer < kVeskOidMaxRecords;
        if (good) position = static_cast<uint32_t>(t.integer);
        if (good) good = t.next() == kEquals && t.next() == kHex;
        if (!good) {
            vesk_error(vesk_io_messages(), "Bad oid definition.");
            skipTo(section + 1);
            if (t.kind == kEnd) vesk_io_fail(c_, e_, "Closing paren missing.");
            continue;
        }
        VeskOIDPrefix* record = nullptr;
        if (!table->parsePrefix(t.textZ(), &record) || !record || record->index == 0) {
            vesk_report(vesk_io_messages(), 2011);
            vesk_io_abort(c_, e_);
        }
        if (!e_->setPrefix(position, record->index)) vesk_io_fail(c_, e_, "Bad oid definition.");
        if (t.next() != kClose) {
            vesk_error(vesk_io_messages(), "Closing paren missing.");
            continue;
        }
    }
}

VeskDesign* TextReader::readDesign(const char* name) {
    VeskTraceScope scope(&t.trace);
    if (t.next() != kOidsKeyword) vesk_io_fail(c_, e_, "\"VESK_OIDS\" keyword missing.");
    if (t.next() != kOpen) vesk_io_fail(c_, e_, "Opening paren missing.");
    readOids();
    if (t.next() != kDesignKeyword) vesk_io_fail(c_, e_, "\"VESK_DESIGN\" keyword missing.");
    if (t.next() != kOpen) vesk_io_fail(c_, e_, "Opening paren missing.");
    const int32_t designDepth = t.depth;
    if (t.next() != kName) vesk_io_fail(c_, e_, "Design domain missing.");
    VeskDomain* d = vesk_find_domain(vesk_default_schema(), t.textZ());
    if (!d) vesk_io_fail(c_, e_, "Domain \"%s\" not found.", t.textZ());
    made_ = vesk_io_make_design(c_, e_, d, name, "Domain \"%s\" is not a type of VeskDesign.");
    stack_.push_back(Frame{vesk_io_design_frame(made_, d, static_cast<uint32_t>(designDepth))});
    t.next();
    run(0);

    if (t.kind != kObjectsKeyword) vesk_io_fail(c_, e_, "\"STEP_OBJECTS\" keyword missing.");
    if (t.next() != kOpen) vesk_io_fail(c_, e_, "Opening paren missing.");
    t.next();
    for (;;) {
        if (t.kind == kClose) break;
        if (t.kind == kEnd) vesk_io_fail(c_, e_, "Closing parenthesis not found.");
        if (t.kind != kOpen) vesk_io_fail(c_, e_, "Must be an object definition.");
        VeskObject* o = nullptr;
        define(&o, nullptr);
        run(0);
        if (o) topLevel.append(o);
    }
    // References to objects the file never defined stay null.
    oids_.forEach([&](vesk_ioref r) {
        if (!r.isRead() && r.hasPending()) {
            char label[64];
            std::snprintf(label, sizeof label, "%u", r.id() & kVeskOidSerialMask);
            vesk_warning(vesk_io_messages(), "Object with serial %s referred to but not defined.", label);
        }
    });
    made_->endReading();
    return made_;
}

// ---- IOVesk ------------------------------------------------------------------------------

IOVesk::IOVesk() {
    setCodec(kVeskNodeBoolean, readLogical, writeLogical);
    setCodec(kVeskNodeLogical, readLogical, writeLogical);
    setCodec(kVeskNodeInt, readInteger, writeInteger);
    setCodec(kVeskNodeFloat, readRealT<float>, writeFloat);
    setCodec(kVeskNodeDouble, readRealT<double>, writeRealFn);
    setCodec(kVeskNodeString, readString, writeString);
    setCodec(kVeskNodeOid, readOidFn, writeOidFn);
    for (uint32_t k = kVeskNodeEntity; k <= kVeskNodeObject; ++k) setCodec(k, readReferenceFn, writeReferenceFn);
}

bool IOVesk::writeDesign(VeskOutputStream* stream, VeskDesign* design) {
    VeskIOEnv env(design);
    env.out = stream;
    VeskErrorFileTrace trace(design->name());
    VeskTraceScope scope(&trace);
    TextWriter writer(this, &env);
    return vesk_io_guard([&] { writer.writeDesign(design); }) && stream->flush() == 0;
}

void IOVesk::writePart(VeskOutputStream* stream, VeskObject* object) {
    VeskIOEnv env(object->design());
    env.out = stream;
    TextWriter writer(this, &env);
    vesk_io_guard([&] { writer.writePart(object); });
}

VeskDesign* IOVesk::readDesign(VeskInputStream* stream, const char* name) {
    VeskIOEnv env(vesk_default_schema());
    env.in = stream;
    TextReader reader(this, &env, name);
    VeskDesign* design = nullptr;
    if (!vesk_io_guard([&] { design = reader.readDesign(name); })) {
        delete reader.made();
        return nullptr;
    }
    // Objects the design's own attributes name come first in the file but
    // do not decide where their extents stand.
    VeskVectorOf<VeskObject*> ranked;
    VeskDomain* d = vesk_object_domain(design);
    ListOfVeskAttribute* all = d ? d->allAttributes() : nullptr;
    for (VeskObject* o : reader.topLevel) {
        bool designValue = false;
        for (uint32_t i = 0; all && i < all->count() && !designValue; ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            void* slot = a && isObjectKind(a->nodeType()) ? a->slotAddress(design) : nullptr;
            designValue = slot && vesk_io_slot_object(slot, a) == o;
        }
        if (!designValue) ranked.append(o);
    }
    vesk_io_order_extents(design, ranked);
    return design;
}

}  // namespace

IORoot* vesk_io_vesk() {
    static IOVesk codec;
    return &codec;
}

int vesk_text_format_write(VeskDesign* design, VeskOutputStream* stream) {
    return vesk_io_format_write(vesk_io_vesk(), design, stream);
}

VeskDesign* vesk_text_format_read(VeskInputStream* stream) {
    return vesk_io_format_read(vesk_io_vesk(), stream);
}

int vesk_text_format_write_part(VeskObject* object, VeskOutputStream* stream) {
    if (!object || !stream) return 1;
    vesk_io_vesk()->writePart(stream, object);
    return stream->flush() == 0 ? 0 : 1;
}

void vesk_install_native_formats() {
    if (VeskFormat* row = vesk_format_find("veskbin")) {
        row->reader = vesk_binary_format_read;
        row->writer = vesk_binary_format_write;
    }
    if (VeskFormat* row = vesk_format_find("vesktxt")) {
        row->reader = vesk_text_format_read;
        row->writer = vesk_text_format_write;
    }
    vesk_services().printObject = [](VeskObject* object) {
        VeskOutputFile out(stdout, "stdout");
        vesk_text_format_write_part(object, &out);
    };
}
