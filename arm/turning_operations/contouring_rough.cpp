// Contouring_rough's table: the turning operation fragments and the allowance
// with kind word "roughing", and the class's claim orders (path order).
#include "arm/turning_operations/contouring.h"

ARM_TURNING_OPERATION_CLASS_DEF(Contouring_rough, Contouring, "contouring_turning_operation", "roughing",
    nullptr, kArmRemoveAnswersKept, &kArmAllowanceFragment)
