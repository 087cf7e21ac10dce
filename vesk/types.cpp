// The run-time type registry: registration, completion, lookup and casts.
//
// Invariants:
// 1. Registration only records (name, size, prototype, callbacks); the
//    describe callbacks run all together at completion, in registration
//    order, so a describe callback may name any type registered at load.
// 2. Completion runs once per process; the flag is set before the first
//    describe callback, so that describe callbacks may call
//    VeskTypePtr::get on their own and other cells.
// 3. A name indexed twice keeps the later type; both stay in the type list.
// 4. Types, base records and bindings are never freed.
#include "vesk/types.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "vesk/messages.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/strings.h"

namespace vesk_detail {
bool g_typesComplete = false;
}

namespace {

struct Registry {
    VeskVectorOf<VeskTypePtr*> cells;
    VeskVectorOf<VeskType*> types;
    std::unordered_map<std::string, uint32_t> exact;
    std::unordered_map<std::string, uint32_t> folded;  // ASCII lower case
};

// Made on first registration and never freed (process-wide state).
Registry* g_registry = nullptr;
bool g_ready = false;
VeskDomainBinder g_binder = nullptr;

// One static scratch cell for casts without an output buffer.
alignas(8) unsigned char g_scratch[8];

std::string foldAscii(const char* s) {
    std::string r(s);
    vesk_strlower(r.data());
    return r;
}

void indexName(const char* name, uint32_t position) {
    g_registry->exact[name] = position;
    g_registry->folded[foldAscii(name)] = position;
}

// The type's position in the type list; appends it when missing.
uint32_t positionOf(VeskType* t) {
    for (uint32_t i = 0; i < g_registry->types.count; ++i)
        if (g_registry->types[i] == t) return i;
    g_registry->types.append(t);
    return g_registry->types.count - 1;
}

// Copies each base's own bindings into the type's all bindings.
void inheritBindings(VeskType* t) {
    if (t->bases.empty()) return;
    VeskType* first = t->bases[0]->base->peek();
    const bool enumeration = first && first->cell == &vesk_enum_type;
    if (enumeration) t->nodeType = kVeskNodeEnum;
    for (VeskBaseRecord* rec : t->bases) {
        VeskType* base = rec->base->peek();
        if (!base || base->ownBindings.empty()) continue;
        int32_t shift = rec->offset;
        if (!enumeration) {
            // The base's offsets are relative to its VeskObject part in its
            // own prototype; make them relative to this class's VeskObject
            // part: base part -> base start -> our start -> our VeskObject.
            VeskObject* baseObj = base->prototypeObject();
            VeskObject* ownObj = t->prototypeObject();
            if (!baseObj || !ownObj) continue;
            shift += static_cast<int32_t>(reinterpret_cast<char*>(baseObj) - static_cast<char*>(base->prototypeStart));
            shift += static_cast<int32_t>(static_cast<char*>(t->prototypeStart) - reinterpret_cast<char*>(ownObj));
        }
        for (VeskBinding* b : base->ownBindings)
            t->allBindings.append(new VeskBinding{b->name, b->valueType, b->owner, b->offset + shift});
    }
}

// Node type from the first supertype that has one, resolving recursively.
VeskNodeType resolveNodeType(VeskType* t, int depth) {
    if (t->nodeType != kVeskNodeUnset || depth > 64) return t->nodeType;
    for (VeskBaseRecord* rec : t->supertypes) {
        VeskType* s = rec->base->peek();
        if (!s) continue;
        VeskNodeType n = resolveNodeType(s, depth + 1);
        if (n != kVeskNodeUnset) {
            t->nodeType = n;
            break;
        }
    }
    return t->nodeType;
}

// The schema of the type, or of the innermost element type of an aggregate
// without one.
const char* effectiveSchema(VeskType* t, int depth) {
    if (!t || depth > 64) return nullptr;
    if (t->schemaName) return t->schemaName;
    if (t->nodeType == kVeskNodeAggregate && !t->ownBindings.empty())
        return effectiveSchema(t->ownBindings[0]->valueType->peek(), depth + 1);
    return nullptr;
}

// A 1-, 2- or 4-byte integer widened by its signedness; ok false for any
// other size.
int64_t readInteger(const void* p, uint32_t size, bool isSigned, bool* ok) {
    *ok = size == 1 || size == 2 || size == 4;
    if (!*ok) return 0;
    uint32_t raw = 0;
    std::memcpy(&raw, p, size);  // little-endian: the low bytes
    const uint32_t signBit = 1u << (8 * size - 1);
    if (size < 4) raw &= (signBit << 1) - 1;
    if (isSigned && (raw & signBit)) return static_cast<int64_t>(raw) - (int64_t{signBit} << 1);
    return raw;
}

bool isIntegerKind(VeskNodeType n) {
    switch (n) {
        case kVeskNodeChar:
        case kVeskNodeShort:
        case kVeskNodeInt:
        case kVeskNodeLong:
        case kVeskNodeByte:
        case kVeskNodeUShort:
        case kVeskNodeUInt:
        case kVeskNodeULong: return true;
        default: return false;
    }
}

bool isUnsignedKind(VeskNodeType n) {
    return n == kVeskNodeByte || n == kVeskNodeUShort || n == kVeskNodeUInt || n == kVeskNodeULong;
}

}  // namespace

