// AVL tree insertion and lookups.
//
// Insertion is single-pass balanced insertion (Knuth, TAOCP vol. 3, 6.2.3,
// Algorithm A): walk down remembering s, the deepest node on the path whose
// balance is not 0, and its parent t. Only s can become unbalanced; every
// node below s on the path was even and now leans towards the new leaf. At
// most one single or double rotation at s restores the balance, and the
// subtree keeps its old height, so nothing above s changes.
#include "vesk/avl.h"

#include <cstring>

#include "vesk/messages.h"
#include "vesk/strings.h"

namespace {

void mustOverride(const char* operation) {
    vesk_report(vesk_general_messages(), 1037, "VeskAvlTreeEntry", operation);
}

int sign(int v) { return (v > 0) - (v < 0); }

int compareIds(uint32_t a, uint32_t b) { return (a > b) - (a < b); }

}  // namespace

VeskAvlTreeEntry* VeskAvlTreeEntry::find(const char*) {
    mustOverride("find (char *)");
    return nullptr;
}

VeskAvlTreeEntry* VeskAvlTreeEntry::find(VeskAvlTreeEntry*) {
    mustOverride("find (VeskAvlTreeEntry *)");
    return nullptr;
}

VeskAvlTreeEntry* VeskAvlTreeEntry::findId(uint32_t key) {
    VeskAvlTreeEntry* p = this;
    while (p && p->id != key) p = key < p->id ? p->left : p->right;
    return p;
}

VeskAvlTreeEntry* VeskAvlTreeEntry::find_insensitive(const char*) {
    mustOverride("find_insensitive()");
    return nullptr;
}

int VeskAvlTreeEntry::compare(const char*) {
    mustOverride("compare()");
    return 0;
}

// The sign rather than the difference: an unsigned difference cast to int
// has the wrong sign when the ids lie more than 2^31 apart.
int VeskAvlTreeEntry::compare(const VeskAvlTreeEntry* other) { return compareIds(id, other->id); }

int VeskAvlTreeEntry::compare(uint32_t key) { return compareIds(id, key); }

uint32_t NamedVeskAvlTreeEntry::setName(const char* text) {
    name_.assign(text);
    id = vesk_strcasehash(text ? text : "");
    return id;
}

VeskAvlTreeEntry* NamedVeskAvlTreeEntry::find(const char* text) {
    if (!text) return nullptr;
    for (VeskAvlTreeEntry* e = findId(vesk_strcasehash(text)); e; e = e->nextEqual)
        if (e->compare(text) == 0) return e;
    return nullptr;
}

VeskAvlTreeEntry* NamedVeskAvlTreeEntry::find_insensitive(const char* text) {
    if (!text) return nullptr;
    for (VeskAvlTreeEntry* e = findId(vesk_strcasehash(text)); e; e = e->nextEqual) {
        auto* named = dynamic_cast<NamedVeskAvlTreeEntry*>(e);
        if (named && vesk_strcasecmp(named->name(), text) == 0) return e;
    }
    return nullptr;
}

int NamedVeskAvlTreeEntry::compare(const char* text) {
    const char* mine = name();
    return sign(std::strcmp(mine ? mine : "", text ? text : ""));
}

int NamedVeskAvlTreeEntry::compare(const VeskAvlTreeEntry* other) {
    auto* named = dynamic_cast<const NamedVeskAvlTreeEntry*>(other);
    if (!named) return VeskAvlTreeEntry::compare(other);
    if (named->name() == name()) return 0;
    return compare(named->name());
}

void vesk_avl_chain(VeskAvlTreeEntry* node, VeskAvlTreeEntry* entry) {
    if (VESK_NEVER(!node || !entry)) return;
    for (VeskAvlTreeEntry* e = node; e; e = e->nextEqual)
        if (e == entry || e->compare(entry) == 0) return;
    entry->balance = 0;
    entry->left = entry->right = nullptr;
    entry->nextEqual = node->nextEqual;
    node->nextEqual = entry;
}

VeskAvlTreeEntry* vesk_avl_insert(VeskAvlTreeEntry* root, VeskAvlTreeEntry* entry) {
    if (!entry) return root;
    if (!root) {
        entry->balance = 0;
        entry->left = entry->right = nullptr;
        return entry;
    }
    // Walk down; s is the deepest unbalanced node seen, t its parent.
    VeskAvlTreeEntry *t = nullptr, *s = root, *p = root;
    for (;;) {
        if (entry->id == p->id) {
            vesk_avl_chain(p, entry);
            return root;
        }
        VeskAvlTreeEntry*& link = entry->id < p->id ? p->left : p->right;
        if (!link) {
            entry->balance = 0;
            entry->left = entry->right = nullptr;
            link = entry;
            break;
        }
        if (link->balance != 0) {
            t = p;
            s = link;
        }
        p = link;
    }
    // Nodes strictly between s and the new leaf lean towards it.
    const int a = entry->id < s->id ? -1 : 1;
    VeskAvlTreeEntry* r = a < 0 ? s->left : s->right;
    for (p = r; p != entry;) {
        if (entry->id < p->id) {
            p->balance = -1;
            p = p->left;
        } else {
            p->balance = 1;
            p = p->right;
        }
    }
    if (s->balance == 0) {
        s->balance = a;
        return root;
    }
    if (s->balance == -a) {
        s->balance = 0;
        return root;
    }
    // s leaned towards the new leaf already: rotate.
    VeskAvlTreeEntry* top;
    if (r->balance == a) {
        top = r;
        if (a < 0) {
            s->left = r->right;
            r->right = s;
        } else {
            s->right = r->left;
            r->left = s;
        }
        s->balance = r->balance = 0;
    } else {
        if (a < 0) {
            top = r->right;
            r->right = top->left;
            top->left = r;
            s->left = top->right;
            top->right = s;
        } else {
            top = r->left;
            r->left = top->right;
            top->right = r;
            s->right = top->left;
            top->left = s;
        }
        s->balance = top->balance == a ? -a : 0;
        r->balance = top->balance == -a ? a : 0;
        top->balance = 0;
    }
    if (!t) return top;
    if (t->left == s)
        t->left = top;
    else
        t->right = top;
    return root;
}

void vesk_avl_add(VeskAvlTreeEntry** root, VeskAvlTreeEntry* entry) {
    if (VESK_NEVER(!root)) return;
    *root = vesk_avl_insert(*root, entry);
}
