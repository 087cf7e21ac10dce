// The ARM path engine: one implementation of the ARM class pattern that
// every concrete ARM class drives through its table.
//
// TABLE FORMAT
// ============
// A class is an ArmClassDef: its name (as in the class list), its root
// entity, its kind text (the description its make chains write, "$" in the
// texts below), the texts create_for_root(root, true) writes into the root,
// and a list of fragments. A fragment is a span of node rows and a span of
// attribute rows; a group of attributes that several classes share (the
// executable attributes) is one fragment that each class lists. A fragment
// may also name groups of alternatives, "a b c; d e": attributes that are
// forms of one value (a toolpath's speed choices). A put with unset-first
// of a member, and every set of a member flag, first unsets each other set
// member in the group's order; a put of a member that overwrote another
// (one link holds either) forgets the other's nodes off its own path.
// Besides:
//   claims        the class's own claim orders over the fragments' rows,
//                 "attr: node node; attr: node" (classes order the claims of
//                 shared attributes differently; a closing ";" is allowed)
//   claim_first   nodes claim_objects takes before any attribute, set or not
//   init_make     a node whose make chain create_for_root(root, true) runs
//                 (a class that builds part of a path at creation)
//   create_for_root, root_factory
//                 the class's create_for_root for generic callers, and the
//                 factory that makes create's root when not the root entity's
//                 own constructor
//   options       class-wide quirks: the answer of the remove of every
//                 aggregate, which a class with aggregates states:
//                 kArmRemoveAnswersKept (whether the element is still
//                 there: false once removed, true for null or a stranger)
//                 or kArmRemoveAnswersRemoved (the collection's: true once
//                 removed, false for null or a stranger)
//
// Rows are written with designated initialisers that name only the fields
// they set, in declaration order ({.name = "x", .entity = "y", .link = ...});
// a field left out is null (0 for flags). `link` and `kind` are always named.
//
// Node rows (ArmNodeRow) form a tree hanging from the root. Each row is one
// node slot of the object (or of an aggregate's element when `element`
// names the aggregate attribute); slots are numbered in row order, object
// slots first, the root being slot 0. A row gives:
//   name      unique in the class; attribute rows and other nodes name it
//   parent    the previous node of every path through this node (null: root)
//             A node of no path hangs from the root; init_make can make it.
//   entity    the entity the slot holds, which find and bind require
//   made      the entity made when the node is missing, when another (a
//             combination); or `factory`, the function that makes it
//   link      how the node is tied to its parent: forward (the parent's
//             attribute refers to it), inverse (its attribute refers to the
//             parent), forward aggregate (the parent's aggregate holds it),
//             inverse aggregate (its aggregate holds the parent)
//   attribute the linking attribute, on the parent (forward kinds) or on the
//             node (inverse kinds)
//             "attr@node": the link runs from that earlier node of the path
//             instead of the parent (a path that branches and closes again)
//   selects   the chain of select alternatives from the attribute to the
//             node held, "_shape_definition _shape_aspect"; "|" adds a
//             further chain that the search accepts (the nested selects the
//             make chain writes may read back from an exchange file along
//             any chain that ends in the node: "_a _b _c|*", where "*"
//             takes whatever the selects hold)
//   created   texts written when the make chain makes the node
//   always    texts written each time the make chain runs (marker texts,
//             fixed names), also on a value the caller gave
//             ("supertype.attr=" names the copy that a supertype declares;
//             "attr?=" writes only where the attribute holds no text)
//   tests     the search's tests: "name=as-is shape", "description=a|b"
//             (whole texts, case-sensitive; a null text never matches);
//             "name!=a|b" refuses those texts (a null text passes);
//             "role.name=owner" tests the instance the node's role refers to;
//             "isa=a|b" takes only instances of one of those entities (a
//             search narrower than bind, which keeps to `entity`);
//             "join=node.attr": that earlier node's attribute refers to this
//             node too, written by the make chain and tested by search and
//             isset (not by bind)
//   types     further entities that search and bind require; "!entity"
//             is one they refuse (a relationship that must not be a
//             representation_relationship_with_transformation)
//   flags     kArmNoReachTest: the make chain sets the select again without
//             first testing the link; kArmSelectedAggregate: a forward
//             aggregate held in a select (selects lead to the aggregate);
//             kArmSideNode: a node off the paths, tied to its parent (an
//             object node) by its own link: made with the parent, required
//             (with its tests) by the parent's search, claimed where a claim
//             order lists it, and kept when the attribute is unset. A
//             forward side is the one instance the parent refers to; an
//             inverse side (a document type pointing at a file) gives one
//             candidate per instance that passes; kArmRelaxedSecondPass:
//             the search's second pass takes the node without its accept
//             tests (any representation where the first pass wants a named
//             shape). Such a candidate is incomplete: a single-valued find
//             takes it only when no complete one is found, and then the
//             first; find_all takes them all. An unset cuts no link inside
//             such a node and a make chain writes no texts into it: it
//             holds another value's items
//   held_also_by
//             a node earlier on the paths through this one that holds it
//             too, by the same forward link (a precision qualifier in the
//             qualifiers of two qualifications): make links both, isset and
//             the search require both
// Text lists are "attr=text;attr=text"; "attr=" writes the empty text and
// "attr=$" the class's kind text.
//
// Attribute rows (ArmAttrRow), in the interfaces' declaration order:
//   name, kind  single-valued, text, integer, real, flag or aggregate
//   leaf        the node holding the value; its parents give the path. Null
//               for a value held by the root itself
//   value       value attributes: the attribute of the last node (or root)
//               holding it (a flag without leaf: "attr=text;attr=text",
//               the root's texts when it is set; set writes them, unset
//               clears the last of them), "attr/_alternative" when it is a select (an
//               integer may be an enumeration's value, -1 when unset);
//               aggregates: the text attribute of the value that element
//               displays and reports show, and that a new element of an
//               aggregate of texts (arm_new_text_element) takes
//   claim       the nodes claim_objects takes when the attribute (element)
//               is set, in order; "root" is the owner's root
//   cut         the node whose link unset cuts (default: the first node of
//               the path that is not shared with a branching path)
//   clears      slots a put empties before its make chain (its_secplane_rep
//               forgets the surface that hangs in the old representation),
//               then aggregate attributes it clears (a pattern's locations,
//               whose elements ran through the representation replaced)
//   key         keyed aggregates: "node.attr" holding the element's key
//   back_pointer the back-pointer class kept on the value
//   flags       kArmSkipWalk (a proper prefix of another attribute: the
//               class-level walks leave it out), kArmOverrides (shared nodes
//               get override slots), kArmChooseShared (candidate choice:
//               first candidate whose shared nodes are the held ones, else the
//               last), kArmFindOverrides (find fills the override slots),
//               kArmForgetOverrides (put with unset-first and every value
//               put forget them first),
//               kArmConstantText (the last two nodes are the design's
//               constant text pair), kArmKeyed, kArmReportValueType (element
//               report names the value's entity type),
//               kArmKeepNodes (unset cuts the link and forgets nothing),
//               kArmClearValue (unset of a value on a shared node clears the
//               value and cuts no link), kArmSharedNodes (the whole path
//               is shared: overrides and the choice cover every node),
//               kArmForgetOnEmpty (the remove that empties the collection
//               forgets the owner's nodes the element did not override),
//               kArmReportEnumName (an integer that is an enumeration's
//               value reports the enumerator's name as a text, its code
//               when the enumeration has no such value; display shows the
//               code, quoted: " ['1']"),
//               kArmSharedPrefix (nodes another attribute's path holds are
//               shared also where one path is a prefix of the other: the
//               leaf of one value that another value's chain runs through,
//               which neither unset forgets), kArmTexts (an aggregate of
//               texts: an element is set only while its text is not null,
//               and displays "<UNSET>" without one)
//   path        the path's nodes when it is no chain of parents, the leaf
//               last ("upper_bound upper_qualification lower_bound ...");
//               each node links to its row's parent, which comes earlier.
//               The strict search starts at the first node not held and
//               keeps the held ones after it
// The type-descriptor order, and with it every class-level walk, is the
// class list's (arm_registry.h); the validator checks that both name the
// same attributes.
// The descriptor's bind callbacks come from the class's bind entries
// (arm_class_macros.h): each asks the object for the class's own interface
// first, so that an object of another class binds nothing; a class that
// states ARM_BINDS_CAST_TO_DECLARING_INTERFACE asks only for the interface
// that declares the attribute, and binds into any object that has it.
//
// The tables are resolved once per class (arm_engine_tables.cpp); this
// file holds what the operations do with them.
//
// INVARIANTS
// ==========
// 1. A slot holds an instance or null; the engine never deletes an AIM
//    instance: unset cuts one link and forgets nodes.
// 2. find and bind fill only null slots; put is the only operation that
//    replaces a held node (the value).
// 3. Nodes are created from the value back to the root and linked from the
//    root outwards; a select or aggregate link is written only when it does
//    not already reach its node, a plain reference every time.
// 4. Search candidates are tuples of the object's layout (root and slots,
//    then an aggregate's element slots); the searches allocate nothing per
//    candidate beyond the reused tuple buffers.
// 5. The attribute operations report nothing; failure shows as false, null,
//    an empty text or "<UNSET>\n".
// 6. A put of a null text unsets the attribute, in every class: it builds
//    no path, since a chain whose value text is null reads as unset anyway
//    and would be written with a mandatory text missing. Where that unset
//    would cut or forget a node another attribute's path holds (a name on
//    a shared item), it clears the text instead and keeps the nodes: a null
//    text never unsets another attribute.
// 7. get of a single or value attribute reads the last node's own slot: an
//    override (a bind or find onto another node than the shared one) is
//    the attribute's path, which isset, get path and display follow, not
//    its value. A cut at a shared node unlinks the shared node.
// 8. A bind of a single or value attribute takes a path of exactly 1 + the
//    number of its nodes; an element bind reads elements 1 .. n and passes
//    over any further ones (a short path fails at the missing element).
#include "arm/framework/arm_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arm/framework/arm_back_pointer.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm/framework/arm_shared.h"
#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/trash.h"
#include "vesk/typed_aggregates.h"
#include "vesk/types.h"
#include "vesk/union.h"
#include "vesk/usedin.h"

