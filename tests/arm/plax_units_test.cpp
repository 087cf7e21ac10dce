// Units: the unit and conversion tables, factors (area and volume from the
// length factors), the unit instances a design makes once and finds again
// by name, their PlaxMgrUnit codes, their names, measure values and
// measures with unit, and the references held in counted designs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "../vesk/message_capture.h"
#include "arm/framework/plax_units.h"
#include "arm_test_support.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/trash.h"

namespace {

// ---- Tables -------------------------------------------------------------------

TEST(PlaxUnitTable, CodesOutOfRangeReadAsUnknown) {
    // Codes past the table or below 0 read as kind 0 and as the name "unknown"; code 1 is a real
    // entry, with the long name "default".
    EXPECT_EQ(plax_unit_kind(57), 0);
    EXPECT_EQ(plax_unit_kind(-1), 0);
    EXPECT_STREQ(plax_unit_name(99), "unknown");
    EXPECT_STREQ(plax_unit_name(-5), "unknown");
    EXPECT_STREQ(plax_unit_long_name(1), "default");
}

TEST(PlaxUnitTable, NamesAndKindsOfChosenCodes) {
    struct Case {
        int32_t code;
        const char* shortName;
        const char* longName;
        int32_t kind;
    };
    // Each row ties a code to its short name, long name and kind; units of one measure share a
    // kind, as with "mil" and "microinch".
    const Case cases[] = {
        {2, "mm", "millimetre", 5},        {9, "mil", "milliinch", 5},
        {10, "microinch", "microinch", 5}, {15, "sq ft", "square foot", 2},
        {20, "cu ft", "cubic foot", 19},   {21, "deg", "degree", 1},
        {23, "steradian", "steradian", 12}, {26, "hour", "hour", 16},
        {32, "in/min", "inch/minute", 13}, {36, "in/rev", "inch/revolution", 15},
        {37, "mm/tooth", "millimetre/tooth", 14}, {40, "rpm", "revolution/minute", 11},
        {43, "mPa", "megapascal", 8},      {44, "psi", "pound/square inch", 8},
        {46, "lbf", "pound-force", 4},     {49, "hp", "horsepower", 7},
        {50, "N-m", "newton meter", 18},   {51, "lb-ft", "pound foot", 18},
        {52, "count", "count", 3},         {53, "parameter", "parameter", 6},
        {54, "ratio", "ratio", 9},         {55, "rev", "revolution", 10},
        {56, "tooth", "tooth", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(plax_unit_name(c.code), c.shortName);
        EXPECT_STREQ(plax_unit_long_name(c.code), c.longName);
        EXPECT_EQ(plax_unit_kind(c.code), c.kind);
    }
}

// Every conversion row is checked for a distinct same-kind pair and a positive factor, and the
// rows are tallied per kind.
TEST(PlaxConversionTable, HoldsEveryOrderedPairOfTheConvertedKindsOnce) {
    const PlaxUnitConversion* t = plax_conversion_table();
    std::set<std::pair<int32_t, int32_t>> seen;
    int perKind[20] = {};
    // kPlaxConversionRows counts the data rows only; the table holds one more row after them,
    // checked below.
    for (int32_t i = 0; i < kPlaxConversionRows; ++i) {
        // No row converts a unit to itself, and both ends of each row have the same kind.
        ASSERT_NE(t[i].from, t[i].to) << "row " << i;
        ASSERT_EQ(plax_unit_kind(t[i].from), plax_unit_kind(t[i].to)) << "row " << i;
        // std::set::insert reports false for a pair already seen, so each ordered pair appears
        // once.
        EXPECT_TRUE(seen.insert({t[i].from, t[i].to}).second) << t[i].from << " -> " << t[i].to;
        EXPECT_GT(t[i].factor, 0.0);
        // perKind is indexed by kind; the kinds seen reach 19, so 20 slots cover them.
        ++perKind[plax_unit_kind(t[i].from)];
    }
    // The row after the last data row is all zero and ends the table.
    EXPECT_EQ(t[kPlaxConversionRows].from, 0);
    EXPECT_EQ(t[kPlaxConversionRows].to, 0);
    EXPECT_EQ(t[kPlaxConversionRows].factor, 0.0);
    // length 72, plane angle 2, time 6, speed 56, feeds 2 + 2, rotational
    // speed 2, pressure 12, force 2, power 6, torque 2; no area or volume.
    const std::pair<int, int> expected[] = {{5, 72}, {1, 2}, {16, 6}, {13, 56}, {15, 2}, {14, 2}, {11, 2},
                                            {8, 12}, {4, 2}, {7, 6}, {18, 2}, {2, 0}, {19, 0}, {0, 0}};
    // Kinds 2 and 19 have no rows at all, so their factors cannot come from a table lookup.
    for (auto [kind, rows] : expected) EXPECT_EQ(perKind[kind], rows) << "kind " << kind;
}

TEST(PlaxUnitFactor, TableOfCases) {
    struct Case {
        int32_t from, to;
        double factor;
    };
    // The rules the cases below pin down: the same code gives 1.0; a target of 0, 1 or out of
    // range gives 1.0 before the source is checked (so 99 to 1 is 1.0); otherwise an unknown
    // source, or two kinds that differ (5 to 21, 52 to 53), gives kPlaxMissing.
    const Case exact[] = {
        {2, 5, 0.03937007874015748}, {5, 2, 25.4},        {21, 22, 0.01745329252}, {22, 21, 57.29577951},
        {5, 5, 1.0},                 {5, 0, 1.0},         {5, 1, 1.0},             {5, 57, 1.0},
        {5, -3, 1.0},                {5, 21, kPlaxMissing}, {1, 5, kPlaxMissing},  {0, 5, kPlaxMissing},
        {99, 5, kPlaxMissing},       {99, 1, 1.0},        {6, 2, 304.8},           {9, 2, 0.0254},
        {4, 2, 1000.0},              {25, 24, 60.0},      {24, 26, 1.0 / 3600},    {40, 39, 1.0 / 60},
        {39, 40, 60.0},              {32, 28, 25.4},      {42, 41, 1000.0},        {43, 41, 1e6},
        {44, 41, 6894.757},          {41, 44, 0.0001450377}, {46, 45, 4.448221615}, {49, 48, 0.7456999},
        {48, 47, 1000.0},            {51, 50, 1.355818},  {52, 53, kPlaxMissing},  {36, 35, 25.4},
        {38, 37, 25.4},              {52, 52, 1.0},
    };
    // These are compared with exact equality, so each factor must come out as exactly this double.
    for (const Case& c : exact) EXPECT_EQ(plax_unit_factor(c.from, c.to), c.factor) << c.from << " -> " << c.to;

    // Exact ratios of the definitions, to within a unit or two in the last place.
    const Case close[] = {
        {10, 7, 0.0254},   {7, 10, 1 / 0.0254}, {8, 6, 1e-6 / 304.8},        {33, 28, 304.8 * 60},
        {34, 31, 0.2},     {27, 30, 0.001},     {29, 32, 10 * 60 / 25.4},    {26, 25, 60},
    };
    // Factors reached through other units may differ by a rounding step; 4e-16 relative allows
    // about two units in the last place.
    for (const Case& c : close)
        EXPECT_NEAR(plax_unit_factor(c.from, c.to), c.factor, 4e-16 * c.factor) << c.from << " -> " << c.to;
}

// Converting forward and back multiplies to 1 for every table row, except where the factors are
// fixed rounded constants.
TEST(PlaxUnitFactor, ExactKindsRoundTripToOne) {
    const PlaxUnitConversion* t = plax_conversion_table();
    for (int32_t i = 0; i < kPlaxConversionRows; ++i) {
        const int32_t kind = plax_unit_kind(t[i].from);
        // These kinds and codes hold rounded constants; 6894.757 times 0.0001450377 is about
        // 0.9999997, far outside 1e-15.
        if (kind == 1 || kind == 4 || kind == 18 || t[i].from == 44 || t[i].to == 44 || t[i].from == 49 ||
            t[i].to == 49)
            continue;  // the fixed, rounded values
        EXPECT_NEAR(plax_unit_factor(t[i].from, t[i].to) * plax_unit_factor(t[i].to, t[i].from), 1.0, 1e-15)
            << t[i].from << " <-> " << t[i].to;
    }
}

// Mended: the table has no area or volume rows; the factors are the square
// and the cube of the length factor, not 0.
TEST(PlaxUnitFactor, AreaAndVolumeFollowTheLengthFactor) {
    // The area and volume factors are the square and the cube of the inch-to-millimetre length
    // factor.
    const double inchToMm = 25.4;
    EXPECT_DOUBLE_EQ(plax_unit_factor(14, 11), inchToMm * inchToMm);
    EXPECT_DOUBLE_EQ(plax_unit_factor(11, 14), 1 / (inchToMm * inchToMm));
    EXPECT_DOUBLE_EQ(plax_unit_factor(19, 16), inchToMm * inchToMm * inchToMm);
    EXPECT_DOUBLE_EQ(plax_unit_factor(16, 18), 1e-9);
    EXPECT_DOUBLE_EQ(plax_unit_factor(13, 12), 1e4);
    // 15 to 14 squares the foot-to-inch ratio, 12 * 12 = 144; 20 to 19 cubes it, 12 * 12 * 12 =
    // 1728.
    EXPECT_DOUBLE_EQ(plax_unit_factor(15, 14), 144.0);
    EXPECT_DOUBLE_EQ(plax_unit_factor(20, 19), 1728.0);
    EXPECT_EQ(plax_unit_factor(13, 13), 1.0);
    // 13 and 18 have different kinds, so the result is kPlaxMissing even though both lie in the
    // area and volume range.
    EXPECT_EQ(plax_unit_factor(13, 18), kPlaxMissing);
    // Every same-kind pair among codes 11 to 20 has a positive factor; none falls back to 0 or
    // kPlaxMissing.
    for (int32_t a = 11; a <= 20; ++a)
        for (int32_t b = 11; b <= 20; ++b)
            if (plax_unit_kind(a) == plax_unit_kind(b)) {
                EXPECT_GT(plax_unit_factor(a, b), 0.0) << a << " " << b;
            }
}

// ---- Unit instances --------------------------------------------------------------

class PlaxUnitEntity : public ArmDesignTest {
protected:
    // The name each unit is entered under in the design: the prefix followed by its long name,
    // e.g. "__CONSTANT UNIT millimetre" for code 2.
    std::string entered(int32_t code) {
        return std::string("__CONSTANT UNIT ") + plax_unit_long_name(code);
    }
    // The unit select's value, as an object.
    static VeskObject* held(stp_unit* select) { return plax_select_unit_object(select); }
};

TEST_F(PlaxUnitEntity, EveryCodeMakesItsFormOnceAndEntersIt) {
    struct Case {
        int32_t code;
        VeskTypePtr* cell;
        // Codes 52, 54 and 55 get no PlaxMgrUnit, so nothing records a code for them.
        int32_t managerCode;  // 0: no PlaxMgrUnit
    };
    const Case cases[] = {
        {2, &stp_length_unit_and_si_unit::typePtr, 2},
        {4, &stp_length_unit_and_si_unit::typePtr, 4},
        {5, &stp_conversion_based_unit_and_length_unit::typePtr, 5},
        {21, &stp_conversion_based_unit_and_plane_angle_unit::typePtr, 21},
        {22, &stp_plane_angle_unit_and_si_unit::typePtr, 22},
        {23, &stp_si_unit_and_solid_angle_unit::typePtr, 23},
        {24, &stp_si_unit_and_time_unit::typePtr, 24},
        {26, &stp_conversion_based_unit_and_time_unit::typePtr, 26},
        {28, &stp_derived_unit::typePtr, 28},
        {41, &stp_si_unit::typePtr, 41},
        {44, &stp_conversion_based_unit::typePtr, 44},
        {45, &stp_si_unit::typePtr, 45},
        {49, &stp_conversion_based_unit::typePtr, 49},
        {13, &stp_derived_unit::typePtr, 13},
        {51, &stp_derived_unit::typePtr, 51},
        {52, &stp_context_dependent_unit::typePtr, 0},
        {54, &stp_ratio_unit::typePtr, 0},
        {55, &stp_context_dependent_unit::typePtr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        VeskObject* unit = plax_unit_entity(design(), c.code);
        ASSERT_NE(unit, nullptr);
        // This compares the exact type cell, so a subtype that only passes an isa check would
        // fail.
        EXPECT_EQ(unit->getTypePtr(), c.cell) << unit->typeName();
        EXPECT_EQ(unit->design(), design());
        // Making a unit also enters it under its name, so findObject finds the same object.
        EXPECT_EQ(design()->findObject(entered(c.code).c_str()), unit);
        EXPECT_EQ(plax_cached_unit(design(), c.code), unit);
        PlaxMgrUnit* m = plax_find_unit_manager(unit);
        if (c.managerCode == 0) {
            EXPECT_EQ(m, nullptr);
        } else {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->code, c.managerCode);
            // The manager's kind is the table's kind for the code, e.g. 11 for code 40.
            EXPECT_EQ(m->kind, plax_unit_kind(c.code));
        }
        // The object count is taken before a second call to show that the cached unit is returned
        // and nothing is made.
        const int before = countAll(design());
        EXPECT_EQ(plax_unit_entity(design(), c.code), unit);
        EXPECT_EQ(countAll(design()), before) << "a second call made something";
    }
}

TEST_F(PlaxUnitEntity, AllCodesInOneDesignAreMadeOnceAndReadBack) {
    std::set<VeskObject*> units;
    // Codes 0 and 1 are left out because they make no unit; every other code gives its own
    // distinct object, 55 in all.
    for (int32_t code = 2; code < kPlaxUnitCodes; ++code) {
        VeskObject* unit = plax_unit_entity(design(), code);
        ASSERT_NE(unit, nullptr) << code;
        units.insert(unit);
        EXPECT_EQ(design()->findObject(entered(code).c_str()), unit) << code;
    }
    EXPECT_EQ(units.size(), 55u);
    // Every unit a conversion or derived unit needed was the one of its code.
    EXPECT_EQ(countExact<stp_length_unit_and_si_unit>(design()), 5);
    EXPECT_EQ(countExact<stp_si_unit>(design()), 6);
    EXPECT_EQ(countExact<stp_context_dependent_unit>(design()), 4);
    EXPECT_EQ(countExact<stp_derived_unit>(design()), 26);
    const int before = countAll(design());
    // Walking back down, 0 and 1 included, makes nothing more.
    for (int32_t code = kPlaxUnitCodes - 1; code >= 0; --code) plax_unit_entity(design(), code);
    EXPECT_EQ(countAll(design()), before);

    std::string text;
    // The design is written to text and read back; each class must appear as many times as before.
    VeskDesign* back = arm_write_and_read(design(), &text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(arm_class_counts(back), arm_class_counts(design()));
    // The design read back belongs to the test, which deletes it here.
    delete back;
}

// Unknown, as-is and out-of-range codes make nothing, enter nothing and leave the design empty.
TEST_F(PlaxUnitEntity, NoUnitForUnknownAsIsAndOutOfRange) {
    for (int32_t code : {0, 1, -1, 57, 1000}) {
        EXPECT_EQ(plax_unit_entity(design(), code), nullptr) << code;
        EXPECT_EQ(plax_named_unit(design(), code), nullptr) << code;
    }
    EXPECT_EQ(countAll(design()), 0);
    EXPECT_EQ(design()->findObject("__CONSTANT UNIT unknown"), nullptr);
    EXPECT_EQ(design()->findObject("__CONSTANT UNIT default"), nullptr);
    // A null design gives no unit.
    EXPECT_EQ(plax_unit_entity(nullptr, 2), nullptr);
}

TEST_F(PlaxUnitEntity, SiUnitsStoreNameAndPrefixButNoDimensions) {
    auto* mm = arm_view_as<stp_si_unit>(plax_unit_entity(design(), 2));
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->name(), stp_si_unit_name::Value::metre);
    EXPECT_EQ(mm->prefix(), stp_si_prefix::Value::milli);
    // SI units are stored with name and prefix only; their dimensions stay null.
    EXPECT_EQ(mm->dimensions(), nullptr);
    auto* m = arm_view_as<stp_si_unit>(plax_unit_entity(design(), 4));
    // The metre is stored with prefix -1; the naming test below reads that as no prefix, "metre".
    EXPECT_EQ(static_cast<int32_t>(m->prefix()), -1);
    auto* mpa = arm_view_as<stp_si_unit>(plax_unit_entity(design(), 43));
    EXPECT_EQ(mpa->name(), stp_si_unit_name::Value::pascal);
    EXPECT_EQ(mpa->prefix(), stp_si_prefix::Value::mega);
}

TEST_F(PlaxUnitEntity, InchIsAConversionOfTheMillimetreMadeOnTheWay) {
    auto* inch = arm_view_as<stp_conversion_based_unit_and_length_unit>(plax_unit_entity(design(), 5));
    ASSERT_NE(inch, nullptr);
    // The qualified call picks the conversion-based unit's name accessor on the combined type.
    EXPECT_STREQ(inch->stp_conversion_based_unit::name(), "inch");
    stp_dimensional_exponents* d = inch->dimensions();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->length_exponent(), 1.0);
    // Only the length exponent is nonzero; the other six sum to 0.
    EXPECT_EQ(d->mass_exponent() + d->time_exponent() + d->electric_current_exponent() +
                  d->thermodynamic_temperature_exponent() + d->amount_of_substance_exponent() +
                  d->luminous_intensity_exponent(),
              0.0);
    stp_measure_with_unit* factor = inch->conversion_factor();
    ASSERT_NE(factor, nullptr);
    EXPECT_TRUE(static_cast<VeskObject*>(factor)->isaType(&stp_length_measure_with_unit::typePtr));
    stp_measure_value* value = factor->value_component();
    ASSERT_NE(value, nullptr);
    // The conversion factor's value is 25.4 in the length alternative.
    EXPECT_STREQ(value->chosenName(), "_length_measure");
    EXPECT_EQ(value->valueAs<double>(), 25.4);
    VeskObject* mm = design()->findObject("__CONSTANT UNIT millimetre");
    ASSERT_NE(mm, nullptr);
    // Its unit is the millimetre made on the way, the same object entered under its own name and
    // carrying code 2.
    EXPECT_EQ(held(factor->unit_component()), mm);
    EXPECT_EQ(plax_select_unit_code(factor->unit_component()), 2);

    // After this, neither the inch nor the millimetre makes anything new on a second call.
    const int before = countAll(design());
    EXPECT_EQ(plax_unit_entity(design(), 5), static_cast<VeskObject*>(inch));
    EXPECT_EQ(plax_unit_entity(design(), 2), mm);
    EXPECT_EQ(countAll(design()), before);
}

TEST_F(PlaxUnitEntity, ConversionDimensionsFollowTheKind) {
    struct Case {
        int32_t code;
        double length, mass, time;
        int32_t base;
        double factor;
    };
    // Each case gives the code, its length, mass and time exponents, the code of the unit its
    // factor refers to, and the factor.
    const Case cases[] = {
        {21, 0, 0, 0, 22, 0.01745329252}, {25, 0, 0, 1, 24, 60},        {44, -1, 1, -2, 41, 6894.757},
        {46, 1, 1, -2, 45, 4.448221615},  {49, 2, 1, -3, 48, 0.7456999}, {10, 1, 0, 0, 7, 0.0254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto* unit = arm_view_as<stp_conversion_based_unit>(plax_unit_entity(design(), c.code));
        ASSERT_NE(unit, nullptr);
        EXPECT_STREQ(unit->name(), plax_unit_long_name(c.code));
        stp_dimensional_exponents* d = unit->dimensions();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->length_exponent(), c.length);
        EXPECT_EQ(d->mass_exponent(), c.mass);
        EXPECT_EQ(d->time_exponent(), c.time);
        stp_measure_with_unit* factor = unit->conversion_factor();
        ASSERT_NE(factor, nullptr);
        EXPECT_EQ(factor->value_component()->valueAs<double>(), c.factor);
        // The factor's unit is the object cached for the base code, so the base is shared, not
        // copied.
        EXPECT_EQ(held(factor->unit_component()), plax_cached_unit(design(), c.base));
    }
}

TEST_F(PlaxUnitEntity, DerivedUnitHasNamedElementsAndAName) {
    auto* feed = arm_view_as<stp_derived_unit>(plax_unit_entity(design(), 28));
    ASSERT_NE(feed, nullptr);
    // The millimetre, the minute and, for the minute's factor, the second.
    for (int32_t code : {2, 24, 25}) EXPECT_NE(plax_cached_unit(design(), code), nullptr) << code;
    SetOfstp_derived_unit_element* elements = feed->elements();
    // Two elements in order: the millimetre with exponent 1, then the minute with exponent -1.
    ASSERT_EQ(elements->count(), 2u);
    auto* first = static_cast<stp_derived_unit_element*>(elements->get(0));
    auto* second = static_cast<stp_derived_unit_element*>(elements->get(1));
    EXPECT_EQ(static_cast<VeskObject*>(first->unit()), plax_cached_unit(design(), 2));
    EXPECT_EQ(first->exponent(), 1.0);
    EXPECT_EQ(static_cast<VeskObject*>(second->unit()), plax_cached_unit(design(), 25));
    EXPECT_EQ(second->exponent(), -1.0);

    PlaxMgrUnit* m = plax_find_unit_manager(feed);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->nameAttribute, nullptr);
    // The name attribute text is the code's long name, and it names the derived unit through the
    // "_derived_unit" alternative.
    EXPECT_STREQ(m->nameAttribute->attribute_value(), "millimetre/minute");
    stp_name_attribute_select* named = m->nameAttribute->named_item();
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->chosenName(), "_derived_unit");
    // Only the derived unit was named; none of the units made on the way got a name attribute.
    EXPECT_EQ(countExact<stp_name_attribute>(design()), 1);

    // Code 19 is one element, code 5 with exponent 3.
    auto* volume = arm_view_as<stp_derived_unit>(plax_unit_entity(design(), 19));
    ASSERT_EQ(volume->elements()->count(), 1u);
    auto* e = static_cast<stp_derived_unit_element*>(volume->elements()->get(0));
    EXPECT_EQ(e->exponent(), 3.0);
    EXPECT_EQ(static_cast<VeskObject*>(e->unit()), plax_cached_unit(design(), 5));
}

