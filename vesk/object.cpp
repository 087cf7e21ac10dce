// VeskObject: construction with the pending-creation stack, the manager
// chain, comments and identifiers, and the default virtual operations.
//
// Pending creations: the allocator announces where the VeskObject part of
// the next object will lie and which extent it belongs in; the VeskObject
// constructor takes the announcement when its own address is on top. Slot 0
// of the stack is never used, so at most 255 creations can be pending; the
// next is the fatal message 1062. Announcements are taken last in, first
// out, which is the order nested constructors run in.
//
// Extents, sections and designs are not part of this file: until they
// exist every object lies outside every design (extent null).
#include "vesk/object.h"

#include <cstring>

#include "vesk/messages.h"
#include "vesk/store.h"

VeskTypePtr VeskObject::typePtr;
VeskTypePtr VeskStructure::typePtr;

namespace {

struct PendingCreation {
    void* objectPart;
    VeskExtent* extent;
};
constexpr uint32_t kPendingSlots = 256;
PendingCreation g_pending[kPendingSlots];
uint32_t g_pendingTop = 0;

uint32_t g_nextManagerCode = kVeskFirstRuntimeManagerCode;

void reportInvalid(const VeskObject* o, const char* operation) {
    vesk_report(vesk_general_messages(), 1035, operation, o->typeName());
}

}  // namespace

// ---- Creation -------------------------------------------------------------

void vesk_announce_creation(void* objectPart, VeskExtent* extent) {
    if (g_pendingTop >= kPendingSlots - 1) {
        vesk_report(vesk_general_messages(), 1062, static_cast<int>(g_pendingTop));
        return;  // only reached when the exit handler returns
    }
    ++g_pendingTop;
    g_pending[g_pendingTop] = {objectPart, extent};
}

uint32_t vesk_pending_creations() { return g_pendingTop; }

void* vesk_new_in_section(size_t size, VeskDesignSection* section, VeskDomain*, VeskTypePtr*) {
    void* memory = ::operator new(size, std::nothrow);
    // Sections come with designs; until then every object is made outside
    // every design and nothing is announced.
    (void)VESK_NEVER(section != nullptr);
    return memory;
}

VeskObject::VeskObject()
    : managers_(nullptr), extent_(nullptr), prev_(nullptr), next_(nullptr), overflow_(nullptr), entityNumber_(0) {
    if (g_pendingTop > 0 && g_pending[g_pendingTop].objectPart == this) {
        VeskExtent* extent = g_pending[g_pendingTop].extent;
        g_pending[g_pendingTop] = {nullptr, nullptr};
        --g_pendingTop;
        // Entering the extent (and taking an overflow block) belongs to the
        // extent code; no extent can be announced before it exists.
        (void)VESK_NEVER(extent != nullptr);
    }
}

VeskObject::~VeskObject() {
    for (VeskManager* m = managers_; m;) {
        VeskManager* next = m->next;
        delete m;
        m = next;
    }
    managers_ = nullptr;
}

// ---- Virtual operations: defaults ------------------------------------------

void* VeskObject::objectStart() { return dynamic_cast<void*>(this); }

uint32_t VeskObject::size() { return entries(); }

bool VeskObject::resize(uint32_t, int32_t) {
    reportInvalid(this, "size()");
    return false;
}

bool VeskObject::capacity(uint32_t) {
    reportInvalid(this, "capacity()");
    return false;
}

uint32_t VeskObject::capacity() {
    reportInvalid(this, "capacity()");
    return 1;
}

uint32_t VeskObject::elementSize() {
    VeskType* t = getTypePtr()->get();
    return t ? t->size : 0;
}

uint32_t VeskObject::entries() { return 1; }

bool VeskObject::isSame(VeskObject* other) { return other == this; }

void VeskObject::activate() {}

void* VeskObject::data() {
    reportInvalid(this, "data()");
    return nullptr;
}

void* VeskObject::slotAddress(VeskAttribute*, int32_t) {
    reportInvalid(this, "slotAddress()");
    return nullptr;
}

// ---- Non-virtual operations -------------------------------------------------

const char* VeskObject::typeName() const {
    VeskType* t = getTypePtr()->get();
    return t ? t->displayName() : "<no-name>";
}

bool VeskObject::isaType(VeskTypePtr* cell) const {
    VeskType* t = getTypePtr()->get();
    return t && t->isa(cell);
}

VeskDesignSection* VeskObject::section() const { return nullptr; }

VeskDesign* VeskObject::design() const { return nullptr; }

void VeskObject::modified() {
    // Only objects in a design have a modified flag to set.
}

VeskManager* VeskObject::findManager(uint32_t code) const {
    for (VeskManager* m = managers_; m; m = m->next)
        if (m->typeCode() == code) return m;
    return nullptr;
}

void VeskObject::addManager(VeskManager* m) {
    if (!m) return;
    if (VESK_NEVER(m->next != nullptr)) m->next = nullptr;
    VeskManager** link = &managers_;
    while (*link) link = &(*link)->next;
    *link = m;
}

void VeskObject::removeManager(uint32_t code) {
    for (VeskManager** link = &managers_; *link; link = &(*link)->next) {
        if ((*link)->typeCode() == code) {
            VeskManager* m = *link;
            *link = m->next;
            delete m;
            return;
        }
    }
}

const char* VeskObject::comment() const { return vesk_comment(this); }

void VeskObject::setComment(const char* text) { vesk_set_comment(this, text); }

uint32_t VeskObject::oid() const {
    auto* m = static_cast<VeskOIDManager*>(findManager(kVeskOIDManagerCode));
    return m ? m->oid : 0;
}

void VeskObject::setOid(uint32_t id) {
    auto* m = static_cast<VeskOIDManager*>(findManager(kVeskOIDManagerCode));
    uint32_t old = m ? m->oid : 0;
    if (old == id) return;
    // A persistent object also moves its entry in the identifier table of
    // its design; objects outside every design have no table entry.
    if (m)
        m->oid = id;
    else if (id != 0)
        addManager(new VeskOIDManager(id));
}

void VeskObject::storeDouble(double* slot, double value) {
    modified();
    *slot = value;
}

void VeskObject::storeInt(int32_t* slot, int32_t value) {
    modified();
    *slot = value;
}

char* VeskObject::storeText(const char* text) {
    if (!text) return nullptr;
    // The design's own store once designs exist; the global one until then
    // and for objects outside every design.
    return vesk_store_text(vesk_string_store(), text);
}

char* vesk_store_string(VeskObject* object, char** slot, const char* text) {
    if (VESK_NEVER(object == nullptr || slot == nullptr)) return nullptr;
    object->modified();
    *slot = object->storeText(text);
    return *slot;
}

// ---- Managers and comments ----------------------------------------------------

uint32_t VeskManager::newTypeCode() { return g_nextManagerCode++; }

void vesk_set_comment(VeskObject* object, const char* text) {
    if (!object) return;
    auto* m = static_cast<VeskCommentManager*>(object->findManager(kVeskCommentManagerCode));
    if (!m) {
        if (!text || !*text) return;
        m = new VeskCommentManager;
        object->addManager(m);
    }
    if (text)
        m->text.assign(text);
    else
        m->text.release();
}

const char* vesk_comment(const VeskObject* object) {
    if (!object) return nullptr;
    auto* m = static_cast<VeskCommentManager*>(object->findManager(kVeskCommentManagerCode));
    return m ? m->text.text() : nullptr;
}
