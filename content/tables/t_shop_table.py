from _goods import EMBLEMS, item

FRIENDSHIP, ALTAR, APPLE = 1, 2, 3


def good(store, item_id, price, condition=(), show_level=1, count=1):
    return dict(type=store, item_id=item_id, item_num=count, item_name=item(item_id)["name"], need_item_id=21 + store,
                need_item_num=price, condition=condition, show_level=show_level)


def rows():
    yield good(FRIENDSHIP, 21, 75)
    for (emblems, condition), price, show_level in zip(EMBLEMS, (25, 150, 450), (20, 40, 60)):
        for emblem in emblems:
            yield good(FRIENDSHIP, emblem, price, condition, show_level)
    yield good(ALTAR, 21, 15)
    yield good(ALTAR, 322036, 12)
    yield good(APPLE, 322037, 6, [[6, 1]])
    yield good(APPLE, 1, 1, [[6, 1]], count=2000)
    yield good(APPLE, 302009, 3, [[6, 1]])
    yield good(APPLE, 321101, 1, [[6, 3], [7, 1]])
    yield good(APPLE, 321102, 1, [[6, 5], [7, 2]], 40)
    yield good(APPLE, 321103, 1, [[6, 7], [7, 3]], 60)
    yield good(APPLE, 800004, 10, [[6, 1]])
