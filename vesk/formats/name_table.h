// VeskNameTable: the small keyed list behind the format registry (format
// names and aliases to format rows, file extensions to lists of format
// names).
//
// A doubly linked list of nodes searched from the head; new nodes go to the
// head, so a walk from the head meets the most recent first. Each table
// either matches names byte for byte or ignoring ASCII case. A table is used
// in one of two forms that share the node layout and the lookup: string
// values it owns (getString/putString) or pointers it does not own
// (get/put). Lookups are linear: the tables hold tens of entries.
//
// Not here: the format registry itself.
#pragma once

#include "vesk/base.h"
#include "vesk/refstring.h"

class VeskNameTable {
public:
    struct Node {
        VeskRefString name;       // a copy of the key
        Node* next = nullptr;     // towards the oldest
        Node* previous = nullptr; // towards the head
        VeskRefString text;       // string form: a copy of the value
        void* pointer = nullptr;  // pointer form: not owned
    };

    explicit VeskNameTable(bool ignoreCase = false) : ignoreCase_(ignoreCase ? 1 : 0) {}
    VeskNameTable(const VeskNameTable&) = delete;
    VeskNameTable& operator=(const VeskNameTable&) = delete;
    // Frees the nodes with their names and string values (never the
    // pointed-to values).
    ~VeskNameTable() { destroyNodes(); }

    bool ignoresCase() const { return ignoreCase_ != 0; }
    void setIgnoreCase(bool flag) { ignoreCase_ = flag ? 1 : 0; }

    // The first node from the head whose name matches; null for a null name
    // or when none matches.
    Node* find(const char* name) const;
    Node* head() const { return head_; }

    // String form. The value's text; null when there is no node or its value
    // is null.
    const char* getString(const char* name) const;
    // An existing node takes a copy of the value (null clears it) and keeps
    // its place; otherwise a new node with copies of both goes to the head.
    // A null name does nothing.
    void putString(const char* name, const char* value);
    // Releases every node with its name and value; the table is empty.
    void destroyStringNodes() { destroyNodes(); }

    // Pointer form. The node's pointer; null when there is no node.
    void* get(const char* name) const;
    // As putString, with a pointer the table does not own.
    void put(const char* name, void* pointer);
    // Releases every node and its name (not the pointed-to values).
    void destroyNodes();

private:
    Node* add(const char* name);

    Node* head_ = nullptr;
    int32_t ignoreCase_;
};
