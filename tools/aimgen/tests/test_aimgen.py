"""Unit tests of the AIM generator: golden output of a tiny schema, the model's
derived lists, one table of data errors with their exact messages, writing
only on change, the command line, and the repository's own schema data.

Run from tools/aimgen:  python3 -m unittest discover -s tests
The class backend's golden files are in tests/golden/mini; after a deliberate
change of the generated code, rewrite them with AIMGEN_UPDATE_GOLDEN=1 and
review the difference.
"""

from __future__ import annotations

import io
import os
import sys
import tempfile
import textwrap
import unittest
from contextlib import redirect_stderr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import aimgen  # noqa: E402
import backend_classes  # noqa: E402
import backend_schemas  # noqa: E402
import backend_tests  # noqa: E402
import backend_types  # noqa: E402
import model  # noqa: E402
from output import write_if_changed  # noqa: E402
from schema_file import parse_facts, parse_types  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
GOLDEN = os.path.join(HERE, "golden", "mini")


def build(types: str, facts: str = ""):
    records, errs = parse_types("t.aim", textwrap.dedent(types))
    fs, errs2 = parse_facts("t.facts", textwrap.dedent(facts))
    errs += errs2
    if errs:
        return None, [str(e) for e in errs]
    schema, errs = model.build(records, fs, "t.aim")
    return schema, [str(e) for e in errs]


MINI_TYPES = """\
    # A small schema with one type of each kind and the naming cases.
    schema mini
    counts registrations=9 entities=4 combinations=1 selects=1
    counts enumerations=1 aggregates=3 attributes=4 alternatives=2 enumerators=2
    library ListOfdouble : list of double
      class ListOfDouble
    entity item
      attr name VeskSTR
    entity point : item
      attr coordinates ListOfdouble lazy
      init
    entity curve : item
      attr class VeskSTR
      attr form form_kind
    combination curve_and_point : curve, point
    aggregate SetOfpoint : set of point
    enum form_kind
      value open
      value closed
    aggregate ListOfform_kind : list of form_kind
    select measure
      alt point
      alt length = double
    aggregate ListOfListOfDouble : list of ListOfdouble
"""

MINI_FACTS = """\
    schema mini
    counts derived=1 optional=1 abstract=1 deftypes=1 chains=0 short=2
    abstract item
    optional curve.form
    derived curve item.name
    deftype length
    short point pnt
    short old_point OLDPNT other
"""

MINI_INC = """\
// generated, do not edit, from mini.aim
// The registered types of "mini", one row each, in registration order:
//   AIM_TYPE(Kind, ClassName, "EXPRESS_NAME", Index)
// Kind is Entity, Combination, Select, Enumeration or Aggregate; an enumeration's
// ClassName is the holder of its type cell. No include guard: include it once per
// expansion, with AIM_TYPE defined; it is undefined at the end.
#ifndef AIM_TYPE
#error "define AIM_TYPE(Kind, ClassName, Name, Index) before including aim_types.inc"
#endif
AIM_TYPE(Entity, stp_item, "item", 0)
AIM_TYPE(Entity, stp_point, "point", 1)
AIM_TYPE(Entity, stp_curve, "curve", 2)
AIM_TYPE(Combination, stp_curve_and_point, "curve_and_point", 3)
AIM_TYPE(Aggregate, SetOfstp_point, "SetOfpoint", 4)
AIM_TYPE(Enumeration, stp_form_kind, "form_kind", 5)
AIM_TYPE(Aggregate, ListOfstp_form_kind, "ListOfform_kind", 6)
AIM_TYPE(Select, stp_measure, "measure", 7)
AIM_TYPE(Aggregate, ListOfListOfDouble, "ListOfListOfDouble", 8)
#undef AIM_TYPE
"""

