// The text forms of ISO 10303-21 values and the line-breaking rule, beneath
// the exchange-file writer: numbers into a caller's buffer, everything else
// through VeskP21Out, which keeps the column of the current line.
//
// Nothing here allocates, touches the locale or calls printf: integers come
// from our own digit-pair writer, reals from std::to_chars in the general
// form with the writer's precision (the same text the C locale's "%.*G"
// gives) and the post-processing below. The writer's settings, numbering,
// header and instance walk do not live here.
#pragma once

#include <cstddef>

#include "vesk/base.h"
#include "vesk/formats/streams.h"
#include "vesk/primitives.h"

// Unset markers of the library's value slots (primitives.h) are written as
// "$": kVeskUnsetInt and kVeskUnsetReal.
constexpr int32_t kVeskUnsetInteger = kVeskUnsetInt;

// Room a caller gives the number formatters (the longest real text is about
// 25 bytes).
constexpr size_t kVeskNumberTextSize = 64;

// Decimal digits of v with a terminating zero; returns the terminator's
// address. The buffer needs 21 bytes (uint) or 21 bytes (int, with sign).
char* vesk_format_uint(char* buf, uint64_t v);
char* vesk_format_int(char* buf, int64_t v);

// An integer value: "$" for kVeskUnsetInteger, else its decimal digits.
// Returns the terminator's address.
char* vesk_p21_integer_text(char* buf, int32_t v);

// A real value with `precision` significant digits (1 to 15; 0 counts as 1,
// larger values as 15): the "%.*G" text, then
//   - "-0" becomes "0.";
//   - the mantissa always holds a "." ("1." for 1, "1.E20" for 1e20);
//   - the exponent loses its "+" and its leading zeros ("1.5E-7").
// The unset marker kVeskUnsetReal gives "$". Values without a real text:
//   - +/-infinity gives the largest finite magnitude truncated to
//     `precision` digits, "1.79769313486231E308" with 15: the value stays a
//     set real of the right sign and reads back as a finite number;
//   - NaN gives "$ /* NaN */": there is no number to write, and the file
//     must stay readable; the writer reports the attribute.
// The buffer needs kVeskNumberTextSize bytes. Returns the terminator's
// address.
char* vesk_p21_real_text(char* buf, double v, uint32_t precision);

// The text std::to_chars(general, 17) gives for v ("%.17g": the digits
// that read back to the same double), found without it for the values
// from 1e-6 to 2^53 and handed to it for the others. `end` bounds the
// buffer, which needs 40 bytes; no terminator. Returns the end of the text.
char* vesk_real_text17(char* buf, char* end, double v);

// ".F.", ".T.", ".U." for 0, 1, 2; "$" for anything else (3 is unset).
const char* vesk_p21_logical_text(uint32_t v);

// How non-ASCII and control bytes of strings are written.
enum class VeskP21Strings : uint8_t {
    kEscaped,  // \X\hh, \X2\...\X0\, \X4\...\X0\ (the standard's form)
    kUtf8,     // bytes 0x80-0xFF as they are; control bytes still escaped
    kRaw,      // every byte as it is but the doubled quote and backslash
};

// A line-aware writer of value texts over an output stream. `column`
// counts the bytes put on the current line; every line feed put resets it.
// The line-breaking rule (lineLimit 0 never breaks):
//   - comma(): "," and a line feed once the column has reached the limit;
//   - string(), enumeration(), typeName(): a line feed first when their
//     text would reach the limit; strings also break inside once the column
//     reaches it, but never right before a ".";
//   - logical() and enumeration() at the start of a line write a blank
//     first, so no line begins with a period.
// Writes go on after a stream error; callers test stream->error().
class VeskP21Out {
public:
    explicit VeskP21Out(VeskOutputStream* out) : stream(out) {}

    void put(char c) {
        stream->put(static_cast<unsigned char>(c));
        column = c == '\n' ? 0 : column + 1;
    }
    void newline() { put('\n'); }
    // The bytes of s as they are (line feeds reset the column).
    void text(const char* s);
    void text(const char* s, size_t n);
    // A name in upper case (a-z only; other bytes as they are).
    void upper(const char* name);

    void comma();
    void integer(int32_t v);
    void real(double v);
    void logical(uint32_t v);
    // "#" and the number in decimal.
    void id(uint32_t n);
    // ".NAME." in upper case; "$" for a null or empty name.
    void enumeration(const char* name);
    // The binary value's text form (first digit the unused bits, then
    // upper-case hex digits) between double quotes; "$" for null.
    void binary(const char* hexText);
    // A string literal with its escapes; "$" for null. Input is UTF-8
    // (escaped mode): invalid sequences are dropped.
    void string(const char* s);
    // A type name in upper case and "(" before a typed value in a select.
    void typeName(const char* name);

    VeskOutputStream* stream;
    uint32_t column = 0;
    uint32_t lineLimit = 70;
    uint32_t precision = 15;
    VeskP21Strings strings = VeskP21Strings::kEscaped;

private:
    // Room for a number's text (and its terminator) in the stream's buffer:
    // where to write it, or null when the buffer must be flushed first.
    char* numberRoom() {
        return stream->length < stream->capacity && stream->capacity - stream->length >= kVeskNumberTextSize
                   ? stream->buffer + stream->length
                   : nullptr;
    }
    // Takes the n bytes written at numberRoom() into the line.
    void tookNumber(size_t n) {
        stream->length += n;
        column += static_cast<uint32_t>(n);
    }
    void closeRun();
    void character(uint32_t value);
    void hex(uint32_t value, int digits);

    int run_ = 0;  // open \X2\ (2) or \X4\ (4) run inside a string, else 0
};
