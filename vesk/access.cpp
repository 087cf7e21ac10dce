// Generic attribute access: getData and putData with conversion, the typed
// accessors that wrap them, the unset and foreign-reference tests, and the
// resolution of unresolved references on read.
//
// Contract of the two core operations:
// 1. The attribute is first bound to the object's domain (its own copy of
//    the same declared attribute); an attribute of another domain is
//    message 1006 and a failure.
// 2. Reading never hands out the unresolved marker: a slot holding it is
//    resolved through the object's external records, and a read that
//    cannot resolve fails with a null result, leaving the marker.
// 3. Writing marks a persistent object modified before it stores, copies
//    texts into the object's store, checks that an object stored into a
//    persistent object's slot is of the attribute's value domain, and
//    refuses the marker itself (1069); an external-reference record stored
//    into a slot becomes the object's own copy and the slot gets the marker.
#include <cstring>

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/external.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"

namespace {

// The holder a converted reference is read through (valid until the next
// read, like the conversion results).
void* g_referenceHolder = nullptr;

const char* nameOf(const VeskDomain* d) { return d && d->name() ? d->name() : ""; }
const char* nameOf(const VeskAttribute* a) { return a && a->name() ? a->name() : ""; }

// The object's own copy of the attribute; null with 1046 or 1006.
VeskAttribute* bindAttribute(VeskObject* o, VeskAttribute* attribute) {
    VeskDomain* d = vesk_object_domain(o);
    if (!d) {
        vesk_report(vesk_general_messages(), 1046, o->typeName());
        return nullptr;
    }
    VeskAttribute* bound = attribute->forDomain(d);
    if (!bound) vesk_report(vesk_general_messages(), 1006, nameOf(attribute->owner()), nameOf(attribute), nameOf(d));
    return bound;
}

// The class an object slot holds its values as; null when not a class.
VeskTypePtr* classOf(VeskTypePtr* cell) {
    VeskType* t = cell ? cell->get() : nullptr;
    return t && t->isClass() ? cell : nullptr;
}

template <typename T>
bool readAs(VeskObject* o, VeskAttribute* a, int32_t index, VeskTypePtr* cell, T* value) {
    void* out = nullptr;
    if (!o->getData(a, index, &out, cell) || !out) return false;
    std::memcpy(value, out, sizeof(T));
    return true;
}

template <typename T>
T readOr(VeskObject* o, VeskAttribute* a, int32_t index, VeskTypePtr* cell, T fallback) {
    T v;
    return readAs(o, a, index, cell, &v) ? v : fallback;
}

// The attribute of that name; 1005 when there is none.
VeskAttribute* namedAttribute(VeskObject* o, const char* name) {
    VeskAttribute* a = o->getAttribute(name);
    if (!a) vesk_report(vesk_general_messages(), 1005, nameOf(vesk_object_domain(o)), name ? name : "");
    return a;
}

bool isAggregate(VeskObject* o) { return o->isaType(&VeskAggregate::typePtr); }

}  // namespace

// ---- Core operations ------------------------------------------------------------

bool VeskObject::getData(VeskAttribute* attribute, int32_t index, void** out, VeskTypePtr* wanted) {
    if (VESK_NEVER(out == nullptr)) return false;
    *out = nullptr;
    if (!attribute) {
        vesk_report(vesk_general_messages(), 1043, "getData");
        return false;
    }
    VeskAttribute* a = bindAttribute(this, attribute);
    if (!a) return false;
    void* slot = slotAddress(a, index);
    VeskTypePtr* valueCell = a->slotType();
    VeskType* valueType = valueCell ? valueCell->get() : nullptr;
    if (!slot || !valueType) return false;
    if (valueType->isClass() && vesk_is_unresolved(*static_cast<void**>(slot)) && !resolveExternal(slot, a, index))
        return false;
    VeskType* wantedType = wanted ? wanted->get() : valueType;
    if (wantedType == valueType) {
        *out = slot;
        return true;
    }
    if (valueType->isClass()) {
        g_referenceHolder = valueType->typecast(*static_cast<void**>(slot), wanted);
        *out = &g_referenceHolder;
        return true;
    }
    *out = valueType->typecast(slot, wanted, nullptr, this);
    return *out != nullptr;
}

