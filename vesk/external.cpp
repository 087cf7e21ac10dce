// External records and their resolution; references, use records and the
// managers that hold them; registration of both types.
//
// Invariants:
// 1. A use record is linked in exactly two lists while it has a reference:
//    its reference's and its object's. Destroying either end unlinks the
//    record from the other list and frees it.
// 2. An external record with a resolvedOwner wrote resolvedValue into the
//    owner's slot for (attribute, index) at its last resolution.
#include "vesk/external.h"

#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/usedin.h"

VeskTypePtr vesk_external_type;
// Registered by vesk_register_reference_class below; vesk_external_type is registered by
// vesk_register_external_type.
VeskTypePtr VeskReference::typePtr;

namespace {

// Two attributes count as the same when they are one pointer or when both are non-null and share a
// declaration. So two nulls match, and a null never matches a non-null attribute.
bool sameAttribute(VeskAttribute* a, VeskAttribute* b) {
    return a == b || (a && b && a->declaration() == b->declaration());
}

// The index must be equal exactly; only the attribute may differ in pointer and still match
// through its declaration.
bool matches(const VeskExternal* r, VeskAttribute* a, int32_t i) { return r->index == i && sameAttribute(r->attribute, a); }

VeskDesign* findDesign(const char* name) {
    if (!name) return nullptr;
    // A findDesign service, when one is set, replaces the in-memory lookup entirely; a null name
    // reaches neither.
    if (vesk_services().findDesign) return vesk_services().findDesign(name);
    return vesk_design_in_memory(name);
}

// The record changes the slot it stands for: a slot it filled and that
// still holds what it wrote gets the marker back.
void forgetResolution(VeskExternal* r) {
    VeskObject* owner = r->resolvedOwner;
    // Cleared before the early returns, so the record stops claiming a slot even when that slot
    // cannot be reset.
    r->resolvedOwner = nullptr;
    if (!owner || !r->attribute) return;
    // Re-derived now: an element slot may have moved since the resolution.
    auto* slot = static_cast<void**>(owner->slotAddress(r->attribute, r->index));
    // A slot that has since been overwritten with another value is left alone. Only the value this
    // record wrote is replaced by the marker.
    if (!slot || *slot != r->resolvedValue) return;
    *slot = vesk_unresolved_marker();
    // Reported the same way vesk_external_ref_resolve_in reports its own write to the slot.
    vesk_note_unmarked_write(owner);
}

}  // namespace

// ---- External records --------------------------------------------------------------

VeskExternalManager::~VeskExternalManager() {
    // The manager owns every record added through vesk_external_ref_add. The next link is read
    // before each delete.
    for (VeskExternal* r = first; r;) {
        VeskExternal* next = r->next;
        delete r;
        r = next;
    }
}

void vesk_external_ref_init(VeskExternal* r, VeskAttribute* attribute, const char* designName, uint32_t entityId,
                            int32_t index) {
    if (!r) return;
    *r = VeskExternal{};
    // The record was reset to its defaults just above, so oid, next and any resolution start
    // cleared.
    r->designName = designName;
    r->entityId = entityId;
    r->attribute = attribute;
    r->index = index;
}

void vesk_external_ref_copy(VeskExternal* target, const VeskExternal* source) {
    if (!target || !source) return;
    vesk_external_ref_init(target, source->attribute, source->designName, source->entityId, source->index);
    // The copy gets the source's oid but neither its next link nor its resolution, so it is
    // unlinked and unresolved.
    target->oid = source->oid;
}

void vesk_external_ref_add(VeskObject* object, VeskExternal* record) {
    if (!object || !record) return;
    auto* m = static_cast<VeskExternalManager*>(object->findManager(kVeskExternalManagerCode));
    // The manager is made the first time a record is added to the object.
    if (!m) {
        m = new VeskExternalManager;
        object->addManager(m);
    }
    // Records are prepended and duplicates are not rejected. For two records on one (attribute,
    // index), vesk_external_ref_find returns the one added last.
    record->next = m->first;
    m->first = record;
}

VeskExternal* vesk_external_ref_find(VeskObject* object, VeskAttribute* attribute, int32_t index) {
    // A null object, or one without a manager, yields null.
    auto* m = object ? static_cast<VeskExternalManager*>(object->findManager(kVeskExternalManagerCode)) : nullptr;
    for (VeskExternal* r = m ? m->first : nullptr; r; r = r->next)
        if (matches(r, attribute, index)) return r;
    return nullptr;
}

void vesk_external_ref_set_attribute(VeskExternal* record, VeskAttribute* attribute) {
    if (!record) return;
    // The old slot gets the marker back before the record names another slot.
    forgetResolution(record);
    record->attribute = attribute;
}