namespace {

// ---- Small helpers ------------------------------------------------------------------------

bool alive(VeskObject* o) { return o && o->isPersistent() && o->design() != vesk_trash(); }




VeskAggregate* as_aggregate(VeskObject* o) {
    return o && arm_is_aggregate(o) ? static_cast<VeskAggregate*>(vesk_cast(o, &VeskAggregate::typePtr)) : nullptr;
}

VeskUnion* as_select(VeskObject* o) {
    return o && arm_is_select(o) ? static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr)) : nullptr;
}

bool same_name(const char* a, const char* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b) {
        char x = *a, y = *b;
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return *a == *b;
}



// A new instance of the class of `cell` in the design's default section.
VeskObject* new_instance(VeskTypePtr* cell, VeskDesign* design) {
    VeskType* t = cell ? cell->get() : nullptr;
    if (!t || !design) return nullptr;
    return t->newInstanceIn(design->dflt_section(), nullptr, 0);
}

void write_texts(VeskObject* o, const std::vector<ArmText>& texts) {
    for (const ArmText& t : texts)
        if (!t.if_unset || !o->getStringAttr(t.attribute, 0)) o->putStringAttr(t.attribute, 0, t.text);
}

// Refusal counters of a node row (ArmNodeInfo::refusals): the entity and
// further types first, then the refused types, the accept tests and the
// select chain.
size_t refusal_of_not_type(const ArmNodeInfo& n, size_t i) { return n.types.size() + i; }
size_t refusal_of_test(const ArmNodeInfo& n, size_t i) { return n.types.size() + n.not_types.size() + i; }
size_t refusal_of_selects(const ArmNodeInfo& n) { return n.types.size() + n.not_types.size() + n.tests.size(); }
// The referrers an inverse link's search asks for: of the entity that
// declares the link where others than the node's entity may hold it, so
// that the entity test is the search's own (and counted).
VeskDomain* referrer_domain(const ArmNodeInfo& n) {
    return n.entity_tested ? n.link->declaration()->owner() : n.domain;
}

void count_refusal(const ArmNodeInfo& n, size_t i) {
    if (VESK_ALWAYS(i < n.refusals.size())) ++n.refusals[i];
}

bool passes_types(VeskObject* m, const ArmNodeInfo& n) {
    for (size_t i = 0; i < n.types.size(); ++i)
        if (!m->isaType(n.types[i]->cell)) {
            count_refusal(n, i);
            return false;
        }
    for (size_t i = 0; i < n.not_types.size(); ++i)
        if (m->isaType(n.not_types[i]->cell)) {
            count_refusal(n, refusal_of_not_type(n, i));
            return false;
        }
    return true;
}

bool passes(VeskObject* m, const ArmNodeInfo& n) {
    if (!m || !passes_types(m, n)) return false;
    for (size_t i = 0; i < n.tests.size(); ++i) {
        const ArmTest& t = n.tests[i];
        bool pass;
        if (!t.kinds.empty()) {
            pass = std::any_of(t.kinds.begin(), t.kinds.end(), [m](VeskType* k) { return m->isaType(k->cell); });
        } else {
            VeskObject* holder = t.via ? m->getObject(t.via, 0) : m;
            VeskAttribute* a = t.via ? (holder ? holder->getAttribute(t.field.c_str()) : nullptr) : t.attribute;
            const char* s = a ? holder->getStringAttr(a, 0) : nullptr;
            bool any = false;
            for (size_t c = 0; s && c < t.choices.size(); ++c)
                if (std::strcmp(s, t.choices[c]) == 0) {
                    any = true;
                    if (!t.refused && VESK_ALWAYS(c < t.accepted.size())) ++t.accepted[c];
                    break;
                }
            pass = any != t.refused;
        }
        if (!pass) {
            count_refusal(n, refusal_of_test(n, i));
            return false;
        }
    }
    return true;
}

// The object a select chain holds when every level has the expected
// alternative chosen; null otherwise.
VeskObject* through_selects(VeskObject* v, const std::vector<std::string>& alternatives) {
    for (const std::string& alt : alternatives) {
        VeskUnion* s = as_select(v);
        if (!s || !same_name(s->chosenName(), alt.c_str())) return nullptr;
        v = arm_select_value(v);
    }
    return v;
}

// The object a node's link value holds through its select chain or, when
// that fails, one of the further chains its search accepts.
// The chain "*" takes whatever the selects hold.
VeskObject* through_node_selects(VeskObject* v, const ArmNodeInfo& n) {
    VeskObject* held = through_selects(v, n.selects);
    if (held) return held;
    for (size_t c = 0; !held && c < n.read_selects.size(); ++c) {
        const std::vector<std::string>& chain = n.read_selects[c];
        if (chain.size() == 1 && chain[0] == "*") {
            held = v;
            for (int guard = 0; held && as_select(held) && guard < 64; ++guard) held = arm_select_value(held);
            if (held && as_select(held)) held = nullptr;
        } else {
            held = through_selects(v, chain);
        }
    }
    if (!held && v) count_refusal(n, refusal_of_selects(n));
    return held;
}

// Stores `target` into the select chain starting at `select`, making the
// inner selects.
void put_chain(VeskObject* select, const std::vector<std::string>& alternatives, VeskObject* target,
               VeskDesign* design) {
    VeskObject* level = select;
    for (size_t i = 0; i < alternatives.size() && level; ++i) {
        VeskAttribute* alt = level->getAttribute(alternatives[i].c_str());
        if (!alt) return;
        if (i + 1 == alternatives.size()) {
            level->putObjectAttr(alt, 0, target);
        } else {
            VeskObject* inner = new_instance(alt->slotType(), design);
            if (!inner) return;
            level->putObjectAttr(alt, 0, inner);
            level = inner;
        }
    }
}

// Scratch of the searches, reused (single thread, no nesting).
struct Scratch {
    std::vector<VeskObject*> a, b;           // candidates of find and find_all
    std::vector<VeskObject*> base, next;     // the search's own tuple and next level
    std::vector<VeskObject*> refs;           // usedin results of one step
    std::vector<VeskObject*> side_refs, side_tuples;  // an inverse side node's, inside a step
    ListOfVeskObject* referrers = nullptr;
    ListOfVeskObject* side_referrers = nullptr;
    static ListOfVeskObject* emptied(ListOfVeskObject*& l) {
        if (!l) l = new ListOfVeskObject(0);
        l->emptyTransient();
        return l;
    }
    ListOfVeskObject* list() { return emptied(referrers); }
    ListOfVeskObject* side_list() { return emptied(side_referrers); }
};
Scratch& scratch() {
    static Scratch s;
    return s;
}

}  // namespace

// ---- The engine ------------------------------------------------------------------------------

// The operations on an object's tuple, given an attribute and, for an
// aggregate, the element whose slots extend the tuple.
struct ArmEngine {
    ArmPathObject* obj;
    const ArmClassInfo& info;
    const ArmAttrInfo& attr;
    ArmPathElement* element;

    ArmEngine(ArmPathObject* o, int a, ArmPathElement* e = nullptr)
        : obj(o), info(*o->info_), attr(o->info_->attributes[a]), element(e) {}

    const ArmNodeInfo& node(size_t k) const { return info.nodes[attr.path[k]]; }
    VeskObject* root() const { return obj->slots_[0]; }
    VeskDesign* design() const { return root() ? root()->design() : nullptr; }