MINI_COUNTS = """\
// generated, do not edit, from mini.aim and mini.facts
// Counts of the AIM schema "mini", as checked by the generator.
#pragma once

#include <cstdint>

inline constexpr char kAimSchemaName[] = "mini";

// registered types (rows of aim_types.inc)
inline constexpr uint32_t kAimRegistrationCount = 9;
// entity classes, combinations included
inline constexpr uint32_t kAimEntityCount = 4;
// combination (complex-instance) classes
inline constexpr uint32_t kAimCombinationCount = 1;
// select classes
inline constexpr uint32_t kAimSelectCount = 1;
// enumeration types
inline constexpr uint32_t kAimEnumerationCount = 1;
// aggregate classes
inline constexpr uint32_t kAimAggregateCount = 3;
// own explicit attributes of all entity classes
inline constexpr uint32_t kAimAttributeCount = 4;
// select alternatives
inline constexpr uint32_t kAimAlternativeCount = 2;
// enumerators
inline constexpr uint32_t kAimEnumeratorCount = 2;
// inherited attributes redeclared as derived
inline constexpr uint32_t kAimDerivedRedeclarationCount = 1;
// OPTIONAL attributes
inline constexpr uint32_t kAimOptionalAttributeCount = 1;
// abstract entity types
inline constexpr uint32_t kAimAbstractEntityCount = 1;
// defined types
inline constexpr uint32_t kAimDefinedTypeCount = 1;
// defined types declared as another defined type
inline constexpr uint32_t kAimDefinedTypeChainCount = 0;
// short entity names known
inline constexpr uint32_t kAimShortNameCount = 2;
"""


class GoldenOutput(unittest.TestCase):
    def test_mini_schema(self):
        schema, errors = build(MINI_TYPES, MINI_FACTS)
        self.assertEqual(errors, [])
        files = backend_types.generate(schema, "mini.aim", "mini.facts")
        self.assertEqual(sorted(files), ["aim_counts.h", "aim_types.inc"])
        self.assertEqual(files["aim_types.inc"], MINI_INC)
        self.assertEqual(files["aim_counts.h"], MINI_COUNTS)



class GoldenSchemaTables(unittest.TestCase):
    """The compiled-in dictionary backend on the tiny schema (golden file in
    tests/golden/mini_schemas; AIMGEN_UPDATE_GOLDEN=1 rewrites it)."""

    def test_mini_schema(self):
        schema, errors = build(MINI_TYPES, MINI_FACTS)
        self.assertEqual(errors, [])
        files = backend_schemas.generate(schema, "mini.aim", "mini.facts")
        self.assertEqual(sorted(files), ["aim_embedded_schemas.inc"])
        path = os.path.join(HERE, "golden", "mini_schemas", "aim_embedded_schemas.inc")
        if os.environ.get("AIMGEN_UPDATE_GOLDEN"):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as fh:
                fh.write(files["aim_embedded_schemas.inc"])
        with open(path, encoding="utf-8", newline="") as fh:
            self.assertEqual(files["aim_embedded_schemas.inc"], fh.read())

    def test_tables_are_consistent(self):
        schema, errors = build(MINI_TYPES, MINI_FACTS)
        self.assertEqual(errors, [])
        schemas, prefixes = backend_schemas.build_tables(schema)
        objects = [o for s in schemas for o in s.objects]
        self.assertEqual([o.index for o in objects], list(range(len(objects))))
        # Distinct OIDs, and every link or string points at a made object.
        self.assertEqual(len({(o.prefix, o.serial) for o in objects}), len(objects))
        self.assertTrue(all(0 <= o.prefix < len(prefixes) for o in objects))
        for o in objects:
            elements = [i for a, i, _ in o.links if a is None]
            self.assertEqual(elements, list(range(o.count)), o.group)
        # Groups in their order within each schema.
        for s in schemas:
            ranks = [backend_schemas.GROUPS.index(o.group) for o in s.objects]
            self.assertEqual(ranks, sorted(ranks))
        self.assertEqual(len(schemas[0].objects), 512)
        self.assertEqual(len(schemas[1].objects), 36)

class GoldenClasses(unittest.TestCase):
    """The class and test-table backends on the tiny schema, in two groups."""

    def test_mini_schema(self):
        schema, errors = build(MINI_TYPES, MINI_FACTS)
        self.assertEqual(errors, [])
        files = backend_classes.generate(schema, "mini.aim", 2)
        files.update(backend_tests.generate(schema, "mini.aim"))
        if os.environ.get("AIMGEN_UPDATE_GOLDEN"):
            os.makedirs(GOLDEN, exist_ok=True)
            for name in os.listdir(GOLDEN):
                os.remove(os.path.join(GOLDEN, name))
            for name, text in files.items():
                with open(os.path.join(GOLDEN, name), "w", encoding="utf-8", newline="") as fh:
                    fh.write(text)
        self.assertEqual(sorted(files), sorted(os.listdir(GOLDEN)))
        for name, text in files.items():
            with self.subTest(name), open(os.path.join(GOLDEN, name), encoding="utf-8", newline="") as fh:
                self.assertEqual(text, fh.read())

    def test_groups_are_contiguous_and_always_as_many_as_asked(self):
        schema, _ = build(MINI_TYPES, MINI_FACTS)
        for count in (1, 2, 3, 9, 20):
            with self.subTest(count):
                parts = backend_classes.groups(schema, count)
                self.assertEqual([t for p in parts for t in p], schema.registered)
                files = backend_classes.generate(schema, "mini.aim", count)
                names = sorted(n for n in files if n.startswith("aim_classes_"))
                self.assertEqual(names, [f"aim_classes_{i:02d}.cpp" for i in range(count)])

    def test_backend_refuses_accessors_it_cannot_name(self):
        # "size" is renamed to "size_", which a second attribute already takes.
        schema, errors = build("schema s\nentity a\n  attr size int\n  attr size_ int\n")
        self.assertEqual(errors, [])
        with self.assertRaisesRegex(AssertionError, "a: accessor names"):
            backend_classes.generate(schema, "s.aim", 1)


