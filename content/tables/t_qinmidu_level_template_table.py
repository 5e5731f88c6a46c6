def rows():
    for level in range(21):
        yield dict(qinmidu_level=level, min_value=max(0, 500 * (level - 1) + 1),
                   max_value=500 * level if level < 20 else -1, effect="0")
