// Units of the ARM layer: the unit and conversion tables, the factor rows
// built from them, the AIM unit instances of a design and their names.
//
// Design notes:
//  - The conversion table and the factor rows are built at compile time from
//    the unit table: the exact kinds from integer magnitudes (lengths in
//    tenths of a nanometre, times in seconds, pressures in pascal, powers in
//    watt), each factor one correctly rounded division of two exact
//    integers; the other sixteen rows are the fixed values of the table
//    below. Nothing is built or changed at run time, so no lookup races.
//  - Area and volume have no conversion rows; their factors are the square
//    and the cube of the factor between their length units.
//  - A unit instance is made once per design and found again by its name
//    ("__CONSTANT UNIT " and the long name). Making one may make others
//    first (a conversion-based unit its base unit, a derived unit the units
//    of its elements); each is entered when its own plax_unit_entity ends.
//  - The PlaxMgrUnit records live in memory only: units read from a file
//    have none and read as code 0.
#include "arm/framework/plax_units.h"

#include <array>
#include <cstring>

#include "vesk/formats/p21_writer.h"

namespace {

using Form = PlaxUnitForm;

// stp_si_unit_name and stp_si_prefix values used by the table.
enum : int8_t { kMetre = 0, kSecond = 2, kRadian = 7, kSteradian = 8, kNewton = 10, kPascal = 11, kWatt = 13 };
// stp_si_prefix values used by the table; kNoPrefix (-1) means the unit has no prefix and siName
// adds no prefix word for it.
enum : int8_t { kNoPrefix = -1, kMega = 4, kKilo = 5, kCenti = 9, kMilli = 10, kMicro = 11, kNano = 12 };

// An SI row has no base and no elements; its kind, SI name and prefix pick the entity made by
// plax_new_si_unit.
constexpr PlaxUnitRow si(const char* s, const char* l, int32_t kind, int8_t name, int8_t prefix) {
    return {s, l, kind, Form::Si, name, prefix, 0, {{0, 0}, {0, 0}}};
}
// A conversion row names the code of its base unit; plax_new_conversion_unit measures one unit of
// this code in that base.
constexpr PlaxUnitRow conv(const char* s, const char* l, int32_t kind, int8_t base) {
    return {s, l, kind, Form::Conversion, -1, -1, base, {{0, 0}, {0, 0}}};
}
// A derived row has at most two elements; a second element left at code 0 is skipped when the unit
// is made.
constexpr PlaxUnitRow derived(const char* s, const char* l, int32_t kind, int8_t c1, int8_t e1, int8_t c2 = 0,
                              int8_t e2 = 0) {
    return {s, l, kind, Form::Derived, -1, -1, 0, {{c1, e1}, {c2, e2}}};
}
// Rows with no SI name, prefix, base or elements: the two placeholder codes, ratio and the
// context-dependent units.
constexpr PlaxUnitRow plain(const char* s, const char* l, int32_t kind, Form form) {
    return {s, l, kind, form, -1, -1, 0, {{0, 0}, {0, 0}}};
}

// The row's position is its code: kLength, seconds(), kFixed, the base codes and the element codes
// all refer to rows by position, so inserting or reordering rows changes what they mean.
constexpr PlaxUnitRow kUnits[kPlaxUnitCodes] = {
    plain("unknown", "unknown", 0, Form::None),
    plain("as-is", "default", 0, Form::None),
    si("mm", "millimetre", 5, kMetre, kMilli),
    si("cm", "centimetre", 5, kMetre, kCenti),
    si("m", "metre", 5, kMetre, kNoPrefix),
    conv("in", "inch", 5, 2),
    conv("ft", "foot", 5, 2),
    si("micrometre", "micrometre", 5, kMetre, kMicro),
    si("nm", "nanometre", 5, kMetre, kNano),
    conv("mil", "milliinch", 5, 2),
    conv("microinch", "microinch", 5, 7),
    derived("sq mm", "square millimetre", 2, 2, 2),
    derived("sq cm", "square centimetre", 2, 3, 2),
    derived("sq m", "square metre", 2, 4, 2),
    derived("sq in", "square inch", 2, 5, 2),
    derived("sq ft", "square foot", 2, 6, 2),
    derived("cu mm", "cubic millimetre", 19, 2, 3),
    derived("cu cm", "cubic centimetre", 19, 3, 3),
    derived("cu m", "cubic metre", 19, 4, 3),
    derived("cu in", "cubic inch", 19, 5, 3),
    derived("cu ft", "cubic foot", 19, 6, 3),
    conv("deg", "degree", 1, 22),
    si("radian", "radian", 1, kRadian, kNoPrefix),
    si("steradian", "steradian", 12, kSteradian, kNoPrefix),
    si("sec", "second", 16, kSecond, kNoPrefix),
    conv("min", "minute", 16, 24),
    conv("hour", "hour", 16, 24),
    derived("mm/s", "millimetre/second", 13, 2, 1, 24, -1),
    derived("mm/min", "millimetre/minute", 13, 2, 1, 25, -1),
    derived("cm/s", "centimetre/second", 13, 3, 1, 24, -1),
    derived("m/s", "metre/second", 13, 4, 1, 24, -1),
    derived("in/s", "inch/second", 13, 5, 1, 24, -1),
    derived("in/min", "inch/minute", 13, 5, 1, 25, -1),
    derived("ft/s", "foot/second", 13, 6, 1, 24, -1),
    derived("ft/min", "foot/minute", 13, 6, 1, 25, -1),
    derived("mm/rev", "millimetre/revolution", 15, 2, 1, 55, -1),
    derived("in/rev", "inch/revolution", 15, 5, 1, 55, -1),
    derived("mm/tooth", "millimetre/tooth", 14, 2, 1, 56, -1),
    derived("in/tooth", "inch/tooth", 14, 5, 1, 56, -1),
    derived("hz", "revolution/second", 11, 55, 1, 24, -1),
    derived("rpm", "revolution/minute", 11, 55, 1, 25, -1),
    si("Pa", "pascal", 8, kPascal, kNoPrefix),
    si("kPa", "kilopascal", 8, kPascal, kKilo),
    si("mPa", "megapascal", 8, kPascal, kMega),
    conv("psi", "pound/square inch", 8, 41),
    si("N", "newton", 4, kNewton, kNoPrefix),
    conv("lbf", "pound-force", 4, 45),
    si("W", "watt", 7, kWatt, kNoPrefix),
    si("kW", "kilowatt", 7, kWatt, kKilo),
    conv("hp", "horsepower", 7, 48),
    derived("N-m", "newton meter", 18, 45, 1, 4, 1),
    derived("lb-ft", "pound foot", 18, 46, 1, 6, 1),
    plain("count", "count", 3, Form::ContextDependent),
    plain("parameter", "parameter", 6, Form::ContextDependent),
    plain("ratio", "ratio", 9, Form::Ratio),
    plain("rev", "revolution", 10, Form::ContextDependent),
    plain("tooth", "tooth", 17, Form::ContextDependent),
};

// ---- Conversion table ----------------------------------------------------------

// Exact magnitude of a code as numerator over denominator, both integers
// held exactly in a double; 0 where the factor is a fixed value instead.
struct Magnitude {
    double num;
    // den is 1 for every kind except speeds and rotational speeds, where it is the seconds of the
    // time element.
    double den;
};

// Lengths in tenths of a nanometre, by code (codes 2 to 10).
constexpr double kLength[] = {0, 0, 1e7, 1e8, 1e10, 254000000.0, 3048000000.0, 1e4, 10.0, 254000.0, 254.0};

// Seconds of a time code.
constexpr double seconds(int32_t code) { return code == 25 ? 60 : code == 26 ? 3600 : 1; }

// For example, inch (code 5) gives {254000000, 1} and millimetre (code 2) gives {1e7, 1}, so their
// ratio is 25.4.
constexpr Magnitude magnitude(int32_t code) {
    const PlaxUnitRow& row = kUnits[code];
    const int32_t first = row.elements[0].code, second = row.elements[1].code;
    switch (row.kind) {
        case kPlaxKindLength: return {kLength[code], 1};
        case kPlaxKindTime: return {seconds(code), 1};
        case kPlaxKindPressure:
        case kPlaxKindPower:
            // The SI units among themselves; psi and horsepower have fixed factors.
            if (row.form != Form::Si) return {0, 0};
            // For example, kilopascal gives {1e3, 1} and pascal {1, 1}, so kilopascal to pascal is
            // 1000.
            return {row.siPrefix == kMega ? 1e6 : row.siPrefix == kKilo ? 1e3 : 1, 1};
        // mm/min (code 28) gives {1e7, 60}; m/s (code 30) gives {1e10, 1}; mm/min to m/s is then
        // 1e7 / 6e11, about 1.667e-5.
        case kPlaxKindSpeed: return {kLength[first], seconds(second)};
        case kPlaxKindFeedPerRevolution:
        case kPlaxKindFeedPerTooth: return {kLength[first], 1};
        // revolution/minute gives {1, 60} and revolution/second {1, 1}, so rpm to hz is 1/60.
        case kPlaxKindRotationalSpeed: return {1, seconds(second)};
        // Plane angles, forces, torques and the non-SI pressure and power units read as {0, 0} and
        // take their factors from kFixed.
        default: return {0, 0};
    }
}

// Each row is {from, to, factor}; a value in the from unit times the factor is the value in the to
// unit, e.g. degree to radian multiplies by 0.01745329252.
constexpr PlaxUnitConversion kFixed[] = {
    {22, 21, 57.29577951},  {21, 22, 0.01745329252}, {41, 44, 0.0001450377}, {42, 44, 0.1450377},
    {43, 44, 145.0377},     {44, 41, 6894.757},      {44, 42, 6.894757},     {44, 43, 0.006894757},
    {45, 46, 0.224809},     {46, 45, 4.448221615},   {47, 49, 0.00134102},   {48, 49, 1.341022},
    {49, 47, 745.6999},     {49, 48, 0.7456999},     {50, 51, 0.737562},     {51, 50, 1.355818},
};

constexpr bool hasConversions(int32_t kind) {
    return kind != kPlaxKindNone && kind != kPlaxKindArea && kind != kPlaxKindVolume;
}

// The factor of an ordered pair of one converted kind; -1 when the table
// has no value for it (a compile-time error below).
constexpr double pairFactor(int32_t from, int32_t to) {
    const Magnitude a = magnitude(from), b = magnitude(to);
    // Cross-multiplying keeps one rounding: factor = (a.num / a.den) / (b.num / b.den), e.g. inch
    // to millimetre = 254000000 / 1e7 = 25.4.
    if (a.num != 0 && b.num != 0) return (a.num * b.den) / (b.num * a.den);
    // Reached only when one side has no exact magnitude; the pair must then be listed in kFixed.
    for (const PlaxUnitConversion& f : kFixed)
        if (f.from == from && f.to == to) return f.factor;
    return -1;
}

using ConversionTable = std::array<PlaxUnitConversion, kPlaxConversionRows + 1>;

// Rows come out ordered by from code, then by to code, for every ordered pair of distinct codes of
// one kind that has conversions.
constexpr ConversionTable buildConversions() {
    ConversionTable t{};
    size_t n = 0;
    for (int32_t from = 0; from < kPlaxUnitCodes; ++from)
        for (int32_t to = 0; to < kPlaxUnitCodes; ++to) {
            if (from == to || kUnits[from].kind != kUnits[to].kind || !hasConversions(kUnits[from].kind)) continue;
            // A throw during constant evaluation stops compilation, so the row count in the header
            // and the table must agree exactly.
            if (n >= kPlaxConversionRows) throw "more conversion rows than the table holds";
            const double f = pairFactor(from, to);
            if (f <= 0) throw "a pair of one kind without a factor";
            t[n++] = {from, to, f};
        }
    if (n != kPlaxConversionRows) throw "fewer conversion rows than the table holds";
    // The extra slot holds an all-zero row after the last real row.
    t[n] = {0, 0, 0.0};
    return t;
}

constexpr ConversionTable kConversions = buildConversions();

// ---- Factor rows ------------------------------------------------------------------

constexpr int32_t kMaxCodesOfKind = 9;  // length

struct FactorRows {
    int32_t index[kPlaxUnitCodes];
    bool hasRow[kPlaxUnitCodes];
    double rows[kPlaxUnitCodes][kMaxCodesOfKind];
};

constexpr double power(double v, int32_t e) {
    double r = 1;
    for (int32_t i = 0; i < e; ++i) r *= v;
    return r;
}

constexpr FactorRows buildFactorRows() {
    FactorRows f{};
    int32_t codesOfKind[20] = {};
    // index is the code's position among codes of its kind, in code order: millimetre 0,
    // centimetre 1, ... microinch 8; kinds must stay below 20 to fit codesOfKind.
    for (int32_t c = 0; c < kPlaxUnitCodes; ++c) f.index[c] = codesOfKind[kUnits[c].kind]++;
    for (int32_t c = 0; c < kPlaxUnitCodes; ++c) {
        const int32_t n = codesOfKind[kUnits[c].kind];
        // Kinds with a single code, such as steradian, get no row; plax_unit_factor then answers
        // only same-code requests with 1.0.
        if (n < 2) continue;
        if (n > kMaxCodesOfKind) throw "a kind with more codes than a factor row holds";
        f.hasRow[c] = true;
        // The diagonal is 1.0, so a code's factor to itself reads correctly from its row.
        f.rows[c][f.index[c]] = 1.0;
    }
    // Each conversion fills the from code's row at the to code's index; this must run before the
    // area and volume pass, which reads length rows.
    for (const PlaxUnitConversion& r : kConversions)
        if (kUnits[r.from].kind == kUnits[r.to].kind && f.hasRow[r.from]) f.rows[r.from][f.index[r.to]] = r.factor;
    // Areas and volumes: the length factor to the element's exponent.
    for (int32_t a = 0; a < kPlaxUnitCodes; ++a) {
        const int32_t kind = kUnits[a].kind;
        if (kind != kPlaxKindArea && kind != kPlaxKindVolume) continue;
        for (int32_t b = 0; b < kPlaxUnitCodes; ++b) {
            if (a == b || kUnits[b].kind != kind) continue;
            const int32_t la = kUnits[a].elements[0].code, lb = kUnits[b].elements[0].code;
            // For example, square millimetre to square inch is the millimetre-to-inch factor (1e7
            // / 254000000, about 0.03937) squared, about 0.00155.
            f.rows[a][f.index[b]] = power(f.rows[la][f.index[lb]], kUnits[a].elements[0].exponent);
        }
    }
    return f;
}

constexpr FactorRows kFactors = buildFactorRows();

// Codes outside the table fall back to 0, the unknown row.
int32_t inRange(int32_t code) { return code < 0 || code >= kPlaxUnitCodes ? 0 : code; }

// ---- Names in the design ------------------------------------------------------------

constexpr char kUnitPrefix[] = "__CONSTANT UNIT ";

constexpr size_t textLength(const char* t) {
    size_t n = 0;
    while (t[n]) ++n;
    return n;
}

constexpr bool longNamesFit(size_t room) {
    for (const PlaxUnitRow& row : kUnits)
        if (textLength(row.longName) >= room) return false;
    return true;
}

// "__CONSTANT UNIT " and the code's long name, on the stack.
struct UnitKey {
    char text[64];
    explicit UnitKey(int32_t code) {
        // Checked at compile time: every long name plus its terminator fits after the prefix in
        // the 64-byte buffer.
        static_assert(longNamesFit(sizeof text - (sizeof kUnitPrefix - 1)));
        const char* name = plax_unit_long_name(code);
        const size_t p = sizeof kUnitPrefix - 1, n = std::strlen(name);
        std::memcpy(text, kUnitPrefix, p);
        // n + 1 also copies the name's terminator, so text is a complete C string.
        std::memcpy(text + p, name, n + 1);
    }
};

// The seven dimensional exponents in the order length, mass, time,
// electric current, temperature, amount of substance, luminous intensity.
stp_dimensional_exponents* newExponents(VeskDesign* design, double length = 0, double mass = 0, double time = 0) {
    // Ratio and context-dependent units pass no exponents and so get all seven set to 0.
    return vesk_make_in_design<stp_dimensional_exponents>(design, nullptr, length, mass, time, 0.0, 0.0, 0.0, 0.0);
}

// The kind always follows from the code; nameAttribute is set only for derived units, which
// plax_derived_unit_name reads back.
void setManager(VeskObject* unit, int32_t code, stp_name_attribute* nameAttribute = nullptr) {
    PlaxMgrUnit* m = plax_unit_manager(unit);
    m->code = code;
    m->kind = plax_unit_kind(code);
    m->nameAttribute = nameAttribute;
}

const char* const kPrefixWords[] = {"exa",  "peta",  "tera",  "giga",  "mega",  "kilo", "hecto", "deca",
                                    "deci", "centi", "milli", "micro", "nano", "pico", "femto", "atto"};
// Indexed by stp_si_unit_name; null for degree Celsius, which has no word.
const char* const kUnitWords[] = {"metre",  "gram",    "second", "ampere",  "kelvin",  "mole",      "candela",
                                  "radian", "steradian", "hertz", "newton", "pascal",  "joule",     "watt",
                                  "coulomb", "volt",   "farad",  "ohm",     "siemens", "weber",     "tesla",
                                  "henry",  nullptr,   "lumen",  "lux",     "becquerel", "gray",    "sievert"};

// The text lives in one static buffer, so each call overwrites the text returned by the one
// before.
const char* siName(stp_si_unit* unit) {
    static char text[32];
    const auto name = static_cast<int32_t>(unit->name());
    const auto prefix = static_cast<int32_t>(unit->prefix());
    constexpr int32_t kWords = sizeof kUnitWords / sizeof kUnitWords[0];
    constexpr int32_t kPrefixes = sizeof kPrefixWords / sizeof kPrefixWords[0];
    // An out-of-range name or the empty slot of degree Celsius reads as "none".
    if (name < 0 || name >= kWords || !kUnitWords[name]) return "none";
    if (prefix < -1 || prefix >= kPrefixes) return "none";
    text[0] = '\0';
    // prefix -1 adds no word; for example, name 0 with prefix 10 builds "millimetre".
    if (prefix >= 0) std::strcat(text, kPrefixWords[prefix]);
    std::strcat(text, kUnitWords[name]);
    return text;
}

}  // namespace

