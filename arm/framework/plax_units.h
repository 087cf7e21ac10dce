// Units of the ARM layer: the 57 unit codes with their names and quantity
// kinds, the conversion factors between units of one kind, the AIM unit
// instance of a code made once per design (entered in the design's name
// table under "__CONSTANT UNIT " and the long name), the PlaxMgrUnit record
// that remembers on such an instance which code it stands for, the names of
// units, and measure values and measures with unit.
//
// Usage:
//   double f = plax_unit_factor(kPlaxInch, kPlaxMillimetre);        // 25.4
//   VeskObject* mm = plax_unit_entity(design, kPlaxMillimetre);    // made once, then found
//   stp_measure_with_unit* m = plax_measure_with_unit(design, 2.5, kPlaxSecond);
//   int32_t code = plax_select_unit_code(m->unit_component());     // 24
//
// Nothing here prints a message: a code out of range reads as 0, an
// instance without a PlaxMgrUnit as code 0, a missing factor as kPlaxMissing.
// Not here: measure representation items and contexts (plax_measures.h).
#pragma once

#include <cstdint>

#include "arm/framework/arm_aim_view.h"

// Quantity kinds (the third column of the unit table); only compared.
enum : int32_t {
    kPlaxKindNone = 0,
    kPlaxKindPlaneAngle = 1,
    kPlaxKindArea = 2,
    kPlaxKindCount = 3,
    kPlaxKindForce = 4,
    kPlaxKindLength = 5,
    kPlaxKindParameter = 6,
    kPlaxKindPower = 7,
    kPlaxKindPressure = 8,
    kPlaxKindRatio = 9,
    kPlaxKindRevolution = 10,
    kPlaxKindRotationalSpeed = 11,
    kPlaxKindSolidAngle = 12,
    kPlaxKindSpeed = 13,
    kPlaxKindFeedPerTooth = 14,
    kPlaxKindFeedPerRevolution = 15,
    kPlaxKindTime = 16,
    kPlaxKindTooth = 17,
    kPlaxKindTorque = 18,
    kPlaxKindVolume = 19,
};

// Unit codes, the index of the unit table.
enum : int32_t {
    kPlaxUnknownUnit = 0,
    kPlaxAsIs = 1,
    kPlaxMillimetre = 2,
    kPlaxCentimetre = 3,
    kPlaxMetre = 4,
    kPlaxInch = 5,
    kPlaxFoot = 6,
    kPlaxMicrometre = 7,
    kPlaxNanometre = 8,
    kPlaxMilliinch = 9,
    kPlaxMicroinch = 10,
    kPlaxSquareMillimetre = 11,
    kPlaxSquareCentimetre = 12,
    kPlaxSquareMetre = 13,
    kPlaxSquareInch = 14,
    kPlaxSquareFoot = 15,
    kPlaxCubicMillimetre = 16,
    kPlaxCubicCentimetre = 17,
    kPlaxCubicMetre = 18,
    kPlaxCubicInch = 19,
    kPlaxCubicFoot = 20,
    kPlaxDegree = 21,
    kPlaxRadian = 22,
    kPlaxSteradian = 23,
    kPlaxSecond = 24,
    kPlaxMinute = 25,
    kPlaxHour = 26,
    kPlaxMillimetrePerSecond = 27,
    kPlaxMillimetrePerMinute = 28,
    kPlaxCentimetrePerSecond = 29,
    kPlaxMetrePerSecond = 30,
    kPlaxInchPerSecond = 31,
    kPlaxInchPerMinute = 32,
    kPlaxFootPerSecond = 33,
    kPlaxFootPerMinute = 34,
    kPlaxMillimetrePerRevolution = 35,
    kPlaxInchPerRevolution = 36,
    kPlaxMillimetrePerTooth = 37,
    kPlaxInchPerTooth = 38,
    kPlaxHertz = 39,
    kPlaxRpm = 40,
    kPlaxPascal = 41,
    kPlaxKilopascal = 42,
    kPlaxMegapascal = 43,
    kPlaxPsi = 44,
    kPlaxNewton = 45,
    kPlaxPoundForce = 46,
    kPlaxWatt = 47,
    kPlaxKilowatt = 48,
    kPlaxHorsepower = 49,
    kPlaxNewtonMetre = 50,
    kPlaxPoundFoot = 51,
    kPlaxCount = 52,
    kPlaxParameter = 53,
    kPlaxRatio = 54,
    kPlaxRevolution = 55,
    kPlaxTooth = 56,
    kPlaxUnitCodes = 57,
};

