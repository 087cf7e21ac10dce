// Aggregate growth, moves and element operations; registration of the
// aggregate classes.
//
// Invariants: count <= capacity; the buffer holds exactly capacity slots
// (none when capacity is 0); slots at and after count hold the form's fresh
// value or former elements, never uninitialised memory. Growth always goes
// through the capacity setter.
//
// Buffers come from the arena holding the aggregate (the heap outside every
// design) and go back with vesk_object_free. A buffer that is the latest
// allocation of its arena (a reader filling an aggregate) grows and shrinks
// where it is; any other moves to a new buffer.
#include "vesk/aggregate.h"

#include <cstdlib>
#include <cstring>

#include "vesk/arena.h"
#include "vesk/domain.h"
#include "vesk/messages.h"

// Declares the type cells of the thirteen aggregate classes, then implements the buffer machinery
// they share. Growth runs resize or slotAddressGrow, then growTo, then the capacity setter, which
// first tries to resize the buffer in place and otherwise calls the virtual _allocateElements,
// copies the kept elements and frees the old buffer. Slots that are opened get the form's fresh
// value through the virtual fillFresh. Pointer-slot reads go through getRaw, which resolves the
// unresolved marker on demand. Registration walks the kAggregates table:
// vesk_register_aggregate_classes registers each class with a prototype, and
// describeAggregateClass finds the class's row by its cell.
VeskTypePtr VeskAggregate::typePtr;
VeskTypePtr VeskList::typePtr;
VeskTypePtr VeskSet::typePtr;
VeskTypePtr VeskBag::typePtr;
VeskTypePtr VeskArray::typePtr;
VeskTypePtr VeskPtrList::typePtr;
VeskTypePtr VeskPtrSet::typePtr;
VeskTypePtr VeskPtrBag::typePtr;
VeskTypePtr VeskPtrArray::typePtr;
VeskTypePtr VeskEnumList::typePtr;
VeskTypePtr VeskEnumSet::typePtr;
VeskTypePtr VeskEnumBag::typePtr;
VeskTypePtr VeskEnumArray::typePtr;

// The byte count is computed in size_t so that n times elementSize cannot wrap in 32 bits. For
// example, n = 3 and elementSize = 8 give 24 bytes, each set to freshByte: 0 for pointer forms and
// 0xFF for enumeration forms.
uint8_t* vesk_aggregate_alloc(const void* owner, uint32_t n, uint32_t elementSize, int freshByte) {
    if (n == 0 || elementSize == 0) return nullptr;
    size_t bytes = static_cast<size_t>(n) * elementSize;
    auto* p = static_cast<uint8_t*>(vesk_object_alloc(bytes, vesk_object_arena(owner)));
    if (p) std::memset(p, freshByte, bytes);
    return p;
}

// The capacity is ignored here because, during base construction, a virtual call reaches only
// VeskAggregate's _allocateElements; each form's constructor calls initBuffer itself.
VeskAggregate::VeskAggregate(uint32_t) {}

VeskAggregate::~VeskAggregate() { vesk_object_free(elements_); }

// When the allocation fails, capacity and count both stay 0.
void VeskAggregate::initBuffer(uint32_t n, bool startsFull) {
    if (n == 0) return;
    elements_ = _allocateElements(n);
    if (!elements_) return;  // nothing allocated: stays empty
    capacity_ = n;
    if (startsFull) count_ = n;
}

// Takes the value size of the first attribute in the domain's full attribute list. It returns 0
// with message 1042 when the domain is inactive or has no attributes.
uint32_t VeskAggregate::elementSize() {
    VeskDomain* d = vesk_object_domain(this);
    if (!d) {
        vesk_report(vesk_general_messages(), 1046, typeName());
        return 0;
    }
    ListOfVeskAttribute* all = d->isActive() ? d->allAttributes() : nullptr;
    if (!all || all->count() == 0) {
        vesk_report(vesk_general_messages(), 1042, typeName());
        return 0;
    }
    return all->at(0)->valueSize();
}

