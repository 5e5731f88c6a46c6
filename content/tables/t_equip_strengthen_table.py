"""The gold for each strengthening step, up to one level above the highest that a piece can reach."""

from _equipment import PLACES, SUITS

DEFAULTS = dict(cost_item="{}", rate=10000)

WEAPON = 1


def rows():
    top = max(suit.max_strengthen for suit in SUITS) + 1
    for place in PLACES:
        for level in range(1, top + 1):
            factor = 4 if level <= 20 else 7 if level <= 40 else 10
            gold = factor * level * level // (1 if place == WEAPON else 2) + 5
            yield dict(equip_place=place, strengthen_level=level, cost_copper=gold)
