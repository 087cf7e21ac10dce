// Decimal text to double, correctly rounded and without the locale, for the
// readers' hot loops: a fast exact path for up to 19 significant digits
// (the text design format writes 17) and std::from_chars for everything
// the fast path cannot decide. Not here: the writers' number texts
// (p21_text.h) and any tokenizing.
#pragma once

#include <charconv>
#include <cstdint>

// The double nearest to digits * 10^exponent10 (ties to even), negated
// when `negative`, into *out: true. False, leaving *out alone, when the
// fast path cannot decide: the product lies too close to a halfway point
// between two doubles (exact ties among them), or the result is not a
// normal double (subnormal, zero from a non-zero digits, overflow).
// `digits` 0 gives a signed zero.
bool vesk_real_from_decimal(uint64_t digits, int32_t exponent10, bool negative, double* out);

// std::from_chars(first, last, *value) for the general format, with the
// same result (end pointer, error code, value left alone on an error),
// through vesk_real_from_decimal when the text is a plain
// [-]digits[.digits][(e|E)[+|-]digits] of at most 19 significant digits.
std::from_chars_result vesk_real_parse(const char* first, const char* last, double& value);