    // The slot behind tuple index t (object or element).
    VeskObject*& slot(int t) const {
        if (t < info.slots) return obj->slots_[t];
        return element->slots_[t - info.slots];
    }
    VeskObject** override_slot(size_t k) const {
        const int o = attr.override_of[k];
        if (o < 0) return nullptr;
        if (attr.row->kind == ArmKind::kAggregate) return element ? &element->slots_[o] : nullptr;
        return &obj->slots_[info.slots + o];
    }
    // Node k as this attribute sees it: its override when set.
    VeskObject* get(size_t k) const {
        if (VeskObject** o = override_slot(k); o && *o) return *o;
        return slot(node(k).slot);
    }
    // The node that path node k links from: the previous one, or the
    // earlier node its link names ("attr@node").
    VeskObject* before(size_t k) const {
        if (k == 0) return root();
        return node(k - 1).slot == node(k).parent ? get(k - 1) : at_slot(node(k).parent, k);
    }
    // Tuple index t as this attribute sees it (an override where set), from
    // the path nodes before position k.
    VeskObject* at_slot(int t, size_t k) const {
        if (t == 0) return root();
        for (size_t j = k; j-- > 0;)
            if (node(j).slot == t) return get(j);
        return slot(t);
    }
    // A join of path node k ("join=node.attr") holds.
    bool joined(size_t k) const {
        const ArmNodeInfo& ni = node(k);
        if (!ni.join_link) return true;
        VeskObject* h = at_slot(ni.join_slot, k);
        return h && arm_path_reaches(h->getObject(ni.join_link, 0), get(k), 0);
    }
    // The other holder of node k (a listed path's join); null when none.
    VeskObject* other_holder(size_t k) const { return node(k).also ? slot(node(k).also) : nullptr; }
    // The value node (invariant 7): an element's own last node, override
    // included; an object's last node slot.
    VeskObject* leaf() const {
        if (attr.path.empty()) return root();
        const size_t last = attr.path.size() - 1;
        return attr.row->kind == ArmKind::kAggregate ? get(last) : slot(node(last).slot);
    }

    // ---- Links -------------------------------------------------------------------------

    bool holds(VeskObject* prev, VeskObject* n, const ArmNodeInfo& ni) const {
        if (!prev || !n) return false;
        switch (ni.row->link) {
            case ArmLink::kForward: return arm_path_reaches(prev->getObject(ni.link, 0), n, 0);
            case ArmLink::kInverse: return arm_path_reaches(n->getObject(ni.link, 0), prev, 0);
            case ArmLink::kForwardAggregate: return arm_path_reaches(prev->getObject(ni.link, 0), n, 1);
            case ArmLink::kInverseAggregate: return arm_path_reaches(n->getObject(ni.link, 0), prev, 1);
        }
        return false;
    }

    void link(VeskObject* prev, VeskObject* n, const ArmNodeInfo& ni) const {
        const bool forward = ni.row->link == ArmLink::kForward || ni.row->link == ArmLink::kForwardAggregate;
        VeskObject* holder = forward ? prev : n;
        VeskObject* target = forward ? n : prev;
        if (!holder || !target) return;
        VeskObject* current = holder->getObject(ni.link, 0);
        if (ni.row->link == ArmLink::kForward || ni.row->link == ArmLink::kInverse) {
            if (ni.selects.empty()) {
                holder->putObjectAttr(ni.link, 0, target);
                return;
            }
            if (!(ni.row->flags & kArmNoReachTest) && arm_path_reaches(current, target, 0)) return;
            if (!as_select(current)) {
                current = new_instance(ni.link->slotType(), design());
                if (!current) return;
                holder->putObjectAttr(ni.link, 0, current);
            }
            put_chain(current, ni.selects, target, design());
            return;
        }
        if (arm_path_reaches(current, target, 1)) return;
        if (ni.row->flags & kArmSelectedAggregate) {
            if (VeskAggregate* selected = selected_aggregate(holder, ni)) selected->add(target);
            return;
        }
        VeskAggregate* aggregate = as_aggregate(current);
        if (!aggregate) {
            current = new_instance(ni.link->slotType(), design());
            aggregate = as_aggregate(current);
            if (!aggregate) return;
            holder->putObjectAttr(ni.link, 0, current);
        }
        VeskObject* member = target;
        if (!ni.selects.empty()) {
            member = new_instance(aggregate->getElementTypePtr(), design());
            if (!member) return;
            put_chain(member, ni.selects, target, design());
        }
        aggregate->add(member);
    }

    // The aggregate at the end of a kArmSelectedAggregate link's selects,
    // made (with the selects before it) where missing or another
    // alternative is chosen.
    VeskAggregate* selected_aggregate(VeskObject* holder, const ArmNodeInfo& ni) const {
        VeskObject* level = holder->getObject(ni.link, 0);
        if (!as_select(level)) {
            level = new_instance(ni.link->slotType(), design());
            if (!as_select(level)) return nullptr;
            holder->putObjectAttr(ni.link, 0, level);
        }
        for (size_t i = 0; i < ni.selects.size(); ++i) {
            VeskAttribute* alt = level->getAttribute(ni.selects[i].c_str());
            if (!alt) return nullptr;
            const bool chosen = same_name(as_select(level)->chosenName(), ni.selects[i].c_str());
            VeskObject* v = chosen ? arm_select_value(level) : nullptr;
            const bool last = i + 1 == ni.selects.size();
            if (last ? !as_aggregate(v) : !as_select(v)) {
                v = new_instance(alt->slotType(), design());
                if (last ? !as_aggregate(v) : !as_select(v)) return nullptr;
                level->putObjectAttr(alt, 0, v);
            }
            if (last) return as_aggregate(v);
            level = v;
        }
        return nullptr;
    }

    // Cuts the link of path node k (unset of a set attribute).
    void cut(size_t k) const {
        const ArmNodeInfo& ni = node(k);
        VeskObject* prev = before(k);
        // A cut at a shared node takes the shared node off (invariant 7);
        // the override goes with the unset's forget.
        VeskObject* n = attr.shared[k] && attr.row->kind != ArmKind::kAggregate ? slot(ni.slot) : get(k);
        if (!prev || !n) return;
        switch (ni.row->link) {
            case ArmLink::kForward: prev->putObjectAttr(ni.link, 0, nullptr); break;
            case ArmLink::kInverse: n->putObjectAttr(ni.link, 0, nullptr); break;
            case ArmLink::kForwardAggregate: arm_unlink(prev->getObject(ni.link, 0), n); break;
            case ArmLink::kInverseAggregate: arm_unlink(n->getObject(ni.link, 0), prev); break;
        }
    }

    // ---- Value of value attributes ---------------------------------------------------------

    VeskObject* value_holder() const { return leaf(); }

    VeskObject* value_select() const {
        VeskObject* h = value_holder();
        VeskUnion* s = h ? as_select(h->getObject(attr.value, 0)) : nullptr;
        return s && same_name(s->chosenName(), attr.alternative.c_str()) ? s : nullptr;
    }

    VeskAttribute* alternative_of(VeskObject* select) const {
        return select ? select->getAttribute(attr.alternative.c_str()) : nullptr;
    }

    const char* text() const {
        VeskObject* h = value_holder();
        if (!h || !attr.value) return nullptr;
        if (attr.alternative.empty()) return h->getStringAttr(attr.value, 0);
        VeskObject* s = value_select();
        return s ? s->getStringAttr(alternative_of(s), 0) : nullptr;
    }
    int32_t integer() const {
        VeskObject* h = value_holder();
        if (!h || !attr.value) return attr.unset_integer;
        if (attr.alternative.empty()) return h->getIntegerAttr(attr.value, 0);
        VeskObject* s = value_select();
        return s ? s->getIntegerAttr(alternative_of(s), 0) : attr.unset_integer;
    }
    // The enumerator's name of an integer held directly (no select); null
    // when the code names none.
    const char* enumerator() const {
        VeskObject* h = value_holder();
        if (!h || !attr.value || !attr.alternative.empty()) return nullptr;
        VeskType* t = attr.value->slotType() ? attr.value->slotType()->get() : nullptr;
        return t ? t->enumeratorName(integer()) : nullptr;
    }
    double real() const {
        VeskObject* h = value_holder();
        if (!h || !attr.value) return kArmUnsetReal;
        if (attr.alternative.empty()) return h->getDoubleAttr(attr.value, 0);
        VeskObject* s = value_select();
        return s ? s->getDoubleAttr(alternative_of(s), 0) : kArmUnsetReal;
    }
    bool value_unset() const {
        switch (attr.row->kind) {
            case ArmKind::kFlag: {
                for (const auto& [at, want] : attr.root_texts) {
                    const char* s = root() ? root()->getStringAttr(at, 0) : nullptr;
                    if (!s || want != s) return true;
                }
                return false;
            }
            case ArmKind::kText: return text() == nullptr;
            case ArmKind::kInteger: return integer() == attr.unset_integer;
            case ArmKind::kReal: return real() == kArmUnsetReal;
            case ArmKind::kAggregate: return (attr.row->flags & kArmTexts) && text() == nullptr;
            default: return false;
        }
    }
    // The holder's attribute (or select) that takes a number.
    template <class F>
    void write_number(F put) const {
        VeskObject* h = value_holder();
        if (!h || !attr.value) return;
        if (attr.alternative.empty()) {
            put(h, attr.value);
            return;
        }
        VeskObject* s = h->getObject(attr.value, 0);
        if (!as_select(s)) {
            s = new_instance(attr.value->slotType(), design());
            if (!s) return;
            h->putObjectAttr(attr.value, 0, s);
        }
        put(s, alternative_of(s));
    }

