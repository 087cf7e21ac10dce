// Mark sets: a visited mark per object for graph walks, with no clearing
// afterwards. Each set has a stamp; opening the set again raises the stamp,
// so every mark made under the old stamp stops counting. An object's marks
// live in its VeskMarkManager (code 10): entry i-1 holds the stamp set i had
// when it last marked the object.
//
// Set id 0 means the innermost open set. Records are reused lowest position
// first and never freed; more than 10 open sets report message 1041.
#pragma once

#include "vesk/object.h"

class VeskMarkManager : public VeskManager {
public:
    uint32_t typeCode() const override { return kVeskMarkManagerCode; }
    VeskIntVector stamps;
};

// Opens a mark set and returns its id (1-based position in the pool).
uint32_t vesk_mark_begin();
// Closes the set; nothing when it does not exist or is not in use.
void vesk_mark_end(uint32_t setId);
// Marks the object in the set; nothing for null or a set that does not exist.
void vesk_mark(VeskObject* object, uint32_t setId);
// True when the object holds the set's current stamp.
bool vesk_is_marked(const VeskObject* object, uint32_t setId);
// Clears the set's entry in one object; with no set open (setId ignored) the
// object's mark manager is removed instead.
void vesk_mark_clear_object(VeskObject* object, uint32_t setId);
// Number of sets begun and not yet ended (null holes included).
uint32_t vesk_mark_open_depth();
