RATINGS = [250, 413, 600, 813, 1050, 1313, 1600, 1913, 2250, 2613]


def rows():
    total = 0
    for level, rating in enumerate(RATINGS, 1):
        exp, attack, defence = 10000 * (level - 1) ** 3, 125 * (level + 1), 75 * (level + 1)
        total += exp
        yield dict(level=level, exp=exp, total_exp=total, patk=attack, matk=attack, pdef=defence, mdef=defence,
                   hp=3 * attack, crit=rating, re_crit=rating, block=rating, re_block=rating)
