// Definitions every part of the object database includes: fixed-width
// integer types and the defensive-branch macros.
//
// VESK_ALWAYS(cond) / VESK_NEVER(cond) mark conditions that cannot happen in
// a correct program. They assert in debug builds; in release builds they
// evaluate to the condition so that the caller can recover:
//     if (VESK_NEVER(p == nullptr)) return false;
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

// Release forms go through a function so that a bare statement use
// (no branch on the result) does not warn about an unused value.
constexpr bool vesk_condition(bool value) { return value; }

#ifdef NDEBUG
#define VESK_ALWAYS(cond) vesk_condition(static_cast<bool>(cond))
#define VESK_NEVER(cond) vesk_condition(static_cast<bool>(cond))
#else
#define VESK_ALWAYS(cond) ((cond) ? true : (assert(!"VESK_ALWAYS failed: " #cond), false))
#define VESK_NEVER(cond) ((cond) ? (assert(!"VESK_NEVER failed: " #cond), true) : false)
#endif

#if defined(__GNUC__)
#define VESK_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define VESK_PRINTF(fmtIndex, firstArg)
#endif