// The plain classes own no storage, so any request for a non-zero buffer is refused. This is why a
// plain kind stays at capacity 0.
uint8_t* VeskAggregate::_allocateElements(uint32_t n) {
    if (n == 0) return nullptr;
    vesk_report(vesk_general_messages(), 1037, "VeskAggregate", "_allocateElements");
    return nullptr;
}

// Zero bytes for every slot. When elementSize reports 0, nothing is written.
void VeskAggregate::fillFresh(uint8_t* slots, uint32_t n) {
    std::memset(slots, 0, static_cast<size_t>(n) * elementSize());
}

bool VeskAggregate::accept(VeskObject*, int32_t) { return true; }

VeskAggregate* VeskAggregate::add(VeskObject* object) { return insertObject(object, -1); }

// keep is min(n, count), so shrinking below the count drops the tail elements. Example: with
// capacity 4, n = 10 and e = 8, the in-place path grows 32 bytes to 80 and fills slots 4 to 9
// fresh. When n = 0, the buffer is freed and elements_ becomes null.
bool VeskAggregate::capacity(uint32_t n) {
    const uint32_t keep = n < count_ ? n : count_;
    if (elements_ && n > 0) {
        // The latest allocation of its arena changes size where it is.
        const size_t e = elementSize();
        if (vesk_object_resize_in_place(elements_, capacity_ * e, n * e)) {
            if (n > capacity_) fillFresh(elements_ + capacity_ * e, n - capacity_);
            count_ = keep;
            capacity_ = n;
            return true;
        }
    }
    uint8_t* fresh = nullptr;
    if (n > 0) {
        fresh = _allocateElements(n);
        // A form that cannot allocate keeps its buffer and elements.
        if (!fresh) return false;
    }
    if (elements_ && fresh) std::memcpy(fresh, elements_, static_cast<size_t>(keep) * elementSize());
    vesk_object_free(elements_);
    elements_ = fresh;
    count_ = keep;
    capacity_ = n;
    return true;
}

// Never copies: if the arena cannot shrink the buffer where it is, the capacity stays as it was.
void VeskAggregate::trimInPlace() {
    if (!elements_ || count_ == 0 || count_ == capacity_) return;
    const size_t e = elementSize();
    if (vesk_object_resize_in_place(elements_, capacity_ * e, count_ * e)) capacity_ = count_;
}

// Example: capacity 3 and needed 20 give c = 8, then 16, then 32, so the capacity becomes 32. If
// doubling passes UINT32_MAX, exactly `needed` is used.
bool VeskAggregate::growTo(uint32_t needed) {
    if (needed <= capacity_) return true;
    uint64_t c = 2 * static_cast<uint64_t>(capacity_) + 2;
    while (c < needed) c *= 2;
    if (c > UINT32_MAX) c = needed;
    return capacity(static_cast<uint32_t>(c));
}

// Position -1 appends when growing and cuts from the tail when shrinking. The object is marked
// modified before the range checks run.
bool VeskAggregate::resize(uint32_t n, int32_t position) {
    if (n == count_) return true;
    const bool growing = n > count_;
    int64_t pos = position == -1 ? (growing ? count_ : n) : position;
    modified();
    if (!growing) {
        const uint32_t e = elementSize();
        const uint32_t d = count_ - n;
        // Shrinking example: count 5, n = 3, pos = 1 gives d = 2. Elements 3 and 4 move down to 1
        // and 2, and the last check refuses a gap that would run past the count.
        if (pos < 0 || pos > count_ || pos + d > count_) {
            vesk_report(vesk_general_messages(), 1019, static_cast<int>(pos), static_cast<int>(count_));
            return false;
        }
        uint8_t* at = elements_ + pos * e;
        std::memmove(at, at + static_cast<size_t>(d) * e, static_cast<size_t>(count_ - pos - d) * e);
        count_ = n;
        return true;
    }
    if (pos < 0 || pos > count_) {
        vesk_report(vesk_general_messages(), 1019, static_cast<int>(pos), static_cast<int>(count_));
        return false;
    }
    // Growing shifts the tail up by `opened` slots and fills the opened slots fresh. Example:
    // count 2, n = 4, pos = 1 moves element 1 to index 3 and makes slots 1 and 2 fresh.
    if (n > capacity_ && !growTo(n)) return false;
    if (VESK_NEVER(elements_ == nullptr)) return false;
    const uint32_t e = elementSize();
    const uint32_t opened = n - count_;
    uint8_t* at = elements_ + pos * e;
    std::memmove(at + static_cast<size_t>(opened) * e, at, static_cast<size_t>(count_ - pos) * e);
    fillFresh(at, opened);
    count_ = n;
    return true;
}

