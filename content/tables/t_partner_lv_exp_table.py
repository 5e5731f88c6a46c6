"""The experience of each hero level, up to the highest cap of each star."""

from _curves import linear
from tables import table

EXP = {1: 0, 2: 4, 20: 22, 21: 30, 23: 70, 24: 100, 29: 250, 30: 300, 40: 2300, 50: 6300, 70: 20300, 90: 44300,
       130: 124300}


def rows():
    for cap in table("t_partner_lv_table"):
        if cap["quality"] == 5:
            yield from ([cap["star"], level, round(linear(EXP, level))] for level in range(1, cap["max_level"] + 1))
