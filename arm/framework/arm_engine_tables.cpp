// The resolution of the ARM class tables: each ArmClassDef (arm_engine.h;
// the table format is described at the top of arm_engine.cpp) becomes an
// ArmClassInfo once, with its entities, attributes, select chains and texts
// looked up in the schema dictionary and its walk order taken from the
// class list. Everything the lookups refuse is listed in the info's errors
// and reported once; the validator test asks that no table has any.
//
// Also here: the list of the built classes' tables and their type
// descriptors.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "arm/framework/arm_back_pointer.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/types.h"
#include "vesk/union.h"

namespace {

// Splits `s` at each `sep`. For a separator other than a space, empty fields are kept: "a;;b"
// gives {"a", "", "b"}, and a trailing separator leaves a final empty field, so "a;" gives {"a",
// ""}. For a space, empty fields are dropped, so runs of spaces act as one separator. A null `s`
// gives an empty list; an empty `s` with ';' gives one empty field.
std::vector<std::string> split(const char* s, char sep) {
    std::vector<std::string> out;
    if (!s) return out;
    std::string cur;
    for (const char* p = s;; ++p) {
        if (*p == sep || *p == 0) {
            // Empty fields are kept for non-space separators so positions stay meaningful. Callers
            // that allow a trailing separator must skip the empty item themselves.
            if (!cur.empty() || sep != ' ') out.push_back(cur);
            cur.clear();
            if (*p == 0) break;
        } else {
            cur.push_back(*p);
        }
    }
    if (sep == ' ') out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    return out;
}

// Upper-cases ASCII letters only; other bytes pass through unchanged, and null gives an empty
// string.
std::string upper(const char* s) {
    std::string u(s ? s : "");
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// Texts given to the table outlive it (string literals or the class info's
// own copies); a process-wide pool keeps the copies.
const char* keep(const std::string& s) {
    // The pool grows for the life of the process and is never cleared. Each copy is its own heap
    // array, so a pointer returned earlier stays valid when the vector reallocates.
    static std::vector<std::unique_ptr<char[]>> pool;
    auto copy = std::make_unique<char[]>(s.size() + 1);
    std::memcpy(copy.get(), s.c_str(), s.size() + 1);
    pool.push_back(std::move(copy));
    return pool.back().get();
}

// The element domain of an aggregate domain (its first attribute's domain).
VeskDomain* element_domain(VeskDomain* aggregate) {
    ListOfVeskAttribute* attrs = aggregate ? aggregate->allAttributes() : nullptr;
    // No attributes, or a null aggregate, gives null; callers then skip the fit check rather than
    // failing.
    if (!attrs || attrs->count() == 0) return nullptr;
    auto* first = static_cast<VeskAttribute*>(attrs->getRaw(0));
    return first ? first->domain() : nullptr;
}

bool is_kind(VeskAttribute* a, VeskNodeType kind) { return a && a->nodeType() == kind; }

bool is_select_domain(VeskDomain* d) {
    VeskType* t = d ? d->type() : nullptr;
    return t && t->isa(&VeskUnion::typePtr);
}

bool is_aggregate_domain(VeskDomain* d) {
    VeskType* t = d ? d->type() : nullptr;
    return t && t->isa(&VeskAggregate::typePtr);
}

// Whether every instance of `wide` is one of `d`: `wide` is abstract and
// each of its subtypes that can have instances of its own is `d` or below.
bool only_instances_are(VeskDomain* wide, VeskDomain* d) {
    // A concrete `wide` can have instances of its own, so it can never narrow to `d`. An abstract
    // one with an empty subtype list counts as fitting.
    if (!wide->isAbstract()) return false;
    ListOfVeskDomain* subs = wide->allSubtypes();
    for (uint32_t i = 0; subs && i < subs->count(); ++i)
        if (VeskDomain* s = subs->at(static_cast<int32_t>(i)); s && !s->isAbstract() && !s->typeIs(d)) return false;
    return true;
}

// Resolves one ArmClassDef into `info`. `rows` and `attrs` gather every fragment's node and
// attribute rows in fragment order, so an attribute's position in `attrs` equals its `index` in
// info.attributes. Every lookup failure goes through error() and the run goes on, so one call to
// run() collects all problems of a table.
struct Resolver {
    ArmClassInfo& info;
    std::vector<const ArmNodeRow*> rows;
    std::vector<const ArmAttrRow*> attrs;

    // Each error is prefixed with the class name; the errors are reported later by arm_class_info.
    void error(const std::string& what) { info.errors.push_back(info.def->name + std::string(": ") + what); }

    // A name only counts as an entity if its type is a class with a domain. On failure the error
    // names `where` and null is returned, so callers just skip the dependent step.
    VeskType* entity(const char* name, const char* where) {
        VeskType* t = name ? vesk_type_find(name) : nullptr;
        if (!t || !t->isClass() || !t->domain()) {
            error(std::string(where) + ": no entity " + (name ? name : "(null)"));
            return nullptr;
        }
        return t;
    }

    // "attr", or "supertype.attr" for the copy of an attribute that a
    // supertype declares (two supertypes may each declare a `name`).
    VeskAttribute* attribute(VeskType* t, const std::string& name, const char* where) {
        VeskDomain* d = t ? t->domain() : nullptr;
        // Example: with t being some entity X and name "S.a", S must be a supertype of X (t->isa).
        // The attribute `a` that S declares is then mapped to X's own copy of it through
        // findAttribute. This tells two inherited attributes apart when they share a name.
        if (const size_t dot = name.find('.'); dot != std::string::npos && d) {
            VeskType* s = vesk_type_find(name.substr(0, dot).c_str());
            VeskDomain* sd = s && t->isa(s->cell) ? s->domain() : nullptr;
            VeskAttribute* declared = sd ? sd->findTypeAttribute(name.substr(dot + 1).c_str()) : nullptr;
            VeskAttribute* a = declared ? d->findAttribute(declared) : nullptr;
            if (!a) error(std::string(where) + ": " + t->displayName() + " has no attribute " + name);
            return a;
        }
        // With a null `t` (an entity already reported missing), no second error is added.
        VeskAttribute* a = d ? d->findTypeAttribute(name.c_str()) : nullptr;
        if (!a && t) error(std::string(where) + ": " + t->displayName() + " has no attribute " + name);
        return a;
    }

    // `list` is "attr=text;attr?=text;...". A trailing '?' on the name sets if_unset, and the text
    // "$" stands for the class's kind_text. The texts are copied into the pool so the table can
    // hold plain pointers to them.
    std::vector<ArmText> texts(VeskType* t, const char* list, const char* where) {
        std::vector<ArmText> out;
        for (const std::string& item : split(list, ';')) {
            const size_t eq = item.find('=');
            if (eq == std::string::npos) {
                error(std::string(where) + ": text without '=': " + item);
                continue;
            }
            std::string text = item.substr(eq + 1);
            if (text == "$") text = info.def->kind_text ? info.def->kind_text : "";
            std::string name = item.substr(0, eq);
            const bool if_unset = !name.empty() && name.back() == '?';
            if (if_unset) name.pop_back();
            VeskAttribute* a = attribute(t, name, where);
            if (!a) continue;
            // A non-text attribute is reported but still kept. The recorded error is what marks
            // the table as broken.
            if (!is_kind(a, kVeskNodeString)) error(std::string(where) + ": " + name + " is no text");
            out.push_back({a, keep(text), if_unset});
        }
        return out;
    }

    // Walks the select chain of a link from the attribute's value domain
    // and checks that it ends in a domain the held node fits.
    VeskDomain* check_link(ArmNodeInfo& n, VeskType* target, const char* where) {
        // Without a resolved link there is nothing to walk; the link's own error was already
        // recorded.
        if (!n.link) return nullptr;
        VeskDomain* d = n.link->domain();
        const bool aggregate = n.row->link == ArmLink::kForwardAggregate || n.row->link == ArmLink::kInverseAggregate;
        // With kArmSelectedAggregate, the select chain comes first and leads to the aggregate,
        // whose element is the held domain. Without the flag, the aggregate is unwrapped first and
        // the selects apply to its element.
        if (n.row->flags & kArmSelectedAggregate) {
            for (const std::string& alt : n.selects) {
                VeskAttribute* a = is_select_domain(d) ? d->findTypeAttribute(alt.c_str()) : nullptr;
                if (!a) {
                    error(std::string(where) + ": " + (d && d->name() ? d->name() : "?") + " has no alternative " + alt);
                    return nullptr;
                }
                d = a->domain();
            }
            // The chain must end in an aggregate domain and the row must be a forward aggregate
            // link; an inverse aggregate is refused here.
            if (n.row->link != ArmLink::kForwardAggregate || !is_aggregate_domain(d)) {
                error(std::string(where) + ": the selected " + n.row->attribute + " is no forward aggregate");
                return nullptr;
            }
            d = element_domain(d);
            VeskDomain* t = target ? target->domain() : nullptr;
            if (d && t && !t->typeIs(d) && !d->typeIs(t))
                error(std::string(where) + ": " + t->name() + " does not fit " + (d->name() ? d->name() : "?"));
            return d;
        }
        // Aggregate links are unwrapped to their element before the select chain is walked. A
        // single link must not land on an aggregate.
        if (aggregate) {
            if (!is_aggregate_domain(d)) {
                error(std::string(where) + ": " + n.row->attribute + " is no aggregate");
                return nullptr;
            }
            d = element_domain(d);
        } else if (is_aggregate_domain(d)) {
            error(std::string(where) + ": " + n.row->attribute + " is an aggregate");
            return nullptr;
        }
        for (const std::string& alt : n.selects) {
            if (!is_select_domain(d)) {
                error(std::string(where) + ": " + alt + " follows no select");
                return nullptr;
            }
            VeskAttribute* a = d->findTypeAttribute(alt.c_str());
            if (!a) {
                error(std::string(where) + ": " + (d->name() ? d->name() : "?") + " has no alternative " + alt);
                return nullptr;
            }
            d = a->domain();
        }
        // A chain that stops at a select still has several alternatives open, so the held entity
        // would be ambiguous.
        if (is_select_domain(d)) {
            error(std::string(where) + ": the select " + (d->name() ? d->name() : "?") + " needs its alternatives");
            return nullptr;
        }
        // The fit is accepted in either direction: the target may be a subtype of the held domain,
        // or the held domain a subtype of the target (a wider link narrowed by entity tests).
        VeskDomain* t = target ? target->domain() : nullptr;
        if (d && t && !t->typeIs(d) && !d->typeIs(t))
            error(std::string(where) + ": " + t->name() + " does not fit " + (d->name() ? d->name() : "?"));
        return d;
    }

    // Returns the position in info.nodes, not the slot; tuple_index turns that position into a
    // slot.
    int node_id(const char* name) const {
        if (!name) return -1;
        for (size_t i = 0; i < info.nodes.size(); ++i)
            if (std::strcmp(info.nodes[i].row->name, name) == 0) return static_cast<int>(i);
        return -1;
    }

    // Tuple index of a name in an attribute's context; -1 when none.
    int tuple_index(const char* name) const {
        // "root" is always tuple index 0; any other name maps to its node's slot.
        if (std::strcmp(name, "root") == 0) return 0;
        const int id = node_id(name);
        return id < 0 ? -1 : info.nodes[id].slot;
    }

    void run() {
        const ArmClassDef* def = info.def;
        // The type name is the class name upper-cased, for example "Part" becomes "PART".
        info.type_name = upper(def->name);
        // The position in the class list feeds resolve_order. A zero position is taken as absent.
        info.position = arm_class_position(def->name);
        if (!info.position) error("not in the class list");
        info.root_type = entity(def->root, "root");

        // All fragments are flattened first, so names may refer across fragments regardless of
        // their order.
        for (const ArmFragment* fp : def->fragments) {
            const ArmFragment& f = *fp;
            for (const ArmNodeRow& r : f.nodes) rows.push_back(&r);
            for (const ArmAttrRow& a : f.attributes) attrs.push_back(&a);
        }
        // Attributes first (aggregates need their indexes for element nodes).
        for (const ArmAttrRow* a : attrs) {
            // Each attribute's index is its position among all fragments' attribute rows. A
            // duplicate name is reported but still appended; info.attribute() finds the first one.
            ArmAttrInfo ai;
            ai.row = a;
            ai.index = static_cast<int>(info.attributes.size());
            ai.upper = upper(a->name);
            for (const ArmAttrInfo& other : info.attributes)
                if (std::strcmp(other.row->name, a->name) == 0) error(std::string("attribute twice: ") + a->name);
            info.attributes.push_back(std::move(ai));
        }
        // Object nodes take slots 1.., element nodes their element's.
        std::vector<int> element_count(info.attributes.size(), 0);
        // Pass 0 takes object nodes and pass 1 element nodes, so info.nodes lists all object nodes
        // first, in row order.
        for (int pass = 0; pass < 2; ++pass) {
            for (const ArmNodeRow* r : rows) {
                const bool in_element = r->element != nullptr;
                // The test skips element nodes in pass 0 and object nodes in pass 1.
                if ((pass == 0) == in_element) continue;
                ArmNodeInfo n;
                n.row = r;
                // A duplicate is reported, and both nodes are still kept.
                if (node_id(r->name) >= 0) error(std::string("node twice: ") + r->name);
                if (in_element) {
                    n.element = info.attribute(r->element);
                    if (n.element < 0 || info.attributes[n.element].row->kind != ArmKind::kAggregate) {
                        error(std::string(r->name) + ": no aggregate " + r->element);
                        continue;
                    }
                    // An element node's slot is not yet known, because the object slot count is
                    // only final after pass 1. Each node stores its position k within its
                    // aggregate as -1 - k.
                    n.slot = -1 - element_count[n.element]++;  // fixed below
                } else {
                    // Object nodes take consecutive slots in row order.
                    n.slot = info.slots++;
                }
                info.nodes.push_back(std::move(n));
            }
        }
        // Turns the marker -1 - k into info.slots + k. Example: if three object nodes took slots 1
        // to 3, info.slots is 4, and an aggregate's second element node (marker -2) gets slot 5.
        // Every aggregate's elements start at the same base; element_base records it.
        for (ArmNodeInfo& n : info.nodes)
            if (n.slot < 0) n.slot = info.slots + (-1 - n.slot);

        // All nodes must exist with their slots before any is resolved, because a parent, anchor,
        // join or other holder may be named later in the rows.
        for (ArmNodeInfo& n : info.nodes) resolve_node(n);
        for (const ArmNodeInfo& n : info.nodes) {
            if (!(n.row->flags & kArmSideNode)) continue;
            // Indexing by parent - 1 relies on the object nodes sitting first in info.nodes in
            // slot order, so slot s is at index s - 1. The bounds check keeps element slots out of
            // that lookup.
            if (n.parent <= 0 || n.parent >= info.slots || n.slot >= info.slots ||
                (n.row->link != ArmLink::kForward && n.row->link != ArmLink::kInverse))
                error(std::string("side node ") + n.row->name + ": no forward or inverse link from an object node");
            else
                info.nodes[n.parent - 1].sides.push_back(n.slot);
        }
        // Attributes are resolved after side nodes are attached, because claims() accepts a path
        // node's side slots.
        for (ArmAttrInfo& a : info.attributes) resolve_attribute(a, element_count);
        // `def->claims` ("attr: node node; ...") replaces the claim order an attribute row gave.
        // The old order is cleared first, so the row's list is not merged with it.
        for (const std::string& item : split(def->claims, ';')) {
            // A list may end with its separator (claims stamped one per attribute).
            if (item.find_first_not_of(' ') == std::string::npos) continue;
            const size_t colon = item.find(':');
            std::string name = item.substr(0, colon);
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            const int a = info.attribute(name.c_str());
            if (colon == std::string::npos || a < 0) {
                error("claims: no attribute " + name);
                continue;
            }
            // Clearing before claims() also makes the duplicate check start afresh.
            info.attributes[a].claim.clear();
            claims(info.attributes[a], item.substr(colon + 1).c_str());
        }
        // Checked only after the overrides, since an attribute may get its order solely from
        // `def->claims`.
        for (const ArmAttrInfo& a : info.attributes)
            if (!a.path.empty() && !a.skipped() && a.claim.empty())
                error(std::string("attribute ") + a.row->name + ": no claim order");
        // Each ';' item is one group of space-separated attribute names. Only attributes with a
        // path of their own below the root, and no aggregates, may form a group.
        for (const ArmFragment* fp : def->fragments)
            for (const std::string& item : split(fp->alternatives, ';')) {
                std::vector<int> group;
                for (const std::string& name : split(item.c_str(), ' ')) {
                    const int a = info.attribute(name.c_str());
                    if (a < 0) error("alternatives: no attribute " + name);
                    else if (info.attributes[a].on_root() || info.attributes[a].row->kind == ArmKind::kAggregate)
                        error("alternatives: " + name + " has no path of its own to cut");
                    else group.push_back(a);
                }
                // A group needs at least two members. The message strips leading spaces, and the
                // min keeps substr in range when the item is all blank.
                if (group.size() < 2) {
                    const size_t start = std::min(item.find_first_not_of(' '), item.size());
                    error("alternatives: a group of one: " + item.substr(start));
                }
                else info.alternatives.push_back(std::move(group));
            }
        // mark_shared needs the finished paths and any explicit cut from resolve_attribute.
        // resolve_order needs the full attribute list.
        mark_shared();
        resolve_order();

        // Init texts are resolved against the root entity; without one they are skipped, because
        // the missing root was already reported.
        if (info.root_type) info.init = texts(info.root_type, def->init, "init");
        // Node names, or "root", given as tuple indexes.
        for (const std::string& s : split(def->claim_first, ' ')) {
            const int t = tuple_index(s.c_str());
            if (t < 0) error("claim_first: no node " + s);
            else info.claim_first.push_back(t);
        }
        // The last attribute whose path ends in the named node wins. Failing that, an object node
        // whose parent is the root is made on its own through init_node; anything else is an
        // error.
        if (def->init_make) {
            info.init_make = -1;
            for (const ArmAttrInfo& a : info.attributes)
                if (!a.path.empty() && info.nodes[a.path.back()].row->name == std::string(def->init_make))
                    info.init_make = a.index;
            // A node of no attribute hanging from the root (a tool's resource
            // kind) is made alone.
            const int t = tuple_index(def->init_make);
            if (info.init_make < 0 && t > 0 && t < info.slots && info.at(t).parent == 0) info.init_node = t;
            else if (info.init_make < 0) error(std::string("init_make: no attribute ends in ") + def->init_make);
        }
    }

    // Resolves one node: its entity and made entity, its parent slot and link attribute, the
    // select chains, and the texts, tests and extra types that the search and bind use.
    void resolve_node(ArmNodeInfo& n) {
        const ArmNodeRow* r = n.row;
        const std::string where = std::string("node ") + r->name;
        n.type = entity(r->entity, where.c_str());
        // Without `made`, the node makes its own entity; `made` must be that entity or below it.
        n.made = r->made ? entity(r->made, where.c_str()) : n.type;
        if (n.made && n.type && !n.made->isa(n.type->cell)) error(where + ": " + r->made + " is no " + r->entity);
        // An abstract entity has no instances of its own: a node of one is
        // only ever given (a caller's value, a find), never made.
        if (n.made && n.made->domain() && n.made->domain()->isAbstract()) {
            // Only an explicit `made` is reported. An abstract node entity just leaves `made`
            // null.
            if (r->made) error(where + ": " + r->made + " is abstract");
            n.made = nullptr;
        }
        n.domain = n.type ? n.type->domain() : nullptr;
        // Nodes without a parent hang from the root, slot 0.
        VeskType* parent_type = info.root_type;
        n.parent = 0;
        // "attr@node": the link runs from that earlier node of the path, not
        // from the parent (the path's order stays the parents').
        std::string link_name = r->attribute ? r->attribute : "";
        // Example: "items@order" links through attribute "items" from node "order", while the tree
        // parent stays `r->parent`.
        const size_t at = link_name.find('@');
        const std::string anchor = at == std::string::npos ? std::string() : link_name.substr(at + 1);
        if (at != std::string::npos) link_name.resize(at);
        // The anchor, when present, stands in for the parent in both the parent slot and the
        // holding type.
        if (const char* from = anchor.empty() ? r->parent : anchor.c_str()) {
            const int p = node_id(from);
            if (p < 0) {
                error(where + ": no parent " + from);
            } else {
                const ArmNodeInfo& pn = info.nodes[p];
                // A node under an element node must belong to that same element, and object nodes
                // may never sit below element nodes.
                if (pn.element >= 0 && pn.element != n.element)
                    error(where + ": parent " + from + " belongs to another element");
                if (pn.element >= 0 && n.element < 0) error(where + ": object node below an element node");
                n.parent = pn.slot;
                parent_type = pn.type;
            }
        }
        // A forward link is held by the parent and points at this node. An inverse link is held by
        // this node and points at the parent, so the types at the two ends swap.
        const bool forward = r->link == ArmLink::kForward || r->link == ArmLink::kForwardAggregate;
        VeskType* holder = forward ? parent_type : n.type;
        if (!r->attribute) error(where + ": no linking attribute");
        else n.link = attribute(holder, link_name, where.c_str());
        // Chains are separated by '|', and each chain is a space-separated list of select
        // alternatives.
        std::vector<std::string> chains = split(r->selects, '|');
        // An empty `selects` still gets one empty chain, so check_link runs once.
        if (chains.empty()) chains.emplace_back();
        VeskDomain* held = nullptr;
        // Walks the chains from last to first, so the final pass leaves chain 0 in `selects` and
        // in `held`. Example: "a b|c|*" first marks entity_tested for "*", then checks "c", then
        // checks "a b". That leaves read_selects = {{"c"}, {"*"}} in written order, and selects =
        // {"a", "b"}.
        for (size_t c = chains.size(); c-- > 0;) {
            n.selects = split(chains[c].c_str(), ' ');
            if (c == 0 || chains[c] != "*") held = check_link(n, forward ? n.type : parent_type, where.c_str());
            else n.entity_tested = true;  // "*" takes whatever the selects hold
            if (c > 0) n.read_selects.insert(n.read_selects.begin(), n.selects);
        }
        // Only a forward link's chain is a test (search and bind follow it
        // from the holder); a backward link's referrers are taken by the
        // reference alone, whatever chain holds it, and "*" takes any.
        bool any_chain = false;
        for (const std::vector<std::string>& c : n.read_selects)
            any_chain = any_chain || (c.size() == 1 && c[0] == "*");
        n.selects_tested = forward && !n.selects.empty() && !any_chain;
        // The link holds other entities than the node's: a wider domain
        // forward, a declaration higher up backward.
        if (n.link && n.domain) {
            // For an inverse link, the wider set is the owner of the attribute's declaration.
            // entity_tested is set unless that domain is the node's own or every instance of it is
            // one.
            VeskDomain* wide = forward ? held : n.link->declaration()->owner();
            if (wide && !wide->typeIs(n.domain) && !only_instances_are(wide, n.domain)) n.entity_tested = true;
        }
        // The other holder must exist, be linked forward, sit in the same element, and hold this
        // node through the very same attribute.
        if (r->held_also_by) {
            const int o = node_id(r->held_also_by);
            if (o < 0) error(where + ": no other holder " + r->held_also_by);
            else if (!forward) error(where + ": another holder needs a forward link");
            else if (info.nodes[o].element != n.element) error(where + ": other holder of another element");
            else if (r->attribute && attribute(info.nodes[o].type, r->attribute, where.c_str()) != n.link)
                error(where + ": another holder by another attribute");
            else n.also = info.nodes[o].slot;
        }
        // Texts set on creation apply to the made entity; `always` texts apply to the node's
        // entity.
        n.created = texts(n.made ? n.made : n.type, r->created, where.c_str());
        n.every = texts(n.type, r->always, where.c_str());
        // Each test is "attr=c1|c2", "via.field=c", "join=node.attr" or "isa=E1|E2". A '!' right
        // before '=' marks a refusal.
        for (const std::string& item : split(r->tests, ';')) {
            const size_t eq = item.find('=');
            if (eq == std::string::npos) {
                error(where + ": test without '=': " + item);
                continue;
            }
            ArmTest t;
            std::string key = item.substr(0, eq);
            // The '!' is stripped before the key is matched, so "join!" and "isa!" are read as
            // join and isa.
            if (!key.empty() && key.back() == '!') {
                t.refused = true;
                key.pop_back();
            }
            const size_t dot = key.find('.');
            if (key == "join") {
                // "join=node.attr": the earlier node's attribute refers to
                // this node as well.
                const std::string v = item.substr(eq + 1);
                const size_t jd = v.find('.');
                const int j = jd == std::string::npos ? -1 : node_id(v.substr(0, jd).c_str());
                if (j < 0) {
                    error(where + ": join " + v);
                } else {
                    n.join_slot = info.nodes[j].slot;
                    n.join_link = attribute(info.nodes[j].type, v.substr(jd + 1), where.c_str());
                }
                continue;
            }
            if (key == "isa") {
                // The search takes an instance of any of these entities
                // (bind keeps to the node's own entity).
                for (const std::string& c : split(item.substr(eq + 1).c_str(), '|'))
                    if (VeskType* k = entity(c.c_str(), where.c_str())) t.kinds.push_back(k);
                if (!t.kinds.empty()) n.tests.push_back(std::move(t));
                continue;
            }
            // A dotted key tests a field reached through the attribute `via`; the field name is
            // kept unresolved as text.
            if (dot == std::string::npos) {
                t.attribute = attribute(n.type, key, where.c_str());
            } else {
                t.via = attribute(n.type, key.substr(0, dot), where.c_str());
                t.field = key.substr(dot + 1);
            }
            // Choices are pooled copies, since ArmTest keeps plain pointers.
            for (const std::string& c : split(item.substr(eq + 1).c_str(), '|')) t.choices.push_back(keep(c));
            if (t.attribute || t.via) n.tests.push_back(std::move(t));
        }
        // types[0] is always the node's own entity when resolved; arm_refusal_tests labels it
        // "entity".
        if (n.type) n.types.push_back(n.type);
        for (const std::string& s : split(r->types, ' ')) {
            // Items are never empty here, because a space split drops empty fields, so s[0] is
            // readable.
            const bool refused = s[0] == '!';
            VeskType* t = entity(s.c_str() + (refused ? 1 : 0), where.c_str());
            if (!t) continue;
            (refused ? n.not_types : n.types).push_back(t);
        }
        // One refusal counter per line that arm_refusal_tests produces, in the same order: each
        // type, each not-type, each test, then the selects. Each test also gets one acceptance
        // counter per choice.
        n.refusals.assign(n.types.size() + n.not_types.size() + n.tests.size() + 1, 0);
        for (ArmTest& t : n.tests) t.accepted.assign(t.choices.size(), 0);
    }

    // Resolves one attribute row: its path of nodes to its leaf, its value attribute, its claim
    // order and cut, the slots it clears, its key and its back pointer. It relies on the nodes'
    // parents and sides being final.
    void resolve_attribute(ArmAttrInfo& a, const std::vector<int>& element_count) {
        const ArmAttrRow* r = a.row;
        const std::string where = std::string("attribute ") + r->name;
        const bool value_kind = r->kind == ArmKind::kText || r->kind == ArmKind::kInteger || r->kind == ArmKind::kReal;
        // Only aggregate, single and similar kinds are meant to have leaves. A bad leaf aborts the
        // rest, since all later steps need the path.
        if (r->leaf) {
            int id = node_id(r->leaf);
            if (id < 0) {
                error(where + ": no leaf " + r->leaf);
                return;
            }
            const int element = info.nodes[id].element;
            // An aggregate's leaf must be an element node of this same aggregate (its element
            // equals this attribute's index).
            if ((r->kind == ArmKind::kAggregate) != (element == a.index))
                error(where + ": leaf " + r->leaf + (element >= 0 ? " belongs to an element" : " belongs to the object"));
            // A listed path names its nodes in order and may skip the parent chain through
            // anchors. It must still end in the leaf.
            if (r->path) {
                a.listed_path = true;
                for (const std::string& name : split(r->path, ' ')) {
                    const int listed = node_id(name.c_str());
                    if (listed < 0) error(where + ": path names no node " + name);
                    else a.path.push_back(listed);
                }
                if (a.path.empty() || a.path.back() != id) error(where + ": the listed path does not end in its leaf");
            } else {
                // Walks the parent names up to the root. The guard bounds the walk if parents form
                // a cycle.
                for (int guard = 0; id >= 0 && guard < 256; ++guard) {
                    a.path.push_back(id);
                    const ArmNodeRow* nr = info.nodes[id].row;
                    id = nr->parent ? node_id(nr->parent) : -1;
                }
                // Reversed, so the path runs from the node under the root down to the leaf.
                std::reverse(a.path.begin(), a.path.end());
            }
            // Each node's parent (and the node that holds it too) lies
            // earlier on the path.
            for (size_t k = 0; k < a.path.size(); ++k) {
                // The path holds node positions while `parent` holds a slot, so slots are
                // compared.
                const ArmNodeInfo& n = info.nodes[a.path[k]];
                int at = -1;
                for (size_t j = 0; j < k; ++j)
                    if (info.nodes[a.path[j]].slot == n.parent) at = static_cast<int>(j);
                if (n.parent != 0 && at < 0) error(where + ": the parent of " + n.row->name + " is not before it");
                // A node without another holder (also == 0) passes; otherwise that holder's slot
                // must appear earlier on the path.
                bool also = n.also == 0;
                for (size_t j = 0; j < k; ++j) also = also || info.nodes[a.path[j]].slot == n.also;
                if (!also) error(where + ": " + n.row->name + "'s other holder is not before it");
            }
        } else if (r->kind == ArmKind::kFlag && r->value) {
            // A root flag without a leaf sets root texts instead: "attr=text;..." on the root
            // entity, all string attributes.
            for (const std::string& item : split(r->value, ';')) {
                const size_t eq = item.find('=');
                VeskAttribute* at =
                    eq == std::string::npos ? nullptr : attribute(info.root_type, item.substr(0, eq), where.c_str());
                if (eq == std::string::npos) error(where + ": root text without '=': " + item);
                else if (at && !is_kind(at, kVeskNodeString)) error(where + ": " + item.substr(0, eq) + " is no text");
                else if (at) a.root_texts.emplace_back(at, item.substr(eq + 1));
            }
            if (a.root_texts.empty()) error(where + ": a root flag needs its texts");
        } else if (!value_kind) {
            error(where + ": no leaf");
        }
        // Element slots start at the first slot after the object slots (see the fix-up in run()).
        // The label capitalises the first letter, so "items" gives "Items".
        if (r->kind == ArmKind::kAggregate) {
            a.element_base = info.slots;
            a.element_slots = element_count[a.index];
            a.element_label = r->name;
            if (!a.element_label.empty()) a.element_label[0] = upper(a.element_label.substr(0, 1).c_str())[0];
        }
        // An aggregate's `value` names the text its elements show.
        const bool element_text = r->kind == ArmKind::kAggregate && r->value;
        // The value attribute is looked up on the leaf's entity, or on the root's when there is no
        // path.
        if (value_kind || element_text) {
            VeskType* holder = a.path.empty() ? info.root_type : info.nodes[a.path.back()].type;
            const std::vector<std::string> v = split(r->value, '/');
            if (v.empty()) {
                error(where + ": no value attribute");
            } else {
                a.value = attribute(holder, v[0], where.c_str());
                // "attr/alt" names a select attribute and the alternative whose value is read; the
                // kind check is then skipped.
                if (v.size() > 1) {
                    a.alternative = v[1];
                    VeskDomain* d = a.value ? a.value->domain() : nullptr;
                    if (a.value && (!is_select_domain(d) || !d->findTypeAttribute(v[1].c_str())))
                        error(where + ": no alternative " + v[1]);
                } else if (a.value) {
                    // Text reads a string, Integer reads an int or enum, and Real reads a double.
                    // An aggregate with a value text reads a string.
                    const bool fits = ((r->kind == ArmKind::kText || element_text) && is_kind(a.value, kVeskNodeString)) ||
                                      (r->kind == ArmKind::kInteger &&
                                       (is_kind(a.value, kVeskNodeInt) || is_kind(a.value, kVeskNodeEnum))) ||
                                      (r->kind == ArmKind::kReal && is_kind(a.value, kVeskNodeDouble));
                    if (!fits) error(where + ": " + v[0] + " has another value type");
                    // Enum values use the enum's unset marker instead of the integer default.
                    if (is_kind(a.value, kVeskNodeEnum)) a.unset_integer = kVeskUnsetEnum;
                }
            }
        }
        // A constant text needs at least one node below the top of its path.
        if (r->flags & kArmConstantText && a.path.size() < 2) error(where + ": a constant text needs two nodes");
        // The row's claim order; run() may replace it afterwards from def->claims.
        claims(a, r->claim);
        // `cut` is the position on the path of the named node, not its slot. A later node of the
        // same name overwrites an earlier match.
        if (r->cut) {
            for (size_t k = 0; k < a.path.size(); ++k)
                if (std::strcmp(info.nodes[a.path[k]].row->name, r->cut) == 0) a.cut = static_cast<int>(k);
            if (a.cut < 0) error(where + ": cut " + r->cut + " is not on its path");
        }
        // Names are object or element node names (slots above 0), or aggregate attribute names.
        // The latter are stored by index, which equals the position in `attrs`.
        for (const std::string& s : split(r->clears, ' ')) {
            const int t = tuple_index(s.c_str());
            int g = -1;
            // The aggregate search runs only when the name is no node, or is "root".
            for (size_t i = 0; t <= 0 && i < attrs.size(); ++i)
                if (attrs[i]->kind == ArmKind::kAggregate && s == attrs[i]->name) g = static_cast<int>(i);
            if (t > 0) a.clears.push_back(t);
            else if (g >= 0) a.clears_aggregates.push_back(g);
            else error(where + ": clears no node or aggregate " + s);
        }
        // "node.attr", where the attribute on that node's entity must be a double.
        if (r->key) {
            const std::vector<std::string> k = split(r->key, '.');
            const int id = k.size() == 2 ? node_id(k[0].c_str()) : -1;
            if (id < 0) {
                error(where + ": key " + r->key);
            } else {
                a.key_slot = info.nodes[id].slot;
                a.key = attribute(info.nodes[id].type, k[1], where.c_str());
                if (a.key && !is_kind(a.key, kVeskNodeDouble)) error(where + ": key is no real");
            }
        }
        // A keyed aggregate needs a resolved key.
        if ((r->flags & kArmKeyed) && !a.key) error(where + ": keyed without key");
        // The back pointer's name is turned into its code.
        if (r->back_pointer) a.back_pointer = arm_back_pointer_code(r->back_pointer);
    }

    // A claim order is a permutation of the path's nodes, the root and the
    // path's side nodes allowed besides (claiming the root takes nothing).
    void claims(ArmAttrInfo& a, const char* list) {
        // Example: with path [order, line], the claim "line order" is accepted, while "line" alone
        // adds "claims no order". A null list skips the completeness check, and run() then reports
        // a missing order.
        const std::string where = std::string("attribute ") + a.row->name;
        for (const std::string& s : split(list, ' ')) {
            const int t = tuple_index(s.c_str());
            bool on_path = t == 0;
            for (int id : a.path) {
                on_path = on_path || info.nodes[id].slot == t;
                for (int side : info.nodes[id].sides) on_path = on_path || side == t;
            }
            // Unknown names, nodes off the path and duplicates are each reported and left out of
            // the order.
            if (t < 0 || !on_path) error(where + ": claims " + s + ", which is not on its path");
            else if (std::find(a.claim.begin(), a.claim.end(), t) != a.claim.end()) error(where + ": claims " + s + " twice");
            else a.claim.push_back(t);
        }
        if (!list) return;
        for (int id : a.path)
            if (std::find(a.claim.begin(), a.claim.end(), info.nodes[id].slot) == a.claim.end())
                error(where + ": claims no " + info.nodes[id].row->name);
    }

    // A node of A's path is shared when another attribute's path holds it
    // and the two paths branch (neither is a prefix of the other), or, with
    // kArmSharedPrefix, whenever another path holds it. An
    // element's path shares every owner node it runs through.
    void mark_shared() {
        // Computes, per path position, whether the node is shared and its override number. It also
        // picks a default cut.
        for (ArmAttrInfo& a : info.attributes) {
            a.shared.assign(a.path.size(), 0);
            a.override_of.assign(a.path.size(), -1);
            for (size_t k = 0; k < a.path.size(); ++k) {
                const ArmNodeInfo& n = info.nodes[a.path[k]];
                // An aggregate shares every object node its path runs through and owns its element
                // nodes.
                if (a.row->kind == ArmKind::kAggregate) {
                    a.shared[k] = n.element < 0;
                    continue;
                }
                // kArmSharedNodes marks every node of the path as shared.
                if (a.row->flags & kArmSharedNodes) {
                    a.shared[k] = 1;
                    continue;
                }
                // Example: if A has path [p, q, r] and B has [p, q], B is a prefix of A, so p
                // stays unshared. If B were [p, s], the paths branch and p becomes shared for A.
                for (const ArmAttrInfo& b : info.attributes) {
                    if (&b == &a || b.row->kind == ArmKind::kAggregate) continue;
                    if (std::find(b.path.begin(), b.path.end(), a.path[k]) == b.path.end()) continue;
                    const size_t m = std::min(a.path.size(), b.path.size());
                    if ((a.row->flags & kArmSharedPrefix) || !std::equal(a.path.begin(), a.path.begin() + m, b.path.begin()))
                        a.shared[k] = 1;
                }
            }
            // Each shared node gets its own override number. Aggregates count theirs after their
            // element slots, and object attributes use the class-wide counter.
            if (a.row->flags & kArmOverrides)
                for (size_t k = 0; k < a.path.size(); ++k)
                    if (a.shared[k])
                        a.override_of[k] = a.row->kind == ArmKind::kAggregate ? a.element_slots + a.element_overrides++
                                                                              : info.overrides++;
            // Without an explicit cut, the cut is the first unshared node, and stays -1 if all are
            // shared.
            if (a.cut < 0)
                for (size_t k = 0; k < a.path.size() && a.cut < 0; ++k)
                    if (!a.shared[k]) a.cut = static_cast<int>(k);
        }
    }

    void resolve_order() {
        // Maps each aggregate attribute's index to its ordinal among the aggregates, and every
        // other attribute to -1.
        info.aggregates.assign(info.attributes.size(), -1);
        int collections = 0;
        for (ArmAttrInfo& a : info.attributes)
            if (a.row->kind == ArmKind::kAggregate) info.aggregates[a.index] = collections++;
        // Without a class-list row, `order` stays empty.
        const ArmClassRow* row = arm_class_row(info.position);
        if (!row) return;
        std::vector<uint8_t> seen(info.attributes.size(), 0);
        // The walk order follows the class list's attribute rows. Names the table lacks are
        // skipped, and the aggregate flags must agree.
        for (uint32_t i = 0; i < row->attribute_count; ++i) {
            const ArmAttributeRow* ar = arm_attribute_row(row->first_attribute + i);
            const int a = ar ? info.attribute(ar->name) : -1;
            if (a < 0) {
                error(std::string("the class list names ") + (ar ? ar->name : "?") + ", which the table lacks");
                continue;
            }
            if ((info.attributes[a].row->kind == ArmKind::kAggregate) != (ar->aggregate != 0))
                error(std::string(ar->name) + ": the class list's aggregate flag differs");
            seen[a] = 1;
            info.order.push_back(a);
        }
        // Every table attribute must appear in the class list.
        for (const ArmAttrInfo& a : info.attributes)
            if (!seen[a.index]) error(std::string(a.row->name) + " is not in the class list");
    }
};

// What makes an interface list entry disagree with its table row: its
// kind, or a value class the row's value node is not. Empty when they fit
// (and for an entry that gives neither, a hand-made table's).
std::string interface_mismatch(const ArmClassInfo& info, const ArmAttrInfo& a, const ArmBindEntry& b) {
    // An entry without a kind or value class is accepted unchecked.
    if (!b.kind || !b.value) return "";
    const bool keyed = a.row->flags & kArmKeyed;
    const bool texts = a.row->flags & kArmTexts;
    // `kind` is the interface's kind name and `table` the ArmKind the row must have. KEYED and
    // TEXTS are aggregates further told apart by the row's kArmKeyed and kArmTexts flags.
    static constexpr struct {
        const char* kind;
        ArmKind table;
        const char* value;  // the value class of a value kind; null: an entity
    } kKinds[] = {{"SINGLE", ArmKind::kSingle, nullptr},   {"TEXT", ArmKind::kText, "char"},
                  {"INTEGER", ArmKind::kInteger, "int32_t"}, {"REAL", ArmKind::kReal, "double"},
                  {"FLAG", ArmKind::kFlag, "void"},        {"AGGREGATE", ArmKind::kAggregate, nullptr},
                  {"KEYED", ArmKind::kAggregate, nullptr},  {"TEXTS", ArmKind::kAggregate, "char"}};
    for (const auto& k : kKinds) {
        if (std::strcmp(k.kind, b.kind) != 0) continue;
        // For an aggregate kind, the entry's KEYED and TEXTS names must match the row's flags
        // exactly; AGGREGATE requires both flags clear.
        if (k.table != a.row->kind ||
            (k.table == ArmKind::kAggregate && (keyed != (std::strcmp(b.kind, "KEYED") == 0) ||
                                                texts != (std::strcmp(b.kind, "TEXTS") == 0))))
            return std::string("as ") + b.kind + ", which its row is not";
        // Value kinds compare the value class by its name only.
        if (k.value) return std::strcmp(k.value, b.value) == 0 ? "" : std::string("with the value class ") + b.value;
        // An entity value class is "stp_" followed by the entity name; without that prefix it is
        // no entity.
        const char* entity = std::strncmp(b.value, "stp_", 4) == 0 ? b.value + 4 : nullptr;
        VeskType* t = entity ? vesk_type_find(entity) : nullptr;
        if (!t) return std::string("with the value class ") + b.value + ", which is no entity";
        // The node at the end of the path is the value node. It fits when its made entity, or any
        // of its accepted types, is the named entity or below it.
        if (a.path.empty()) return "with no value node";
        const ArmNodeInfo& leaf = info.nodes[a.path.back()];
        if (leaf.made && leaf.made->isa(t->cell)) return "";
        for (VeskType* held : leaf.types)
            if (held->isa(t->cell)) return "";
        return std::string("as ") + b.value + ", which its value node " + info.nodes[a.path.back()].row->name +
               " is not";
    }
    // A kind missing from the table above.
    return std::string("with the unknown kind ") + b.kind;
}

}  // namespace

// Linear search by name returning the attribute's index. With duplicate names, the first wins.
int ArmClassInfo::attribute(const char* name) const {
    if (!name) return -1;
    for (const ArmAttrInfo& a : attributes)
        if (std::strcmp(a.row->name, name) == 0) return a.index;
    return -1;
}

// Unlike node_id, this returns the slot, and "root" is 0.
int ArmClassInfo::node(const char* name) const {
    if (!name) return -1;
    if (std::strcmp(name, "root") == 0) return 0;
    for (const ArmNodeInfo& n : nodes)
        if (std::strcmp(n.row->name, name) == 0) return n.slot;
    return -1;
}

// One label per refusal counter of the node, in the order resolve_node sized them. A leading '-'
// marks the entity or selects line as not actually tested.
std::vector<std::string> arm_refusal_tests(const ArmNodeInfo& n) {
    std::vector<std::string> out;
    auto name = [](VeskType* t) { return std::string(t ? t->displayName() : "?"); };
    // Only the first type is the node's own entity; the others are extra accepted types.
    for (size_t i = 0; i < n.types.size(); ++i)
        out.push_back(i == 0 ? (n.entity_tested ? "" : "-") + std::string("entity ") + name(n.types[i])
                             : "types " + name(n.types[i]));
    for (VeskType* t : n.not_types) out.push_back("not " + name(t));
    for (const ArmTest& t : n.tests) {
        std::string s;
        if (!t.kinds.empty()) {
            s = "isa=";
            for (size_t i = 0; i < t.kinds.size(); ++i) {
                if (i) s += '|';
                s += name(t.kinds[i]);
            }
        } else {
            s = t.via ? std::string(t.via->name()) + "." + t.field : std::string(t.attribute->name());
            s += t.refused ? "!=" : "=";
            for (size_t i = 0; i < t.choices.size(); ++i) {
                if (i) s += '|';
                s += t.choices[i];
            }
        }
        out.push_back(s);
    }
    // The selects line lists chain 0.
    std::string selects = n.selects_tested ? "selects" : "-selects";
    for (const std::string& a : n.selects) selects += " " + a;
    out.push_back(selects);
    return out;
}

// Building any missing class infos on the way, this clears the acceptance counters of every test
// in every built class.
void arm_reset_acceptances() {
    for (const ArmClassDef* def : arm_engine_classes())
        for (const ArmNodeInfo& n : arm_class_info(def)->nodes)
            for (const ArmTest& t : n.tests) std::fill(t.accepted.begin(), t.accepted.end(), 0);
}

const ArmClassInfo* arm_class_info(const ArmClassDef* def) {
    // Infos are built once per def and then kept for the process; each unique_ptr keeps the
    // returned pointer stable as the vector grows. The lookup is linear over the defs seen so far.
    static std::vector<std::pair<const ArmClassDef*, std::unique_ptr<ArmClassInfo>>> infos;
    for (auto& [d, i] : infos)
        if (d == def) return i.get();
    auto info = std::make_unique<ArmClassInfo>();
    info->def = def;
    // Resolution runs once per def, and its errors are reported only here, on the first request.
    Resolver{*info, {}, {}}.run();
    for (const std::string& e : info->errors) vesk_error(vesk_general_messages(), "ARM table %s", e.c_str());
    infos.emplace_back(def, std::move(info));
    return infos.back().second.get();
}

#define ARM_BUILT_CLASS(Name) extern const ArmClassDef arm_engine_def_##Name;
#include "arm/framework/arm_built_classes.inc"

// The list comes from arm_built_classes.inc, expanded once for declarations and once for this
// array.
std::span<const ArmClassDef* const> arm_engine_classes() {
    static const ArmClassDef* const defs[] = {
#define ARM_BUILT_CLASS(Name) &arm_engine_def_##Name,
#include "arm/framework/arm_built_classes.inc"
        nullptr};
    // The trailing null keeps the array non-empty even when no class is listed. The span leaves it
    // out.
    return {defs, sizeof defs / sizeof defs[0] - 1};
}

ListOfARMProperty* arm_engine_type_descriptor(const ArmClassDef* def, ARMObject* (*find)(VeskObject*),
                                              std::span<const ArmBindEntry> binds) {
    // The entries complete the class's info: what they disagree with, and
    // which interface declares each attribute.
    auto* info = const_cast<ArmClassInfo*>(arm_class_info(def));
    // Builds the property list that describes the class, naming it after the class and attaching
    // `find`.
    auto* d = new ListOfARMProperty(0);
    d->name = def->name;
    d->find = find;
    // Every group the interfaces declare must have its table row, of the
    // kind and value class the interface gives it.
    for (const ArmBindEntry& b : binds) {
        // Interface problems are reported here as they are found and also appended to the info's
        // errors, since arm_class_info has already reported its own.
        const int a = info->attribute(b.name);
        const std::string problem = a < 0 ? std::string("which the table lacks")
                                          : interface_mismatch(*info, info->attributes[a], b);
        if (problem.empty()) continue;
        const std::string e = std::string(def->name) + ": the interfaces declare " + b.name + ", " + problem;
        vesk_error(vesk_general_messages(), "ARM table %s", e.c_str());
        info->errors.push_back(e);
    }
    // Properties follow the class-list order. Each carries a 1 for an aggregate and the bind
    // function of the entry with its name, or null when no entry names it. If several entries
    // share a name, the last one wins for both bind and interface.
    for (int a : info->order) {
        ArmAttrInfo& at = info->attributes[a];
        bool (*bind)(ARMObject*, VeskAggregate*) = nullptr;
        for (const ArmBindEntry& b : binds)
            if (std::strcmp(b.name, at.row->name) == 0) {
                bind = b.bind;
                at.interface = b.interface;
            }
        d->append(at.row->name, at.row->kind == ArmKind::kAggregate ? 1 : 0, bind);
    }
    return d;
}

VeskObject* arm_engine_new_root(const ArmClassDef* def, VeskDesign* design) {
    // The info is resolved first, so table errors surface even when `design` is null.
    const ArmClassInfo* info = arm_class_info(def);
    if (!design) return nullptr;
    // A factory's object is accepted only if it is of the root entity; otherwise the result is
    // null.
    if (def->root_factory) return arm_engine_root_of(def, def->root_factory(design));
    // Without a factory, a fresh root entity instance is made in the design's default section.
    return info->root_type ? info->root_type->newInstanceIn(design->dflt_section(), nullptr, 0) : nullptr;
}

VeskObject* arm_engine_root_of(const ArmClassDef* def, VeskObject* obj) {
    const ArmClassInfo* info = arm_class_info(def);
    // Returns `obj` only when it is an instance of the root entity, or of a subtype; otherwise
    // null.
    return obj && info->root_type && obj->isaType(info->root_type->cell) ? obj : nullptr;
}
