// VeskObject: construction with the pending-creation stack, the manager
// chain, comments and identifiers, and the default virtual operations.
//
// Pending creations: the allocator announces where the VeskObject part of
// the next object will lie and which extent it belongs in; the VeskObject
// constructor takes the announcement when its own address is on top. Slot 0
// of the stack is never used, so at most 255 creations can be pending; the
// next is the fatal message 1062. Announcements are taken last in, first
// out, which is the order nested constructors run in. A constructor that
// throws has its announcement withdrawn (vesk_construct), so a failed
// creation leaves nothing behind.
//
// Extents and their moves live in extent.cpp; this file only joins and
// leaves them at construction and destruction.
#include "vesk/object.h"

#include <cstring>

#include "vesk/arena.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/store.h"
#include "vesk/usedin.h"

VeskTypePtr VeskObject::typePtr;
VeskTypePtr VeskStructure::typePtr;

namespace {

struct PendingCreation {
    void* objectPart;
    VeskExtent* extent;
    void* memory;  // start of the allocation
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

void vesk_announce_creation(void* objectPart, VeskExtent* extent, void* memory) {
    if (g_pendingTop >= kPendingSlots - 1) {
        vesk_report(vesk_general_messages(), 1062, static_cast<int>(g_pendingTop));
        return;  // only reached when the exit handler returns
    }
    ++g_pendingTop;
    g_pending[g_pendingTop] = {objectPart, extent, memory ? memory : objectPart};
}

void vesk_withdraw_creation(void* memory) {
    if (!memory) return;
    uint32_t kept = 0;
    for (uint32_t i = 1; i <= g_pendingTop; ++i)
        if (g_pending[i].memory != memory) g_pending[++kept] = g_pending[i];
    for (uint32_t i = kept + 1; i <= g_pendingTop; ++i) g_pending[i] = {nullptr, nullptr, nullptr};
    g_pendingTop = kept;
}

uint32_t vesk_pending_creations() { return g_pendingTop; }

void vesk_report_construction_failure(VeskTypePtr* cell) {
    VeskType* t = cell ? cell->peek() : nullptr;
    vesk_error(vesk_general_messages(), "Could not construct an object of class '%s'.",
               t ? t->displayName() : "<no-name>");
}

void* vesk_new_in_section(size_t size, VeskDesignSection* section, VeskDomain* domain, VeskTypePtr* cell) {
    VeskDesign* design = section ? section->design() : nullptr;
    void* memory = vesk_object_alloc(size, design ? design->arena() : nullptr);
    if (!memory || !section) return memory;
    VeskType* t = cell ? cell->get() : nullptr;
    if (!domain && t) domain = t->domain();
    // Where the VeskObject part will lie: the prototype gives its distance
    // from the start of a complete instance.
    VeskObject* protoPart = t ? t->prototypeObject() : nullptr;
    if (!protoPart) return memory;  // 1054 reported: the object lies outside every design
    ptrdiff_t offset = reinterpret_cast<char*>(protoPart) - static_cast<char*>(t->prototypeStart);
    vesk_announce_creation(static_cast<char*>(memory) + offset, VeskExtent::find(section, domain), memory);
    return memory;
}

void* vesk_new_in_design(size_t size, VeskDesign* design, VeskDomain* domain, VeskTypePtr* cell) {
    return vesk_new_in_section(size, design ? design->dflt_section() : nullptr, domain, cell);
}

void* VeskObject::operator new(size_t size) {
    void* memory = vesk_object_alloc(size, nullptr);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void* VeskObject::operator new(size_t size, const std::nothrow_t&) noexcept {
    return vesk_object_alloc(size, nullptr);
}

void VeskObject::operator delete(void* memory) noexcept { vesk_object_free(memory); }

void VeskObject::operator delete(void* memory, const std::nothrow_t&) noexcept { vesk_object_free(memory); }

VeskObject::VeskObject()
    : managers_(nullptr), extent_(nullptr), prev_(nullptr), next_(nullptr), entityNumber_(0), oid_(0) {
    if (g_pendingTop == 0 || g_pending[g_pendingTop].objectPart != this) return;
    VeskExtent* extent = g_pending[g_pendingTop].extent;
    g_pending[g_pendingTop] = {nullptr, nullptr, nullptr};
    --g_pendingTop;
    if (!extent) return;
    vesk_move_to_extent(this, extent);
    VeskDomain* d = extent->domain;
    if (d && d->isActive() && d->cachedNodeType() == kVeskNodeEntity && d->overflowSize() > 0)
        vesk_take_overflow_block(this, d->overflowSize());
}

VeskObject::~VeskObject() {
    if (extent_) vesk_move_to_extent(this, nullptr);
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

VeskAttribute* VeskObject::getAttribute(const char* name) {
    VeskDomain* d = vesk_object_domain(this);
    if (!d) {
        vesk_report(vesk_general_messages(), 1046, typeName());
        return nullptr;
    }
    return d->findTypeAttribute(name);
}

VeskAttribute* VeskObject::getAttributeAt(const void*) {
    reportInvalid(this, "getAttribute()");
    return nullptr;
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

VeskTypePtr* VeskObject::slotType(VeskAttribute* attribute) {
    if (!attribute) {
        vesk_report(vesk_general_messages(), 1043, "slotType");
        return &vesk_unknown_type;
    }
    return attribute->slotType();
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

VeskDesignSection* VeskObject::section() const { return extent_ ? extent_->section : nullptr; }

VeskDesign* VeskObject::design() const {
    return extent_ && extent_->section ? extent_->section->design() : nullptr;
}

void VeskObject::modified() {
    VeskDesign* d = design();
    if (!d) return;
    d->setModified();
    // Every marked write passes here just before it stores: the referrer
    // index rescans what it is told of before its next answer.
    if (d->referrerIndex()) vesk_referrer_index_touch(d, this);
}

bool VeskObject::isDesign(const VeskObject* object) {
    return object && !object->extent_ && object->findManager(kVeskDesignManagerCode);
}

bool VeskObject::isa(VeskDomain* domain) {
    VeskDomain* own = vesk_object_domain(this);
    return own && domain && own->typeIs(domain);
}

ListOfVeskAttribute* VeskObject::allAttributes() {
    VeskDomain* d = vesk_object_domain(this);
    if (!d) {
        vesk_report(vesk_general_messages(), 1046, typeName());
        return nullptr;
    }
    return d->checkActive() ? d->allAttributes() : nullptr;
}

VeskDomain* vesk_object_domain(const VeskObject* object) {
    if (!object) return nullptr;
    if (VeskExtent* e = object->extent(); e && e->domain) return e->domain;
    VeskType* t = object->getTypePtr()->get();
    return t ? t->domain() : nullptr;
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

void VeskObject::setOid(uint32_t id) {
    if (oid_ == id) return;
    // A persistent object also moves its entry in the identifier table of
    // its design; objects outside every design have no table entry.
    if (isPersistent() && vesk_services().oidChanged) vesk_services().oidChanged(this, oid_, id);
    oid_ = id;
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
    // The design's own store; a design keeps its own texts there too; the
    // global store serves objects outside every design.
    VeskDesign* d = design();
    if (!d && !extent_ && findManager(kVeskDesignManagerCode)) d = static_cast<VeskDesign*>(this);
    VeskStore* store = d && d->store() ? d->store() : vesk_string_store();
    return vesk_store_text(store, text);
}

char* vesk_store_string(VeskObject* object, char** slot, const char* text) {
    if (VESK_NEVER(object == nullptr || slot == nullptr)) return nullptr;
    object->modified();
    *slot = object->storeText(text);
    return *slot;
}

VeskType* vesk_describe_library_structure(VeskTypePtr* cell, uint32_t builtin, VeskNodeType node, bool asSupertype) {
    VeskType* t = cell->get();
    t->setBuiltin(builtin, node)
        ->addBase(cell, &VeskObject::typePtr, 0)
        ->addBase(cell, &VeskStructure::typePtr, 0)
        ->addBase(cell, cell, 0);
    return asSupertype ? t->addSupertype(&VeskStructure::typePtr) : t->addImplementationBase(&VeskStructure::typePtr);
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
