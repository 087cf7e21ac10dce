// Text forms of ISO 10303-21 values and the line-breaking writer.
//
// Reals: std::to_chars(general, precision) is specified to give the text of
// printf("%.*g") in the "C" locale, so the digits and the choice between
// fixed and exponent form are those of "%.*G"; only the exponent letter's
// case and the post-processing (always a ".", no "+" and no leading zeros
// in the exponent, "-0" as "0.") are ours. The result therefore reads back
// through std::from_chars to the same double whenever the value has an
// exact 15-digit decimal form.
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

void VeskP21Out::integer(int32_t v) {
    char buf[kVeskNumberTextSize];
    char* end = vesk_p21_integer_text(buf, v);
    text(buf, static_cast<size_t>(end - buf));
}

void VeskP21Out::real(double v) {
    char buf[kVeskNumberTextSize];
    char* end = vesk_p21_real_text(buf, v, precision);
    text(buf, static_cast<size_t>(end - buf));
}

void VeskP21Out::logical(uint32_t v) {
    if (column == 0) put(' ');
    text(vesk_p21_logical_text(v));
}

void VeskP21Out::id(uint32_t n) {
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
    put('"');
    text(hexText);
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