bool VeskObject::putData(VeskAttribute* attribute, int32_t index, const void* value, VeskTypePtr* given) {
    if (!attribute) {
        vesk_report(vesk_general_messages(), 1043, "putData");
        return false;
    }
    VeskAttribute* a = bindAttribute(this, attribute);
    if (!a) return false;
    // -1: after the last element of an aggregate; the one slot elsewhere.
    if (index == -1) index = isAggregate(this) ? static_cast<int32_t>(entries()) : 0;
    if (index < 0) {
        vesk_report(vesk_general_messages(), 1019, index, static_cast<int>(entries()));
        return false;
    }
    // A structure has one slot: resize reports 1035 and the write goes on.
    if (static_cast<uint32_t>(index) >= entries()) resize(static_cast<uint32_t>(index) + 1, -1);
    VeskTypePtr* targetCell = isPersistent() ? a->slotType() : slotType(a);
    VeskType* target = targetCell ? targetCell->get() : nullptr;
    VeskType* givenType = given ? given->get() : nullptr;
    if (!target) return false;
    if (!givenType) {
        vesk_error(vesk_general_messages(), "putData: no value type given for %s.%s", typeName(), nameOf(a));
        return false;
    }
    void* slot = slotAddress(a, index);
    if (!slot) return false;
    if (isPersistent()) modified();
    auto* objectSlot = static_cast<void**>(slot);

    if (target->isClass()) {
        if (givenType == vesk_external_type.get()) {
            if (!value) return false;
            auto* record = new VeskExternal;
            vesk_external_ref_copy(record, static_cast<const VeskExternal*>(value));
            record->attribute = a;
            // Reads look the record up by the index they read at: the
            // element's for an aggregate, 0 for every other slot.
            record->index = isAggregate(this) ? index : 0;
            vesk_external_ref_add(this, record);
            *objectSlot = vesk_unresolved_marker();
            return true;
        }
        void* pointer = value && givenType->isClass() ? *static_cast<void* const*>(value) : nullptr;
        if (givenType->isClass() && vesk_is_unresolved(pointer)) {
            vesk_report(vesk_general_messages(), 1069);
            return false;
        }
        if (!value || (givenType->isClass() && !pointer)) {
            *objectSlot = nullptr;
            return true;
        }
        if (givenType->isClass()) {
            VeskObject* object = givenType->asObject(pointer);
            VeskDomain* valueDomain = a->domain();
            if (isPersistent() && valueDomain && !(object && object->isa(valueDomain))) {
                vesk_report(vesk_general_messages(), 1013, nameOf(vesk_object_domain(object)), nameOf(valueDomain));
                return false;
            }
            void* stored = givenType == target ? pointer : givenType->typecast(pointer, targetCell);
            // A cast that failed (reported) stores nothing rather than null.
            if (!stored) return false;
            *objectSlot = stored;
            return true;
        }
        void* converted = givenType->typecast(const_cast<void*>(value), targetCell, nullptr, this);
        if (!converted) return false;
        *objectSlot = *static_cast<void**>(converted);
        return true;
    }

    if (!value) {
        vesk_error(vesk_general_messages(), "putData: no value given for %s.%s", typeName(), nameOf(a));
        return false;
    }
    if (givenType == target) {
        if (target->size > 8) return false;
        std::memcpy(slot, value, target->size);
    } else if (!givenType->typecast(const_cast<void*>(value), targetCell, slot, this)) {
        return false;
    }
    // A design never points into a caller's or a conversion's buffer.
    if (target->nodeType == kVeskNodeString || target->nodeType == kVeskNodeBinary) {
        auto* text = static_cast<char**>(slot);
        *text = storeText(*text);
    }
    return true;
}

// ---- Resolution ---------------------------------------------------------------------

bool VeskObject::resolveExternal(void* slot, VeskAttribute* attribute, int32_t index) {
    if (!isPersistent()) {
        vesk_report(vesk_general_messages(), 1055);
        return false;
    }
    if (!slot || !vesk_is_unresolved(*static_cast<void**>(slot))) return true;
    auto* m = static_cast<VeskExternalManager*>(findManager(kVeskExternalManagerCode));
    if (!m || !m->first) return false;
    VeskTypePtr* valueClass = nullptr;
    if (attribute)
        valueClass = classOf(slotType(attribute));
    else if (isAggregate(this))
        valueClass = classOf(static_cast<VeskAggregate*>(vesk_cast(this, &VeskAggregate::typePtr))->getElementTypePtr());
    vesk_external_ref_resolve_in(m->first, slot, attribute, index, valueClass, this);
    return !vesk_is_unresolved(*static_cast<void**>(slot));
}

void* VeskObject::resolveSlot(void* slot) {
    if (!slot) return nullptr;
    void* value = *static_cast<void**>(slot);
    if (!vesk_is_unresolved(value)) return value;
    if (!managers_) return nullptr;
    if (!resolveExternal(slot, getAttributeAt(slot), 0)) return nullptr;
    return *static_cast<void**>(slot);
}

// ---- Typed accessors -----------------------------------------------------------------

VeskObject* VeskObject::getObject(VeskAttribute* a, int32_t index) {
    return readOr<VeskObject*>(this, a, index, &VeskObject::typePtr, nullptr);
}

