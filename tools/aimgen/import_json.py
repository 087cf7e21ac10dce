"""One-off import of the schema tables from their JSON extraction.

This made aim/schema/step_manufacturing_schema.aim and .facts once; since
then those files are the source and are edited by hand. It is kept to show
how the data came in and to repeat the cross-check: after writing, it reads
the new files back through the generator's own reader and model and compares
every type, attribute, alternative, enumerator, element, class name, base
list, initialising constructor and fact with the JSON, so a conversion error
cannot pass silently.

    python3 tools/aimgen/import_json.py TYPES.json FACTS.json OUTDIR
"""

from __future__ import annotations

import json
import os
import sys

import model

PRIMITIVE_OF_KIND = {k: n for n, k in model.PRIMITIVES.items()}

# Where the registration order starts a new stretch, a comment says so.
STRETCHES = {
    0: "Types the ARM layer and the exporter use.",
    484: "Complex-instance types (combinations of entity types).",
    754: "Other entity types, z to m, in reverse order of their names; each followed by its aggregates.",
    1514: "Other entity types, l to a, in reverse order of their names; each followed by its aggregates.",
    2377: "Other selects and the enumerations, in reverse order of their names; each followed by its aggregates.",
}

TYPES_HEADER = """\
# step_manufacturing_schema.aim: every type of the AIM schema "step_manufacturing_schema",
# one record per registered type, in registration order (the order of the records is
# the registration position, from 0). The generator tools/aimgen reads this file and
# its companion step_manufacturing_schema.facts; nothing else holds these tables.
# Imported once from the JSON extraction of the type tables (tools/aimgen/import_json.py);
# edited by hand since.
#
# Records (a line at column 1) and their members (indented lines):
#   entity NAME [: SUPERTYPE, ...]          direct supertypes in SUBTYPE OF order;
#     attr NAME TYPE [lazy]                   own explicit attributes in declaration order;
#                                             lazy: the getter makes the aggregate on first use
#     init                                    has the initialising constructor (all attributes,
#                                             inherited first)
#   combination NAME : MEMBER, ...          complex-instance class: members in alphabetical
#                                             order, NAME = members joined with "_and_"
#   select NAME                             then one line per alternative, in order:
#     alt NAME                                the alternative "_NAME" of the type NAME
#     alt NAME = TYPE                         named after a defined type that stands for TYPE
#   enum NAME                               then one line per enumerator (values 0, 1, ...):
#     value NAME
#   aggregate NAME : COLLECTION of ELEMENT  COLLECTION is set, list, bag or array
#   library NAME : COLLECTION of ELEMENT    an aggregate of the object database's own, used
#                                             as a type here but not registered
#   class NAME                              (member of any record) a class name other than the
#                                             rule's: stp_NAME, or for an aggregate the
#                                             collection word and the element's class
# Types are named by their registered names; primitive value types are VeskSTR, double,
# int, VeskBoolean, VeskLogical and VeskBinarySTR.
"""

FACTS_HEADER = """\
# step_manufacturing_schema.facts: what the compiled-in schema dictionary needs beyond
# the type table step_manufacturing_schema.aim. Taken from the long-form EXPRESS schemas
# of AP242 (and AP238/AP214 for the few entities AP242 lacks). Imported once with the
# type table; edited by hand since.
#
#   abstract ENTITY                       an ABSTRACT entity type
#   optional ENTITY.ATTRIBUTE             an OPTIONAL explicit attribute
#   derived ENTITY SUPERTYPE.ATTRIBUTE    ENTITY redeclares the inherited attribute as
#                                         DERIVED (written as "*" in exchange files)
#   deftype NAME [= DECLARED_AS]          a defined type met as a select alternative (or
#                                         the target of such a chain), and the defined type
#                                         it is declared as, when it is one
#   short NAME SHORT                      the short entity name used in exchange files
"""


def type_ref(kind, typ):
    return PRIMITIVE_OF_KIND[kind] if kind in PRIMITIVE_OF_KIND else typ