TEST_F(PlaxUnitEntity, RatioAndContextDependentUnitsHaveZeroDimensionsAndNoCode) {
    auto* ratio = arm_view_as<stp_ratio_unit>(plax_unit_entity(design(), 54));
    ASSERT_NE(ratio, nullptr);
    ASSERT_NE(ratio->dimensions(), nullptr);
    EXPECT_EQ(ratio->dimensions()->length_exponent(), 0.0);
    auto* tooth = arm_view_as<stp_context_dependent_unit>(plax_unit_entity(design(), 56));
    ASSERT_NE(tooth, nullptr);
    EXPECT_STREQ(tooth->name(), "tooth");
    ASSERT_NE(tooth->dimensions(), nullptr);
    // Each unit gets its own dimensions entity; the two are not shared.
    EXPECT_NE(tooth->dimensions(), ratio->dimensions());

    // The ratio unit has no manager, so a select over it has code 0, kind 0 and the name
    // "unknown".
    stp_unit* select = plax_new_unit_select(design(), ratio);
    EXPECT_EQ(plax_select_unit_code(select), 0);
    EXPECT_EQ(plax_select_unit_kind(select), 0);
    EXPECT_STREQ(plax_unit_entity_name(ratio), "unknown");
    EXPECT_STREQ(plax_select_unit_name(select), "unknown");
    // Code 52 also has no manager, but its name comes from the context-dependent unit's own name.
    EXPECT_STREQ(plax_unit_entity_name(arm_view_as<stp_named_unit>(plax_unit_entity(design(), 52))), "count");
}

