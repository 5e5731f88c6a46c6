"""The price of opening each locked bag cell, in both ways of opening."""


def rows():
    yield from ([time, 1, time + 9] for time in range(1, 101))
    yield from ([time, 2, 10] for time in range(1, 101))
