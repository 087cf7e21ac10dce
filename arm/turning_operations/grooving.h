// The grooving operations of turning on a grooving_turning_operation root:
// Grooving_finish ("finishing"), Grooving_rough ("roughing") and Cutting_in
// ("cutting in"), on the turning operation fragments, the allowance and
// the two dwells.
#pragma once

#include "arm/turning_operations/turning_operation.h"

ARM_TURNING_OPERATION_CLASS(Grooving_finish, Grooving);
ARM_TURNING_OPERATION_CLASS(Grooving_rough, Grooving);
ARM_TURNING_OPERATION_CLASS(Cutting_in, Grooving);
