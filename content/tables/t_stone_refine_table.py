"""The bonus, in ten-thousandths, that each refining level adds to gems of levels 6 to 12."""

EXP = (10, 50, 100, 300, 500, 700, 1000, 1500, 2000, 3000)


def rows():
    for level, exp in enumerate(EXP, 1):
        bonuses = [[gem, 2000 + 500 * (level - 1) + 500 * (gem - 6)] for gem in range(6, 13)]
        yield dict(refine_level=level, refine_exp=exp, rate_add_list=bonuses)
