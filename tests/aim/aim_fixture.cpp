// Set-up of the AIM suites and the scratch that owns test instances.
#include "aim_fixture.h"

#include <cstring>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "../vesk/message_capture.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/primitives.h"
#include "vesk/interface.h"
#include "vesk/library.h"

void aim_test_setup() {
    // The flag is set before the registrations run, so every later call returns at once; the AIM
    // types are registered before the library's.
    static bool done = false;
    if (done) return;
    done = true;
    aim_register_types();
    vesk_register_library_types();
    VeskObject::typePtr.get();
}

const std::string& aim_schema_setup() {
    // Allocated once and never freed, so the returned reference stays valid for the whole process,
    // and later calls neither reload nor capture again.
    static const std::string* log = nullptr;
    if (!log) {
        aim_test_setup();
        vesk_interface().findLoadedDesign("");  // the library's start-up messages are not the loader's
        // quiet collects what the embedded schemas report while loading; its text is copied into
        // log before quiet goes out of scope.
        MessageCapture quiet;
        vesk_embedded_schemas_load();
        log = new std::string(quiet.text());
    }
    return *log;
}

// Null when no design of that name has been loaded, so aim_schema_setup comes first.
VeskDesign* aim_schema_design() { return vesk_interface().findLoadedDesign("step_manufacturing_schema"); }

AimScratch::AimScratch() : design_(new VeskDesign("aim_scratch")) {}

AimScratch::AimScratch(VeskDesign* schema) : design_(new VeskDesign("aim_scratch", schema)) {}

AimScratch::~AimScratch() {
    // Orphans are deleted last-adopted first, then the design; as every entry is deleted, each
    // orphan must be adopted only once.
    for (auto it = orphans_.rbegin(); it != orphans_.rend(); ++it) delete *it;
    delete design_;  // with every instance made in it
}

VeskDesignSection* AimScratch::section() const { return design_->dflt_section(); }

VeskObject* AimScratch::make(VeskType* type, uint32_t capacity) {
    // A type without a create callback gives null instead of an instance.
    if (!type || !type->create) return nullptr;
    return type->newInstanceIn(section(), nullptr, capacity);
}

void AimScratch::adopt(VeskObject* object) {
    // Only instances with no design are kept; those in a design are left to that design.
    if (object && !object->design()) orphans_.push_back(object);
}

namespace {

const char kText[] = "probe text";
const char kBits[] = "0ABC";  // 12 bits in the exchange-file text form

}  // namespace

VeskDomain* aim_instantiable(VeskDomain* d) {
    if (!d) return nullptr;
    // A domain is makeable when it is concrete and has a type with a create callback; d itself
    // wins over its subtypes, which are tried in allSubtypes order.
    auto makeable = [](VeskDomain* c) { return !c->isAbstract() && c->type() && c->type()->create; };
    if (makeable(d)) return d;
    ListOfVeskDomain* subs = d->allSubtypes();
    for (uint32_t i = 0; subs && i < subs->count(); ++i) {
        auto* s = static_cast<VeskDomain*>(subs->get(static_cast<int32_t>(i)));
        if (makeable(s)) return s;
    }
    return nullptr;
}

