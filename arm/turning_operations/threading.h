// The threading operations of turning on a threading_turning_operation
// root: Threading_finish (kind word "finishing") and Threading_rough
// ("roughing"), on the turning operation fragments and the allowance.
#pragma once

#include "arm/turning_operations/turning_operation.h"

ARM_TURNING_OPERATION_CLASS(Threading_finish, Threading);
ARM_TURNING_OPERATION_CLASS(Threading_rough, Threading);
