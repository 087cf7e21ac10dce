// Binding run-time types to schema-dictionary domains: the binder that
// VeskType::domain runs on first need, the schema design of a type, and the
// generation of domains a schema lacks.
//
// A type is looked up by name (ignoring case) in the name table of its
// schema design; a schema that lacks it gets a domain generated from the
// type's own description, which is also how the built-in schema is filled.
//
// Invariants:
// 1. A type is bound at most once until its domain is destroyed
//    (VeskType::forgetDomain).
// 2. A type whose binding is in progress answers null to a nested request
//    (only the domain of VeskDomain itself asks for itself while it is
//    made; that object is moved into its proper extent afterwards).
// 3. Domains generated while bindings nest are activated together when the
//    outermost binding ends, so that no domain is activated before the
//    domains it needs have been filled.
#include <cstring>

#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/messages.h"
#include "vesk/services.h"

namespace {

VeskVectorOf<VeskType*>& inProgress() {
    static auto* v = new VeskVectorOf<VeskType*>;
    return *v;
}

VeskVectorOf<VeskDomain*>& generated() {
    static auto* v = new VeskVectorOf<VeskDomain*>;
    return *v;
}

bool isInProgress(VeskType* t) {
    for (VeskType* x : inProgress())
        if (x == t) return true;
    return false;
}

int g_schemaDepth = 0;

const char* designName(VeskDesign* d) { return d && d->name() ? d->name() : ""; }

VeskDesign* findSchema(const char* name) {
    if (vesk_services().findDesign) return vesk_services().findDesign(name);
    return vesk_design_in_memory(name);
}

// The binding's value type's domain must be a value domain of the domain's
// attributes (or a subtype of one); names must name attributes.
void checkBindings(VeskType* t, VeskDomain* d) {
    if (!d->isActive()) return;  // checked against attributes, which need activation
    ListOfVeskAttribute* all = d->allAttributes();
    if (!all) return;
    const bool aggregate = d->cachedNodeType() == kVeskNodeAggregate;
    for (VeskBinding* b : t->ownBindings) {
        if (aggregate) {
            VeskType* vt = b->valueType ? b->valueType->get() : nullptr;
            VeskDomain* vd = vt ? vt->domain() : nullptr;
            bool found = false;
            for (uint32_t i = 0; i < all->count() && !found; ++i) {
                VeskDomain* v = all->at(static_cast<int32_t>(i))->domain();
                found = v && vd && (v == vd || (vd->isActive() && v->isActive() && vd->typeIs(v)));
            }
            if (!found)
                vesk_warning(vesk_general_messages(), "VeskType %s: no aggregate element type '%s' in domain %s.",
                             t->displayName(), vt ? vt->displayName() : "<no-name>", vesk_str_or(d->name(), ""));
        } else if (!d->findTypeAttribute(b->name.text() ? b->name.text() : "")) {
            vesk_warning(vesk_general_messages(), "VeskType %s: No attribute named '%s' in domain %s, ignored.",
                         t->displayName(), vesk_str_or(b->name.text(), ""), vesk_str_or(d->name(), ""));
        }
    }
}

// Domains made before the domain of VeskDomain existed lie in extents
// without a domain; once it exists they move into its extents.
void adoptEarlyDomains(VeskDesign* design, VeskDomain* domainOfDomains) {
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next())
        for (VeskExtent* e = s->firstExtent(); e;) {
            VeskExtent* next = e->nextInSection;
            if (!e->domain) {
                VeskExtent* target = VeskExtent::find(s, domainOfDomains);
                for (VeskObject* o = e->first; o;) {
                    VeskObject* after = o->nextInExtent();
                    if (o->isaType(&VeskDomain::typePtr)) vesk_move_to_extent(o, target);
                    o = after;
                }
            }
            e = next;
        }
}

VeskDomain* bindTypeDomain(VeskType* t) {
    if (t->boundDomain) return t->boundDomain;
    if (isInProgress(t)) return nullptr;
    VeskDesign* schema = t->schemaDesign();
    if (!schema) return nullptr;
    DictionaryOfVeskObject* table = schema->nameTable();
    if (!table) return nullptr;
    inProgress().append(t);
    const bool flag = table->isCaseSensitive();
    table->caseSensitive(false);
    VeskObject* o = t->name.text() ? table->get(t->name.text()) : nullptr;
    table->caseSensitive(flag);
    if (o && o->isaType(&VeskDomain::typePtr)) {
        t->boundDomain = static_cast<VeskDomain*>(vesk_cast(o, &VeskDomain::typePtr));
    } else {
        vesk_warning(vesk_general_messages(), "VeskDomain '%s[%s]' not found", designName(schema), t->displayName());
    }
    const bool found = t->boundDomain != nullptr;
    if (!found) {
        t->generateDomain(schema);
        t->fillDomain();
        if (t->boundDomain) generated().append(t->boundDomain);
    }
    inProgress().remove(t);
    if (inProgress().empty() && !generated().empty()) {
        // Activate in generation order; take the list first, activation may
        // bind (and generate) again.
        VeskVectorOf<VeskDomain*> batch(std::move(generated()));
        for (VeskDomain* g : batch) g->activate();
    }
    if (found) checkBindings(t, t->boundDomain);
    return t->boundDomain;
}

}  // namespace

