// Intrusive AVL trees keyed by a 32-bit id: VeskAvlTreeEntry and the
// name-keyed NamedVeskAvlTreeEntry. The readers index entity ids and
// instance names with them while a file is read; a design keeps its
// entity-id index in one.
//
// Each entry is itself a node; a tree is a pointer to its root entry. Entries
// with the same id hang in a chain (nextEqual) from the one node that holds
// the id; only that node has children. Entries are owned by the caller: no
// operation frees or removes one, and the base destructor does not touch the
// tree. Subclasses decide what "equal" means inside a chain (compare).
#pragma once

#include "vesk/base.h"
#include "vesk/refstring.h"

class VeskAvlTreeEntry {
public:
    // balance -1 (not in a tree), id 0, no links.
    VeskAvlTreeEntry() = default;
    VeskAvlTreeEntry(const VeskAvlTreeEntry&) = delete;
    VeskAvlTreeEntry& operator=(const VeskAvlTreeEntry&) = delete;
    virtual ~VeskAvlTreeEntry() = default;

    // Called on the root. The base forms of the text and entry lookups, of
    // find_insensitive and of compare (text) must be provided by a subclass:
    // they report message 1037 and give null or 0.
    virtual VeskAvlTreeEntry* find(const char* text);
    virtual VeskAvlTreeEntry* find(VeskAvlTreeEntry* entry);
    // The node holding `id` in the tree rooted here, or null.
    virtual VeskAvlTreeEntry* findId(uint32_t id);
    virtual VeskAvlTreeEntry* find_insensitive(const char* text);
    virtual int compare(const char* text);
    // Order within a chain: 0 means "the same entry" and keeps the other out
    // of the chain. Base form: by id (-1, 0 or 1).
    virtual int compare(const VeskAvlTreeEntry* other);
    // -1, 0 or 1 as this id is below, equal to or above `id`.
    virtual int compare(uint32_t id);

    int32_t balance = -1;  // -1 left higher, 0 even, +1 right higher
    uint32_t id = 0;
    VeskAvlTreeEntry* left = nullptr;       // smaller ids
    VeskAvlTreeEntry* nextEqual = nullptr;  // chain of entries with this id
    VeskAvlTreeEntry* right = nullptr;      // larger ids
};

// An entry keyed by a name: its id is the case-insensitive hash of the name,
// so names equal ignoring case share a node and one chain. Never made by
// itself: readers derive their entries from it.
class NamedVeskAvlTreeEntry : public VeskAvlTreeEntry {
public:
    using VeskAvlTreeEntry::compare;
    using VeskAvlTreeEntry::find;

    // Assigns the name and sets the id to its vesk_strcasehash; returns the
    // id. A null name counts as empty for the id.
    uint32_t setName(const char* text);
    const char* name() const { return name_.text(); }

    // First entry of the name's chain whose name equals text byte for byte;
    // null when none (or for a null text).
    VeskAvlTreeEntry* find(const char* text) override;
    // First entry of the chain whose name equals text ignoring ASCII case.
    VeskAvlTreeEntry* find_insensitive(const char* text) override;
    // Byte comparison of the name with the text: -1, 0 or 1 (null as empty).
    int compare(const char* text) override;
    // Byte comparison of the two names: -1, 0 or 1. An entry that is not a
    // named one compares by id.
    int compare(const VeskAvlTreeEntry* other) override;

private:
    VeskRefString name_;
};

// Inserts `entry` into the non-empty tree rooted at `root` and returns the
// root afterwards (it changes when a rotation happens at the root). An entry
// whose id is already present goes into that node's chain (vesk_avl_chain).
// A null entry changes nothing; a null root makes the entry the root.
VeskAvlTreeEntry* vesk_avl_insert(VeskAvlTreeEntry* root, VeskAvlTreeEntry* entry);
// Links `entry` into the chain of `node`, right after the node, unless an
// entry of the chain (the node included) compares equal to it.
void vesk_avl_chain(VeskAvlTreeEntry* node, VeskAvlTreeEntry* entry);
// Inserts into the tree held in *root; an empty tree gets the entry as its
// root with no children and balance 0.
void vesk_avl_add(VeskAvlTreeEntry** root, VeskAvlTreeEntry* entry);
