// ASCII case functions, centring, UTF-8 encoding and the text switches.
// Folding is by table-free arithmetic on A-Z / a-z only, never through the
// C locale, so that names compare and hash alike on every platform.
#include "vesk/strings.h"

#include <cstring>

namespace {

// Only bytes 65 to 90 move, by 32: 'Q' (81) becomes 'q' (113); every other byte is returned
// unchanged.
inline unsigned foldLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
inline unsigned foldUpper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }

// Both public comparisons share this loop; the template argument picks the direction of folding.
template <unsigned (*Fold)(unsigned char)>
int compareFolded(const char* a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++p, ++q) {
        // The end test compares unfolded bytes: "ab" against "AB" reaches both terminators
        // together and gives 0, while "a" against "ab" gives 0 minus 'b', a negative value.
        if (*p == 0 || *q == 0) return int(*p) - int(*q);
        unsigned x = Fold(*p), y = Fold(*q);
        if (x != y) return int(x) - int(y);
    }
}

}  // namespace

int vesk_strcasecmp(const char* a, const char* b) { return compareFolded<foldLower>(a, b); }

int vesk_strcasecmp_upper(const char* a, const char* b) { return compareFolded<foldUpper>(a, b); }

uint32_t vesk_strcasehash(const char* s) {
    if (VESK_NEVER(s == nullptr)) return 1;
    // Each step keeps the low 31 bits, adds 7 and multiplies by 1999 with 32-bit wrap-around; "A"
    // gives (0 + 7) * 1999 + 'a' = 13993 + 97 = 14090.
    uint32_t h = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(s); *p; ++p)
        h = ((h & 0x7FFFFFFFu) + 7u) * 1999u + foldLower(*p);
    return h ? h : 1;
}

char* vesk_strupper(char* s) {
    if (s)
        for (char* p = s; *p; ++p) *p = char(foldUpper(static_cast<unsigned char>(*p)));
    return s;
}

char* vesk_strlower(char* s) {
    if (s)
        for (char* p = s; *p; ++p) *p = char(foldLower(static_cast<unsigned char>(*p)));
    return s;
}

char* vesk_center(char* buf, const char* s, int width) {
    if (!s) s = "";
    size_t len = std::strlen(s);
    // Width 10 and "abc" give (10 - 3) / 2 = 3 spaces, then the text with its terminator at buf +
    // 3.
    size_t pad = (width > 0 && len < size_t(width)) ? (size_t(width) - len) / 2 : 0;
    std::memset(buf, ' ', pad);
    std::memcpy(buf + pad, s, len + 1);
    return buf;
}

char* vesk_utf8_encode(char* buf, uint32_t u) {
    // Writes one byte and advances buf, so the returned buf points past the last byte written.
    auto put = [&buf](uint32_t byte) { *buf++ = char(byte); };
    if (u < 0x80) {
        put(u);
    } else if (u < 0x800) {
        put(0xC0 | ((u >> 6) & 0x1F));
        put(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        put(0xE0 | ((u >> 12) & 0x0F));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    } else if (u <= 0x10FFFF) {
        put(0xF0 | ((u >> 18) & 0x07));
        put(0x80 | ((u >> 12) & 0x3F));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    }
    return buf;
}

bool vesk_utf8_strings() { return true; }

bool vesk_wide_file_names() { return true; }
