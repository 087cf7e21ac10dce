// The exchange-file formats' part of the library's start-up registration:
// the header-section classes, then the dictionary-schema extension classes.
// The library's ordered initialiser calls the two halves at their places
// (the dictionaries register between them); vesk_register_format_types runs
// both for callers that need no such order.
#include "vesk/library.h"

#include "vesk/formats/header_classes.h"
#include "vesk/formats/schema_extensions.h"

void vesk_register_format_types() {
    vesk_register_format_header_types();
    vesk_register_format_extension_types();
}

void vesk_register_format_header_types() {
    static bool done = false;
    if (done) return;
    done = true;
    vesk_register_header_classes();
}

void vesk_register_format_extension_types() {
    static bool done = false;
    if (done) return;
    done = true;
    vesk_register_schema_extension_classes();
}