// ---- Tables ---------------------------------------------------------------------------

const PlaxUnitRow* plax_unit_table() { return kUnits; }
// The returned rows end with the all-zero row.
const PlaxUnitConversion* plax_conversion_table() { return kConversions.data(); }
const PlaxUnitRow& plax_unit_row(int32_t code) { return kUnits[inRange(code)]; }
int32_t plax_unit_kind(int32_t code) { return plax_unit_row(code).kind; }
const char* plax_unit_name(int32_t code) { return plax_unit_row(code).shortName; }
const char* plax_unit_long_name(int32_t code) { return plax_unit_row(code).longName; }

double plax_unit_factor(int32_t from, int32_t to) {
    from = inRange(from);
    // Targets out of range, unknown, as-is or equal to the source ask for no conversion and give
    // 1.0; a source out of range is treated as unknown.
    if (to < 0 || to >= kPlaxUnitCodes || to == kPlaxUnknownUnit || to == kPlaxAsIs || to == from) return 1.0;
    // Units of different kinds, or a source kind without a factor row, give kPlaxMissing; e.g.
    // millimetre to second.
    if (kUnits[from].kind == kUnits[to].kind && kFactors.hasRow[from]) return kFactors.rows[from][kFactors.index[to]];
    return kPlaxMissing;
}