class ModelRows(unittest.TestCase):
    """What a class backend reads from the model."""

    def setUp(self):
        self.s, errors = build(MINI_TYPES, MINI_FACTS)
        self.assertEqual(errors, [])

    def test_attribute_rows(self):
        curve = self.s.by_name["curve"]
        rows = [(a.name, a.cpp_name, a.kind, a.type.name, a.lazy, a.optional) for a in curve.attributes]
        self.assertEqual(rows, [("class", "class_", "string", "VeskSTR", False, False),
                                ("form", "form", "enumeration", "form_kind", False, True)])
        coords = self.s.by_name["point"].attributes[0]
        self.assertEqual((coords.kind, coords.type.class_name, coords.lazy), ("aggregate", "ListOfDouble", True))

    def test_bases_follow_supertypes_depth_first_each_once(self):
        combo = self.s.by_name["curve_and_point"]
        self.assertEqual([b.name for b in combo.bases], ["item", "curve", "point"])
        self.assertEqual([a.name for a in combo.all_attributes], ["name", "class", "form", "coordinates"])
        point = self.s.by_name["point"]
        self.assertTrue(point.has_init)
        self.assertEqual([a.name for a in point.all_attributes], ["name", "coordinates"])

    def test_aggregate_bases_and_elements(self):
        by = self.s.by_name
        self.assertEqual(by["SetOfpoint"].base, "VeskPtrSet")
        self.assertEqual(by["ListOfform_kind"].base, "VeskEnumList")
        self.assertEqual(by["ListOfListOfDouble"].base, "VeskPtrList")
        self.assertIs(by["ListOfListOfDouble"].element, by["ListOfdouble"])

    def test_facts_are_attached(self):
        by = self.s.by_name
        self.assertTrue(by["item"].abstract)
        self.assertEqual(by["curve"].refinements, [(by["item"], by["item"].attributes[0])])
        self.assertEqual(by["point"].short_name, "pnt")
        # A pair of another schema's type stands in the table; no type takes it.
        self.assertEqual([(n.long_name, n.short, n.entity is None) for n in self.s.short_names],
                         [("point", "pnt", False), ("old_point", "OLDPNT", True)])
        length = self.s.defined_types["length"]
        self.assertIs(length.holder, by["double"])
        alts = by["measure"].alternatives
        self.assertEqual([(a.attribute_name, a.type.name, a.defined_type) for a in alts],
                         [("_point", "point", False), ("_length", "double", True)])


# A valid base for the error cases of the facts.
BASE = textwrap.dedent("""\
    schema s
    entity a
      attr n VeskSTR
    entity b : a
    entity c
    select sel
      alt a
      alt label = VeskSTR
""")