TEST_F(PlaxUnitEntity, AnEntryInAnotherDesignIsReplaced) {
    VeskObject* mm = plax_unit_entity(design(), 2);
    ASSERT_NE(mm, nullptr);
    // vesk_delete moves the unit out of this design into its trash design.
    vesk_delete(mm);  // into the design "Trash"
    ASSERT_NE(mm->design(), design());
    // The cache still holds the moved object.
    EXPECT_EQ(plax_cached_unit(design(), 2), mm);
    // Because the cached object now belongs to another design, a new one is made and replaces it
    // in the cache.
    VeskObject* again = plax_unit_entity(design(), 2);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, mm);
    EXPECT_EQ(again->design(), design());
    EXPECT_EQ(plax_cached_unit(design(), 2), again);
}

TEST_F(PlaxUnitEntity, EnterAndTakeOutByCode) {
    auto* unit = arm_make<stp_si_unit>(design());
    // Entering under code 45 makes this object the one returned for 45, so no new unit is made.
    plax_enter_unit(design(), unit, 45);
    EXPECT_EQ(plax_cached_unit(design(), 45), static_cast<VeskObject*>(unit));
    EXPECT_EQ(plax_unit_entity(design(), 45), static_cast<VeskObject*>(unit));
    // Entering null clears the code's entry.
    plax_enter_unit(design(), nullptr, 45);
    EXPECT_EQ(plax_cached_unit(design(), 45), nullptr);
    // Code 0 is not entered and adds no "unknown" name.
    plax_enter_unit(design(), unit, 0);
    EXPECT_EQ(design()->findObject("__CONSTANT UNIT unknown"), nullptr);
    EXPECT_EQ(plax_cached_unit(design(), 0), nullptr);
}

