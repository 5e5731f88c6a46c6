"""The soul that raising a hero skill from each level costs."""

COSTS = (250, 700, 1750, 4250, 9300, 19450, 39800, 80500, 161950)


def rows():
    return ([star, level, cost] for star in range(1, 5) for level, cost in enumerate(COSTS, 1))
