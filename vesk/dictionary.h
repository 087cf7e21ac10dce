// VeskDictionary: a persistent map from strings to values, kept as a key
// list (attribute "listOfKeys") and, in the typed dictionaries, a value list
// of the same length (attribute "listOfValues"), index for index. A
// VeskDictHash over the keys is built on first need and never stored.
//
// Typed dictionaries: DictionaryOfVeskObject, DictionaryOfVeskDesign,
// DictionaryOfInteger, DictionaryOfFloat, DictionaryOfBoolean,
// DictionaryOfString. Designs keep their name table in a
// DictionaryOfVeskObject and short names and schema properties in
// DictionaryOfStrings.
//
// Not here: VeskHash and VeskDictHash themselves (hash.h).
#pragma once

#include "vesk/hash.h"
#include "vesk/typed_aggregates.h"


class VeskDictionary : public VeskStructure {
public:
    VESK_TYPE_CELL()

    VeskDictionary() = default;
    ~VeskDictionary() override;

    // The key list, resolved or made (in the dictionary's own section,
    // marking its design modified) on first use. Null only when it cannot
    // be made.
    ListOfString* keys();
    // Number of keys (makes an empty key list when there is none).
    uint32_t size() override;

    // Sets the case rule in the dictionary and in its index; the index is
    // not rebuilt (keys hash alike whatever the rule).
    void caseSensitive(bool flag);
    bool isCaseSensitive() const { return caseSensitive_; }
    // The index, built on first use from the key list (a later key wins over
    // an equal earlier one). Null only after message 1011.
    VeskDictHash* rebuildIndex();
    VeskDictHash* index() const { return index_; }
    // Position of the key in the key list; -1 for null or absent.
    int32_t findIndex(const char* key);
    // Removes key i from the index and the key list; nothing when i is out
    // of range. The value list is the typed dictionaries' business.
    void removeAt(int32_t i);

    // Slot of the key list (registration reads its offset).
    ListOfString** keysSlot() { return &listOfKeys_; }

protected:
    // Appends the key (the key list stores its own copy) and indexes that
    // copy at the old size; false when the key list cannot be had.
    bool appendKey(const char* key);

private:
    VeskDictHash* index_ = nullptr;
    bool caseSensitive_ = true;
    bool ownsKeys_ = false;  // made outside every design: ours to delete
    ListOfString* listOfKeys_ = nullptr;
};

// Message 1021 "Dictionary lists are not the same size".
void vesk_dictionary_size_error(VeskDictionary* dictionary);
// Message 1022 "Value is not allowed in dictionary".
void vesk_dictionary_value_error();

// The part every typed dictionary shares: the value list and the check run
// when a design has been read.
template <class ValueList>
class VeskTypedDictionary : public VeskDictionary {
public:
    // A dictionary outside every design takes its value list with it.
    ~VeskTypedDictionary() override {
        if (ownsValues_ && listOfValues_ && !vesk_is_unresolved(listOfValues_)) delete listOfValues_;
    }
    // The value list, resolved or made like keys().
    ValueList* listOfValues() {
        const bool made = listOfValues_ == nullptr;
        ValueList* v = vesk_lazy_aggregate(this, listOfValues_);
        if (made && v && !v->isPersistent()) ownsValues_ = true;
        return v;
    }
    // Lists of different lengths report 1021; nothing is repaired.
    void activate() override {
        ListOfString* k = keys();
        ValueList* v = listOfValues();
        if (k && v && k->count() != v->count()) vesk_dictionary_size_error(this);
    }
    // Removes the key and its value; an absent key changes nothing.
    void remove(const char* key) {
        int32_t i = findIndex(key);
        if (i < 0) return;
        removeAt(i);
        if (ValueList* v = listOfValues(); v && static_cast<uint32_t>(i) < v->count()) v->removeAt(i);
    }
    ValueList** valuesSlot() { return &listOfValues_; }

protected:
    // Put of a nullable value (Algorithms of the dictionaries): an absent
    // key with a null value is refused (1022); a present key with a null
    // value reports 1022 and is removed.
    template <typename V, typename Append, typename Replace>
    void putValue(const char* key, V value, Append append, Replace replace) {
        if (!key) return;
        int32_t i = findIndex(key);
        if (i < 0) {
            if (!value) {
                vesk_dictionary_value_error();
                return;
            }
            ValueList* v = listOfValues();
            if (!v || !appendKey(key)) return;
            append(v, value);
            return;
        }
        if (value) {
            if (ValueList* v = listOfValues()) replace(v, value, i);
            return;
        }
        vesk_dictionary_value_error();
        remove(key);
    }

    ValueList* listOfValues_ = nullptr;
    bool ownsValues_ = false;  // made outside every design: ours to delete
};

class DictionaryOfVeskObject : public VeskTypedDictionary<ListOfVeskObject> {
public:
    VESK_TYPE_CELL()
    void put(const char* key, VeskObject* value);
    // The value of the key; null when absent.
    VeskObject* get(const char* key);
};

class DictionaryOfInteger : public VeskTypedDictionary<ListOfInteger> {
public:
    VESK_TYPE_CELL()
};

class DictionaryOfFloat : public VeskTypedDictionary<ListOfFloat> {
public:
    VESK_TYPE_CELL()
};

class DictionaryOfBoolean : public VeskTypedDictionary<ListOfBoolean> {
public:
    VESK_TYPE_CELL()
};

class DictionaryOfString : public VeskTypedDictionary<ListOfString> {
public:
    VESK_TYPE_CELL()
    // The text is copied into the store of the dictionary's design.
    void put(const char* key, const char* value);
    // The value of the key; null when absent.
    const char* get(const char* key);
};

// Registers VeskDictionary (before the schema-dictionary classes).
void vesk_register_dictionary_base();
// Registers the typed dictionaries in their fixed order.
void vesk_register_dictionaries();
