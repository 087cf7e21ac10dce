"""Backend: the registration list and the counts of the schema.

aim_types.inc  one X-macro row per registered type, in registration order:
               AIM_TYPE(Kind, ClassName, "EXPRESS_NAME", Index)
aim_counts.h   the schema name and its counts as constants.

Like every backend it reads the model in registration order and asserts on
data it cannot render instead of emitting a wrong row.
"""

from __future__ import annotations

from typing import Dict, List

import model
from output import banner

KIND_TOKEN = {
    "entity": "Entity",
    "combination": "Combination",
    "select": "Select",
    "enumeration": "Enumeration",
    "aggregate": "Aggregate",
}

# Constant name and comment per count key, in the order of aim_counts.h.
COUNT_CONSTANTS = [
    ("registrations", "kAimRegistrationCount", "registered types (rows of aim_types.inc)"),
    ("entities", "kAimEntityCount", "entity classes, combinations included"),
    ("combinations", "kAimCombinationCount", "combination (complex-instance) classes"),
    ("selects", "kAimSelectCount", "select classes"),
    ("enumerations", "kAimEnumerationCount", "enumeration types"),
    ("aggregates", "kAimAggregateCount", "aggregate classes"),
    ("attributes", "kAimAttributeCount", "own explicit attributes of all entity classes"),
    ("alternatives", "kAimAlternativeCount", "select alternatives"),
    ("enumerators", "kAimEnumeratorCount", "enumerators"),
    ("derived", "kAimDerivedRedeclarationCount", "inherited attributes redeclared as derived"),
    ("optional", "kAimOptionalAttributeCount", "OPTIONAL attributes"),
    ("abstract", "kAimAbstractEntityCount", "abstract entity types"),
    ("deftypes", "kAimDefinedTypeCount", "defined types"),
    ("chains", "kAimDefinedTypeChainCount", "defined types declared as another defined type"),
    ("short", "kAimShortNameCount", "short entity names known"),
]
assert [k for k, _, _ in COUNT_CONSTANTS] == list(model.TYPE_COUNT_KEYS + model.FACT_COUNT_KEYS)


def types_inc(schema: model.Schema, source: str) -> str:
    rows: List[str] = [
        banner([source]),
        f"// The registered types of \"{schema.name}\", one row each, in registration order:\n",
        "//   AIM_TYPE(Kind, ClassName, \"EXPRESS_NAME\", Index)\n",
        "// Kind is Entity, Combination, Select, Enumeration or Aggregate; an enumeration's\n",
        "// ClassName is the holder of its type cell. No include guard: include it once per\n",
        "// expansion, with AIM_TYPE defined; it is undefined at the end.\n",
        "#ifndef AIM_TYPE\n",
        "#error \"define AIM_TYPE(Kind, ClassName, Name, Index) before including aim_types.inc\"\n",
        "#endif\n",
    ]
    for i, t in enumerate(schema.registered):
        assert t.position == i, f"{t.name}: position {t.position} at row {i}"
        assert t.kind in KIND_TOKEN, f"{t.name}: kind {t.kind} cannot be registered"
        assert t.class_name.isidentifier() and '"' not in t.name, t.name
        rows.append(f"AIM_TYPE({KIND_TOKEN[t.kind]}, {t.class_name}, \"{t.name}\", {i})\n")
    rows.append("#undef AIM_TYPE\n")
    return "".join(rows)


def counts_h(schema: model.Schema, sources: List[str]) -> str:
    counts = schema.counts()
    out = [
        banner(sources),
        f"// Counts of the AIM schema \"{schema.name}\", as checked by the generator.\n",
        "#pragma once\n\n#include <cstdint>\n\n",
        f"inline constexpr char kAimSchemaName[] = \"{schema.name}\";\n\n",
    ]
    for key, const, comment in COUNT_CONSTANTS:
        out.append(f"// {comment}\ninline constexpr uint32_t {const} = {counts[key]};\n")
    return "".join(out)


def generate(schema: model.Schema, types_source: str, facts_source: str) -> Dict[str, str]:
    """File name -> content for every file of this backend."""
    sources = [types_source] + ([facts_source] if facts_source else [])
    return {
        "aim_types.inc": types_inc(schema, types_source),
        "aim_counts.h": counts_h(schema, sources),
    }
