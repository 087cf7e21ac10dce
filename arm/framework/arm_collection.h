// ARM collections (the values of an aggregate ARM attribute), their
// elements, and the cursor over the ARM objects of a design.
//
// Every aggregate attribute has its own collection class nested in the
// concrete ARM class (ARMCollection_<Attr>) and its own element class
// (deriving from the attribute's element interface and from
// ARMCollectionElement). A keyed collection numbers its elements (a
// workplan element's position, a toolpath's sequence): they are found and
// sorted by that key.
//
// Not here: ARM objects (arm_object.h), the save (arm_save.h).
#pragma once

#include <cstdint>

#include "vesk/cursor.h"
#include "vesk/refstring.h"
#include "vesk/vectors.h"

class ARMObject;
class KVModule;
class VeskDesign;
class VeskManager;
class VeskObject;
class VeskPtrList;

// The no-key value: the smallest normal double; it also marks a missing
// measure, factor or real attribute value.
constexpr double kArmNoKey = 2.2250738585072014e-308;

// One value of an aggregate ARM attribute: its owner, its AIM value and the
// nodes of the path from the owner's nodes to it.
class ARMCollectionElement {
public:
    ARMCollectionElement() = default;
    ARMCollectionElement(const ARMCollectionElement&) = delete;
    ARMCollectionElement& operator=(const ARMCollectionElement&) = delete;
    virtual ~ARMCollectionElement() = default;

    // Prints the element's line to standard output.
    virtual void display() = 0;
    virtual VeskRefString report() = 0;
    // Empties the list and fills it with the element's path objects.
    virtual void get_path(VeskPtrList& list) = 0;
    // The element's number; kArmNoKey when it has none.
    virtual double key() = 0;
    // The element's AIM value as a whole object, or null.
    virtual VeskObject* value() = 0;
    virtual ARMObject* owner() = 0;
    // The element's path is complete and none of its nodes is deleted.
    virtual bool isset() = 0;
    // Removes the element's link from the AIM data and forgets its nodes.
    virtual void unset() = 0;
    // Removes the owner from the back-pointer record of the value.
    virtual void drop_back_pointer() {}

    // "*" without a key, else the key in "%g" form.
    VeskRefString key_text();
};

// The elements of one aggregate attribute, in order; no entry is null.
class ARMCollection {
public:
    ARMCollection() = default;
    ARMCollection(const ARMCollection&) = delete;
    ARMCollection& operator=(const ARMCollection&) = delete;
    // Each element drops its back pointer, in order; then the elements are
    // deleted and the array released.
    virtual ~ARMCollection();

    virtual bool is_keyed() = 0;

    uint32_t count() const { return elements.count; }
    // Element i; null when i >= count.
    ARMCollectionElement* get(uint32_t i) const { return i < elements.count ? elements.items[i] : nullptr; }
    // Appends at the end (growing to 10, 20, 40 ...); null is refused.
    void append(ARMCollectionElement* element);
    // The first element whose key equals k exactly; null when none.
    ARMCollectionElement* find_key(double k);
    // The key for a new element: kArmNoKey when not keyed; 0 for an empty
    // keyed collection; else the largest key + 1.
    double next_key();
    // Ascending by key; the order of equal keys is not defined.
    void sort_by_key();
    // Unsets, removes and deletes element i; false when i >= count.
    bool remove_at(uint32_t i);
    // The same for the first index holding e; false for null or absent.
    bool remove(ARMCollectionElement* e);
    // Removes every element, last first.
    void clear();
    // The elements' reports joined by "\n * "; empty for no element.
    VeskRefString report();

    VeskVectorOf<ARMCollectionElement*> elements;

private:
    void removeFrom(uint32_t i);
};

// remove, for the attribute operations; the object is not used.
bool arm_collection_remove(ARMObject* object, ARMCollection* collection, ARMCollectionElement* element);

// Walks the ARM objects attached in a design: of one class when type_code
// is set before the first next, else of every class.
class ARMCursor {
public:
    explicit ARMCursor(VeskDesign* design);
    // The next ARM object, null at the end (and after it).
    KVModule* next();

    VeskCursor objects;
    uint32_t type_code = 0;
    VeskManager* position = nullptr;
};

KVModule* arm_cursor_next_stub(ARMCursor* cursor);
