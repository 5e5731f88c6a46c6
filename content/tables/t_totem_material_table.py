"""Five levels of each element kind."""

KINDS = [11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 1, 2, 3, 4, 5, 6]


def rows():
    for block, kind in enumerate(KINDS):
        for level in range(1, 6):
            yield dict(template_id=500000 + 5 * block + level, type=kind, level=level)