// ---- Managers and reference counts --------------------------------------------------

PlaxMgrUnit* plax_find_unit_manager(VeskObject* object) {
    return object ? static_cast<PlaxMgrUnit*>(object->findManager(PlaxMgrUnit::staticTypeCode())) : nullptr;
}

// Finds the object's manager or adds a new one, so each object ends up with at most one
// PlaxMgrUnit from this path.
PlaxMgrUnit* plax_unit_manager(VeskObject* object) {
    if (!object) return nullptr;
    if (PlaxMgrUnit* m = plax_find_unit_manager(object)) return m;
    auto* m = new PlaxMgrUnit;
    object->addManager(m);
    return m;
}

void plax_hold(VeskDesign* design, VeskObject* object) {
    // A reference is added only when the design itself is reference counted; a null object is
    // ignored.
    if (object && VeskRefcountManager::count(design) != 0) VeskRefcountManager::add(object);
}

// ---- Unit instances -------------------------------------------------------------------

VeskObject* plax_cached_unit(VeskDesign* design, int32_t code) {
    if (!design || code == kPlaxUnknownUnit) return nullptr;
    // Units are found by the name UnitKey builds, which is what plax_enter_unit registers.
    return design->findObject(UnitKey(code).text);
}

void plax_enter_unit(VeskDesign* design, VeskObject* instance, int32_t code) {
    if (!design || inRange(code) == kPlaxUnknownUnit) return;
    const UnitKey key(code);
    // A null instance removes the name instead, so a failed or empty make leaves no stale entry
    // behind.
    if (instance)
        design->addName(key.text, instance);
    else
        design->takeName(key.text);
}

