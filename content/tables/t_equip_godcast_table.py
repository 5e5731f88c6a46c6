"""The materials that raise a piece from purple to orange."""

from _equipment import PLACES, cost_text, piece_id

DEFAULTS = dict(quality=4, new_quality=5, cost_copper=0)

MATERIALS = (321200, 321100, 321000)
# The amounts of tier 3 by place, and how many times as much each tier takes.
AMOUNTS = {1: (250, 600, 1200), 2: (100, 200, 400), 3: (100, 200, 400), 4: (100, 200, 400), 5: (150, 300, 600),
           6: (150, 300, 600)}
TIERS = {3: 1, 4: 4, 5: 8}


def rows():
    for tier, factor in TIERS.items():
        for place in PLACES:
            cost = [(material + tier - 2, amount * factor) for material, amount in zip(MATERIALS, AMOUNTS[place])]
            yield dict(equip_id=piece_id(place, tier), new_equip_id=piece_id(place, tier), cost_item=cost_text(*cost))