void vesk_external_ref_set_index(VeskExternal* record, int32_t index) {
    if (!record) return;
    forgetResolution(record);
    record->index = index;
}

VeskObject* vesk_external_ref_resolve_in(VeskExternal* first, void* slot, VeskAttribute* attribute, int32_t index,
                                         VeskTypePtr* valueClass, VeskObject* owner) {
    VeskExternal* r = first;
    while (r && !matches(r, attribute, index)) r = r->next;
    // With no matching record or no slot, nothing is written and the record's state is unchanged.
    if (!r || !slot) return nullptr;
    VeskDesign* design = findDesign(r->designName);
    if (!design) {
        // Message 1049 names the design, or an empty string for a null name. The record's
        // resolution is not updated.
        vesk_report(vesk_general_messages(), 1049, vesk_str_or(r->designName, ""));
        return nullptr;
    }
    // An oid takes precedence. Otherwise an entity id of 0 resolves to the design itself, and any
    // other id is looked up in the design.
    VeskObject* target = r->oid        ? design->findById(r->oid)
                         : r->entityId == 0 ? design
                                          : design->findByEntityId(r->entityId);
    auto* cell = static_cast<void**>(slot);
    if (target) {
        // When the cast fails, the slot keeps its old contents.
        void* value = valueClass ? vesk_cast(target, valueClass) : target;
        if (value) {
            *cell = value;
            if (owner) vesk_note_unmarked_write(owner);
        }
    }
    r->resolvedOwner = owner;
    // Records what the slot holds afterwards, even when no target was found or the cast failed.
    // forgetResolution later resets the slot only while it still holds this value.
    r->resolvedValue = *cell;
    return target;
}

// The owner is null, so forgetResolution can never reset this slot.
VeskObject* vesk_external_ref_resolve(VeskExternal* first, void* slot, VeskAttribute* attribute, int32_t index) {
    // Without the owning object the slot cannot be reset later.
    return vesk_external_ref_resolve_in(first, slot, attribute, index, attribute ? attribute->slotType() : nullptr,
                                        nullptr);
}

// ---- References and uses -----------------------------------------------------------------

// The two lists of use records: a reference's (through its uses field) and
// an object's (through its VeskRefUsageManager).
struct VeskReferenceLinks {
    // Returns the head by reference so that callers can replace it.
    static VeskReferenceUse*& head(VeskReference* r) { return r->uses_; }

    static void unlinkFromReference(VeskReferenceUse* u) {
        // A record on no reference's list has nothing to unlink.
        if (!u->reference) return;
        if (u->previousOfReference)
            u->previousOfReference->nextOfReference = u->nextOfReference;
        else
            head(u->reference) = u->nextOfReference;
        if (u->nextOfReference) u->nextOfReference->previousOfReference = u->previousOfReference;
        u->previousOfReference = u->nextOfReference = nullptr;
        // Clearing the reference lets vesk_reference_use_add relink the record later.
        u->reference = nullptr;
    }

    static void linkToReference(VeskReferenceUse* u, VeskReference* r) {
        u->reference = r;
        u->previousOfReference = nullptr;
        // Links at the front of the reference's list.
        u->nextOfReference = head(r);
        if (u->nextOfReference) u->nextOfReference->previousOfReference = u;
        head(r) = u;
    }

    static void unlinkFromObject(VeskReferenceUse* u) {
        auto* m = u->object ? static_cast<VeskRefUsageManager*>(
                                  u->object->findManager(VeskRefUsageManager::staticTypeCode()))
                            : nullptr;
        // The head lives in the object's manager. It is replaced only when this record is that
        // head. The object field is kept.
        if (u->previousOfObject)
            u->previousOfObject->nextOfObject = u->nextOfObject;
        else if (m && m->first == u)
            m->first = u->nextOfObject;
        if (u->nextOfObject) u->nextOfObject->previousOfObject = u->previousOfObject;
        u->previousOfObject = u->nextOfObject = nullptr;
    }

    // Frees one end's list: each record leaves the other end's list first.
    static void freeAll(VeskReferenceUse* first, VeskReferenceUse* VeskReferenceUse::*next,
                        void (*leaveOtherEnd)(VeskReferenceUse*)) {
        for (VeskReferenceUse* u = first; u;) {
            // Read before leaveOtherEnd and delete, both of which invalidate the record.
            VeskReferenceUse* following = u->*next;
            leaveOtherEnd(u);
            delete u;
            u = following;
        }
    }
};

