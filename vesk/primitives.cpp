// Primitive value types: registration and the conversion callbacks.
//
// Every converter reads its source in the slot form of its own type, decides
// by the target's kind (node type) and writes the target's slot form into
// the caller's buffer or the static cell. Text results go to the static
// text buffer; the output then holds a pointer to it.
//
// Real -> integer conversions truncate toward zero into the intermediate the
// target names (32 or 64 bits) and keep the target's low bits. Values the
// intermediate cannot hold are clamped to its range, and NaN gives the
// target kind's unset value (the 32-bit unset pattern for int, long, uint
// and ulong; 3 for boolean and logical; 0 for the narrower kinds, which
// have no unset value of their own): a defined result in place of the
// undefined one of a plain cast.
//
// Text -> number parses follow the C library's strtod/strtol in the "C"
// locale (leading blanks, sign, "0x" hexadecimal, leading-0 octal) without
// depending on the process locale. Integer texts are read into 64 bits
// (clamped) and then clamped to the range the target's 32-bit form can
// take (signed for int and long, unsigned or signed for uint and ulong),
// so that an unsigned text such as 4000000000 survives the round trip.
#include "vesk/primitives.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "vesk/messages.h"
#include "vesk/strings.h"

VeskTypePtr vesk_unknown_type;
VeskTypePtr vesk_voidptr_type;
VeskTypePtr vesk_hash_entry_type;
VeskTypePtr vesk_dict_hash_entry_type;
VeskTypePtr vesk_double_type;
VeskTypePtr vesk_float_type;
VeskTypePtr vesk_int_type;
VeskTypePtr vesk_byte_type;
VeskTypePtr vesk_short_type;
VeskTypePtr vesk_long_type;
VeskTypePtr vesk_ushort_type;
VeskTypePtr vesk_uint_type;
VeskTypePtr vesk_ulong_type;
VeskTypePtr vesk_char_type;
VeskTypePtr vesk_boolean_type;
VeskTypePtr vesk_logical_type;
VeskTypePtr vesk_oid_type;
VeskTypePtr vesk_enum_type;
VeskTypePtr vesk_binary_str_type;
VeskTypePtr vesk_str_type;
VeskTypePtr vesk_type_type;

