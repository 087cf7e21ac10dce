// Measures and representation contexts of the ARM layer: the measure
// representation item of a value in a unit code, reading a measure's value
// back (converted to another unit when asked) with its unit's code and
// name, and the geometric representation context of a design with its
// global units and an optional distance uncertainty.
//
// Usage:
//   stp_measure_representation_item* d = plax_measure(design, 0.5, kPlaxInch);
//   double mm = plax_measure_value(d, kPlaxMillimetre);              // 12.7
//   stp_representation_context* c = plax_set_context_units(design, "", 3, kPlaxMillimetre,
//                                                           kPlaxDegree, kPlaxSteradian, kPlaxMissing);
//   set_shared_geometric_context(design, c);                          // arm_shared.h
//
// Nothing here prints a message: a missing measure or value reads as
// kPlaxMissing, a missing unit as code 0 and name "none".
// Not here: the unit table, unit instances and measures with unit
// (plax_units.h).
#pragma once

#include "arm/framework/plax_units.h"

// A new measure representation item of the code's kind (plane angle,
// length, ratio, solid angle and time items are the combination classes
// with that measure) holding the value in the code's unit, which is made
// when the design has none; its name is left to the caller. Null for a
// null design.
stp_measure_representation_item* plax_measure(VeskDesign* design, double value, int32_t code);

// The measure's value, converted to the target unit unless the target is
// 0, 1 or the measure's own code. kPlaxMissing for a null measure, a
// missing value, and a conversion without a factor (units of different
// kinds, or a measure whose unit has no code).
double plax_measure_value(stp_measure_with_unit* measure, int32_t target);
// The code of the measure's unit; 0 when the measure or its unit is
// missing or the unit has no code.
int32_t plax_unit_code(stp_measure_with_unit* measure);
// The short name of the measure's unit, or its label; "none" for a null
// measure or unit component.
const char* plax_measure_unit_name(stp_measure_with_unit* measure);

// A new geometric representation context with global units (and, unless
// the uncertainty is kPlaxMissing, a global distance uncertainty in the
// length unit): identifier `name` ("" for null), type "<dimension>D", the
// dimension, the units that are not null in the order length, plane angle,
// solid angle. Null for a null design.
stp_representation_context* plax_make_context(VeskDesign* design, const char* name, int32_t dimension,
                                              stp_named_unit* length, stp_named_unit* planeAngle,
                                              stp_named_unit* solidAngle, double uncertainty);
// plax_make_context with the unit instances of the codes, made in the
// order solid angle, plane angle, length.
stp_representation_context* plax_set_context_units(VeskDesign* design, const char* name, int32_t dimension,
                                                   int32_t lengthCode, int32_t planeAngleCode,
                                                   int32_t solidAngleCode, double uncertainty);
// The code of the context's first global unit of the kind; 0 for a null
// context, kind 0, a context without global units or without such a unit.
int32_t plax_context_unit(stp_representation_context* context, int32_t kind);
int32_t plax_context_length_unit(stp_representation_context* context);
