// Tests of the generated registration list (aim_types.inc) and counts
// (aim_counts.h): the counts per kind, the rows that open and close each
// stretch of the registration order and the first row of each kind (checked
// by hand against the registration tables), index = position, uniqueness of
// names (also ignoring case, as the registry compares them) and classes, and
// the naming rules of classes. The whole order is checked by the generator's
// import, not here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "aim_counts.h"

namespace {

enum class AimKind { Entity, Combination, Select, Enumeration, Aggregate };

struct AimRow {
    AimKind kind;
    std::string_view className;
    std::string_view name;
    uint32_t index;
};

constexpr AimRow kRows[] = {
#define AIM_TYPE(Kind, ClassName, Name, Index) {AimKind::Kind, #ClassName, Name, Index},
#include "aim_types.inc"
};

static_assert(std::size(kRows) == kAimRegistrationCount, "one row per registered type");

size_t countKind(AimKind kind) {
    return std::count_if(std::begin(kRows), std::end(kRows),
                         [kind](const AimRow& r) { return r.kind == kind; });
}

TEST(AimTypes, CountsAreTheSchemasAndMatchTheRows) {
    // The schema's counts, as its tables state them.
    EXPECT_EQ(kAimRegistrationCount, 2722u);
    EXPECT_EQ(kAimEntityCount, 2185u);
    EXPECT_EQ(kAimCombinationCount, 320u);
    EXPECT_EQ(kAimSelectCount, 235u);
    EXPECT_EQ(kAimEnumerationCount, 49u);
    EXPECT_EQ(kAimAggregateCount, 253u);
    EXPECT_EQ(kAimAttributeCount, 1730u);
    EXPECT_EQ(kAimAlternativeCount, 1922u);
    EXPECT_EQ(kAimEnumeratorCount, 365u);
    EXPECT_EQ(kAimDerivedRedeclarationCount, 90u);
    EXPECT_EQ(kAimOptionalAttributeCount, 201u);
    EXPECT_EQ(kAimAbstractEntityCount, 137u);
    EXPECT_EQ(kAimDefinedTypeCount, 117u);
    EXPECT_EQ(kAimDefinedTypeChainCount, 11u);
    EXPECT_EQ(std::string_view(kAimSchemaName), "step_manufacturing_schema");

    EXPECT_EQ(countKind(AimKind::Entity) + countKind(AimKind::Combination), kAimEntityCount);
    EXPECT_EQ(countKind(AimKind::Combination), kAimCombinationCount);
    EXPECT_EQ(countKind(AimKind::Select), kAimSelectCount);
    EXPECT_EQ(countKind(AimKind::Enumeration), kAimEnumerationCount);
    EXPECT_EQ(countKind(AimKind::Aggregate), kAimAggregateCount);
}

TEST(AimTypes, IndexIsThePosition) {
    for (uint32_t i = 0; i < std::size(kRows); ++i) ASSERT_EQ(kRows[i].index, i) << kRows[i].name;
}

TEST(AimTypes, BoundaryRows) {
    const AimRow expected[] = {
        // First row, first combination, first aggregate, nested aggregates.
        {AimKind::Entity, "stp_polyline", "polyline", 0},
        {AimKind::Combination, "stp_boss_and_instanced_feature", "boss_and_instanced_feature", 1},
        {AimKind::Entity, "stp_cartesian_point", "cartesian_point", 2},
        {AimKind::Aggregate, "ArrayOfstp_cartesian_point", "ArrayOfcartesian_point", 3},
        {AimKind::Aggregate, "ListOfListOfstp_cartesian_point", "ListOfListOfcartesian_point", 6},
        // First select.
        {AimKind::Select, "stp_characterized_definition", "characterized_definition", 160},
        {AimKind::Aggregate, "ListOfSetOfstp_edge_curve", "ListOfSetOfedge_curve", 200},
        // Second half of the types the ARM layer uses, ending with aggregates
        // over the library's lists, whose classes have no "stp_".
        {AimKind::Entity, "stp_machining_toolpath_sequence_relationship",
         "machining_toolpath_sequence_relationship", 243},
        {AimKind::Entity, "stp_action_resource", "action_resource", 244},
        {AimKind::Aggregate, "ListOfListOfDouble", "ListOfListOfDouble", 480},
        {AimKind::Aggregate, "ListOfListOfInteger", "ListOfListOfInteger", 483},
        // The complex-instance stretch.
        {AimKind::Combination, "stp_expression_representation_item_and_xor_expression",
         "expression_representation_item_and_xor_expression", 484},
        {AimKind::Combination, "stp_amount_of_substance_unit_and_si_unit",
         "amount_of_substance_unit_and_si_unit", 753},
        // Other entities, z to m, then l to a.
        {AimKind::Entity, "stp_zone_structural_makeup", "zone_structural_makeup", 754},
        {AimKind::Entity, "stp_SQL_mappable_defined_function", "SQL_mappable_defined_function", 970},
        {AimKind::Entity, "stp_machining_cutting_corner_representation",
         "machining_cutting_corner_representation", 1513},
        {AimKind::Entity, "stp_luminous_intensity_unit", "luminous_intensity_unit", 1514},
        {AimKind::Entity, "stp_abrupt_change_of_surface_normal", "abrupt_change_of_surface_normal",
         2376},
        // Selects and enumerations, first enumeration, last row.
        {AimKind::Enumeration, "stp_ypr_enumeration", "ypr_enumeration", 2377},
        {AimKind::Select, "stp_work_item", "work_item", 2378},
        {AimKind::Aggregate, "SetOfstp_work_item", "SetOfwork_item", 2379},
        {AimKind::Select, "stp_action_method_item", "action_method_item", 2721},
    };
    for (const AimRow& want : expected) {
        ASSERT_LT(want.index, std::size(kRows));
        const AimRow& got = kRows[want.index];
        EXPECT_EQ(got.kind, want.kind) << want.name;
        EXPECT_EQ(got.className, want.className);
        EXPECT_EQ(got.name, want.name);
    }
}

TEST(AimTypes, NamesAndClassesAreUnique) {
    std::set<std::string> names, classes;
    for (const AimRow& r : kRows) {
        std::string folded(r.name);
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(names.insert(folded).second) << "duplicate name " << r.name;
        EXPECT_TRUE(classes.insert(std::string(r.className)).second) << "duplicate class " << r.className;
    }
}

// Entity, combination, select and enumeration classes are "stp_" + name; an
// aggregate is registered under its class name with the first "stp_" taken
// out, and both start with the collection word.
TEST(AimTypes, ClassNamesFollowTheRules) {
    constexpr std::string_view kWords[] = {"SetOf", "ListOf", "BagOf", "ArrayOf"};
    for (const AimRow& r : kRows) {
        if (r.kind != AimKind::Aggregate) {
            EXPECT_EQ(r.className, "stp_" + std::string(r.name));
            continue;
        }
        std::string cls(r.className);
        if (size_t at = cls.find("stp_"); at != std::string::npos) cls.erase(at, 4);
        EXPECT_EQ(cls, r.name);
        EXPECT_TRUE(std::any_of(std::begin(kWords), std::end(kWords),
                                [&](std::string_view w) { return r.name.substr(0, w.size()) == w; }))
            << r.name;
    }
}

}  // namespace
