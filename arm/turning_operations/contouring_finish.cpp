// Contouring_finish's table: the turning operation fragments and the allowance
// with kind word "finishing", and the class's claim orders (path order).
#include "arm/turning_operations/contouring.h"

ARM_TURNING_OPERATION_CLASS_DEF(Contouring_finish, Contouring, "contouring_turning_operation", "finishing",
    nullptr, kArmRemoveAnswersKept, &kArmAllowanceFragment)
