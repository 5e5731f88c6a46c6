"""The reward of each copy of the burning crusade, by the waves beaten and the stars of a full clear."""


def rows():
    results = [(waves, 0, f"到达第{waves + 1}波") for waves in range(1, 15)]
    results += [(15, stars, f"{stars}星通关") for stars in (1, 2, 3)]
    for position, result in enumerate(results, 1):
        yield [*result, *(9000 + 100 * copy + position for copy in range(1, 5))]
