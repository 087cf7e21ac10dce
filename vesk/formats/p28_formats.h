// The registry rows of the two ISO 10303-28 (XML) formats and the slot of
// the namespace hook that the ISO 10303-28 writer consults for a design's
// default namespace.
//
// Not here: the XML reader and writer themselves (p28_reader.h,
// p28_writer.h), the zip containers.
#pragma once

class VeskDesign;

// Registers "p28-raw" (plain XML, default extension "xml", extensions
// "p28;stp;step;xml") and "p28" (zipped, default extension "p28",
// extensions "p28;stp;step;zip") in that order, then the aliases
// "p28-uncompressed" and "xml" of "p28-raw" and "zp28", "p28-compressed" and
// "p28-raw-zip" of "p28". A name registered before is replaced, so "xml"
// names the plain ISO 10303-28 row from then on. Calling it again changes
// nothing.
void vesk_register_p28_formats();

// The namespace hook: the text the writer declares as the default namespace
// of the root element "iso_10303_28_terse" for the design written with that
// schema design; null or empty: no default namespace. Without a hook the
// writer takes the schema's "P28_NAMESPACE" property.
using VeskP28NamespaceFn = const char* (*)(VeskDesign* design, VeskDesign* schema);

// Installs the hook, replacing the one before; null removes it.
void vesk_p28_namespace_hook(VeskP28NamespaceFn hook);
// The installed hook; null when none.
VeskP28NamespaceFn vesk_p28_namespace_fn();