TEST_F(PlaxUnitEntity, UnitManagerIsFoundOrMadeOnce) {
    auto* unit = arm_make<stp_si_unit>(design());
    EXPECT_EQ(plax_find_unit_manager(unit), nullptr);
    // A new manager starts with code 0 and no name attribute; later calls return the same manager.
    PlaxMgrUnit* m = plax_unit_manager(unit);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->code, 0);
    EXPECT_EQ(m->nameAttribute, nullptr);
    EXPECT_EQ(plax_unit_manager(unit), m);
    EXPECT_GE(m->typeCode(), 11u);
    // A null unit gives no manager.
    EXPECT_EQ(plax_unit_manager(nullptr), nullptr);
}

// ---- Names ---------------------------------------------------------------------------

TEST_F(PlaxUnitEntity, NamesOfUnitsWithoutACode) {
    // As a file read back would have them: no PlaxMgrUnit.
    auto si = [&](int32_t name, int32_t prefix) {
        // Made directly, with no PlaxMgrUnit, so the name is built from the SI name and prefix
        // values.
        auto* u = arm_make<stp_length_unit_and_si_unit>(design());
        u->name(static_cast<stp_si_unit_name::Value>(name));
        u->prefix(static_cast<stp_si_prefix::Value>(prefix));
        return static_cast<stp_named_unit*>(u);
    };
    // Prefix word then name word, joined with nothing between them, as "exaampere" below shows;
    // prefix -1 adds no prefix.
    EXPECT_STREQ(plax_unit_entity_name(si(0, 10)), "millimetre");
    EXPECT_STREQ(plax_unit_entity_name(si(0, -1)), "metre");
    EXPECT_STREQ(plax_unit_entity_name(si(27, 5)), "kilosievert");
    // Name values that have no word (22, -1, 40) and a prefix of 16 all give "none".
    EXPECT_STREQ(plax_unit_entity_name(si(22, -1)), "none");  // degree Celsius
    EXPECT_STREQ(plax_unit_entity_name(si(-1, -1)), "none");
    EXPECT_STREQ(plax_unit_entity_name(si(40, -1)), "none");
    EXPECT_STREQ(plax_unit_entity_name(si(0, 16)), "none");
    EXPECT_STREQ(plax_unit_entity_name(si(3, 0)), "exaampere");

    auto* conversion = arm_make<stp_conversion_based_unit>(design());
    // Units without a name of their own fall back to a fixed text for their type.
    EXPECT_STREQ(plax_unit_entity_name(conversion), "unnamed conversion unit");
    conversion->name("furlong");
    EXPECT_STREQ(plax_unit_entity_name(conversion), "furlong");
    auto* dependent = arm_make<stp_context_dependent_unit>(design());
    EXPECT_STREQ(plax_unit_entity_name(dependent), "unnamed context-dependent unit");
    EXPECT_STREQ(plax_unit_entity_name(nullptr), "none");

    // A code wins over the SI words.
    EXPECT_STREQ(plax_unit_entity_name(plax_named_unit(design(), 8)), "nanometre");
    // With a manager, the code's long name is used instead of the SI words.
    EXPECT_STREQ(plax_unit_entity_name(plax_named_unit(design(), 43)), "megapascal");

    auto* derived = arm_make<stp_derived_unit>(design());
    // A derived unit gets its name only from a manager's name attribute; a manager without one
    // still gives "unknown derived unit".
    EXPECT_STREQ(plax_derived_unit_name(derived), "unknown derived unit");
    plax_unit_manager(derived);
    EXPECT_STREQ(plax_derived_unit_name(derived), "unknown derived unit");
    EXPECT_STREQ(plax_derived_unit_name(nullptr), "none");
    EXPECT_STREQ(plax_derived_unit_name(arm_view_as<stp_derived_unit>(plax_unit_entity(design(), 40))),
                 "revolution/minute");
}

