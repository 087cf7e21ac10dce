"""Backend: the tables the AIM class tests check the generated classes with.

aim_test_expect.inc   what the data file says of every type, as names only
                      (no class code involved), in registration order:
    AIM_EXPECT_ENTITY("name", Combination, "supertypes", "bases", "attributes")
        supertypes and bases as registered names separated by spaces; bases in
        describe order without VeskObject and VeskStructure; attributes in
        ISO 10303-21 parameter order (inherited first, in base order, then
        the own ones), each "owner.name:type".
    AIM_EXPECT_SELECT("name", "alternatives")     each "_name:type"
    AIM_EXPECT_ENUM("name", "enumerators")
    AIM_EXPECT_AGGREGATE("name", "collection", "Form", "element", "binding")
        Form is Ptr or Enum; binding is the element binding's name.
aim_test_probes.inc   typed accessor thunks, one row per own attribute, select
                      alternative and enumerator:
    AIM_ATTR_PROBE(OwnerClass, "name", Accessor, ParamType, Lazy)
    AIM_ALT_PROBE(SelectClass, "_name", name, ParamType)
    AIM_ENUM_PROBE(EnumClass, "name", CppName)
"""

from __future__ import annotations

from typing import Dict, List

import model
from backend_classes import param_type
from output import banner


def _guard(macros: List[str]) -> List[str]:
    out = []
    for m in macros:
        out += [f"#ifndef {m}\n", f"#error \"define {m} before including this file\"\n", "#endif\n"]
    return out


def expect_inc(schema: model.Schema, source: str) -> str:
    macros = ["AIM_EXPECT_ENTITY", "AIM_EXPECT_SELECT", "AIM_EXPECT_ENUM", "AIM_EXPECT_AGGREGATE"]
    out = [banner([source]),
           "// Every registered type as the data file describes it, in registration order; the\n",
           "// row formats are those of tools/aimgen/backend_tests.py.\n"] + _guard(macros)
    for t in schema.registered:
        if isinstance(t, model.Entity):
            supers = " ".join(s.name for s in t.supertypes)
            bases = " ".join(b.name for b in t.bases)
            attrs = " ".join(f"{a.owner.name}.{a.name}:{a.type.name}" for a in t.all_attributes)
            combo = 1 if isinstance(t, model.Combination) else 0
            out.append(f"AIM_EXPECT_ENTITY(\"{t.name}\", {combo}, \"{supers}\", \"{bases}\", \"{attrs}\")\n")
        elif t.kind == "select":
            alts = " ".join(f"{a.attribute_name}:{a.type.name}" for a in t.alternatives)
            out.append(f"AIM_EXPECT_SELECT(\"{t.name}\", \"{alts}\")\n")
        elif t.kind == "enumeration":
            out.append(f"AIM_EXPECT_ENUM(\"{t.name}\", \"{' '.join(t.values)}\")\n")
        else:
            assert t.kind == "aggregate", t.name
            form = "Enum" if t.element.kind == "enumeration" else "Ptr"
            binding = "stp_" + t.element.name if form == "Enum" else t.element.name
            out.append(f"AIM_EXPECT_AGGREGATE(\"{t.name}\", \"{t.collection}\", \"{form}\", \"{t.element.name}\","
                       f" \"{binding}\")\n")
    out += [f"#undef {m}\n" for m in macros]
    return "".join(out)


def probes_inc(schema: model.Schema, source: str) -> str:
    macros = ["AIM_ATTR_PROBE", "AIM_ALT_PROBE", "AIM_ENUM_PROBE"]
    out = [banner([source]),
           "// Typed accessor thunks of every own attribute, select alternative and enumerator;\n",
           "// the row formats are those of tools/aimgen/backend_tests.py.\n"] + _guard(macros)
    for t in schema.registered:
        if isinstance(t, model.Entity):
            out += [f"AIM_ATTR_PROBE({t.class_name}, \"{a.name}\", {a.cpp_name}, {param_type(a.type)},"
                    f" {1 if a.lazy else 0})\n" for a in t.attributes]
        elif t.kind == "select":
            out += [f"AIM_ALT_PROBE({t.class_name}, \"{a.attribute_name}\", {a.name}, {param_type(a.type)})\n"
                    for a in t.alternatives]
        elif t.kind == "enumeration":
            out += [f"AIM_ENUM_PROBE({t.class_name}, \"{v}\", {model.cpp_identifier(v)})\n" for v in t.values]
    out += [f"#undef {m}\n" for m in macros]
    return "".join(out)


def generate(schema: model.Schema, types_source: str) -> Dict[str, str]:
    return {
        "aim_test_expect.inc": expect_inc(schema, types_source),
        "aim_test_probes.inc": probes_inc(schema, types_source),
    }
