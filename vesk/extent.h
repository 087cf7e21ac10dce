// Extents: the objects of one domain in one section of a design, and the
// moves of objects between extents, sections and designs.
//
// Order is observable (cursors and writers follow it): a new extent goes to
// the front of its section's list and of its domain's list; an object
// joins its extent at the end. So a section lists its most recently opened
// extent first and, within an extent, objects in the order they joined.
#pragma once

#include "vesk/object.h"

class VeskExtent {
public:
    // The extent of that domain in that section, made when missing. A null
    // domain gets an extent of its own in the section, linked in no
    // domain's list. Null for a null section.
    static VeskExtent* find(VeskDesignSection* section, VeskDomain* domain);
    // Destroys the extent's objects (first to last) and the extent. The
    // design's entity-id index is dropped, so no lookup finds a destroyed
    // object.
    void free();

    VeskDomain* domain = nullptr;
    VeskDesignSection* section = nullptr;
    VeskObject* first = nullptr;  // oldest
    VeskObject* last = nullptr;   // newest
    int32_t count = 0;
    VeskExtent* prevInDomain = nullptr;
    VeskExtent* nextInDomain = nullptr;
    VeskExtent* prevInSection = nullptr;
    VeskExtent* nextInSection = nullptr;

    // Unlinks from the domain's list only (the domain is going away).
    void leaveDomain();
    // Links the extent's objects anew in the order given: `order` holds
    // each of them once (count of them). No cursor may stand in the
    // extent: a design just read has none.
    void relinkInOrder(VeskObject* const* order);

private:
    VeskExtent() = default;
    // Unlinks from both lists and deletes the record; objects must be gone.
    void release();
};

// Moves the object into the extent (appended at its end), or out of every
// extent when null. Marks the old and the new design modified. When the
// design changes, the entity number is cleared (dropping the old design's
// entity-id index when it maps the number to this object) and an object
// with an identifier moves its identifier (message 1059 on a clash).
void vesk_move_to_extent(VeskObject* object, VeskExtent* extent);
// Into the extent of its domain (or the given domain) in the design's
// default data section; a null design moves it out of every extent.
void vesk_move_to_design(VeskObject* object, VeskDesign* design, VeskDomain* domain);

// Takes the object's overflow block of `bytes` (rounded up to whole words)
// from its design's store, held by a manager made in the design's arena;
// the existing block when it has one. Null outside every design or when
// memory is exhausted.
void* vesk_take_overflow_block(VeskObject* object, uint32_t bytes);
