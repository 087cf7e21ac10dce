// Start-up registration of the AIM schema's types: the one ordered
// initialiser of the `aim` library.
#pragma once

#include <cstdint>

class VeskTypePtr;

// Registers every type of the AIM schema in registration order (the order
// of the schema data file): each class with a prototype built as a complete
// object outside every design and its create, describe and cast callbacks;
// each enumeration as a primitive type of size 4. The prototypes are
// destroyed at process exit, in reverse order.
//
// Call it once at start-up, after the registrations that precede the schema
// (the ARM framework's) and before the library's own types
// (vesk_register_library_types) and the first VeskTypePtr::get. A second
// call does nothing and returns the first call's result. False, with a
// message, when the run-time types were completed already, when the
// registry refused a type (message 1065 once the library is ready) or when
// a prototype could not be made; the types registered before stay.
bool aim_register_types();

// The cells of the AIM types in registration order: aim_type_count() of
// them; null for a position past the end.
uint32_t aim_type_count();
VeskTypePtr* aim_type_cell(uint32_t position);
