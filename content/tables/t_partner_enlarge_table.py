"""The purchases of hero slots. The rows of purchase 0 are never offered."""


def rows():
    yield from ([times, 45 + 5 * times, 10] for times in range(1, 12))
    yield from ([0, 0, slots] for slots in (20, 10, 10, 10, 10))
