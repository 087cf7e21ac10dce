// Text forms of ISO 10303-21 values and the line-breaking writer.
//
// Reals: std::to_chars(general, precision) is specified to give the text of
// printf("%.*g") in the "C" locale, so the digits and the choice between
// fixed and exponent form are those of "%.*G"; only the exponent letter's
// case and the post-processing (always a ".", no "+" and no leading zeros
// in the exponent, "-0" as "0.") are ours. The result therefore reads back
// through std::from_chars to the same double whenever the value has an
// exact 15-digit decimal form. A fast path (fastDigits) finds the same
// digits for most values without it; see there for why they are the same.
//
// Strings: bytes 0x20-0x7E go out as they are (quote and backslash
// doubled); everything else becomes a character value written in the
// narrowest hex escape that holds it, reusing an open \X2\ or \X4\ run when
// the run is wide enough. A run is closed before any plain byte and at the
// end of the string.
#include "vesk/formats/p21_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Significant digits of the largest finite double; truncating them to any
// precision gives a value that is still finite.
constexpr char kLargestDigits[] = "17976931348623157";

char* copyText(char* buf, const char* s) {
    size_t n = std::strlen(s);
    std::memcpy(buf, s, n + 1);
    return buf + n;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kIntPowersOfTen[] = {1ull,          10ull,          100ull,          1000ull,
                                        10000ull,      100000ull,      1000000ull,      10000000ull,
                                        100000000ull,  1000000000ull,  10000000000ull,  100000000000ull,
                                        1000000000000ull, 10000000000000ull, 100000000000000ull,
                                        1000000000000000ull};

// The `precision` significant digits of a > 0 correctly rounded (as an
// integer of exactly `precision` digits) and the decimal exponent of the
// first, for the values where that is cheap and certain; false for the
// others, which go to std::to_chars.
//
// Why the digits are right: with k = precision - 1 - exponent in [0, 22],
// 10^k is an exact double, and hi + lo (hi = a * 10^k, lo its fma residue)
// is the product a * 10^k exactly. Rounding that to the nearest integer is
// what "%.*g" does to the exact value; we only decide it when the
// fraction is not within 2^-20 of one half, where the few ulps of
// hi - floor(hi) + lo cannot change the side. Exact ties and values outside
// the range fall back.
bool fastDigits(double a, uint32_t precision, uint64_t* digits, int* exponent) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;  // subnormal, infinite
    // a in [2^b, 2^(b+1)); floor(b * log10(2)) by the integer identity
    // floor(b * 78913 / 2^18), exact for |b| < 1650.
    const int b = biased - 1023;
    int e = (b * 78913) >> 18;
    // The estimate is the exponent or one below it.
    const int up = e + 1;
    if (up >= 0 ? up <= 22 && a >= kPowersOfTen[up] : -up <= 22 && a * kPowersOfTen[-up] >= 1.0) e = up;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = static_cast<int>(precision) - 1 - e;
        if (k < 0 || k > 22) return false;
        const double hi = a * kPowersOfTen[k];
        const double lo = std::fma(a, kPowersOfTen[k], -hi);
        if (!(hi < 9007199254740992.0)) return false;  // 2^53
        const uint64_t whole = static_cast<uint64_t>(hi);
        const double fraction = (hi - static_cast<double>(whole)) + lo;
        if (std::fabs(fraction - 0.5) < 0x1p-20) return false;
        const uint64_t n = whole + (fraction > 0.5 ? 1 : 0);
        if (n == kIntPowersOfTen[precision]) {
            // Rounded up to the next power of ten: its first digit alone.
            *digits = kIntPowersOfTen[precision - 1];
            *exponent = e + 1;
            return true;
        }
        if (n > kIntPowersOfTen[precision]) {
            ++e;
            continue;
        }
        if (n < kIntPowersOfTen[precision - 1]) {
            --e;
            continue;
        }
        *digits = n;
        *exponent = e;
        return true;
    }
    return false;
}

// Eight decimal digits of v < 10^8 at out, as pairs from the table; the
// four pairs do not wait on each other.
void eightDigits(char* out, uint32_t v) {
    const uint32_t high = v / 10000, low = v % 10000;
    std::memcpy(out, kDigitPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, kDigitPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, kDigitPairs + 2 * (low % 100), 2);
}