TEST_F(PlaxUnitEntity, SelectCodesLabelsAndNames) {
    // A derived unit takes "_derived_unit" in the select; its label is the long name and its name
    // is the short name.
    stp_unit* rpm = plax_new_unit_select(design(), plax_unit_entity(design(), 40));
    EXPECT_STREQ(rpm->chosenName(), "_derived_unit");
    EXPECT_EQ(plax_select_unit_code(rpm), 40);
    EXPECT_EQ(plax_select_unit_kind(rpm), 11);
    EXPECT_STREQ(plax_select_unit_label(rpm), "revolution/minute");
    EXPECT_STREQ(plax_select_unit_name(rpm), "rpm");

    stp_unit* inch = plax_new_unit_select(design(), plax_unit_entity(design(), 5));
    // A named unit such as the inch takes "_named_unit".
    EXPECT_STREQ(inch->chosenName(), "_named_unit");
    EXPECT_STREQ(plax_select_unit_label(inch), "inch");
    EXPECT_STREQ(plax_select_unit_name(inch), "in");

    // A select over null has no unit, so it reads code 0 and "unknown"; a null select gives the
    // label "none".
    stp_unit* empty = plax_new_unit_select(design(), nullptr);
    EXPECT_EQ(plax_select_unit_code(empty), 0);
    EXPECT_STREQ(plax_select_unit_label(empty), "unknown");
    EXPECT_STREQ(plax_select_unit_name(empty), "unknown");
    EXPECT_STREQ(plax_select_unit_label(nullptr), "none");
    EXPECT_EQ(plax_select_unit_code(nullptr), 0);

    // A unit from elsewhere (no code) is named by its own attributes.
    auto* foreign = arm_make<stp_conversion_based_unit>(design());
    // With no code, the select's name falls back to the unit's own name.
    foreign->name("league");
    stp_unit* other = plax_new_unit_select(design(), foreign);
    EXPECT_EQ(plax_select_unit_code(other), 0);
    EXPECT_STREQ(plax_select_unit_name(other), "league");
}

