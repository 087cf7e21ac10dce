"""Backend: the compiled-in schema dictionary.

aim_embedded_schemas.inc  the flat tables from which the run-time loader
                          (aim/registration/embedded_schemas.cpp) rebuilds the
                          three schema designs "tarnbolt_extensions",
                          "header_section_schema" and the AIM schema, with no
                          dictionary file at run time.

A schema design is made of dictionary objects: per type a VeskDomain with its
supertype list (ListOfVeskDomain) and own-attribute list (ListOfVeskAttribute),
one VeskAttribute per list entry, VeskDefType and VeskRefined records of the
AIM schema, and the three flag lists of a schema. Objects are numbered across
the three schemas; within a schema they are grouped by class (refinements,
defined types, attributes, attribute lists, domain lists, domains). A
reference to one of the library's own domains is -k, entry k of the loader's
built-in domain table (BUILTIN below, which the loader mirrors).

Domains list only their own attributes; activation puts the inherited ones
first, depth first along the supertypes, which is the ISO 10303-21 parameter
order.
"""

from __future__ import annotations

from typing import Dict, List, Optional, Tuple, Union

import model
from output import banner

# The library's own domains, entry k at position k - 1, emitted for the loader.
BUILTIN = [
    "VeskAttribute",
    "ListOfint", "ListOfdouble", "ListOffloat", "ListOfVeskSTR", "ListOfVeskBoolean", "ListOfVeskObject",
    "ArrayOfint", "ArrayOfdouble", "ArrayOffloat", "ArrayOfVeskSTR", "ArrayOfVeskBoolean", "ArrayOfVeskObject",
    "SetOfint", "SetOfdouble", "SetOffloat", "SetOfVeskSTR", "SetOfVeskBoolean", "SetOfVeskObject",
    "BagOfint", "BagOfdouble", "BagOffloat", "BagOfVeskSTR", "BagOfVeskBoolean", "BagOfVeskObject",
    "VeskSTR", "VeskDomain", "VeskStructure", "ListOfVeskAttribute", "ListOfVeskDomain",
    "VeskPtrList", "VeskPtrBag", "VeskPtrSet", "VeskPtrArray",
    "double", "int", "VeskLogical", "VeskBoolean", "VeskBinarySTR", "VeskUnion", "VeskEnum",
    "VeskEnumList", "VeskEnumSet",
]
BUILTIN_INDEX = {n: -(i + 1) for i, n in enumerate(BUILTIN)}

TARNBOLT = "tarnbolt_extensions"
HEADER = "header_section_schema"

# Group order of the object records within a schema.
GROUPS = ("VeskRefined", "VeskDefType", "VeskAttribute", "ListOfVeskAttribute", "ListOfVeskDomain", "VeskDomain")

OPTIONALS = "_____VESK_OPTIONALS"
ABSTRACT = "_____VESK_ABSTRACT"
COMPLEX = "_____VESK_COMPLEX"

SERIALS_PER_PREFIX = 4096


class Obj:
    """One dictionary object. `cls` is a built-in name or the Obj of a domain."""

    def __init__(self, group: str, cls: Union[str, "Obj"], name: Optional[str] = None):
        self.group = group
        self.cls = cls
        self.name = name           # name-table entry
        self.count = 0
        self.links: List[Tuple[Optional[str], int, "Ref"]] = []
        self.strings: List[Tuple[Optional[str], int, str]] = []
        self.index = -1
        self.prefix = -1
        self.serial = -1


Ref = Union[str, Obj]  # a built-in name, or an object