def write_types(d, path):
    out = [TYPES_HEADER, f"schema {d['schema']}"]
    c = d["counts"]
    attrs = sum(len(e["attributes"]) for e in d["entities"])
    alts = sum(len(s["alternatives"]) for s in d["selects"])
    enums = sum(len(e["values"]) for e in d["enumerations"])
    out.append(f"counts registrations={c['registration']} entities={c['entities_total']}"
               f" combinations={c['combinations']} selects={c['selects']}")
    out.append(f"counts enumerations={c['enumerations']} aggregates={c['aggregates']}"
               f" attributes={attrs} alternatives={alts} enumerators={enums}")
    out.append("")
    out.append("# The object database's own typed aggregates.")
    for a in d["library_aggregates"]:
        out.append(f"library {a['name']} : {a['collection']} of {a['element']}")
        if a["class"] != a["name"]:
            out.append(f"  class {a['class']}")
    by_name = {}
    for key in ("entities", "combinations", "selects", "enumerations", "aggregates"):
        for t in d[key]:
            by_name[t["name"]] = (key, t)
    for pos, name in enumerate(d["registration_order"]):
        key, t = by_name[name]
        assert t["registration"] == pos, name
        if pos in STRETCHES:
            out += ["", f"# {pos}: {STRETCHES[pos]}"]
        if key == "entities":
            sup = " : " + ", ".join(t["supertypes"]) if t["supertypes"] else ""
            out.append(f"entity {name}{sup}")
            for a in t["attributes"]:
                lazy = " lazy" if a.get("lazy_getter") else ""
                out.append(f"  attr {a['name']} {type_ref(a['kind'], a.get('type'))}{lazy}")
            if "init_constructor" in t:
                out.append("  init")
            if t["class"] != "stp_" + name:
                out.append(f"  class {t['class']}")
        elif key == "combinations":
            out.append(f"combination {name} : {', '.join(t['members'])}")
        elif key == "selects":
            out.append(f"select {name}")
            for a in t["alternatives"]:
                typ = type_ref(a["kind"], a.get("type"))
                if a["name"] == "_" + typ and not a["defined_type"]:
                    out.append(f"  alt {typ}")
                else:
                    out.append(f"  alt {a['name'][1:]} = {typ}")
        elif key == "enumerations":
            out.append(f"enum {name}")
            out += [f"  value {v}" for v in t["values"]]
        else:
            out.append(f"aggregate {name} : {t['collection']} of {t['element']['type']}")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")


def write_facts(f, schema, path):
    dr, op, ab = f["derived_redeclarations"], f["optional_attributes"], f["abstract_entities"]
    dt, ch = f["defined_types"], {c["type"]: c["declared_as"] for c in f["defined_type_chains"]}
    out = [FACTS_HEADER, f"schema {schema}",
           f"counts derived={len(dr)} optional={len(op)} abstract={len(ab)} deftypes={len(dt)}"
           f" chains={len(ch)} short={len(SHORT_NAMES)}", ""]
    out.append("# Abstract entity types.")
    out += [f"abstract {n}" for n in ab]
    out += ["", "# OPTIONAL explicit attributes. Three more are OPTIONAL only in older texts and"
                " are", "# mandatory here (the dictionary's count of 201 leaves them out):"]
    out += [f"#   {x['entity']}.{x['attribute']}" for x in f["optional_attributes_uncertain"]["items"]]
    out += [f"optional {x['entity']}.{x['attribute']}" for x in op]
    out += ["", "# Inherited attributes redeclared as DERIVED."]
    out += [f"derived {x['entity']} {x['supertype']}.{x['attribute']}" for x in dr]
    out += ["", "# Defined types."]
    out += [f"deftype {n}" + (f" = {ch[n]}" if n in ch else "") for n in dt]
    out += ["", "# Short names. The full table (979 pairs, 970 of them for entity types of this",
            "# schema) is not available; these are the pairs known so far."]
    out += [f"short {n} {s}" for n, s in SHORT_NAMES]
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")


SHORT_NAMES = [("abs_function", "absfnc"), ("action_assignment", "actass"), ("cartesian_point", "crtpnt"),
               ("machining_workingstep", "mchwrk"), ("polyline", "plyln"), ("xor_expression", "xrexp")]