// The eight decimal digits of v < 10^8 as eight bytes 0-9, most
// significant first in memory (little-endian), without a division loop:
// two halves of four digits side by side, then pairs, then single digits,
// each step a multiply-shift that is exact for its range.
uint64_t bcdEightDigits(uint32_t v) {
    const uint64_t merged = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t hundreds = ((merged * 10486) >> 20) & ((0x7Full << 32) | 0x7Full);
    const uint64_t pairs = ((merged - 100 * hundreds) << 16) + hundreds;
    uint64_t tens = ((pairs * 103) >> 10) & ((0xFull << 48) | (0xFull << 32) | (0xFull << 16) | 0xFull);
    tens += (pairs - 10 * tens) << 8;
    return tens;
}

// The digits and exponent in the form "%.*G" gives, then ours: trailing
// zeros dropped, fixed form for exponents -4 to precision - 1, always a
// ".", "E" with no "+" and no leading zeros. `out` has room for
// kVeskNumberTextSize bytes: the copies below move whole 16-byte runs and
// count only the digits that belong.
char* formatDigits(char* out, bool negative, uint64_t digits, int exponent, uint32_t precision) {
    // All 16 digits of digits * 10^(16 - precision), then the first
    // `precision` of them; the rest of d is zeros.
    char d[40];
    std::memset(d + 16, '0', 24);
    const uint64_t scaled = digits * kIntPowersOfTen[16 - precision];
    eightDigits(d, static_cast<uint32_t>(scaled / 100000000));
    eightDigits(d + 8, static_cast<uint32_t>(scaled % 100000000));
    int m = static_cast<int>(precision);
    while (m > 1 && d[m - 1] == '0') --m;
    if (negative) *out++ = '-';
    if (exponent < -4 || exponent >= static_cast<int>(precision)) {
        out[0] = d[0];
        out[1] = '.';
        std::memcpy(out + 2, d + 1, 16);
        out += m + 1;
        *out++ = 'E';
        uint32_t x = static_cast<uint32_t>(exponent < 0 ? -exponent : exponent);
        if (exponent < 0) *out++ = '-';
        return vesk_format_uint(out, x);
    }
    if (exponent < 0) {
        std::memcpy(out, "0.0000", 6);
        std::memcpy(out + 1 - exponent, d, 16);
        out += 1 - exponent + m;
    } else {
        // Digits up to the units (zeros where m ends before), the dot, the
        // fraction's digits.
        std::memcpy(out, d, 16);
        out[exponent + 1] = '.';
        std::memcpy(out + exponent + 2, d + exponent + 1, 16);
        out += exponent + 2 + (m > exponent + 1 ? m - exponent - 1 : 0);
    }
    *out = '\0';
    return out;
}

}  // namespace

char* vesk_format_uint(char* buf, uint64_t v) {
    char tmp[24];
    char* end = tmp + sizeof tmp;
    char* p = end;
    while (v >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * v, 2);
    } else {
        *--p = static_cast<char>('0' + v);
    }
    size_t n = static_cast<size_t>(end - p);
    std::memcpy(buf, p, n);
    buf[n] = '\0';
    return buf + n;
}

char* vesk_format_int(char* buf, int64_t v) {
    if (v < 0) {
        *buf++ = '-';
        // Negate in unsigned arithmetic: INT64_MIN has no positive twin.
        return vesk_format_uint(buf, 0 - static_cast<uint64_t>(v));
    }
    return vesk_format_uint(buf, static_cast<uint64_t>(v));
}

