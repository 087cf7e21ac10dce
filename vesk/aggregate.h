// Aggregates: VeskAggregate with its growth and move logic, the four EXPRESS
// kinds (VeskList, VeskSet, VeskBag, VeskArray), their pointer forms
// (VeskPtrList ...: object pointers) and enumeration forms (VeskEnumList
// ...: 32-bit enumerator values), and the template the typed aggregates of
// the library and of the AIM classes derive from.
//
// The EXPRESS kind lives in the class only: sets do not refuse duplicates
// on their generic add, arrays keep no index bounds. Indices are 0-based;
// -1 as a position means the end.
//
// Fresh element slots are never left uninitialised: slots an aggregate
// grows into (by resize, slotAddressGrow or a larger buffer) hold the
// form's fresh value, zero bytes, or -1 for enumeration forms, so an
// enumeration slot that was never written reads as "no value".
//
// The plain kind classes hold no elements: they cannot allocate a buffer
// (message 1037), so whatever capacity they are made with, they stay empty
// with capacity 0; they serve as bases, prototypes and run-time types.
#pragma once

#include <cstring>

#include "vesk/object.h"

class VeskAggregate : public VeskObject {
public:
    VESK_TYPE_CELL()

    explicit VeskAggregate(uint32_t capacity = 0);
    ~VeskAggregate() override;

    // VeskObject operations.
    bool resize(uint32_t count, int32_t position) override;
    uint32_t size() override { return count_; }
    bool capacity(uint32_t count) override;
    uint32_t capacity() override { return capacity_; }
    // Plain classes: the value size of the element attribute of the domain
    // (message 1046 and 0 while the object has no domain).
    uint32_t elementSize() override;
    uint32_t entries() override { return count_; }
    void* data() override { return elements_; }
    // Address of element `index`; null when the index is not below the count.
    void* slotAddress(VeskAttribute* attribute, int32_t index) override;
    // Typed forms: the element class's cell, whatever the attribute.
    VeskTypePtr* slotType(VeskAttribute* attribute) override;
    // Walks the elements of an object-valued element attribute.
    void findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                     bool noMark) override;

    // The element at the index as an object, through the domain's element
    // attribute (generic access); null when none.
    using VeskObject::getObject;
    VeskObject* getObject(int32_t index);
    // Stores the object at the index (-1: the end), growing the aggregate.
    bool putObject(int32_t index, VeskObject* value);

    // Aggregate operations.
    virtual bool accept(VeskObject* value, int32_t position);
    // insertObject(object, -1).
    virtual VeskAggregate* add(VeskObject* object);
    virtual bool emptyYourself() { return resize(0, -1); }
    // A new buffer of n slots holding the fresh value (null for 0). Plain
    // classes: message 1037 and null.
    virtual uint8_t* _allocateElements(uint32_t n);
    // The class of the elements (typed forms); null for the plain classes and
    // untyped forms, whose element type is their domain's.
    virtual VeskTypePtr* getElementTypePtr() { return nullptr; }
    // Writes the form's fresh value into n slots.
    virtual void fillFresh(uint8_t* slots, uint32_t n);

    // The element slot's content, for aggregates of 8-byte pointer elements
    // (pointer forms and typed object aggregates). null when the index is
    // not below the count. A slot holding the unresolved marker is resolved
    // first (resolveExternal); when that fails the result is null (message
    // 1055 for an aggregate outside every design).
    void* get(int32_t index);
    void* getRaw(uint32_t index);
    void* first() { return count_ ? getRaw(0) : nullptr; }
    void* last() { return count_ ? getRaw(count_ - 1) : nullptr; }
    void* firstRaw() const;

    // False when the index is not below the count; else closes the gap.
    bool removeAt(int32_t index);
    // Drops every element without marking the design modified.
    void emptyTransient();
    // Inserts an object (stored as the element class's view of it) at the
    // index (-1: the end). Message 1019 for an index above the count.
    VeskAggregate* insertObject(VeskObject* object, int32_t index);
    // Address of element `index`, growing the aggregate when needed (readers
    // fill aggregates in index order). Skipped slots get the fresh value.
    void* slotAddressGrow(uint32_t index);
    // For a reader filling the aggregate in index order with elements of
    // `size` bytes that it writes at once: the next slot when the buffer has
    // room (no fresh fill, no referrer note: the reader noted the aggregate
    // once), else slotAddressGrow.
    void* nextSlotFilled(uint32_t index, uint32_t size) {
        if (index != count_ || index >= capacity_) return slotAddressGrow(index);
        ++count_;
        return elements_ + static_cast<size_t>(index) * size;
    }
    // First index whose element is the same object as `object`, both seen
    // through the element cell's cast; -1 when none.
    int32_t find(void* object, VeskTypePtr* elementCell);
    // find through the aggregate's own element type.
    bool contains(void* object);

    uint32_t count() const { return count_; }
    // Gives back the slots after the count when the buffer is the latest
    // allocation of its arena (a reader's aggregate just filled); else
    // nothing changes.
    void trimInPlace();

