// The printout of objects (VeskObject::display) and its forms for tests
// and for a null object.
#pragma once

#include <cstdio>

#include "vesk/object.h"

// Prints the object to standard output: "<NULL>" for null, else
// object->display().
void vesk_display(VeskObject* object);
// The generic printout to a stream: "[type]" and one line per attribute
// value ("<NULL>" for null); objects that are neither selects, structures
// nor aggregates give the warning "Error: Can't display objects of type".
void vesk_display_to(FILE* out, VeskObject* object);