    // ---- isset, make, unset ------------------------------------------------------------------

    bool isset() const {
        if (attr.on_root()) return root() && !value_unset();
        const size_t n = attr.path.size();
        for (size_t k = 0; k < n; ++k)
            if (!alive(get(k))) return false;
        for (size_t k = 0; k < n; ++k) {
            if (!holds(before(k), get(k), node(k)) || !joined(k)) return false;
            if (node(k).also && !holds(other_holder(k), get(k), node(k))) return false;
        }
        if (!leaf()) return false;
        if (attr.row->kind == ArmKind::kFlag) return passes(get(n - 1), node(n - 1));
        return !value_unset();
    }

    // Whether make() can complete the path: every missing node has an
    // entity the engine may make (never an abstract one).
    bool makeable() const {
        for (size_t k = 0; k < attr.path.size(); ++k)
            if (!get(k) && !node(k).row->factory && !node(k).made) return false;
        return true;
    }

    // Makes the missing nodes from the value back to the root, writes their
    // texts, then links them from the root outwards. A node that cannot be
    // made stops the chain: the attribute stays partial. A missing node of
    // an abstract entity makes nothing at all (a null value there is
    // refused, so that no save writes an instance of an abstract entity).
    void make() const {
        VeskDesign* d = design();
        if (!d || !makeable()) return;
        const size_t n = attr.path.size();
        for (size_t k = n; k-- > 0;) {
            const ArmNodeInfo& ni = node(k);
            VeskObject* v = get(k);
            if (!v) {
                v = ni.row->factory ? ni.row->factory(d) : new_instance(ni.made->cell, d);
                if (!v) return;
                write_texts(v, ni.created);
                arm_mark_path_node(v);
                slot(ni.slot) = v;
            } else if (!exact_node(v, ni)) {
                continue;  // another value's node, found by the second pass: not renamed
            }
            write_texts(v, ni.every);
        }
        for (size_t k = 0; k < n; ++k) {
            link(before(k), get(k), node(k));
            if (node(k).also) link(other_holder(k), get(k), node(k));
            if (const ArmNodeInfo& ni = node(k); ni.join_link)
                if (VeskObject* h = at_slot(ni.join_slot, k)) h->putObjectAttr(ni.join_link, 0, get(k));
        }
        for (size_t k = 0; k < n; ++k)
            for (int t : node(k).sides) make_lone(t, get(k));
    }

    // Makes (when missing) the node at tuple index t, a node of no
    // attribute (hanging from the root, or a side node of `parent`),
    // writes its texts and links it.
    void make_lone(int t, VeskObject* parent) const {
        const ArmNodeInfo& ni = info.at(t);
        VeskDesign* d = design();
        VeskObject*& v = obj->slots_[t];
        if (!d || (!v && !ni.row->factory && !ni.made)) return;
        if (!v) {
            v = ni.row->factory ? ni.row->factory(d) : new_instance(ni.made->cell, d);
            if (!v) return;
            write_texts(v, ni.created);
            arm_mark_path_node(v);
        }
        write_texts(v, ni.every);
        link(parent, v, ni);
    }

    // A put that asks for it starts from the shared nodes again.
    void forget_overrides() const {
        if (!(attr.row->flags & kArmForgetOverrides)) return;
        for (size_t k = 0; k < attr.path.size(); ++k)
            if (VeskObject** o = override_slot(k)) *o = nullptr;
    }

    // A node the second pass may take without its tests passes them, or
    // has no such pass.
    static bool exact_node(VeskObject* v, const ArmNodeInfo& ni) {
        return !(ni.row->flags & kArmRelaxedSecondPass) || passes(v, ni);
    }
    // Candidate `t` took no node that fails its tests, held ones aside
    // (the search takes those untested).
    bool exact(VeskObject* const* t) const {
        for (size_t k = 0; k < attr.path.size(); ++k) {
            VeskObject* v = t[node(k).slot];
            if (v && v != slot(node(k).slot) && !exact_node(v, node(k))) return false;
        }
        return true;
    }
    // The cut would take a member out of a node that the second pass took
    // without its tests: a representation of another value, which keeps it.
    bool cut_inside_relaxed() const {
        for (int k = 0; k < attr.cut; ++k)
            if (get(static_cast<size_t>(k)) && !exact_node(get(static_cast<size_t>(k)), node(static_cast<size_t>(k))))
                return true;
        return false;
    }

    // Overrides are the attribute's own, so they go in every case.
    void forget() const { forget_off({}); }

    // forget() of the nodes that are not on `kept` (another attribute's
    // path, tuple indexes).
    void forget_off(const std::vector<int>& kept) const {
        const bool keep = attr.row->flags & (kArmKeepNodes | kArmClearValue);
        for (size_t k = 0; k < attr.path.size(); ++k) {
            const bool on_kept = std::find(kept.begin(), kept.end(), attr.path[k]) != kept.end();
            if (!attr.shared[k] && !keep && !on_kept) slot(node(k).slot) = nullptr;
            if (VeskObject** o = override_slot(k)) *o = nullptr;
        }
    }

    void unset() const {
        if (attr.on_root() || (attr.row->flags & kArmClearValue)) {
            if (isset() && (attr.value || !attr.root_texts.empty())) {
                VeskObject* holder = leaf();
                switch (attr.row->kind) {
                    case ArmKind::kText: holder->putStringAttr(attr.value, 0, nullptr); break;
                    case ArmKind::kInteger: holder->putIntegerAttr(attr.value, 0, attr.unset_integer); break;
                    case ArmKind::kReal: holder->putDoubleAttr(attr.value, 0, kArmUnsetReal); break;
                    case ArmKind::kFlag: holder->putStringAttr(attr.root_texts.back().first, 0, nullptr); break;
                    default: break;
                }
            }
            forget();
            return;
        }
        if (isset() && attr.cut >= 0 && !cut_inside_relaxed()) cut(static_cast<size_t>(attr.cut));
        forget();
    }

    // The unset would cut or forget a node that another attribute's path
    // (or an aggregate's element path) holds.
    bool unset_reaches_others() const {
        if (attr.on_root() || (attr.row->flags & kArmClearValue)) return false;
        const bool keep = attr.row->flags & kArmKeepNodes;
        for (size_t k = 0; k < attr.path.size(); ++k) {
            if (static_cast<int>(k) != attr.cut && (keep || attr.shared[k])) continue;
            for (const ArmAttrInfo& b : info.attributes)
                if (&b != &attr && std::find(b.path.begin(), b.path.end(), attr.path[k]) != b.path.end()) return true;
        }
        return false;
    }

    // What a null text put does where the unset reaches others: the text
    // goes, the nodes and links stay.
    void clear_text() const {
        if (text()) {
            if (attr.alternative.empty()) leaf()->putStringAttr(attr.value, 0, nullptr);
            else if (VeskObject* s = value_select()) s->putStringAttr(alternative_of(s), 0, nullptr);
        }
        for (size_t k = 0; k < attr.path.size(); ++k)
            if (VeskObject** o = override_slot(k)) *o = nullptr;
    }

    // ---- Search --------------------------------------------------------------------------------

    int width() const { return info.slots + (attr.row->kind == ArmKind::kAggregate ? attr.element_slots : 0); }

    // Fills side node t of the tuples from `at` on, whose node holds `m`:
    // a forward side is the one instance m refers to; an inverse side is
    // every instance referring to m that passes, one tuple each. False when
    // no instance passes.
    bool with_side(std::vector<VeskObject*>& out, size_t at, int t, VeskObject* m) const {
        const ArmNodeInfo& side = info.at(t);
        const size_t w = static_cast<size_t>(width());
        if (side.row->link == ArmLink::kForward) {
            VeskObject* v = m->getObject(side.link, 0);
            if (!passes(v, side)) return false;
            for (size_t i = at; i < out.size(); i += w) out[i + t] = v;
            return true;
        }
        ListOfVeskObject* found = scratch().side_list();
        m->usedin(referrer_domain(side), side.link, found);
        std::vector<VeskObject*>& refs = scratch().side_refs;
        refs.clear();
        for (uint32_t i = 0; i < found->count(); ++i) refs.push_back(static_cast<VeskObject*>(found->getRaw(i)));
        std::vector<VeskObject*>& tuples = scratch().side_tuples;
        tuples.assign(out.begin() + static_cast<std::ptrdiff_t>(at), out.end());
        out.resize(at);
        for (VeskObject* r : refs) {
            if (!passes(r, side)) continue;
            for (size_t i = 0; i < tuples.size(); i += w) {
                const size_t to = out.size();
                out.insert(out.end(), tuples.begin() + static_cast<std::ptrdiff_t>(i),
                           tuples.begin() + static_cast<std::ptrdiff_t>(i + w));
                out[to + t] = r;
            }
        }
        return out.size() > at;
    }