stp_si_unit* plax_new_si_unit(VeskDesign* design, int32_t code, int32_t name, int32_t prefix) {
    stp_si_unit* unit = nullptr;
    // Metre, second, radian and steradian get the combination classes that also make them length,
    // time, plane angle or solid angle units; newton, pascal and watt stay plain SI units.
    switch (name) {
        case kMetre: unit = arm_make<stp_length_unit_and_si_unit>(design); break;
        case kSecond: unit = arm_make<stp_si_unit_and_time_unit>(design); break;
        case kRadian: unit = arm_make<stp_plane_angle_unit_and_si_unit>(design); break;
        case kSteradian: unit = arm_make<stp_si_unit_and_solid_angle_unit>(design); break;
        default: break;
    }
    if (!unit) unit = arm_make<stp_si_unit>(design);
    if (!unit) return nullptr;
    setManager(unit, code);
    unit->name(static_cast<stp_si_unit_name::Value>(name));
    unit->prefix(static_cast<stp_si_prefix::Value>(prefix));
    return unit;
}

stp_conversion_based_unit* plax_new_conversion_unit(VeskDesign* design, int32_t code, int32_t base) {
    stp_conversion_based_unit* unit = nullptr;
    double l = 0, m = 0, t = 0;
    // Dimensional exponents follow the kind: length l = 1, time t = 1, force l = 1, m = 1, t = -2,
    // and so on; plane angles and any other kind keep all zero.
    switch (plax_unit_kind(code)) {
        case kPlaxKindPlaneAngle: unit = arm_make<stp_conversion_based_unit_and_plane_angle_unit>(design); break;
        case kPlaxKindLength:
            unit = arm_make<stp_conversion_based_unit_and_length_unit>(design);
            l = 1;
            break;
        case kPlaxKindTime:
            unit = arm_make<stp_conversion_based_unit_and_time_unit>(design);
            t = 1;
            break;
        case kPlaxKindForce: l = 1, m = 1, t = -2; break;
        case kPlaxKindPower: l = 2, m = 1, t = -3; break;
        case kPlaxKindPressure: l = -1, m = 1, t = -2; break;
        case kPlaxKindRotationalSpeed: t = -1; break;
        case kPlaxKindTorque: l = 2, m = 1, t = -2; break;
        default: break;
    }
    if (!unit) unit = arm_make<stp_conversion_based_unit>(design);
    if (!unit) return nullptr;
    stp_dimensional_exponents* dimensions = newExponents(design, l, m, t);
    // The conversion factor is one of this unit expressed in its base: inch gives 25.4 millimetre,
    // minute 60 second, psi 6894.757 pascal, horsepower 0.7456999 kilowatt.
    stp_measure_with_unit* factor = plax_measure_with_unit(design, plax_unit_factor(code, base), base);
    plax_hold(design, factor);
    plax_hold(design, dimensions);
    setManager(unit, code);
    unit->name(plax_unit_long_name(code));
    unit->conversion_factor(factor);
    unit->dimensions(dimensions);
    return unit;
}

