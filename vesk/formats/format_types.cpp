// Registration of the exchange-format classes (header-section classes,
// defined types and refinements), called from the library's ordered
// initialiser at its fixed place.
#include "vesk/library.h"

void vesk_register_format_types() {
    // Filled by the exchange-format code.
}