    // Appends to `out` the candidates that extend `c` by path node k.
    // `second`: the second pass, which takes a kArmRelaxedSecondPass node
    // without its accept tests.
    void extend(VeskObject* const* c, size_t k, std::vector<VeskObject*>& out, bool second) const {
        const ArmNodeInfo& ni = node(k);
        VeskObject* parent = c[ni.parent];
        if (!parent) return;
        const int w = width();
        const bool relaxed = second && (ni.row->flags & kArmRelaxedSecondPass);
        auto push = [&](VeskObject* m) {
            if (!(relaxed ? m && passes_types(m, ni) : passes(m, ni))) return;
            if (ni.also && !holds(c[ni.also], m, ni)) return;
            if (ni.join_link) {
                VeskObject* h = c[ni.join_slot];
                if (!h || !arm_path_reaches(h->getObject(ni.join_link, 0), m, 0)) return;
            }
            const size_t at = out.size();
            out.insert(out.end(), c, c + w);
            out[at + ni.slot] = m;
            for (int t : ni.sides)
                if (!with_side(out, at, t, m)) {
                    out.resize(at);
                    return;
                }
        };
        switch (ni.row->link) {
            case ArmLink::kForward: {
                VeskObject* v = parent->getObject(ni.link, 0);
                push(ni.selects.empty() ? v : through_node_selects(v, ni));
                break;
            }
            case ArmLink::kForwardAggregate: {
                const bool selected = ni.row->flags & kArmSelectedAggregate;
                VeskObject* held = parent->getObject(ni.link, 0);
                VeskAggregate* agg = as_aggregate(selected ? through_selects(held, ni.selects) : held);
                // A select holding another alternative refuses the node's
                // chain like any other select link (one with no choice yet
                // refuses nothing).
                if (VeskUnion* s = selected && !agg ? as_select(held) : nullptr; s && s->chosenName())
                    count_refusal(ni, refusal_of_selects(ni));
                const uint32_t n = agg ? agg->count() : 0;
                for (uint32_t i = 0; i < n; ++i) {
                    VeskObject* e = arm_element(agg, i);
                    push(ni.selects.empty() || selected ? e : through_node_selects(e, ni));
                }
                break;
            }
            case ArmLink::kInverse:
            case ArmLink::kInverseAggregate: {
                ListOfVeskObject* found = scratch().list();
                parent->usedin(referrer_domain(ni), ni.link, found);
                // Copied out first: a test may query again.
                std::vector<VeskObject*>& refs = scratch().refs;
                refs.clear();
                for (uint32_t i = 0; i < found->count(); ++i) refs.push_back(static_cast<VeskObject*>(found->getRaw(i)));
                for (VeskObject* r : refs) push(r);
                break;
            }
        }
    }

    // The candidates, as flat tuples of width(). `full`: the search that
    // offers the held nodes at every level.
    void search(bool full, std::vector<VeskObject*>& cur) const {
        const int w = width();
        std::vector<VeskObject*>& base = scratch().base;
        base.assign(static_cast<size_t>(w), nullptr);
        for (int i = 0; i < info.slots; ++i) base[i] = obj->slots_[i];
        if (element)
            for (int i = 0; i < attr.element_slots; ++i) base[info.slots + i] = element->slots_[i];
        cur.clear();
        const size_t n = attr.path.size();
        std::vector<VeskObject*>& next = scratch().next;
        if (!full) {
            if (base[node(n - 1).slot]) {
                cur = base;
                return;
            }
            // A chain starts after its deepest held node; a listed path at
            // its first node not held, and keeps the held ones after it.
            size_t start = 0;
            if (attr.listed_path) {
                while (start < n && base[node(start).slot]) ++start;
            } else {
                for (size_t k = n; k-- > 0;)
                    if (base[node(k).slot]) {
                        start = k + 1;
                        break;
                    }
            }
            if (start == 0 && !base[0]) return;
            cur = base;
            for (size_t k = start; k < n && !cur.empty(); ++k) {
                if (base[node(k).slot]) continue;
                next.clear();
                for (size_t c = 0; c < cur.size(); c += w) extend(&cur[c], k, next, false);
                cur.swap(next);
            }
            return;
        }
        if (!base[0]) return;
        cur = base;
        for (size_t k = 0; k < n; ++k) {
            next.clear();
            if (base[node(k).slot]) next.insert(next.end(), base.begin(), base.end());
            for (size_t c = 0; c < cur.size(); c += w) extend(&cur[c], k, next, true);
            cur.swap(next);
            if (cur.empty()) return;
        }
    }

    // The chosen candidate's start in `cands`.
    size_t choose(const std::vector<VeskObject*>& cands) const {
        const size_t w = static_cast<size_t>(width());
        const size_t last = cands.size() - w;
        if (!(attr.row->flags & kArmChooseShared)) return last;
        for (size_t c = 0; c < cands.size(); c += w) {
            bool same = true;
            for (size_t k = 0; k < attr.path.size() && same; ++k)
                if (attr.shared[k]) same = cands[c + node(k).slot] == obj->slots_[node(k).slot];
            if (same) return c;
        }
        return last;
    }

    // Takes the chosen nodes into null slots; overrides where asked.
    void fill(VeskObject* const* chosen, bool overrides) const {
        for (int i = 0; i < info.slots; ++i)
            if (!obj->slots_[i]) obj->slots_[i] = chosen[i];
        if (element)
            for (int i = 0; i < attr.element_slots; ++i)
                if (!element->slots_[i]) element->slots_[i] = chosen[info.slots + i];
        if (!overrides) return;
        for (size_t k = 0; k < attr.path.size(); ++k) {
            VeskObject** o = override_slot(k);
            VeskObject* c = chosen[node(k).slot];
            if (o && c && c != slot(node(k).slot)) *o = c;
        }
    }

    // ---- Back pointers --------------------------------------------------------------------------

    void back_add(VeskObject* v) const {
        if (attr.back_pointer) arm_back_pointer_add(attr.back_pointer, obj, v);
    }
    void back_remove(VeskObject* v) const {
        if (attr.back_pointer) arm_back_pointer_remove(attr.back_pointer, obj, v);
    }

    // ---- Path lists --------------------------------------------------------------------------------

    void path_into(VeskPtrList* list) const {
        list->addTransient(static_cast<void*>(root()));
        for (size_t k = 0; k < attr.path.size(); ++k) list->addTransient(static_cast<void*>(get(k)));
    }

    std::string refs() const {
        VeskRefString t(" ");
        t.assign("");
        arm_print_ref(t, root(), nullptr);
        for (size_t k = 0; k < attr.path.size(); ++k) {
            t.append(", ");
            VeskObject** o = override_slot(k);
            arm_print_ref(t, slot(node(k).slot), o ? *o : nullptr);
        }
        return t.text() ? t.text() : "";
    }
};

namespace {

bool report_empty(const VeskRefString& s) { return s.isNull() || !s.text() || !*s.text(); }

VeskRefString attribute_line(const std::string& name, const ArmEngine& e) {
    ListOfVeskObject list(0);
    e.path_into(&list);
    return arm_format_attribute_line(name.c_str(), &list);
}

}  // namespace

// ---- ArmPathObject ----------------------------------------------------------------------------

ArmPathObject::ArmPathObject(const ArmClassDef* def, VeskObject* root) : info_(arm_class_info(def)) {
    slots_.assign(static_cast<size_t>(info_->slots + info_->overrides), nullptr);
    slots_[0] = root;
}

ArmPathObject::~ArmPathObject() {
    // Reached also when the root destroys its managers (a design going
    // away): the elements must not touch the values then, which may be
    // gone already. destroy() drops the back pointers first.
    for (ArmPathCollection* c : collections_) {
        if (!c) continue;
        for (uint32_t i = 0; i < c->count(); ++i)
            if (auto* e = static_cast<ArmPathElement*>(c->get(i))) e->owner_ = nullptr;
        delete c;
    }
}

void ArmPathObject::arm_attach(bool init) {
    VeskObject* r = slots_[0];
    arm_mark_root(r);
    if (init) {
        write_texts(r, info_->init);
        if (info_->init_make >= 0) ArmEngine(this, info_->init_make).make();
        if (info_->init_node > 0 && !info_->attributes.empty()) ArmEngine(this, 0).make_lone(info_->init_node, r);
    }
    r->addManager(this);
    attached_ = r;
}

