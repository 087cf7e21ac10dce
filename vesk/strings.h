// The library's small text functions: ASCII case folding (comparison, hash,
// in-place case change), centring of banner lines, the UTF-8 encoder, the
// ISO 8859 character mapping and the two process-wide text switches.
//
// The string handle lives in vesk/refstring.h and the text form of binary
// values in vesk/binary.h. Case folding touches A-Z and a-z only: bytes 0x80
// and above are never folded, so EXPRESS names compare alike on every
// platform whatever the locale.
#pragma once

#include "vesk/base.h"

// Compares after folding A-Z to a-z; a null string counts as empty. At the
// first position where either string ends, the result is the difference of
// the two bytes as stored (0-255 each); elsewhere the difference of the
// folded bytes. Only the sign of the result is meaningful.
int vesk_strcasecmp(const char* a, const char* b);
// The same after folding a-z to A-Z. It orders the characters between 'Z'
// and 'a' (such as '_') before letters, where vesk_strcasecmp orders them
// after; used where domains are sorted by name for writing.
int vesk_strcasecmp_upper(const char* a, const char* b);
// Case-insensitive hash of s, never 0 (0 marks an empty hash-table slot).
// s must not be null; a null s gives 1.
uint32_t vesk_strcasehash(const char* s);
// Fold s in place to upper or lower case; return s (null stays null).
char* vesk_strupper(char* s);
char* vesk_strlower(char* s);
// Writes s into buf preceded by (width - strlen(s)) / 2 spaces, with no
// trailing spaces, and returns buf. buf must hold max(width, strlen(s)) + 1
// bytes; a text longer than the width is written without leading spaces. A
// null s counts as empty.
char* vesk_center(char* buf, const char* s, int width);
// Writes the UTF-8 form of the code point (1 to 4 bytes) at buf and returns
// the position after it. Code points above 0x10FFFF write nothing and return
// buf. Surrogates are encoded like any other 3-byte value. buf must have room
// for 4 bytes. No terminator is written.
char* vesk_utf8_encode(char* buf, uint32_t codepoint);
// The Unicode code point of a byte in ISO 8859 part `part`. Bytes below 0xA0,
// parts 0, 1 and 12, parts outside 0-16 and bytes a part leaves undefined map
// to the byte itself. (Defined in vesk/iso8859.cpp.)
uint32_t vesk_iso8859_char(int part, uint8_t byte);
// Process-wide switches, on from the start and never changed: string
// literals of exchange files decode to UTF-8, and file names are UTF-8.
bool vesk_utf8_strings();
bool vesk_wide_file_names();
