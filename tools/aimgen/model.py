"""The schema model: every type of the data file, resolved and checked.

Built from the records of schema_file.py. Backends read only this model; they
never see text. What the model guarantees once build() returned no errors:

 1. Every registered type has a unique name (also ignoring ASCII case, as the
    run-time registry and the dictionaries compare names) and a unique class
    name; `position` is its index in file order, which is registration order.
 2. Every name used as a supertype, combination member, attribute type,
    alternative type or aggregate element resolves to a type of a kind that is
    allowed there (table _ALLOWED).
 3. The supertype graph, the aggregate element chains, the select-to-select
    alternatives and the defined-type chains are acyclic, so the derived lists
    (`Entity.bases`, `Entity.all_attributes`, `DefinedType.holder`) are finite.
 4. Names follow their rules: a combination is named by its members, sorted
    and joined with "_and_"; an aggregate by its collection word and its
    element's name; a class is "stp_" + name (entity, combination, select,
    enumeration) or the collection word + the element's class (aggregate)
    unless a record gives its own.
 5. Every count declared by a "counts" line equals the count of the model.
 6. The facts refer to existing entities and attributes: a derived
    redeclaration names a proper ancestor that declares the attribute; an
    optional attribute is an own attribute; every non-entity select
    alternative is a defined type and vice versa, and each defined type holds
    one value type wherever it appears.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Dict, List, Optional, Tuple

from schema_file import Diagnostic, Fact, Loc, Record, parse_facts, parse_types

# The object database's primitive types as the value types of attributes and
# alternatives, with the value kind each stands for.
PRIMITIVES = {
    "VeskSTR": "string",
    "double": "real",
    "int": "integer",
    "VeskBoolean": "boolean",
    "VeskLogical": "logical",
    "VeskBinarySTR": "binary",
}

COLLECTION_WORD = {"set": "SetOf", "list": "ListOf", "bag": "BagOf", "array": "ArrayOf"}

# Names that cannot name a C++ accessor or enumerator; the C++ name takes a
# trailing underscore, the run-time type keeps the EXPRESS name.
CPP_KEYWORDS = frozenset("""
    alignas alignof and and_eq asm auto bitand bitor bool break case catch char
    char8_t char16_t char32_t class compl concept const consteval constexpr
    constinit const_cast continue co_await co_return co_yield decltype default
    delete do double dynamic_cast else enum explicit export extern false float
    for friend goto if inline int long mutable namespace new noexcept not not_eq
    nullptr operator or or_eq private protected public register
    reinterpret_cast requires return short signed sizeof static static_assert
    static_cast struct switch template this thread_local throw true try typedef
    typeid typename union unsigned using virtual void volatile wchar_t while xor
    xor_eq
""".split())

# Members of the classes every entity class derives from (VeskObject,
# VeskStructure) and of the generated class body. An accessor of that name
# would hide them, or fail to compile against a virtual of another return
# type ("size"), so attribute accessors of these names are renamed too.
OBJECT_MEMBERS = frozenset("""
    activate addManager capacity comment data design elementSize entityNumber
    entries extent findManager getTypePtr isPersistent isSame isaType managers
    modified objectStart oid overflowBlock removeManager resize section
    setComment setEntityNumber setOid size slotAddress storeDouble storeInt
    storeText typeName typePtr
