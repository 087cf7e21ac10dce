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

constexpr int32_t kMinPower = -342;  // below, any 19 digits give less than the least subnormal
constexpr int32_t kMaxPower = 308;   // above, any non-zero digits overflow
constexpr int32_t kPowerCount = kMaxPower - kMinPower + 1;

// 5^q for q in [kMinPower, kMaxPower]: the top 128 bits (hi, lo) and the
// power of two e with 5^q = (hi:lo + d) * 2^e, |d| < 1.
struct PowersOfFive {
    uint64_t hi[kPowerCount];
    uint64_t lo[kPowerCount];
    int16_t exponent[kPowerCount];
};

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
constexpr void store(PowersOfFive& t, int index, const Limbs& x, int scale) {
    const int length = bitLength(x);
    t.hi[index] = bitsAt(x, length - 64);
    t.lo[index] = bitsAt(x, length - 128);
    t.exponent[index] = static_cast<int16_t>(length - 128 + scale);
}

// Exact big-integer arithmetic at compile time: 5^q by repeated
// multiplication for q >= 0; floor(2^1400 / 5^n) by repeated division by
// 5 for q = -n (floor(floor(a/b)/c) = floor(a/(bc)), so each step stays
// exact); 2^1400 / 5^342 still has about 600 bits, far more than 128.
constexpr PowersOfFive makePowersOfFive() {
    PowersOfFive t{};
    Limbs x{};
    x[0] = 1;
    for (int q = 0; q <= kMaxPower; ++q) {
        if (q > 0) {
            unsigned __int128 carry = 0;
            for (auto& limb : x) {
                const unsigned __int128 p = static_cast<unsigned __int128>(limb) * 5 + carry;
                limb = static_cast<uint64_t>(p);
                carry = p >> 64;
            }
        }
        store(t, q - kMinPower, x, 0);
    }
    constexpr int kScale = 1400;
    Limbs y{};
    y[kScale / 64] = uint64_t{1} << (kScale % 64);
    for (int n = 1; n <= -kMinPower; ++n) {
        unsigned __int128 rest = 0;
        for (int i = 23; i >= 0; --i) {
            const unsigned __int128 part = (rest << 64) | y[i];
            y[i] = static_cast<uint64_t>(part / 5);
            rest = part % 5;
        }
        store(t, -n - kMinPower, y, -kScale);
    }
    return t;
}

constexpr PowersOfFive kPowersOfFive = makePowersOfFive();

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool vesk_real_from_decimal(uint64_t digits, int32_t exponent10, bool negative, double* out) {
    if (digits == 0) {
        *out = negative ? -0.0 : 0.0;
        return true;
    }
    // Clinger: both factors exact doubles, so the one operation rounds once.
    if (digits <= (uint64_t{1} << 53) && exponent10 >= -22 && exponent10 <= 22) {
        double v = static_cast<double>(digits);
        v = exponent10 < 0 ? v / kExactPowersOfTen[-exponent10] : v * kExactPowersOfTen[exponent10];
        *out = negative ? -v : v;
        return true;
    }
    if (exponent10 < kMinPower || exponent10 > kMaxPower) return false;
    const int i = exponent10 - kMinPower;
    const int lz = std::countl_zero(digits);
    const uint64_t w = digits << lz;
    const unsigned __int128 low = static_cast<unsigned __int128>(w) * kPowersOfFive.lo[i];
    const unsigned __int128 high = static_cast<unsigned __int128>(w) * kPowersOfFive.hi[i];
    const unsigned __int128 middle = (low >> 64) + static_cast<uint64_t>(high);
    const uint64_t c1 = static_cast<uint64_t>(middle);
    const uint64_t c2 = static_cast<uint64_t>(high >> 64) + static_cast<uint64_t>(middle >> 64);
    // C = c2:c1:c0 lies in [2^190, 2^192): keep 53 bits of c2.
    const int shift = c2 >> 63 ? 11 : 10;
    const uint64_t half = uint64_t{1} << (shift - 1);
    const uint64_t dropped = c2 & ((uint64_t{1} << shift) - 1);
    if ((dropped == half && c1 == 0) || (dropped == half - 1 && c1 == ~uint64_t{0})) return false;
    uint64_t mantissa = (c2 >> shift) + (dropped >= half ? 1 : 0);
    int32_t power = shift + 128 + kPowersOfFive.exponent[i] + exponent10 - lz;
    if (mantissa == uint64_t{1} << 53) {
        mantissa >>= 1;
        ++power;
    }
    const int32_t biased = power + 52 + 1023;
    if (biased < 1 || biased > 2046) return false;
    const uint64_t bits = (negative ? uint64_t{1} << 63 : 0) | (static_cast<uint64_t>(biased) << 52) |
                          (mantissa & ((uint64_t{1} << 52) - 1));
    std::memcpy(out, &bits, sizeof bits);
    return true;
}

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
