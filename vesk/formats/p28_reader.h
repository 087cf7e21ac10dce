// The ISO 10303-28 reader: builds a new design from an XML document in the
// terse form the writer produces (root "iso_10303_28_terse"). The stream is
// fed to expat block by block, so memory follows the design, not the
// document; instances are made as their elements start, simple values come
// from XML attributes, structured ones from child elements, and references
// by instance id are filled when the target arrives, in any order.
//
// Text stays UTF-8; only the private-use code points the writer uses for
// control characters (U+F0000-U+F0002, U+F0101-U+F011F) are mapped back.
//
// It is lenient like the ISO 10303-21 reader: an unknown type or attribute,
// a value that cannot be stored, a duplicate id or an unresolved reference
// is reported and skipped (with the element's content). Only a malformed
// document or a missing or refused schema list fails the read: the design
// is then destroyed and null returned.
//
// Not here: the writer (p28_writer.h), zip containers, the registry.
#pragma once

#include "vesk/formats/streams.h"

class VeskDesign;

// The reader of "p28-raw": the design read from the stream, named after
// the stream; null on failure (with messages) or for an empty stream.
VeskDesign* vesk_p28_read(VeskInputStream* stream);
