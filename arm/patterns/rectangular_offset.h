// Rectangular_offset: the shift of one copy of a rectangular pattern (root
// shape_aspect): a row and a column index, a direction and a distance, each
// an item of a property representation of the root. The distance and the
// row index share one property, its representation and a representation
// with parameters; a value found in another one keeps that chain as its
// own nodes.
#pragma once

#include "arm/features/measure_paths.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Rectangular_offset(X)                                              \
    X(Rectangular_offset, REAL, row_index, double)                                   \
    X(Rectangular_offset, SINGLE, offset_direction, stp_direction)                   \
    X(Rectangular_offset, SINGLE, offset_distance, stp_measure_representation_item)  \
    X(Rectangular_offset, REAL, column_index, double)

class Rectangular_offset_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Rectangular_offset(ARM_DECLARE)
};

class Rectangular_offset : public Rectangular_offset_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Rectangular_offset)
    ARM_CAST_TO(Rectangular_offset)
    ARM_ATTRS_Rectangular_offset(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Rectangular_offset;