void ArmPathObject::destroy() {
    for (const ArmAttrInfo& a : info_->attributes) {
        if (!a.back_pointer) continue;
        if (a.row->kind == ArmKind::kAggregate) {
            ArmPathCollection* c = collection(a.index);
            for (uint32_t i = 0; c && i < c->count(); ++i) c->get(i)->drop_back_pointer();
        } else {
            ArmEngine(this, a.index).back_remove(arm_get(a.index));
        }
    }
    // The chain it hangs in: also after detach or refresh forgot the root.
    VeskObject* r = attached_;
    if (r && r->managers() == this) {
        r->removeManager(manager_type());  // the first of its code: this one; deletes it
        return;
    }
    for (VeskManager* m = r ? r->managers() : nullptr; m; m = m->next)
        if (m->next == this) {
            m->next = next;
            next = nullptr;
            break;
        }
    delete this;
}

uint32_t ArmPathObject::manager_type() const { return arm_class_code(info_->position); }

const char* ArmPathObject::type_name() const { return info_->type_name.c_str(); }

void ArmPathObject::display() {
    arm_display_header(info_->def->name, root());
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        if (at.row->kind == ArmKind::kAggregate) arm_display_all(a);
        else arm_display(a);
    }
}

VeskRefString ArmPathObject::report() {
    VeskRefString text = arm_report_header(this);
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        VeskRefString s = at.row->kind == ArmKind::kAggregate ? arm_aggregate_report(a) : arm_report(a);
        if (report_empty(s)) continue;
        text.append(" * ");
        text.append(s.text());
        text.append("\n");
    }
    text.append(" ");
    return text;
}

void ArmPathObject::get_aim_objects(VeskPtrSet& set) {
    ListOfVeskObject list(0);
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        if (at.row->kind == ArmKind::kAggregate) {
            arm_aggregate_objects(a, set);
            continue;
        }
        if (!arm_get_path(a, &list)) continue;
        for (uint32_t i = 0; i < list.count(); ++i) set.add(list.getRaw(i), &VeskObject::typePtr);
    }
}

void ArmPathObject::register_components() {
    ListOfVeskObject list(0);
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        if (at.row->kind == ArmKind::kAggregate) {
            ArmPathCollection* c = collection(a);
            const uint32_t n = c ? c->count() : 0;
            for (uint32_t i = 0; i < n; ++i) {
                ARMCollectionElement* e = c->get(i);
                if (!e || !e->isset()) continue;
                e->get_path(list);
                add_components(&list);
            }
            continue;
        }
        if (arm_get_path(a, &list)) add_components(&list);
    }
}

void ArmPathObject::claim_objects() {
    for (int t : info_->claim_first) claim_object(slots_[t]);
    for (int a : info_->order)
        if (!info_->attributes[a].skipped()) arm_claim(a);
}

bool ArmPathObject::arm_claim(int a) {
    const ArmAttrInfo& at = info_->attributes[a];
    if (at.row->kind != ArmKind::kAggregate) {
        if (!arm_isset(a)) return false;
        for (int t : at.claim) claim_object(slots_[t]);
        return true;
    }
    ArmPathCollection* c = collection(a);
    bool any = false;
    for (uint32_t i = 0; c && i < c->count(); ++i) {
        auto* e = static_cast<ArmPathElement*>(c->get(i));
        if (!e || !e->isset()) continue;
        any = true;
        for (int t : at.claim) claim_object(t < info_->slots ? slots_[t] : e->slots_[t - info_->slots]);
    }
    return any;
}

void ArmPathObject::refresh() {
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        if (at.row->kind != ArmKind::kAggregate) {
            if (!arm_isset(a)) arm_unset(a);
            continue;
        }
        ArmPathCollection* c = collection(a);
        for (uint32_t i = 0; c && i < c->count();) {
            ARMCollectionElement* e = c->get(i);
            if (e && !e->isset()) c->remove_at(i);
            else ++i;
        }
    }
    for (VeskObject*& s : slots_)  // overrides included
        if (s && !alive(s)) s = nullptr;
}

void ArmPathObject::detach() {
    if (!slots_[0]) return;
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        if (at.row->kind == ArmKind::kAggregate) arm_clear(a);
        else arm_unset(a);
    }
    slots_[0] = nullptr;
}

int ArmPathObject::populate(bool strict) {
    int result = 0;
    for (int a : info_->order) {
        const ArmAttrInfo& at = info_->attributes[a];
        if (at.skipped()) continue;
        result = at.row->kind == ArmKind::kAggregate ? arm_find_all(a, strict) : arm_find(a, strict) ? 1 : 0;
    }
    return result;
}

// ---- Single-valued, value and flag attributes ---------------------------------------------------

bool ArmPathObject::arm_isset(int a) { return ArmEngine(this, a).isset(); }

VeskObject* ArmPathObject::arm_get(int a) {
    ArmEngine e(this, a);
    return e.attr.on_root() ? nullptr : e.leaf();
}

bool ArmPathObject::arm_find(int a, bool strict) {
    ArmEngine e(this, a);
    if (e.attr.on_root()) return e.isset() || root() != nullptr;
    if (e.isset()) return true;
    std::vector<VeskObject*>& cands = scratch().a;
    const size_t w = static_cast<size_t>(e.width());
    // Candidates the class refuses leave the list before the choice.
    auto drop = [&](auto refused) {
        size_t kept = 0;
        for (size_t i = 0; i < cands.size(); i += w) {
            if (refused(&cands[i])) continue;
            if (kept != i) std::copy(cands.begin() + i, cands.begin() + i + w, cands.begin() + kept);
            kept += w;
        }
        cands.resize(kept);
    };
    auto refused = [&](VeskObject* const* t) { return refuse_candidate(a, t); };
    // A candidate the second pass took with a node that fails its tests.
    auto incomplete = [&](VeskObject* const* t) { return !e.exact(t); };
    // Incomplete candidates count only when no complete one is found, and
    // then the first of them.
    auto choose_complete = [&] {
        drop(refused);
        bool complete = false;
        for (size_t i = 0; i < cands.size() && !complete; i += w) complete = !incomplete(&cands[i]);
        if (complete) drop(incomplete);
        else if (!cands.empty()) cands.resize(w);
    };
    e.search(false, cands);
    choose_complete();
    if (cands.empty() && !strict) {
        e.search(true, cands);
        choose_complete();
    }
    if (cands.empty()) return false;
    const size_t c = e.choose(cands);
    e.fill(&cands[c], (e.attr.row->flags & kArmFindOverrides) != 0);
    e.back_add(e.leaf());
    return true;
}

bool ArmPathObject::arm_bind(int a, VeskAggregate* path) {
    ArmEngine e(this, a);
    if (e.attr.on_root()) return true;
    const size_t n = e.attr.path.size();
    const uint32_t size = path ? path->count() : 0;
    if (size != n + 1) return false;
    std::vector<VeskObject*> local(n, nullptr);
    for (size_t k = 0; k < n; ++k) {
        VeskObject* o = ::arm_element(path, static_cast<uint32_t>(k + 1));
        if (!o || !passes_types(o, e.node(k))) return false;
        arm_mark_path_node(o);
        local[k] = o;
    }
    // The held value keeps its back pointer unless the bind succeeds.
    e.back_remove(e.leaf());
    for (size_t k = 0; k < n; ++k) {
        VeskObject*& s = e.slot(e.node(k).slot);
        if (!s) s = local[k];
        if (VeskObject** o = e.override_slot(k); o && local[k] != s) *o = local[k];
    }
    e.back_add(e.leaf());
    return true;
}

VeskPtrList* ArmPathObject::arm_get_path(int a, VeskPtrList* list) {
    if (!list) return nullptr;
    list->emptyTransient();
    ArmEngine e(this, a);
    if (!e.isset()) return nullptr;
    e.path_into(list);
    return list;
}

VeskRefString ArmPathObject::arm_report(int a) {
    ArmEngine e(this, a);
    if (!e.isset()) return VeskRefString("");
    VeskRefString line = attribute_line(e.attr.upper, e);
    switch (e.attr.row->kind) {
        case ArmKind::kText: arm_print_string_value(line, e.text()); break;
        case ArmKind::kInteger: {
            const char* name = (e.attr.row->flags & kArmReportEnumName) ? e.enumerator() : nullptr;
            if (name) arm_print_string_value(line, name);
            else arm_print_integer_value(line, e.integer());
            break;
        }
        case ArmKind::kReal: arm_print_real_value(line, e.real()); break;
        case ArmKind::kFlag: arm_print_string_value(line, "true"); break;
        case ArmKind::kSingle: append_report_value(a, line); break;
        default: break;
    }
    return line;
}

