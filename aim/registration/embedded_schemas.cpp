// Loader of the compiled-in schema dictionary (tables generated into
// aim_embedded_schemas.inc). Objects are addressed by record index and the
// library's own domains by a fixed negative index, so nothing is parsed and
// the only name lookups are those of the put operations.
#include "aim/registration/embedded_schemas.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/domain.h"
#include "vesk/formats/oid.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/types.h"

#include "aim_embedded_schemas.inc"

namespace {

// g_builtin is indexed by k for the object reference -k, so entry 0 stays unused and the array has
// kBuiltinCount + 1 entries.
constexpr uint32_t kBuiltinCount = std::size(vesk_embedded_builtin_names);

constexpr uint32_t kSchemaCount = std::size(vesk_embedded_schemas);
constexpr uint32_t kObjectCount = std::size(vesk_embedded_objects);
constexpr uint32_t kPrefixCount = std::size(vesk_embedded_oid_prefixes);
// The last schema's objectEnd must cover every object record, so each record falls in exactly one
// schema's range.
static_assert(vesk_embedded_schemas[kSchemaCount - 1].objectEnd == kObjectCount);

// Filled at the start of the load; kept for the life of the process.
VeskDomain* g_builtin[kBuiltinCount + 1];

// Built-in name k - 1 goes to slot k; a name whose type is not found leaves a null slot, which
// VESK_ALWAYS checks.
void cacheDomains() {
    for (uint32_t k = 1; k <= kBuiltinCount; ++k) {
        VeskType* t = vesk_type_find(vesk_embedded_builtin_names[k - 1]);
        g_builtin[k] = t ? t->domain() : nullptr;
        VESK_ALWAYS(g_builtin[k] != nullptr);
    }
}

// Holds the state of one load: the design of each schema row, the object made for each record
// index, and which of them the current pass made.
struct Load {
    VeskDesign* designs[kSchemaCount] = {};
    std::unique_ptr<VeskObject*[]> objects{new VeskObject*[kObjectCount]()};
    std::unique_ptr<bool[]> madeNow{new bool[kObjectCount]()};

    // A reference v >= 0 is a record index (null until that record is made); -k is built-in entry
    // k, e.g. -1 gives g_builtin[1]. Indices out of range give null.
    VeskObject* value(int32_t v) const {
        if (v >= 0) return static_cast<uint32_t>(v) < kObjectCount ? objects[static_cast<uint32_t>(v)] : nullptr;
        const uint32_t k = static_cast<uint32_t>(-v);
        return k <= kBuiltinCount ? g_builtin[k] : nullptr;
    }

    // The OID is the prefix row's registered index OR-ed with the serial masked by
    // kVeskOidSerialMask; the prefix is added to the table when not yet there.
    void setOid(VeskObject* o, const VeskEmbeddedObject& rec) {
        VeskOIDTable* table = vesk_interface().oidTable();
        const auto row = static_cast<uint32_t>(rec.oidPrefix);
        VeskOIDPrefix* prefix = nullptr;
        if (table && row < kPrefixCount) {
            prefix = table->findPrefix(vesk_embedded_oid_prefixes[row]);
            if (!prefix) prefix = table->addPrefix(vesk_embedded_oid_prefixes[row]);
        }
        if (!prefix) {
            vesk_fatal(vesk_general_messages(), "embedded schema: Cannot get OID prefix\n");
            std::exit(3);  // only when an installed exit handler returned
        }
        o->setOid(prefix->index | (rec.oidSerial & kVeskOidSerialMask));
    }

    // Makes records [first, end) in the design; each record's domain must resolve to a VeskDomain,
    // so a pass can only use domains that exist already.
    void makeObjects(VeskDesign* design, uint32_t first, uint32_t end) {
        for (uint32_t i = first; i < end; ++i) {
            const VeskEmbeddedObject& rec = vesk_embedded_objects[i];
            VeskObject* d = value(rec.domain);
            auto* domain = d && d->isaType(&VeskDomain::typePtr)
                               ? static_cast<VeskDomain*>(vesk_cast(d, &VeskDomain::typePtr))
                               : nullptr;
            VeskObject* o = domain ? design->newObject(domain) : nullptr;
            if (VESK_NEVER(o == nullptr)) continue;  // tables made consistently never get here
            setOid(o, rec);
            // An aggregate is sized before the string and link puts, which address its elements by
            // index.
            if (rec.count != 0) o->resize(rec.count, -1);
            if (rec.name) design->addName(rec.name, o);
            objects[i] = o;
            madeNow[i] = true;
        }
    }