// What plax_unit_entity makes for a code.
enum class PlaxUnitForm : uint8_t { None, Si, Conversion, Derived, Ratio, ContextDependent };

// One row of the unit table. Si: siName and siPrefix (-1: none) are the
// values of stp_si_unit_name and stp_si_prefix. Conversion: a factor times
// the unit of `base`. Derived: up to two elements (code, exponent; code 0
// ends the list).
struct PlaxUnitRow {
    const char* shortName;
    const char* longName;
    int32_t kind;
    PlaxUnitForm form;
    int8_t siName;
    int8_t siPrefix;
    int8_t base;
    struct {
        int8_t code;
        int8_t exponent;
    } elements[2];
};

// One row of the conversion table: a value in `from` times factor is the
// value in `to`.
struct PlaxUnitConversion {
    int32_t from;
    int32_t to;
    double factor;
};

// The unit table, indexed by code (57 rows).
const PlaxUnitRow* plax_unit_table();
// The conversion table: 164 rows and the closing row {0, 0, 0.0}.
const PlaxUnitConversion* plax_conversion_table();
inline constexpr int32_t kPlaxConversionRows = 164;

// The row of a code; a code below 0 or above 56 reads as code 0.
const PlaxUnitRow& plax_unit_row(int32_t code);
int32_t plax_unit_kind(int32_t code);
const char* plax_unit_name(int32_t code);
const char* plax_unit_long_name(int32_t code);

// The factor that turns a value in `from` into `to`: 1.0 when `to` is out
// of range, 0, 1 or `from`; kPlaxMissing between units of different kinds.
// Between two area or two volume units it is the square or the cube of the
// factor between their length units.
double plax_unit_factor(int32_t from, int32_t to);

// ---- PlaxMgrUnit ------------------------------------------------------------

// The record on a unit instance made here: the code it stands for, the
// code's kind and, for a derived unit, the name_attribute that names it.
class PlaxMgrUnit : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    int32_t code = 0;
    int32_t kind = 0;
    stp_name_attribute* nameAttribute = nullptr;
};

// The PlaxMgrUnit on the object, or a new one (code 0) appended to its
// managers; null for a null object.
PlaxMgrUnit* plax_unit_manager(VeskObject* object);
// The PlaxMgrUnit on the object; null when none (or a null object).
PlaxMgrUnit* plax_find_unit_manager(VeskObject* object);

// ---- Unit instances ---------------------------------------------------------

// The unit instance of the code in the design (a named_unit or derived_unit
// viewed as its object), made with the instances it needs and entered under
// its name when the design has none (or the entry lies in another design);
// null for codes 0, 1 and out of range, or a null design.
VeskObject* plax_unit_entity(VeskDesign* design, int32_t code);
// plax_unit_entity viewed as a named_unit; null for the derived units.
stp_named_unit* plax_named_unit(VeskDesign* design, int32_t code);
// The object entered under the code's name, or null (null for code 0
// without a lookup).
VeskObject* plax_cached_unit(VeskDesign* design, int32_t code);
// For a code other than 0 (a code out of range counts as 0): enters the
// instance under the code's name, or with a null instance takes the name
// out of the name table.
void plax_enter_unit(VeskDesign* design, VeskObject* instance, int32_t code);

