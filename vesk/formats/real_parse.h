// Decimal text to double, correctly rounded and without the locale, for the
// readers' hot loops: a fast exact path for up to 19 significant digits
// (the text design format writes 17) and std::from_chars for everything
// the fast path cannot decide. Not here: the writers' number texts
// (p21_text.h) and any tokenizing.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

constexpr int32_t kVeskMinPower = -342;  // below, any 19 digits give less than the least subnormal
constexpr int32_t kVeskMaxPower = 308;   // above, any non-zero digits overflow
constexpr int32_t kVeskPowerCount = kVeskMaxPower - kVeskMinPower + 1;

// 5^q for q in [kVeskMinPower, kVeskMaxPower]: the top 128 bits (hi, lo) and the
// power of two e with 5^q = (hi:lo + d) * 2^e, |d| < 1.
struct VeskPowersOfFive {
    uint64_t hi[kVeskPowerCount];
    uint64_t lo[kVeskPowerCount];
    int16_t exponent[kVeskPowerCount];
};

extern const VeskPowersOfFive kVeskPowersOfFive;  // made at compile time, real_parse.cpp
inline constexpr double kVeskExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to digits * 10^exponent10 (ties to even), negated
// when `negative`, into *out: true. False, leaving *out alone, when the
// fast path cannot decide: the product lies too close to a halfway point
// between two doubles (exact ties among them), or the result is not a
// normal double (subnormal, zero from a non-zero digits, overflow).
// `digits` 0 gives a signed zero.
// Inline: the readers call it for every real. real_parse.cpp argues it.
inline bool vesk_real_from_decimal(uint64_t digits, int32_t exponent10, bool negative, double* out) {
    if (digits == 0) {
        *out = negative ? -0.0 : 0.0;
        return true;
    }
    // Clinger: both factors exact doubles, so the one operation rounds once.
    if (digits <= (uint64_t{1} << 53) && exponent10 >= -22 && exponent10 <= 22) {
        double v = static_cast<double>(digits);
        v = exponent10 < 0 ? v / kVeskExactPowersOfTen[-exponent10] : v * kVeskExactPowersOfTen[exponent10];
        *out = negative ? -v : v;
        return true;
    }
    if (exponent10 < kVeskMinPower || exponent10 > kVeskMaxPower) return false;
    const int i = exponent10 - kVeskMinPower;
    const int lz = std::countl_zero(digits);
    const uint64_t w = digits << lz;
    const unsigned __int128 low = static_cast<unsigned __int128>(w) * kVeskPowersOfFive.lo[i];
    const unsigned __int128 high = static_cast<unsigned __int128>(w) * kVeskPowersOfFive.hi[i];
    const unsigned __int128 middle = (low >> 64) + static_cast<uint64_t>(high);
    const uint64_t c1 = static_cast<uint64_t>(middle);
    const uint64_t c2 = static_cast<uint64_t>(high >> 64) + static_cast<uint64_t>(middle >> 64);
    // C = c2:c1:c0 lies in [2^190, 2^192): keep 53 bits of c2.
    const int shift = c2 >> 63 ? 11 : 10;
    const uint64_t half = uint64_t{1} << (shift - 1);
    const uint64_t dropped = c2 & ((uint64_t{1} << shift) - 1);
    if ((dropped == half && c1 == 0) || (dropped == half - 1 && c1 == ~uint64_t{0})) return false;
    uint64_t mantissa = (c2 >> shift) + (dropped >= half ? 1 : 0);
    int32_t power = shift + 128 + kVeskPowersOfFive.exponent[i] + exponent10 - lz;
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


// std::from_chars(first, last, *value) for the general format, with the
// same result (end pointer, error code, value left alone on an error),
// through vesk_real_from_decimal when the text is a plain
// [-]digits[.digits][(e|E)[+|-]digits] of at most 19 significant digits.
std::from_chars_result vesk_real_parse(const char* first, const char* last, double& value);
