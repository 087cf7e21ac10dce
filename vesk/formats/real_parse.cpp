// Decimal to double without the locale: Clinger's exact path for small
// digits and powers, a 192-bit product with a 128-bit power of five
// otherwise, std::from_chars for what neither decides.
//
// Correctness of the 128-bit path. Let w be the digits shifted left until
// their top bit is set (lz places) and T the power table's entry for q:
// 5^q = (T + d) * 2^e with |d| < 1 and T in [2^127, 2^128) (the entries
// are truncations of exact big integers, below). Then
//   V = digits * 10^q = (w*T + w*d) * 2^(e + q - lz),
// and C = w*T is computed exactly in 192 bits, so C is off the exact
// scaled value by less than w < 2^64 units of its lowest word. The double
// keeps the top 53 bits of C; the bits dropped below them, R, decide the
// rounding against half H of their range. Unless R lies within 2^64 of H
// the rounding of C and of the exact value agree (being within 2^64 of a
// representable double instead changes nothing: both round to it), so
// those few products, exact ties among them, go to std::from_chars. So do
// results outside the normal doubles, whose rounding differs.
#include "vesk/formats/real_parse.h"

#include <bit>
#include <cstring>

namespace {

using Limbs = uint64_t[24];  // 1,536 bits, little-endian

constexpr int bitLength(const Limbs& x) {
    for (int i = 23; i >= 0; --i)
        if (x[i]) return i * 64 + std::bit_width(x[i]);
    return 0;
}

// The 64 bits of x from bit `from` up (from may be negative: zeros below).
constexpr uint64_t bitsAt(const Limbs& x, int from) {
    uint64_t v = 0;
    for (int b = 0; b < 64; ++b) {
        const int i = from + b;
        if (i >= 0 && i < 24 * 64 && (x[i / 64] >> (i % 64) & 1)) v |= uint64_t{1} << b;
    }
    return v;
}

// Stores the top 128 bits of x (truncated) at index for 5^q = x * 2^scale.
constexpr void store(VeskPowersOfFive& t, int index, const Limbs& x, int scale) {
    const int length = bitLength(x);
    t.hi[index] = bitsAt(x, length - 64);
    t.lo[index] = bitsAt(x, length - 128);
    t.exponent[index] = static_cast<int16_t>(length - 128 + scale);
}

// Exact big-integer arithmetic at compile time: 5^q by repeated
// multiplication for q >= 0; floor(2^1400 / 5^n) by repeated division by
// 5 for q = -n (floor(floor(a/b)/c) = floor(a/(bc)), so each step stays
// exact); 2^1400 / 5^342 still has about 600 bits, far more than 128.
constexpr VeskPowersOfFive makePowersOfFive() {
    VeskPowersOfFive t{};
    Limbs x{};
    x[0] = 1;
    for (int q = 0; q <= kVeskMaxPower; ++q) {
        if (q > 0) {
            unsigned __int128 carry = 0;
            for (auto& limb : x) {
                const unsigned __int128 p = static_cast<unsigned __int128>(limb) * 5 + carry;
                limb = static_cast<uint64_t>(p);
                carry = p >> 64;
            }
        }
        store(t, q - kVeskMinPower, x, 0);
    }
    constexpr int kScale = 1400;
    Limbs y{};
    y[kScale / 64] = uint64_t{1} << (kScale % 64);
    for (int n = 1; n <= -kVeskMinPower; ++n) {
        unsigned __int128 rest = 0;
        for (int i = 23; i >= 0; --i) {
            const unsigned __int128 part = (rest << 64) | y[i];
            y[i] = static_cast<uint64_t>(part / 5);
            rest = part % 5;
        }
        store(t, -n - kVeskMinPower, y, -kScale);
    }
    return t;
}


bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

constinit const VeskPowersOfFive kVeskPowersOfFive = makePowersOfFive();

std::from_chars_result vesk_real_parse(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    if (p == last || !isDigit(*p)) return std::from_chars(first, last, value);
    uint64_t digits = 0;
    int significant = 0;
    int32_t fraction = 0;
    for (; p < last && isDigit(*p); ++p) {
        digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        significant += significant || *p != '0';
    }
    if (p < last && *p == '.')
        for (++p; p < last && isDigit(*p); ++p) {
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
            significant += significant || *p != '0';
            ++fraction;
        }
    int32_t exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        const bool down = e < last && *e == '-';
        if (e < last && (*e == '-' || *e == '+')) ++e;
        if (e < last && isDigit(*e)) {
            for (; e < last && isDigit(*e); ++e)
                if (exponent < 100000) exponent = exponent * 10 + (*e - '0');
            if (down) exponent = -exponent;
            p = e;
        }
    }
    double v;
    // A saturated exponent or an absurdly long fraction would give a wrong
    // power of ten: those texts are left to the library.
    if (significant > 19 || exponent >= 100000 || exponent <= -100000 || fraction > 100000 ||
        !vesk_real_from_decimal(digits, exponent - fraction, negative, &v))
        return std::from_chars(first, last, value);
    value = v;
    return {p, std::errc()};
}
