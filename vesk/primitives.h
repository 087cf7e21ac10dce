// The primitive value types: their C++ forms in object slots, their cells,
// their unset values, and the conversions between them.
//
// Each primitive type is registered (vesk_register_primitive_types) with a
// size, a describe callback giving its built-in number and kind, and a
// conversion callback that converts a value of that type into every other
// primitive kind and to its text form. Conversion results live in one
// static 8-byte cell and one static 80-byte text buffer: a result is valid
// only until the next conversion.
//
// Number texts are made and read without the locale (to_chars/from_chars)
// and equal what the C locale's printf gives for the formats the types
// name ("%.15G" for double, "%.7G" for float, "%d", "%lu").
#pragma once

#include <climits>

#include "vesk/base.h"
#include "vesk/types.h"

// Slot forms of the primitive kinds.
using VeskBoolean = uint8_t;
using VeskLogical = uint8_t;  // 0 false, 1 true, 2 unknown
using VeskOID = uint32_t;
using VeskEnum = int32_t;
using VeskSTR = char*;  // text in the string store of the object's design

// Unset values (an absent value).
constexpr int32_t kVeskUnsetInt = INT32_MIN;
constexpr double kVeskUnsetReal = 2.2250738585072014e-308;  // smallest normal double
constexpr uint8_t kVeskUnsetLogical = 3;
constexpr int32_t kVeskUnsetEnum = -1;
constexpr uint8_t kVeskFalse = 0, kVeskTrue = 1, kVeskUnknown = 2;

// Cells of the library's primitive types, registered under these names:
extern VeskTypePtr vesk_unknown_type;          // "Unknown", size 0, no callbacks
extern VeskTypePtr vesk_voidptr_type;          // "VoidPtr"
extern VeskTypePtr vesk_hash_entry_type;       // "VeskHashEntry"
extern VeskTypePtr vesk_dict_hash_entry_type;  // "VeskDictHashEntry"
extern VeskTypePtr vesk_double_type;           // "double"
extern VeskTypePtr vesk_float_type;            // "float"
extern VeskTypePtr vesk_int_type;              // "int"
extern VeskTypePtr vesk_byte_type;             // "byte"
extern VeskTypePtr vesk_short_type;            // "short"
extern VeskTypePtr vesk_long_type;             // "long" (32 bits)
extern VeskTypePtr vesk_ushort_type;           // "ushort"
extern VeskTypePtr vesk_uint_type;             // "uint"
extern VeskTypePtr vesk_ulong_type;            // "ulong" (32 bits)
extern VeskTypePtr vesk_char_type;             // "char"
extern VeskTypePtr vesk_boolean_type;          // "VeskBoolean"
extern VeskTypePtr vesk_logical_type;          // "VeskLogical"
extern VeskTypePtr vesk_oid_type;              // "VeskOID"
extern VeskTypePtr vesk_enum_type;             // "VeskEnum"
extern VeskTypePtr vesk_binary_str_type;       // "VeskBinarySTR"
extern VeskTypePtr vesk_str_type;              // "VeskSTR"
extern VeskTypePtr vesk_type_type;             // "VeskType", the record itself

// Registers the primitive types above in their fixed order (except
// "VeskType", which the library initialiser registers after the classes).
void vesk_register_primitive_types();
void vesk_register_type_type();

// The value of the enumerator of that name in an enumeration type, compared
// without regard to ASCII case; -1 for a null or empty text, an unknown
// name, or a type whose size is not 1, 2 or 4.
int32_t vesk_enum_value(const char* text, VeskTypePtr* enumType);

// Text forms used by the conversions, written without the locale into a
// caller's buffer of at least 32 bytes; return the terminating zero.
char* vesk_format_double(char* buf, double value);  // "%.15G"
char* vesk_format_float(char* buf, float value);    // "%.7G"
