"""Loads a table from its sources and checks every cell. Formula sources import `table` from here."""

import functools
import runpy
import sys
import traceback
from dataclasses import dataclass

from cells import encode
from faults import ROOT, Fault, shown
from schema import load_schema
from tbl_reader import TblReader
from texts import text_table_rows

TEXT_TABLE = "t_lang_cn_table"
CONTENT = ROOT / "content"


@dataclass
class Loaded:
    rows: list  # dicts by column name
    lines: list  # the same rows as the pack holds them


def table(name):
    """The rows of a table, as dicts by column name. They are shared: do not change them."""
    return load(name).rows


def sources(name):
    folder = CONTENT / "tables"
    if name == TEXT_TABLE:
        return [CONTENT / "texts"]
    paths = [folder / f"{name}.tbl", folder / f"{name}.py", *sorted((folder / name).glob("[!_]*"))]
    return [path for path in paths if path.suffix in (".tbl", ".py") and path.exists()]


def _tbl_rows(path, shape):
    reader, count = TblReader(path.read_text(encoding="utf-8"), shape), 0
    try:
        for count, row in enumerate(reader, 1):
            yield f"{shown(path)}:{reader.line}", row
    except Fault as fault:
        column = f", column {reader.column}" if reader.column else ""
        raise Fault(f"{shown(path)}:{reader.line}: {shape.name}, row {count + 1}{column}: {fault}") from None


def _formula_rows(path, shape):
    if str(CONTENT / "tables") not in sys.path:
        sys.path.append(str(CONTENT / "tables"))
    names = [column.name for column in shape.columns]
    try:
        module = runpy.run_path(str(path))
        for row in module["rows"]():
            if not isinstance(row, dict):
                row = dict(zip(names + ["(beyond the last)"], row))
            yield str(shown(path)), module.get("DEFAULTS", {}) | row
    except Fault:
        raise
    except Exception:
        raise Fault(f"{shown(path)}: {shape.name}: the formula failed\n{traceback.format_exc(-3)}") from None


def _source_rows(path, shape):
    if shape.name == TEXT_TABLE:
        return text_table_rows(path)
    return (_tbl_rows if path.suffix == ".tbl" else _formula_rows)(path, shape)


def _line(row, shape):
    cells = []
    for column in shape.columns:
        try:
            if row.setdefault(column.name) is None and column.kind.form != "optional":
                raise Fault("the cell is missing")
            cells.append(encode(row[column.name], column.kind))
        except Fault as fault:
            raise Fault(f"column {column.name}: {fault}") from None
    if len(row) > len(cells):
        unknown = row.keys() - {column.name for column in shape.columns}
        raise Fault(f"column {min(unknown)}: the table has no such column")
    return "\t".join(cells)


@functools.cache
def load(name):
    shape = load_schema().tables.get(name)
    if shape is None:
        raise Fault(f"the schema has no table {name}")
    loaded = Loaded([], [])
    for path in sources(name):
        for count, (where, row) in enumerate(_source_rows(path, shape), 1):
            try:
                loaded.lines.append(_line(row, shape))
            except Fault as fault:
                raise Fault(f"{where}: {name}, row {count}, {fault}") from None
            loaded.rows.append(row)
    return loaded


def packed(name):
    """The text of a table's file in the pack."""
    lines = load(name).lines
    return "\n".join(["\t".join(column.name for column in load_schema().tables[name].columns), *lines, ""])
