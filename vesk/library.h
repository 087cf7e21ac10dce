// Start-up registration of the object database's own types.
#pragma once

// Registers every run-time type of the library in its fixed order; a second
// call does nothing. Must run before the first VeskTypePtr::get and before
// the library is marked ready.
void vesk_register_library_types();

// The exchange-format classes (header-section classes, defined types and
// refinements), at their place in the order above.
void vesk_register_format_types();