stp_derived_unit* plax_new_derived_unit(VeskDesign* design, int32_t code) {
    auto* unit = arm_make<stp_derived_unit>(design);
    if (!unit) return nullptr;
    // The long name is carried by a name attribute that points back at the unit through the
    // select.
    auto* name = arm_make<stp_name_attribute>(design);
    auto* named = arm_make<stp_name_attribute_select>(design);
    if (name) {
        name->attribute_value(plax_unit_long_name(code));
        if (named) {
            named->_derived_unit(unit);
            name->named_item(named);
        }
    }
    // The elements set starts empty; plax_unit_entity adds the row's elements after the unit is
    // made.
    auto* elements = vesk_make_in_design<SetOfstp_derived_unit_element>(design, nullptr, 0u);
    if (elements) unit->elements(elements);
    plax_hold(design, named);
    plax_hold(design, elements);
    setManager(unit, code, name);
    return unit;
}

void plax_add_derived_element(stp_derived_unit* unit, int32_t code, double exponent) {
    if (!unit) return;
    VeskDesign* design = static_cast<VeskObject*>(unit)->design();
    // Fetches or makes the element's unit in the same design; a code that yields no named unit
    // adds no element.
    stp_named_unit* named = plax_named_unit(design, code);
    if (!named) return;
    auto* element = arm_make<stp_derived_unit_element>(design);
    if (!element) return;
    element->unit(named);
    element->exponent(exponent);
    unit->elements()->add(element, &stp_derived_unit_element::typePtr);
    plax_hold(design, element);
    plax_hold(design, named);
}

