// Set-up of the ARM suite.
#include "arm_fixture.h"

#include "arm/framework/arm_registry.h"
#include "vesk/design.h"

void arm_test_setup() {
    // The function-local static flag makes every later call return at once, so types are
    // registered and schemas loaded once per process.
    static bool done = false;
    if (done) return;
    done = true;
    arm_register_types();
    aim_schema_setup();
    arm_root_domain_of_type(0);
}

VeskDesign* arm_test_design(const char* path) {
    arm_test_setup();
    auto* design = new VeskDesign(path, aim_schema_design());
    design->setFormat("step");
    return design;
}
