"""Writing generated files: banner, and a write only when the content changes.

Leaving an unchanged file untouched keeps its time stamp, so the build does
not recompile what includes it. A changed file is written beside the target
and renamed over it, so a failed run never leaves a half-written file.
"""

from __future__ import annotations

import os
from typing import Iterable


def banner(sources: Iterable[str], comment: str = "//") -> str:
    """The first line of every generated file, naming the data it came from."""
    return f"{comment} generated, do not edit, from {' and '.join(sources)}\n"


def write_if_changed(path: str, text: str) -> bool:
    """Writes `text` to `path` unless the file holds exactly that already.
    Returns True when the file was (re)written. Raises OSError on failure."""
    try:
        with open(path, encoding="utf-8", newline="") as fh:
            if fh.read() == text:
                return False
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as fh:
        fh.write(text)
    os.replace(tmp, path)
    return True