void ArmPathObject::arm_display(int a) {
    ArmEngine e(this, a);
    if (e.attr.row->kind == ArmKind::kFlag) {
        std::printf("%s \n", e.isset() ? "true" : "false");
        return;
    }
    std::printf("    %s: ", e.attr.row->name);
    const bool value_kind = e.attr.row->kind != ArmKind::kSingle;
    if (value_kind ? e.value_unset() : !arm_get(a)) {
        std::printf("<UNSET>\n");
        return;
    }
    std::printf("%s", e.refs().c_str());
    switch (e.attr.row->kind) {
        case ArmKind::kText: std::printf(" ['%s']\n", e.text()); break;
        case ArmKind::kInteger:
            std::printf((e.attr.row->flags & kArmReportEnumName) ? " ['%d']\n" : " [%d]\n", e.integer());
            break;
        case ArmKind::kReal: std::printf(" [%g]\n", e.real()); break;
        default: std::printf(" (%s) \n", arm_get(a)->typeName()); break;
    }
}

// The other set members of a's alternative groups, unset in group order.
void ArmPathObject::cut_alternatives(int a) {
    for (const std::vector<int>& group : info_->alternatives) {
        if (std::find(group.begin(), group.end(), a) == group.end()) continue;
        for (int other : group)
            if (other != a && arm_isset(other)) arm_unset(other);
    }
}

void ArmPathObject::arm_put(int a, VeskObject* value, bool unset_first) {
    ArmEngine e(this, a);
    if (!root() || e.attr.on_root()) return;
    if (!unset_first) e.back_remove(e.leaf());
    if (unset_first) {
        cut_alternatives(a);
        before_unset_first(a);
        e.forget_overrides();
        arm_unset(a);
    }
    for (int t : e.attr.clears) slots_[t] = nullptr;
    for (int g : e.attr.clears_aggregates) arm_clear(g);
    // The value put is what the attribute holds from now on: an override of
    // the leaf (a shared node found or bound elsewhere) gives way to it.
    if (VeskObject** o = e.override_slot(e.attr.path.size() - 1)) *o = nullptr;
    e.slot(e.node(e.attr.path.size() - 1).slot) = value;
    before_put(a);
    e.make();
    after_put(a);
    e.back_add(e.leaf());
    forget_overwritten_alternatives(a);
}

// Alternatives held by one link (a select that holds either): the put of
// one overwrote the others, whose nodes no longer lie on a path and go,
// so that their gets agree with their issets.
void ArmPathObject::forget_overwritten_alternatives(int a) {
    for (const std::vector<int>& group : info_->alternatives) {
        if (std::find(group.begin(), group.end(), a) == group.end()) continue;
        for (int other : group)
            if (other != a && info_->attributes[other].row->kind != ArmKind::kAggregate && !arm_isset(other))
                ArmEngine(this, other).forget_off(info_->attributes[a].path);
    }
}

void ArmPathObject::arm_unset(int a) {
    ArmEngine e(this, a);
    if (!e.attr.on_root()) e.back_remove(e.leaf());
    e.unset();
}

void ArmPathObject::arm_set_flag(int a) {
    ArmEngine e(this, a);
    if (!root()) return;
    cut_alternatives(a);
    for (const auto& [at, text] : e.attr.root_texts) root()->putStringAttr(at, 0, text.c_str());
    for (int t : e.attr.clears) slots_[t] = nullptr;
    for (int g : e.attr.clears_aggregates) arm_clear(g);
    before_put(a);
    e.make();
    after_put(a);
}

const char* ArmPathObject::arm_get_text(int a) { return ArmEngine(this, a).text(); }
int32_t ArmPathObject::arm_get_integer(int a) { return ArmEngine(this, a).integer(); }
double ArmPathObject::arm_get_real(int a) { return ArmEngine(this, a).real(); }

void ArmPathObject::arm_put_text(int a, const char* text) {
    ArmEngine e(this, a);
    if (!root()) return;
    // A null text is no value: the attribute is unset, not built empty
    // (invariant 6).
    if (!text) {
        if (e.unset_reaches_others()) e.clear_text();
        else arm_unset(a);
        return;
    }
    if (e.attr.on_root()) {
        root()->putStringAttr(e.attr.value, 0, text);
        return;
    }
    e.forget_overrides();
    if (e.attr.row->flags & kArmConstantText) {
        const size_t n = e.attr.path.size();
        VeskObject* rep = nullptr;
        VeskObject* item = nullptr;
        constant_text_item(root()->design(), text, &rep, &item);
        if (!item || !rep) return;
        e.slot(e.node(n - 2).slot) = rep;
        e.slot(e.node(n - 1).slot) = item;
        before_put(a);
        e.make();
        after_put(a);
        return;
    }
    before_put(a);
    e.make();
    after_put(a);
    if (VeskObject* h = e.value_holder(); h && e.attr.alternative.empty()) h->putStringAttr(e.attr.value, 0, text);
    else e.write_number([&](VeskObject* o, VeskAttribute* at) { o->putStringAttr(at, 0, text); });
}

void ArmPathObject::arm_put_integer(int a, int32_t value) {
    ArmEngine e(this, a);
    if (!root()) return;
    e.forget_overrides();
    if (!e.attr.on_root()) e.make();
    e.write_number([&](VeskObject* o, VeskAttribute* at) { o->putIntegerAttr(at, 0, value); });
}

void ArmPathObject::arm_put_real(int a, double value) {
    ArmEngine e(this, a);
    if (!root()) return;
    e.forget_overrides();
    if (!e.attr.on_root()) e.make();
    e.write_number([&](VeskObject* o, VeskAttribute* at) { o->putDoubleAttr(at, 0, value); });
}

// ---- Collections ----------------------------------------------------------------------------------------

// The kept maximum holds while the last element it covers is still where
// it was: elements only go by removal (which moves that one down or away)
// and come by appending; a sort that moves it counts as a change too.
bool ArmPathCollection::kept_valid() {
    return counted_ <= count() &&
           (counted_ == 0 || static_cast<ArmPathElement*>(get(counted_ - 1))->serial() == last_serial_);
}

void ArmPathCollection::fold(double key) {
    if (!any_ || key > highest_) highest_ = key;
    any_ = true;
}

double ArmPathCollection::next_key_kept() {
    if (!is_keyed()) return kArmNoKey;
    if (!kept_valid()) {
        counted_ = 0;
        any_ = false;
    }
    for (; counted_ < count(); ++counted_) fold(get(counted_)->key());
    last_serial_ = counted_ ? static_cast<ArmPathElement*>(get(counted_ - 1))->serial() : 0;
    return any_ ? highest_ + 1 : 0;
}

void ArmPathCollection::note_key(ArmPathElement* element, double key) {
    if (!kept_valid() || count() == 0 || get(count() - 1) != element) {
        counted_ = 0;
        any_ = false;
        return;
    }
    if (counted_ + 1 < count()) return;  // the next next_key_kept reads it with the others
    // Already covered with the key it had before (a new relationship's), or
    // the next to cover: the written key is at least the one read.
    fold(key);
    counted_ = count();
    last_serial_ = element->serial();
}

VeskRefString ArmPathCollection::joined_report() {
    std::string all;
    for (uint32_t i = 0; i < count(); ++i) {
        if (i > 0) all += "\n * ";
        VeskRefString part = get(i)->report();
        if (part.text()) all += part.text();
    }
    return VeskRefString(all.c_str());
}

// ---- Aggregate attributes --------------------------------------------------------------------------

ArmPathCollection* ArmPathObject::collection(int a, bool make) {
    const int c = a >= 0 && a < static_cast<int>(info_->aggregates.size()) ? info_->aggregates[a] : -1;
    if (c < 0) return nullptr;
    if (!make) return collections_.empty() ? nullptr : collections_[c];
    if (collections_.empty()) collections_.assign(info_->aggregates.size(), nullptr);
    if (!collections_[c]) collections_[c] = new ArmPathCollection((info_->attributes[a].row->flags & kArmKeyed) != 0);
    return collections_[c];
}

int ArmPathObject::arm_find_all(int a, bool strict) {
    if (a < 0 || a >= static_cast<int>(info_->aggregates.size()) || info_->aggregates[a] < 0) return 0;
    ArmEngine e(this, a);
    std::vector<VeskObject*>& cands = scratch().b;
    e.search(false, cands);
    if (cands.empty() && !strict) e.search(true, cands);
    ArmPathCollection* coll = collection(a, !cands.empty());
    if (!coll) return 0;
    const size_t w = static_cast<size_t>(e.width());
    const int found = static_cast<int>(cands.size() / w);
    for (size_t c = 0; c < cands.size(); c += w) {
        auto* el = new ArmPathElement(this, a);
        ArmEngine ee(this, a, el);
        ee.fill(&cands[c], (e.attr.row->flags & kArmFindOverrides) != 0);
        coll->append(el);
        ee.back_add(el->value());
    }
    if (coll->is_keyed()) coll->sort_by_key();
    return found;
}

