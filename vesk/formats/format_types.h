// Start-up registration of the exchange-file formats' own classes. Each
// function runs its registrations once; later calls do nothing.
#pragma once

// The header-section classes ("file_description" ... "section_language")
// and then the extension classes ("VeskDefType", "ListOfVeskDefType",
// "VeskRefined", "ListOfVeskRefined").
void vesk_register_format_types();
// The two halves, for an initialiser that registers the dictionaries
// between them.
void vesk_register_format_header_types();
void vesk_register_format_extension_types();