""".split())


def cpp_identifier(name: str) -> str:
    """The C++ name of an enumerator: the EXPRESS name unless it is a keyword."""
    return name + "_" if name in CPP_KEYWORDS else name

# Count keys of the two files, in the order aim_counts.h lists them.
TYPE_COUNT_KEYS = ("registrations", "entities", "combinations", "selects", "enumerations",
                   "aggregates", "attributes", "alternatives", "enumerators")
FACT_COUNT_KEYS = ("derived", "optional", "abstract", "deftypes", "chains", "short")


class Type:
    kind = ""            # entity, combination, select, enumeration, aggregate, library, primitive
    value_kind = ""      # what a slot of this type holds: entity, select, ... or a primitive kind

    def __init__(self, name: str, loc: Optional[Loc]):
        self.name = name
        self.loc = loc
        self.class_name = ""
        self.position: Optional[int] = None  # registration index; None when not registered
        self._explicit_class = None          # the Name of a "class" line, if any

    def __repr__(self) -> str:
        return f"<{self.kind} {self.name}>"


class Primitive(Type):
    kind = "primitive"

    def __init__(self, name: str, value_kind: str):
        super().__init__(name, None)
        self.value_kind = value_kind
        self.class_name = name


@dataclass
class Attribute:
    owner: "Entity"
    name: str
    type: Type
    lazy: bool
    loc: Loc
    index: int                  # position among the owner's own attributes
    optional: bool = False
    derived_in: List["Entity"] = field(default_factory=list)  # subtypes redeclaring it as derived

    @property
    def kind(self) -> str:
        return self.type.value_kind

    @property
    def cpp_name(self) -> str:
        """The accessor's name (the slot is "m_" + name)."""
        reserved = self.name in CPP_KEYWORDS or self.name in OBJECT_MEMBERS
        return self.name + "_" if reserved else self.name


class Entity(Type):
    kind = "entity"
    value_kind = "entity"

    def __init__(self, name: str, loc: Loc):
        super().__init__(name, loc)
        self.supertypes: List[Entity] = []
        self.attributes: List[Attribute] = []
        self.has_init = False
        self.abstract = False
        self.refinements: List[Tuple[Entity, Attribute]] = []  # (supertype, attribute) made derived here
        self.short_name: Optional[str] = None
        self._bases: Optional[List[Entity]] = None

    @property
    def bases(self) -> List["Entity"]:
        """Ancestor classes in describe order: per direct supertype its own bases,
        then itself; each class once, at its first place."""
        if self._bases is None:
            out: List[Entity] = []
            for s in self.supertypes:
                for b in s.bases + [s]:
                    if b not in out:
                        out.append(b)
            self._bases = out
        return self._bases

    @property
    def all_attributes(self) -> List[Attribute]:
        """Inherited attributes first (in base order), then the own ones."""
        out: List[Attribute] = []
        for b in self.bases + [self]:
            out.extend(b.attributes)
        return out


class Combination(Entity):
    kind = "combination"


@dataclass
class Alternative:
    name: str                   # without the leading "_"
    type: Type
    defined_type: bool          # named after a defined type, not after its value type
    loc: Loc

    @property
    def attribute_name(self) -> str:
        return "_" + self.name


class Select(Type):
    kind = "select"
    value_kind = "select"

    def __init__(self, name: str, loc: Loc):
        super().__init__(name, loc)
        self.alternatives: List[Alternative] = []


class Enumeration(Type):
    kind = "enumeration"
    value_kind = "enumeration"

    def __init__(self, name: str, loc: Loc):
        super().__init__(name, loc)
        self.values: List[str] = []


class Aggregate(Type):
    kind = "aggregate"
    value_kind = "aggregate"

    def __init__(self, name: str, loc: Loc, collection: str):
        super().__init__(name, loc)
        self.collection = collection
        self.element: Optional[Type] = None

    @property
    def base(self) -> str:
        """The object database's collection class the aggregate derives from."""
        form = "Enum" if self.element is not None and self.element.kind == "enumeration" else "Ptr"
        return f"Vesk{form}{self.collection.capitalize()}"


class LibraryAggregate(Aggregate):
    """An aggregate class of the object database itself (never registered here);
    its element is a library type named as text."""
    kind = "library"

    def __init__(self, name: str, loc: Loc, collection: str, element_name: str):
        super().__init__(name, loc, collection)
        self.element_name = element_name

    @property
    def base(self) -> str:
        return f"Vesk{self.collection.capitalize()}"


@dataclass
class DefinedType:
    name: str
    loc: Loc
    declared_as: Optional["DefinedType"] = None
    holder: Optional[Type] = None   # the type that holds its values