// The steps of plax_unit_entity, each making one new unit of the code's form.
stp_si_unit* plax_new_si_unit(VeskDesign* design, int32_t code, int32_t siName, int32_t prefix);
stp_conversion_based_unit* plax_new_conversion_unit(VeskDesign* design, int32_t code, int32_t base);
stp_derived_unit* plax_new_derived_unit(VeskDesign* design, int32_t code);
// Adds (unit of `code`, exponent) to the derived unit's elements; nothing
// when that unit is not a named unit.
void plax_add_derived_element(stp_derived_unit* unit, int32_t code, double exponent);

// ---- Codes and names of unit instances --------------------------------------

// The instance a unit select holds (an unresolved reference resolved);
// null when the select is null, holds nothing or cannot be resolved.
VeskObject* plax_select_unit_object(stp_unit* select);
// The code and kind of the PlaxMgrUnit on the instance the select holds; 0
// when there is none.
int32_t plax_select_unit_code(stp_unit* select);
int32_t plax_select_unit_kind(stp_unit* select);

// Names. The SI name of a unit without a code is built in one process-wide
// buffer that the next such call overwrites.
const char* plax_unit_entity_name(stp_named_unit* unit);
const char* plax_derived_unit_name(stp_derived_unit* unit);
const char* plax_select_unit_label(stp_unit* select);
// The short name of the held instance's code, else plax_select_unit_label.
const char* plax_select_unit_name(stp_unit* select);

// ---- Measure values and measures with unit ---------------------------------

// Chooses the alternative on the select and stores the value; a select
// without that alternative is left unchanged (the database reports it).
// False when nothing was stored.
bool plax_put_measure(VeskUnion* select, const char* alternative, double value);
void put_length_measure(VeskUnion* select, double value);
void put_parameter_value(VeskUnion* select, double value);
void put_plane_angle_measure(VeskUnion* select, double value);
void put_ratio_measure(VeskUnion* select, double value);
void put_solid_angle_measure(VeskUnion* select, double value);
void put_time_measure(VeskUnion* select, double value);
void put_count_measure(VeskUnion* select, double value);

// The measure_value alternative of a kind ("_numeric_measure" for kinds
// without one of their own).
const char* plax_measure_alternative(int32_t kind);
// A new measure_value select holding the value as the kind's alternative.
stp_measure_value* plax_new_measure_value(VeskDesign* design, double value, int32_t kind);
// A new unit select holding the instance (named or derived); empty for null.
stp_unit* plax_new_unit_select(VeskDesign* design, VeskObject* unit);
// The select takes the instance as "_named_unit" or "_derived_unit";
// nothing for a null select or instance.
void plax_unit_select_take(stp_unit* select, VeskObject* unit);
// A measure with unit of the code's kind (plane angle, length, ratio, solid
// angle, time, else plain) holding the value in the code's unit; the unit
// select stays empty for codes 0 and 1. Null for a null design.
stp_measure_with_unit* plax_measure_with_unit(VeskDesign* design, double value, int32_t code);

// One reference added to the object when the design carries a reference
// count (the exporter's designs); nothing otherwise.
void plax_hold(VeskDesign* design, VeskObject* object);

// The steps shared by the measures with unit and the measure items, in
// their order: the measure value, a new unit select, the code's unit
// instance (made when missing), then the measure of `makeOfKind` for the
// code's kind holding both; the references held. Null for a null design or
// when the measure cannot be made.
template <class M>
M* plax_make_measure(VeskDesign* design, double value, int32_t code, M* (*makeOfKind)(VeskDesign*, int32_t)) {
    if (!design) return nullptr;
    const int32_t kind = plax_unit_kind(code);
    stp_measure_value* measureValue = plax_new_measure_value(design, value, kind);
    auto* select = arm_make<stp_unit>(design);
    VeskObject* unit = plax_unit_entity(design, code);
    M* measure = makeOfKind(design, kind);
    if (measure) {
        stp_measure_with_unit* m = measure;
        m->value_component(measureValue);
        m->unit_component(select);
    }
    plax_unit_select_take(select, unit);
    plax_hold(design, measureValue);
    plax_hold(design, select);
    plax_hold(design, unit);
    return measure;
}