// ---- Measure values and measures with unit ---------------------------------------------

TEST_F(PlaxUnitEntity, MeasureValueSettersChooseTheirAlternative) {
    struct Case {
        void (*put)(VeskUnion*, double);
        const char* alternative;
    };
    const Case cases[] = {
        {put_length_measure, "_length_measure"},       {put_parameter_value, "_parameter_value"},
        {put_plane_angle_measure, "_plane_angle_measure"}, {put_ratio_measure, "_ratio_measure"},
        {put_solid_angle_measure, "_solid_angle_measure"}, {put_time_measure, "_time_measure"},
        {put_count_measure, "_count_measure"},
    };
    for (const Case& c : cases) {
        auto* value = arm_make<stp_measure_value>(design());
        // Each setter picks its own alternative and stores the value as given.
        c.put(value, 4.5);
        EXPECT_STREQ(value->chosenName(), c.alternative);
        EXPECT_EQ(value->valueAs<double>(), 4.5);
    }
    // A select without the alternative stores nothing (the database reports it).
    auto* unit = arm_make<stp_unit>(design());
    {
        // The unit select has no length alternative; the report is captured and nothing is stored.
        MessageCapture capture;
        put_length_measure(unit, 1.0);
        EXPECT_NE(capture.text(), "");
    }
    EXPECT_FALSE(unit->hasChoice());
    EXPECT_FALSE(unit->hasValue());
    // A null union is ignored.
    put_length_measure(nullptr, 1.0);  // nothing, no crash
}

