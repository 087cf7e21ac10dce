#!/usr/bin/env python3
"""Writes vesk/iso8859.cpp: the code points of bytes 0xA0-0xFF in the ISO 8859
parts that differ from Latin-1 (2-11 and 13-16).

The tables come from Python 3's standard codecs iso8859_N, which follow the
published mapping tables. A byte that a part leaves undefined maps to itself.
The output is committed; run this again only to check or regenerate it:
    tools/gen_iso8859.py > vesk/iso8859.cpp
"""
import sys

PARTS = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16]

HEADER = """\
// ISO 8859 character mapping: the Unicode code point of a byte of one part of
// ISO 8859, which the ISO 10303-21 string scanner needs to decode the
// \\S\\ and \\P?\\ escapes of string literals into UTF-8.
//
// Generated once by tools/gen_iso8859.py from Python 3's standard codecs
// iso8859_N and committed; do not edit the tables by hand, rerun the script.
// Bytes a part leaves undefined map to the byte itself. Parts 0, 1 (Latin-1,
// equal to the code points), 12 (never published) and 17 and above have no
// table: every byte maps to itself, as does every byte below 0xA0.
#include "vesk/strings.h"

namespace {

// Code points of bytes 0xA0 to 0xFF, one row per part; rows of parts without
// a table are unused.
const uint16_t kIso8859High[17][96] = {"""

FOOTER = """\
};

constexpr bool kHasTable[17] = {%s};

}  // namespace

uint32_t vesk_iso8859_char(int part, uint8_t byte) {
    if (byte < 0xA0 || part < 0 || part >= 17 || !kHasTable[part]) return byte;
    return kIso8859High[part][byte - 0xA0];
}
"""


def row(part):
    points = []
    for b in range(0xA0, 0x100):
        try:
            points.append(ord(bytes([b]).decode("iso8859_%d" % part)))
        except UnicodeDecodeError:
            points.append(b)
    return points


def main():
    out = [HEADER]
    for part in range(17):
        if part in PARTS:
            points = row(part)
            out.append("    // part %d" % part)
            out.append("    {")
            for i in range(0, 96, 8):
                out.append("        " + " ".join("0x%04X," % p for p in points[i:i + 8]))
            out.append("    },")
        else:
            out.append("    {},  // part %d: no table" % part)
    flags = ", ".join("true" if p in PARTS else "false" for p in range(17))
    out.append(FOOTER % flags)
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