ERROR_CASES = [
    # (name, types, facts, expected messages)
    ("unknown record", "schema s\nthing x\n", "", ["t.aim:2:1: unknown record keyword 'thing'"]),
    ("missing supertype list", "schema s\nentity a :\n", "", ["t.aim:2:11: expected supertype name, found end of line"]),
    ("member outside record", "  attr x VeskSTR\nschema s\n", "", ["t.aim:1:3: member line outside a record"]),
    ("member of wrong record", "schema s\nselect x\n  attr y VeskSTR\n", "",
     ["t.aim:3:3: 'attr' is not a member of a select record"]),
    ("unknown flag", "schema s\nentity a\n  attr x VeskSTR eager\n", "", ["t.aim:3:18: unknown attribute flag 'eager'"]),
    ("bad collection", "schema s\nentity a\naggregate TupleOfa : tuple of a\n", "",
     ["t.aim:3:22: unknown collection 'tuple'; expected set, list, bag or array"]),
    ("tab", "schema s\nentity a\n\tattr x VeskSTR\n", "", ["t.aim:3:1: tab character; indent with spaces"]),
    ("stray character", "schema s\nentity a ; b\n  attr x int\n", "", ["t.aim:2:10: unexpected ';'"]),
    ("all syntax errors of a file", "schema s\nentity\nenum\n", "",
     ["t.aim:2:7: expected entity name, found end of line", "t.aim:3:5: expected enum name, found end of line"]),
    ("no schema line", "entity a\n", "", ["t.aim:1:1: missing 'schema' line"]),
    ("empty file", "", "", ["t.aim:1:1: missing 'schema' line"]),
    ("unknown supertype", "schema s\nentity a : z\n", "", ["t.aim:2:12: unknown supertype 'z'"]),
    ("supertype of wrong kind", "schema s\nenum e\nentity a : e\n", "",
     ["t.aim:3:12: supertype 'e' is an enumeration; expected entity"]),
    ("duplicate ignoring case", "schema s\nentity a\nentity A\n", "",
     ["t.aim:3:8: type 'A' declared twice (first at t.aim:2:8)"]),
    ("primitive redeclared", "schema s\nentity double\n", "",
     ["t.aim:2:8: type 'double' declared twice (a primitive type)"]),
    ("duplicate attribute", "schema s\nentity a\n  attr x int\n  attr x int\n", "",
     ["t.aim:4:8: attribute 'x' declared twice in 'a'"]),
    ("lazy non-aggregate", "schema s\nentity a\n  attr x int lazy\n", "",
     ["t.aim:3:3: 'lazy' on attribute 'x' whose type 'int' is no aggregate"]),
    ("supertype cycle", "schema s\nentity a : c\nentity b : a\nentity c : b\n", "",
     ["t.aim:2:8: supertype cycle: a -> c -> b -> a"]),
    ("aggregate cycle", "schema s\naggregate SetOfSetOfx : set of SetOfSetOfx\n", "",
     ["t.aim:2:11: element cycle: SetOfSetOfx -> SetOfSetOfx"]),
    ("select cycle", "schema s\nselect p\n  alt q\nselect q\n  alt p\n", "",
     ["t.aim:2:8: alternative cycle: p -> q -> p"]),
    ("combination order", "schema s\nentity b\nentity a\ncombination b_and_a : b, a\n", "",
     ["t.aim:4:13: members of combination 'b_and_a' are not in alphabetical order"]),
    ("combination name", "schema s\nentity a\nentity b\ncombination a_with_b : a, b\n", "",
     ["t.aim:4:13: combination name 'a_with_b' is not its members joined with '_and_' ('a_and_b')"]),
    ("combination of one", "schema s\nentity a\ncombination x : a\n", "",
     ["t.aim:3:13: combination 'x' needs at least two members"]),
    ("combination as supertype", "schema s\nentity a\nentity b\ncombination a_and_b : a, b\nentity c : a_and_b\n",
     "", ["t.aim:5:12: supertype 'a_and_b' is a combination; expected entity"]),
    ("aggregate name", "schema s\nentity a\naggregate ListOfb : list of a\n", "",
     ["t.aim:3:11: aggregate name 'ListOfb' does not follow its element; expected 'ListOfa'"]),
    ("class line equal to rule", "schema s\nentity a\n  class stp_a\n", "",
     ["t.aim:3:9: class name 'stp_a' is the rule's; drop the 'class' line"]),
    ("class clash", "schema s\nentity a\nentity b\n  class stp_a\n", "",
     ["t.aim:3:8: class name 'stp_a' also used by 'a' (at t.aim:2:8)"]),
    ("count mismatch", "schema s\ncounts entities=2 selects=0\nentity a\n", "",
     ["t.aim:2:8: count 'entities' is 2 but the data has 1"]),
    ("unknown count", "schema s\ncounts things=1\n", "",
     ["t.aim:2:8: unknown count 'things'; expected one of registrations, entities, combinations, selects, "
      "enumerations, aggregates, attributes, alternatives, enumerators"]),
    ("alternative not a defined type", BASE, "schema s\n",
     ["t.aim:8:7: alternative 'label' of 'sel' is no defined type (add a 'deftype' fact)"]),
    ("facts of another schema", BASE, "schema t\ndeftype label\n",
     ["t.facts:1:8: facts are for schema 't', not 's'"]),
    ("abstract non-entity", BASE, "deftype label\nabstract sel\n", ["t.facts:2:10: 'sel' is no entity type"]),
    ("optional unknown attribute", BASE, "deftype label\noptional b.n\n", ["t.facts:2:12: 'b' declares no attribute 'n'"]),
    ("derived from non-ancestor", BASE, "deftype label\nderived c a.n\n", ["t.facts:2:11: 'a' is no supertype of 'c'"]),
    ("derived twice", BASE, "deftype label\nderived b a.n\nderived b a.n\n",
     ["t.facts:3:1: derived redeclaration of 'a.n' in 'b' listed twice"]),
    ("deftype without use", BASE, "deftype label\ndeftype ghost\n",
     ["t.facts:2:9: defined type 'ghost' is neither a select, enumeration or aggregate type nor a select alternative"]),
    ("deftype chain cycle", BASE.replace("alt label = VeskSTR", "alt label = VeskSTR\n  alt text = VeskSTR"),
     "deftype label = text\ndeftype text = label\n",
     ["t.facts:1:9: defined type cycle: label = text = label"]),
    ("deftype holds two types", BASE.replace("alt label = VeskSTR", "alt label = VeskSTR\nselect other\n  alt label = int"),
     "deftype label\n", ["t.aim:10:7: 'label' holds 'int' here but 'VeskSTR' at t.aim:8:7"]),
    ("chain to other holder", BASE.replace("alt label = VeskSTR", "alt label = VeskSTR\n  alt count = int"),
     "deftype label = count\ndeftype count\n",
     ["t.facts:1:9: defined type 'label' holds 'VeskSTR' but is declared as 'count', which holds 'int'"]),
    ("short name length", BASE, "deftype label\nshort a abcdefg\n",
     ["t.facts:2:9: short name 'abcdefg' is not 2 to 6 characters long"]),
    ("short name twice", BASE, "deftype label\nshort a ab\nshort b AB\n",
     ["t.facts:3:9: short name 'AB' also given to 'a'"]),
    ("short name of another schema twice", BASE, "deftype label\nshort a ab\nshort x AB other\n",
     ["t.facts:3:9: short name 'AB' also given to 'a'"]),
    ("other on a type of the schema", BASE, "deftype label\nshort a ab other\n",
     ["t.facts:2:7: 'a' is a type of this schema; drop 'other'"]),
    ("short name of an unknown type", BASE, "deftype label\nshort x ab\n", ["t.facts:2:7: unknown entity 'x'"]),
    ("short name with a word after it", BASE, "deftype label\nshort a ab extra\n",
     ["t.facts:2:12: unexpected 'extra'"]),
    ("facts count", BASE, "deftype label\ncounts abstract=1\n", ["t.facts:2:8: count 'abstract' is 1 but the data has 0"]),
]