// ---- Registration -------------------------------------------------------

VeskType* vesk_register_type_record(VeskTypePtr* cell, const char* name, uint32_t size) {
    if (g_ready) {
        vesk_report(vesk_general_messages(), 1065);
        return nullptr;
    }
    if (VESK_NEVER(cell == nullptr)) return nullptr;
    if (!g_registry) g_registry = new Registry;
    g_registry->cells.append(cell);
    auto* t = new VeskType;
    t->cell = cell;
    cell->type_ = t;
    t->name.assign(name);
    t->size = size;
    g_registry->types.append(t);
    if (name) indexName(name, g_registry->types.count - 1);
    return t;
}

VeskType* vesk_new_unregistered_type(const char* name, uint32_t size) {
    // Kept in a list of their own: like registered types they are never
    // freed, since attributes may still name them after their domain goes.
    static auto* made = new VeskVectorOf<VeskType*>;
    auto* cell = new VeskTypePtr;
    auto* t = new VeskType;
    made->append(t);
    t->cell = cell;
    cell->type_ = t;
    t->name.assign(name);
    t->size = size;
    return t;
}

VeskType* vesk_register_class(VeskTypePtr* cell, const char* name, uint32_t size, VeskObject* prototype,
                              VeskCreateFn create, VeskDescribeFn describe, VeskCastFn cast) {
    VeskType* t = vesk_register_type_record(cell, name, size);
    if (!t) return nullptr;
    t->protoObject = prototype;
    t->prototypeStart = prototype ? prototype->objectStart() : nullptr;
    t->create = create;
    t->describe = describe;
    t->cast = cast;
    return t;
}

VeskType* vesk_register_primitive(VeskTypePtr* cell, const char* name, uint32_t size, VeskDescribeFn describe,
                                  VeskConvertFn convert) {
    VeskType* t = vesk_register_type_record(cell, name, size);
    if (!t) return nullptr;
    t->describe = describe;
    if (convert) t->conversions.append(convert);
    return t;
}

bool vesk_library_ready() { return g_ready; }
void vesk_library_set_ready(bool ready) { g_ready = ready; }

VeskDomainBinder vesk_set_domain_binder(VeskDomainBinder binder) {
    VeskDomainBinder old = g_binder;
    g_binder = binder;
    return old;
}

// ---- Completion ---------------------------------------------------------

void vesk_complete_types() {
    if (vesk_detail::g_typesComplete || !g_registry || g_registry->cells.empty()) return;
    vesk_detail::g_typesComplete = true;
    Registry& r = *g_registry;
    // Describe callbacks may not register types, but a late registration
    // (after completion, before readiness) must not be described: iterate
    // over the count taken now.
    const uint32_t cellCount = r.cells.count;
    for (uint32_t i = 0; i < cellCount; ++i) {
        VeskType* t = r.cells[i]->peek();
        if (t && t->describe) t->describe(r.cells[i]);
    }
    const uint32_t typeCount = r.types.count;
    for (uint32_t i = 0; i < typeCount; ++i) inheritBindings(r.types[i]);
    for (uint32_t i = 0; i < typeCount; ++i) resolveNodeType(r.types[i], 0);
    for (uint32_t i = 0; i < typeCount; ++i) {
        VeskType* t = r.types[i];
        const char* schema = effectiveSchema(t, 0);
        if (!schema || !t->name.text()) continue;
        std::string q = std::string(schema) + "." + t->name.text();
        t->qualifiedName.assign(q.c_str());
        indexName(q.c_str(), positionOf(t));
    }
}

// ---- Lookup -------------------------------------------------------------

VeskType* vesk_type_find(const char* name) {
    if (!g_registry || !name) return nullptr;
    auto it = g_registry->exact.find(name);
    return it == g_registry->exact.end() ? nullptr : g_registry->types[it->second];
}

VeskType* vesk_type_find_nocase(const char* name) {
    if (!g_registry || !name) return nullptr;
    auto it = g_registry->folded.find(foldAscii(name));
    return it == g_registry->folded.end() ? nullptr : g_registry->types[it->second];
}

uint32_t vesk_type_count() { return g_registry ? g_registry->types.count : 0; }

