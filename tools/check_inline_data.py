#!/usr/bin/env python3
"""Finds inline constants and variables that two translation units define
with different contents.

An inline (or template) data symbol is emitted in every object file that
uses it, as a weak or unique-global ELF symbol, and the linker keeps one copy
without comparing them. Two headers that define the same name with
different texts therefore give a program whose answer depends on link
order. This check reads the relocatable objects of a build tree, groups
those symbols by name and fails when one name has different bytes (or a
different size) in different objects.

Only the section bytes are compared: a pointer held in such a symbol is a
relocation, zero in the bytes, so two tables that differ only in where their
pointers lead are not told apart.

    tools/check_inline_data.py BUILD_DIR   exit 0: consistent, 1: conflicts, 2: usage or no objects
"""
import os
import struct
import sys

STB_WEAK = 2
STB_GNU_UNIQUE = 10
STT_OBJECT = 1
SHT_SYMTAB = 2
SHT_NOBITS = 8
SHN_LORESERVE = 0xFF00


def inline_data(path):
    """{symbol name: bytes} of the weak and unique data symbols an ELF64
    little-endian relocatable object defines; {} for anything else."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 64 or data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        return {}
    if struct.unpack_from("<H", data, 16)[0] != 1:  # ET_REL
        return {}
    shoff = struct.unpack_from("<Q", data, 40)[0]
    shentsize, shnum = struct.unpack_from("<HH", data, 58)
    sections = []
    for i in range(shnum):
        (_, kind, _, _, offset, size, link, _, _, entsize) = struct.unpack_from(
            "<IIQQQQIIQQ", data, shoff + i * shentsize)
        sections.append((kind, offset, size, link, entsize))
    found = {}
    for kind, offset, size, link, entsize in sections:
        if kind != SHT_SYMTAB or not entsize:
            continue
        strtab = sections[link]
        for at in range(offset, offset + size, entsize):
            name_at, info, _, shndx, value, sym_size = struct.unpack_from("<IBBHQQ", data, at)
            if info & 0xF != STT_OBJECT or info >> 4 not in (STB_WEAK, STB_GNU_UNIQUE):
                continue
            if shndx == 0 or shndx >= SHN_LORESERVE:
                continue
            start = strtab[1] + name_at
            name = data[start:data.index(b"\0", start)].decode("utf-8", "replace")
            s_kind, s_offset = sections[shndx][0], sections[shndx][1]
            if s_kind == SHT_NOBITS:
                found[name] = bytes(sym_size)
            else:
                found[name] = data[s_offset + value:s_offset + value + sym_size]
    return found


def objects(root):
    for top, _, files in os.walk(root):
        for f in files:
            if f.endswith(".o"):
                yield os.path.join(top, f)


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    seen = {}  # name -> {contents: first object}
    count = 0
    for path in sorted(objects(argv[1])):
        count += 1
        for name, contents in inline_data(path).items():
            seen.setdefault(name, {}).setdefault(contents, path)
    if count == 0:
        print(f"check_inline_data: no object files under {argv[1]}", file=sys.stderr)
        return 2
    conflicts = {n: v for n, v in seen.items() if len(v) > 1}
    for name in sorted(conflicts):
        print(f"check_inline_data: {name} has {len(conflicts[name])} different contents:")
        for contents, path in conflicts[name].items():
            shown = contents[:48].decode("latin-1").replace("\0", "\\0")
            print(f"  {os.path.relpath(path, argv[1])}: {len(contents)} bytes \"{shown}\"")
    print(f"check_inline_data: {count} objects, {len(seen)} inline data symbols, {len(conflicts)} conflicting")
    return 1 if conflicts else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
