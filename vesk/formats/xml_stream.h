// VeskXMLStream: the small element writer under the ISO 10303-28 writer.
// Elements, attributes, namespace declarations, escaped character data and
// comments go onto a VeskOutputStream; start tags are closed lazily so that
// an element without content becomes an empty-element tag, and nesting is
// shown by indentation (4 spaces per level beyond the first, at most 80).
//
// Calling order: beginElement, then namespace declarations and attribute
// triples (beginAttribute, text, endAttribute), then nothing, text or child
// elements, then endElement with the same name. A call out of that order is
// reported (error "XML stream: ...") and ignored, and misused() stays true:
// the document is then not to be trusted, and the writer fails the write.
//
// Not here: the document's content (p28_writer.h), the output stream.
#pragma once

#include "vesk/base.h"
#include "vesk/formats/streams.h"

class VeskXMLStream {
public:
    // Escape dots set, private codes clear.
    explicit VeskXMLStream(VeskOutputStream* out);

    // When a tag is open: ">" first. Then a line break, the indentation
    // and "<name".
    void beginElement(const char* name);
    // ` xmlns:prefix="text"` (no prefix: ` xmlns="text"`); needs an open
    // start tag and no open attribute.
    void declareNamespace(const char* text, const char* prefix);
    // ` name="`; needs an open start tag and no open attribute.
    void beginAttribute(const char* name);
    // The closing quote of an open attribute.
    void endAttribute();
    // Character data, escaped; closes an open start tag first when no
    // attribute is open.
    void text(const char* s);
    // beginAttribute, text, endAttribute.
    void attribute(const char* name, const char* value);
    // "</name>" (on its own line after child elements), or "/>" for an
    // element without content.
    void endElement(const char* name);
    // "<!-- text -->" on its own lines. The text is made safe: runs of "-"
    // become one "-" and a final "-" is followed by a blank, so the comment
    // can neither end early nor break the document. Closes an open start
    // tag first; reported and ignored inside an attribute.
    void comment(const char* text);
    // The final line break.
    void finish();

    // Write "." as "&#46;" (set at construction).
    bool escapeDots = true;
    // Write 0x08, 0x0B and 0x0C as the private-use references
    // "&#xf0000;" to "&#xf0002;" (clear at construction).
    bool privateCodes = false;

    // A call came out of order (reported).
    bool misused() const { return misused_; }
    int32_t depth() const { return depth_; }

private:
    void misuse(const char* what);
    void closeTag();
    void indent(int32_t depth);

    VeskOutputStream* out_;
    int32_t depth_ = 0;
    bool hasContent_ = false;
    bool tagOpen_ = false;
    bool afterEnd_ = false;
    bool inAttribute_ = false;
    bool misused_ = false;
};