VeskType* vesk_type_at(uint32_t position) {
    return g_registry && position < g_registry->types.count ? g_registry->types[position] : nullptr;
}

const char* vesk_str_or(const char* a, const char* b) { return a ? a : b; }

VeskObject* vesk_identity_cast(void* instance) { return static_cast<VeskObject*>(instance); }

void* vesk_cast(VeskObject* object, VeskTypePtr* target) {
    if (!object) return nullptr;
    // An instance viewed as its own class is the complete instance.
    if (object->getTypePtr() == target) return object->objectStart();
    VeskType* t = object->getTypePtr()->get();
    if (VESK_NEVER(t == nullptr)) return nullptr;
    char* start = static_cast<char*>(object->objectStart());
    if (target && target == t->lastCastTarget) return start + t->lastCastOffset;
    void* view = t->typecast(start, target);
    // Without converters a class's view is a fixed base offset: keep it.
    if (view && t->isClass() && t->conversions.count == 0) {
        t->lastCastTarget = target;
        t->lastCastOffset = static_cast<char*>(view) - start;
    }
    return view;
}

// ---- VeskType -------------------------------------------------------------

bool VeskType::isa(VeskTypePtr* c) const {
    if (!c) return false;
    VeskType* wanted = c->peek();
    if (wanted == this) return true;
    for (VeskBaseRecord* rec : bases)
        if (rec->base == c || (wanted && rec->base->peek() == wanted)) return true;
    return false;
}

const char* VeskType::displayName() const { return name.text() ? name.text() : "<no-name>"; }

VeskBinding* VeskType::findBinding(const char* bindingName, VeskTypePtr* owner) const {
    if (!bindingName) return nullptr;
    for (VeskBinding* b : allBindings)
        if (b->owner == owner && b->name.text() && vesk_strcasecmp(b->name.text(), bindingName) == 0) return b;
    return nullptr;
}

VeskObject* VeskType::prototypeObject() {
    if (!protoObject && prototypeStart && cast) protoObject = cast(prototypeStart);
    if (!protoObject) vesk_report(vesk_general_messages(), 1054, displayName());
    return protoObject;
}

VeskObject* VeskType::asObject(void* instance) const {
    if (!instance) return nullptr;
    if (vesk_is_unresolved(instance)) return static_cast<VeskObject*>(instance);
    return cast ? cast(instance) : nullptr;
}

VeskObject* VeskType::newInstanceIn(VeskDesignSection* section, VeskDomain* d, uint32_t capacity) {
    if (!create) {
        vesk_report(vesk_general_messages(), 1048, displayName());
        return nullptr;
    }
    return create(section, d, capacity);
}

VeskDomain* VeskType::domain() {
    if (!boundDomain && g_binder) boundDomain = g_binder(this);
    return boundDomain;
}

VeskType* VeskType::addBase(VeskTypePtr* own, VeskTypePtr* base, int32_t offset) {
    if (!base || base == cell || base->peek() == this) return this;
    for (VeskBaseRecord* rec : bases)
        if (rec->base == base) return this;
    bases.append(new VeskBaseRecord{base, own, offset, 0});
    return this;
}

namespace {

// Appends the base's record to the supertypes with the flag; nothing when
// the base was not added.
void markSupertype(VeskType* t, VeskTypePtr* base, uint8_t flag) {
    for (VeskBaseRecord* rec : t->bases)
        if (rec->base == base) {
            rec->supertype = flag;
            t->supertypes.append(rec);
            return;
        }
}

}  // namespace

VeskType* VeskType::addImplementationBase(VeskTypePtr* base) {
    markSupertype(this, base, 0);
    return this;
}

VeskType* VeskType::addSupertype(VeskTypePtr* base) {
    markSupertype(this, base, 1);
    return this;
}

VeskType* VeskType::setSchema(const char* schema) {
    schemaName = schema;
    return this;
}

VeskType* VeskType::setAbstractCombination() {
    complex = 1;
    return this;
}

VeskType* VeskType::setBuiltin(uint32_t number, VeskNodeType node) {
    if (number != 0) builtin = number;
    nodeType = node;
    if (!schemaName) schemaName = "tarnbolt3_0";
    return this;
}

VeskType* VeskType::addAttribute(VeskTypePtr* valueType, const char* attrName, const void* storage) {
    VeskObject* obj = prototypeObject();
    int32_t offset = 0;
    if (obj && storage)
        offset = static_cast<int32_t>(static_cast<const char*>(storage) - reinterpret_cast<const char*>(obj));
    return addAttributeAt(valueType, attrName, offset);
}

VeskType* VeskType::addAttributeAt(VeskTypePtr* valueType, const char* attrName, int32_t offset) {
    auto* b = new VeskBinding{VeskRefString(attrName), valueType, cell, offset};
    ownBindings.append(b);
    allBindings.append(b);
    return this;
}

