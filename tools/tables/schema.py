"""Reads src/tables/schema/*.schema: the tables, their columns and the tuples that their cells hold."""

import functools
import re
from dataclasses import dataclass, field

from faults import ROOT, Fault, shown

SCALARS = ("int", "numeric", "number", "text", "cell", "label")


@dataclass
class Kind:
    form: str  # one of SCALARS, "optional", "list", "record", or the name of a tuple
    of: "Kind" = None


@dataclass
class Column:
    name: str
    kind: Kind
    note: str
    target: str  # what its values refer to: a table's base name, optionally "." and a column
    exempt: list  # values that refer to nothing


@dataclass
class Shape:
    """A table or a tuple."""

    name: str
    note: list
    keys: list = field(default_factory=list)
    registered: bool = True
    columns: list = field(default_factory=list)


@dataclass
class Schema:
    tables: dict = field(default_factory=dict)
    tuples: dict = field(default_factory=dict)

    def target(self, column):
        """The table and the column that `column` refers to; by default the first column of the table's key."""
        base, _, name = column.target.partition(".")
        table = self.tables.get(f"t_{base}_table")
        if table is None:
            raise Fault(f"column {column.name} refers to the unknown table {base}")
        return table.name, name or table.keys[0][0]


def _kind(text, tuples):
    if text.endswith("?"):
        return Kind("optional", _kind(text[:-1], tuples))
    if text[0] + text[-1] in ("[]", "{}"):
        return Kind("list" if text[0] == "[" else "record", _kind(text[1:-1], tuples))
    if text not in SCALARS and text not in tuples:
        raise Fault(f"unknown kind {text}")
    return Kind(text)


def _columns(line, tuples):
    line, _, note = line.partition("#")
    line, _, reference = line.partition("->")
    target, _, exempt = reference.partition(" or ")
    *names, kind = line.split()
    if not names:
        raise Fault("a column needs a name and a kind")
    return [Column(name, _kind(kind, tuples), note.strip(), target.strip(), exempt.split()) for name in names]


def _shape(line, note):
    head, *keys = line.split(" key ")
    _, name, *flags = head.split()
    return Shape(name, note, [key.split() for key in keys], "unregistered" not in flags)


def _read(path, schema, tuple_names):
    shape, note = None, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if line.startswith("#"):
                note.append(line[1:].strip())
            elif line.startswith(("table ", "tuple ")):
                shape, note = _shape(line, note), []
                (schema.tables if line.startswith("table") else schema.tuples)[shape.name] = shape
            elif not line.strip():
                shape, note = None, []
            elif shape:
                shape.columns += _columns(line, tuple_names)
            else:
                raise Fault("a column outside any table or tuple")
        except Fault as fault:
            raise Fault(f"{shown(path)}:{number}: {fault}") from None


@functools.cache
def load_schema():
    paths = sorted((ROOT / "src/tables/schema").glob("*.schema"))
    tuple_names = {name for path in paths for name in re.findall(r"^tuple (\w+)", path.read_text("utf-8"), re.M)}
    schema = Schema()
    for path in paths:
        _read(path, schema, tuple_names)
    schema.tables = dict(sorted(schema.tables.items()))
    return schema
