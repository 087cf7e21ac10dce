// Combination domains: reducing a set of entity types to its most specific
// members, finding the combination domain that exists for them, or making
// one.
#include "vesk/andor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "vesk/design.h"
#include "vesk/strings.h"

namespace {

// The aggregate's element at i as a domain; null for anything else.
VeskDomain* memberAt(VeskAggregate* domains, uint32_t i) {
    void* raw = domains->getRaw(i);
    VeskTypePtr* cell = domains->getElementTypePtr();
    // The element type decides how a raw cell becomes an object; when the aggregate has no class
    // element type, the raw value is read as a plain VeskObject.
    VeskType* t = cell && cell->get() && cell->get()->isClass() ? cell->get() : VeskObject::typePtr.get();
    VeskObject* o = raw ? t->asObject(raw) : nullptr;
    // Null cells, unresolved references and non-domain objects give null, so the callers skip them
    // rather than fail.
    if (!o || vesk_is_unresolved(o) || !o->isaType(&VeskDomain::typePtr)) return nullptr;
    return static_cast<VeskDomain*>(vesk_cast(o, &VeskDomain::typePtr));
}

// Gives an empty name for a null or nameless domain, so sorting and name joining never see null.
const char* nameOf(const VeskDomain* d) { return d && d->name() ? d->name() : ""; }

}  // namespace

void vesk_andor_leaf_domains(VeskAggregate* domains, ListOfVeskDomain* out) {
    if (!out) return;
    out->emptyTransient();
    if (!domains) return;
    std::vector<VeskDomain*> leaves;
    for (uint32_t i = 0; i < domains->count(); ++i) {
        VeskDomain* m = memberAt(domains, i);
        // Skipping domains already kept means a domain the aggregate holds twice is listed once.
        if (!m || std::find(leaves.begin(), leaves.end(), m) != leaves.end()) continue;
        bool leaf = true;
        for (uint32_t j = 0; j < domains->count() && leaf; ++j) {
            VeskDomain* other = memberAt(domains, j);
            // A member stops being a leaf as soon as it reports another member as a subtype; with
            // {feature, boss} where feature->hasSubtype(boss) holds, only boss stays.
            if (other && other != m && m->hasSubtype(other)) leaf = false;
        }
        if (leaf) leaves.push_back(m);
    }
    // Sorting by name makes the result independent of the aggregate's order, so the same set is
    // always compared and named the same way.
    std::sort(leaves.begin(), leaves.end(),
              [](VeskDomain* a, VeskDomain* b) { return vesk_strcasecmp(nameOf(a), nameOf(b)) < 0; });
    for (VeskDomain* d : leaves) out->append(d);
}

VeskDomain* vesk_andor_find(VeskAggregate* domains, ListOfVeskDomain* out, VeskDesign* design) {
    if (!out) return nullptr;
    vesk_andor_leaf_domains(domains, out);
    const uint32_t n = out->count();
    if (n == 0) return nullptr;
    VeskDomain* first = out->at(0);
    if (n == 1) return first;
    // Candidates come only from the first leaf's direct subtypes, since a matching combination
    // must list that leaf among its direct supertypes; an inactive first leaf yields none.
    ListOfVeskDomain* subtypes = first && first->checkActive() ? first->directSubtypes() : nullptr;
    for (uint32_t i = 0; subtypes && i < subtypes->count(); ++i) {
        VeskDomain* c = subtypes->at(static_cast<int32_t>(i));
        if (!c || (design && c->design() != design) || !c->isComplex()) continue;
        ListOfVeskDomain* supers = c->directSupertypes();
        // The leaves are distinct, so a count of n with every leaf held means the supertypes are
        // exactly the leaves.
        if (!supers || supers->count() != n) continue;
        bool all = true;
        for (uint32_t j = 0; j < n && all; ++j) all = supers->holds(out->at(static_cast<int32_t>(j)));
        if (all) return c;
    }
    return nullptr;
}

VeskDomain* vesk_andor_make(ListOfVeskDomain* members, VeskDesign* design) {
    const uint32_t n = members ? members->count() : 0;
    if (n == 0) return nullptr;
    std::string name;
    for (uint32_t i = 0; i < n; ++i) {
        // Members a, b and c give a_and_b_and_c.
        if (i) name += "_and_";
        name += nameOf(members->at(static_cast<int32_t>(i)));
    }
    // A design that is not a schema design is passed over for the first member's design, or none
    // when that member is null.
    VeskDesign* home = design && design->isSchemaDesign() ? design : members->at(0) ? members->at(0)->design() : nullptr;
    auto* d = vesk_make_in_design<VeskDomain>(home, nullptr);
    if (!d) return nullptr;
    d->setName(name.c_str());
    d->setComplex(true);
    for (uint32_t i = 0; i < n; ++i) d->addSupertype(members->at(static_cast<int32_t>(i)));
    d->activate();
    // Refinements the members' attributes carry hold for the combination.
    for (uint32_t i = 0; d->isActive() && i < n; ++i) {
        VeskDomain* s = members->at(static_cast<int32_t>(i));
        ListOfVeskAttribute* all = s && s->isActive() ? s->allAttributes() : nullptr;
        for (uint32_t j = 0; all && j < all->count(); ++j) {
            VeskAttribute* a = all->at(static_cast<int32_t>(j));
            if (!a->refinement()) continue;
            VeskAttribute* own = d->findAttribute(a);
            // A refinement already on d is kept, so when several members refine one attribute, the
            // first in sorted order wins.
            if (own && !own->refinement()) own->setRefinement(a->refinement(), a->isDerived());
        }
    }
    return d;
}

VeskDomain* vesk_andor_domain(VeskAggregate* domains, VeskDesign* design, int32_t* made) {
    ListOfVeskDomain members(0);
    VeskDomain* d = vesk_andor_find(domains, &members, design);
    // With one leaf the find already returned it; making happens only for two or more leaves with
    // no existing combination.
    const bool make = !d && members.count() > 0;
    if (make) d = vesk_andor_make(&members, design);
    if (made) *made = make && d ? 1 : 0;
    return d;
}

VeskDomain* vesk_andor_domain_default(void*, VeskAggregate* domains) { return vesk_andor_domain(domains, nullptr, nullptr); }
