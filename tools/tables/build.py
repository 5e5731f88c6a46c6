#!/usr/bin/env python3
"""Builds the game data tables and texts.

  build.py generate DIR      writes the typed rows to DIR
  build.py pack RES_DIR      checks the sources and writes the data files to RES_DIR
  build.py check [TABLE...]  only checks the sources
  build.py show TABLE        prints a table as the pack holds it

--content DIR, before the command, reads the sources from DIR in place of content/.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import tables
from faults import Fault, shown, write_folder
from generate import generated_files
from schema import load_schema
from texts import text_files


def _stray_sources():
    known = load_schema().tables
    return [path for path in (tables.CONTENT / "tables").glob("t_*") if path.stem not in known]


def _checked_tables(names):
    """The packed tables by file name. Goes on after a faulty table, so that one run shows every table's fault."""
    files = {}
    faults = [f"{shown(path)}: the schema has no such table" for path in _stray_sources()]
    for name in names or filter(tables.sources, load_schema().tables):
        try:
            files[name + ".tsv"] = tables.packed(name)
        except Fault as fault:
            faults.append(str(fault))
    if faults:
        raise Fault("\n".join(dict.fromkeys(faults)))
    return files


def main(arguments):
    match arguments:
        case ["--content", folder, *rest]:
            tables.CONTENT = Path(folder)
            main(rest)
        case ["generate", folder]:
            write_folder(Path(folder), generated_files())
        case ["pack", folder]:
            write_folder(Path(folder) / "tables", _checked_tables([]))
            write_folder(Path(folder) / "lang/text_cn", text_files(tables.CONTENT / "texts"))
        case ["check", *names]:
            _checked_tables(names)
            text_files(tables.CONTENT / "texts")
        case ["show", name]:
            print(tables.packed(name), end="")
        case _:
            sys.exit(__doc__)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except Fault as fault:
        sys.exit(str(fault))