VeskObject* plax_unit_entity(VeskDesign* design, int32_t code) {
    VeskObject* cached = plax_cached_unit(design, code);
    // A cached instance counts only when it belongs to the asked design.
    if (cached && cached->design() == design) return cached;
    // Codes 0 and 1, the unknown and as-is placeholders, and out-of-range codes never get
    // instances.
    if (!design || code < kPlaxMillimetre || code >= kPlaxUnitCodes) return nullptr;
    const PlaxUnitRow& row = kUnits[code];
    VeskObject* unit = nullptr;
    switch (row.form) {
        case Form::Si: unit = plax_new_si_unit(design, code, row.siName, row.siPrefix); break;
        case Form::Conversion: unit = plax_new_conversion_unit(design, code, row.base); break;
        case Form::Derived: {
            stp_derived_unit* d = plax_new_derived_unit(design, code);
            // For example, mm/min adds millimetre with exponent 1 and minute with exponent -1,
            // making each of those units first.
            for (const auto& e : row.elements)
                if (d && e.code != 0) plax_add_derived_element(d, e.code, e.exponent);
            unit = d;
            break;
        }
        case Form::Ratio: {
            auto* ratio = arm_make<stp_ratio_unit>(design);
            if (ratio) {
                stp_dimensional_exponents* dimensions = newExponents(design);
                ratio->dimensions(dimensions);
                plax_hold(design, dimensions);
            }
            unit = ratio;
            break;
        }
        case Form::ContextDependent: {
            auto* dependent = arm_make<stp_context_dependent_unit>(design);
            if (dependent) {
                dependent->name(row.longName);
                stp_dimensional_exponents* dimensions = newExponents(design);
                dependent->dimensions(dimensions);
                plax_hold(design, dimensions);
            }
            unit = dependent;
            break;
        }
        case Form::None: break;
    }
    // The unit is entered only after its base or elements are made, so those are entered before
    // it; a null unit clears the name.
    plax_enter_unit(design, unit, code);
    return unit;
}

