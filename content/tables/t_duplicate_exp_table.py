"""The experience that a stage preview shows at each player level."""

from _curves import linear

EXP = {1: 10, 2: 30, 23: 380, 24: 580, 100: 6300, 200: 28330}


def rows():
    return ([level, round(linear(EXP, level))] for level in range(1, 201))