bool VeskObject::putObjectAttr(VeskAttribute* a, int32_t index, VeskObject* value) {
    return putData(a, index, &value, &VeskObject::typePtr);
}

VeskObject* VeskObject::getObjectByName(const char* name, int32_t index) {
    VeskAttribute* a = namedAttribute(this, name);
    return a ? getObject(a, index) : nullptr;
}

bool VeskObject::putObjectByName(const char* name, int32_t index, VeskObject* value) {
    VeskAttribute* a = namedAttribute(this, name);
    return a && putObjectAttr(a, index, value);
}

// The attribute-and-index pairs of one value type, stamped per type.
#define VESK_ATTRIBUTE_ACCESSORS(Name, T, cell, fallback)                          \
    T VeskObject::get##Name##Attr(VeskAttribute* a, int32_t index) {               \
        return readOr<T>(this, a, index, &cell, fallback);                         \
    }                                                                               \
    bool VeskObject::put##Name##Attr(VeskAttribute* a, int32_t index, T value) {  \
        return putData(a, index, &value, &cell);                                   \
    }

VESK_ATTRIBUTE_ACCESSORS(String, const char*, vesk_str_type, nullptr)
VESK_ATTRIBUTE_ACCESSORS(Binary, const char*, vesk_binary_str_type, nullptr)
VESK_ATTRIBUTE_ACCESSORS(Integer, int32_t, vesk_int_type, 0)
VESK_ATTRIBUTE_ACCESSORS(Double, double, vesk_double_type, 0.0)
VESK_ATTRIBUTE_ACCESSORS(Logical, uint8_t, vesk_logical_type, 0)
#undef VESK_ATTRIBUTE_ACCESSORS

const char* VeskObject::getString(const char* name, int32_t index) {
    VeskAttribute* a = namedAttribute(this, name);
    return a ? getStringAttr(a, index) : nullptr;
}

bool VeskObject::putString(const char* name, int32_t index, const char* text) {
    VeskAttribute* a = namedAttribute(this, name);
    return a && putStringAttr(a, index, text);
}

bool VeskObject::putStringAt(int32_t index, const char* text) { return putStringAttr(getAttribute(nullptr), index, text); }

double VeskObject::getDoubleAt(int32_t index) { return getDoubleAttr(getAttribute(nullptr), index); }

double VeskObject::getFloatAttr(VeskAttribute* a, int32_t index) {
    return readOr<float>(this, a, index, &vesk_float_type, 0.0f);
}

uint8_t VeskObject::getBooleanAttr(VeskAttribute* a, int32_t index) {
    return readOr<uint8_t>(this, a, index, &vesk_boolean_type, 0);
}

// ---- Tests of values -----------------------------------------------------------------

bool VeskObject::isUnset(VeskAttribute* a, int32_t index) {
    switch (vesk_attribute_node_type(a)) {
        case kVeskNodeInt:
        case kVeskNodeByte:
        case kVeskNodeShort:
        case kVeskNodeLong:
        case kVeskNodeUShort:
        case kVeskNodeUInt:
        case kVeskNodeULong:
        case kVeskNodeChar: {
            int32_t v;
            return readAs(this, a, index, &vesk_int_type, &v) && v == kVeskUnsetInt;
        }
        case kVeskNodeFloat:
        case kVeskNodeDouble: {
            double v;
            return readAs(this, a, index, &vesk_double_type, &v) && v == kVeskUnsetReal;
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical: {
            uint8_t v;
            return readAs(this, a, index, &vesk_logical_type, &v) && v == kVeskUnsetLogical;
        }
        case kVeskNodeString: return getStringAttr(a, index) == nullptr;
        case kVeskNodeBinary: return getBinaryAttr(a, index) == nullptr;
        case kVeskNodeEnum: {
            int32_t v;
            return readAs(this, a, index, &vesk_int_type, &v) && v == kVeskUnsetEnum;
        }
        case kVeskNodeEntity:
        case kVeskNodeSelect:
        case kVeskNodeAggregate:
        case kVeskNodeDesign: return getObject(a, index) == nullptr;
        default: return false;
    }
}

bool VeskObject::isForeignRef(VeskAttribute* attribute, int32_t index) {
    if (!attribute || !isPersistent() || vesk_attribute_node_type(attribute) < kVeskNodeEntity) return false;
    VeskDomain* d = vesk_object_domain(this);
    VeskAttribute* a = d ? attribute->forDomain(d) : nullptr;
    void* slot = a ? slotAddress(a, index) : nullptr;
    if (!slot) return false;
    void* value = *static_cast<void**>(slot);
    if (vesk_is_unresolved(value)) return true;
    if (!value) return false;
    VeskObject* object = a->asObject(value);
    return object && object->design() != design();
}
