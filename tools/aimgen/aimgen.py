"""aimgen: the AIM schema generator's command line.

    python3 aimgen.py --types FILE.aim [--facts FILE.facts] --out DIR [--groups N]

Reads and checks the schema data, then writes the generated files into DIR,
touching only those whose content changes. Data errors go to standard error
as "file:line:col: message", one per line; the exit code is then 1 and
nothing is written. File names in messages and banners are the paths as
given, so the build passes them relative to the source tree.
"""

from __future__ import annotations

import argparse
import os
import sys

import backend_classes
import backend_schemas
import backend_tests
import backend_types
import model
from output import write_if_changed


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(prog="aimgen", description="Generate AIM code from the schema data file.")
    ap.add_argument("--types", required=True, help="the type table (.aim)")
    ap.add_argument("--facts", help="the facts file (.facts)")
    ap.add_argument("--out", required=True, help="directory for the generated files")
    ap.add_argument("--groups", type=int, default=backend_classes.DEFAULT_GROUPS,
                    help="number of class group sources (the build lists them)")
    args = ap.parse_args(argv)

    schema, errors = model.load(args.types, args.facts)
    for e in errors:
        print(e, file=sys.stderr)
    if errors or schema is None:
        print(f"aimgen: {len(errors)} error{'s' if len(errors) != 1 else ''}, nothing written", file=sys.stderr)
        return 1
    if args.groups < 1:
        print("aimgen: --groups must be at least 1", file=sys.stderr)
        return 1
    files = backend_types.generate(schema, args.types, args.facts or "")
    files.update(backend_classes.generate(schema, args.types, args.groups))
    files.update(backend_tests.generate(schema, args.types))
    files.update(backend_schemas.generate(schema, args.types, args.facts or ""))
    try:
        os.makedirs(args.out, exist_ok=True)
        for name, text in files.items():
            write_if_changed(os.path.join(args.out, name), text)
    except OSError as e:
        print(f"aimgen: cannot write {e.filename}: {e.strerror}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