// The attribute is ignored: every element slot is addressed by index alone.
void* VeskAggregate::slotAddress(VeskAttribute*, int32_t index) {
    if (index < 0 || static_cast<uint32_t>(index) >= count_ || !elements_) return nullptr;
    return elements_ + static_cast<size_t>(index) * elementSize();
}

void* VeskAggregate::get(int32_t index) {
    if (index < 0 || static_cast<uint32_t>(index) >= count_) return nullptr;
    return getRaw(static_cast<uint32_t>(index));
}

// Does no bounds check; get, first and last make sure the index is below the count before calling.
void* VeskAggregate::getRaw(uint32_t index) {
    void** slot = pointerSlots() + index;
    if (!vesk_is_unresolved(*slot)) return *slot;
    // The element attribute, when the domain gives one, names the records.
    VeskDomain* d = isPersistent() ? vesk_object_domain(this) : nullptr;
    // Outside every design, element and d are null, so resolveExternal reports 1055 and the read
    // yields null.
    VeskAttribute* element = d && d->isActive() ? d->findTypeAttribute(nullptr) : nullptr;
    if (!resolveExternal(slot, element, static_cast<int32_t>(index))) return nullptr;
    return *slot;
}

// Typed forms answer with their element cell; every other aggregate falls back to the object's
// per-attribute type.
VeskTypePtr* VeskAggregate::slotType(VeskAttribute* attribute) {
    if (VeskTypePtr* cell = getElementTypePtr()) return cell;
    return VeskObject::slotType(attribute);
}

VeskObject* VeskAggregate::getObject(int32_t index) { return getObject(getAttribute(nullptr), index); }

bool VeskAggregate::putObject(int32_t index, VeskObject* value) {
    return putObjectAttr(getAttribute(nullptr), index, value);
}

void* VeskAggregate::firstRaw() const { return count_ ? pointerSlots()[0] : nullptr; }

// Keeps the buffer and its capacity; only the count drops to zero.
void VeskAggregate::emptyTransient() {
    vesk_note_unmarked_write(this);
    count_ = 0;
}

// Example: count 4 and index 1 give resize(3, 1), which moves elements 2 and 3 down one place.
bool VeskAggregate::removeAt(int32_t index) {
    if (index < 0 || static_cast<uint32_t>(index) >= count_) return false;
    return resize(count_ - 1, index);
}

// Always returns this, so calls can be chained. A refused accept, a bad index or a failed resize
// leaves the aggregate as it was.
VeskAggregate* VeskAggregate::insertObject(VeskObject* object, int32_t index) {
    if (index == -1) index = static_cast<int32_t>(count_);
    if (!accept(object, -1)) return this;
    if (index < 0 || static_cast<uint32_t>(index) > count_) {
        vesk_report(vesk_general_messages(), 1019, index, static_cast<int>(count_));
        return this;
    }
    if (!resize(count_ + 1, index)) return this;
    // When the element is not pointer-sized, the opened slot keeps its fresh value and the object
    // is not stored.
    if (elementSize() != sizeof(void*)) return this;
    // The element slot holds the object viewed as the element class.
    void* value = object;
    if (VeskTypePtr* cell = getElementTypePtr(); object && cell && cell->get() && cell->get()->isClass())
        value = vesk_cast(object, cell);
    pointerSlots()[index] = value;
    return this;
}