stp_named_unit* plax_named_unit(VeskDesign* design, int32_t code) {
    // Null when the code's instance is not a named unit, such as a derived unit.
    return arm_view_as<stp_named_unit>(plax_unit_entity(design, code));
}

// ---- Codes and names -------------------------------------------------------------------

VeskObject* plax_select_unit_object(stp_unit* select) {
    if (!select) return nullptr;
    VeskTypePtr* chosen = select->chosenType();
    if (!chosen) return nullptr;
    void* value = select->valueAs<void*>();
    // A value still unresolved is resolved through the select's first slot; one that stays
    // unresolved gives null.
    if (vesk_is_unresolved(value)) value = select->resolveSlot(select->slotAddress(nullptr, 0));
    if (!value || vesk_is_unresolved(value)) return nullptr;
    return chosen->get()->asObject(value);
}

int32_t plax_select_unit_code(stp_unit* select) {
    PlaxMgrUnit* m = plax_find_unit_manager(plax_select_unit_object(select));
    // Units without a PlaxMgrUnit, such as those read from a file, give 0.
    return m ? m->code : 0;
}

int32_t plax_select_unit_kind(stp_unit* select) {
    PlaxMgrUnit* m = plax_find_unit_manager(plax_select_unit_object(select));
    return m ? m->kind : 0;
}

const char* plax_unit_entity_name(stp_named_unit* unit) {
    if (!unit) return "none";
    VeskObject* object = unit;
    // The code's long name wins; otherwise SI units get their built name, conversion and
    // context-dependent units their own name or a fixed fallback.
    if (PlaxMgrUnit* m = plax_find_unit_manager(object); m && m->code != 0) return plax_unit_long_name(m->code);
    if (auto* s = arm_view_as<stp_si_unit>(object)) return siName(s);
    if (auto* c = arm_view_as<stp_conversion_based_unit>(object)) return vesk_str_or(c->name(), "unnamed conversion unit");
    if (auto* c = arm_view_as<stp_context_dependent_unit>(object))
        return vesk_str_or(c->name(), "unnamed context-dependent unit");
    return "unknown";
}

const char* plax_derived_unit_name(stp_derived_unit* unit) {
    if (!unit) return "none";
    PlaxMgrUnit* m = plax_find_unit_manager(unit);
    if (!m) return "unknown derived unit";
    // A code gives the table's long name; otherwise the name attribute recorded when the unit was
    // made, or the fallback text.
    if (m->code != 0) return plax_unit_long_name(m->code);
    const char* name = m->nameAttribute ? m->nameAttribute->attribute_value() : nullptr;
    return vesk_str_or(name, "unknown derived unit");
}

