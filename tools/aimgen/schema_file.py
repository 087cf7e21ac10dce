"""Reader of the schema data files: the type table (.aim) and its facts (.facts).

Turns text into plain records with source locations; it knows the syntax of
the two formats and nothing of what the names mean (resolution, counts and
cross-checks live in model.py). Every problem becomes a Diagnostic
"file:line:col: message"; reading goes on at the next line so that one run
reports all syntax errors of a file.

Both formats are line based. "#" starts a comment that runs to the end of the
line; blank lines are ignored. A line that starts at column 1 opens a record;
an indented line is a member of the record above it.

Type table (.aim), records in registration order:
    schema NAME
    counts KEY=N ...
    library NAME : COLLECTION of ELEMENT        (not registered)
    entity NAME [: SUPER, ...]
    combination NAME : MEMBER, MEMBER, ...
    select NAME
    enum NAME
    aggregate NAME : COLLECTION of ELEMENT
members:
    attr NAME TYPE [lazy]      entity: one own explicit attribute
    init                       entity: has the initialising constructor
    alt NAME [= TYPE]          select: one alternative
    value NAME                 enum: one enumerator
    class NAME                 any record: class name other than the rule's

Facts (.facts):
    schema NAME
    counts KEY=N ...
    abstract ENTITY
    optional ENTITY.ATTRIBUTE
    derived ENTITY SUPERTYPE.ATTRIBUTE
    deftype NAME [= DECLARED_AS]
    short LONG_NAME SHORT_NAME [other]   other: LONG_NAME is no type of this schema
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from typing import List, Optional, Tuple

COLLECTIONS = ("set", "list", "bag", "array")


@dataclass(frozen=True)
class Loc:
    file: str
    line: int
    col: int

    def __str__(self) -> str:
        if self.line <= 0:  # the file as a whole (cannot be read)
            return self.file
        return f"{self.file}:{self.line}:{self.col}"


class Diagnostic(Exception):
    """One data error, printed as "file:line:col: message"."""

    def __init__(self, loc: Loc, message: str):
        super().__init__(f"{loc}: {message}")
        self.loc = loc
        self.message = message


@dataclass
class Name:
    text: str
    loc: Loc


@dataclass
class Member:
    keyword: str                # attr, init, alt, value, class
    loc: Loc
    name: Optional[Name] = None
    type: Optional[Name] = None  # attr type, alt "= TYPE"
    lazy: bool = False


@dataclass
class Record:
    keyword: str                # schema, counts, library, entity, ...
    loc: Loc
    name: Optional[Name] = None
    refs: List[Name] = field(default_factory=list)  # supertypes, members
    collection: Optional[str] = None
    element: Optional[Name] = None
    counts: List[Tuple[Name, int]] = field(default_factory=list)
    members: List[Member] = field(default_factory=list)


@dataclass
class Fact:
    keyword: str                # schema, counts, abstract, optional, derived, deftype, short
    loc: Loc
    names: List[Name] = field(default_factory=list)
    counts: List[Tuple[Name, int]] = field(default_factory=list)
    other: bool = False         # short: the long name belongs to another schema


_TOKEN = re.compile(r"\s*(?:([A-Za-z_][A-Za-z0-9_]*)|(\d+)|([:,=.])|(\S))")


@dataclass
class _Tok:
    kind: str                   # ident, int, punct, bad
    text: str
    col: int


def _tokens(text: str) -> List[_Tok]:
    out = []
    pos = 0
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m or m.end() == pos:
            break
        kind = ("ident", "int", "punct", "bad")[m.lastindex - 1]
        out.append(_Tok(kind, m.group(m.lastindex), m.start(m.lastindex) + 1))
        pos = m.end()
    return out


class _Line:
    """Cursor over the tokens of one line; raises Diagnostic on a mismatch."""

    def __init__(self, file: str, number: int, text: str):
        self.file, self.number = file, number
        self.toks = _tokens(text)
        self.end_col = len(text.rstrip()) + 1
        self.i = 0

    def loc(self, col: Optional[int] = None) -> Loc:
        if col is None:
            col = self.toks[self.i].col if self.i < len(self.toks) else self.end_col
        return Loc(self.file, self.number, col)

    def fail(self, message: str):
        raise Diagnostic(self.loc(), message)

    def peek(self, text: Optional[str] = None) -> bool:
        if self.i >= len(self.toks):
            return False
        return text is None or self.toks[self.i].text == text

    def _found(self) -> str:
        if self.i >= len(self.toks):
            return "end of line"
        return f"'{self.toks[self.i].text}'"

    def ident(self, what: str) -> Name:
        if self.i < len(self.toks) and self.toks[self.i].kind == "ident":
            t = self.toks[self.i]
            self.i += 1
            return Name(t.text, self.loc(t.col))
        self.fail(f"expected {what}, found {self._found()}")

    def integer(self, what: str) -> int:
        if self.i < len(self.toks) and self.toks[self.i].kind == "int":
            self.i += 1
            return int(self.toks[self.i - 1].text)
        self.fail(f"expected {what}, found {self._found()}")

    def punct(self, text: str):
        if self.peek(text) and self.toks[self.i].kind == "punct":
            self.i += 1
            return
        self.fail(f"expected '{text}', found {self._found()}")

    def accept(self, text: str) -> bool:
        if self.peek(text):
            self.i += 1
            return True
        return False

    def done(self):
        if self.i < len(self.toks):
            self.fail(f"unexpected {self._found()}")

    def name_list(self, what: str) -> List[Name]:
        names = [self.ident(what)]
        while self.accept(","):
            names.append(self.ident(what))
        return names

    def counts(self) -> List[Tuple[Name, int]]:
        out = [self._count()]
        while self.peek():
            out.append(self._count())
        return out

    def _count(self) -> Tuple[Name, int]:
        key = self.ident("count name")
        self.punct("=")
        return key, self.integer("a count")


def _lines(file: str, text: str):
    """Yields (line number, indented, cursor) for every line that holds tokens."""
    for number, raw in enumerate(text.split("\n"), 1):
        body = raw.split("#", 1)[0].rstrip()
        if not body.strip():
            continue
        if "\t" in body:
            col = body.index("\t") + 1
            yield number, False, Diagnostic(Loc(file, number, col), "tab character; indent with spaces")
            continue
        yield number, body[0] == " ", _Line(file, number, body)


_RECORD_MEMBERS = {
    "entity": ("attr", "init", "class"),
    "combination": ("class",),
    "select": ("alt", "class"),
    "enum": ("value", "class"),
    "aggregate": ("class",),
    "library": ("class",),
    "schema": (),
    "counts": (),
}


def parse_types(file: str, text: str) -> Tuple[List[Record], List[Diagnostic]]:
    """Reads a type table. Returns its records in file order and the errors."""
    records: List[Record] = []
    errors: List[Diagnostic] = []
    current: Optional[Record] = None
    broken = False  # the last header failed: its members are skipped unreported
    for number, indented, line in _lines(file, text):
        if isinstance(line, Diagnostic):
            errors.append(line)
            continue
        try:
            if indented:
                if broken:
                    continue
                if current is None:
                    line.fail("member line outside a record")
                member = _member(line)
                allowed = _RECORD_MEMBERS[current.keyword]
                if member.keyword not in allowed:
                    raise Diagnostic(member.loc, f"'{member.keyword}' is not a member of a {current.keyword} record")
                current.members.append(member)
            else:
                current, broken = None, True
                current = _record(line)
                records.append(current)
                broken = False
        except Diagnostic as d:
            errors.append(d)
    return records, errors


def _record(line: _Line) -> Record:
    kw = line.ident("a record keyword")
    rec = Record(kw.text, kw.loc)
    if kw.text == "schema":
        rec.name = line.ident("schema name")
    elif kw.text == "counts":
        rec.counts = line.counts()
    elif kw.text == "entity":
        rec.name = line.ident("entity name")
        if line.accept(":"):
            rec.refs = line.name_list("supertype name")
    elif kw.text == "combination":
        rec.name = line.ident("combination name")
        line.punct(":")
        rec.refs = line.name_list("member entity name")
    elif kw.text in ("select", "enum"):
        rec.name = line.ident(f"{kw.text} name")
    elif kw.text in ("aggregate", "library"):
        rec.name = line.ident("aggregate name")
        line.punct(":")
        coll = line.ident("collection (set, list, bag or array)")
        if coll.text not in COLLECTIONS:
            raise Diagnostic(coll.loc, f"unknown collection '{coll.text}'; expected set, list, bag or array")
        rec.collection = coll.text
        of = line.ident("'of'")
        if of.text != "of":
            raise Diagnostic(of.loc, f"expected 'of', found '{of.text}'")
        rec.element = line.ident("element type name")
    else:
        raise Diagnostic(kw.loc, f"unknown record keyword '{kw.text}'")
    line.done()
    return rec


def _member(line: _Line) -> Member:
    kw = line.ident("a member keyword")
    m = Member(kw.text, kw.loc)
    if kw.text == "attr":
        m.name = line.ident("attribute name")
        m.type = line.ident("attribute type")
        if line.peek():
            flag = line.ident("'lazy'")
            if flag.text != "lazy":
                raise Diagnostic(flag.loc, f"unknown attribute flag '{flag.text}'")
            m.lazy = True
    elif kw.text == "init":
        pass
    elif kw.text == "alt":
        m.name = line.ident("alternative name")
        if line.accept("="):
            m.type = line.ident("alternative type")
    elif kw.text == "value":
        m.name = line.ident("enumerator name")
    elif kw.text == "class":
        m.name = line.ident("class name")
    else:
        raise Diagnostic(kw.loc, f"unknown member keyword '{kw.text}'")
    line.done()
    return m


def parse_facts(file: str, text: str) -> Tuple[List[Fact], List[Diagnostic]]:
    """Reads a facts file. Returns its facts in file order and the errors."""
    facts: List[Fact] = []
    errors: List[Diagnostic] = []
    for number, indented, line in _lines(file, text):
        if isinstance(line, Diagnostic):
            errors.append(line)
            continue
        try:
            if indented:
                line.fail("facts take no indented lines")
            facts.append(_fact(line))
        except Diagnostic as d:
            errors.append(d)
    return facts, errors


def _fact(line: _Line) -> Fact:
    kw = line.ident("a fact keyword")
    f = Fact(kw.text, kw.loc)
    if kw.text == "schema":
        f.names = [line.ident("schema name")]
    elif kw.text == "counts":
        f.counts = line.counts()
    elif kw.text == "abstract":
        f.names = [line.ident("entity name")]
    elif kw.text == "optional":
        f.names = [line.ident("entity name")]
        line.punct(".")
        f.names.append(line.ident("attribute name"))
    elif kw.text == "derived":
        f.names = [line.ident("entity name"), line.ident("supertype name")]
        line.punct(".")
        f.names.append(line.ident("attribute name"))
    elif kw.text == "deftype":
        f.names = [line.ident("defined type name")]
        if line.accept("="):
            f.names.append(line.ident("defined type name"))
    elif kw.text == "short":
        f.names = [line.ident("type name"), line.ident("short name")]
        f.other = line.accept("other")
    else:
        raise Diagnostic(kw.loc, f"unknown fact keyword '{kw.text}'")
    line.done()
    return f
