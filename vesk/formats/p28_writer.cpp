// The ISO 10303-28 writer.
//
// A write, in order: number the instances (hook or built-in); collect the
// schema names; the root element with its namespaces and "schema"; the
// header; every data instance in ascending entity number (the design's
// entity-id index); the end of the root; flush. The result is 1 when the
// stream failed or the XML stream was misused, so a save keeps the old file.
//
// Only instances of the data sections are written: a design read from an
// ISO 10303-21 file keeps its header instances numbered in its header
// section, and they are header fields here, not data.
//
// Names are worked out once per domain and write (element name, attribute
// names with their clash qualification, which attributes are inline), so
// the instance loop allocates nothing but what a naming function asks for.
//
// Values that cannot be encoded become fixed texts ("????????????????",
// "???UNSET???????") and the write goes on, as the document form requires.
#include "vesk/formats/p28_writer.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/domain.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/header_classes.h"
#include "vesk/formats/p21_text.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/formats/xml_stream.h"
#include "vesk/formats/zip_container.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/strings.h"
#include "vesk/timestamp.h"
#include "vesk/union.h"

namespace {

// Written wherever a value's type or encoding is not known, so the document stays complete and the
// write goes on.
constexpr const char kUnknownText[] = "????????????????";
// Written for an unset aggregate member or an inline reference that cannot be carried, so the
// other members keep their positions.
constexpr const char kUnsetText[] = "???UNSET???????";

// Reads a value of type T out of a slot of unknown alignment; memcpy keeps the read defined where
// a cast and dereference might not be.
template <typename T>
T load(const void* slot) {
    T v;
    std::memcpy(&v, slot, sizeof v);
    return v;
}

// The slot holds an object pointer. A null pointer and an unresolved reference both give null, so
// callers test one case only; otherwise the attribute converts the raw pointer to its object.
VeskObject* slotObject(void* slot, VeskAttribute* attribute) {
    void* p = load<void*>(slot);
    if (!p || vesk_is_unresolved(p)) return nullptr;
    return attribute->asObject(p);
}

// "cartesian_point" as "Cartesian_point".
std::string capitalised(const char* name) {
    std::string s = name ? name : "";
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// A null domain answers kVeskNodeUnset, so callers can switch on the result without testing for
// null.
VeskNodeType nodeOf(VeskDomain* d) { return d ? vesk_domain_node_type(d) : kVeskNodeUnset; }

// The first attribute of an aggregate domain is its member binding. The answer is null for a null
// or inactive domain, or for one with no attributes.
VeskAttribute* elementAttribute(VeskDomain* aggregate) {
    ListOfVeskAttribute* all = aggregate && aggregate->checkActive() ? aggregate->allAttributes() : nullptr;
    return all && all->count() ? all->at(0) : nullptr;
}

bool isRealNode(VeskNodeType n) { return n == kVeskNodeDouble || n == kVeskNodeFloat; }

// Inline: written as an XML attribute (primitives, entities, aggregates of
// those but strings and binaries).
bool isInline(VeskAttribute* a) {
    const VeskNodeType n = a->nodeType();
    if (n <= kVeskNodeEnum || n == kVeskNodeEntity || n == kVeskNodeObject) return true;
    if (n != kVeskNodeAggregate) return false;
    VeskAttribute* e = elementAttribute(a->domain());
    if (!e) return false;
    const VeskNodeType en = e->nodeType();
    return en != kVeskNodeSelect && en != kVeskNodeAggregate && en != kVeskNodeString && en != kVeskNodeBinary;
}

// Serves one write of one design. It caches names per domain, builds each inline value in text_,
// and sets unwritable_ when an instance cannot be written, which makes write() answer 1.
class P28Writer {
public:
    P28Writer(VeskDesign* design, VeskOutputStream* out) : design_(design), out_(out), xml_(out) {}
    int write();

private:
    // One attribute as it is written: the binding used to reach the slot, the capitalised XML
    // name, and whether it goes out as an XML attribute or as a child element.
    struct AttributeInfo {
        VeskAttribute* attribute;  // the binding in the instance's domain
        std::string name;
        bool isInline;
    };
    // One member type of a complex instance: its element name and the attributes that type
    // declares, each bound in the complex domain.
    struct PartInfo {
        std::string element;
        std::vector<AttributeInfo> attributes;
    };
    struct DomainInfo {
        std::string element;
        std::vector<AttributeInfo> attributes;  // simple instances
        std::string entities;                   // complex: the "entities" text
        std::vector<PartInfo> parts;            // complex: one per member type
    };

    DomainInfo* info(VeskDomain* d);
    const std::string& typeName(VeskDomain* d);
    const char* elementName(VeskDomain* d, VeskObject* o, const DomainInfo& info);
    std::string schemaText();
    void writeHeader();
    void writeInstance(VeskObject* o);
    void writeAttributes(VeskObject* o, const std::vector<AttributeInfo>& list);
    // Inline text of the value in the slot, appended to text_.
    void inlineText(void* slot, VeskObject* owner, VeskAttribute* a, int32_t index);
    void inlineAggregate(VeskObject* aggregate);
    // Element content of the value in the slot.
    void elementContent(void* slot, VeskObject* owner, VeskAttribute* a, int32_t index);
    void selectValue(VeskObject* select);
    void entityElement(VeskObject* target);
    bool writableTarget(VeskObject* target) const {
        return target && target->design() == design_ && target->entityNumber() > 0;
    }
    void flushText() {
        xml_.text(text_.c_str());
        text_.clear();
    }

    VeskDesign* design_;
    VeskOutputStream* out_;
    VeskXMLStream xml_;
    // Values are held through unique_ptr, so a DomainInfo pointer returned by info() stays valid
    // as more domains are added.
    std::unordered_map<VeskDomain*, std::unique_ptr<DomainInfo>> infos_;
    // Inserting into an unordered_map does not invalidate references to its elements. The
    // references that typeName returns therefore survive later insertions, including those made by
    // its own recursion.
    std::unordered_map<VeskDomain*, std::string> typeNames_;
    std::string text_;     // the inline text being built
    std::string scratch_;  // a naming function's answer, capitalised
    // The instance whose attributes are being written. It is used only to number the warnings in
    // entityElement.
    VeskObject* instance_ = nullptr;
    // Set when an instance is refused. The remaining instances are still written, but the result
    // is 1.
    bool unwritable_ = false;
};

// The name is worked out once per domain, with null as its own key. Aggregates recurse on their
// member type: a list of lists of cartesian_point gives "Seq-" + "Seq-" + "Cartesian_point" =
// "Seq-Seq-Cartesian_point". Floats and doubles share the double names, and a null domain gives
// "Unknown".
const std::string& P28Writer::typeName(VeskDomain* d) {
    auto it = typeNames_.find(d);
    if (it != typeNames_.end()) return it->second;
    std::string name;
    const VeskNodeType n = nodeOf(d);
    if (n == kVeskNodeAggregate) {
        VeskAttribute* e = elementAttribute(d);
        const VeskNodeType en = e ? e->nodeType() : kVeskNodeUnset;
        switch (en) {
            case kVeskNodeString: name = "Seq-string"; break;
            case kVeskNodeBinary: name = "Seq-hexBinary"; break;
            case kVeskNodeDouble:
            case kVeskNodeFloat: name = "Seq-double"; break;
            case kVeskNodeInt: name = "Seq-long"; break;
            case kVeskNodeLogical: name = "Seq-logical"; break;
            case kVeskNodeBoolean: name = "Seq-boolean"; break;
            default: name = "Seq-" + (e ? typeName(e->domain()) : std::string("unknown")); break;
        }
    } else if (d && d->isComplex()) {
        name = "exp:complexEntity";
    } else {
        switch (n) {
            case kVeskNodeString: name = "exp:string-wrapper"; break;
            case kVeskNodeBinary: name = "exp:hexBinary-wrapper"; break;
            case kVeskNodeDouble:
            case kVeskNodeFloat: name = "exp:double-wrapper"; break;
            case kVeskNodeLogical: name = "exp:logical-wrapper"; break;
            case kVeskNodeInt: name = "exp:long-wrapper"; break;
            case kVeskNodeBoolean: name = "exp:boolean-wrapper"; break;
            default: {
                const char* written = d ? d->name() : "unknown";
                // Short names replace full names only when the service asks for them and the
                // domain has one.
                if (d && vesk_use_short_names() && d->shortName()) written = d->shortName();
                name = capitalised(written);
                break;
            }
        }
    }
    return typeNames_.emplace(d, std::move(name)).first->second;
}

// A naming function on a simple domain can rename a single instance. Its non-empty answer is
// capitalised into scratch_, which the next call overwrites. Complex instances and empty answers
// keep the cached element name.
const char* P28Writer::elementName(VeskDomain* d, VeskObject* o, const DomainInfo& info) {
    if (d->namingFunction && !d->isComplex())
        if (const char* n = d->namingFunction(d, o); n && *n) {
            scratch_ = capitalised(n);
            return scratch_.c_str();
        }
    return info.element.c_str();
}

// Built once per domain. For a complex domain, "entities" holds the raw names of the direct
// supertypes separated by spaces. A part is made for each supertype in allSupertypes that is not
// the domain itself, not from the built-in schema and not complex. Its attributes are found in the
// complex domain through findAttribute, so the binding fits the instance.
P28Writer::DomainInfo* P28Writer::info(VeskDomain* d) {
    auto it = infos_.find(d);
    if (it != infos_.end()) return it->second.get();
    auto made = std::make_unique<DomainInfo>();
    made->element = typeName(d);
    // An attribute's owner comes from its declaration, falling back to the attribute's own owner.
    // When qualified, two clashing "name" attributes from person and product become "Person.Name"
    // and "Product.Name".
    auto attributeInfo = [&](VeskAttribute* binding, VeskAttribute* named, bool qualified) {
        AttributeInfo ai{binding, std::string(), isInline(binding)};
        VeskAttribute* declared = named->declaration();
        VeskDomain* owner = declared->owner() ? declared->owner() : named->owner();
        ai.name = qualified && owner ? capitalised(owner->name()) + "." + capitalised(named->name())
                                     : capitalised(named->name());
        return ai;
    };
    if (d->isComplex()) {
        ListOfVeskDomain* supers = d->directSupertypes();
        for (uint32_t i = 0; supers && i < supers->count(); ++i) {
            if (i > 0) made->entities += ' ';
            VeskDomain* s = supers->at(static_cast<int32_t>(i));
            made->entities += s && s->name() ? s->name() : "";
        }
        VeskDesign* builtin = vesk_default_schema();
        ListOfVeskDomain* all = d->allSupertypes();
        for (uint32_t i = 0; all && i < all->count(); ++i) {
            VeskDomain* s = all->at(static_cast<int32_t>(i));
            if (!s || s == d || s->design() == builtin || s->isComplex()) continue;
            PartInfo part{typeName(s), {}};
            ListOfVeskAttribute* own = s->declaredAttributes();
            for (uint32_t j = 0; own && j < own->count(); ++j) {
                VeskAttribute* a = own->at(static_cast<int32_t>(j));
                VeskAttribute* binding = a ? d->findAttribute(a) : nullptr;
                // Part attributes are never qualified, because the part element already scopes
                // them.
                if (binding) part.attributes.push_back(attributeInfo(binding, a, false));
            }
            made->parts.push_back(std::move(part));
        }
    } else {
        VeskP28DomainMgr* clashes = vesk_p28_domain_clashes(d);
        ListOfVeskAttribute* all = d->allAttributes();
        for (uint32_t i = 0; all && i < all->count(); ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            if (a) made->attributes.push_back(attributeInfo(a, a, clashes && clashes->clashes(a)));
        }
    }
    return infos_.emplace(d, std::move(made)).first->second.get();
}

// The first pass goes through the registered schema-name records in registry order. Each record
// used by at least one data section is added once, because the break stops at its first match.
// Only when no record matches are the design's own schemas collected: built-in schemas are
// skipped, each is named through the hook or the default, and null names are dropped.
std::string P28Writer::schemaText() {
    std::string text;
    for (uint32_t i = 0; i < vesk_schema_name_count(); ++i) {
        VeskSchemaNameRecord* record = vesk_schema_name_at(i);
        for (VeskDesignSection* s = design_->firstSection(); s; s = s->next())
            if (s->kind() == kVeskDataSection && s->schemaName() == record) {
                if (!text.empty()) text += ' ';
                text += record->name.text() ? record->name.text() : "";
                break;
            }
    }
    if (text.empty()) {
        design_->collectSchemas();
        ListOfVeskDesign* list = design_->schemas();
        for (uint32_t i = 0; list && i < list->count(); ++i) {
            VeskDesign* schema = list->at(static_cast<int32_t>(i));
            if (!schema || vesk_is_builtin_schema(schema)) continue;
            const char* name = vesk_p21_schema_name_fn ? vesk_p21_schema_name_fn(design_, schema)
                                                      : vesk_default_schema_name(design_, schema);
            if (!name) continue;
            if (!text.empty()) text += ' ';
            text += name;
        }
    }
    // The list is lower-cased as a whole, so "CONFIG_CONTROL_DESIGN" is written as
    // "config_control_design".
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int P28Writer::write() {
    // Numbering comes first because ids and references are built from entity numbers. A non-zero
    // answer is returned at once, before any byte is written.
    const int numbered = vesk_p21_renumber_hook ? vesk_p21_renumber_hook(design_) : vesk_p21_number_entities(design_);
    if (numbered != 0) return numbered;
    const std::string schemas = schemaText();

    // This makes the XML stream write control characters as the private-use code points that the
    // reader maps back.
    xml_.privateCodes = true;
    xml_.beginElement("iso_10303_28_terse");
    const char* ns = vesk_p28_namespace_function()(design_, design_->schema());
    // A default namespace is declared only when the hook or the schema properties give a non-empty
    // one.
    if (ns && *ns) xml_.declareNamespace(ns, nullptr);
    xml_.declareNamespace(kVeskP28ExpNamespace, "exp");
    xml_.declareNamespace(kVeskXsiNamespace, "xsi");
    xml_.attribute("schema", schemas.c_str());
    writeHeader();

    design_->buildEntityIdIndex();
    VeskVectorOf<VeskEidRef*> stack;
    // This is an in-order walk of the entity-id tree (left, node, right) with an explicit stack,
    // so instances come out in ascending entity number without recursion.
    for (VeskEidRef* node = design_->entityIdIndex(); node || !stack.empty();) {
        while (node) {
            stack.append(node);
            node = static_cast<VeskEidRef*>(node->left);
        }
        node = stack.pop();
        VeskObject* o = node->object;
        VeskDesignSection* section = o ? o->section() : nullptr;
        // Once the stream reports an error, instances are no longer written. The walk still
        // finishes, so the index is discarded and the root element is closed.
        if (section && section->kind() == kVeskDataSection && !out_->error()) writeInstance(o);
        node = static_cast<VeskEidRef*>(node->right);
    }
    design_->discardEntityIdIndex();

    xml_.endElement("iso_10303_28_terse");
    xml_.finish();
    out_->flush();
    // Any of the three failures gives 1. A refused instance counts even when every byte was
    // written.
    return out_->error() || xml_.misused() || unwritable_ ? 1 : 0;
}

// The header is filled from the design's file_name instance. Without one, an empty header element
// is written. Null fields are left out, and author and organization lists get one element per
// entry.
void P28Writer::writeHeader() {
    xml_.beginElement("exp:header");
    if (file_name* name = vesk_file_name(design_)) {
        // Unless the header is to be kept, the preprocessor version and time stamp are overwritten
        // in the design itself before they are written.
        if (!vesk_keep_header) {
            name->preprocessor_version(kVeskPreprocessorVersion);
            name->time_stamp(vesk_timestamp_now());
        }
        auto field = [&](const char* element, const char* value) {
            if (!value) return;
            xml_.beginElement(element);
            xml_.text(value);
            xml_.endElement(element);
        };
        auto list = [&](const char* element, ListOfString* l) {
            for (uint32_t i = 0; l && i < l->count(); ++i) field(element, l->at(static_cast<int32_t>(i)));
        };
        field("exp:name", name->name());
        field("exp:time_stamp", name->time_stamp());
        // A list that is still an unresolved reference is treated like no list at all.
        list("exp:author", name->author_ && !vesk_is_unresolved(name->author_) ? name->author_ : nullptr);
        list("exp:organization",
             name->organization_ && !vesk_is_unresolved(name->organization_) ? name->organization_ : nullptr);
        field("exp:preprocessor_version", name->preprocessor_version());
        field("exp:originating_system", name->originating_system());
    }
    xml_.endElement("exp:header");
}

void P28Writer::writeInstance(VeskObject* o) {
    VeskDomain* d = vesk_object_domain(o);
    // The instance is refused before its element is begun, so no half-written element is left in
    // the document.
    if (!d || !d->checkActive()) {
        vesk_error(vesk_io_messages(), "Instance #%d of type '%s' has no active domain, the write fails.",
                   o->entityNumber(), o->typeName());
        unwritable_ = true;
        return;
    }
    instance_ = o;
    if (const char* c = o->comment()) xml_.comment(c);
    DomainInfo* di = info(d);
    const char* element = elementName(d, o, *di);
    // The name may live in scratch_, which the values do not touch.
    xml_.beginElement(element);
    // Sixteen bytes hold "id", at most ten digits of a 32-bit number and the terminator; entity
    // #42 gives "id42".
    char id[16] = "id";
    *vesk_format_uint(id + 2, static_cast<uint32_t>(o->entityNumber())) = '\0';
    xml_.attribute("id", id);
    if (d->isComplex()) {
        xml_.attribute("entities", di->entities.c_str());
        for (const PartInfo& part : di->parts) {
            xml_.beginElement(part.element.c_str());
            writeAttributes(o, part.attributes);
            xml_.endElement(part.element.c_str());
        }
    } else {
        writeAttributes(o, di->attributes);
    }
    xml_.endElement(element);
}

// XML attributes must come before child elements. So the first pass writes every inline value as
// an attribute, and the second writes the rest as elements. Each attribute is in only one pass, so
// skip() and its warning run at most once per attribute.
void P28Writer::writeAttributes(VeskObject* o, const std::vector<AttributeInfo>& list) {
    auto skip = [&](VeskAttribute* a) {
        // Derived attributes and unset ones (checked at index 0) are left out entirely, not
        // written as kUnsetText.
        if (a->isDerived() || o->isUnset(a, 0)) return true;
        // A reference the document cannot carry is left out like an unset
        // value (reported).
        if (a->nodeType() == kVeskNodeEntity) {
            void* slot = a->slotAddress(o);
            VeskObject* target = slot ? slotObject(slot, a) : nullptr;
            if (!writableTarget(target)) {
                vesk_warning(vesk_io_messages(), "#%d: attribute %s refers to an instance outside the document, left out.",
                             o->entityNumber(), a->name() ? a->name() : "?");
                return true;
            }
        }
        return false;
    };
    for (const AttributeInfo& ai : list) {
        if (!ai.isInline || skip(ai.attribute)) continue;
        void* slot = ai.attribute->slotAddress(o);
        if (!slot) continue;
        // inlineText appends to text_, so the buffer is cleared before each value.
        text_.clear();
        inlineText(slot, o, ai.attribute, 0);
        xml_.beginAttribute(ai.name.c_str());
        flushText();
        xml_.endAttribute();
    }
    for (const AttributeInfo& ai : list) {
        if (ai.isInline || skip(ai.attribute)) continue;
        void* slot = ai.attribute->slotAddress(o);
        if (!slot) continue;
        xml_.beginElement(ai.name.c_str());
        elementContent(slot, o, ai.attribute, 0);
        xml_.endElement(ai.name.c_str());
    }
}

void P28Writer::inlineAggregate(VeskObject* aggregate) {
    VeskAttribute* e = elementAttribute(vesk_object_domain(aggregate));
    const uint32_t n = aggregate->size();
    if (!e) {
        if (n > 0) text_ += kUnknownText;
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0) text_ += ' ';
        if (aggregate->isUnset(e, static_cast<int32_t>(i))) {
            text_ += kUnsetText;
            continue;
        }
        void* slot = aggregate->slotAddress(e, static_cast<int32_t>(i));
        if (slot)
            inlineText(slot, aggregate, e, static_cast<int32_t>(i));
        else
            text_ += kUnsetText;
    }
}

// Appends the value's text without escaping; the XML stream escapes when text_ is flushed. Forty
// bytes cover every case here, including the longest shortest-form real.
void P28Writer::inlineText(void* slot, VeskObject* owner, VeskAttribute* a, int32_t index) {
    char buf[40];
    switch (a->nodeType()) {
        case kVeskNodeInt: {
            char* end = vesk_format_int(buf, load<int32_t>(slot));
            text_.append(buf, static_cast<size_t>(end - buf));
            return;
        }
        case kVeskNodeFloat:
        case kVeskNodeDouble: {
            const double v = a->nodeType() == kVeskNodeFloat ? static_cast<double>(load<float>(slot)) : load<double>(slot);
            // Reals are written with 15 significant digits in general form: 0.1 gives "0.1" and
            // 1e20 gives "1e+20". A float is widened first, so 0.1f gives "0.100000001490116".
            auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
            text_.append(buf, static_cast<size_t>(r.ptr - buf));
            return;
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical: {
            const uint8_t v = load<uint8_t>(slot);
            // The byte 0 is false and 1 is true. Any other byte, for booleans as well as logicals,
            // is written as "unknown".
            text_ += v == 0 ? "false" : v == 1 ? "true" : "unknown";
            return;
        }
        case kVeskNodeString:
        case kVeskNodeBinary: {
            const char* s = load<const char*>(slot);
            // A null or unresolved string appends nothing, so the attribute is written with an
            // empty value.
            if (s && !vesk_is_unresolved(s)) text_ += s;
            return;
        }
        case kVeskNodeEnum: {
            VeskTypePtr* cell = a->slotType();
            VeskType* type = cell ? cell->get() : nullptr;
            const char* name = nullptr;
            // The enumeration value is converted to its name through the slot's type. The name is
            // then written lower-cased, so "LEFT" becomes "left". A failed conversion gives
            // kUnknownText.
            auto** result = type ? static_cast<const char**>(type->typecast(slot, &vesk_str_type, &name, owner)) : nullptr;
            if (!result || !*result) {
                text_ += kUnknownText;
                return;
            }
            for (const char* p = *result; *p; ++p)
                text_ += (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
            return;
        }
        case kVeskNodeEntity:
        case kVeskNodeObject: {
            VeskObject* target = slotObject(slot, a);
            // An unresolved reference, or a target from another design or without a number,
            // becomes kUnsetText rather than an id the reader could not resolve.
            if (!writableTarget(target)) {
                text_ += kUnsetText;
                return;
            }
            char* end = vesk_format_uint(buf, static_cast<uint32_t>(target->entityNumber()));
            text_ += "id";
            text_.append(buf, static_cast<size_t>(end - buf));
            return;
        }
        case kVeskNodeAggregate: {
            VeskObject* aggregate = slotObject(slot, a);
            if (aggregate) inlineAggregate(aggregate);
            return;
        }
        default:
            (void)index;
            text_ += kUnknownText;
            return;
    }
}

// A reference is written as an empty element named after the target's type, with "ref" and
// xsi:nil="true", e.g. a Cartesian_point element with ref "id7". Unwritable targets are reported
// and left out.
void P28Writer::entityElement(VeskObject* target) {
    if (!writableTarget(target)) {
        vesk_warning(vesk_io_messages(), "#%d: a reference to an instance outside the document is left out.",
                     instance_ ? instance_->entityNumber() : 0);
        return;
    }
    VeskDomain* d = vesk_object_domain(target);
    // For a null domain, typeNames_[nullptr] is empty unless typeName(nullptr) has already stored
    // "Unknown". An empty name falls back to "Entity".
    const std::string& name = d ? typeName(d) : typeNames_[nullptr];
    char id[16] = "id";
    *vesk_format_uint(id + 2, static_cast<uint32_t>(target->entityNumber())) = '\0';
    const std::string element = name.empty() ? std::string("Entity") : name;
    xml_.beginElement(element.c_str());
    xml_.attribute("ref", id);
    xml_.attribute("xsi:nil", "true");
    xml_.endElement(element.c_str());
}

// Simple values become text content, references become ref elements, and selects become wrapper
// elements. Aggregates give one child per member: selects through selectValue, references as ref
// elements, inner aggregates in an element named after their type, and other members in an element
// named after the member type. Members without a slot are skipped.
void P28Writer::elementContent(void* slot, VeskObject* owner, VeskAttribute* a, int32_t index) {
    const VeskNodeType n = a->nodeType();
    if (n <= kVeskNodeEnum) {
        text_.clear();
        inlineText(slot, owner, a, index);
        flushText();
        return;
    }
    if (n == kVeskNodeEntity || n == kVeskNodeObject) {
        entityElement(slotObject(slot, a));
        return;
    }
    if (n == kVeskNodeSelect) {
        selectValue(slotObject(slot, a));
        return;
    }
    if (n != kVeskNodeAggregate) {
        xml_.text(kUnknownText);
        return;
    }
    VeskObject* aggregate = slotObject(slot, a);
    if (!aggregate) return;
    VeskAttribute* e = elementAttribute(vesk_object_domain(aggregate));
    if (!e) return;
    const uint32_t count = aggregate->size();
    const VeskNodeType en = e->nodeType();
    for (uint32_t i = 0; i < count; ++i) {
        void* es = aggregate->slotAddress(e, static_cast<int32_t>(i));
        if (!es) continue;
        if (en == kVeskNodeSelect) {
            selectValue(slotObject(es, e));
        } else if (en == kVeskNodeAggregate) {
            // One element per inner aggregate, named after its type; its
            // content by the same rules (inline text when it is inline).
            VeskObject* inner = slotObject(es, e);
            // The name comes from the inner aggregate's own domain when there is one, else from
            // the member's declared domain. An absent inner aggregate still gets an empty element,
            // so later members keep their positions.
            const std::string name = typeName(inner ? vesk_object_domain(inner) : e->domain());
            xml_.beginElement(name.c_str());
            if (inner) {
                if (isInline(e)) {
                    text_.clear();
                    inlineAggregate(inner);
                    flushText();
                } else {
                    elementContent(es, aggregate, e, static_cast<int32_t>(i));
                }
            }
            xml_.endElement(name.c_str());
        } else if (en == kVeskNodeEntity || en == kVeskNodeObject) {
            entityElement(slotObject(es, e));
        } else {
            const std::string& name = typeName(e->domain());
            xml_.beginElement(name.c_str());
            elementContent(es, aggregate, e, static_cast<int32_t>(i));
            xml_.endElement(name.c_str());
        }
    }
}

// Writes the chosen value of a select, following nested selects, inside a wrapper element. A
// non-union object, a missing choice or a missing slot writes nothing.
void P28Writer::selectValue(VeskObject* select) {
    // Nested selects are written in place: follow the choices down to a
    // value (the select domains bound the depth, not the data).
    for (uint32_t depth = 0; depth < 64; ++depth) {
        VeskUnion* u = select && select->isaType(&VeskUnion::typePtr) ? static_cast<VeskUnion*>(select) : nullptr;
        VeskAttribute* alternative = u ? u->chosenAttribute() : nullptr;
        if (!alternative) return;
        void* slot = u->slotAddress(alternative, 0);
        if (!slot) return;
        VeskDomain* value = alternative->domain();
        const VeskNodeType n = alternative->nodeType();
        if (n == kVeskNodeSelect) {
            select = slotObject(slot, alternative);
            continue;
        }
        if (n == kVeskNodeEntity || n == kVeskNodeObject) {
            entityElement(slotObject(slot, alternative));
            return;
        }
        // The name is taken from the defined type when there is one, else the aggregate's type
        // name, else the domain name. Simple kinds get "-wrapper", so a defined type
        // length_measure holding a double is written as "Length_measure-wrapper".
        std::string name;
        if (VeskDefType* t = vesk_attribute_defined_type(alternative))
            name = capitalised(t->name());
        else if (n == kVeskNodeAggregate)
            name = capitalised(typeName(value).c_str());
        else
            name = capitalised(value ? value->name() : "unknown");
        if (n == kVeskNodeInt || isRealNode(n) || n == kVeskNodeString || n == kVeskNodeBoolean ||
            n == kVeskNodeLogical || n == kVeskNodeEnum)
            name += "-wrapper";
        xml_.beginElement(name.c_str());
        VeskAttribute* e = n == kVeskNodeAggregate ? elementAttribute(value) : nullptr;
        // Aggregates of references, and aggregates that are inline, become one space-separated
        // text. Everything else, simple values included, goes through elementContent.
        if (e && (e->nodeType() == kVeskNodeEntity || isInline(alternative))) {
            text_.clear();
            inlineText(slot, u, alternative, 0);
            flushText();
        } else {
            elementContent(slot, u, alternative, 0);
        }
        xml_.endElement(name.c_str());
        return;
    }
}

}  // namespace

int vesk_p28_write(VeskDesign* design, VeskOutputStream* stream) {
    // With a null design or stream nothing is written and 0 is returned.
    if (!design || !stream) return 0;
    P28Writer writer(design, stream);
    return writer.write();
}

int vesk_p28_write_zip(VeskDesign* design, VeskOutputStream* stream) {
    // The XML document is written through the "p28-raw" writer into the container entry
    // "ISO-10303-28.xml".
    return vesk_zip_write(design, stream, "ISO-10303-28.xml", "p28-raw");
}

// The namespace is the "P28_NAMESPACE" entry of the schema's properties dictionary object. It is
// null when there is no schema, no such object or no such entry.
const char* vesk_p28_default_namespace(VeskDesign*, VeskDesign* schema) {
    VeskObject* o = schema ? schema->findObject("_____VESK_SCHEMA_PROPERTIES") : nullptr;
    auto* properties = o ? static_cast<DictionaryOfString*>(vesk_cast(o, &DictionaryOfString::typePtr)) : nullptr;
    return properties ? properties->get("P28_NAMESPACE") : nullptr;
}

VeskP28NamespaceFn vesk_p28_namespace_function() {
    // A registered hook takes precedence over the default lookup.
    VeskP28NamespaceFn hook = vesk_p28_namespace_fn();
    return hook ? hook : vesk_p28_default_namespace;
}

// Attributes whose names differ only in case are found once per domain, and the result is kept as
// a manager on the domain that later calls return. For "Name", "name" and "NAME", the pass with i
// = 0 lists all three. The pass with i = 1 then finds "name" already answered by clashes() and
// skips it.
VeskP28DomainMgr* vesk_p28_domain_clashes(VeskDomain* domain) {
    if (!domain) return nullptr;
    if (VeskManager* m = domain->findManager(VeskP28DomainMgr::staticTypeCode()))
        return static_cast<VeskP28DomainMgr*>(m);
    auto* mgr = new VeskP28DomainMgr;
    ListOfVeskAttribute* all = domain->allAttributes();
    const uint32_t n = all ? all->count() : 0;
    // The condition i + 1 < n leaves the last attribute without an outer pass of its own; it can
    // only be listed as a later match.
    for (uint32_t i = 0; i + 1 < n; ++i) {
        VeskAttribute* a = all->at(static_cast<int32_t>(i));
        if (!a || mgr->clashes(a)) continue;
        bool listed = false;
        for (uint32_t j = i + 1; j < n; ++j) {
            VeskAttribute* b = all->at(static_cast<int32_t>(j));
            if (!b || mgr->clashes(b) || vesk_strcasecmp(vesk_str_or(a->name(), ""), vesk_str_or(b->name(), "")) != 0)
                continue;
            if (!listed) mgr->clashing.append(a);
            listed = true;
            mgr->clashing.append(b);
        }
    }
    domain->addManager(mgr);
    return mgr;
}