class DataErrors(unittest.TestCase):
    def test_error_messages(self):
        for name, types, facts, expected in ERROR_CASES:
            with self.subTest(name):
                _, errors = build(types, facts)
                self.assertEqual(errors, expected)


class Writing(unittest.TestCase):
    def test_unchanged_file_is_not_touched(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "x.inc")
            self.assertTrue(write_if_changed(path, "one\n"))
            os.utime(path, (1000, 1000))
            self.assertFalse(write_if_changed(path, "one\n"))
            self.assertEqual(os.stat(path).st_mtime, 1000)
            self.assertTrue(write_if_changed(path, "two\n"))
            with open(path) as fh:
                self.assertEqual(fh.read(), "two\n")
            self.assertEqual(os.listdir(d), ["x.inc"])

    def run_cli(self, d, types, facts=None):
        tpath = os.path.join(d, "t.aim")
        with open(tpath, "w") as fh:
            fh.write(textwrap.dedent(types))
        args = ["--types", tpath, "--out", os.path.join(d, "out")]
        if facts is not None:
            fpath = os.path.join(d, "t.facts")
            with open(fpath, "w") as fh:
                fh.write(textwrap.dedent(facts))
            args += ["--facts", fpath]
        err = io.StringIO()
        with redirect_stderr(err):
            rc = aimgen.main(args)
        return rc, err.getvalue().replace(d + os.sep, "")

    def test_cli_writes_outputs_and_reports_errors(self):
        with tempfile.TemporaryDirectory() as d:
            rc, err = self.run_cli(d, MINI_TYPES, MINI_FACTS)
            self.assertEqual((rc, err), (0, ""))
            out = os.path.join(d, "out")
            self.assertIn("aim_types.inc", os.listdir(out))
            self.assertIn("aim_classes.h", os.listdir(out))
            self.assertEqual(len([n for n in os.listdir(out) if n.startswith("aim_classes_")]),
                             backend_classes.DEFAULT_GROUPS)
            stamp = os.stat(os.path.join(out, "aim_types.inc")).st_mtime_ns
            os.utime(os.path.join(out, "aim_types.inc"), ns=(stamp - 10**9, stamp - 10**9))
            self.assertEqual(self.run_cli(d, MINI_TYPES, MINI_FACTS), (0, ""))
            self.assertEqual(os.stat(os.path.join(out, "aim_types.inc")).st_mtime_ns, stamp - 10**9)

            rc, err = self.run_cli(d, "schema s\nentity a : b\nentity c : d\n")
            self.assertEqual(rc, 1)
            self.assertEqual(err, "t.aim:2:12: unknown supertype 'b'\nt.aim:3:12: unknown supertype 'd'\n"
                                  "aimgen: 2 errors, nothing written\n")
            with open(os.path.join(out, "aim_types.inc")) as fh:
                self.assertIn('"curve_and_point"', fh.read())  # the failed run left the old output

    def test_missing_file(self):
        with tempfile.TemporaryDirectory() as d:
            err = io.StringIO()
            with redirect_stderr(err):
                rc = aimgen.main(["--types", os.path.join(d, "none.aim"), "--out", d])
            self.assertEqual(rc, 1)
            self.assertIn("none.aim: No such file or directory", err.getvalue())