namespace {

alignas(8) unsigned char g_cell[8];
char g_text[80];

// ---- Text forms -------------------------------------------------------------

char* upperCase(char* begin, char* end) {
    for (char* p = begin; p < end; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    *end = '\0';
    return end;
}

char* formatInteger(char* buf, int64_t v) {
    char* end = std::to_chars(buf, buf + 31, v).ptr;
    *end = '\0';
    return end;
}

// ---- Parsing ----------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// strtod in the "C" locale: true when at least one character was used.
bool parseReal(const char* text, double* out) {
    const char* p = text;
    while (isBlank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    const char* end = p + std::strlen(p);
    double v = 0;
    std::from_chars_result r;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        r = std::from_chars(p + 2, end, v, std::chars_format::hex);
        if (r.ec == std::errc::invalid_argument) {  // "0x" alone reads as 0
            *out = negative ? -0.0 : 0.0;
            return true;
        }
    } else {
        r = std::from_chars(p, end, v, std::chars_format::general);
    }
    if (r.ec == std::errc::invalid_argument) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero, as strtod does.
        long double wide = 0;
        auto w = std::from_chars(p, end, wide, std::chars_format::general);
        if (w.ec == std::errc{}) {
            v = static_cast<double>(wide);
        } else {
            const char* e = p;
            while (e < r.ptr && *e != 'e' && *e != 'E') ++e;
            bool tiny = e + 1 < r.ptr && e[1] == '-';
            v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
    }
    *out = negative ? -v : v;
    return true;
}

// strtol with base 0 into 64 bits, clamped: true when at least one
// character was used.
bool parseInteger(const char* text, int64_t* out) {
    const char* p = text;
    while (isBlank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    uint64_t magnitude = 0;
    const char* end = p + std::strlen(p);
    auto r = std::from_chars(p, end, magnitude, base);
    if (r.ec == std::errc::invalid_argument) return false;
    const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    if (r.ec == std::errc::result_out_of_range || magnitude > limit) magnitude = limit;
    *out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// ---- Writing the target's slot form ----------------------------------------------

void* resultCell(void* out) { return out ? out : g_cell; }

void* putBytes(void* out, const void* value, size_t n) {
    void* r = resultCell(out);
    std::memcpy(r, value, n);
    return r;
}

void* putInteger(void* out, uint32_t size, int64_t v) {
    switch (size) {
        case 1: {
            auto b = static_cast<uint8_t>(v);
            return putBytes(out, &b, 1);
        }
        case 2: {
            auto s = static_cast<uint16_t>(v);
            return putBytes(out, &s, 2);
        }
        default: {
            auto w = static_cast<uint32_t>(v);
            return putBytes(out, &w, 4);
        }
    }
}

void* putText(void* out, const char* text) { return putBytes(out, &text, sizeof text); }

VeskNodeType kindOf(VeskTypePtr* target) {
    VeskType* t = target ? target->get() : nullptr;
    return t ? t->nodeType : kVeskNodeUnset;
}

int64_t clampToInt64(double d) {
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}

int64_t clampToInt32(double d) {
    if (d >= 2147483647.0) return INT32_MAX;
    if (d <= -2147483648.0) return INT32_MIN;
    return static_cast<int64_t>(d);
}

// The slot form of an integer-valued source into an integer or real target;
// null for targets numbers do not convert to. `text` is the source's text
// form (written only when the target is a string).
void* numberTo(VeskNodeType kind, bool real, double d, int64_t i, const char* text, void* out) {
    if (real && kind != kVeskNodeFloat && kind != kVeskNodeDouble && kind != kVeskNodeString && std::isnan(d)) {
        switch (kind) {
            case kVeskNodeInt:
            case kVeskNodeLong:
            case kVeskNodeUInt:
            case kVeskNodeULong: return putInteger(out, 4, kVeskUnsetInt);
            case kVeskNodeBoolean:
            case kVeskNodeLogical: return putInteger(out, 1, kVeskUnsetLogical);
            case kVeskNodeChar:
            case kVeskNodeByte: return putInteger(out, 1, 0);
            case kVeskNodeShort:
            case kVeskNodeUShort: return putInteger(out, 2, 0);
            default: return nullptr;
        }
    }
    switch (kind) {
        case kVeskNodeInt:
        case kVeskNodeLong: return putInteger(out, 4, real ? clampToInt32(d) : i);
        case kVeskNodeFloat: {
            float f = real ? static_cast<float>(d) : static_cast<float>(i);
            return putBytes(out, &f, 4);
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical:
        case kVeskNodeChar: return putInteger(out, 1, real ? clampToInt32(d) : i);
        case kVeskNodeString: return putText(out, text);
        case kVeskNodeDouble: {
            double v = real ? d : static_cast<double>(i);
            return putBytes(out, &v, 8);
        }
        case kVeskNodeByte: return putInteger(out, 1, real ? clampToInt64(d) : i);
        case kVeskNodeShort: return putInteger(out, 2, real ? clampToInt32(d) : i);
        case kVeskNodeUShort: return putInteger(out, 2, real ? clampToInt64(d) : i);
        case kVeskNodeUInt:
        case kVeskNodeULong: return putInteger(out, 4, real ? clampToInt64(d) : i);
        default: return nullptr;  // object identifiers, binaries, enumerations, classes
    }
}

// ---- Converters, one per source form --------------------------------------------

// Reals: the text form is the type's own ("%.15G" or "%.7G").
template <typename T, char* (*Format)(char*, T)>
void* fromReal(const void* value, VeskTypePtr* target, void* out, VeskObject*) {
    T v;
    std::memcpy(&v, value, sizeof v);
    VeskNodeType kind = kindOf(target);
    if (kind == kVeskNodeString) Format(g_text, v);
    return numberTo(kind, true, v, 0, g_text, out);
}

template <typename T>
void* fromInteger(const void* value, VeskTypePtr* target, void* out, VeskObject*) {
    T v;
    std::memcpy(&v, value, sizeof v);
    auto i = static_cast<int64_t>(v);
    VeskNodeType kind = kindOf(target);
    if (kind == kVeskNodeString) formatInteger(g_text, i);
    return numberTo(kind, false, 0, i, g_text, out);
}

// Object identifiers convert as unsigned numbers; their text form needs the
// identifier table, which formats them ("0x" and 40 hexadecimal digits).
void* fromOid(const void* value, VeskTypePtr* target, void* out, VeskObject* context) {
    if (kindOf(target) == kVeskNodeString) return nullptr;
    return fromInteger<uint32_t>(value, target, out, context);
}

void* fromEnum(const void*, VeskTypePtr*, void*, VeskObject*) { return nullptr; }

void* fromString(const void* value, VeskTypePtr* target, void* out, VeskObject*) {
    const char* text;
    std::memcpy(&text, value, sizeof text);
    VeskType* to = target ? target->get() : nullptr;
    VeskNodeType kind = to ? to->nodeType : kVeskNodeUnset;
    switch (kind) {
        case kVeskNodeFloat:
        case kVeskNodeDouble: {
            double d;
            if (!text || !parseReal(text, &d)) return nullptr;
            if (kind == kVeskNodeDouble) return putBytes(out, &d, 8);
            float f = static_cast<float>(d);
            return putBytes(out, &f, 4);
        }
        case kVeskNodeString:
        case kVeskNodeBinary: return putText(out, text);
        case kVeskNodeBoolean:
        case kVeskNodeLogical: {
            if (!text) return putInteger(out, 1, 0);
            switch (text[0]) {
                case 'F': case 'f': case 'N': case 'n': return putInteger(out, 1, kVeskFalse);
                case 'T': case 't': case 'Y': case 'y': return putInteger(out, 1, kVeskTrue);
                case 'U': case 'u': return putInteger(out, 1, kVeskUnknown);
                default: break;
            }
            int64_t i;
            if (!parseInteger(text, &i)) return nullptr;
            return putInteger(out, 1, i);
        }
        case kVeskNodeOid: return nullptr;  // parsed by the identifier table
        case kVeskNodeEnum: {
            int32_t v = vesk_enum_value(text, target);
            if (to->size != 1 && to->size != 2 && to->size != 4) {
                vesk_report(vesk_general_messages(), 1029, static_cast<int>(to->size), 1, 2, 4);
                return nullptr;
            }
            return putInteger(out, to->size, v);
        }
        case kVeskNodeInt:
        case kVeskNodeLong:
        case kVeskNodeByte:
        case kVeskNodeChar:
        case kVeskNodeShort:
        case kVeskNodeUShort: {
            int64_t i;
            if (!text || !parseInteger(text, &i)) return nullptr;
            i = i > INT32_MAX ? INT32_MAX : i < INT32_MIN ? INT32_MIN : i;
            uint32_t size = kind == kVeskNodeByte || kind == kVeskNodeChar ? 1
                            : kind == kVeskNodeShort || kind == kVeskNodeUShort ? 2 : 4;
            return putInteger(out, size, i);
        }
        case kVeskNodeUInt:
        case kVeskNodeULong: {
            int64_t i;
            if (!text || !parseInteger(text, &i)) return nullptr;
            i = i > UINT32_MAX ? UINT32_MAX : i < INT32_MIN ? INT32_MIN : i;
            return putInteger(out, 4, i);
        }
        default: return nullptr;
    }
}

// ---- Registration -------------------------------------------------------------------

struct PrimitiveRow {
    VeskTypePtr* cell;
    const char* name;
    uint32_t size;
    uint32_t builtin;  // 0 with kind 0: no describe callback
    VeskNodeType kind;
    VeskConvertFn convert;
};

VeskType* describePrimitive(VeskTypePtr* cell);

const PrimitiveRow kPrimitives[] = {
    {&vesk_unknown_type, "Unknown", 0, 0, kVeskNodeUnset, nullptr},
    {&vesk_voidptr_type, "VoidPtr", 8, 0, kVeskNodeUnset, nullptr},
    {&vesk_hash_entry_type, "VeskHashEntry", 16, 0, kVeskNodeUnset, nullptr},
    {&vesk_dict_hash_entry_type, "VeskDictHashEntry", 24, 0, kVeskNodeUnset, nullptr},
    {&vesk_double_type, "double", 8, 250, kVeskNodeDouble, fromReal<double, vesk_format_double>},
    {&vesk_float_type, "float", 4, 2, kVeskNodeFloat, fromReal<float, vesk_format_float>},
    {&vesk_int_type, "int", 4, 1, kVeskNodeInt, fromInteger<int32_t>},
    {&vesk_byte_type, "byte", 1, 251, kVeskNodeByte, fromInteger<uint8_t>},
    {&vesk_short_type, "short", 2, 261, kVeskNodeShort, fromInteger<int16_t>},
    {&vesk_long_type, "long", 4, 262, kVeskNodeLong, fromInteger<int32_t>},
    {&vesk_ushort_type, "ushort", 2, 263, kVeskNodeUShort, fromInteger<uint16_t>},
    {&vesk_uint_type, "uint", 4, 264, kVeskNodeUInt, fromInteger<uint32_t>},
    {&vesk_ulong_type, "ulong", 4, 265, kVeskNodeULong, fromInteger<uint32_t>},
    {&vesk_char_type, "char", 1, 266, kVeskNodeChar, fromInteger<int8_t>},
    {&vesk_boolean_type, "VeskBoolean", 1, 3, kVeskNodeBoolean, fromInteger<int8_t>},
    {&vesk_logical_type, "VeskLogical", 1, 268, kVeskNodeLogical, fromInteger<int8_t>},
    {&vesk_oid_type, "VeskOID", 4, 200, kVeskNodeOid, fromOid},
    {&vesk_enum_type, "VeskEnum", 4, 260, kVeskNodeEnum, fromEnum},
    {&vesk_binary_str_type, "VeskBinarySTR", 8, 267, kVeskNodeBinary, nullptr},
    {&vesk_str_type, "VeskSTR", 8, 4, kVeskNodeString, fromString},
};

VeskType* describePrimitive(VeskTypePtr* cell) {
    VeskType* t = cell->get();
    for (const PrimitiveRow& row : kPrimitives)
        if (row.cell == cell) t->setBuiltin(row.builtin, row.kind);
    if (cell == &vesk_enum_type) t->addEnumerator("NULL", -1)->addEnumerator("$", -1);
    return t;
}

}  // namespace

void* vesk_binary_str_convert(const void* value, VeskTypePtr* target, void* out, VeskObject* context);

void vesk_register_primitive_types() {
    for (const PrimitiveRow& row : kPrimitives) {
        VeskConvertFn convert = row.cell == &vesk_binary_str_type ? vesk_binary_str_convert : row.convert;
        vesk_register_primitive(row.cell, row.name, row.size, row.builtin || row.kind ? describePrimitive : nullptr,
                                convert);
    }
}

void vesk_register_type_type() {
    vesk_register_primitive(&vesk_type_type, "VeskType", sizeof(VeskType), nullptr, nullptr);
}

int32_t vesk_enum_value(const char* text, VeskTypePtr* enumType) {
    VeskType* t = enumType ? enumType->get() : nullptr;
    if (!t || !text || !*text) return -1;
    if (t->size != 1 && t->size != 2 && t->size != 4) return -1;
    for (VeskBinding* b : t->allBindings) {
        if (b->name.text() && vesk_strcasecmp(b->name.text(), text) == 0) return b->offset;
    }
    return -1;
}

char* vesk_format_double(char* buf, double value) {
    char* end = std::to_chars(buf, buf + 40, value, std::chars_format::general, 15).ptr;
    return upperCase(buf, end);
}

char* vesk_format_float(char* buf, float value) {
    char* end = std::to_chars(buf, buf + 40, static_cast<double>(value), std::chars_format::general, 7).ptr;
    return upperCase(buf, end);
}
