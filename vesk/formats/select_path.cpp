// Select paths of the file readers: depth-first search over the members of
// a select domain and the select instances a path needs.
#include "vesk/formats/select_path.h"

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/strings.h"
#include "vesk/union.h"

namespace {

// Integers are int plus every node type from byte through char; the two reals, and boolean,
// logical and enum, are each taken as one kind. A value outside the enum falls through to false.
bool kindMatches(VeskNodeType n, VeskSelectKind kind) {
    switch (kind) {
        case VeskSelectKind::kInteger:
            return n == kVeskNodeInt || (n >= kVeskNodeByte && n <= kVeskNodeChar);
        case VeskSelectKind::kReal: return n == kVeskNodeFloat || n == kVeskNodeDouble;
        case VeskSelectKind::kEnumeration:
            return n == kVeskNodeBoolean || n == kVeskNodeLogical || n == kVeskNodeEnum;
        case VeskSelectKind::kString: return n == kVeskNodeString;
        case VeskSelectKind::kBinary: return n == kVeskNodeBinary;
        case VeskSelectKind::kAggregate: return n == kVeskNodeAggregate;
    }
    return false;
}

// Depth-first search from the select domain; `fits` decides for a member
// that is not a select. The path is extended in place and restored on
// failure.
template <typename Fits>
bool search(VeskDomain* select, VeskSelectPath* path, Fits fits) {
    // The depth test keeps members[base] inside the 16-entry array, so nesting deeper than
    // kMaxDepth selects just fails.
    if (!select || !select->isActive() || path->depth >= VeskSelectPath::kMaxDepth) return false;
    ListOfVeskAttribute* members = select->allAttributes();
    if (!members) return false;
    // Each member tried overwrites members[base] instead of appending, so the slot for this level
    // is reused across alternatives.
    const uint32_t base = path->depth;
    for (uint32_t i = 0; i < members->count(); ++i) {
        VeskAttribute* m = members->at(static_cast<int32_t>(i));
        VeskDomain* d = m ? m->domain() : nullptr;
        if (!d) continue;
        path->members[base] = m;
        path->depth = base + 1;
        if (vesk_domain_node_type(d) == kVeskNodeSelect) {
            // Only direct self-reference is skipped here; longer cycles between selects end when
            // the depth reaches kMaxDepth.
            if (d != select && search(d, path, fits)) return true;
        } else if (fits(m, d)) {
            return true;
        }
    }
    // Restoring the depth on failure leaves the caller's path as it was, so a later search can
    // start from the same level.
    path->depth = base;
    return false;
}

// Example: a member named "_Length" matches the qualifier "length", as does any member whose value
// domain is named "LENGTH".
bool namesMember(VeskAttribute* m, VeskDomain* d, const char* qualifier) {
    const char* n = m->name();
    if (n && *n == '_' && vesk_strcasecmp(n + 1, qualifier) == 0) return true;
    return d && d->name() && vesk_strcasecmp(d->name(), qualifier) == 0;
}

// One level: a direct member named by the qualifier, else one reached
// through nested selects.
bool findNamed(VeskDomain* select, const char* qualifier, VeskDomain* named, VeskSelectPath* path) {
    if (!select || !select->isActive() || path->depth >= VeskSelectPath::kMaxDepth) return false;
    ListOfVeskAttribute* members = select->allAttributes();
    if (!members) return false;
    for (uint32_t i = 0; i < members->count(); ++i) {
        VeskAttribute* m = members->at(static_cast<int32_t>(i));
        // Direct members are tried first, so a name at this level wins over an equal name deeper
        // down; the member is appended at the current depth.
        if (m && namesMember(m, m->domain(), qualifier)) {
            path->members[path->depth++] = m;
            return true;
        }
    }
    // This search also visits direct members again, but they already failed above; because it
    // restores the depth on failure, the entity fallback starts from the same level.
    if (search(select, path, [&](VeskAttribute* m, VeskDomain* d) { return namesMember(m, d, qualifier); }))
        return true;
    if (named && vesk_domain_node_type(named) == kVeskNodeEntity && named->isActive())
        return search(select, path, [&](VeskAttribute*, VeskDomain* d) {
            // Here d must be a supertype of the named entity domain (or that domain itself), not
            // the other way round.
            return vesk_domain_node_type(d) == kVeskNodeEntity && named->typeIs(d);
        });
    return false;
}

}  // namespace

bool vesk_select_path_for_kind(VeskDomain* select, VeskSelectKind kind, VeskSelectPath* path) {
    // Any earlier contents of the path are discarded.
    path->depth = 0;
    return search(select, path,
                  [kind](VeskAttribute*, VeskDomain* d) { return kindMatches(vesk_domain_node_type(d), kind); });
}

bool vesk_select_path_for_domain(VeskDomain* select, VeskDomain* value, VeskSelectPath* path) {
    path->depth = 0;
    // An inactive value domain is refused before typeIs is asked about it.
    if (!value || !value->isActive()) return false;
    return search(select, path, [value](VeskAttribute*, VeskDomain* d) { return value->typeIs(d); });
}