@dataclass
class ShortName:
    entity: Optional[Entity]    # None: a name of another schema's type (long_name)
    short: str
    loc: Loc
    long_name: str = ""

    def __post_init__(self):
        if self.entity is not None:
            self.long_name = self.entity.name


class Schema:
    def __init__(self):
        self.name = ""
        self.registered: List[Type] = []
        self.by_name: Dict[str, Type] = dict((n, Primitive(n, k)) for n, k in PRIMITIVES.items())
        self.library: List[LibraryAggregate] = []
        self.defined_types: Dict[str, DefinedType] = {}
        self.short_names: List[ShortName] = []
        self.derived: List[Tuple[Entity, Entity, Attribute]] = []
        self.declared_counts: Dict[str, Tuple[int, Loc]] = {}

    def of_kind(self, kind: str) -> List[Type]:
        return [t for t in self.registered if t.kind == kind]

    def counts(self) -> Dict[str, int]:
        ents = [t for t in self.registered if isinstance(t, Entity)]
        return {
            "registrations": len(self.registered),
            "entities": len(ents),
            "combinations": len(self.of_kind("combination")),
            "selects": len(self.of_kind("select")),
            "enumerations": len(self.of_kind("enumeration")),
            "aggregates": len(self.of_kind("aggregate")),
            "attributes": sum(len(e.attributes) for e in ents),
            "alternatives": sum(len(s.alternatives) for s in self.of_kind("select")),
            "enumerators": sum(len(e.values) for e in self.of_kind("enumeration")),
            "derived": len(self.derived),
            "optional": sum(1 for e in ents for a in e.attributes if a.optional),
            "abstract": sum(1 for e in ents if e.abstract),
            "deftypes": len(self.defined_types),
            "chains": sum(1 for d in self.defined_types.values() if d.declared_as),
            "short": len(self.short_names),
        }


# Which kinds a name may resolve to, per place of use.
_ALLOWED = {
    "supertype": ("entity",),
    "member": ("entity",),
    "attribute type": ("entity", "select", "enumeration", "aggregate", "library", "primitive"),
    "alternative type": ("entity", "select", "enumeration", "aggregate", "library", "primitive"),
    "element type": ("entity", "select", "enumeration", "aggregate", "library"),
}


