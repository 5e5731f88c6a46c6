def rows():
    return [dict(level=level, exp=1000 * level**4) for level in range(1, 10)]