protected:
    // Gives a form its first buffer of n fresh slots; arrays start with all
    // n elements present.
    void initBuffer(uint32_t n, bool startsFull);
    // Makes room for at least `needed` slots: 2 x capacity + 2, doubled
    // until it reaches `needed`.
    bool growTo(uint32_t needed);
    bool growForAppend() { return count_ < capacity_ || capacity(2 * capacity_ + 2); }
    void** pointerSlots() const { return reinterpret_cast<void**>(elements_); }

    uint8_t* elements_ = nullptr;
    uint32_t count_ = 0;
    uint32_t capacity_ = 0;
};

class VeskList : public VeskAggregate {
public:
    VESK_TYPE_CELL()
    static constexpr bool kStartsFull = false;
    explicit VeskList(uint32_t capacity = 0) : VeskAggregate(capacity) {}
};

class VeskSet : public VeskAggregate {
public:
    VESK_TYPE_CELL()
    static constexpr bool kStartsFull = false;
    explicit VeskSet(uint32_t capacity = 0) : VeskAggregate(capacity) {}
};

class VeskBag : public VeskAggregate {
public:
    VESK_TYPE_CELL()
    static constexpr bool kStartsFull = false;
    explicit VeskBag(uint32_t capacity = 0) : VeskAggregate(capacity) {}
};

class VeskArray : public VeskAggregate {
public:
    VESK_TYPE_CELL()
    static constexpr bool kStartsFull = true;  // made with all elements present
    explicit VeskArray(uint32_t capacity = 0) : VeskAggregate(capacity) {}
};

// Pointer form of a kind: 8-byte slots holding object pointers (each the
// instance viewed as the element class), null, or the unresolved marker.
// Null pointers are never stored by these operations. The element cell
// arguments are passed by callers and not used.
template <class Kind>
class VeskPtrForm : public Kind {
public:
    using VeskAggregate::add;
    using VeskAggregate::find;

    explicit VeskPtrForm(uint32_t capacity = 0) : Kind(capacity) { this->initBuffer(capacity, Kind::kStartsFull); }
    uint32_t elementSize() override { return sizeof(void*); }
    uint8_t* _allocateElements(uint32_t n) override;

    // Appends, growing a full aggregate to 2 x capacity + 2; marks the design
    // modified. The transient form does not mark it.
    void add(void* pointer, VeskTypePtr* elementCell);
    void addTransient(void* pointer);
    // addTransient unless the same address is already an element.
    void addUniqueTransient(void* pointer);
    // Stores at the index (-1: the end), growing to index + 1 first when
    // needed. put marks nothing; putAt marks the design modified.
    void put(void* pointer, int32_t index);
    void putAt(void* pointer, VeskTypePtr* elementCell, int32_t index);
    // Below the count: opens a slot at the index and stores there; any other
    // index: putAt.
    void insertAt(void* pointer, VeskTypePtr* elementCell, int32_t index);
    // First index whose slot holds the same address; -1 for null or none.
    int32_t find(void* pointer) const;
};

class VeskPtrList : public VeskPtrForm<VeskList> {
public:
    VESK_TYPE_CELL()
    explicit VeskPtrList(uint32_t capacity = 0) : VeskPtrForm<VeskList>(capacity) {}
};

class VeskPtrSet : public VeskPtrForm<VeskSet> {
public:
    VESK_TYPE_CELL()
    using VeskAggregate::add;
    explicit VeskPtrSet(uint32_t capacity = 0) : VeskPtrForm<VeskSet>(capacity) {}
    // Refuses an element equal to one already present (same object under the
    // element type's cast); otherwise as the list's add.
    void add(void* pointer, VeskTypePtr* elementCell);
    // Adds every element of the other aggregate (its count taken once).
    void addAll(VeskAggregate* other);
};

class VeskPtrBag : public VeskPtrForm<VeskBag> {
public:
    VESK_TYPE_CELL()
    explicit VeskPtrBag(uint32_t capacity = 0) : VeskPtrForm<VeskBag>(capacity) {}
};