class SchemaTables:
    def __init__(self, name: str, load_pass: int):
        self.name = name
        self.load_pass = load_pass
        self.objects: List[Obj] = []
        self.domains: Dict[str, Obj] = {}
        self.attrs: Dict[Tuple[str, str], Obj] = {}  # (domain, attribute) -> attribute object
        self.short_names: List[Tuple[str, str]] = []

    def new(self, group: str, cls: Ref, name: Optional[str] = None) -> Obj:
        o = Obj(group, cls, name)
        self.objects.append(o)
        return o

    def domain(self, name: str) -> Obj:
        """Declares a domain (its lists are filled by `define`)."""
        assert name not in self.domains, name
        d = self.new("VeskDomain", "VeskDomain", name)
        d.strings.append(("name", 0, name))
        self.domains[name] = d
        return d

    def define(self, d: Obj, supers: List[Ref], attributes: List[Tuple[str, Ref]]):
        sup = self.new("ListOfVeskDomain", "ListOfVeskDomain")
        att = self.new("ListOfVeskAttribute", "ListOfVeskAttribute")
        d.links += [("listOfSuper", 0, sup), ("listOfAttribute", 0, att)]
        self.elements(sup, supers)
        objs = []
        for aname, value in attributes:
            a = self.new("VeskAttribute", "VeskAttribute")
            a.strings.append(("name", 0, aname))
            a.links.append(("domain", 0, value))
            self.attrs[(d.name, aname)] = a
            objs.append(a)
        self.elements(att, objs)

    def elements(self, owner: Obj, values: List[Ref]):
        owner.count = len(values)
        owner.links += [(None, i, v) for i, v in enumerate(values)]

    def flag_list(self, name: str, group: str, values: List[Ref]):
        if values:
            self.elements(self.new(group, group, name), values)


def tarnbolt() -> SchemaTables:
    s = SchemaTables(TARNBOLT, 0)
    kinds = [("List", "VeskPtrList"), ("Bag", "VeskPtrBag"), ("Set", "VeskPtrSet"), ("Array", "VeskPtrArray")]
    inner = ["List", "Array", "Set", "Bag"]
    elements = [("Integer", "int"), ("Double", "double"), ("Float", "float"), ("String", "VeskSTR"),
                ("Boolean", "VeskBoolean"), ("VeskObject", "VeskObject")]
    for k, base in kinds:
        for m in inner:
            for e, lib in elements:
                s.define(s.domain(f"{k}Of{m}Of{e}"), [base], [(f"{m}Of{e}", f"{m}Of{lib}")])
        for e, _ in elements:
            two = s.domains[f"{k}Of{k}Of{e}"]
            s.define(s.domain(f"{k}Of{k}Of{k}Of{e}"), [base], [(f"{k}Of{k}Of{e}", two)])
    s.define(s.domain("ListOfListOfArrayOfDouble"), ["VeskPtrList"],
             [("ListOfArrayOfDouble", s.domains["ListOfArrayOfDouble"])])
    deft = s.domain("VeskDefType")
    s.define(deft, ["VeskStructure"], [("name", "VeskSTR"), ("vesk_def", "VeskDomain"), ("express_def", deft)])
    refined = s.domain("VeskRefined")
    s.define(refined, ["VeskStructure"],
             [("refined_att", "VeskAttribute"), ("refined_by", "VeskDomain"), ("refined_to", "VeskDomain")])
    s.define(s.domain("ListOfVeskDefType"), ["VeskPtrList"], [("VeskDefType", deft)])
    s.define(s.domain("ListOfVeskRefined"), ["VeskPtrList"], [("VeskRefined", refined)])
    s.define(s.domain("BagOfVeskStructure"), ["VeskPtrBag"], [("VeskStructure", "VeskStructure")])
    s.define(s.domain("SetOfVeskStructure"), ["VeskPtrSet"], [("VeskStructure", "VeskStructure")])
    return s


HEADER_ENTITIES = [
    ("file_description", [("description", "ListOfVeskSTR"), ("implementation_level", "VeskSTR")]),
    ("file_name", [("name", "VeskSTR"), ("time_stamp", "VeskSTR"), ("author", "ListOfVeskSTR"),
                   ("organization", "ListOfVeskSTR"), ("preprocessor_version", "VeskSTR"),
                   ("originating_system", "VeskSTR"), ("authorisation", "VeskSTR")]),
    ("file_schema", [("schema_identifiers", "ListOfVeskSTR")]),
    ("section_language", [("section", "VeskSTR"), ("default_language", "VeskSTR")]),
    ("section_context", [("section", "VeskSTR"), ("context_identifiers", "ListOfVeskSTR")]),
    ("file_population", [("governing_schema", "VeskSTR"), ("determination_method", "VeskSTR"),
                         ("governed_sections", "SetOfVeskSTR")]),
]
HEADER_OPTIONALS = [("section_language", "section"), ("section_context", "section"),
                    ("file_population", "governed_sections")]