// Example: capacity 2, count 2, index 5 gives c = 6, the first value above 5, so the capacity
// becomes 6. Slots 2 to 5 are filled fresh and the count becomes 6.
void* VeskAggregate::slotAddressGrow(uint32_t index) {
    // The caller writes the slot without a mark.
    vesk_note_unmarked_write(this);
    const uint32_t e = elementSize();
    if (index < count_) return elements_ + static_cast<size_t>(index) * e;
    if (index >= capacity_) {
        uint64_t c = 2 * static_cast<uint64_t>(capacity_) + 2;
        while (c <= index) c *= 2;
        if (c > UINT32_MAX) c = static_cast<uint64_t>(index) + 1;
        if (!capacity(static_cast<uint32_t>(c))) return nullptr;
    }
    if (VESK_NEVER(elements_ == nullptr)) return nullptr;
    fillFresh(elements_ + static_cast<size_t>(count_) * e, index + 1 - count_);
    count_ = index + 1;
    return elements_ + static_cast<size_t>(index) * e;
}

// Both sides are cast through the element type before isSame compares them, so two different views
// of the same object match.
int32_t VeskAggregate::find(void* object, VeskTypePtr* elementCell) {
    VeskType* t = elementCell ? elementCell->get() : nullptr;
    if (!t || elementSize() != sizeof(void*)) return -1;
    VeskObject* wanted = t->asObject(object);
    if (!wanted) return -1;
    for (uint32_t i = 0; i < count_; ++i) {
        void* p = pointerSlots()[i];
        // Unresolved elements are skipped: outside every design they cannot
        // be resolved, and inside one the external manager resolves them.
        if (!p || vesk_is_unresolved(p)) continue;
        VeskObject* o = t->asObject(p);
        if (o && o->isSame(wanted)) return static_cast<int32_t>(i);
    }
    return -1;
}

bool VeskAggregate::contains(void* object) {
    VeskTypePtr* cell = getElementTypePtr();
    return find(object, cell ? cell : &VeskObject::typePtr) != -1;
}

// Null is ignored. The duplicate test uses the given cell when there is one, then the set's
// element cell, then VeskObject.
void VeskPtrSet::add(void* pointer, VeskTypePtr* elementCell) {
    if (!pointer) return;
    VeskTypePtr* cell = elementCell ? elementCell : getElementTypePtr();
    if (find(pointer, cell ? cell : &VeskObject::typePtr) != -1) return;
    VeskPtrForm<VeskSet>::add(pointer, elementCell);
}

// n is read once before the loop; elements already present are skipped by add's duplicate test.
void VeskPtrSet::addAll(VeskAggregate* other) {
    if (!other) return;
    const uint32_t n = other->count();
    for (uint32_t i = 0; i < n; ++i) add(other->get(static_cast<int32_t>(i)), &VeskObject::typePtr);
}

// ---- Registration --------------------------------------------------------