class _Builder:
    def __init__(self, types_file: str):
        self.types_file = types_file
        self.s = Schema()
        self.errors: List[Diagnostic] = []
        self.lower_names: Dict[str, Type] = {}
        self.class_names: Dict[str, Type] = {}

    def error(self, loc: Loc, message: str):
        self.errors.append(Diagnostic(loc, message))

    # -- pass 1: declare every type, so that references may point forward --
    def declare(self, records: List[Record]):
        for rec in records:
            kw = rec.keyword
            if kw == "schema":
                if self.s.name:
                    self.error(rec.loc, "second 'schema' line")
                self.s.name = rec.name.text
                continue
            if kw == "counts":
                self.take_counts(rec.counts, TYPE_COUNT_KEYS)
                continue
            name, loc = rec.name.text, rec.name.loc
            if kw == "entity":
                t: Type = Entity(name, loc)
            elif kw == "combination":
                t = Combination(name, loc)
            elif kw == "select":
                t = Select(name, loc)
            elif kw == "enum":
                t = Enumeration(name, loc)
            elif kw == "aggregate":
                t = Aggregate(name, loc, rec.collection)
            else:
                t = LibraryAggregate(name, loc, rec.collection, rec.element.text)
            clash = self.lower_names.get(name.lower()) or (
                self.s.by_name.get(name) if name in PRIMITIVES else None)
            if clash is not None:
                where = f" (first at {clash.loc})" if clash.loc else " (a primitive type)"
                self.error(loc, f"type '{name}' declared twice{where}")
                continue
            self.lower_names[name.lower()] = t
            self.s.by_name[name] = t
            if isinstance(t, LibraryAggregate):
                self.s.library.append(t)
            else:
                t.position = len(self.s.registered)
                self.s.registered.append(t)
        if not self.s.name:
            self.error(Loc(self.types_file, 1, 1), "missing 'schema' line")

    def take_counts(self, counts, keys):
        for key, value in counts:
            if key.text not in keys:
                self.error(key.loc, f"unknown count '{key.text}'; expected one of {', '.join(keys)}")
            elif key.text in self.s.declared_counts:
                self.error(key.loc, f"count '{key.text}' given twice")
            else:
                self.s.declared_counts[key.text] = (value, key.loc)

    def resolve(self, name, place: str) -> Optional[Type]:
        t = self.s.by_name.get(name.text)
        if t is None:
            self.error(name.loc, f"unknown {place} '{name.text}'")
            return None
        if t.kind not in _ALLOWED[place]:
            article = "an" if t.kind[0] in "aeiou" else "a"
            self.error(name.loc, f"{place} '{name.text}' is {article} {t.kind};"
                                 f" expected {' or '.join(_ALLOWED[place])}")
            return None
        return t

    # -- pass 2: fill in supertypes, members, attributes, elements --
    def fill(self, records: List[Record]):
        for rec in records:
            if rec.keyword in ("schema", "counts"):
                continue
            t = self.s.by_name.get(rec.name.text)
            if t is None or t.loc != rec.name.loc:
                continue  # a duplicate, already reported
            explicit_class = None
            for m in rec.members:
                if m.keyword == "class":
                    if explicit_class:
                        self.error(m.loc, "second 'class' line")
                    explicit_class = m.name
            if isinstance(t, Entity):
                self.fill_entity(t, rec)
            elif isinstance(t, Select):
                self.fill_select(t, rec)
            elif isinstance(t, Enumeration):
                self.fill_enum(t, rec)
            elif isinstance(t, Aggregate):
                t.element = None if isinstance(t, LibraryAggregate) else self.resolve(rec.element, "element type")
            t._explicit_class = explicit_class

    def fill_entity(self, e: Entity, rec: Record):
        place = "member" if isinstance(e, Combination) else "supertype"
        seen = set()
        for ref in rec.refs:
            if ref.text in seen:
                self.error(ref.loc, f"{place} '{ref.text}' listed twice")
                continue
            seen.add(ref.text)
            t = self.resolve(ref, place)
            if t is not None:
                e.supertypes.append(t)
        own = {}
        for m in rec.members:
            if m.keyword == "attr":
                if m.name.text in own:
                    self.error(m.name.loc, f"attribute '{m.name.text}' declared twice in '{e.name}'")
                    continue
                t = self.resolve(m.type, "attribute type")
                if t is None:
                    continue
                if m.lazy and t.value_kind != "aggregate":
                    self.error(m.loc, f"'lazy' on attribute '{m.name.text}' whose type '{t.name}' is no aggregate")
                a = Attribute(e, m.name.text, t, m.lazy, m.name.loc, len(e.attributes))
                own[a.name] = a
                e.attributes.append(a)
            elif m.keyword == "init":
                if e.has_init:
                    self.error(m.loc, "second 'init' line")
                e.has_init = True

    def fill_select(self, s: Select, rec: Record):
        seen = set()
        for m in rec.members:
            if m.keyword != "alt":
                continue
            if m.name.text in seen:
                self.error(m.name.loc, f"alternative '{m.name.text}' listed twice in '{s.name}'")
                continue
            seen.add(m.name.text)
            t = self.resolve(m.type or m.name, "alternative type")
            if t is not None:
                s.alternatives.append(Alternative(m.name.text, t, m.type is not None, m.name.loc))

    def fill_enum(self, e: Enumeration, rec: Record):
        for m in rec.members:
            if m.keyword != "value":
                continue
            if m.name.text in e.values:
                self.error(m.name.loc, f"enumerator '{m.name.text}' listed twice in '{e.name}'")
                continue
            e.values.append(m.name.text)

    # -- pass 3: graph checks, naming rules --
    def check_cycles(self):
        """Supertypes, aggregate elements and select-to-select alternatives must
        form no cycle. Reports each cycle once, at the first type of it."""
        def edges(t: Type) -> List[Type]:
            if isinstance(t, Entity):
                return list(t.supertypes)
            if isinstance(t, Aggregate) and t.element is not None:
                return [t.element] if t.element.kind == "aggregate" else []
            if isinstance(t, Select):
                return [a.type for a in t.alternatives if a.type.kind == "select"]
            return []
        state: Dict[int, int] = {}  # 1 on the current path, 2 finished
        for start in self.s.registered:
            if id(start) in state:
                continue
            stack = [(start, iter(edges(start)))]
            path = [start]
            state[id(start)] = 1
            while stack:
                node, it = stack[-1]
                nxt = next(it, None)
                if nxt is None:
                    state[id(node)] = 2
                    stack.pop()
                    path.pop()
                    continue
                st = state.get(id(nxt))
                if st == 1:
                    cyc = path[path.index(nxt):] + [nxt]
                    what = {"entity": "supertype", "combination": "supertype", "aggregate": "element",
                            "select": "alternative"}[nxt.kind]
                    self.error(nxt.loc, f"{what} cycle: {' -> '.join(t.name for t in cyc)}")
                    for t in cyc:  # cut the cycle so that derived lists stay finite
                        self._cut(t, cyc)
                elif st is None:
                    state[id(nxt)] = 1
                    path.append(nxt)
                    stack.append((nxt, iter(edges(nxt))))

    @staticmethod
    def _cut(t: Type, cyc: List[Type]):
        if isinstance(t, Entity):
            t.supertypes = [s for s in t.supertypes if s not in cyc]
        elif isinstance(t, Aggregate) and t.element in cyc:
            t.element = None
        elif isinstance(t, Select):
            t.alternatives = [a for a in t.alternatives if a.type not in cyc]

    def check_names(self):
        for t in self.s.library:
            t.class_name = t._explicit_class.text if t._explicit_class else t.name
        # Aggregate classes are made from their element's class, so the other
        # kinds go first and nested aggregates after their elements.
        plain = [t for t in self.s.registered if not isinstance(t, Aggregate)]
        aggs = sorted((t for t in self.s.registered if isinstance(t, Aggregate)), key=self._depth)
        for t in plain + aggs:
            rule = ""
            if isinstance(t, Combination):
                names = [s.name for s in t.supertypes]
                if len(names) < 2:
                    self.error(t.loc, f"combination '{t.name}' needs at least two members")
                elif names != sorted(names):
                    self.error(t.loc, f"members of combination '{t.name}' are not in alphabetical order")
                elif "_and_".join(names) != t.name:
                    self.error(t.loc, f"combination name '{t.name}' is not its members joined with '_and_'"
                                      f" ('{'_and_'.join(names)}')")
                rule = "stp_" + t.name
            elif isinstance(t, Aggregate):
                if t.element is not None:
                    word = COLLECTION_WORD[t.collection]
                    # Over a library aggregate the name takes the element's
                    # class ("ListOfListOfDouble"): it has no schema name.
                    inner = t.element.class_name if isinstance(t.element, LibraryAggregate) else t.element.name
                    if word + inner != t.name:
                        self.error(t.loc, f"aggregate name '{t.name}' does not follow its element;"
                                          f" expected '{word + inner}'")
                    rule = word + t.element.class_name
            else:
                rule = "stp_" + t.name
            t.class_name = t._explicit_class.text if t._explicit_class else rule
            if t._explicit_class and t._explicit_class.text == rule:
                self.error(t._explicit_class.loc, f"class name '{rule}' is the rule's; drop the 'class' line")
        for t in self.s.registered + self.s.library:
            if not t.class_name:
                continue
            other = self.class_names.get(t.class_name)
            if other is not None:
                self.error(t.loc, f"class name '{t.class_name}' also used by '{other.name}' (at {other.loc})")
            else:
                self.class_names[t.class_name] = t

    def _depth(self, t: Type) -> int:
        d = 0
        while isinstance(t, Aggregate) and not isinstance(t, LibraryAggregate) and t.element is not None \
                and t.element.kind == "aggregate" and d < 64:
            t = t.element
            d += 1
        return d

    # -- facts --
    def apply_facts(self, facts: List[Fact]):
        seen_optional, seen_derived, seen_short = set(), set(), {}
        for f in facts:
            kw = f.keyword
            if kw == "schema":
                if f.names[0].text != self.s.name:
                    self.error(f.names[0].loc, f"facts are for schema '{f.names[0].text}', not '{self.s.name}'")
            elif kw == "counts":
                self.take_counts(f.counts, FACT_COUNT_KEYS)
            elif kw == "abstract":
                e = self.entity(f.names[0])
                if e is not None:
                    if e.abstract:
                        self.error(f.loc, f"'{e.name}' marked abstract twice")
                    e.abstract = True
            elif kw == "optional":
                a = self.own_attribute(f.names[0], f.names[1])
                if a is not None:
                    if id(a) in seen_optional:
                        self.error(f.loc, f"'{a.owner.name}.{a.name}' marked optional twice")
                    seen_optional.add(id(a))
                    a.optional = True
            elif kw == "derived":
                self.derived(f, seen_derived)
            elif kw == "deftype":
                name = f.names[0]
                if name.text in self.s.defined_types:
                    self.error(name.loc, f"defined type '{name.text}' listed twice")
                else:
                    self.s.defined_types[name.text] = DefinedType(name.text, name.loc)
            elif kw == "short":
                self.short_name(f, seen_short)
        self.defined_types(facts)

    def short_name(self, f: Fact, seen_short: Dict[str, str]):
        long_name, short = f.names
        e = None
        if f.other:
            # A type of another schema whose files the import mappings read
            # as one of ours: the pair stands in the table, no type takes it.
            if long_name.text in self.s.by_name:
                self.error(long_name.loc, f"'{long_name.text}' is a type of this schema; drop 'other'")
                return
        else:
            e = self.entity(long_name)
            if e is None:
                return
        if not 2 <= len(short.text) <= 6:
            self.error(short.loc, f"short name '{short.text}' is not 2 to 6 characters long")
        key = short.text.lower()
        if key in seen_short:
            self.error(short.loc, f"short name '{short.text}' also given to '{seen_short[key]}'")
            return
        if e is not None and e.short_name is not None:
            self.error(long_name.loc, f"'{e.name}' has a short name already")
            return
        seen_short[key] = long_name.text
        if e is not None:
            e.short_name = short.text
        self.s.short_names.append(ShortName(e, short.text, short.loc, long_name.text))

    def entity(self, name) -> Optional[Entity]:
        t = self.s.by_name.get(name.text)
        if not isinstance(t, Entity):
            self.error(name.loc, f"'{name.text}' is no entity type" if t else f"unknown entity '{name.text}'")
            return None
        return t

    def own_attribute(self, ent, attr) -> Optional[Attribute]:
        e = self.entity(ent)
        if e is None:
            return None
        for a in e.attributes:
            if a.name == attr.text:
                return a
        self.error(attr.loc, f"'{e.name}' declares no attribute '{attr.text}'")
        return None

    def derived(self, f: Fact, seen):
        e = self.entity(f.names[0])
        a = self.own_attribute(f.names[1], f.names[2])
        if e is None or a is None:
            return
        if a.owner not in e.bases:
            self.error(f.names[1].loc, f"'{a.owner.name}' is no supertype of '{e.name}'")
            return
        key = (e.name, a.owner.name, a.name)
        if key in seen:
            self.error(f.loc, f"derived redeclaration of '{a.owner.name}.{a.name}' in '{e.name}' listed twice")
            return
        seen.add(key)
        e.refinements.append((a.owner, a))
        a.derived_in.append(e)
        self.s.derived.append((e, a.owner, a))

    def defined_types(self, facts: List[Fact]):
        """Binds each defined type to the type that holds its values and checks
        it against the select alternatives named after it."""
        dts = self.s.defined_types
        holders: Dict[str, Tuple[Type, Loc]] = {}
        for s in self.s.of_kind("select"):
            for alt in s.alternatives:
                if alt.type.kind == "entity":
                    if alt.defined_type:
                        self.error(alt.loc, f"alternative '{alt.name}' of '{s.name}' is an entity under another name")
                    continue
                if alt.name not in dts:
                    self.error(alt.loc, f"alternative '{alt.name}' of '{s.name}' is no defined type"
                                        " (add a 'deftype' fact)")
                prev = holders.get(alt.name)
                if prev is not None and prev[0] is not alt.type:
                    self.error(alt.loc, f"'{alt.name}' holds '{alt.type.name}' here but '{prev[0].name}'"
                                        f" at {prev[1]}")
                holders.setdefault(alt.name, (alt.type, alt.loc))
        for f in facts:
            if f.keyword != "deftype":
                continue
            d = dts.get(f.names[0].text)
            if d is None or d.loc != f.names[0].loc:
                continue
            if len(f.names) > 1:
                d.declared_as = dts.get(f.names[1].text)
                if d.declared_as is None:
                    self.error(f.names[1].loc, f"'{f.names[1].text}' is no defined type")
            own = self.s.by_name.get(d.name)
            if own is not None and own.kind in ("select", "enumeration", "aggregate"):
                d.holder = own
            elif d.name in holders:
                d.holder = holders[d.name][0]
            else:
                self.error(d.loc, f"defined type '{d.name}' is neither a select, enumeration or aggregate"
                                  " type nor a select alternative")
        for d in dts.values():
            seen = []
            x = d
            while x is not None and x not in seen:
                seen.append(x)
                x = x.declared_as
            if x is not None:
                self.error(d.loc, f"defined type cycle: {' = '.join(y.name for y in seen + [x])}")
                d.declared_as = None
            elif d.declared_as and d.holder and d.declared_as.holder and d.holder is not d.declared_as.holder:
                self.error(d.loc, f"defined type '{d.name}' holds '{d.holder.name}' but is declared as"
                                  f" '{d.declared_as.name}', which holds '{d.declared_as.holder.name}'")

    def check_counts(self):
        actual = self.s.counts()
        for key, (value, loc) in self.s.declared_counts.items():
            if actual[key] != value:
                self.error(loc, f"count '{key}' is {value} but the data has {actual[key]}")