def cross_check(d, f, s: model.Schema):
    """Compares the model read back from the new files with the JSON."""
    problems = []

    def want(cond, what):
        if not cond:
            problems.append(what)

    want([t.name for t in s.registered] == d["registration_order"], "registration order")
    want(s.name == d["schema"], "schema name")
    lib = {a["name"]: a for a in d["library_aggregates"]}
    want({t.name: t.class_name for t in s.library} == {n: a["class"] for n, a in lib.items()}, "library classes")

    def ref(t, kind, typ, cls=None, library=False):
        if kind in PRIMITIVE_OF_KIND:
            return t.kind == "primitive" and t.value_kind == kind
        ok = t.name == typ and t.value_kind == kind and (t.kind == "library") == bool(library)
        return ok and (cls is None or t.class_name == cls)

    for e in d["entities"]:
        t = s.by_name[e["name"]]
        want(t.kind == "entity" and t.class_name == e["class"] and t.position == e["registration"], e["name"])
        want([x.name for x in t.supertypes] == e["supertypes"], e["name"] + " supertypes")
        want(len(t.attributes) == len(e["attributes"]), e["name"] + " attribute count")
        for a, j in zip(t.attributes, e["attributes"]):
            want(a.name == j["name"] and ref(a.type, j["kind"], j.get("type"), j.get("class"), j.get("library"))
                 and a.lazy == bool(j.get("lazy_getter")), f"{e['name']}.{j['name']}")
        init = e.get("init_constructor")
        want(t.has_init == bool(init) and (not init or [a.name for a in t.all_attributes] == init),
             e["name"] + " init")
    for c in d["combinations"]:
        t = s.by_name[c["name"]]
        want(t.kind == "combination" and t.class_name == c["class"] and t.position == c["registration"], c["name"])
        want([x.name for x in t.supertypes] == c["members"], c["name"] + " members")
        want([x.name for x in t.bases] == c["bases"], c["name"] + " bases")
    for j in d["selects"]:
        t = s.by_name[j["name"]]
        want(t.kind == "select" and t.class_name == j["class"] and t.position == j["registration"], j["name"])
        want(len(t.alternatives) == len(j["alternatives"]), j["name"] + " alternative count")
        for a, x in zip(t.alternatives, j["alternatives"]):
            want(a.attribute_name == x["name"] and ref(a.type, x["kind"], x.get("type"), x.get("class"),
                                                       x.get("library")), f"{j['name']}.{x['name']}")
            want(a.defined_type == (x["defined_type"] or a.name != a.type.name), f"{j['name']}.{x['name']} named")
    for j in d["enumerations"]:
        t = s.by_name[j["name"]]
        want(t.kind == "enumeration" and t.values == j["values"] and t.position == j["registration"], j["name"])
    for j in d["aggregates"]:
        t = s.by_name[j["name"]]
        el = j["element"]
        want(t.kind == "aggregate" and t.class_name == j["class"] and t.position == j["registration"]
             and t.collection == j["collection"] and t.base == j["base"], j["name"])
        want(ref(t.element, el["kind"], el["type"], el.get("class"), el.get("library")), j["name"] + " element")
    want(sorted((e.name, st.name, a.name) for e, st, a in s.derived)
         == sorted((x["entity"], x["supertype"], x["attribute"]) for x in f["derived_redeclarations"]), "derived")
    want(sorted((a.owner.name, a.name) for t in s.registered if isinstance(t, model.Entity)
                for a in t.attributes if a.optional)
         == sorted((x["entity"], x["attribute"]) for x in f["optional_attributes"]), "optional")
    want(sorted(t.name for t in s.registered if isinstance(t, model.Entity) and t.abstract)
         == sorted(f["abstract_entities"]), "abstract")
    want(sorted(s.defined_types) == sorted(f["defined_types"]), "defined types")
    want(sorted((n, x.declared_as.name) for n, x in s.defined_types.items() if x.declared_as)
         == sorted((c["type"], c["declared_as"]) for c in f["defined_type_chains"]), "chains")
    return problems


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as fh:
        d = json.load(fh)
    with open(argv[2], encoding="utf-8") as fh:
        f = json.load(fh)
    types_path = os.path.join(argv[3], d["schema"] + ".aim")
    facts_path = os.path.join(argv[3], d["schema"] + ".facts")
    write_types(d, types_path)
    write_facts(f, d["schema"], facts_path)
    schema, errors = model.load(types_path, facts_path)
    for e in errors:
        print(e, file=sys.stderr)
    if schema is None or errors:
        return 1
    problems = cross_check(d, f, schema)
    for p in problems:
        print(f"import: mismatch: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
