// Cursors and their repair.
//
// Invariants:
// 1. Every constructed cursor is linked in g_cursors until destroyed.
// 2. current is null, or an object lying in an extent of the walk; with
//    pending set it is the object the next call returns.
// 3. atEnd is set only with current null.
// Repairs keep (2): they run before the object, extent or section goes.
#include "vesk/cursor.h"

#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/marks.h"

namespace {
VeskCursor* g_cursors = nullptr;  // process-wide list of live cursors, newest first
}

// Pushes the new cursor on the front of the live list: its prev_ stays null and the old head's
// prev_ points back to it.
VeskCursor::VeskCursor() {
    next_ = g_cursors;
    if (next_) next_->prev_ = this;
    g_cursors = this;
}

// A cursor without prev_ is the head only when g_cursors names it; the check leaves an unrelated
// head alone. Neighbours are relinked around this cursor.
VeskCursor::~VeskCursor() {
    if (prev_)
        prev_->next_ = next_;
    else if (g_cursors == this)
        g_cursors = next_;
    if (next_) next_->prev_ = prev_;
}

// Clears only the position and end flag; design, section, domain and kind stay, so the next call
// of next() starts over through firstOfWalk.
void VeskCursor::restart() {
    current_ = nullptr;
    pending_ = false;
    atEnd_ = false;
}

// A design walk and a section walk exclude each other: setting one clears the other.
void VeskCursor::traverse(VeskDesign* design) {
    design_ = design;
    section_ = nullptr;
    restart();
}

void VeskCursor::traverseSection(VeskDesignSection* section) {
    section_ = section;
    design_ = nullptr;
    restart();
}

void VeskCursor::domain(VeskDomain* d) {
    domain_ = d;
    exact_ = false;
    restart();
}

void VeskCursor::domainExact(VeskDomain* d) {
    domain_ = d;
    exact_ = true;
    restart();
}

void VeskCursor::sectionType(int32_t kind) {
    sectionKind_ = kind;
    restart();
}

void VeskCursor::rewind() { restart(); }

// In a section walk only that section counts, whatever its kind; in a design walk kind 0 accepts
// every section, otherwise the kinds must be equal (1 by default).
bool VeskCursor::sectionCounts(const VeskDesignSection* s) const {
    if (section_) return s == section_;
    return sectionKind_ == 0 || s->kind() == sectionKind_;
}

// Empty extents (count <= 0 or no first object) never count, so walks and size() pass over them;
// without a domain every other extent counts.
bool VeskCursor::extentCounts(const VeskExtent* e) const {
    if (e->count <= 0 || !e->first) return false;
    if (!domain_) return true;
    if (exact_) return e->domain == domain_;
    // typeIs reports 1024 for an extent of an inactive domain.
    return e->domain && e->domain->typeIs(domain_);
}

// Scans e and the extents after it in its section; when none counts, a section walk ends with null
// and a design walk goes on into the sections after s.
VeskObject* VeskCursor::firstFrom(VeskExtent* e, const VeskDesignSection* s) {
    for (; e; e = e->nextInSection)
        if (extentCounts(e)) return e->first;
    return section_ ? nullptr : firstAfterSection(s);
}

// A section walk never leaves its section, and a null s (an extent without a section) ends the
// walk.
VeskObject* VeskCursor::firstAfterSection(const VeskDesignSection* s) {
    if (section_ || !s) return nullptr;
    for (VeskDesignSection* n = s->next(); n; n = n->next())
        if (sectionCounts(n))
            for (VeskExtent* e = n->firstExtent(); e; e = e->nextInSection)
                if (extentCounts(e)) return e->first;
    return nullptr;
}

VeskObject* VeskCursor::firstAfterExtent(VeskExtent* e) { return firstFrom(e->nextInSection, e->section); }

VeskObject* VeskCursor::firstOfWalk() {
    if (section_) return firstFrom(section_->firstExtent(), section_);
    if (!design_) return nullptr;
    for (VeskDesignSection* s = design_->firstSection(); s; s = s->next())
        if (sectionCounts(s))
            for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
                if (extentCounts(e)) return e->first;
    return nullptr;
}

// Used by the repairs: a non-null o becomes pending so next() returns it without advancing; null
// marks the end, so next() stays null until a restart.
void VeskCursor::moveTo(VeskObject* o) {
    current_ = o;
    pending_ = o != nullptr;
    atEnd_ = o == nullptr;
}

// A pending object is handed out once. Otherwise the walk advances within the current extent, then
// to later counting extents; with no current and no end flag it starts from the front.
VeskObject* VeskCursor::next() {
    if (current_ && pending_) {
        pending_ = false;
        return current_;
    }
    VeskObject* n;
    if (current_) {
        n = current_->nextInExtent();
        if (!n) n = firstAfterExtent(current_->extent());
    } else {
        if (atEnd_) return nullptr;
        n = firstOfWalk();
    }
    current_ = n;
    pending_ = false;
    atEnd_ = n == nullptr;
    return n;
}

// Marks the found object pending so that next() returns that object itself rather than the one
// after it.
void VeskCursor::skipExtent() {
    if (!current_) return;
    VeskObject* n = firstAfterExtent(current_->extent());
    current_ = n;
    pending_ = n != nullptr;
    atEnd_ = n == nullptr;
}

VeskObject* VeskCursor::nextUnmarked(uint32_t markSet) {
    for (VeskObject* o = next(); o; o = next())
        if (!vesk_is_marked(o, markSet)) return o;
    return nullptr;
}

// Adds the counts of the counting extents without visiting objects, so the cursor's position is
// untouched.
uint32_t VeskCursor::size() {
    uint32_t n = 0;
    auto addSection = [&](const VeskDesignSection* s) {
        for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
            if (extentCounts(e)) n += static_cast<uint32_t>(e->count);
    };
    if (section_)
        addSection(section_);
    else if (design_)
        for (VeskDesignSection* s = design_->firstSection(); s; s = s->next())
            if (sectionCounts(s)) addSection(s);
    return n;
}

// Runs while the object is still in its extent, so nextInExtent and extent() still answer; each
// cursor on it moves to its successor or to the first object of a later counting extent, or to the
// end.
void vesk_cursors_object_leaving(VeskObject* object) {
    for (VeskCursor* c = g_cursors; c; c = c->next_) {
        if (c->current_ != object) continue;
        VeskObject* n = object->nextInExtent();
        if (!n && object->extent()) n = c->firstAfterExtent(object->extent());
        c->moveTo(n);
    }
}

// Must run before the extent goes, since firstAfterExtent reads its nextInSection and section.
void vesk_cursors_extent_freed(VeskExtent* extent) {
    for (VeskCursor* c = g_cursors; c; c = c->next_)
        if (c->current_ && c->current_->extent() == extent) c->moveTo(c->firstAfterExtent(extent));
}

// Cursors on the removed section's objects move to the first counting object of a later section;
// in a section walk firstAfterSection gives null and the walk ends.
void vesk_cursors_section_removed(VeskDesignSection* section) {
    for (VeskCursor* c = g_cursors; c; c = c->next_)
        if (c->current_ && c->current_->section() == section) c->moveTo(c->firstAfterSection(section));
}
