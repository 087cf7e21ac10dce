// What the ARM benchmarks share: their command line (a size list and a
// scratch folder) and the start-up of the ARM, AIM and library types.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "arm/framework/arm_registry.h"
#include "vesk/design.h"
#include "vesk/interface.h"
#include "vesk/library.h"

namespace arm_bench {

// Reads "SIZE_FLAG n,n,..." and "--dir DIR"; unknown pairs are passed over.
inline void parseArgs(int argc, char** argv, const char* sizeFlag, std::vector<int>& sizes, std::string& dir) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], sizeFlag) == 0) {
            sizes.clear();
            for (const char* p = argv[i + 1]; *p;) {
                sizes.push_back(std::atoi(p));
                while (*p && *p != ',') ++p;
                if (*p == ',') ++p;
            }
        } else if (std::strcmp(argv[i], "--dir") == 0) {
            dir = argv[i + 1];
        }
    }
}

// Registers the types in their order, loads the compiled-in schemas and
// hands out the ARM type codes; the AIM schema design, or null (with a line
// on stderr) without it.
inline VeskDesign* start(const char* program) {
    arm_register_types();
    aim_register_types();
    vesk_register_library_types();
    vesk_interface().quiet(true);
    vesk_embedded_schemas_load();
    VeskDesign* schema = vesk_interface().findLoadedDesign("step_manufacturing_schema");
    if (!schema) {
        std::fprintf(stderr, "%s: no schema\n", program);
        return nullptr;
    }
    arm_root_domain_of_type(0);
    return schema;
}

}  // namespace arm_bench