def header() -> SchemaTables:
    s = SchemaTables(HEADER, 1)
    for name, attributes in HEADER_ENTITIES:
        s.define(s.domain(name), ["VeskStructure"], attributes)
    s.flag_list(OPTIONALS, "ListOfVeskAttribute", [s.attrs[k] for k in HEADER_OPTIONALS])
    return s


AGGREGATE_BASE = {"list": "List", "set": "Set", "bag": "Bag", "array": "Array"}


def aim(schema: model.Schema, ext: SchemaTables) -> SchemaTables:
    s = SchemaTables(schema.name, 1)
    registered = schema.registered
    # Aggregates of the library's own aggregates live in the extension schema.
    own = [t for t in registered
           if not (t.kind == "aggregate" and t.element is not None and t.element.kind == "library")]
    ordered = [t for t in own if t.kind != "combination"] + [t for t in own if t.kind == "combination"]
    for t in ordered:
        s.domain(t.name)

    def value(t: model.Type) -> Ref:
        if t.name in BUILTIN_INDEX:
            return t.name
        if t.name in s.domains:
            return s.domains[t.name]
        assert t.name in ext.domains, f"no domain for {t.name}"
        return ext.domains[t.name]

    for t in ordered:
        d = s.domains[t.name]
        if isinstance(t, model.Entity):
            supers: List[Ref] = [s.domains[x.name] for x in t.supertypes] or ["VeskStructure"]
            s.define(d, supers, [(a.name, value(a.type)) for a in t.attributes])
        elif isinstance(t, model.Select):
            s.define(d, ["VeskUnion"], [(a.attribute_name, value(a.type)) for a in t.alternatives])
        elif isinstance(t, model.Enumeration):
            s.define(d, ["VeskEnum"], [(v, "int") for v in t.values])
        else:
            assert isinstance(t, model.Aggregate) and t.element is not None, t.name
            if t.element.kind == "enumeration":
                assert t.collection in ("list", "set"), t.name
                base = "VeskEnum" + AGGREGATE_BASE[t.collection]
            else:
                base = "VeskPtr" + AGGREGATE_BASE[t.collection]
            s.define(d, [base], [(t.element.name, value(t.element))])

    # Refinements: the supertype's attribute redeclared as derived by a subtype.
    for e, owner, a in schema.derived:
        r = s.new("VeskRefined", ext.domains["VeskRefined"])
        r.links += [("refined_att", 0, s.attrs[(owner.name, a.name)]), ("refined_by", 0, s.domains[e.name])]

    # Defined types: one record each, chained to the type it is declared as.
    deftypes: Dict[str, Obj] = {}
    for name in sorted(schema.defined_types):
        deftypes[name] = s.new("VeskDefType", ext.domains["VeskDefType"])
    for name in sorted(schema.defined_types):
        dt = schema.defined_types[name]
        o = deftypes[name]
        o.strings.append(("name", 0, name))
        assert dt.holder is not None, name
        o.links.append(("vesk_def", 0, value(dt.holder)))
        if dt.declared_as is not None:
            o.links.append(("express_def", 0, deftypes[dt.declared_as.name]))

    entities = [t for t in ordered if isinstance(t, model.Entity)]
    s.flag_list(OPTIONALS, "ListOfVeskAttribute",
                [s.attrs[(e.name, a.name)] for e in entities for a in e.attributes if a.optional])
    s.flag_list(ABSTRACT, "ListOfVeskDomain", [s.domains[e.name] for e in entities if e.abstract])
    s.flag_list(COMPLEX, "ListOfVeskDomain", [s.domains[e.name] for e in entities if e.kind == "combination"])
    s.short_names = [(n.long_name, n.short) for n in schema.short_names]
    return s


