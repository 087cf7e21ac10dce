// Small helpers of the ARM framework over the early-bound AIM classes:
// viewing an object as an AIM class, making an instance in a design, the
// first instance of exactly one class, and the missing-value marker.
//
// Usage:
//   auto* unit = arm_view_as<stp_named_unit>(object);     // null when it is not one
//   auto* rep = arm_make<stp_representation>(design);     // in the default section
//   auto* ctx = arm_first_exact<stp_representation_context>(design);
//
// Not here: the shared instances (arm_shared.h), units (plax_units.h).
#pragma once

#include "aim_classes.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/primitives.h"

// The database's unset real (the smallest normal double), which also marks a
// missing factor, measure value or uncertainty.
inline constexpr double kPlaxMissing = kVeskUnsetReal;

// The object viewed as the AIM class T; null for null, for the unresolved
// marker and for an object of another class.
template <class T>
T* arm_view_as(VeskObject* object) {
    if (!object || vesk_is_unresolved(object) || !object->isaType(&T::typePtr)) return nullptr;
    return static_cast<T*>(vesk_cast(object, &T::typePtr));
}

// A new complete instance of T in the design's default section (outside
// every design for a null design); null when it cannot be made.
template <class T>
T* arm_make(VeskDesign* design) {
    return vesk_make_in_design<T>(design, nullptr);
}

// The first object of exactly T's domain in cursor order; subtypes and
// complex instances holding T are not met. Null when none (or no domain).
template <class T>
T* arm_first_exact(VeskDesign* design) {
    VeskDomain* domain = T::typePtr.get()->domain();
    if (!design || !domain) return nullptr;
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domainExact(domain);
    return arm_view_as<T>(cursor.next());
}

// The design's entry under the name viewed as T; null when none or of
// another class.
template <class T>
T* arm_named_as(VeskDesign* design, const char* name) {
    return design ? arm_view_as<T>(design->findObject(name)) : nullptr;
}
