// The XML element writer.
//
// States: tagOpen_ (a "<name" written, its ">" not yet), inAttribute_ (an
// attribute value open, only text may follow), hasContent_ (the innermost
// element has text or children), afterEnd_ (the last thing written was an
// end of element, so the next end tag goes on its own line).
//
// Text is written in runs: the bytes that need no escaping go to the
// stream in one block copy, so long texts cost a scan and a memcpy.
#include "vesk/formats/xml_stream.h"

#include <cstring>

#include "vesk/messages.h"

namespace {

// 80 blanks: the indentation of any depth is a suffix of it.
constexpr char kBlanks[] =
    "                                                                                ";
constexpr int32_t kMaxIndent = 80;

char hexDigit(unsigned v) { return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10); }

}  // namespace

VeskXMLStream::VeskXMLStream(VeskOutputStream* out) : out_(out) {}

void VeskXMLStream::misuse(const char* what) {
    vesk_error(vesk_io_messages(), "XML stream: %s", what);
    misused_ = true;
}

void VeskXMLStream::indent(int32_t depth) {
    if (depth < 2) return;
    int32_t n = 4 * depth - 4;
    if (n > kMaxIndent) n = kMaxIndent;
    out_->write(kBlanks, static_cast<uint64_t>(n));
}

void VeskXMLStream::closeTag() {
    if (!tagOpen_) return;
    out_->put('>');
    tagOpen_ = false;
    hasContent_ = true;
}

void VeskXMLStream::beginElement(const char* name) {
    if (inAttribute_) {
        misuse("Bad state: begin element inside an attribute");
        return;
    }
    closeTag();
    out_->put('\n');
    indent(depth_);
    out_->put('<');
    out_->puts(name);
    ++depth_;
    hasContent_ = false;
    tagOpen_ = true;
    afterEnd_ = false;
}

void VeskXMLStream::declareNamespace(const char* text, const char* prefix) {
    if (!tagOpen_ || inAttribute_) {
        misuse("Bad state: namespace declaration outside a start tag");
        return;
    }
    if (prefix) {
        out_->puts(" xmlns:");
        out_->puts(prefix);
    } else {
        out_->puts(" xmlns");
    }
    out_->puts("=\"");
    out_->puts(text);
    out_->put('"');
}

void VeskXMLStream::beginAttribute(const char* name) {
    if (!tagOpen_ || inAttribute_) {
        misuse("Bad state: begin attribute");
        return;
    }
    out_->put(' ');
    out_->puts(name);
    out_->puts("=\"");
    inAttribute_ = true;
}

void VeskXMLStream::endAttribute() {
    if (!inAttribute_) {
        misuse("Bad state: end attribute without an open attribute");
        return;
    }
    out_->put('"');
    inAttribute_ = false;
}

void VeskXMLStream::attribute(const char* name, const char* value) {
    beginAttribute(name);
    if (!inAttribute_) return;
    text(value);
    endAttribute();
}

void VeskXMLStream::text(const char* s) {
    if (!inAttribute_) {
        if (depth_ == 0) {
            misuse("Bad state: text outside every element");
            return;
        }
        closeTag();
    }
    afterEnd_ = false;
    if (!s) return;
    const char* run = s;
    char ref[12];
    for (const char* p = s;; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const char* replacement = nullptr;
        if (c >= 0x20) {
            switch (c) {
                case '&': replacement = "&amp;"; break;
                case '<': replacement = "&lt;"; break;
                case '>': replacement = "&gt;"; break;
                case '"':
                    if (inAttribute_) replacement = "&quot;";
                    break;
                case '.':
                    if (escapeDots) replacement = "&#46;";
                    break;
                default: break;
            }
            if (!replacement) continue;
        }
        if (p > run) out_->write(run, static_cast<uint64_t>(p - run));
        if (c == 0) return;
        if (!replacement) {
            // Control characters as private-use references, which a reader
            // maps back (XML 1.0 has no way to carry most of them).
            if (privateCodes && (c == 0x08 || c == 0x0B || c == 0x0C)) {
                std::memcpy(ref, "&#xf000", 7);
                ref[7] = static_cast<char>('0' + (c == 0x08 ? 0 : c == 0x0B ? 1 : 2));
            } else {
                std::memcpy(ref, "&#xf01", 6);
                ref[6] = hexDigit(c >> 4);
                ref[7] = hexDigit(c & 15);
            }
            ref[8] = ';';
            ref[9] = '\0';
            replacement = ref;
        }
        out_->puts(replacement);
        run = p + 1;
    }
}

void VeskXMLStream::endElement(const char* name) {
    if (inAttribute_ || depth_ == 0) {
        misuse(inAttribute_ ? "Bad state: end element inside an attribute" : "Bad state: end element without an open element");
        return;
    }
    --depth_;
    if (hasContent_) {
        if (afterEnd_) {
            out_->put('\n');
            indent(depth_);
        }
        out_->puts("</");
        out_->puts(name);
        out_->put('>');
    } else {
        out_->puts("/>");
    }
    hasContent_ = true;
    tagOpen_ = false;
    afterEnd_ = true;
}

void VeskXMLStream::comment(const char* text) {
    if (inAttribute_) {
        misuse("Bad state: comment inside an attribute");
        return;
    }
    closeTag();
    out_->puts("\n\n<!-- ");
    char last = ' ';
    for (const char* p = text ? text : ""; *p; ++p) {
        char c = *p;
        // XML allows no other control characters, not even in comments.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
        if (c == '-' && last == '-') continue;
        out_->put(c);
        last = c;
    }
    if (last == '-') out_->put(' ');
    out_->puts("-->");
}

void VeskXMLStream::finish() { out_->put('\n'); }
