// Nc_function_IF: the executables of an NC program that cut nothing (stops,
// table indexing, messages, free-text functions). It adds no attribute to
// Executable_IF; its classes differ by their own attributes and by the
// kind text their puts write into the nodes they make.
//
// Not here: the classes (program_stop.h, index_table.h, ...).
#pragma once

#include "arm/program/executable.h"

class Nc_function_IF : public virtual Executable_IF, public virtual ARMObject {};