    // Links and strings are applied only to owners made in the current pass, so pass 1 does not
    // put pass 0's values a second time.
    bool ownerMadeNow(uint32_t owner) const { return owner < kObjectCount && objects[owner] && madeNow[owner]; }

    void pass(int32_t p) {
        // Forget the previous pass's objects before making this pass's.
        std::memset(madeNow.get(), 0, kObjectCount * sizeof(bool));
        uint32_t first = 0;
        for (uint32_t s = 0; s < kSchemaCount; ++s) {
            if (vesk_embedded_schemas[s].pass == p && designs[s])
                makeObjects(designs[s], first, vesk_embedded_schemas[s].objectEnd);
            // The range start advances past every schema, including those of the other pass or
            // without a design.
            first = vesk_embedded_schemas[s].objectEnd;
        }
        for (const VeskEmbeddedLink& l : vesk_embedded_links) {
            if (!ownerMadeNow(l.owner)) continue;
            // With an attribute the value goes to its index 0; without one, to element l.index.
            objects[l.owner]->putObjectByName(l.attribute, static_cast<int32_t>(l.attribute ? 0 : l.index),
                                              value(l.value));
        }
        for (const VeskEmbeddedString& s : vesk_embedded_strings) {
            if (!ownerMadeNow(s.owner)) continue;
            if (s.attribute)
                objects[s.owner]->putString(s.attribute, 0, s.value);
            else
                objects[s.owner]->putStringAt(static_cast<int32_t>(s.index), s.value);
        }
        // Activation comes last, after every value of the pass is in place.
        for (uint32_t s = 0; s < kSchemaCount; ++s)
            if (vesk_embedded_schemas[s].pass == p && designs[s]) designs[s]->activate();
    }

    // pair walks the shared short-name table; a schema with no pairs or no design just skips to
    // its shortNameEnd.
    void applyShortNames() {
        uint32_t pair = 0;
        for (uint32_t s = 0; s < kSchemaCount; ++s) {
            const uint32_t end = vesk_embedded_schemas[s].shortNameEnd;
            if (pair >= end || !designs[s]) {
                pair = end;
                continue;
            }
            DictionaryOfString* names = designs[s]->shortNames();
            if (!names) {
                names = new (std::nothrow) DictionaryOfString;
                // A failed allocation ends the step, so later schemas get no short names.
                if (!names) return;
                names->caseSensitive(false);
                designs[s]->setShortNames(names);
            }
            for (; pair < end; ++pair)
                names->put(vesk_embedded_short_names[pair].shortName, vesk_embedded_short_names[pair].longName);
            designs[s]->applyShortNames();
        }
    }
};

}  // namespace

// The built-in domains are cached before any negative reference is resolved, the designs are made
// and marked as schemas before pass 0, and pass 1 runs second because its domains are objects made
// in pass 0.
void vesk_embedded_schemas_load() {
    cacheDomains();
    Load load;
    for (uint32_t s = 0; s < kSchemaCount; ++s) {
        load.designs[s] = vesk_interface().newDesign(vesk_embedded_schemas[s].name);
        // Activation applies the flag lists, refinements and defined types
        // only to a design marked as a schema.
        if (load.designs[s]) load.designs[s]->setSchemaDesign(true);
    }
    load.pass(0);
    load.pass(1);
    load.applyShortNames();
}

// The short-name count is the last schema's shortNameEnd, since each row's end is cumulative.
VeskEmbeddedCounts vesk_embedded_counts() {
    return {kSchemaCount,
            kObjectCount,
            static_cast<uint32_t>(std::size(vesk_embedded_links)),
            static_cast<uint32_t>(std::size(vesk_embedded_strings)),
            vesk_embedded_schemas[kSchemaCount - 1].shortNameEnd,
            kPrefixCount};
}