class RepositorySchema(unittest.TestCase):
    """The data file of the repository is complete and consistent."""

    def test_schema_builds_with_its_counts(self):
        schema, errors = model.load(os.path.join(REPO, "aim/schema/step_manufacturing_schema.aim"),
                                    os.path.join(REPO, "aim/schema/step_manufacturing_schema.facts"))
        self.assertEqual([str(e) for e in errors], [])
        c = schema.counts()
        self.assertEqual((c["registrations"], c["entities"], c["combinations"], c["selects"],
                          c["enumerations"], c["aggregates"]), (2722, 2185, 320, 235, 49, 253))
        self.assertEqual((c["derived"], c["optional"], c["abstract"], c["deftypes"], c["chains"]),
                         (90, 201, 137, 117, 11))
        # Short names: 1,844 entity types, nine AP203 names; the documented examples.
        self.assertEqual(c["short"], 1853)
        self.assertEqual(sum(1 for n in schema.short_names if n.entity is not None), 1844)
        shorts = {n.long_name: n.short for n in schema.short_names}
        self.assertEqual([shorts[e] for e in ("abs_function", "action_assignment", "cartesian_point",
                                              "machining_workingstep", "polyline", "xor_expression",
                                              "mechanical_context")],
                         ["absfnc", "actass", "crtpnt", "mchwrk", "plyln", "xrexp", "mchcnt"])
        by = schema.by_name
        # Spot checks of rows a reader could get wrong.
        self.assertEqual([b.name for b in by["boss_and_instanced_feature"].bases],
                         ["characterized_object", "feature_definition", "boss", "shape_aspect", "instanced_feature"])
        self.assertEqual([a.name for a in by["product_context"].all_attributes],
                         ["name", "frame_of_reference", "discipline_type"])
        self.assertEqual(sorted(t.name for t in schema.registered if getattr(t, "has_init", False)),
                         ["cartesian_point", "dimensional_exponents", "direction", "product_context",
                          "product_definition_context"])
        renamed = sorted((a.owner.name, a.cpp_name) for t in schema.registered if isinstance(t, model.Entity)
                         for a in t.attributes if a.cpp_name != a.name)
        # Keywords, and members of the object base classes that an accessor
        # would hide or clash with.
        self.assertEqual(renamed, [("action_directive", "comment_"), ("boolean_result", "operator_"),
                                   ("composite_text_with_extent", "extent_"), ("configuration_design", "design_"),
                                   ("document_with_class", "class_"), ("presentation_size", "size_"),
                                   ("product_concept_feature_association", "concept_"),
                                   ("product_material_composition_relationship", "class_"),
                                   ("text_literal_with_extent", "extent_")])
        self.assertEqual(sum(1 for t in schema.registered if isinstance(t, model.Entity)
                             for a in t.attributes if a.lazy), 29)
        self.assertEqual(schema.defined_types["box_height"].declared_as.name, "positive_ratio_measure")
        self.assertIs(schema.defined_types["inspected_shape_element_select"].holder, by["inspected_element_select"])


if __name__ == "__main__":
    unittest.main()
