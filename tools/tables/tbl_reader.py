"""Reads the hand-written form of a table, a .tbl file."""

import re

from faults import Fault

_NUMBER = re.compile(r"-?\d+(\.\d+)?")
_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unescape(text):
    def replace(match):
        if match[1] not in _ESCAPES:
            raise Fault(f"unknown escape \\{match[1]}")
        return _ESCAPES[match[1]]

    return re.sub(r"\\(.?)", replace, text)


def _number(word):
    return float(word) if "." in word else int(word)


class TblReader:
    """Yields rows as dicts. After a fault, `line` and `column` say where the reader stood."""

    def __init__(self, text, table):
        self._text, self._at = text + "\n", 0
        self._kinds = {column.name: column.kind for column in table.columns}
        self.column = None

    @property
    def line(self):
        return self._text.count("\n", 0, self._at) + 1

    def __iter__(self):
        columns, defaults = [], {}
        while self._take(r"(\s|#.*)*") and self._at < len(self._text):
            self.column = None
            if directive := self._take(r"@columns (.*\\\n)*.*"):
                columns = [self._known(name) for name in directive[0].replace("\\", " ").split()[1:]]
            elif self._take(r"@default "):
                defaults.update(self._row([]))
            else:
                yield defaults | self._row(columns)

    def _take(self, pattern):
        match = re.compile(pattern).match(self._text, self._at)
        if match:
            self._at = match.end()
        return match

    def _known(self, name):
        self.column = name
        if name not in self._kinds:
            raise Fault("the table has no such column")
        return name

    def _row(self, columns):
        row, unnamed = {}, iter(columns)
        while self._take(r"([ \t]|\\\n)*") and self._text[self._at : self._at + 1] not in ("\n", ""):
            named = self._take(r"([A-Za-z_][A-Za-z0-9_]*)=")
            self.column = self._known(named[1]) if named else next(unnamed, None)
            if self.column is None:
                raise Fault(f"more cells than the {len(columns)} of @columns")
            row[self.column] = self._cell(self._kinds[self.column])
        self.column = None
        return row

    def _cell(self, kind):
        if self._text[self._at] in '"[{':
            return self._value()
        word = self._take(r'[^ \t\n"]*')[0]
        if word == "_":
            return None
        is_text = (kind.of if kind.form == "optional" else kind).form == "text"
        return _number(word) if _NUMBER.fullmatch(word) and not is_text else word

    def _value(self):
        if self._take(r"\["):
            return self._items(r"\]", self._value)
        if self._take(r"\{"):
            return dict(self._items(r"\}", self._member))
        if self._text.startswith('"', self._at):
            return self._quoted()
        if number := self._take(_NUMBER):
            return _number(number[0])
        if self._take(r"[A-Za-z_][A-Za-z0-9_]*"):
            return None
        raise Fault("expected a number, a text in quotes, a label, a list or a record")

    def _quoted(self):
        match = self._take(r'"((?:[^"\\\n]|\\.)*)"')
        if not match:
            raise Fault("expected a text in quotes that ends on its line")
        return unescape(match[1]) + (self._quoted() if self._take(r"[ \t]*\+\s*(?=\")") else "")

    def _member(self):
        name = self._take(r"(\w+)\s*:\s*")
        if not name:
            raise Fault("expected a member's name and a colon")
        return name[1], self._value()

    def _items(self, closing, read):
        items = []
        while self._take(r"\s*") and not self._take(closing):
            items.append(read())
            if not self._take(rf"\s*(,|(?={closing}))"):
                raise Fault(f"expected a comma or {closing[-1]}")
        return items
