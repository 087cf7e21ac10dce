// ARM collections, elements and the ARM cursor.
//
// Ownership: a collection owns its elements. Removing an element unsets it
// (its link leaves the AIM data) and deletes it; destroying the collection
// lets every element drop its back pointer, then deletes the elements
// without unsetting them (the AIM data stays as it is when an ARM object
// goes away).
#include "arm/framework/arm_collection.h"

#include <cstdlib>
#include <string>

#include "arm/framework/arm_object.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "vesk/design.h"

// ---- Elements ---------------------------------------------------------------------

VeskRefString ARMCollectionElement::key_text() {
    const double k = key();
    // The no-key marker prints as "*"; any other key is formatted through arm_format_general.
    if (k == kArmNoKey) return VeskRefString("*");
    return VeskRefString(arm_format_general(k).data());
}

// ---- Collections ---------------------------------------------------------------------

ARMCollection::~ARMCollection() {
    // Every element drops its back pointer before the first one is deleted, and none is unset.
    // reserve(0) then releases the list's storage.
    for (ARMCollectionElement* e : elements) e->drop_back_pointer();
    for (ARMCollectionElement* e : elements) delete e;
    elements.reserve(0);
}

void ARMCollection::append(ARMCollectionElement* element) {
    // A null element is ignored; duplicates are not checked.
    if (element) elements.append(element);
}

ARMCollectionElement* ARMCollection::find_key(double k) {
    const uint32_t n = elements.count;
    // The count is read once and the live count is checked too, so the loop stops early if the
    // list shrinks while key() runs.
    for (uint32_t i = 0; i < n && i < elements.count; ++i) {
        ARMCollectionElement* e = elements.items[i];
        if (e && e->key() == k) return e;
    }
    return nullptr;
}

double ARMCollection::next_key() {
    // An unkeyed collection answers kArmNoKey. With keys 2, 7 and 5, the highest is 7 and the
    // answer is 8; an empty collection gives 0.
    if (!is_keyed()) return kArmNoKey;
    bool any = false;
    double highest = 0;
    for (ARMCollectionElement* e : elements) {
        const double k = e->key();
        if (!any || k > highest) highest = k;
        any = true;
    }
    return any ? highest + 1 : 0;
}

void ARMCollection::sort_by_key() {
    if (elements.count < 2) return;
    // The comparator returns the sign of the difference rather than casting it to int, so keys 0.5
    // and 0.2 compare as 1, not 0. qsort is not stable, so elements with equal keys may change
    // order.
    std::qsort(elements.items, elements.count, sizeof(ARMCollectionElement*), [](const void* a, const void* b) {
        const double d = (*static_cast<ARMCollectionElement* const*>(a))->key() -
                         (*static_cast<ARMCollectionElement* const*>(b))->key();
        return d > 0 ? 1 : d < 0 ? -1 : 0;
    });
}

// The caller must keep i below the count, as remove_at and remove do. The tail is shifted left
// before the element is unset and deleted, and storage is released when the list becomes empty.
void ARMCollection::removeFrom(uint32_t i) {
    ARMCollectionElement* e = elements.items[i];
    for (uint32_t j = i + 1; j < elements.count; ++j) elements.items[j - 1] = elements.items[j];
    e->unset();
    if (--elements.count == 0) elements.reserve(0);
    delete e;
}

bool ARMCollection::remove_at(uint32_t i) {
    if (i >= elements.count) return false;
    removeFrom(i);
    return true;
}

bool ARMCollection::remove(ARMCollectionElement* e) {
    if (!e) return false;
    for (uint32_t i = 0; i < elements.count; ++i) {
        if (elements.items[i] == e) {
            removeFrom(i);
            return true;
        }
    }
    return false;
}

void ARMCollection::clear() {
    // From the end: no search, no shifting.
    while (elements.count > 0) removeFrom(elements.count - 1);
}

// Element reports are joined by "\n * ", so parts "a" and "b" give "a\n * b". A part with no text
// adds nothing but keeps its separator.
VeskRefString ARMCollection::report() {
    // Joined once: a collection may hold many thousands of elements.
    std::string text;
    for (uint32_t i = 0; i < elements.count; ++i) {
        if (i > 0) text += "\n * ";
        VeskRefString part = elements.items[i]->report();
        if (part.text()) text += part.text();
    }
    return VeskRefString(text.c_str());
}

bool arm_collection_remove(ARMObject*, ARMCollection* collection, ARMCollectionElement* element) {
    // A null collection gives false; the object argument is not used.
    return collection && collection->remove(element);
}

// ---- The cursor -----------------------------------------------------------------------

ARMCursor::ARMCursor(VeskDesign* design) {
    objects.traverse(design);
    objects.sectionType(0);
}

// With a type code set, only an ARM code is accepted, and at most the first manager of that code
// on each object is returned. With none set, `position` keeps the place in an object's manager
// chain between calls, so each ARM object on one instance is returned in turn.
KVModule* ARMCursor::next() {
    if (type_code != 0) {
        if (!arm_is_arm_code(type_code)) return nullptr;
        while (VeskObject* o = objects.next())
            if (VeskManager* m = o->findManager(type_code)) return static_cast<KVModule*>(m);
        return nullptr;
    }
    for (;;) {
        while (position) {
            VeskManager* m = position;
            position = m->next;
            if (KVModule* k = arm_as_arm_object(m)) return k;
        }
        VeskObject* o = objects.next();
        if (!o) return nullptr;
        position = o->managers();
    }
}

// A null cursor gives null.
KVModule* arm_cursor_next_stub(ARMCursor* cursor) { return cursor ? cursor->next() : nullptr; }
