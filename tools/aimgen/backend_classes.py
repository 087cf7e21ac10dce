"""Backend: the early-bound classes of every registered type.

aim_classes.h               every class in one umbrella header: forward
                            declarations, enumeration structs, aggregate
                            classes, select classes, then entity classes with
                            supertypes before subtypes. Members are one macro
                            line each (aim/registration/aim_class_support.h).
aim_classes_NN.cpp          the group sources, contiguous stretches of the
                            registration order of about equal weight: per
                            class its type cell and key function, entity
                            constructors and describe callbacks.
aim_select_alternatives.inc AIM_ALTERNATIVE(Select, "_NAME", ValueCell) rows
aim_enumerators.inc         AIM_ENUMERATOR(Enum, "NAME", CppName) rows
aim_aggregate_elements.inc  AIM_AGGREGATE_ELEMENT(Class, Kind, Form, ElementCell,
                            BindingName) rows
The three tables are read by the hand-written registration, which also
registers every type from aim_types.inc; the describe callbacks of selects,
enumerations and aggregates are that code's, reading these rows.

Compile time is a requirement: every member that costs code per class (the
key function that pins the vtables, the constructors, describe) is out of
line in exactly one group source; the header holds declarations and the
one-line inline accessors.
"""

from __future__ import annotations

from typing import Dict, List

import model
from output import banner

PRIMITIVE_CELLS = {
    "VeskSTR": "vesk_str_type",
    "double": "vesk_double_type",
    "int": "vesk_int_type",
    "VeskBoolean": "vesk_boolean_type",
    "VeskLogical": "vesk_logical_type",
    "VeskBinarySTR": "vesk_binary_str_type",
}
assert set(PRIMITIVE_CELLS) == set(model.PRIMITIVES)

# Slot form of a primitive value kind: (C++ type, initial value); None for texts.
VALUE_SLOTS = {
    "real": ("double", "0.0"),
    "integer": ("int32_t", "0"),
    "boolean": ("VeskBoolean", "0"),
    "logical": ("VeskLogical", "0"),
    "string": None,
    "binary": None,
}

KIND_CLASS = {"set": "VeskSet", "list": "VeskList", "bag": "VeskBag", "array": "VeskArray"}

DEFAULT_GROUPS = 12


def cell(t: model.Type) -> str:
    """The expression of the type's cell."""
    if isinstance(t, model.Primitive):
        return "&" + PRIMITIVE_CELLS[t.name]
    assert t.class_name.isidentifier(), t.name
    return f"&{t.class_name}::typePtr"


def param_type(t: model.Type) -> str:
    """The C++ type in which accessors and setters take and give a value."""
    k = t.value_kind
    if k in ("string", "binary"):
        return "const char*"
    if k in VALUE_SLOTS:
        return VALUE_SLOTS[k][0]
    if k == "enumeration":
        return f"{t.class_name}::Value"
    assert k in ("entity", "select", "aggregate"), f"{t.name}: value kind {k}"
    return t.class_name + "*"


def attribute_line(a: model.Attribute) -> str:
    t, k = a.type, a.type.value_kind
    assert a.name.isidentifier() and a.cpp_name.isidentifier(), a.name
    if k in ("string", "binary"):
        return f"AIM_ATTR_TEXT({a.name}, {a.cpp_name})"
    if k in VALUE_SLOTS:
        ctype, initial = VALUE_SLOTS[k]
        return f"AIM_ATTR_VALUE({a.name}, {a.cpp_name}, {ctype}, {initial})"
    if k == "enumeration":
        return f"AIM_ATTR_ENUM({a.name}, {a.cpp_name}, {t.class_name})"
    if k == "aggregate" and a.lazy:
        return f"AIM_ATTR_LAZY({a.name}, {a.cpp_name}, {t.class_name})"
    assert k in ("entity", "select", "aggregate"), f"{a.owner.name}.{a.name}: value kind {k}"
    assert not a.lazy, f"{a.owner.name}.{a.name}: lazy on a non-aggregate"
    return f"AIM_ATTR_REF({a.name}, {a.cpp_name}, {t.class_name})"