TEST_F(PlaxUnitEntity, NewMeasureValueTakesTheAlternativeOfTheKind) {
    // Kinds with an alternative of their own take it; the others (13, 0, 19) fall back to
    // "_numeric_measure".
    const std::pair<int32_t, const char*> cases[] = {
        {1, "_plane_angle_measure"}, {3, "_count_measure"}, {5, "_length_measure"},   {6, "_parameter_value"},
        {9, "_ratio_measure"},       {12, "_solid_angle_measure"}, {16, "_time_measure"}, {13, "_numeric_measure"},
        {0, "_numeric_measure"},     {19, "_numeric_measure"},
    };
    for (auto [kind, alternative] : cases) {
        stp_measure_value* v = plax_new_measure_value(design(), -2.5, kind);
        ASSERT_NE(v, nullptr);
        EXPECT_STREQ(v->chosenName(), alternative) << kind;
        EXPECT_EQ(v->valueAs<double>(), -2.5);
    }
}

TEST_F(PlaxUnitEntity, MeasureWithUnitOfEachKind) {
    struct Case {
        int32_t code;
        VeskTypePtr* cell;
        const char* alternative;
    };
    // Time, plane angle, length, ratio and solid angle get their own measure-with-unit types; the
    // other kinds use the plain type.
    const Case cases[] = {
        {24, &stp_time_measure_with_unit::typePtr, "_time_measure"},
        {21, &stp_plane_angle_measure_with_unit::typePtr, "_plane_angle_measure"},
        {2, &stp_length_measure_with_unit::typePtr, "_length_measure"},
        {54, &stp_ratio_measure_with_unit::typePtr, "_ratio_measure"},
        {23, &stp_solid_angle_measure_with_unit::typePtr, "_solid_angle_measure"},
        {32, &stp_measure_with_unit::typePtr, "_numeric_measure"},
        {52, &stp_measure_with_unit::typePtr, "_count_measure"},
        {1, &stp_measure_with_unit::typePtr, "_numeric_measure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        stp_measure_with_unit* m = plax_measure_with_unit(design(), 2.5, c.code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(static_cast<VeskObject*>(m)->getTypePtr(), c.cell);
        EXPECT_STREQ(m->value_component()->chosenName(), c.alternative);
        EXPECT_EQ(m->value_component()->valueAs<double>(), 2.5);
        stp_unit* unit = m->unit_component();
        ASSERT_NE(unit, nullptr);
        // The unit component holds the same cached entity that plax_unit_entity returns for the
        // code.
        EXPECT_EQ(held(unit), plax_unit_entity(design(), c.code));
        if (c.code == 1) {
            EXPECT_FALSE(unit->hasChoice());
        }
    }
    // A null design gives no measure.
    EXPECT_EQ(plax_measure_with_unit(nullptr, 1.0, 2), nullptr);
}

TEST_F(PlaxUnitEntity, CountedDesignsHoldTheSharedParts) {
    // Registering the design first means that parts made afterwards are counted when they are
    // referenced.
    VeskRefcountManager::add(design());
    auto* feed = arm_view_as<stp_derived_unit>(plax_unit_entity(design(), 28));
    ASSERT_NE(feed, nullptr);
    // The element set, each element, the minute's factor and dimensions, and a measure's value and
    // unit are all held.
    EXPECT_GT(VeskRefcountManager::count(feed->elements()), 0);
    auto* element = static_cast<stp_derived_unit_element*>(feed->elements()->get(0));
    EXPECT_GT(VeskRefcountManager::count(element), 0);
    auto* minute = arm_view_as<stp_conversion_based_unit>(plax_cached_unit(design(), 25));
    EXPECT_GT(VeskRefcountManager::count(minute->conversion_factor()), 0);
    EXPECT_GT(VeskRefcountManager::count(minute->dimensions()), 0);
    stp_measure_with_unit* m = plax_measure_with_unit(design(), 1.0, 2);
    EXPECT_GT(VeskRefcountManager::count(m->value_component()), 0);
    EXPECT_GT(VeskRefcountManager::count(m->unit_component()), 0);
}

TEST_F(PlaxUnitEntity, UncountedDesignsHoldNothing) {
    // The design is not registered, so no part is counted.
    stp_measure_with_unit* m = plax_measure_with_unit(design(), 1.0, 5);
    EXPECT_EQ(VeskRefcountManager::count(m->value_component()), 0);
    EXPECT_EQ(VeskRefcountManager::count(plax_cached_unit(design(), 5)), 0);
}

}  // namespace