def number(schemas: List[SchemaTables]) -> List[List[bytes]]:
    """Orders each schema's objects by group and gives them indexes and OIDs.
    Returns the OID prefixes, one row per 4,096 objects of a schema."""
    prefixes: List[bytes] = []
    index = 0
    for s in schemas:
        s.objects.sort(key=lambda o: GROUPS.index(o.group))
        for i, o in enumerate(s.objects):
            if i % SERIALS_PER_PREFIX == 0:
                prefixes.append(oid_prefix(len(prefixes)))
            o.index = index
            o.prefix = len(prefixes) - 1
            o.serial = i % SERIALS_PER_PREFIX
            index += 1
    return prefixes


def oid_prefix(row: int) -> bytes:
    """A fixed prefix in the library's OID layout: format 1, host 1234, a
    clock value no running generator makes (2001-09-09, before the library
    existed), process id 0, the row as generator counter, kind 0."""
    clock = 1_000_000_000
    return bytes([1]) + (1234).to_bytes(4, "big") + bytes(2) + clock.to_bytes(4, "big") + bytes(4) + \
        bytes([row, 0, 0, 0, 0])


def cstr(text: Optional[str]) -> str:
    if text is None:
        return "nullptr"
    assert all(32 <= ord(c) < 127 and c not in '"\\' for c in text), text
    return f'"{text}"'


def ref(r: Ref) -> int:
    return BUILTIN_INDEX[r] if isinstance(r, str) else r.index


def tables_inc(schemas: List[SchemaTables], prefixes: List[bytes], sources: List[str]) -> str:
    out = [banner(sources),
           "// The compiled-in schema dictionary: tables read by vesk_embedded_schemas_load.\n",
           "// Included once, by the loader, after the record types are declared.\n\n"]
    out.append("// The library's own domains: -k in a domain or value field is entry k here.\n")
    out.append("const char* const vesk_embedded_builtin_names[] = {\n")
    out += [f"    {cstr(n)},\n" for n in BUILTIN]
    out.append("};\n\n")
    out.append("constexpr VeskEmbeddedSchema vesk_embedded_schemas[] = {\n")
    end = short_end = 0
    for s in schemas:
        end += len(s.objects)
        short_end += len(s.short_names)
        out.append(f"    {{{cstr(s.name)}, {end}, {short_end}, {s.load_pass}}},\n")
    out.append("};\n\n")
    out.append("const uint8_t vesk_embedded_oid_prefixes[][20] = {\n")
    for p in prefixes:
        out.append("    {" + ", ".join(f"0x{b:02X}" for b in p) + "},\n")
    out.append("};\n\n")
    objects = [o for s in schemas for o in s.objects]
    out.append("const VeskEmbeddedObject vesk_embedded_objects[] = {\n")
    for o in objects:
        out.append(f"    {{{ref(o.cls)}, {o.prefix}, {o.serial}, {o.count}, {cstr(o.name)}}},\n")
    out.append("};\n\n")
    out.append("const VeskEmbeddedLink vesk_embedded_links[] = {\n")
    for o in objects:
        for attr, i, v in o.links:
            out.append(f"    {{{o.index}, {cstr(attr)}, {i}, {ref(v)}}},\n")
    out.append("};\n\n")
    out.append("const VeskEmbeddedString vesk_embedded_strings[] = {\n")
    for o in objects:
        for attr, i, v in o.strings:
            out.append(f"    {{{o.index}, {cstr(attr)}, {i}, {cstr(v)}}},\n")
    out.append("};\n\n")
    out.append("const VeskEmbeddedShortName vesk_embedded_short_names[] = {\n")
    pairs = [p for s in schemas for p in s.short_names]
    for long_name, short in pairs:
        out.append(f"    {{{cstr(long_name)}, {cstr(short)}}},\n")
    if not pairs:
        out.append("    {nullptr, nullptr},\n")
    out.append("};\n")
    return "".join(out)


def build_tables(schema: model.Schema) -> Tuple[List[SchemaTables], List[bytes]]:
    ext = tarnbolt()
    schemas = [ext, header(), aim(schema, ext)]
    return schemas, number(schemas)


def generate(schema: model.Schema, types_source: str, facts_source: str) -> Dict[str, str]:
    """File name -> content for every file of this backend."""
    sources = [types_source] + ([facts_source] if facts_source else [])
    schemas, prefixes = build_tables(schema)
    return {"aim_embedded_schemas.inc": tables_inc(schemas, prefixes, sources)}