class VeskPtrArray : public VeskPtrForm<VeskArray> {
public:
    VESK_TYPE_CELL()
    explicit VeskPtrArray(uint32_t capacity = 0) : VeskPtrForm<VeskArray>(capacity) {}
};

// Value form of a kind: elements of a fixed-size value type T, stored in
// place. Enumeration forms use T = int32_t with fresh slots of -1.
template <class Kind, typename T, int FreshByte = 0>
class VeskValueForm : public Kind {
public:
    // The object form of add stays callable beside the value form below.
    using VeskAggregate::add;

    explicit VeskValueForm(uint32_t capacity = 0) : Kind(capacity) {
        this->initBuffer(capacity, Kind::kStartsFull);
    }
    uint32_t elementSize() override { return sizeof(T); }
    uint8_t* _allocateElements(uint32_t n) override;
    void fillFresh(uint8_t* slots, uint32_t n) override;

    // The element; the fresh value (0, or -1 for enumerations) when the
    // index is not below the count.
    T get(int32_t index) const;
    // Stores at the index (-1: the end), growing to index + 1 first when
    // needed; marks the design modified.
    void put(T value, int32_t index = -1);
    // Appends.
    void add(T value);

private:
    T* values() const { return reinterpret_cast<T*>(this->elements_); }
};

class VeskEnumList : public VeskValueForm<VeskList, int32_t, 0xFF> {
public:
    VESK_TYPE_CELL()
    explicit VeskEnumList(uint32_t capacity = 0) : VeskValueForm(capacity) {}
};

class VeskEnumSet : public VeskValueForm<VeskSet, int32_t, 0xFF> {
public:
    VESK_TYPE_CELL()
    explicit VeskEnumSet(uint32_t capacity = 0) : VeskValueForm(capacity) {}
};

class VeskEnumBag : public VeskValueForm<VeskBag, int32_t, 0xFF> {
public:
    VESK_TYPE_CELL()
    explicit VeskEnumBag(uint32_t capacity = 0) : VeskValueForm(capacity) {}
};

class VeskEnumArray : public VeskValueForm<VeskArray, int32_t, 0xFF> {
public:
    VESK_TYPE_CELL()
    explicit VeskEnumArray(uint32_t capacity = 0) : VeskValueForm(capacity) {}
};

// The body of a typed aggregate class (library typed aggregates and the
// generated AIM aggregate classes): its cell, the capacity constructor of
// its base, and its element class.
#define VESK_TYPED_AGGREGATE_BODY(Class, Base, ElementCell)                  \
public:                                                                      \
    VESK_TYPE_CELL()                                                         \
    explicit Class(uint32_t capacity = 0) : Base(capacity) {}                \
    VeskTypePtr* getElementTypePtr() override { return ElementCell; }

// Describe callback body shared by every typed aggregate: bases VeskObject,
// VeskAggregate, the kind class and (for pointer and enumeration elements)
// the form class, all at offset 0, then the class itself; the
// implementation base (the form, else the kind); one element binding at
// offset 0 named `bindingName`, or the element type's registered name when
// that is null.
VeskType* vesk_describe_typed_aggregate(VeskTypePtr* cell, VeskTypePtr* kind, VeskTypePtr* form,
                                        VeskTypePtr* element, const char* bindingName);

// The lazy getter of an aggregate attribute (generated classes): makes the
// empty aggregate of class A in the owner's section on first use, marking
// the owner modified (also when the allocation fails, which leaves null).
// A slot holding the unresolved marker is resolved first
// (VeskObject::resolveSlot); null when it stays unresolved.
template <class A>
A* vesk_lazy_aggregate(VeskObject* owner, A*& slot) {
    if (!slot) {
        slot = vesk_make_in_section<A>(owner->section(), nullptr, 0u);
        owner->modified();
    }
    if (vesk_is_unresolved(slot)) return static_cast<A*>(owner->resolveSlot(static_cast<void*>(&slot)));
    return slot;
}

// Tells the referrer index of the aggregate's design (if any) that its
// elements changed without a mark (usedin.h).
void vesk_note_unmarked_write(VeskObject* object);

// Registers the aggregate classes of the library's fixed sequence
// (VeskAggregate, then VeskList, VeskPtrList, VeskEnumList, VeskSet, ...).
void vesk_register_aggregate_classes();

// ---- Template definitions ----------------------------------------------------

