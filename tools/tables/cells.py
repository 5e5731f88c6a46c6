"""Checks a cell against its column's kind, and gives its text in the pack."""

import math

from faults import Fault
from schema import Kind, load_schema

_ESCAPES = str.maketrans({"\\": "\\\\", '"': '\\"', "\n": "\\n", "\t": "\\t"})
_ANY = Kind("cell")


def _is_number(value):
    return type(value) in (int, float) and math.isfinite(value)


def _expect(holds, wanted, value):
    if not holds:
        raise Fault(f"expected {wanted}, found {'nothing' if value is None else repr(value)}")


def _form_of(value):
    if value is None:
        return Kind("label")
    if isinstance(value, (list, tuple)):
        return Kind("list", _ANY)
    if isinstance(value, dict):
        return Kind("record", _ANY)
    return Kind("text" if isinstance(value, str) else "number")


def _encode_tuple(value, shape):
    wanted = "[" + ", ".join(column.name for column in shape.columns) + "]"
    _expect(isinstance(value, (list, tuple)) and len(value) == len(shape.columns), wanted, value)
    return "[" + ",".join(encode(item, column.kind) for item, column in zip(value, shape.columns)) + "]"


def encode(value, kind):
    match kind.form:
        case "int":
            _expect(_is_number(value) and value == int(value) and abs(value) < 2**31, "an integer", value)
            return str(int(value))
        case "numeric":
            return encode(int(value) if isinstance(value, str) and value.isdecimal() else value, Kind("int"))
        case "number":
            _expect(_is_number(value), "a number", value)
            return f"{value:.15g}"
        case "text":
            _expect(isinstance(value, str), "a text", value)
            return '"' + value.translate(_ESCAPES) + '"'
        case "label":
            _expect(value is None, "a bare label", value)
            return "_"
        case "optional":
            return "_" if value is None else encode(value, kind.of)
        case "cell":
            return encode(value, _form_of(value))
        case "list":
            _expect(isinstance(value, (list, tuple)), "a list", value)
            return "[" + ",".join(encode(item, kind.of) for item in value) + "]"
        case "record":
            _expect(isinstance(value, dict) and all(str(name).isidentifier() for name in value), "a record", value)
            return "{" + ",".join(f"{name}:{encode(item, kind.of)}" for name, item in value.items()) + "}"
    return _encode_tuple(value, load_schema().tuples[kind.form])