def alternative_line(alt: model.Alternative) -> str:
    assert alt.name.isidentifier(), alt.name
    k = alt.type.value_kind
    if k in ("string", "binary"):
        return f"AIM_ALT_TEXT({alt.name})"
    if k in ("entity", "select", "aggregate"):
        return f"AIM_ALT_REF({alt.name}, {alt.type.class_name})"
    return f"AIM_ALT({alt.name}, {param_type(alt.type)})"


def entity_order(schema: model.Schema) -> List[model.Entity]:
    """Entity classes with every supertype before its subtypes, otherwise in
    registration order (the header needs complete bases)."""
    out: List[model.Entity] = []
    seen = set()

    def visit(e: model.Entity):
        if id(e) in seen:
            return
        seen.add(id(e))
        for s in e.supertypes:
            visit(s)
        out.append(e)

    for t in schema.registered:
        if isinstance(t, model.Entity):
            visit(t)
    return out


def init_params(e: model.Entity) -> List[str]:
    return [f"{param_type(a.type)} v_{a.name}" for a in e.all_attributes]


def check_entity(e: model.Entity):
    """Asserts what the C++ of one class needs: accessor names unique in the
    class and no slot name taken twice."""
    names = [a.cpp_name for a in e.attributes]
    assert len(names) == len(set(names)), f"{e.name}: accessor names {names}"
    if isinstance(e, model.Combination):
        assert not e.attributes, f"{e.name}: a combination with own attributes"
    assert e.supertypes or not isinstance(e, model.Combination), e.name


def wrap(items: List[str], indent: str, width: int = 100) -> List[str]:
    """Joins items with ", " into lines of at most `width` characters."""
    lines, cur = [], indent
    for i, item in enumerate(items):
        piece = item + ("," if i + 1 < len(items) else "")
        if cur.strip() and len(cur) + 1 + len(piece) > width:
            lines.append(cur.rstrip())
            cur = indent
        cur += piece + " "
    if cur.strip():
        lines.append(cur.rstrip())
    return lines


# ---- aim_classes.h ---------------------------------------------------------------

def classes_h(schema: model.Schema, source: str) -> str:
    out = [
        banner([source]),
        f"// The early-bound classes of every type of \"{schema.name}\": enumerations, aggregate\n",
        "// classes, select classes, then entity and combination classes, each after its\n",
        "// supertypes. Members are defined out of line in the group sources aim_classes_NN.cpp.\n",
        "#pragma once\n\n",
        "#include \"aim/registration/aim_class_support.h\"\n\n",
        "// Every class, so that accessors may name any other by pointer.\n",
    ]
    classes = [t.class_name for t in schema.registered if t.kind in ("entity", "combination", "select", "aggregate")]
    out += [f"class {c};\n" for c in classes]

    out.append("\n// Enumerations: the type cell and the values, 0, 1, ... in declaration order.\n")
    for t in schema.of_kind("enumeration"):
        idents = [model.cpp_identifier(v) for v in t.values]
        assert all(i.isidentifier() for i in idents) and len(set(idents)) == len(idents), t.name
        out.append(f"struct {t.class_name} {{\n    static VeskTypePtr typePtr;\n    enum class Value : int32_t {{\n")
        out += [line + "\n" for line in wrap(idents, " " * 8)]
        out.append("    };\n};\n")

    out.append("\n// Aggregate classes.\n")
    for t in schema.of_kind("aggregate"):
        assert t.element is not None, t.name
        out.append(f"AIM_AGGREGATE({t.class_name}, {t.base})\n")

    out.append("\n// Select classes: one setter per alternative.\n")
    for t in schema.of_kind("select"):
        out.append(f"class {t.class_name} : public VeskUnion {{\n    AIM_SELECT_BODY({t.class_name})\n")
        out += [f"    {alternative_line(a)}\n" for a in t.alternatives]
        out.append("};\n")

    out.append("\n// Entity and combination classes: virtual bases in SUBTYPE OF order.\n")
    for e in entity_order(schema):
        check_entity(e)
        bases = ", ".join(f"public virtual {s.class_name}" for s in e.supertypes) or "public virtual VeskStructure"
        out.append(f"class {e.class_name} : {bases} {{\n    AIM_ENTITY_BODY({e.class_name})\n")
        if e.has_init:
            out.append(f"    {e.class_name}({', '.join(init_params(e))});\n")
        out += [f"    {attribute_line(a)}\n" for a in e.attributes]
        out.append("};\n")
    return "".join(out)


