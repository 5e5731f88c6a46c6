"""Reads content/texts: the rows of the text table, and the per-feature text files."""

import json
import re

from faults import Fault, shown
from tbl_reader import unescape


def _entries(path):
    """Yields (where, entry) for each entry of a .lang file, with its continuation lines joined."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line.startswith(" ") and entries:
            entries[-1][1] += line.strip(" ")
        elif line.strip() and not line.startswith("#"):
            entries.append([f"{shown(path)}:{number}", line.rstrip(" ")])
    return entries


def _split(where, entry, pattern, wanted):
    """The parts of an entry that `pattern` matches, followed by its text."""
    match = re.fullmatch(pattern + r"[ \t]+(.+)", entry)
    if not match:
        raise Fault(f"{where}: expected {wanted} and a text")
    *names, text = match.groups()
    try:
        return *names, unescape(text[1:-1] if re.fullmatch(r'"(|\s.*|.*\s)"', text) else text)
    except Fault as fault:
        raise Fault(f"{where}: {fault}") from None


def text_table_rows(folder):
    """Yields (where, row)."""
    for path in sorted(folder.glob("*.lang"), key=lambda path: (path.stem != "common", path.name)):
        for where, entry in _entries(path):
            number, name, text = _split(where, entry, r"(?:(\d+)[ \t]+)?([A-Za-z_][A-Za-z0-9_]*)", "a string id")
            yield where, dict(unique_id=int(number or -1), string_id=name, text=text)


def _read_codes(path):
    texts = {}
    for where, entry in _entries(path):
        code, text = _split(where, entry, r"(-?[A-Za-z0-9_]+)", "a code")
        if code in texts:
            raise Fault(f"{where}: code {code} is given twice")
        texts[code] = text
    return texts


def _read_words(path):
    return [word for word in path.read_text(encoding="utf-8").splitlines() if word and not word.startswith("# ")]


def _read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise Fault(f"{shown(path)}: {error}") from None


def text_files(folder):
    """The packed text files, by file name."""
    readers = {".lang": _read_codes, ".words": _read_words, ".json": _read_json}
    return {
        path.stem + ".json": json.dumps(readers[path.suffix](path), ensure_ascii=False, indent=1) + "\n"
        for path in sorted(folder.glob("files/*"))
        if path.suffix in readers
    }
