// Shared set-up of the design and schema suites: the built-in schema
// "tarnbolt3_0" generated from the library's types and "test_schema" from
// the test family, made once per process, and the services designs need
// (default schema, current design). The library object that does this at
// start-up lives elsewhere; these suites stand in for it.
#pragma once

#include <gtest/gtest.h>

#include "kernel_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/services.h"

struct VeskTestSchemas {
    VeskDesign* builtin;  // "tarnbolt3_0"
    VeskDesign* test;     // "test_schema"
};

// Registers, completes and generates once; installs the services.
const VeskTestSchemas& vesk_test_schemas();
void vesk_test_set_current_design(VeskDesign* design);

// The domain registered under the name in the design (ignoring case).
VeskDomain* test_domain(VeskDesign* design, const char* name);

// The names of the attributes in a list, joined with ",".
std::string attribute_names(ListOfVeskAttribute* list);
// The names of the domains in a list, joined with ",".
std::string domain_names(ListOfVeskDomain* list);

class SchemaTest : public testing::Test {
protected:
    void SetUp() override { schemas = &vesk_test_schemas(); }
    const VeskTestSchemas* schemas = nullptr;
};