std::string aim_put_test_value(VeskDesign* design, VeskObject* o, VeskAttribute* a, int32_t index, int seed,
                               AimValueCounts* counts, int depth) {
    // Nested selects and aggregates recurse with depth + 1; past depth 6 the call gives up with a
    // reason.
    if (depth > 6) return "values nest too deep";
    const VeskNodeType node = vesk_attribute_node_type(a);
    // Each call counts its node kind as written up front; the default case moves that count to
    // uncovered.
    ++counts->written[node];
    switch (node) {
        case kVeskNodeDouble: {
            // 1.25 plus an integer seed is exact in binary, so == on the read-back value holds;
            // seed 3 writes 4.25.
            const double v = 1.25 + seed;
            if (!o->putDoubleAttr(a, index, v)) return "putDoubleAttr failed";
            const double back = o->getDoubleAttr(a, index);
            return back == v ? "" : "real read back as " + std::to_string(back);
        }
        case kVeskNodeInt: {
            const int32_t v = 7 + seed;
            if (!o->putIntegerAttr(a, index, v)) return "putIntegerAttr failed";
            const int32_t back = o->getIntegerAttr(a, index);
            return back == v ? "" : "integer read back as " + std::to_string(back);
        }
        case kVeskNodeString: {
            if (!o->putStringAttr(a, index, kText)) return "putStringAttr failed";
            const char* back = o->getStringAttr(a, index);
            if (!back || std::strcmp(back, kText) != 0) return "string read back as " + std::string(back ? back : "<null>");
            // Equal text at the same address means the attribute kept the caller's pointer rather
            // than a copy of its own.
            return back == kText ? "string not copied into the design" : "";
        }
        case kVeskNodeBinary: {
            if (!o->putBinaryAttr(a, index, kBits)) return "putBinaryAttr failed";
            const char* back = o->getBinaryAttr(a, index);
            if (!back || std::strcmp(back, kBits) != 0) return "binary read back as " + std::string(back ? back : "<null>");
            return back == kBits ? "binary not copied into the design" : "";
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical: {
            // 1 is written for both kinds through putData with the matching primitive type cell,
            // then read back through the typed getter.
            const uint8_t v = 1;
            VeskTypePtr* cell = node == kVeskNodeBoolean ? &vesk_boolean_type : &vesk_logical_type;
            if (!o->putData(a, index, &v, cell)) return "putData of a boolean/logical failed";
            const uint8_t back = node == kVeskNodeBoolean ? o->getBooleanAttr(a, index) : o->getLogicalAttr(a, index);
            return back == v ? "" : "boolean/logical read back as " + std::to_string(back);
        }
        case kVeskNodeEnum: {
            VeskTypePtr* cell = a->slotType();
            VeskType* t = cell ? cell->get() : nullptr;
            if (!t || t->ownBindings.count == 0) return "enumeration without enumerators";
            // The last enumerator's index is written: with 3 enumerators, v is 2.
            const int32_t v = static_cast<int32_t>(t->ownBindings.count) - 1;
            if (!o->putData(a, index, &v, cell)) return "putData of an enumeration value failed";
            void* out = nullptr;
            // getData gives a pointer to the stored value, which memcpy reads as an int32.
            if (!o->getData(a, index, &out, cell) || !out) return "getData of an enumeration value failed";
            int32_t back;
            std::memcpy(&back, out, sizeof back);
            return back == v ? "" : "enumeration read back as " + std::to_string(back);
        }
        case kVeskNodeEntity:
        case kVeskNodeSelect:
        case kVeskNodeAggregate: {
            VeskDomain* valueDomain = a->domain();
            // An entity reference takes the first makeable domain among the declared one and its
            // subtypes; selects and aggregates are made as their own domain.
            VeskDomain* d = node == kVeskNodeEntity ? aim_instantiable(valueDomain) : valueDomain;
            if (!d) return std::string("no instantiable domain for ") + (valueDomain ? valueDomain->name() : "<null>");
            VeskObject* value = d->newObject(design);
            if (!value) return std::string("cannot make a ") + d->name();
            if (node != kVeskNodeEntity) {
                // One element of an aggregate, the first alternative of a select.
                VeskAttribute* inner = nullptr;
                if (node == kVeskNodeSelect) {
                    ListOfVeskAttribute* alts = d->allAttributes();
                    inner = alts && alts->count() ? alts->at(0) : nullptr;
                } else {
                    // For an aggregate, getAttribute(nullptr) gives its element attribute; the
                    // element goes at index 0, so the aggregate holds one element.
                    inner = value->getAttribute(nullptr);
                }
                if (!inner) return std::string("no element/alternative attribute in ") + d->name();
                // Same seed, one level deeper; a failure is prefixed with the domain and the inner
                // attribute's name.
                std::string why = aim_put_test_value(design, value, inner, 0, seed, counts, depth + 1);
                if (!why.empty()) return std::string(d->name()) + "[" + inner->name() + "]: " + why;
            }
            if (!o->putObjectAttr(a, index, value)) return std::string("putObjectAttr of a ") + d->name() + " failed";
            VeskObject* back = o->getObject(a, index);
            // The reference must come back as the very instance that was put in.
            return back == value ? "" : std::string("reference read back as ") + (back ? back->typeName() : "<null>");
        }
        default:
            // Kinds without a test value are not a failure; they are tallied as uncovered for the
            // caller to check.
            --counts->written[node];
            ++counts->uncovered[node];
            return "";
    }
}