VeskRefUsageManager::~VeskRefUsageManager() {
    // When an object's manager goes, each use first leaves its reference's list and is then
    // deleted.
    VeskReferenceLinks::freeAll(first, &VeskReferenceUse::nextOfObject, VeskReferenceLinks::unlinkFromReference);
    first = nullptr;
}

VeskReference::~VeskReference() {
    // When a reference goes, each use first leaves its object's list.
    VeskReferenceLinks::freeAll(uses_, &VeskReferenceUse::nextOfReference, VeskReferenceLinks::unlinkFromObject);
    uses_ = nullptr;
}

VeskReferenceUse* VeskReference::addUse(VeskObject* object, VeskAttribute* attribute, int32_t index) {
    return vesk_reference_use_add(this, object, attribute, index);
}

VeskReference* vesk_reference_new(VeskDesign* design, const char* uri) {
    if (!design) return nullptr;
    // The reference is made in design section 4 with no explicit domain. A uri is set only when
    // given.
    auto* r = vesk_make_in_section<VeskReference>(design->section4(), nullptr);
    if (r && uri) r->setUri(uri);
    return r;
}

namespace {

bool isSelectObject(VeskObject* o) { return vesk_is_select(vesk_object_domain(o)); }

}  // namespace

VeskReferenceUse* vesk_reference_use_find(VeskObject* object, VeskAttribute* attribute, int32_t index) {
    auto* m = object ? static_cast<VeskRefUsageManager*>(object->findManager(VeskRefUsageManager::staticTypeCode()))
                     : nullptr;
    if (!m) return nullptr;
    // A select object holds at most one use, so the head is returned whatever the attribute and
    // index.
    if (isSelectObject(object)) return m->first;
    for (VeskReferenceUse* u = m->first; u; u = u->nextOfObject)
        if (u->index == index && (u->attribute == attribute || sameAttribute(u->attribute, attribute))) return u;
    return nullptr;
}

VeskReferenceUse* vesk_reference_use_add(VeskReference* reference, VeskObject* object, VeskAttribute* attribute,
                                         int32_t index) {
    if (!object) return nullptr;
    if (isSelectObject(object)) {
        // This normalisation makes vesk_object_reference, which looks up (null, 0), find a select
        // object's use.
        attribute = nullptr;  // a select value has a single slot
        index = 0;
    }
    VeskReferenceUse* u = vesk_reference_use_find(object, attribute, index);
    // An existing use for the slot is reused. Otherwise a new one goes to the front of the
    // object's list.
    if (!u) {
        auto* m = static_cast<VeskRefUsageManager*>(object->findManager(VeskRefUsageManager::staticTypeCode()));
        if (!m) {
            m = new VeskRefUsageManager;
            object->addManager(m);
        }
        u = new VeskReferenceUse{};
        u->object = object;
        u->nextOfObject = m->first;
        if (m->first) m->first->previousOfObject = u;
        m->first = u;
        u->attribute = attribute;
        u->index = index;
    }
    // The use leaves its old reference before joining the new one. A null reference leaves it on
    // the object's list only.
    if (u->reference != reference) {
        VeskReferenceLinks::unlinkFromReference(u);
        if (reference) VeskReferenceLinks::linkToReference(u, reference);
    }
    return u;
}

VeskReference* VeskObject::referenceAt(VeskAttribute* attribute, int32_t index) {
    VeskReferenceUse* u = vesk_reference_use_find(this, attribute, index);
    return u ? u->reference : nullptr;
}

VeskReference* vesk_object_reference(VeskObject* object) {
    VeskReferenceUse* u = object ? vesk_reference_use_find(object, nullptr, 0) : nullptr;
    return u ? u->reference : nullptr;
}

// ---- Registration ------------------------------------------------------------------------

namespace {

VeskType* describeReference(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskReference>(cell);
    // The structure gets two attributes, uri and resolved, at the slots the prototype reports.
    return vesk_describe_library_structure(cell, 640, kVeskNodeUnset)
        ->addAttribute(&vesk_str_type, "uri", p->uriSlot())
        ->addAttribute(&VeskObject::typePtr, "resolved", p->resolvedSlot());
}

}  // namespace

void vesk_register_external_type() {
    vesk_register_primitive(&vesk_external_type, "VeskExternal", sizeof(VeskExternal), nullptr, nullptr);
}

void vesk_register_reference_class() {
    // The static prototype lives for the whole program. It is registered together with the
    // factory, the describer and the identity cast.
    static VeskReference prototype;
    vesk_register_class(&VeskReference::typePtr, "VeskReference", sizeof(VeskReference), &prototype,
                        vesk_create_object<VeskReference>, describeReference, vesk_identity_cast);
}
