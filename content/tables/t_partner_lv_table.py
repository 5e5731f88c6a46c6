"""The heroes' level caps: a line for each star, a column for each quality."""

CAPS = [(20, 30, 40, 50, 50),
        (30, 40, 50, 70, 70),
        (50, 60, 70, 90, 90),
        (70, 80, 90, 110, 110),
        (90, 100, 110, 130, 130)]


def rows():
    return ([star, quality, cap] for star, caps in enumerate(CAPS, 1) for quality, cap in enumerate(caps, 1))
