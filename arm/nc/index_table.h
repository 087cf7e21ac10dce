// Index_table: the NC function that indexes the machine table; besides
// the executable attributes, its_index, a measure item in the
// representation of an action property "table index" on the root. The
// class never reads or writes the measure's value or unit. Root entity
// machining_nc_function; objects come from find over an existing root.
#pragma once

#include "arm/nc/nc_function.h"

#define ARM_ATTRS_Index_table(X) X(Index_table, SINGLE, its_index, stp_measure_representation_item)

class Index_table_IF : public virtual Nc_function_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Index_table(ARM_DECLARE)
};

class Index_table : public Index_table_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Index_table)
    ARM_CAST_TO(Index_table)
    ARM_CAST_TO(Nc_function)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Index_table(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Index_table;
