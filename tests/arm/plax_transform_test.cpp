// Transforms: the matrix's columns and bounds, the 4-vector, and the
// placement made from a matrix (columns as they stand, not normalised).
#include <gtest/gtest.h>

#include <vector>

#include "arm/framework/plax_transform.h"
#include "arm_test_support.h"

namespace {

// Flattens a vector into x, y, z, w order so that a whole vector is compared in one EXPECT_EQ and
// a mismatch prints every component.
std::vector<double> components(const PlaxVec4& v) { return {v.x, v.y, v.z, v.w}; }

// Copies a list's doubles in index order; a null list gives an empty vector because the loop
// condition checks the pointer before it calls count().
std::vector<double> values(ListOfDouble* list) {
    std::vector<double> out;
    for (uint32_t i = 0; list && i < list->count(); ++i) out.push_back(list->get(static_cast<int32_t>(i)));
    return out;
}

TEST(PlaxMtrx, IdentityColumns) {
    PlaxMtrx m;
    // A non-identity value is seeded first, so the test shows that identity() writes every cell
    // and does not depend on how a fresh matrix starts.
    m.m[3] = 9;  // overwritten
    m.identity();
    // Each column reads rows 0 to 2 and always reports w as 1: column 0 ends in 1 even though row
    // 3 column 0 holds 0.
    EXPECT_EQ(components(m.column0()), (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(components(m.column1()), (std::vector<double>{0, 1, 0, 1}));
    EXPECT_EQ(components(m.column2()), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(components(m.column3()), (std::vector<double>{0, 0, 0, 1}));
    // In this row-after-row 4x4 storage, index i is on the diagonal exactly when i % 5 == 0, which
    // gives 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], i % 5 == 0 ? 1.0 : 0.0) << i;
}

TEST(PlaxMtrx, ColumnsAreStoredRowAfterRow) {
    PlaxMtrx m;
    // Setting m[i] = i makes each value equal to its own index, so column c reads m[c], m[4 + c]
    // and m[8 + c].
    for (int i = 0; i < 16; ++i) m.m[i] = i;
    m.m[15] = 77;  // row 3 is never read by a column
    // Column 0 is m[0], m[4], m[8], which gives 0, 4, 8; its w is 1, not the stored 12.
    EXPECT_EQ(components(m.column0()), (std::vector<double>{0, 4, 8, 1}));
    EXPECT_EQ(components(m.column3()), (std::vector<double>{3, 7, 11, 1}));
    // get(row, column) reads m[row * 4 + column], here 2 * 4 + 1 = 9.
    EXPECT_EQ(m.get(2, 1), 9.0);
}

TEST(PlaxMtrx, SetColumnLeavesRowThreeAlone) {
    PlaxMtrx m;
    m.identity();
    // m[14] is row 3 column 2, the cell a column write must leave unchanged.
    m.m[14] = 4;
    PlaxVec4 v;
    // plax_vec4_set returns the vector it filled, so it can be passed straight into setColumn2.
    m.setColumn2(plax_vec4_set(v, 0, 0, 5, 7));
    EXPECT_EQ(m.get(0, 2), 0.0);
    EXPECT_EQ(m.get(1, 2), 0.0);
    EXPECT_EQ(m.get(2, 2), 5.0);
    // Row 3 keeps the 4 written before; the vector's w of 7 is not stored.
    EXPECT_EQ(m.get(3, 2), 4.0);
    m.setColumn0(plax_vec4_set(v, 2, 3, 4, 0));
    EXPECT_EQ(components(m.column0()), (std::vector<double>{2, 3, 4, 1}));
    // Here w is 0, which is not stored either: row 3 column 0 stays at the identity's 0, and
    // column0() still reports 1.
    EXPECT_EQ(m.get(3, 0), 0.0);
}

TEST(PlaxMtrx, OutOfBoundsReportsAndChangesNothing) {
    PlaxMtrx m;
    m.identity();
    const PlaxMtrx before = m;
    // stderr is captured so that the exact text of each report, in call order, can be compared.
    testing::internal::CaptureStderr();
    // An out-of-range get returns 0.0 and reports the indices in the order they were passed.
    EXPECT_EQ(m.get(4, 0), 0.0);
    m.set(-1, 2, 5.0);
    m.set(0, 4, 5.0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "PlaxMtrx: ERROR: indices out of bounds: 4 0.\n"
              "PlaxMtrx: ERROR: indices out of bounds: -1 2.\n"
              "PlaxMtrx: ERROR: indices out of bounds: 0 4.\n");
    // Cell by cell against the copy: neither out-of-range set wrote anything.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], before.m[i]);
}

TEST(PlaxVec4, GetSetAndCross) {
    PlaxVec4 v;
    // set returns a reference to the same vector, not a copy.
    EXPECT_EQ(&plax_vec4_set(v, 1, 2, 3, 4), &v);
    // Indices 0 to 3 select x, y, z and w; 4, -1 and 1 << 30 all read as 0.
    const std::pair<int32_t, double> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {-1, 0}, {1 << 30, 0}};
    for (auto [index, value] : cases) EXPECT_EQ(plax_vec4_get(v, index), value) << index;

    PlaxVec4 x, y;
    plax_vec4_set(x, 1, 0, 0, 0);
    plax_vec4_set(y, 0, 1, 0, 0);
    // The cross product always comes back with w = 1, and swapping the operands flips the sign of
    // z.
    EXPECT_EQ(components(plax_vec4_cross(x, y)), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(components(plax_vec4_cross(y, x)), (std::vector<double>{0, 0, -1, 1}));
    PlaxVec4 a, b;
    plax_vec4_set(a, 2, 3, 4, 9);
    plax_vec4_set(b, 5, 6, 7, 9);
    // (3*7 - 4*6, 4*5 - 2*7, 2*6 - 3*5) = (-3, 6, -3); the inputs' w of 9 plays no part and the
    // result's w is 1.
    EXPECT_EQ(components(plax_vec4_cross(a, b)), (std::vector<double>{-3, 6, -3, 1}));
}

class PlaxPlacement : public ArmDesignTest {};

TEST_F(PlaxPlacement, IdentityGivesTheStandardPlacement) {
    PlaxMtrx m;
    m.identity();
    // A null name gives the placement the empty string, not a null name.
    stp_axis2_placement_3d* p = plax_axis2_from_matrix(m, design(), nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name(), "");
    ASSERT_NE(p->location(), nullptr);
    ASSERT_NE(p->axis(), nullptr);
    ASSERT_NE(p->ref_direction(), nullptr);
    EXPECT_EQ(values(p->location()->coordinates()), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(values(p->axis()->direction_ratios()), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(values(p->ref_direction()->direction_ratios()), (std::vector<double>{1, 0, 0}));
    EXPECT_STREQ(p->axis()->name(), "");
    EXPECT_STREQ(p->location()->name(), "");
    // The axis and the reference direction are two separate direction entities, which is why the
    // design holds exactly two.
    EXPECT_NE(p->axis(), p->ref_direction());
    EXPECT_EQ(countExact<stp_direction>(design()), 2);
    EXPECT_EQ(countExact<stp_cartesian_point>(design()), 1);
}

TEST_F(PlaxPlacement, ColumnsAreTakenAsTheyStand) {
    PlaxMtrx m;
    m.identity();
    PlaxVec4 v;
    m.setColumn0(plax_vec4_set(v, 2, 0, 0, 1));
    m.setColumn1(plax_vec4_set(v, 9, 9, 9, 1));  // not used
    m.setColumn2(plax_vec4_set(v, 0, -3, 0, 1));
    m.setColumn3(plax_vec4_set(v, 10.5, -20, 30, 1));
    // Reference direction from column 0, axis from column 2 and location from column 3, none of
    // them normalised: the 2 and the -3 stay as given.
    stp_axis2_placement_3d* p = plax_axis2_from_matrix(m, design(), "frame");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name(), "frame");
    EXPECT_EQ(values(p->ref_direction()->direction_ratios()), (std::vector<double>{2, 0, 0}));
    EXPECT_EQ(values(p->axis()->direction_ratios()), (std::vector<double>{0, -3, 0}));
    EXPECT_EQ(values(p->location()->coordinates()), (std::vector<double>{10.5, -20, 30}));
}

TEST_F(PlaxPlacement, FillReplacesWhatThePlacementHeld) {
    PlaxMtrx m;
    m.identity();
    stp_axis2_placement_3d* p = plax_axis2_from_matrix(m, design(), nullptr);
    stp_direction* oldAxis = p->axis();
    // m[3] is row 0 column 3, the x of the location column.
    m.m[3] = 4;
    plax_fill_placement(m, p);
    // Fill builds new entities and points the placement at them; it does not edit the old ones.
    EXPECT_NE(p->axis(), oldAxis);
    EXPECT_EQ(values(p->location()->coordinates()), (std::vector<double>{4, 0, 0}));
    // Two directions from the first call plus two from the fill, because the old ones are not
    // removed from the design.
    EXPECT_EQ(countExact<stp_direction>(design()), 4);  // the old ones stay
    // A null placement is ignored, and a null design gives no placement at all.
    plax_fill_placement(m, nullptr);
    EXPECT_EQ(plax_axis2_from_matrix(m, nullptr, nullptr), nullptr);
}

}  // namespace