namespace {

// builtin is the class's registered builtin number; kind and form choose the bases that
// describeAggregateClass adds.
struct AggregateRow {
    VeskTypePtr* cell;
    const char* name;
    uint32_t builtin;
    VeskTypePtr* kind;  // the plain kind class; null for VeskAggregate itself
    VeskTypePtr* form;  // null for plain kind classes
};

// kAggregates is indexed by position in vesk_register_aggregate_classes, so any reordering here
// must be repeated there.
const AggregateRow kAggregates[] = {
    {&VeskAggregate::typePtr, "VeskAggregate", 700, nullptr, nullptr},
    {&VeskList::typePtr, "VeskList", 1100, &VeskList::typePtr, nullptr},
    {&VeskPtrList::typePtr, "VeskPtrList", 1102, &VeskList::typePtr, &VeskPtrList::typePtr},
    {&VeskEnumList::typePtr, "VeskEnumList", 1103, &VeskList::typePtr, &VeskEnumList::typePtr},
    {&VeskSet::typePtr, "VeskSet", 1200, &VeskSet::typePtr, nullptr},
    {&VeskPtrSet::typePtr, "VeskPtrSet", 1202, &VeskSet::typePtr, &VeskPtrSet::typePtr},
    {&VeskEnumSet::typePtr, "VeskEnumSet", 1203, &VeskSet::typePtr, &VeskEnumSet::typePtr},
    {&VeskBag::typePtr, "VeskBag", 1300, &VeskBag::typePtr, nullptr},
    {&VeskPtrBag::typePtr, "VeskPtrBag", 1302, &VeskBag::typePtr, &VeskPtrBag::typePtr},
    {&VeskEnumBag::typePtr, "VeskEnumBag", 1303, &VeskBag::typePtr, &VeskEnumBag::typePtr},
    {&VeskArray::typePtr, "VeskArray", 1400, &VeskArray::typePtr, nullptr},
    {&VeskPtrArray::typePtr, "VeskPtrArray", 1402, &VeskArray::typePtr, &VeskPtrArray::typePtr},
    {&VeskEnumArray::typePtr, "VeskEnumArray", 1403, &VeskArray::typePtr, &VeskEnumArray::typePtr},
};

// Bases VeskObject, VeskAggregate, the kind, the class itself (ignored);
// the implementation base is the kind for forms, VeskAggregate for kinds,
// VeskObject for VeskAggregate.
VeskType* describeAggregateClass(VeskTypePtr* cell) {
    // Example for VeskPtrSet: its bases are VeskObject, VeskAggregate, VeskSet and itself, and
    // VeskSet is its implementation base. Only VeskAggregate, whose kind is null, gets the node
    // type kVeskNodeAggregate.
    VeskType* t = cell->get();
    for (const AggregateRow& row : kAggregates) {
        if (row.cell != cell) continue;
        t->setBuiltin(row.builtin, row.kind ? kVeskNodeUnset : kVeskNodeAggregate);
        t->addBase(cell, &VeskObject::typePtr, 0);
        if (row.kind) t->addBase(cell, &VeskAggregate::typePtr, 0);
        if (row.form) t->addBase(cell, row.kind, 0);
        t->addBase(cell, cell, 0);
        t->addImplementationBase(row.form ? row.kind : row.kind ? &VeskAggregate::typePtr : &VeskObject::typePtr);
    }
    return t;
}

template <class T>
void registerAggregate(const AggregateRow& row) {
    // One prototype per template instance, built with capacity 0 on the first call.
    static T prototype(0);
    vesk_register_class(row.cell, row.name, sizeof(T), &prototype, vesk_create_with_capacity<T>,
                        describeAggregateClass, vesk_identity_cast);
}

}  // namespace

VeskType* vesk_describe_typed_aggregate(VeskTypePtr* cell, VeskTypePtr* kind, VeskTypePtr* form,
                                        VeskTypePtr* element, const char* bindingName) {
    VeskType* t = cell->get();
    t->addBase(cell, &VeskObject::typePtr, 0)->addBase(cell, &VeskAggregate::typePtr, 0)->addBase(cell, kind, 0);
    if (form) t->addBase(cell, form, 0);
    t->addBase(cell, cell, 0)->addImplementationBase(form ? form : kind);
    // With no element cell, no element binding is added.
    if (element) {
        VeskType* e = element->get();
        const char* name = bindingName ? bindingName : e ? e->name.text() : nullptr;
        t->addAttributeAt(element, name, 0);
    }
    return t;
}

// Each template argument must be the class of the table row at the same index.
void vesk_register_aggregate_classes() {
    registerAggregate<VeskAggregate>(kAggregates[0]);
    registerAggregate<VeskList>(kAggregates[1]);
    registerAggregate<VeskPtrList>(kAggregates[2]);
    registerAggregate<VeskEnumList>(kAggregates[3]);
    registerAggregate<VeskSet>(kAggregates[4]);
    registerAggregate<VeskPtrSet>(kAggregates[5]);
    registerAggregate<VeskEnumSet>(kAggregates[6]);
    registerAggregate<VeskBag>(kAggregates[7]);
    registerAggregate<VeskPtrBag>(kAggregates[8]);
    registerAggregate<VeskEnumBag>(kAggregates[9]);
    registerAggregate<VeskArray>(kAggregates[10]);
    registerAggregate<VeskPtrArray>(kAggregates[11]);
    registerAggregate<VeskEnumArray>(kAggregates[12]);
}