const char* plax_select_unit_label(stp_unit* select) {
    if (!select) return "none";
    VeskTypePtr* chosen = select->chosenType();
    // Only the named and derived alternatives are read; any other choice gives "unknown".
    if (chosen == &stp_named_unit::typePtr)
        return plax_unit_entity_name(arm_view_as<stp_named_unit>(plax_select_unit_object(select)));
    if (chosen == &stp_derived_unit::typePtr)
        return plax_derived_unit_name(arm_view_as<stp_derived_unit>(plax_select_unit_object(select)));
    return "unknown";
}

const char* plax_select_unit_name(stp_unit* select) {
    const int32_t code = plax_select_unit_code(select);
    // A known code gives the short name (code 2 gives "mm"); without one the label falls back to
    // the unit's own names.
    return code != 0 ? plax_unit_name(code) : plax_select_unit_label(select);
}

// ---- Measure values and measures -------------------------------------------------------

bool plax_put_measure(VeskUnion* select, const char* alternative, double value) {
    // False for a null select or when the alternative cannot be stored.
    return select && select->chooseAndStore(alternative, value);
}

// These wrappers drop the stored-or-not result.
void put_length_measure(VeskUnion* s, double v) { plax_put_measure(s, "_length_measure", v); }
void put_parameter_value(VeskUnion* s, double v) { plax_put_measure(s, "_parameter_value", v); }
void put_plane_angle_measure(VeskUnion* s, double v) { plax_put_measure(s, "_plane_angle_measure", v); }
void put_ratio_measure(VeskUnion* s, double v) { plax_put_measure(s, "_ratio_measure", v); }
void put_solid_angle_measure(VeskUnion* s, double v) { plax_put_measure(s, "_solid_angle_measure", v); }
void put_time_measure(VeskUnion* s, double v) { plax_put_measure(s, "_time_measure", v); }
void put_count_measure(VeskUnion* s, double v) { plax_put_measure(s, "_count_measure", v); }

const char* plax_measure_alternative(int32_t kind) {
    switch (kind) {
        case kPlaxKindPlaneAngle: return "_plane_angle_measure";
        case kPlaxKindCount: return "_count_measure";
        case kPlaxKindLength: return "_length_measure";
        case kPlaxKindParameter: return "_parameter_value";
        case kPlaxKindRatio: return "_ratio_measure";
        case kPlaxKindSolidAngle: return "_solid_angle_measure";
        case kPlaxKindTime: return "_time_measure";
        // Kinds without their own alternative, such as area, speed or pressure, use the generic
        // numeric measure.
        default: return "_numeric_measure";
    }
}

stp_measure_value* plax_new_measure_value(VeskDesign* design, double value, int32_t kind) {
    auto* select = arm_make<stp_measure_value>(design);
    // A null select from a failed make is passed on, and then null is returned.
    plax_put_measure(select, plax_measure_alternative(kind), value);
    return select;
}

void plax_unit_select_take(stp_unit* select, VeskObject* unit) {
    if (!select || !unit) return;
    // The named alternative is tried first; an object that is neither named nor derived leaves the
    // select unset.
    if (auto* named = arm_view_as<stp_named_unit>(unit))
        select->_named_unit(named);
    else if (auto* derived = arm_view_as<stp_derived_unit>(unit))
        select->_derived_unit(derived);
}

stp_unit* plax_new_unit_select(VeskDesign* design, VeskObject* unit) {
    auto* select = arm_make<stp_unit>(design);
    plax_unit_select_take(select, unit);
    return select;
}

namespace {

// The measure class follows the kind, with the plain measure_with_unit for any kind without its
// own class.
stp_measure_with_unit* measureOfKind(VeskDesign* design, int32_t kind) {
    switch (kind) {
        case kPlaxKindPlaneAngle: return arm_make<stp_plane_angle_measure_with_unit>(design);
        case kPlaxKindLength: return arm_make<stp_length_measure_with_unit>(design);
        case kPlaxKindRatio: return arm_make<stp_ratio_measure_with_unit>(design);
        case kPlaxKindSolidAngle: return arm_make<stp_solid_angle_measure_with_unit>(design);
        case kPlaxKindTime: return arm_make<stp_time_measure_with_unit>(design);
        default: return arm_make<stp_measure_with_unit>(design);
    }
}

}  // namespace

stp_measure_with_unit* plax_measure_with_unit(VeskDesign* design, double value, int32_t code) {
    // measureOfKind is passed as the maker of the measure entity, so the measure's class follows
    // the code's kind.
    return plax_make_measure(design, value, code, measureOfKind);
}
