// Start-up registration of the object database's own types.
#pragma once

// Registers every run-time type of the library in its fixed order; a second
// call does nothing. Must run before the first VeskTypePtr::get and before
// the library is marked ready.
void vesk_register_library_types();

// The exchange-format classes, defined in vesk/formats: the header-section
// classes (registered before the typed dictionaries) and the extension
// classes VeskDefType, ListOfVeskDefType, VeskRefined, ListOfVeskRefined
// (after them). Each runs once; vesk_register_format_types runs both.
void vesk_register_format_types();
void vesk_register_format_header_types();
void vesk_register_format_extension_types();
// Installs the format registry's and the exchange-format classes' services
// hooks (format names and extensions, save, read, header objects, schema
// fix-ups, defined-type short names) and the ISO 10303-21 writer's
// external-reference hooks.
void vesk_install_format_services();
