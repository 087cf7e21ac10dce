// The name table: lookup from the head, updates in place, new nodes at the
// head. See name_table.h.
#include "vesk/formats/name_table.h"

#include <cstring>

#include "vesk/strings.h"

VeskNameTable::Node* VeskNameTable::find(const char* name) const {
    if (!name) return nullptr;
    for (Node* n = head_; n; n = n->next) {
        const char* key = n->name.text();
        // A node whose name copy has no text is passed over, so no lookup can ever find it.
        if (!key) continue;
        if (ignoreCase_ ? vesk_strcasecmp(key, name) == 0 : std::strcmp(key, name) == 0) return n;
    }
    return nullptr;
}

VeskNameTable::Node* VeskNameTable::add(const char* name) {
    Node* n = new Node;
    n->name.assign(name);
    // No check for duplicates here: putString and put call find first, so each name (under the
    // table's case rule) keeps one node.
    n->next = head_;
    if (head_) head_->previous = n;
    head_ = n;
    return n;
}

const char* VeskNameTable::getString(const char* name) const {
    Node* n = find(name);
    return n ? n->text.text() : nullptr;
}

void VeskNameTable::putString(const char* name, const char* value) {
    if (!name) return;
    Node* n = find(name);
    if (!n) n = add(name);
    n->text.assign(value);
}

void* VeskNameTable::get(const char* name) const {
    Node* n = find(name);
    return n ? n->pointer : nullptr;
}

void VeskNameTable::put(const char* name, void* pointer) {
    if (!name) return;
    Node* n = find(name);
    if (!n) n = add(name);
    // Only the pointer changes; an existing node keeps its string value, so one node may hold both
    // forms.
    n->pointer = pointer;
}

void VeskNameTable::destroyNodes() {
    // head_ moves on before each delete, so the loop ends with head_ null and the table empty and
    // usable again.
    while (Node* n = head_) {
        head_ = n->next;
        delete n;
    }
}
