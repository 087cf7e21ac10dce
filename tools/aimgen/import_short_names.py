"""One-off import of the short entity names into the schema's facts.

This rewrote the short-name section (from its heading comment to the end of
aim/schema/step_manufacturing_schema.facts) once, from the registry table
shared/data/aim-short-names.json: 1,844 pairs of entity types of the schema
(drawn from the public ISO registry and the AP203, AP214, AP224, AP238 and
AP242 lists), plus the nine pairs of AP203 entity names that the import
mappings read as types of ours. Since then the facts file is the source and
is edited by hand. It is kept to show how the data came in; after writing it
reads the facts back through the generator's model and compares every pair.

    python3 tools/aimgen/import_short_names.py SHORT_NAMES.json FACTS_FILE TYPES_FILE
"""

from __future__ import annotations

import json
import re
import sys

import model

HEADING = "# Short names."

# AP203 (config_control_design) entity names that are no types here; their
# files are read through the import mappings.
AP203_PAIRS = [
    ("cc_design_approval", "ccdsap"),
    ("cc_design_certification", "ccdscr"),
    ("cc_design_contract", "ccdscn"),
    ("cc_design_date_and_time_assignment", "cddata"),
    ("cc_design_person_and_organization_assignment", "cdpaoa"),
    ("cc_design_security_classification", "cdsc"),
    ("cc_design_specification_reference", "cds"),
    ("design_context", "dsgcnt"),
    ("mechanical_context", "mchcnt"),
]

SECTION = """\
# Short names: 1,844 entity types of this schema (every type but the 320
# combinations and 21 others that no public list names), from the public ISO
# 10303 short-name registry and the AP203, AP214, AP224, AP238 and AP242 lists;
# then the nine AP203 entity names that the import mappings read as types of
# ours ("other": they name no type here).
"""


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    json_path, facts_path, types_path = argv
    with open(json_path, encoding="utf-8") as fh:
        pairs = [(entity, short) for short, entity in json.load(fh)["pairs"]]
    with open(facts_path, encoding="utf-8") as fh:
        text = fh.read()
    head = text[:text.index(HEADING)]
    total = len(pairs) + len(AP203_PAIRS)
    head = re.sub(r"short=\d+", f"short={total}", head)
    lines = [f"short {e} {s}" for e, s in pairs] + [f"short {e} {s} other" for e, s in AP203_PAIRS]
    with open(facts_path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(head + SECTION + "\n".join(lines) + "\n")

    schema, errors = model.load(types_path, facts_path)
    for e in errors:
        print(e, file=sys.stderr)
    got = [(n.long_name, n.short) for n in schema.short_names]
    if errors or got != pairs + AP203_PAIRS:
        print("import_short_names: the facts read back differ from the table", file=sys.stderr)
        return 1
    print(f"import_short_names: {total} pairs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
