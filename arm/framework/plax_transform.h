// Transforms of the ARM layer: PlaxMtrx, a 4x4 transform of doubles stored
// row after row whose columns are the X axis, the Y axis, the Z axis and the
// origin (rows 0 to 2 hold x, y and z, row 3 is the homogeneous row), its
// 4-vector PlaxVec4, and the axis2_placement_3d made from a transform.
//
// Usage:
//   PlaxMtrx m;
//   m.identity();
//   m.setColumn3(plax_vec4_set(v, 10, 20, 30, 1));                  // the origin
//   stp_axis2_placement_3d* p = plax_axis2_from_matrix(m, design, nullptr);
//
// Both types are plain values that hold no pointers; nothing here allocates
// except the placement and its parts.
#pragma once

#include <cstdint>

class VeskDesign;
class stp_axis2_placement_3d;

struct PlaxVec4 {
    double x = 0, y = 0, z = 0, w = 0;
};

struct PlaxMtrx {
    // Element (row i, column j) is m[4 * i + j].
    double m[16] = {};

    // 1.0 where row and column are equal, 0.0 elsewhere.
    void identity();
    // Bounds-checked element access: a row or column outside 0 to 3 prints
    // "PlaxMtrx: ERROR: indices out of bounds: <row> <column>." on standard
    // error; a read then gives 0.0 and a write stores nothing.
    double get(int32_t row, int32_t column) const;
    void set(int32_t row, int32_t column, double value);

    // Column j as (element (0, j), (1, j), (2, j), 1.0); row 3 is not read.
    PlaxVec4 column0() const { return column(0); }
    PlaxVec4 column1() const { return column(1); }
    PlaxVec4 column2() const { return column(2); }
    PlaxVec4 column3() const { return column(3); }
    // Rows 0 to 2 of column j from x, y and z; w and row 3 are left alone.
    void setColumn0(const PlaxVec4& v) { setColumn(0, v); }
    void setColumn1(const PlaxVec4& v) { setColumn(1, v); }
    void setColumn2(const PlaxVec4& v) { setColumn(2, v); }
    void setColumn3(const PlaxVec4& v) { setColumn(3, v); }

    PlaxVec4 column(int32_t j) const;
    void setColumn(int32_t j, const PlaxVec4& v);
};

// Stores the four components and returns the vector.
PlaxVec4& plax_vec4_set(PlaxVec4& v, double x, double y, double z, double w);
// Component 0 to 3; 0.0 for any other index.
double plax_vec4_get(const PlaxVec4& v, int32_t index);
// The cross product of the x, y, z parts, with w = 1.0.
PlaxVec4 plax_vec4_cross(const PlaxVec4& a, const PlaxVec4& b);

// A new axis2_placement_3d in the design named `name` ("" for null) and
// filled by plax_fill_placement; null for a null design.
stp_axis2_placement_3d* plax_axis2_from_matrix(const PlaxMtrx& matrix, VeskDesign* design, const char* name);
// Gives the placement, in its own design, a new axis (the Z column), a new
// reference direction (the X column) and a new location (the origin), each
// of three values taken as they stand (not normalised); a null placement is
// left alone.
void plax_fill_placement(const PlaxMtrx& matrix, stp_axis2_placement_3d* placement);
