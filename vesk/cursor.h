// VeskCursor: walks the objects of a design or of one section, optionally
// only those of one domain (with or without its subtypes) and only in
// sections of one kind. It walks the extents directly: starting costs
// nothing and a domain filter skips whole extents.
//
// Every live cursor stands in one process-wide list. When an object leaves
// its extent, an extent is freed or a section is removed, each cursor
// standing on an affected object moves on to the object it would have
// visited next and marks it pending, so that the next call returns it:
// objects may be deleted or moved while a cursor walks over them.
//
// Order of a walk: sections in the design's order, extents in the section's
// order (newest first), objects in extent order (oldest first).
#pragma once

#include "vesk/object.h"

class VeskCursor {
public:
    // Fresh, section kind 1 (data sections only), at the front of the
    // live list.
    VeskCursor();
    VeskCursor(const VeskCursor&) = delete;
    VeskCursor& operator=(const VeskCursor&) = delete;
    ~VeskCursor();

    // Each setter restarts the walk.
    void traverse(VeskDesign* design);
    void traverseSection(VeskDesignSection* section);
    // Objects of the domain and its subtypes.
    void domain(VeskDomain* d);
    // Objects of the domain alone.
    void domainExact(VeskDomain* d);
    // 0: sections of every kind; otherwise only that kind (design walks).
    void sectionType(int32_t kind);
    void rewind();

    // The next object, null at the end (and on every call after it until a
    // restart). Null at once without a design or a section.
    VeskObject* next();
    // next, passing over objects marked in the mark set (0: innermost).
    VeskObject* nextUnmarked(uint32_t markSet);
    // Passes over the rest of the current object's extent: the next call of
    // next() gives the first object after it. Before the first next(),
    // nothing.
    void skipExtent();
    // Objects the walk would visit; does not move the cursor.
    uint32_t size();

    VeskObject* current() const { return current_; }

private:
    friend void vesk_cursors_object_leaving(VeskObject*);
    friend void vesk_cursors_extent_freed(VeskExtent*);
    friend void vesk_cursors_section_removed(VeskDesignSection*);

    void restart();
    bool sectionCounts(const VeskDesignSection* s) const;
    bool extentCounts(const VeskExtent* e) const;
    // First object of the counting extents from e on (e null: from the
    // start of its section), then of the following counting sections.
    VeskObject* firstFrom(VeskExtent* e, const VeskDesignSection* s);
    VeskObject* firstAfterExtent(VeskExtent* e);
    VeskObject* firstAfterSection(const VeskDesignSection* s);
    VeskObject* firstOfWalk();
    void moveTo(VeskObject* o);

    VeskCursor* prev_ = nullptr;
    VeskCursor* next_ = nullptr;
    VeskObject* current_ = nullptr;
    VeskDomain* domain_ = nullptr;
    bool exact_ = false;
    VeskDesign* design_ = nullptr;
    VeskDesignSection* section_ = nullptr;
    int32_t sectionKind_ = 1;
    bool pending_ = false;
    bool atEnd_ = false;
};

// Repairs, called before the object leaves its extent, before the extent
// is freed, and before the section is removed from its design.
void vesk_cursors_object_leaving(VeskObject* object);
void vesk_cursors_extent_freed(VeskExtent* extent);
void vesk_cursors_section_removed(VeskDesignSection* section);
