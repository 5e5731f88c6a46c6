from _goods import item

# Item, contribution, guild level: the level-1 gems, then hero souls.
GOODS = [
    *((gem, 50, 1) for gem in (400001, 400031, 400041, 400051)),
    *((gem, 50, 2) for gem in (400011, 400061, 400071, 400021)),
    *zip(range(322012, 322019), (800, 1000, 1300, 1700, 2200, 2800, 5000), range(2, 9)),
]


def rows():
    for row_id, (item_id, price, level) in enumerate(GOODS, 1):
        yield dict(id=row_id, item_id=item_id, item_name=item(item_id)["name"], need_contribute=price, guild_lv=level)
