// The ISO 10303-28 writer: a design as an XML document in the terse form
// (root element "iso_10303_28_terse", one element per entity instance,
// simple values as XML attributes, structured values as child elements,
// references as instance ids), its zipped variant, the default namespace
// rule and VeskP28DomainMgr, which lists the attributes whose names occur
// twice in an entity type (written qualified with their owner's name).
//
// Not here: the registry rows and the namespace hook slot (p28_formats.h),
// the XML syntax (xml_stream.h), the reader (p28_reader.h).
#pragma once

#include "vesk/formats/p28_formats.h"
#include "vesk/formats/streams.h"
#include "vesk/object.h"
#include "vesk/vectors.h"

class VeskAttribute;
class VeskDesign;
class VeskDomain;

// The namespaces the documents use.
constexpr const char* kVeskP28ExpNamespace = "urn:oid:1.0.10303.28.2.1.1";
constexpr const char* kVeskXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// Writes the design as a document. 0 on success; the numbering's nonzero
// result (nothing written); 1 when a write to the stream failed or the XML
// stream was misused (reported). A null design or stream: 0, nothing written.
int vesk_p28_write(VeskDesign* design, VeskOutputStream* stream);
// The document as the one member "ISO-10303-28.xml" of a new zip archive
// (vesk_zip_write with the format "p28-raw").
int vesk_p28_write_zip(VeskDesign* design, VeskOutputStream* stream);

// The installed namespace hook, else vesk_p28_default_namespace.
VeskP28NamespaceFn vesk_p28_namespace_function();
// The schema design's "_____VESK_SCHEMA_PROPERTIES" dictionary's value under
// "P28_NAMESPACE"; null when the schema, the object or the key is missing.
const char* vesk_p28_default_namespace(VeskDesign* design, VeskDesign* schema);

// The attributes of an entity domain's complete attribute list whose names
// occur more than once in it (compared ignoring ASCII case). Attached to
// the domain at first use and kept.
class VeskP28DomainMgr : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    bool clashes(const VeskAttribute* a) const {
        for (VeskAttribute* c : clashing)
            if (c == a) return true;
        return false;
    }
    VeskVectorOf<VeskAttribute*> clashing;
};
// The domain's manager, made on first use; null for a null domain.
VeskP28DomainMgr* vesk_p28_domain_clashes(VeskDomain* domain);