def build(records: List[Record], facts: List[Fact], types_file: str) -> Tuple[Schema, List[Diagnostic]]:
    """Builds and checks the model; `types_file` names the type table in
    messages. The schema is complete only when the error list is empty."""
    b = _Builder(types_file)
    b.declare(records)
    b.fill(records)
    b.check_cycles()
    b.check_names()
    b.apply_facts(facts)
    b.check_counts()
    return b.s, b.errors


def load(types_path: str, facts_path: Optional[str], shown_types: str = "", shown_facts: str = ""
         ) -> Tuple[Optional[Schema], List[Diagnostic]]:
    """Reads, parses and builds. `shown_*` are the file names used in messages
    (default: the paths). Returns no schema when the files do not parse."""
    errors: List[Diagnostic] = []
    try:
        with open(types_path, encoding="utf-8") as fh:
            records, errs = parse_types(shown_types or types_path, fh.read())
        errors += errs
        facts: List[Fact] = []
        if facts_path:
            with open(facts_path, encoding="utf-8") as fh:
                facts, errs = parse_facts(shown_facts or facts_path, fh.read())
            errors += errs
    except OSError as e:
        errors.append(Diagnostic(Loc(e.filename or types_path, 0, 0), e.strerror or str(e)))
        return None, errors
    if errors:
        return None, errors
    return build(records, facts, shown_types or types_path)
