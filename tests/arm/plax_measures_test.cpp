// Measures and representation contexts: measure items of each kind, values
// read back and converted (no factor gives the missing-value mark), unit
// codes and names of measures, the geometric context with its global units
// and uncertainty, and a design of units, measures and contexts written
// through the ISO 10303-21 writer and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/plax_measures.h"
#include "arm_test_support.h"
#include "vesk/typed_aggregates.h"

namespace {

class PlaxMeasures : public ArmDesignTest {};

// For each unit code, plax_measure makes one item whose class, value alternative, unit and unit
// name depend on the code. Codes 40, 32, 52 and 1 all give a plain measure_representation_item.
TEST_F(PlaxMeasures, MeasureItemOfEachKind) {
    struct Case {
        int32_t code;
        // The address of the class's typePtr, compared with what getTypePtr() returns.
        VeskTypePtr* cell;
        const char* alternative;
        const char* unitName;
    };
    const Case cases[] = {
        {5, &stp_length_measure_with_unit_and_measure_representation_item::typePtr, "_length_measure", "in"},
        {21, &stp_measure_representation_item_and_plane_angle_measure_with_unit::typePtr, "_plane_angle_measure",
         "deg"},
        {54, &stp_measure_representation_item_and_ratio_measure_with_unit::typePtr, "_ratio_measure", "unknown"},
        {23, &stp_measure_representation_item_and_solid_angle_measure_with_unit::typePtr, "_solid_angle_measure",
         "steradian"},
        {25, &stp_measure_representation_item_and_time_measure_with_unit::typePtr, "_time_measure", "min"},
        {40, &stp_measure_representation_item::typePtr, "_numeric_measure", "rpm"},
        {32, &stp_measure_representation_item::typePtr, "_numeric_measure", "in/min"},
        {52, &stp_measure_representation_item::typePtr, "_count_measure", "count"},
        {1, &stp_measure_representation_item::typePtr, "_numeric_measure", "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        stp_measure_representation_item* item = plax_measure(design(), 1200, c.code);
        ASSERT_NE(item, nullptr);
        VeskObject* object = item;
        EXPECT_EQ(object->getTypePtr(), c.cell) << object->typeName();
        EXPECT_EQ(item->name(), nullptr);
        stp_measure_with_unit* measure = item;
        EXPECT_STREQ(measure->value_component()->chosenName(), c.alternative);
        EXPECT_EQ(measure->value_component()->valueAs<double>(), 1200.0);
        // The unit select resolves to the very object plax_unit_entity returns for the code, so
        // the measures share their unit.
        EXPECT_EQ(plax_select_unit_object(measure->unit_component()), plax_unit_entity(design(), c.code));
        EXPECT_STREQ(plax_measure_unit_name(measure), c.unitName);
        // plax_unit_code reports 0 for codes 52, 54 and 1 and the code itself otherwise: code 5
        // reads back as 5, code 54 as 0.
        const int32_t code = c.code == 52 || c.code == 54 || c.code == 1 ? 0 : c.code;
        EXPECT_EQ(plax_unit_code(measure), code);
    }
}

// One measure in code 5 makes one conversion-based length unit and one SI length unit. Six more
// measures, five in code 5 and one in code 2, add neither unit, and all seven items are length
// measures.
TEST_F(PlaxMeasures, UnitsAreMadeOnceForManyMeasures) {
    plax_measure(design(), 0.5, 5);
    const int inches = countExact<stp_conversion_based_unit_and_length_unit>(design());
    const int millimetres = countExact<stp_length_unit_and_si_unit>(design());
    EXPECT_EQ(inches, 1);
    EXPECT_EQ(millimetres, 1);
    for (int i = 0; i < 5; ++i) plax_measure(design(), i, 5);
    plax_measure(design(), 3, 2);
    EXPECT_EQ(countExact<stp_conversion_based_unit_and_length_unit>(design()), 1);
    EXPECT_EQ(countExact<stp_length_unit_and_si_unit>(design()), 1);
    EXPECT_EQ(countExact<stp_length_measure_with_unit_and_measure_representation_item>(design()), 7);
}

TEST_F(PlaxMeasures, ValueReadBackAndConverted) {
    stp_measure_with_unit* inches = plax_measure(design(), 0.5, 5);
    // The second argument is the code of the unit wanted. Codes 1 and 0 return the stored value
    // unchanged, as does the measure's own code 5.
    EXPECT_EQ(plax_measure_value(inches, 1), 0.5);
    EXPECT_EQ(plax_measure_value(inches, 0), 0.5);
    EXPECT_EQ(plax_measure_value(inches, 5), 0.5);
    // Code 2 multiplies by 25.4, so 0.5 gives 12.7. Code 6 divides by 12, and EXPECT_DOUBLE_EQ
    // absorbs the rounding in 0.5/12.
    EXPECT_EQ(plax_measure_value(inches, 2), 0.5 * 25.4);
    EXPECT_DOUBLE_EQ(plax_measure_value(inches, 6), 0.5 / 12);

    stp_measure_with_unit* feed = plax_measure_with_unit(design(), 100, 32);
    // 100 in code 32, read in code 28, gives 100 × 25.4 = 2540.
    EXPECT_DOUBLE_EQ(plax_measure_value(feed, 28), 2540.0);
    stp_measure_with_unit* speed = plax_measure(design(), 1200, 40);
    // 1200 in code 40, read in code 39, is divided by 60 and gives 20.
    EXPECT_DOUBLE_EQ(plax_measure_value(speed, 39), 20.0);
    stp_measure_with_unit* area = plax_measure(design(), 2, 14);
    // Area takes the length factor squared: 2 in code 14, read in code 11, gives 2 × 25.4 × 25.4 =
    // 1290.32.
    EXPECT_DOUBLE_EQ(plax_measure_value(area, 11), 2 * 25.4 * 25.4);
}

// Mended: a conversion without a factor gives the missing-value mark, not
// the value times it (a near-zero number).
TEST_F(PlaxMeasures, ConversionWithoutAFactorGivesTheMissingMark) {
    stp_measure_with_unit* inches = plax_measure(design(), 3.0, 5);
    EXPECT_EQ(plax_measure_value(inches, 21), 2.2250738585072014e-308);  // length to angle
    stp_measure_with_unit* counted = plax_measure(design(), 7.0, 52);  // count: no code
    // A count measure gives back its value for code 1 but has no conversion to code 2.
    EXPECT_EQ(plax_measure_value(counted, 1), 7.0);
    EXPECT_EQ(plax_measure_value(counted, 2), kPlaxMissing);
    stp_measure_with_unit* bare = plax_measure(design(), 4.0, 1);  // empty unit select
    EXPECT_EQ(plax_measure_value(bare, 1), 4.0);
    EXPECT_EQ(plax_measure_value(bare, 5), kPlaxMissing);
    EXPECT_EQ(plax_measure_value(nullptr, 1), kPlaxMissing);

    // A measure made with neither a value nor a unit gives a missing value, code 0 and the name
    // "none", just as a null pointer does.
    auto* empty = arm_make<stp_measure_with_unit>(design());
    EXPECT_EQ(plax_measure_value(empty, 1), kPlaxMissing);
    EXPECT_EQ(plax_unit_code(empty), 0);
    EXPECT_STREQ(plax_measure_unit_name(empty), "none");
    EXPECT_STREQ(plax_measure_unit_name(nullptr), "none");
    EXPECT_EQ(plax_unit_code(nullptr), 0);
}

// Each maker returns null for a null design instead of creating anything.
TEST_F(PlaxMeasures, NullDesignMakesNothing) {
    EXPECT_EQ(plax_measure(nullptr, 1, 2), nullptr);
    EXPECT_EQ(plax_make_context(nullptr, "", 3, nullptr, nullptr, nullptr, 0.001), nullptr);
    EXPECT_EQ(plax_set_context_units(nullptr, "", 3, 2, 21, 23, kPlaxMissing), nullptr);
}

TEST_F(PlaxMeasures, ContextWithGlobalUnitsMadeInOrder) {
    // The identifier is null, the dimension is 3 and the global units are for codes 2, 21 and 23.
    // A missing uncertainty leaves the uncertainty part out of the class, as the last check below
    // shows.
    stp_representation_context* context = plax_set_context_units(design(), nullptr, 3, 2, 21, 23, kPlaxMissing);
    ASSERT_NE(context, nullptr);
    VeskObject* object = context;
    EXPECT_EQ(object->getTypePtr(), &stp_geometric_representation_context_and_global_unit_assigned_context::typePtr);
    EXPECT_STREQ(context->context_identifier(), "");
    // Dimension 3 becomes the context type "3D", and the null identifier became "".
    EXPECT_STREQ(context->context_type(), "3D");
    auto* geometric = arm_view_as<stp_geometric_representation_context>(object);
    EXPECT_EQ(geometric->coordinate_space_dimension(), 3);
    auto* global = arm_view_as<stp_global_unit_assigned_context>(object);
    SetOfstp_unit* units = global->units();
    // The set holds one unit per code, in argument order, each chosen through its _named_unit
    // alternative.
    ASSERT_EQ(units->count(), 3u);
    const int32_t codes[] = {2, 21, 23};
    for (uint32_t i = 0; i < 3; ++i) {
        auto* select = static_cast<stp_unit*>(units->get(static_cast<int32_t>(i)));
        EXPECT_STREQ(select->chosenName(), "_named_unit");
        EXPECT_EQ(plax_select_unit_code(select), codes[i]);
    }
    EXPECT_EQ(arm_view_as<stp_global_uncertainty_assigned_context>(object), nullptr);

    // Made solid angle first, then the degree with its radian, then the millimetre.
    VeskObject* steradian = plax_cached_unit(design(), 23);
    VeskObject* radian = plax_cached_unit(design(), 22);
    VeskObject* degree = plax_cached_unit(design(), 21);
    VeskObject* millimetre = plax_cached_unit(design(), 2);
    ASSERT_TRUE(steradian && radian && degree && millimetre);
    // Entered as made: the name table's keys keep their order.
    ListOfString* keys = design()->nameTable()->keys();
    std::vector<std::string> names;
    for (uint32_t i = 0; i < keys->count(); ++i) names.push_back(keys->get(static_cast<int32_t>(i)));
    // Each cache key is "__CONSTANT UNIT " followed by the unit's name.
    const std::vector<std::string> expected = {"__CONSTANT UNIT steradian", "__CONSTANT UNIT radian",
                                               "__CONSTANT UNIT degree", "__CONSTANT UNIT millimetre"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(plax_context_length_unit(context), 2);
    // For this context, plax_context_unit gives 21 for argument 1 and 23 for argument 12, while
    // arguments 16 and 0 give 0.
    EXPECT_EQ(plax_context_unit(context, 1), 21);
    EXPECT_EQ(plax_context_unit(context, 12), 23);
    EXPECT_EQ(plax_context_unit(context, 16), 0);
    EXPECT_EQ(plax_context_unit(context, 0), 0);
}

TEST_F(PlaxMeasures, ContextWithUncertainty) {
    stp_named_unit* mm = plax_named_unit(design(), 2);
    // A millimetre length unit, no angle units and an uncertainty of 0.001 make the complete
    // three-part context class. Dimension 2 gives "2D".
    stp_representation_context* context = plax_make_context(design(), "part", 2, mm, nullptr, nullptr, 0.001);
    ASSERT_NE(context, nullptr);
    VeskObject* object = context;
    using Complete =
        stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context;
    EXPECT_EQ(object->getTypePtr(), &Complete::typePtr);
    EXPECT_STREQ(context->context_identifier(), "part");
    EXPECT_STREQ(context->context_type(), "2D");
    SetOfstp_uncertainty_measure_with_unit* uncertainty =
        arm_view_as<stp_global_uncertainty_assigned_context>(object)->uncertainty();
    ASSERT_EQ(uncertainty->count(), 1u);
    auto* accuracy = static_cast<stp_uncertainty_measure_with_unit*>(uncertainty->get(0));
    EXPECT_STREQ(accuracy->name(), "DISTANCE_ACCURACY_VALUE");
    EXPECT_STREQ(accuracy->description(),
                 "Maximum model space distance between geometric entities at asserted connectivities");
    EXPECT_STREQ(accuracy->value_component()->chosenName(), "_length_measure");
    // The single uncertainty holds the given value in the length unit, code 2.
    EXPECT_EQ(plax_measure_value(accuracy, 1), 0.001);
    EXPECT_EQ(plax_unit_code(accuracy), 2);
    EXPECT_EQ(plax_context_length_unit(context), 2);
    // The two null unit arguments add nothing, so only the length unit is in the set.
    EXPECT_EQ(arm_view_as<stp_global_unit_assigned_context>(object)->units()->count(), 1u);

    // Without a length unit the alternative is still chosen, holding nothing.
    stp_representation_context* bare = plax_make_context(design(), "", 3, nullptr, nullptr, nullptr, 0.01);
    auto* bareAccuracy = static_cast<stp_uncertainty_measure_with_unit*>(
        arm_view_as<stp_global_uncertainty_assigned_context>(bare)->uncertainty()->get(0));
    EXPECT_STREQ(bareAccuracy->unit_component()->chosenName(), "_named_unit");
    EXPECT_EQ(plax_select_unit_object(bareAccuracy->unit_component()), nullptr);
    // With no unit to find, the length unit reported for the context is 0.
    EXPECT_EQ(plax_context_length_unit(bare), 0);
}

TEST_F(PlaxMeasures, ContextUnitOfContextsWithoutGlobalUnits) {
    // A plain context and a geometric context carry no global units, so both give 0.
    auto* plain = arm_make<stp_representation_context>(design());
    EXPECT_EQ(plax_context_length_unit(plain), 0);
    auto* geometric = arm_make<stp_geometric_representation_context>(design());
    EXPECT_EQ(plax_context_length_unit(geometric), 0);
    // This class can carry global units, but none were ever set.
    auto* noUnits = arm_make<stp_geometric_representation_context_and_global_unit_assigned_context>(design());
    EXPECT_EQ(plax_context_length_unit(noUnits), 0);
    EXPECT_EQ(noUnits->m_units, nullptr);  // reading made no set
    EXPECT_EQ(plax_context_length_unit(nullptr), 0);
}

// ---- Through the exchange file ------------------------------------------------------------

class PlaxMeasuresFile : public PlaxMeasures {
protected:
    // The design read back belongs to the fixture and is deleted after each test. When nothing was
    // written, back_ is null and deleting it does nothing.
    void TearDown() override { delete back_; }
    // The written text goes into *text, so the test can check its content.
    VeskDesign* writeAndRead(std::string* text) { return back_ = arm_write_and_read(design(), text); }
    VeskDesign* back_ = nullptr;
};

template <class T>
T* firstOf(VeskDesign* design) {
    return arm_first_exact<T>(design);
}

TEST_F(PlaxMeasuresFile, UnitsMeasuresAndContextReadBack) {
    // The global units for codes 5, 21 and 23 and the measures in codes 5, 40, 32 and 56 put
    // several kinds of unit into the file.
    stp_representation_context* context = plax_set_context_units(design(), "", 3, 5, 21, 23, kPlaxMissing);
    ASSERT_NE(context, nullptr);
    plax_measure(design(), 0.75, 5);
    plax_measure(design(), 1200, 40);
    plax_measure(design(), 12, 32);
    plax_measure(design(), 3, 56);

    std::string text;
    VeskDesign* back = writeAndRead(&text);
    ASSERT_NE(back, nullptr);
    // SI units carry derived dimensions; units are written in full.
    EXPECT_NE(text.find("=(\nLENGTH_UNIT()\nNAMED_UNIT(*)\nSI_UNIT(.MILLI.,.METRE.)\n);"), std::string::npos) << text;
    EXPECT_NE(text.find("=(\nNAMED_UNIT(*)\nSI_UNIT($,.STERADIAN.)\nSOLID_ANGLE_UNIT()\n);"), std::string::npos);
    // Only the start of each instance is matched, because the numbers after '#' depend on the
    // order of writing. The inch's factor is written as LENGTH_MEASURE(25.4).
    EXPECT_NE(text.find("CONVERSION_BASED_UNIT('inch',#"), std::string::npos) << text;
    EXPECT_NE(text.find("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#"), std::string::npos) << text;
    EXPECT_NE(text.find("CONTEXT_DEPENDENT_UNIT(#"), std::string::npos) << text;
    EXPECT_NE(text.find("NAME_ATTRIBUTE('revolution/minute',#"), std::string::npos) << text;
    EXPECT_NE(text.find("'3D'"), std::string::npos);

    // Every class comes back as often as it was written.
    EXPECT_EQ(arm_class_counts(back), arm_class_counts(design()));

    // Read back, the units have no codes but keep their names; the values
    // come back as stored.
    auto* inch = firstOf<stp_length_measure_with_unit_and_measure_representation_item>(back);
    ASSERT_NE(inch, nullptr);
    EXPECT_EQ(plax_measure_value(inch, 1), 0.75);
    EXPECT_EQ(plax_unit_code(inch), 0);
    EXPECT_STREQ(plax_measure_unit_name(inch), "inch");
    auto* backContext = firstOf<stp_geometric_representation_context_and_global_unit_assigned_context>(back);
    ASSERT_NE(backContext, nullptr);
    // With no codes on its units, the context reports a length unit of 0, even though all three
    // units came back.
    EXPECT_EQ(plax_context_length_unit(backContext), 0);
    EXPECT_EQ(backContext->units()->count(), 3u);
    auto* mm = firstOf<stp_length_unit_and_si_unit>(back);
    ASSERT_NE(mm, nullptr);
    // The SI length unit, written as SI_UNIT(.MILLI.,.METRE.), is named millimetre after reading.
    EXPECT_STREQ(plax_unit_entity_name(mm), "millimetre");
    auto* derived = firstOf<stp_derived_unit>(back);
    ASSERT_NE(derived, nullptr);
    EXPECT_STREQ(plax_derived_unit_name(derived), "unknown derived unit");
    // A design read from a file has no entries: its units are made anew.
    EXPECT_EQ(plax_cached_unit(back, 2), nullptr);
    // plax_unit_entity makes a new millimetre instead of reusing the one read back, and the new
    // unit's manager carries code 2.
    VeskObject* fresh = plax_unit_entity(back, 2);
    EXPECT_NE(fresh, static_cast<VeskObject*>(mm));
    EXPECT_EQ(plax_find_unit_manager(fresh)->code, 2);
}

}  // namespace
