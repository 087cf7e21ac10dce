// The facing operations of turning on a facing_turning_operation root:
// Facing_rough (kind word "roughing") and Facing_finish ("finishing"), on
// the turning operation fragments and the allowance.
#pragma once

#include "arm/turning_operations/turning_operation.h"

ARM_TURNING_OPERATION_CLASS(Facing_rough, Facing);
ARM_TURNING_OPERATION_CLASS(Facing_finish, Facing);
