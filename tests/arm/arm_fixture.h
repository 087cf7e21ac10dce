// Shared set-up of the ARM suite: the ARM layer's types registered ahead of
// the AIM types and the library's, the schema dictionary loaded, and the
// start-up pass that hands every ARM class its code.
#pragma once

#include "../aim/aim_fixture.h"

class VeskDesign;

// Registers the ARM, AIM and library types in load order, loads the
// compiled-in schemas and runs arm_root_domain_of_type(0). Idempotent.
void arm_test_setup();

// A new design using the AIM schema, named after `path` (directory and
// extension included), written as ISO 10303-21.
VeskDesign* arm_test_design(const char* path);