# ---- aim_classes_NN.cpp ----------------------------------------------------------

def weight(t: model.Type) -> int:
    """Rough compile cost of a type's out-of-line code."""
    if isinstance(t, model.Entity):
        return 6 + 2 * len(t.bases) + len(t.attributes)
    return 1


def groups(schema: model.Schema, count: int) -> List[List[model.Type]]:
    """Splits the registration order into `count` contiguous stretches of
    about equal weight; some may be empty (always when there are fewer
    types than groups)."""
    types = schema.registered
    count = max(1, min(count, len(types)))
    total = sum(weight(t) for t in types)
    out: List[List[model.Type]] = [[] for _ in range(count)]
    acc = 0
    for t in types:
        g = min(count - 1, acc * count // max(total, 1))
        out[g].append(t)
        acc += weight(t)
    return out


def describe_entity(e: model.Entity) -> List[str]:
    c = e.class_name
    lines = [
        f"VeskType* {c}_describe(VeskTypePtr* cell) {{\n",
        f"    auto* p = vesk_prototype_of<{c}>(cell);\n",
        "    return aim_entity_describe_start(cell, p)\n",
    ]
    lines += [f"        AIM_BASE({b.class_name})\n" for b in e.bases]
    lines.append("        ->addBase(cell, cell, 0)\n        ->setSchema(kAimSchemaName)\n")
    supers = [s.class_name for s in e.supertypes] or ["VeskStructure"]
    lines += [f"        ->addSupertype(&{s}::typePtr)\n" for s in supers]
    if isinstance(e, model.Combination):
        lines.append("        ->setAbstractCombination()\n")
    lines += [f"        ->addAttribute({cell(a.type)}, \"{a.name}\", &p->m_{a.name})\n" for a in e.attributes]
    lines[-1] = lines[-1].rstrip("\n") + ";\n"
    lines.append("}\n")
    return lines


def init_constructor(e: model.Entity) -> List[str]:
    c = e.class_name
    lines = [f"{c}::{c}({', '.join(init_params(e))})\n    : {c}() {{\n"]
    # Each value through its owner's setter, qualified: two supertypes may
    # bring accessors of the same name.
    lines += [f"    this->{a.owner.class_name}::{a.cpp_name}(v_{a.name});\n" for a in e.all_attributes]
    lines.append("}\n")
    return lines


def group_cpp(schema: model.Schema, source: str, members: List[model.Type], index: int, count: int) -> str:
    first, last = members[0].position, members[-1].position
    out = [
        banner([source]),
        f"// AIM classes, group {index + 1} of {count}: the types at registration positions\n",
        f"// {first} to {last}. Type cells, the out-of-line members that carry each class's\n",
        "// vtables, constructors, and the describe callbacks of entity classes.\n",
        "#include \"aim_classes.h\"\n#include \"aim_counts.h\"\n",
    ]
    for t in members:
        out.append("\n")
        if isinstance(t, model.Entity):
            out.append(f"AIM_ENTITY_DEF({t.class_name})\n")
            if t.has_init:
                out += init_constructor(t)
            out += describe_entity(t)
        elif t.kind == "select":
            out.append(f"AIM_SELECT_DEF({t.class_name})\n")
        elif t.kind == "enumeration":
            out.append(f"AIM_ENUM_DEF({t.class_name})\n")
        else:
            assert t.kind == "aggregate", t.name
            out.append(f"AIM_AGGREGATE_DEF({t.class_name}, {t.element.class_name})\n")
    return "".join(out)


# ---- tables read by the hand-written registration -------------------------------

def _table(source: str, what: List[str], macro: str, params: str, rows: List[str]) -> str:
    """An X-macro table: banner, description, a check that the includer
    defined the macro, the rows, and the macro undefined again."""
    out = [banner([source])] + [f"// {line}\n" for line in what]
    out += [f"#ifndef {macro}\n", f"#error \"define {macro}({params}) before including this file\"\n", "#endif\n"]
    out += [f"{macro}({row})\n" for row in rows]
    out.append(f"#undef {macro}\n")
    return "".join(out)


def alternatives_inc(schema: model.Schema, source: str) -> str:
    rows = [f"{s.class_name}, \"{a.attribute_name}\", {cell(a.type)}"
            for s in schema.of_kind("select") for a in s.alternatives]
    return _table(source, [
        "The alternatives of every select class, per select in registration order and within",
        "it in the order of the select's items: AIM_ALTERNATIVE(Select, \"_NAME\", ValueCell).",
    ], "AIM_ALTERNATIVE", "Select, Name, ValueCell", rows)


def enumerators_inc(schema: model.Schema, source: str) -> str:
    rows = [f"{t.class_name}, \"{v}\", {model.cpp_identifier(v)}"
            for t in schema.of_kind("enumeration") for v in t.values]
    return _table(source, [
        "The enumerators of every enumeration, per enumeration in registration order and within",
        "it in declaration order (values 0, 1, ...): AIM_ENUMERATOR(Enum, \"NAME\", CppName).",
    ], "AIM_ENUMERATOR", "Enum, Name, CppName", rows)


def aggregates_inc(schema: model.Schema, source: str) -> str:
    rows = []
    for t in schema.of_kind("aggregate"):
        binding = f"\"stp_{t.element.name}\"" if t.element.kind == "enumeration" else "nullptr"
        rows.append(f"{t.class_name}, {KIND_CLASS[t.collection]}, {t.base}, {cell(t.element)}, {binding}")
    return _table(source, [
        "Every aggregate class in registration order: its collection class, its pointer or",
        "enumeration form, its element's cell and the name of its element binding (null: the",
        "element type's registered name, read at describe time; \"stp_\" + name for enumerations).",
        "AIM_AGGREGATE_ELEMENT(Class, Kind, Form, ElementCell, BindingName)",
    ], "AIM_AGGREGATE_ELEMENT", "Class, Kind, Form, ElementCell, BindingName", rows)


def group_file_name(index: int) -> str:
    return f"aim_classes_{index:02d}.cpp"


def generate(schema: model.Schema, types_source: str, group_count: int = DEFAULT_GROUPS) -> Dict[str, str]:
    """File name -> content for every file of this backend: always exactly
    `group_count` group sources, since the build lists them; a group the
    split leaves without types holds its banner alone."""
    files = {
        "aim_classes.h": classes_h(schema, types_source),
        "aim_select_alternatives.inc": alternatives_inc(schema, types_source),
        "aim_enumerators.inc": enumerators_inc(schema, types_source),
        "aim_aggregate_elements.inc": aggregates_inc(schema, types_source),
    }
    parts = groups(schema, group_count)
    for i in range(group_count):
        if i < len(parts) and parts[i]:
            files[group_file_name(i)] = group_cpp(schema, types_source, parts[i], i, group_count)
        else:
            files[group_file_name(i)] = banner([types_source]) + f"// AIM classes, group {i + 1} of {group_count}: no types.\n"
    return files
