from _goods import item

GOLD, RECHARGED, BOUND = 1, 2, 3
SOULS = [*range(322000, 322012), 322019, 322020, 322021, 322022, 322025, 322030, 322033]
SCROLL_PRICES = {301000: (105, 70), 301010: (330, 220), 301020: (720, 480)}  # a weapon's, and the other places'
GEMS = range(400001, 400072, 10)


def in_every_currency(item_id, count, crystals):
    return [(item_id, count, GOLD, 1000 * crystals), (item_id, count, BOUND, crystals),
            (item_id, count, RECHARGED, crystals)]


def offers():
    yield 302009, 10, BOUND, 50
    yield 302009, 10, RECHARGED, 50
    for stone, price in ((317001, 5), (317002, 20), (317003, 44)):
        yield from in_every_currency(stone, 1, price)
    for count in (10, 50, 100):
        yield from in_every_currency(302999, count, count // 2)
    for soul in SOULS:
        yield soul, 5, BOUND, 50 if soul < 322004 else 60
    for tier, (weapon, other) in SCROLL_PRICES.items():
        for place in range(1, 7):
            yield tier + place, 1, RECHARGED, weapon if place == 1 else other
    yield from ((gem, 1, GOLD, 2000) for gem in GEMS)
    for currency in (RECHARGED, BOUND):
        yield from ((gem + 3, 1, currency, 200) for gem in GEMS)


def rows():
    numbered = [*enumerate(offers(), 1), *enumerate(in_every_currency(317004, 1, 64), 1012)]
    for goods_id, (item_id, count, currency, price) in numbered:
        yield dict(goods_id=goods_id, goods_name=item(item_id)["name"], item_id=item_id, item_num=count,
                   money_type=currency, price=price)