VeskType* VeskType::addEnumerator(const char* enumName, int32_t value) {
    nodeType = kVeskNodeEnum;
    auto* b = new VeskBinding{VeskRefString(enumName), &vesk_int_type, cell, value};
    ownBindings.append(b);
    allBindings.append(b);
    return this;
}

const char* VeskType::enumeratorName(int32_t value) const {
    if (value >= 0 && static_cast<uint32_t>(value) < allBindings.count && allBindings[value]->offset == value)
        return allBindings[value]->name.text();
    for (VeskBinding* b : allBindings)
        if (b->offset == value) return b->name.text();
    return nullptr;
}

bool VeskType::hasEnumeratorValue(int32_t value) const {
    if (value >= 0 && static_cast<uint32_t>(value) < allBindings.count && allBindings[value]->offset == value)
        return true;
    for (VeskBinding* b : allBindings)
        if (b->offset == value) return true;
    return false;
}

void* VeskType::typecast(void* value, VeskTypePtr* target, void* out, VeskObject* context) {
    if (!target) return nullptr;
    VeskType* to = target->get();
    // 1. The source type's own converters, the latest first.
    for (uint32_t i = conversions.count; i-- > 0;)
        if (void* r = conversions[i](value, target, out, context)) return r;

    if (isClass()) {
        if (to == this) return value;
        if (!to || !to->isClass()) {
            vesk_warning(vesk_general_messages(), "Cannot typecast object to %s", to ? to->displayName() : "<no-name>");
            return nullptr;
        }
        if (!value) return nullptr;
        VeskObject* obj = vesk_is_unresolved(value) ? static_cast<VeskObject*>(value) : cast(value);
        if (!obj) return nullptr;
        if (to->cell == &VeskObject::typePtr) return obj;
        // The marker is only ever cast to VeskObject; callers resolve it first.
        if (vesk_is_unresolved(obj)) return nullptr;
        VeskType* actual = obj->getTypePtr()->get();
        char* start = static_cast<char*>(obj->objectStart());
        if (actual == to) return start;
        if (actual)
            for (VeskBaseRecord* rec : actual->bases)
                if (rec->base->peek() == to) return start + rec->offset;
        // Conversion between compatible aggregate domains needs the schema
        // dictionary; it is not available yet.
        vesk_warning(vesk_general_messages(), "Cannot typecast object of type: '%s' to '%s'",
                     actual ? actual->displayName() : "<no-name>", to->displayName());
        return nullptr;
    }

    void* result = out ? out : g_scratch;
    if (nodeType == kVeskNodeEnum) {
        bool ok;
        int64_t v = readInteger(value, size, true, &ok);
        if (!ok) {
            vesk_report(vesk_general_messages(), 1029, static_cast<int>(size), 1, 2, 4);
            v = -1;
        }
        int32_t iv = static_cast<int32_t>(v);
        if (target->peek() != vesk_str_type.peek()) {
            VeskType* intType = vesk_int_type.get();
            return intType ? intType->typecast(&iv, target, out, context) : nullptr;
        }
        const char* text = iv == -1 ? "" : enumeratorName(iv);
        if (!text) return nullptr;
        *static_cast<const char**>(result) = text;
        return result;
    }

    if (isIntegerKind(nodeType) && to && to->nodeType == kVeskNodeEnum) {
        bool ok;
        int64_t v = readInteger(value, size, !isUnsignedKind(nodeType), &ok);
        if (!ok) {
            vesk_report(vesk_general_messages(), 1030, static_cast<int>(size), 1, 2, 4);
            v = 0;
        }
        if (v < 0 && v != -1) {
            vesk_warning(vesk_general_messages(), "Cannot typecast negative primitive '%s' to an enumeration of type '%s'.",
                         displayName(), to->displayName());
            return nullptr;
        }
        if (v != -1 && (v > INT32_MAX || !to->hasEnumeratorValue(static_cast<int32_t>(v)))) return nullptr;
        switch (to->size) {
            case 1: *static_cast<int8_t*>(result) = static_cast<int8_t>(v); break;
            case 2: {
                int16_t s = static_cast<int16_t>(v);
                std::memcpy(result, &s, 2);
                break;
            }
            case 4: {
                int32_t s = static_cast<int32_t>(v);
                std::memcpy(result, &s, 4);
                break;
            }
            default:
                vesk_report(vesk_general_messages(), 1029, static_cast<int>(to->size), 1, 2, 4);
                return nullptr;
        }
        return result;
    }

    vesk_warning(vesk_general_messages(), "Cannot typecast primitive type: '%s' to '%s'", displayName(),
                 to ? to->displayName() : "<no-name>");
    return nullptr;
}
