// A checker of ISO 10303-21 texts against a schema dictionary, for tests
// that write exchange files: every instance of the data section names an
// entity the schema knows (by its name or short name, case ignored) with as
// many parameters as the entity has attributes (inherited ones included;
// each part of a complex instance its own attributes), and every "#n" in a
// parameter names an instance of the file. Comments and strings are
// skipped, so a comment that ends early shows as a syntax problem.
#pragma once

#include <string>

class VeskDesign;

// "" when the text passes, else one line per problem ("#12: ..." or
// "offset 345: ..."). A text without a data section is a problem.
std::string p21_check(const std::string& text, VeskDesign* schema);

// The number of instances of the data sections of the text (0 when it
// cannot be parsed).
size_t p21_instance_count(const std::string& text);
