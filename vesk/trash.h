// Deletion: objects are never freed one by one during a run; a deleted
// object moves, alone, into the process-wide design "Trash".
#pragma once

#include "vesk/object.h"

// The design "Trash": made on first use with the default schema and its
// trash flag set; lives until the process ends.
VeskDesign* vesk_trash();
// Moves the object alone (depth 0) into the default section of the design
// "Trash". Nothing for a null object or one outside every design.
void vesk_delete(VeskObject* object);
