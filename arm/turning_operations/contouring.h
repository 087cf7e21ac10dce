// The contouring operations of turning on a contouring_turning_operation
// root: Contouring_rough (kind word "roughing") and Contouring_finish
// ("finishing"), on the turning operation fragments and the allowance.
// Their claims follow the paths (the save's component pass owns the nodes
// in path order first).
#pragma once

#include "arm/turning_operations/turning_operation.h"

ARM_TURNING_OPERATION_CLASS(Contouring_rough, Contouring);
ARM_TURNING_OPERATION_CLASS(Contouring_finish, Contouring);
