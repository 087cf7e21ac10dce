// Designs the AIM round-trip suites build and write through every format:
// one with every kind of value (simple and complex instances, selects in
// selects, enumerations, logicals, nested aggregates, aggregates of selects,
// non-ASCII strings, unset OPTIONAL attributes, derived redeclarations), one
// instance of every instantiable entity class, and one instance per
// alternative of every select an attribute holds.
#pragma once

#include <cstdint>
#include <string>

#include "aim_fixture.h"

class VeskDesign;

// The instances of the spread design that the tests look at again.
struct AimSpread {
    stp_length_unit_and_si_unit* millimetre;
    stp_si_unit* newton;
    stp_conversion_based_unit_and_plane_angle_unit* degree;
    stp_product_definition_shape* shape;
    stp_product_definition* definition;
    stp_polyline* path;
    stp_b_spline_curve_with_knots* curve;
    stp_b_spline_surface_with_knots_and_rational_b_spline_surface* surface;
    stp_trimmed_curve* trimmed;
    stp_oriented_edge* edge;
    stp_measure_with_unit* roughness;
    stp_person* person;
};

// Text beyond ASCII: Latin-1 letters and characters beyond, with a quote
// and a backslash.
extern const char kAimSpreadName[];

// Builds the design with every kind of value in `design`.
AimSpread aim_build_spread(VeskDesign* design);

// One instance of every entity class that is not abstract, made through
// its create callback; `fill` puts a test value into every attribute that
// is not derived. Gives the number of classes (failures for classes not made).
uint32_t aim_make_every_class(VeskDesign* schema, VeskDesign* design, bool fill);

// For every select that an attribute of an instantiable class holds
// (directly or as an aggregate's element): one holder instance per
// alternative, with its value filled. Gives the number of alternatives and
// sets the number of selects.
uint32_t aim_fill_every_select_alternative(VeskDesign* schema, VeskDesign* design, uint32_t* selects);

// The first line where two texts differ, with its number ("" when equal),
// for a failure message that does not print a megabyte.
std::string aim_first_difference(const std::string& a, const std::string& b);
