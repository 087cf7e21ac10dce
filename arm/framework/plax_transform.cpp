// PlaxMtrx and PlaxVec4, and the placement made from a transform.
#include "arm/framework/plax_transform.h"

#include <cstdio>

#include "arm/framework/arm_aim_view.h"

namespace {

// Every PlaxMtrx element access goes through this check, so a bad index is reported on standard
// error rather than reaching outside the 16-element array; for example, get(4, 0) prints
// "PlaxMtrx: ERROR: indices out of bounds: 4 0." and reads 0.0.
bool inBounds(int32_t row, int32_t column) {
    if (row >= 0 && row < 4 && column >= 0 && column < 4) return true;
    std::fprintf(stderr, "PlaxMtrx: ERROR: indices out of bounds: %d %d.\n", static_cast<int>(row),
                 static_cast<int>(column));
    return false;
}

// A new direction with an empty name, its ratios list made.
ListOfDouble* newDirection(VeskDesign* design, stp_direction** out) {
    *out = arm_make<stp_direction>(design);
    // A failed make leaves *out null and returns null ratios, so the caller attaches a null
    // direction and skips writing its values.
    if (!*out) return nullptr;
    (*out)->name("");
    return (*out)->direction_ratios();
}

}  // namespace

void PlaxMtrx::identity() {
    // Index i % 5 == 0 picks 0, 5, 10 and 15, which are m[4 * k + k], the diagonal (k, k) for k =
    // 0 to 3.
    for (int32_t i = 0; i < 16; ++i) m[i] = i % 5 == 0 ? 1.0 : 0.0;
}

double PlaxMtrx::get(int32_t row, int32_t column) const { return inBounds(row, column) ? m[4 * row + column] : 0.0; }

void PlaxMtrx::set(int32_t row, int32_t column, double value) {
    if (inBounds(row, column)) m[4 * row + column] = value;
}

// w is always 1.0, whatever row 3 holds, so a column reads as a point or vector in homogeneous
// form.
PlaxVec4 PlaxMtrx::column(int32_t j) const { return {get(0, j), get(1, j), get(2, j), 1.0}; }

void PlaxMtrx::setColumn(int32_t j, const PlaxVec4& v) {
    set(0, j, v.x);
    set(1, j, v.y);
    set(2, j, v.z);
}

PlaxVec4& plax_vec4_set(PlaxVec4& v, double x, double y, double z, double w) {
    v = {x, y, z, w};
    return v;
}

double plax_vec4_get(const PlaxVec4& v, int32_t index) {
    // Casting to unsigned sends negative indices to the default branch together with indices above
    // 3.
    switch (static_cast<uint32_t>(index)) {
        case 0: return v.x;
        case 1: return v.y;
        case 2: return v.z;
        case 3: return v.w;
        default: return 0.0;
    }
}

PlaxVec4 plax_vec4_cross(const PlaxVec4& a, const PlaxVec4& b) {
    // Only x, y and z of the inputs are used; for example, (1,0,0) x (0,1,0) gives (0,0,1,1).
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1.0};
}

stp_axis2_placement_3d* plax_axis2_from_matrix(const PlaxMtrx& matrix, VeskDesign* design, const char* name) {
    if (!design) return nullptr;
    auto* placement = arm_make<stp_axis2_placement_3d>(design);
    if (!placement) return nullptr;
    placement->name(name ? name : "");
    plax_fill_placement(matrix, placement);
    return placement;
}

void plax_fill_placement(const PlaxMtrx& matrix, stp_axis2_placement_3d* placement) {
    if (!placement) return;
    // The parts are made in the placement's own design, so a placement from another design gets
    // its parts there.
    VeskDesign* design = static_cast<VeskObject*>(placement)->design();
    stp_direction* axis = nullptr;
    stp_direction* reference = nullptr;
    ListOfDouble* axisRatios = newDirection(design, &axis);
    placement->axis(axis);
    ListOfDouble* referenceRatios = newDirection(design, &reference);
    placement->ref_direction(reference);
    auto* location = arm_make<stp_cartesian_point>(design);
    ListOfDouble* coordinates = nullptr;
    if (location) {
        location->name("");
        coordinates = location->coordinates();
    }
    placement->location(location);
    // Column 0 feeds the reference direction, column 2 the axis and column 3 the location; column
    // 1 and row 3 are never written into the placement.
    for (int32_t i = 0; i < 3; ++i) {
        if (referenceRatios) referenceRatios->put(matrix.get(i, 0), i);
        if (axisRatios) axisRatios->put(matrix.get(i, 2), i);
        if (coordinates) coordinates->put(matrix.get(i, 3), i);
    }
}