VeskDesign* VeskType::schemaDesign() {
    vesk_start_library();
    if (boundDomain) return boundDomain->design();
    if (!schemaName) {
        const VeskBinding* element = nullptr;
        if (isa(&VeskAggregate::typePtr)) {
            if (allBindings.count) element = allBindings[0];
        } else if (isa(&VeskDictionary::typePtr)) {
            for (VeskBinding* b : allBindings)
                if (b->name.text() && std::strcmp(b->name.text(), "listOfValues") == 0) {
                    element = b;
                    break;
                }
            if (!element)
                vesk_warning(vesk_general_messages(), "Dictionary instance variable '%s::listOfValues' not found",
                             displayName());
        }
        if (element) {
            VeskType* valueType = element->valueType ? element->valueType->get() : nullptr;
            VeskDesign* s = nullptr;
            // Element chains are short; the bound guards a malformed cycle.
            if (valueType && valueType != this && g_schemaDepth < 32) {
                ++g_schemaDepth;
                s = valueType->schemaDesign();
                --g_schemaDepth;
            }
            if (!s || s != vesk_default_schema() || builtin != 0) return s;
            schemaName = "tarnbolt_extensions";
        }
    }
    VeskDesign* result = schemaName ? findSchema(schemaName) : vesk_current_design();
    if (result) return result;
    if (name.text() && *name.text()) {
        vesk_error(vesk_general_messages(), "Couldn't open schema '%s'\n", vesk_str_or(schemaName, ""));
        vesk_error(vesk_general_messages(), "Could not acquire domain %s[%s]\n", vesk_str_or(schemaName, ""),
                   name.text());
        return nullptr;
    }
    vesk_warning(vesk_general_messages(), "Class Name is NULL.");
    if (vesk_library_ready()) {
        vesk_error(vesk_general_messages(), "Couldn't open schema '%s'\n", vesk_str_or(schemaName, ""));
        vesk_error(vesk_general_messages(), "Could not acquire domain %s[%s]\n", vesk_str_or(schemaName, ""), "");
    } else {
        vesk_fatal(vesk_general_messages(), "Possible database operation within static constructor.");
    }
    return nullptr;
}

void VeskType::generateDomain(VeskDesign* design) {
    if (boundDomain || !design) return;
    if (design != vesk_default_schema())
        vesk_report(vesk_general_messages(), 1031, designName(design), displayName());
    else if (builtin == 0)
        vesk_report(vesk_general_messages(), 1052, displayName());
    VeskDomain* d = vesk_make_in_design<VeskDomain>(design, nullptr);
    if (!d) return;
    if (boundDomain) {
        // Making the object bound this type already (the domain of
        // VeskDomain itself, generated while its first object was made).
        delete d;
        return;
    }
    boundDomain = d;
    if (cell == &VeskDomain::typePtr) adoptEarlyDomains(design, d);
    if (builtin != 0) d->setOid(builtin);
}

void vesk_generate_domains(VeskDesign* design, const char* schemaName) {
    if (!design || !schemaName) return;
    auto ofSchema = [&](VeskType* t) { return t && t->schemaName && std::strcmp(t->schemaName, schemaName) == 0; };
    for (uint32_t i = 0; i < vesk_type_count(); ++i)
        if (VeskType* t = vesk_type_at(i); ofSchema(t)) t->generateDomain(design);
    for (uint32_t i = 0; i < vesk_type_count(); ++i)
        if (VeskType* t = vesk_type_at(i); ofSchema(t)) t->fillDomain();
    for (uint32_t i = 0; i < vesk_type_count(); ++i)
        if (VeskType* t = vesk_type_at(i); ofSchema(t) && t->boundDomain) t->boundDomain->activate();
}

void VeskType::fillDomain() {
    VeskDomain* d = boundDomain;
    if (!d || d->isActive()) return;
    d->setName(name.text());
    d->setComplex(complex != 0);
    if (nodeType != kVeskNodeUnset) d->nodeType(nodeType);
    for (VeskBaseRecord* rec : supertypes) {
        VeskType* base = rec->base ? rec->base->get() : nullptr;
        if (VeskDomain* s = base && base != this ? base->domain() : nullptr) d->addSupertype(s);
    }
    for (VeskBinding* b : ownBindings) {
        VeskType* vt = b->valueType ? b->valueType->get() : nullptr;
        d->addAttribute(b->name.text(), vt ? vt->domain() : nullptr);
    }
    d->setValueSize(isClass() ? 8 : size);
}

VeskDomain* vesk_bind_type_domain(VeskType* type) { return type ? bindTypeDomain(type) : nullptr; }
