// References to objects that are not in memory yet, in two forms:
// - external records (VeskExternal): a design name, an entity id, and the
//   slot (attribute, index) they stand for, kept in the owning object's
//   VeskExternalManager while the slot holds the unresolved marker -1; the
//   first read of the slot finds (or loads) the design and fills the slot;
// - VeskReference objects: a URI in a design's reference section and the
//   object it stands for, with one use record per slot that refers to it,
//   linked from the reference and from the using object's
//   VeskRefUsageManager, so that each side knows the other.
//
// A record does not keep the address of the slot it resolved: an element
// slot moves when its aggregate grows. It keeps the owning object and the
// value it wrote, and re-derives the slot when it has to reset it.
#pragma once

#include "vesk/object.h"

class VeskAttribute;
class VeskDesign;
struct VeskReferenceUse;

// One external reference of a slot. A plain record, not persistent.
struct VeskExternal {
    VeskExternal* next = nullptr;      // next record of the same manager
    const char* designName = nullptr;  // the text given, not copied
    uint32_t entityId = 0;             // 0: the design itself
    uint32_t oid = 0;                  // native files name the object by OID instead (0: none)
    VeskAttribute* attribute = nullptr;
    int32_t index = 0;
    // The last resolution: the object whose slot it filled and the value it
    // wrote there (null owner: not resolved since the record changed).
    VeskObject* resolvedOwner = nullptr;
    void* resolvedValue = nullptr;
};

// The primitive type "VeskExternal": putData of a value of this type into a
// reference slot copies the record into the object (see access.cpp).
extern VeskTypePtr vesk_external_type;

class VeskExternalManager : public VeskManager {
public:
    uint32_t typeCode() const override { return kVeskExternalManagerCode; }
    // Frees every record.
    ~VeskExternalManager() override;
    VeskExternal* first = nullptr;  // newest first
};

// Fills a record; next and the resolution are cleared.
void vesk_external_ref_init(VeskExternal* record, VeskAttribute* attribute, const char* designName,
                            uint32_t entityId, int32_t index);
// Copies design name, entity id, attribute and index; next and the
// resolution are cleared.
void vesk_external_ref_copy(VeskExternal* target, const VeskExternal* source);
// Puts the record (heap memory, owned by the object from now on) at the
// front of the object's list, making the manager when missing. Nothing when
// either is null.
void vesk_external_ref_add(VeskObject* object, VeskExternal* record);
// The object's newest record for that slot (attribute compared by its
// declaration); null when none.
VeskExternal* vesk_external_ref_find(VeskObject* object, VeskAttribute* attribute, int32_t index);
// Change the record. A slot that a resolution filled from it and that still
// holds the resolved value gets the marker again, so the next read
// resolves it anew.
void vesk_external_ref_set_attribute(VeskExternal* record, VeskAttribute* attribute);
void vesk_external_ref_set_index(VeskExternal* record, int32_t index);
// From `first` along the list, the first record for (attribute, index);
// finds its design (loaded when needed; message 1049 when it cannot be)
// and the object of its entity id (the design itself for 0), and writes it
// into the slot viewed as the attribute's value class. Returns the target;
// null when there is no record, no design or no such object (the slot is
// left as it was).
VeskObject* vesk_external_ref_resolve(VeskExternal* first, void* slot, VeskAttribute* attribute, int32_t index);
// The same for a slot of `owner` whose values are held as `valueClass`
// (null: as VeskObject): the record remembers the owner, so that changing
// the record can reset the slot (VeskObject::resolveExternal uses this).
VeskObject* vesk_external_ref_resolve_in(VeskExternal* first, void* slot, VeskAttribute* attribute, int32_t index,
                                         VeskTypePtr* valueClass, VeskObject* owner);

// ---- References and their uses ---------------------------------------------------

// One slot's use of a reference. Plain, zeroed when made.
struct VeskReferenceUse {
    VeskReference* reference;
    VeskObject* object;
    VeskAttribute* attribute;  // null: a use by the whole object
    int32_t index;
    VeskReferenceUse* previousOfReference;
    VeskReferenceUse* nextOfReference;
    VeskReferenceUse* previousOfObject;
    VeskReferenceUse* nextOfObject;
};

// The head of an object's use records; its code is handed out at run time.
class VeskRefUsageManager : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    // Unlinks each record from its reference and frees it.
    ~VeskRefUsageManager() override;
    VeskReferenceUse* first = nullptr;
};

// An object named by a URI, made in a design's reference section.
class VeskReference : public VeskStructure {
public:
    VESK_TYPE_CELL()
    VeskReference() = default;
    // Unlinks each use from its object and frees it.
    ~VeskReference() override;

    const char* uri() const { return uri_; }
    void setUri(const char* uri) { vesk_store_string(this, &uri_, uri); }
    VeskObject* resolved() const { return resolved_; }
    void setResolved(VeskObject* o) {
        modified();
        resolved_ = o;
    }
    VeskReferenceUse* firstUse() const { return uses_; }
    // vesk_reference_use_add.
    VeskReferenceUse* addUse(VeskObject* object, VeskAttribute* attribute, int32_t index);

    char** uriSlot() { return &uri_; }
    VeskObject** resolvedSlot() { return &resolved_; }

private:
    friend struct VeskReferenceLinks;
    char* uri_ = nullptr;             // attribute "uri"
    VeskObject* resolved_ = nullptr;  // attribute "resolved"
    VeskReferenceUse* uses_ = nullptr;
};

// A new reference in the design's reference section with the URI stored;
// null for a null design.
VeskReference* vesk_reference_new(VeskDesign* design, const char* uri);
// Records that the slot (attribute, index) of the object uses the
// reference (a select uses it as a whole: attribute null, index 0); a slot
// that used another reference moves to this one. Null for a null object.
VeskReferenceUse* vesk_reference_use_add(VeskReference* reference, VeskObject* object, VeskAttribute* attribute,
                                         int32_t index);
// The object's use record for the slot (for a select: its first, whatever
// the slot); null when none.
VeskReferenceUse* vesk_reference_use_find(VeskObject* object, VeskAttribute* attribute, int32_t index);
// The reference the object uses as a whole; null when none or null.
VeskReference* vesk_object_reference(VeskObject* object);

// Registers "VeskExternal" and "VeskReference" (the library initialiser
// calls them at their places in the start-up order).
void vesk_register_external_type();
void vesk_register_reference_class();
