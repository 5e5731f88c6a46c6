"""Turns the schema into C++: a header a table and a tuple, the registry, and the rules of the content check."""

import re

from schema import load_schema

_BANNER = "// Generated from src/tables/schema; do not edit."
_SCALARS = {"int": "int", "numeric": "int", "number": "double", "text": "std::string", "cell": "Cell"}
_WRAPPERS = {"optional": "std::optional", "list": "std::vector", "record": "Record"}


def _struct_name(shape):
    table = re.fullmatch(r"t_(\w+)_table", shape.name)
    return table[1].title().replace("_", "") if table else shape.name


def _tuple_header(name):
    return "tuples/" + re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower() + ".h"


def _type(kind):
    return f"{_WRAPPERS[kind.form]}<{_type(kind.of)}>" if kind.of else _SCALARS.get(kind.form, kind.form)


def _innermost(kind):
    return _innermost(kind.of) if kind.of else kind.form


def _member(column, schema):
    notes = [column.note] if column.note else []
    if column.target:
        notes.append("names " + ".".join(schema.target(column)) + "".join(f" or is {n}" for n in column.exempt))
    return f"    {_type(column.kind)} {column.name}{{}};" + (f"  // {'; '.join(notes)}" if notes else "")


def _header(shape, schema):
    is_table = shape.name in schema.tables
    tuples = sorted({_innermost(column.kind) for column in shape.columns} & schema.tuples.keys())
    includes = ["lookup.h" if is_table else "cell.h", *map(_tuple_header, tuples)]
    lines = [_BANNER, "#pragma once", "", *(f'#include "tables/{name}"' for name in includes), "", "namespace tables {", ""]
    lines += [f"// {line}" for line in shape.note]
    lines.append(f"struct {_struct_name(shape)} {{")
    lines += [_member(column, schema) for column in shape.columns if column.kind.form != "label"]
    if is_table:
        lines += ["", "    static const Schema SCHEMA;"]
    return "\n".join(lines + ["};", "", "}  // namespace tables", ""])


def _column_list(shape):
    name = _struct_name(shape)
    lines = [f"constexpr Column {name}_COLUMNS[] = {{"]
    for column in shape.columns:
        if column.kind.form == "label":
            lines.append(f'    {{"{column.name}", 0, &LABEL_CODEC}},')
        else:
            lines.append(f'    {{"{column.name}", offsetof({name}, {column.name}), &CODEC<{_type(column.kind)}>}},')
    return lines + ["};"]


def _registry(schema):
    lines = [_BANNER, '#include "tables/codec.h"', *(f'#include "tables/{name}.h"' for name in schema.tables)]
    lines += ["", "namespace tables {", ""]
    for name in schema.tuples:
        lines.append(f"template <> void read(CellReader& reader, {name}& value);")
    for name, shape in schema.tuples.items():
        lines += _column_list(shape)
        lines.append(f"template <> void read(CellReader& reader, {name}& value) {{")
        lines += [f"    readTuple(reader, {name}_COLUMNS, &value);", "}"]
    for index, shape in enumerate(schema.tables.values()):
        name = _struct_name(shape)
        lines += _column_list(shape)
        lines.append(f"constinit const Schema {name}::SCHEMA =")
        lines.append(f'    makeSchema<{name}>("{shape.name}", {index}, {str(shape.registered).lower()}, {name}_COLUMNS);')
    lines += ["", "std::span<const Schema* const> allSchemas() {", "    static constexpr const Schema* ALL[] = {"]
    lines += [f"        &{_struct_name(shape)}::SCHEMA," for shape in schema.tables.values()]
    return "\n".join(lines + ["    };", "    return ALL;", "}", "", "}  // namespace tables", ""])


def _references(column, path, schema):
    """Yields (path, column) for each place inside a column that refers to a table."""
    kind = column.kind
    while kind.of:
        path += "" if kind.form == "optional" else "*"
        kind = kind.of
    if column.target:
        yield path, column
    if kind.form in schema.tuples:
        for position, inner in enumerate(schema.tuples[kind.form].columns, 1):
            yield from _references(inner, path + str(position), schema)


def _rules(schema):
    def quoted(words):
        return ", ".join(f'"{word}"' for word in words)

    lines = [_BANNER]
    for table in schema.tables.values():
        lines += [f'rules.key("{table.name}", {{{quoted(key)}}});' for key in table.keys]
        for column in table.columns:
            for path, source in _references(column, "", schema):
                words = quoted([table.name, column.name, path, *schema.target(source)])
                lines.append(f"rules.reference({words}, {{{', '.join(source.exempt)}}});")
    return "\n".join(lines + [""])


def generated_files():
    schema = load_schema()
    files = {"registry.cpp": _registry(schema), "declared_rules.inc": _rules(schema)}
    files |= {f"{name}.h": _header(shape, schema) for name, shape in schema.tables.items()}
    files |= {_tuple_header(name): _header(shape, schema) for name, shape in schema.tuples.items()}
    return files