// A buffer of n slots of elementSize bytes, each byte freshByte, for the
// aggregate at `owner`: from the arena holding the aggregate (the heap when
// none); given back with vesk_object_free. Null for n = 0 or on failure.
uint8_t* vesk_aggregate_alloc(const void* owner, uint32_t n, uint32_t elementSize, int freshByte);

template <class Kind>
uint8_t* VeskPtrForm<Kind>::_allocateElements(uint32_t n) {
    return vesk_aggregate_alloc(this, n, sizeof(void*), 0);
}

template <class Kind>
void VeskPtrForm<Kind>::add(void* pointer, VeskTypePtr*) {
    if (!pointer || !this->growForAppend()) return;
    this->modified();
    this->pointerSlots()[this->count_++] = pointer;
}

template <class Kind>
void VeskPtrForm<Kind>::addTransient(void* pointer) {
    if (!pointer || !this->growForAppend()) return;
    vesk_note_unmarked_write(this);
    this->pointerSlots()[this->count_++] = pointer;
}

template <class Kind>
void VeskPtrForm<Kind>::addUniqueTransient(void* pointer) {
    if (pointer && find(pointer) < 0) addTransient(pointer);
}

template <class Kind>
void VeskPtrForm<Kind>::put(void* pointer, int32_t index) {
    if (!pointer) return;
    if (index == -1) index = static_cast<int32_t>(this->count_);
    if (index < 0) return;
    if (static_cast<uint32_t>(index) >= this->count_ && !this->resize(static_cast<uint32_t>(index) + 1, -1)) return;
    vesk_note_unmarked_write(this);
    this->pointerSlots()[index] = pointer;
}

template <class Kind>
void VeskPtrForm<Kind>::putAt(void* pointer, VeskTypePtr*, int32_t index) {
    if (!pointer) return;
    if (index == -1) index = static_cast<int32_t>(this->count_);
    if (index < 0) return;
    if (static_cast<uint32_t>(index) >= this->count_ && !this->resize(static_cast<uint32_t>(index) + 1, -1)) return;
    this->modified();
    this->pointerSlots()[index] = pointer;
}

template <class Kind>
void VeskPtrForm<Kind>::insertAt(void* pointer, VeskTypePtr* elementCell, int32_t index) {
    if (!pointer) return;
    if (index >= 0 && static_cast<uint32_t>(index) < this->count_) {
        if (!this->resize(this->count_ + 1, index)) return;
        this->modified();
        this->pointerSlots()[index] = pointer;
    } else {
        putAt(pointer, elementCell, index);
    }
}

template <class Kind>
int32_t VeskPtrForm<Kind>::find(void* pointer) const {
    if (!pointer) return -1;
    for (uint32_t i = 0; i < this->count_; ++i)
        if (this->pointerSlots()[i] == pointer) return static_cast<int32_t>(i);
    return -1;
}

template <class Kind, typename T, int FreshByte>
uint8_t* VeskValueForm<Kind, T, FreshByte>::_allocateElements(uint32_t n) {
    return vesk_aggregate_alloc(this, n, sizeof(T), FreshByte);
}

template <class Kind, typename T, int FreshByte>
void VeskValueForm<Kind, T, FreshByte>::fillFresh(uint8_t* slots, uint32_t n) {
    uint8_t fresh[sizeof(T)];
    std::memset(fresh, FreshByte, sizeof fresh);
    for (uint32_t i = 0; i < n; ++i) std::memcpy(slots + i * sizeof(T), fresh, sizeof(T));
}

template <class Kind, typename T, int FreshByte>
T VeskValueForm<Kind, T, FreshByte>::get(int32_t index) const {
    if (index < 0 || static_cast<uint32_t>(index) >= this->count_) {
        T fresh;
        auto* bytes = reinterpret_cast<uint8_t*>(&fresh);
        for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(FreshByte);
        return fresh;
    }
    return values()[index];
}

template <class Kind, typename T, int FreshByte>
void VeskValueForm<Kind, T, FreshByte>::put(T value, int32_t index) {
    if (index == -1) index = static_cast<int32_t>(this->count_);
    if (index < 0) return;
    if (static_cast<uint32_t>(index) >= this->count_ && !this->resize(static_cast<uint32_t>(index) + 1, -1)) return;
    this->modified();
    values()[index] = value;
}

template <class Kind, typename T, int FreshByte>
void VeskValueForm<Kind, T, FreshByte>::add(T value) {
    if (!this->resize(this->count_ + 1, -1)) return;
    this->modified();
    values()[this->count_ - 1] = value;
}