namespace {

// The "%.17g" text of the 17 digits n (10^16 <= n < 10^17) with the
// decimal exponent e of the first (-6 <= e <= 15), at buf (40 bytes).
[[gnu::always_inline]] inline char* putDigits17(char* buf, bool negative, uint64_t n, int e) {
    // d: the 17 digits, then zeros (the copies below move whole 16-byte
    // runs and count only the digits that belong).
    char d[40];
    const uint64_t first = n / 10000000000000000ull;
    const uint64_t low16 = n - first * 10000000000000000ull;
    const uint64_t top8 = low16 / 100000000;
    const uint64_t high8 = bcdEightDigits(static_cast<uint32_t>(top8));
    const uint64_t low8 = bcdEightDigits(static_cast<uint32_t>(low16 - top8 * 100000000));
    d[0] = static_cast<char>('0' + first);
    const uint64_t ascii = 0x3030303030303030ull;
    const uint64_t words[4] = {high8 + ascii, low8 + ascii, ascii, ascii};
    std::memcpy(d + 1, words, sizeof words);
    // m: the digits up to the last one that is not zero (at least 1).
    const int m = low8 ? 17 - (__builtin_clzll(low8) >> 3) : high8 ? 9 - (__builtin_clzll(high8) >> 3) : 1;
    char* out = buf;
    if (negative) *out++ = '-';
    if (e < -4) {
        *out++ = d[0];
        if (m > 1) {
            *out++ = '.';
            std::memcpy(out, d + 1, 16);
            out += m - 1;
        }
        std::memcpy(out, "e-0", 3);
        out[3] = static_cast<char>('0' - e);
        return out + 4;
    }
    if (e < 0) {
        std::memcpy(out, "0.000000", 8);
        out += 1 - e;
        std::memcpy(out, d, 16);
        out[16] = d[16];
        return out + m;
    }
    // The integer digits, then the fraction's after the point.
    std::memcpy(out, d, 16);
    if (m <= e + 1) return out + e + 1;
    out[e + 1] = '.';
    std::memcpy(out + e + 2, d + e + 1, 16);
    return out + m + 1;
}

// vesk_real_text17 for every value: exact 128-bit arithmetic for 1e-6 to
// 2^53, std::to_chars for the others.
[[gnu::noinline]] char* realText17Exact(char* buf, char* end, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    // a = mantissa * 2^-shift exactly; only a < 2^53 (shift > 0) is taken.
    const int shift = 1075 - biased;
    const double a = std::fabs(v);
    if (biased != 0 && shift > 0 && a >= 1e-6) {
        // The decimal exponent: the estimate of fastDigits, or one above,
        // decided exactly (a * 10^6 may round up to 1 from below).
        int e = ((biased - 1023) * 78913) >> 18;
        const int up = e + 1;
        if (up >= 0 ? a >= kPowersOfTen[up]
                    : static_cast<unsigned __int128>(mantissa) * kIntPowersOfTen[-up] >=
                          static_cast<unsigned __int128>(1) << shift)
            e = up;
        for (int attempt = 0; attempt < 2; ++attempt) {
            // 17 digits: round(a * 10^k), k = 16 - e in [0, 22], from the
            // exact product mantissa * 10^k (< 2^128) and the half-even
            // rule on the bits shifted out, as "%.17g" rounds.
            const int k = 16 - e;
            if (k < 0 || k > 22 || shift > 127) break;
            unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kIntPowersOfTen[k < 15 ? k : 15];
            if (k > 15) product *= kIntPowersOfTen[k - 15];
            unsigned __int128 n = product >> shift;
            const unsigned __int128 rest = product - (n << shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            if (rest > half || (rest == half && (n & 1))) ++n;
            if (n < kIntPowersOfTen[15] * 10) {
                --e;
                continue;
            }
            if (n > kIntPowersOfTen[15] * 100) {
                ++e;
                continue;
            }
            if (n == kIntPowersOfTen[15] * 100) {
                n /= 10;
                ++e;
            }
            if (e > 15) break;
            return putDigits17(buf, v < 0, static_cast<uint64_t>(n), e);
        }
    }
    return std::to_chars(buf, end, v, std::chars_format::general, 17).ptr;
}

}  // namespace

char* vesk_real_text17(char* buf, char* end, double v) {
    // The common case on 64-bit lines: 1 <= |v| < 2^53, so the shift is 1
    // to 52 and 10^16 <= the rounded product < 2^64. The rounding up to
    // 10^17 and every other value take the exact road.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const int shift = 1075 - biased;
    if (shift < 1 || shift > 52) return realText17Exact(buf, end, v);
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    // e: the estimate, or one above; 0 <= e <= 15 and 10^e <= |v| < 10^(e + 1).
    int e = ((biased - 1023) * 78913) >> 18;
    if (std::fabs(v) >= kPowersOfTen[e + 1]) ++e;
    const int k = 16 - e;
    unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kIntPowersOfTen[k < 15 ? k : 15];
    if (k > 15) product *= kIntPowersOfTen[k - 15];
    // |v| * 10^k < 10^17: the quotient fits 64 bits.
    const auto low = static_cast<uint64_t>(product);
    const auto high = static_cast<uint64_t>(product >> 64);
    uint64_t n = (low >> shift) | (high << (64 - shift));
    const uint64_t rest = low & ((uint64_t(1) << shift) - 1);
    const uint64_t half = uint64_t(1) << (shift - 1);
    if (rest > half || (rest == half && (n & 1))) ++n;
    if (n >= kIntPowersOfTen[15] * 100) return realText17Exact(buf, end, v);
    return putDigits17(buf, v < 0, n, e);
}

char* vesk_p21_integer_text(char* buf, int32_t v) {
    if (v == kVeskUnsetInteger) return copyText(buf, "$");
    return vesk_format_int(buf, v);
}

char* vesk_p21_real_text(char* buf, double v, uint32_t precision) {
    if (precision == 0) precision = 1;
    if (precision > 15) precision = 15;
    if (v == kVeskUnsetReal) return copyText(buf, "$");
    if (std::isnan(v)) return copyText(buf, "$ /* NaN */");
    char* out = buf;
    if (std::isinf(v)) {
        if (v < 0) *out++ = '-';
        *out++ = kLargestDigits[0];
        *out++ = '.';
        for (uint32_t i = 1; i < precision; ++i) *out++ = kLargestDigits[i];
        return copyText(out, "E308");
    }

    if (v == 0) return copyText(buf, "0.");
    uint64_t digits = 0;
    int exponent = 0;
    if (fastDigits(std::fabs(v), precision, &digits, &exponent))
        return formatDigits(buf, v < 0, digits, exponent, precision);

    char tmp[kVeskNumberTextSize];
    auto res = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::general,
                             static_cast<int>(precision));
    if (VESK_NEVER(res.ec != std::errc{})) return copyText(buf, "0.");
    const char* p = tmp;
    const char* end = res.ptr;
    if (end - p == 2 && p[0] == '-' && p[1] == '0') return copyText(buf, "0.");

