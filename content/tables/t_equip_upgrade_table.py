"""The tier upgrades of each place."""

from _equipment import PLACES, cost_text, piece_id

DEFAULTS = dict(new_quality=4, cost_copper=0)

# Tier, quality, new tier, strengthen level needed, scroll less its place, ore and its count.
STEPS = [(2, 4, 3, 20, 301000, 321101, 100), (3, 4, 4, 40, 301010, 321102, 300), (4, 4, 5, 60, 301020, 321103, 500),
         (5, 4, 6, 80, 301030, 321104, 600), (9, 5, 4, 40, 301010, 321102, 300)]


def rows():
    for tier, quality, new_tier, level, scrolls, ore, count in STEPS:
        for place in PLACES:
            yield dict(equip_id=piece_id(place, tier), quality=quality, new_equip_id=piece_id(place, new_tier),
                       min_strengthen_level=level, cost_item=cost_text((scrolls + place, 1), (ore, count)))
