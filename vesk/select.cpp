// Select values through the schema dictionary: reading and writing a
// select through its alternatives, and the operations on chains of nested
// selects (clear, wrap, accepts, find level, put nested).
//
// The chain operations work on the select domains' alternatives directly
// (each alternative's value domain, in attribute order); a select type
// graph, when a schema has one, gives the same answers and is not needed.
// Select types do not nest cyclically in a sound schema; the walks are
// bounded anyway so that malformed data cannot recurse without end.
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/messages.h"
#include "vesk/trash.h"
#include "vesk/union.h"

namespace {

constexpr int kMaxNesting = 32;

VeskUnion* asUnion(VeskObject* o) {
    return o && o->isaType(&VeskUnion::typePtr) ? static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr))
                                                : nullptr;
}

ListOfVeskAttribute* alternativesOf(VeskDomain* d) { return d && d->checkActive() ? d->allAttributes() : nullptr; }

// The select held by the chosen alternative when its value domain is a
// select; null otherwise.
VeskUnion* nestedSelect(VeskUnion* s) {
    VeskAttribute* a = s->chosenAttribute();
    if (!a || !vesk_is_select(a->domain())) return nullptr;
    VeskUnion* nested = asUnion(s->getObject(a, 0));
    return nested == s ? nullptr : nested;
}

VeskUnion* wrap(VeskDomain* d, VeskObject* o, int depth);

// A new select of the domain (in o's design) holding v through a; null
// (and nothing left behind) when that fails.
VeskUnion* makeHolding(VeskDomain* d, VeskAttribute* a, VeskObject* o, VeskObject* v) {
    VeskObject* made = d->newObject(o->design());
    VeskUnion* s = asUnion(made);
    if (s && s->putObjectAttr(a, 0, v)) return s;
    delete made;
    return nullptr;
}

VeskUnion* wrap(VeskDomain* d, VeskObject* o, int depth) {
    if (!d || !o || depth > kMaxNesting) return nullptr;
    ListOfVeskAttribute* alternatives = alternativesOf(d);
    if (!alternatives) return nullptr;
    for (uint32_t i = 0; i < alternatives->count(); ++i) {
        VeskAttribute* a = alternatives->at(static_cast<int32_t>(i));
        VeskDomain* v = a->domain();
        if (v && o->isa(v)) return makeHolding(d, a, o, o);
    }
    for (uint32_t i = 0; i < alternatives->count(); ++i) {
        VeskAttribute* a = alternatives->at(static_cast<int32_t>(i));
        VeskDomain* v = a->domain();
        if (!vesk_is_select(v)) continue;
        if (VeskUnion* nested = wrap(v, o, depth + 1)) {
            if (VeskUnion* s = makeHolding(d, a, o, nested)) return s;
            delete nested;
            return nullptr;
        }
    }
    return nullptr;
}

bool accepts(VeskDomain* d, VeskDomain* t, int depth) {
    if (!d || !t || depth > kMaxNesting) return false;
    ListOfVeskAttribute* alternatives = alternativesOf(d);
    if (!alternatives) return false;
    for (uint32_t i = 0; i < alternatives->count(); ++i)
        if (VeskDomain* v = alternatives->at(static_cast<int32_t>(i))->domain(); v && t->typeIs(v)) return true;
    for (uint32_t i = 0; i < alternatives->count(); ++i)
        if (VeskDomain* v = alternatives->at(static_cast<int32_t>(i))->domain();
            vesk_is_select(v) && accepts(v, t, depth + 1))
            return true;
    return false;
}

VeskUnion* findLevel(VeskUnion* s, VeskDomain* t, int depth) {
    if (!s || !t || depth > kMaxNesting) return nullptr;
    if (VeskAttribute* a = s->chosenAttribute()) {
        VeskDomain* v = a->domain();
        if (v && t->typeIs(v)) return s;
        if (VeskUnion* nested = nestedSelect(s))
            if (VeskUnion* found = findLevel(nested, t, depth + 1)) return found;
    }
    return accepts(vesk_object_domain(s), t, 0) ? s : nullptr;
}

}  // namespace

// ---- Reading and writing through alternatives ------------------------------------------

bool VeskUnion::getData(VeskAttribute* attribute, int32_t index, void** out, VeskTypePtr* wanted) {
    if (VESK_NEVER(out == nullptr)) return false;
    *out = nullptr;
    VeskAttribute* chosen = chosenAttribute();
    if (!attribute || !chosen || attribute->declaration() != chosen->declaration()) {
        const char* chosenText = chosen ? chosen->name() : chosenName();
        vesk_report(vesk_general_messages(), 1074, chosenText ? chosenText : "NULL",
                    attribute && attribute->name() ? attribute->name() : "NULL");
        return false;
    }
    return VeskObject::getData(chosen, index, out, wanted);
}

bool VeskUnion::putData(VeskAttribute* attribute, int32_t index, const void* value, VeskTypePtr* given) {
    // The slot starts clean for the new value; a failed write puts the old
    // one back.
    const uint64_t old = value_;
    value_ = 0;
    if (!VeskObject::putData(attribute, index, value, given)) {
        value_ = old;
        return false;
    }
    // The base bound the attribute: the domain is there and has it. The
    // value just written stays (no clearing choice).
    VeskAttribute* own = attribute->forDomain(vesk_object_domain(this));
    chosen_ = own ? alternative(own->name()) : nullptr;
    chosenAttribute_ = own;
    return true;
}

// ---- Chains ----------------------------------------------------------------------------

void vesk_select_clear(VeskUnion* select) {
    if (!select) return;
    VeskUnion* level = select;
    for (int depth = 0; level && depth <= kMaxNesting; ++depth) {
        VeskUnion* nested = nestedSelect(level);
        if (!nested) break;
        level->chooseAttribute(nullptr);  // clears the value with the choice
        vesk_delete(nested);
        level = nested;
    }
    select->chooseAttribute(nullptr);
}

VeskUnion* vesk_select_wrap(VeskDomain* selectDomain, VeskObject* object) { return wrap(selectDomain, object, 0); }

bool vesk_select_accepts(VeskDomain* selectDomain, VeskDomain* domain) { return accepts(selectDomain, domain, 0); }

VeskUnion* vesk_select_find_level(VeskUnion* select, VeskDomain* domain) { return findLevel(select, domain, 0); }

bool vesk_select_put_nested(VeskUnion* select, VeskObject* object) {
    if (!select || !object) return false;
    VeskUnion* level = findLevel(select, vesk_object_domain(object), 0);
    if (!level) return false;
    vesk_select_clear(level);
    ListOfVeskAttribute* alternatives = alternativesOf(vesk_object_domain(level));
    if (!alternatives) return false;
    for (uint32_t i = 0; i < alternatives->count(); ++i) {
        VeskAttribute* a = alternatives->at(static_cast<int32_t>(i));
        if (VeskDomain* v = a->domain(); v && object->isa(v)) return level->putObjectAttr(a, 0, object);
    }
    for (uint32_t i = 0; i < alternatives->count(); ++i) {
        VeskAttribute* a = alternatives->at(static_cast<int32_t>(i));
        if (!vesk_is_select(a->domain())) continue;
        if (VeskUnion* nested = wrap(a->domain(), object, 1)) {
            if (level->putObjectAttr(a, 0, nested)) return true;
            delete nested;
            return false;
        }
    }
    return false;
}