    bool dot = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') dot = true;
        *out++ = *p;
    }
    if (!dot) *out++ = '.';
    if (p < end) {  // exponent: "e", sign, at least two digits
        *out++ = 'E';
        ++p;
        if (p < end && *p == '-') *out++ = *p++;
        else if (p < end && *p == '+') ++p;
        while (p + 1 < end && *p == '0') ++p;
        while (p < end) *out++ = *p++;
    }
    *out = '\0';
    return out;
}

const char* vesk_p21_logical_text(uint32_t v) {
    switch (v) {
        case 0: return ".F.";
        case 1: return ".T.";
        case 2: return ".U.";
        default: return "$";
    }
}

void VeskP21Out::text(const char* s) {
    if (s != nullptr) text(s, std::strlen(s));
}

void VeskP21Out::text(const char* s, size_t n) {
    stream->write(s, n);
    // The column counts from the last line feed of the text, if any.
    size_t i = n;
    while (i > 0 && s[i - 1] != '\n') --i;
    column = i == 0 ? column + static_cast<uint32_t>(n) : static_cast<uint32_t>(n - i);
}

void VeskP21Out::upper(const char* name) {
    if (name == nullptr) return;
    const size_t n = std::strlen(name);
    if (stream->length < stream->capacity && stream->capacity - stream->length >= n &&
        std::memchr(name, '\n', n) == nullptr) {
        char* at = stream->buffer + stream->length;
        for (size_t i = 0; i < n; ++i) {
            const char c = name[i];
            at[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        stream->length += n;
        column += static_cast<uint32_t>(n);
        return;
    }
    for (const char* p = name; *p; ++p) {
        char c = *p;
        put(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
}

void VeskP21Out::comma() {
    bool full = lineLimit != 0 && column >= lineLimit;
    put(',');
    if (full) newline();
}

// Numbers hold no line feed: their texts go straight into the stream's
// buffer when it has room.
void VeskP21Out::integer(int32_t v) {
    if (char* at = numberRoom()) return tookNumber(static_cast<size_t>(vesk_p21_integer_text(at, v) - at));
    char buf[kVeskNumberTextSize];
    char* end = vesk_p21_integer_text(buf, v);
    text(buf, static_cast<size_t>(end - buf));
}

void VeskP21Out::real(double v) {
    if (char* at = numberRoom()) return tookNumber(static_cast<size_t>(vesk_p21_real_text(at, v, precision) - at));
    char buf[kVeskNumberTextSize];
    char* end = vesk_p21_real_text(buf, v, precision);
    text(buf, static_cast<size_t>(end - buf));
}

void VeskP21Out::logical(uint32_t v) {
    if (column == 0) put(' ');
    text(vesk_p21_logical_text(v));
}

void VeskP21Out::id(uint32_t n) {
    if (char* at = numberRoom()) {
        at[0] = '#';
        return tookNumber(static_cast<size_t>(vesk_format_uint(at + 1, n) - at));
    }
    char buf[kVeskNumberTextSize];
    buf[0] = '#';
    char* end = vesk_format_uint(buf + 1, n);
    text(buf, static_cast<size_t>(end - buf));
}

void VeskP21Out::enumeration(const char* name) {
    if (name == nullptr || *name == '\0') {
        put('$');
        return;
    }
    if (lineLimit != 0 && std::strlen(name) + column >= lineLimit) newline();
    if (column == 0) put(' ');
    put('.');
    upper(name);
    put('.');
}

void VeskP21Out::binary(const char* hexText) {
    if (hexText == nullptr) {
        put('$');
        return;
    }
    // The stored text as read or set; written in the one text form: an
    // empty value is "0", digits are upper case, and the first digit loses
    // the high bits the pad digit says carry no value.
    put('"');
    if (*hexText == '\0') {
        put('0');
    } else {
        const char pad = hexText[0];
        put(pad);
        for (const char* p = hexText + 1; *p; ++p) {
            char c = *p >= 'a' && *p <= 'f' ? static_cast<char>(*p - 'a' + 'A') : *p;
            if (p == hexText + 1 && pad >= '1' && pad <= '3') {
                const int v = c <= '9' ? c - '0' : c - 'A' + 10;
                if (v >= 0 && v < 16) c = kHexDigits[v & (0xF >> (pad - '0'))];
            }
            put(c);
        }
    }
    put('"');
}

void VeskP21Out::typeName(const char* name) {
    if (name == nullptr) name = "";
    if (lineLimit != 0 && std::strlen(name) + column + 1 >= lineLimit) newline();
    upper(name);
    put('(');
}

void VeskP21Out::closeRun() {
    if (run_ != 0) text("\\X0\\", 4);
    run_ = 0;
}

void VeskP21Out::hex(uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) put(kHexDigits[(value >> shift) & 0xF]);
}

void VeskP21Out::character(uint32_t value) {
    int width = value < 0x100 ? 1 : value <= 0xFFFF ? 2 : 4;
    if (run_ != 0 && run_ >= width) {
        hex(value, 2 * run_);
        return;
    }
    closeRun();
    if (width == 1) {
        text("\\X\\", 3);
        hex(value, 2);
    } else if (width == 2) {
        text("\\X2\\", 4);
        hex(value, 4);
        run_ = 2;
    } else {
        text("\\X4\\", 4);
        hex(value, 8);
        run_ = 4;
    }
}

void VeskP21Out::string(const char* s) {
    if (s == nullptr) {
        put('$');
        return;
    }
    if (lineLimit != 0 && std::strlen(s) + column >= lineLimit) newline();
    put('\'');
    run_ = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p != 0) {
        unsigned c = *p++;
        bool wrote = true;
        if (c == '\'' || c == '\\') {
            closeRun();
            put(static_cast<char>(c));
            put(static_cast<char>(c));
        } else if (c >= 0x20 && c <= 0x7E) {
            closeRun();
            put(static_cast<char>(c));
        } else if (c < 0x20 || c == 0x7F) {
            if (strings == VeskP21Strings::kRaw) put(static_cast<char>(c));
            else character(c);
        } else if (strings != VeskP21Strings::kEscaped) {
            put(static_cast<char>(c));  // UTF-8 or raw: high bytes as they are
        } else if (c < 0xC2 || c > 0xF4) {
            wrote = false;  // stray continuation or impossible lead byte
        } else {
            // Decode one UTF-8 sequence; a bad continuation byte is not
            // taken, so it is looked at again as the next byte.
            int more = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
            uint32_t cp = c & (more == 1 ? 0x1F : more == 2 ? 0x0F : 0x07);
            int taken = 0;
            while (taken < more && (*p & 0xC0) == 0x80) {
                cp = (cp << 6) | (*p++ & 0x3F);
                ++taken;
            }
            bool valid = taken == more && !(more == 2 && cp < 0x800) &&
                         !(more == 3 && (cp < 0x10000 || cp > 0x10FFFF));
            if (valid) character(cp);
            else wrote = false;
        }
        if (wrote && lineLimit != 0 && column >= lineLimit && *p != 0 && *p != '.') newline();
    }
    closeRun();
    put('\'');
}