VeskDomain* vesk_select_path_current(VeskDomain* select, const VeskSelectPath& path) {
    VeskDomain* current = select;
    // Example: a path [a, x] from S, where a's domain is select B and x's domain is an integer,
    // gives B; the walk stops at the first non-select.
    for (uint32_t i = 0; i < path.depth; ++i) {
        VeskDomain* d = path.members[i]->domain();
        if (vesk_domain_node_type(d) != kVeskNodeSelect) break;
        current = d;
    }
    return current;
}

bool vesk_select_path_extend(VeskDomain* select, const char* qualifier, VeskDomain* named, VeskSelectPath* path) {
    if (!qualifier || !*qualifier) return false;
    const uint32_t depth = path->depth;
    // Past a member that is not a select there is nothing left to qualify.
    if (depth && vesk_domain_node_type(path->members[depth - 1]->domain()) != kVeskNodeSelect) return false;
    // Naming the select the path already ends in changes nothing.
    VeskDomain* current = vesk_select_path_current(select, *path);
    if (current && current->name() && vesk_strcasecmp(current->name(), qualifier) == 0) return true;
    // On success findNamed has appended one or more members past the current depth.
    if (findNamed(current, qualifier, named, path)) return true;
    path->depth = depth;
    return false;
}

void vesk_store_object(void* slot, VeskObject* object, VeskTypePtr* cell) {
    if (!slot) return;
    // Both a null object and a null cell store null; a null slot stores nothing.
    void* value = object && cell ? vesk_cast(object, cell) : nullptr;
    *static_cast<void**>(slot) = value;
}

void* vesk_owner_slot(VeskObject* owner, VeskAttribute* attribute, int32_t index) {
    if (!owner) return nullptr;
    // Aggregates ignore the attribute: a negative index gives no slot, any other grows the
    // aggregate to reach it.
    if (owner->isaType(&VeskAggregate::typePtr))
        return index < 0 ? nullptr : static_cast<VeskAggregate*>(owner)->slotAddressGrow(static_cast<uint32_t>(index));
    return owner->slotAddress(attribute, index);
}

VeskUnion* vesk_select_path_build(VeskDesignSection* section, VeskDomain* select, const VeskSelectPath& path,
                                  VeskUnion** innermost) {
    *innermost = nullptr;
    VeskUnion* outer = nullptr;
    VeskUnion* current = nullptr;
    VeskDomain* domain = select;
    // Example with depth 2: u0 is made from `select` and chooses members[0]; u1 is made from
    // members[0]'s domain, stored into u0's value slot and chooses members[1]; u1 becomes
    // *innermost and u0 is returned.
    for (uint32_t i = 0; i < path.depth; ++i) {
        VeskType* t = domain ? domain->type() : nullptr;
        VeskObject* made = t && domain->isActive() ? t->newInstanceIn(section, domain, 1) : nullptr;
        auto* u = made && made->isaType(&VeskUnion::typePtr) ? static_cast<VeskUnion*>(vesk_cast(made, &VeskUnion::typePtr))
                                                            : nullptr;
        if (!u) return nullptr;
        // The instance above already chose members[i - 1] in the previous round, so its value slot
        // is viewed through that member's slot type.
        if (current) vesk_store_object(current->slotAddress(nullptr, 0), u, path.members[i - 1]->slotType());
        if (!u->chooseAttribute(path.members[i])) return nullptr;
        if (!outer) outer = u;
        current = u;
        domain = path.members[i]->domain();
    }
    *innermost = current;
    return outer;
}

bool vesk_select_choose_for(VeskUnion* select, VeskObject* object) {
    VeskDomain* d = vesk_object_domain(select);
    VeskDomain* od = vesk_object_domain(object);
    if (!d || !od || !d->isActive()) return false;
    VeskAttribute* m = nullptr;
    if (ListOfVeskAttribute* members = d->allAttributes())
        for (uint32_t i = 0; !m && i < members->count(); ++i) {
            VeskAttribute* a = members->at(static_cast<int32_t>(i));
            VeskDomain* v = a ? a->domain() : nullptr;
            if (v && vesk_domain_node_type(v) != kVeskNodeSelect && od->typeIs(v)) m = a;
        }
    if (!m || !select->chooseAttribute(m)) return false;
    vesk_store_object(select->slotAddress(nullptr, 0), object, m->slotType());
    return true;
}

bool vesk_select_store(VeskObject* owner, VeskAttribute* selectAttribute, int32_t index, VeskObject* object) {
    VeskDomain* select = selectAttribute ? selectAttribute->domain() : nullptr;
    VeskSelectPath path;
    // A successful domain search always yields at least one level, so build below has something to
    // make.
    if (!owner || !object || !vesk_select_path_for_domain(select, vesk_object_domain(object), &path)) return false;
    VeskUnion* inner = nullptr;
    VeskUnion* outer = vesk_select_path_build(owner->section(), select, path, &inner);
    if (!outer) return false;
    vesk_store_object(inner->slotAddress(nullptr, 0), object, path.innermost()->slotType());
    // The owner's slot is written last, so when the path or the build fails the owner is left
    // untouched.
    vesk_store_object(vesk_owner_slot(owner, selectAttribute, index), outer, selectAttribute->slotType());
    return true;
}