void ArmPathObject::arm_display_all(int a) {
    ArmPathCollection* c = collection(a);
    for (uint32_t i = 0; c && i < c->count(); ++i) c->get(i)->display();
}

void ArmPathObject::arm_aggregate_objects(int a, VeskPtrSet& set) {
    ArmPathCollection* c = collection(a);
    ListOfVeskObject list(0);
    for (uint32_t i = 0; c && i < c->count(); ++i) {
        ARMCollectionElement* e = c->get(i);
        if (!e->isset()) continue;
        e->get_path(list);
        for (uint32_t j = 0; j < list.count(); ++j) set.add(list.getRaw(j), &VeskObject::typePtr);
    }
}

VeskRefString ArmPathObject::arm_aggregate_report(int a) {
    ArmPathCollection* c = collection(a);
    return c ? c->joined_report() : VeskRefString("");
}

ArmPathElement* ArmPathObject::arm_new_element(int a, VeskObject* value, double key) {
    ArmPathCollection* coll = collection(a, true);
    if (!coll || !root()) return nullptr;
    auto* el = new ArmPathElement(this, a);
    ArmEngine e(this, a, el);
    e.slot(e.node(e.attr.path.size() - 1).slot) = value;
    // No element whose chain needs an instance the engine never makes (a
    // null value of an abstract entity).
    if (!e.makeable()) {
        delete el;
        return nullptr;
    }
    coll->append(el);
    e.make();
    if (coll->is_keyed() && e.attr.key) {
        if (key == kArmUnsetReal) key = coll->next_key_kept();
        e.make();
        if (VeskObject* holder = e.slot(e.attr.key_slot)) holder->putDoubleAttr(e.attr.key, 0, key);
        coll->note_key(el, key);
    }
    e.back_add(el->value());
    return el;
}

ArmPathElement* ArmPathObject::arm_new_text_element(int a, const char* text) {
    ArmPathElement* el = arm_new_element(a, nullptr);
    if (!el || !text) return el;
    ArmEngine e(this, a, el);
    if (VeskObject* h = e.value_holder(); h && e.attr.value && e.attr.alternative.empty())
        h->putStringAttr(e.attr.value, 0, text);
    return el;
}

bool ArmPathObject::arm_bind_element(int a, VeskAggregate* path) {
    ArmPathCollection* coll = collection(a, true);
    if (!coll) return false;
    const ArmAttrInfo& at = info_->attributes[a];
    const size_t n = at.path.size();
    std::vector<VeskObject*> local(n, nullptr);
    for (size_t k = 0; k < n; ++k) {
        VeskObject* o = path ? ::arm_element(path, static_cast<uint32_t>(k + 1)) : nullptr;
        if (!o || !passes_types(o, info_->nodes[at.path[k]])) return false;
        arm_mark_path_node(o);
        local[k] = o;
    }
    auto* el = new ArmPathElement(this, a);
    ArmEngine e(this, a, el);
    for (size_t k = 0; k < n; ++k) {
        VeskObject*& s = e.slot(e.node(k).slot);
        if (!s) s = local[k];
        if (VeskObject** o = e.override_slot(k); o && local[k] != s) *o = local[k];
    }
    coll->append(el);
    e.back_add(el->value());
    return true;
}

bool ArmPathObject::arm_remove_element(int a, ARMCollectionElement* element) {
    const bool removed = remove_element(a, element);
    return info_->def->options & kArmRemoveAnswersKept ? !removed : removed;
}

bool ArmPathObject::remove_element(int a, ARMCollectionElement* element) {
    ArmPathCollection* c = collection(a);
    const ArmAttrInfo& at = info_->attributes[a];
    if (!(at.row->flags & kArmForgetOnEmpty)) return c && element && c->remove(element);
    // The element's overrides are read before it goes; one of another
    // attribute or object overrides nothing here.
    auto* pe = dynamic_cast<ArmPathElement*>(element);
    if (pe && (pe->owner_object() != this || pe->attribute_index() != a)) pe = nullptr;
    std::vector<int> forget;
    for (size_t k = 0; k < at.path.size(); ++k) {
        const ArmNodeInfo& n = info_->nodes[at.path[k]];
        if (n.element >= 0) continue;
        const int o = at.override_of[k];
        if (o >= 0 && pe && pe->slots_[o]) continue;
        forget.push_back(n.slot);
    }
    // An empty collection forgets the owner's nodes whether or not the
    // element was there (null included): the next element builds anew.
    const bool removed = c && element && c->remove(element);
    if (!c || c->count() == 0)
        for (int t : forget) slots_[t] = nullptr;
    return removed;
}

void ArmPathObject::arm_clear(int a) {
    if (ArmPathCollection* c = collection(a)) c->clear();
}

uint32_t ArmPathObject::arm_size(int a) {
    ArmPathCollection* c = collection(a);
    return c ? c->count() : 0;
}

ArmPathElement* ArmPathObject::arm_element(int a, uint32_t index) {
    ArmPathCollection* c = collection(a);
    return c ? static_cast<ArmPathElement*>(c->get(index)) : nullptr;
}

ArmPathElement* ArmPathObject::arm_find_element(int a, double key) {
    ArmPathCollection* c = collection(a);
    return c ? static_cast<ArmPathElement*>(c->find_key(key)) : nullptr;
}

VeskObject* ArmPathObject::node_of(int a, int k, ArmPathElement* element) {
    ArmEngine e(this, a, element);
    return k >= 0 && static_cast<size_t>(k) < e.attr.path.size() ? e.get(static_cast<size_t>(k)) : nullptr;
}

// ---- Elements ------------------------------------------------------------------------------------------

ArmPathElement::ArmPathElement(ArmPathObject* owner, int attribute) : owner_(owner), attribute_(attribute) {
    static uint64_t serials = 0;
    serial_ = ++serials;
    const ArmAttrInfo& at = owner->info_->attributes[attribute];
    slots_.assign(static_cast<size_t>(at.element_slots + at.element_overrides), nullptr);
}

ArmPathElement::~ArmPathElement() = default;

double ArmPathElement::key() {
    if (!owner_) return kArmUnsetReal;
    ArmEngine e(owner_, attribute_, this);
    if (!e.attr.key) return kArmUnsetReal;
    VeskObject* holder = e.slot(e.attr.key_slot);
    return holder ? holder->getDoubleAttr(e.attr.key, 0) : kArmUnsetReal;
}

VeskObject* ArmPathElement::value() {
    if (!owner_) return nullptr;
    return ArmEngine(owner_, attribute_, this).leaf();
}

ARMObject* ArmPathElement::owner() { return owner_; }

bool ArmPathElement::isset() { return owner_ && ArmEngine(owner_, attribute_, this).isset(); }

void ArmPathElement::unset() {
    if (!owner_) return;
    ArmEngine e(owner_, attribute_, this);
    e.back_remove(e.leaf());
    e.unset();
}

void ArmPathElement::drop_back_pointer() {
    if (!owner_) return;
    ArmEngine e(owner_, attribute_, this);
    e.back_remove(e.leaf());
}

void ArmPathElement::get_path(VeskPtrList& list) {
    list.emptyTransient();
    if (owner_) ArmEngine(owner_, attribute_, this).path_into(&list);
}

void ArmPathElement::display() {
    if (!owner_) return;
    ArmEngine e(owner_, attribute_, this);
    VeskRefString key = key_text();
    std::printf("    %s: [%s] ", e.attr.element_label.c_str(), key.text() ? key.text() : "");
    VeskObject* v = value();
    if (!v || e.value_unset()) {
        std::printf("<UNSET>\n");
        return;
    }
    ListOfVeskObject list(0);
    e.path_into(&list);
    VeskRefString refs = arm_format_refs(&list);
    if (e.attr.value) {
        const char* text = e.text();
        std::printf("%s ['%s']\n", refs.text() ? refs.text() : "", text ? text : "");
        return;
    }
    std::printf("%s #%lu (%s) \n", refs.text() ? refs.text() : "", static_cast<unsigned long>(v->entityNumber()),
                v->typeName());
}

VeskRefString ArmPathElement::report() {
    if (!owner_) return VeskRefString("");
    ArmEngine e(owner_, attribute_, this);
    std::string name = e.attr.upper;
    VeskRefString key = key_text();
    if (key.text() && *key.text()) name += std::string(" [") + key.text() + "]";
    VeskRefString line = attribute_line(name, e);
    // An element whose unset forgot its nodes names no type.
    if ((e.attr.row->flags & kArmReportValueType) && value()) arm_print_string_value(line, value()->typeName());
    // The element's text, when it has one to read.
    if (e.attr.value && value())
        if (const char* text = e.text()) arm_print_string_value(line, text);
    return line;
}
