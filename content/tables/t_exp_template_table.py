"""The protagonist's levels."""

from _curves import geometric

DEFAULTS = dict(vigour=0, max_vigour=0)

FIRST_LEVELS = (0, 10, 30, 50, 80, 120, 180, 200)
EXP = {8: 200, 31: 4000, 32: 6656, 40: 34535, 41: 57140, 52: 222882, 100: 2400000}
TOTAL_AT_52 = 1712525
# The skill points of a level, from each of these levels on.
SKILL_POINTS = {1: 0, 2: 1, 11: 2, 21: 3, 31: 4, 41: 6, 51: 8}


def experience():
    exp = dict(enumerate(FIRST_LEVELS, 1)) | {level: round(geometric(EXP, level)) for level in range(9, 101)}
    # Levels 42 to 51 share what the curve lacks of the fixed total.
    share, rest = divmod(TOTAL_AT_52 - sum(exp[level] for level in range(1, 53)), 10)
    for level in range(42, 52):
        exp[level] += share
    exp[51] += rest
    return exp


def rows():
    total = 0
    for level, exp in experience().items():
        total += exp
        points = SKILL_POINTS[max(first for first in SKILL_POINTS if first <= level)]
        yield dict(level=level, exp=exp, total_exp=total, skill_point=points, isShow=int(level >= 15))
